// The layout tour of the windows a table or the lobby shows on a server's event or on the
// player's progress: the plays a catch awards (dice, mermaid, mysterious turntable and box),
// the card lottery, a drop of cost, a level-up, the cannon unlock and the ground it opens,
// the free auto fire's start and end, the colour exchange's lucky roll, the rough pot's
// opening; and in the lobby the level list, a day chest's tips and a ground not yet open.
// The local test server sends each event as a session meets it; each window, settled, is read
// by the layout check and drawn into build/<dir>/tour/.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowTour.h"
#include "foundation/GLOBAL.h"
#include "minigames/MysteriousturntableWnd.h"
#include "rewards/LotteryWnd.h"
#include "roomui/CostRandWnd.h"
#include "tasks/NoviceGuideManager.h"

namespace {

using namespace windowtour;

const Registered kIds{
    "FreeFireEndTipsWnd", "FreeFireStartTipsWnd", "RoomBattleTipsWnd", "LuckyScoreRandWnd",
    "RoughPotOpenWnd",    "MysteriousturntableWnd", "MysteriousBoxWnd", "MermaidPlayWnd",
    "DiceWnd",            "LotteryWnd",           "CostRandWnd",      "RoleLevelUpWnd",
    "LevelPresentationWnd", "GroundNotOpenTipsWnd", "NewGroundOpenWnd", "RewardGettedWnd",
    "BoxTipsWnd",
};
const Registered kTutorialIds{"NoviceGuideWnd"};

constexpr int kCostItem = 3;
constexpr int kDiamondItem = 2;

class WindowTourTableEvent : public WindowTour {
 protected:
  static std::uint32_t Me() { return PlayerDataGLOBAL::mPlayerData->mUserID; }

  // Waits for the window the event brings and reads it in the face. False, with a failure,
  // when it did not come.
  bool VisitWhenShown(const std::string& id, const std::string& window, const std::string& face,
                      int seconds = 15) {
    if (!RunUntil([&] { return Shows(window); }, seconds)) {
      ADD_FAILURE() << id << ": " << window << " did not show; shown:" << ShownWindows();
      return false;
    }
    Settle();
    Visit({id, window, face, {}});
    return true;
  }
  // Clicks the path until the window has gone.
  bool CloseBy(const std::string& window, const std::string& path, int seconds = 10) {
    int frames = 0;
    const bool gone = RunUntil(
        [&] {
          if (frames++ % 30 == 0 && Shows(path)) widgets::Click(path);
          return !Shows(window);
        },
        seconds);
    EXPECT_TRUE(gone) << window << " does not close by " << path << "; shown:" << ShownWindows();
    return gone;
  }
  // Presses the rewards popup away (it closes on a press anywhere).
  bool CloseRewards() {
    int frames = 0;
    const bool gone = RunUntil(
        [&] {
          if (frames++ % 30 == 0) {
            widgets::PressAt("RewardGettedWnd/Zone__");
            widgets::ReleasePointer();
          }
          return !Shows("RewardGettedWnd");
        },
        10);
    EXPECT_TRUE(gone) << "RewardGettedWnd does not close; shown:" << ShownWindows();
    return gone;
  }
  // The player's classic cannon level and diamonds on the server's account and the client's copy.
  void SetLevelAndDiamonds(int level, std::int64_t diamonds) {
    auto set = [&](PlayerData& p) {
      p.mRoleClassicCannonLevel.iLevel = level;
      RoleItemBase& item = p.mRoleItemPackage.drDatas[kDiamondItem];
      item.iItemType = kDiamondItem;
      item.lItemCount = diamonds;
      item.lBindCount = std::min(item.lBindCount, diamonds);
    };
    set(*PlayerDataGLOBAL::mPlayerData);
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { set(a.player); }));
  }
  // A card of the classic rooms' carousel tapped until it is in front and tapped again, as a
  // player does; true once `until` holds.
  bool TapCarouselCard(const std::string& card, const std::function<bool()>& until) {
    if (!ClickWhenShown("MainWnd/CenterCenter/AniMove/ClassicModel")) return false;
    Settle();
    int frames = 0;
    return RunUntil(
        [&] {
          if (frames++ % 60 == 0)
            if (const std::string tap = CarouselTap(card); !tap.empty())
              widgets::Click("ClassicsRoomWnd/RoomBtns/" + tap);
          return until();
        },
        20);
  }

  // What every road ends with, also one cut short: the ids read and the findings.
  void Finish(const Registered& ids = kIds) {
    ExpectToured(ids);
    CheckFindings();
  }

  // The lobby's windows: the level list from the player's info, a day chest's tips in the task
  // window, and the colour ground's card while the cannon level is below it.
  void LobbyStops() {
    {
      SCOPED_TRACE("LevelPresentationWnd");
      VisitChain({"LevelPresentationWnd",
                  "LevelPresentationWnd",
                  "main",
                  {"MainWnd/TopLeft/AniMove/MoveObj/HeadIcon", "RoleInfoWnd/AniObj/Left/LevelTipsBtn"}});
      BackToLobby();
    }
    {
      SCOPED_TRACE("BoxTipsWnd");
      const std::string chest = "TaskWnd/AniObj/DayTaskPanel/Right/DayReward/UpPanel/Item0";
      if (ClickWhenShown("MainWnd/CenterRight/AniMove/MoveObj/TaskBtn")) {
        Settle();
        if (!Shows(chest)) ClickWhenShown("TaskWnd/AniObj/Sheet1Btn/Normal");
        Settle();
        if (ClickWhenShown(chest) && VisitWhenShown("BoxTipsWnd", "BoxTipsWnd", "main")) {
          widgets::PressAt("BoxTipsWnd/Zone__");
          widgets::ReleasePointer();
          Settle();
        }
      } else {
        ADD_FAILURE() << "cannot open the task window; shown:" << ShownWindows();
      }
      BackToLobby();
    }
    {
      SCOPED_TRACE("GroundNotOpenTipsWnd");
      if (TapCarouselCard("Cartoon2", [] { return Shows("GroundNotOpenTipsWnd"); })) {
        Settle();
        Visit({"GroundNotOpenTipsWnd", "GroundNotOpenTipsWnd", "main", {}});
        CloseBy("GroundNotOpenTipsWnd", "GroundNotOpenTipsWnd/MessageBox/CloseBtn");
      } else {
        ADD_FAILURE() << "the locked colour ground asked nothing; shown:" << ShownWindows();
      }
      BackToLobby();
    }
  }

  // The plays a catch awards the own seat, each sent by the table as its catch would.
  void PlayStops() {
    {
      SCOPED_TRACE("DiceWnd");
      ASSERT_TRUE(mServer.Room().AwardDice(Me(), 1000));
      if (VisitWhenShown("DiceWnd", "DiceWnd", "main")) {
        // A guess, rolled and answered by the table: a win offers the next round, a loss ends.
        if (ClickWhenShown("DiceWnd/Panel2/ShuLiYouAnNiu/UpBtn")) {
          Settle();
          Settle();
          if (Shows("DiceWnd")) Visit({"DiceWnd", "DiceWnd", "guessed", {}});
        }
        if (Shows("DiceWnd")) CloseBy("DiceWnd", "DiceWnd/Panel2/ExitBtn/ExitBtn", 20);
      }
      Settle();
    }
    {
      SCOPED_TRACE("MermaidPlayWnd");
      CMD_S_GetSpecialPlay award;
      award.iSpecialPlayType = testserver::TableState::MERMAID_PLAY;
      award.lSpecialPlayParam = 1;
      award.lStartTime = 6;
      award.stCatch.lReceiveCoin = 5000;
      ASSERT_TRUE(mServer.Room().AwardSpecialPlay(Me(), award));
      if (VisitWhenShown("MermaidPlayWnd", "MermaidPlayWnd", "main")) {
        EXPECT_TRUE(RunUntil([] { return !Shows("MermaidPlayWnd"); }, 30)) << "the mermaid play did not end";
      }
      Settle();
    }
    {
      SCOPED_TRACE("MysteriousturntableWnd");
      mServer.Room().HoldPlayEnds(true);
      ASSERT_TRUE(mServer.Room().AwardPlay(Me(), 5, 0, 100));
      if (VisitWhenShown("MysteriousturntableWnd", "MysteriousturntableWnd", "start") &&
          ClickWhenShown("MysteriousturntableWnd/AniObj/CenterPanel/StartBtn")) {
        if (RunUntil([] { return MysteriousturntableWnd::Instance().mStatu == 6; }, 30)) {
          Settle();
          Visit({"MysteriousturntableWnd", "MysteriousturntableWnd", "result", {}});
        } else {
          ADD_FAILURE() << "the turntable did not stop";
        }
      }
      mServer.Room().HoldPlayEnds(false);
      EXPECT_TRUE(RunUntil([] { return !Shows("MysteriousturntableWnd"); }, 20)) << "the turntable did not end";
      Settle();
    }
    {
      SCOPED_TRACE("MysteriousBoxWnd");
      ASSERT_TRUE(mServer.Room().AwardPlay(Me(), 6, 5, 500));
      if (VisitWhenShown("MysteriousBoxWnd", "MysteriousBoxWnd", "main")) {
        ClickWhenShown("MysteriousBoxWnd/AniMove/HitBtn");
        EXPECT_TRUE(RunUntil([] { return !Shows("MysteriousBoxWnd"); }, 30)) << "the box did not end";
      }
      Settle();
    }
  }

  // The card lottery on counters the table set: the tiers, the cards to pick, the card
  // revealed, then its prize.
  void LotteryStops() {
    SCOPED_TRACE("LotteryWnd");
    const char* info = "GroundBaseFunctionWnd/LotteryInfo/Info";
    // Before the counters reach a tier: the window shows what the draw still asks.
    if (!Shows(info)) ClickWhenShown("GroundBaseFunctionWnd/LotteryInfo/OpenBtn");
    if (ClickWhenShown(info) && VisitWhenShown("LotteryWnd", "LotteryWndNew", "unactive")) {
      EXPECT_TRUE(CloseByItsButton("LotteryWndNew")) << "LotteryWndNew has no close button that closes it";
      Settle();
    }
    ASSERT_TRUE(mServer.Room().SetLottery(Me(), 50, 20000));
    ASSERT_TRUE(RunUntil([] { return PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum == 20000; }));
    if (!Shows(info)) ClickWhenShown("GroundBaseFunctionWnd/LotteryInfo/OpenBtn");
    if (!ClickWhenShown(info)) {
      ADD_FAILURE() << "cannot open the lottery; shown:" << ShownWindows();
      return;
    }
    if (!VisitWhenShown("LotteryWnd", "LotteryWndNew", "main")) return;
    for (const char* click : {"LotteryWndNew/NormalPanel/Actived/BeginBtn", "SysMessageWnd/MessageBox/NormalMsg1/BtnOk",
                              "LotteryWndNew/DrawPanel/Background/StartBtn"})
      if (!ClickWhenShown(click)) {
        ADD_FAILURE() << "cannot click " << click << "; shown:" << ShownWindows() << widgets::DumpTree();
        return;
      }
    LotteryWnd& wnd = LotteryWnd::Instance();
    if (!RunUntil([&] { return wnd.mDrawPanel.mStatu == LotteryWnd::DrawPanel::PICKING; })) {
      ADD_FAILURE() << "the cards are not ready to pick";
      return;
    }
    Settle();
    Visit({"LotteryWnd", "LotteryWndNew", "pick", {}});
    ClickWhenShown("LotteryWndNew/DrawPanel/Background/Item2");
    if (!RunUntil([&] { return wnd.mDrawPanel.mStatu == LotteryWnd::DrawPanel::REVEALED; })) {
      ADD_FAILURE() << "the card was not revealed";
      return;
    }
    Settle();
    Visit({"LotteryWnd", "LotteryWndNew", "revealed", {}});
    CloseBy("LotteryWndNew", "LotteryWndNew/DrawPanel/ResultShow/CloseBtn");
    if (RunUntil([] { return Shows("RewardGettedWnd"); }, 5)) {
      Settle();
      Visit({"RewardGettedWnd", "RewardGettedWnd", "lottery", {}});
      CloseRewards();
    }
    Settle();
  }

  // A catch's progress: a drop of cost rolled in its window, and a level-up.
  void ProgressStops() {
    {
      SCOPED_TRACE("CostRandWnd");
      tagItemData cost;
      cost.iItemType = kCostItem;
      cost.iCount = 500;
      ASSERT_TRUE(mServer.Room().DropItems(Me(), {cost}));
      if (VisitWhenShown("CostRandWnd", "CostRandWnd", "main")) {
        // The strips stop on the amount and hold it a moment and a half.
        if (ClickWhenShown("CostRandWnd/AniMove/CoverPanel/StartBtn") &&
            RunUntil([] { return CostRandWnd::Instance().mState == CostRandWnd::STATE_HOLD; }))
          Visit({"CostRandWnd", "CostRandWnd", "rolled", {}});
        else
          ADD_FAILURE() << "the cost roll did not stop";
        CloseBy("CostRandWnd", "CostRandWnd/AniMove/CloseBtn", 20);
      }
      Settle();
    }
    {
      SCOPED_TRACE("RoleLevelUpWnd");
      const int level = PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel;
      ASSERT_TRUE(mServer.Room().LevelUp(Me(), level + 1, 0));
      if (VisitWhenShown("RoleLevelUpWnd", "RoleLevelUpWnd", "main"))
        CloseBy("RoleLevelUpWnd", "RoleLevelUpWnd/zhu/AanNiu/AanNiu_huang/AanNiu_huang");
      Settle();
    }
  }

  // The cannon unlock from the table's panel: its tips, the reward of the level reached, and
  // the colour ground that level opens.
  void UnlockStops() {
    SCOPED_TRACE("RoomBattleTipsWnd");
    ClearTableGuides();
    // Too few diamonds for the next level: the tips send the player to charge.
    SetLevelAndDiamonds(3, 5);
    if (ClickWhenShown("GroundBaseFunctionWnd/CannonLevelUpInfo/OpenBtn") &&
        ClickWhenShown("GroundBaseFunctionWnd/CannonLevelUpInfo/Info/UnLockBtn") &&
        VisitWhenShown("RoomBattleTipsWnd", "RoomBattleTipsWnd", "charge"))
      CloseBy("RoomBattleTipsWnd", "RoomBattleTipsWnd/CannonLvUnLockTipsPanel/ContinueBtn");
    Settle();
    SetLevelAndDiamonds(3, 1000);
    if (!ClickWhenShown("GroundBaseFunctionWnd/CannonLevelUpInfo/OpenBtn")) {
      ADD_FAILURE() << "cannot open the cannon panel; shown:" << ShownWindows();
      return;
    }
    // The panel's box stays open only a moment.
    if (!ClickWhenShown("GroundBaseFunctionWnd/CannonLevelUpInfo/Info/UnLockBtn")) {
      ADD_FAILURE() << "cannot press the unlock; shown:" << ShownWindows();
      return;
    }
    if (!VisitWhenShown("RoomBattleTipsWnd", "RoomBattleTipsWnd", "unlock")) return;
    if (!ClickWhenShown("RoomBattleTipsWnd/CannonLvUnLockTipsPanel/UnLockBtn")) {
      ADD_FAILURE() << "cannot unlock; shown:" << ShownWindows();
      return;
    }
    // The level's gold flies to the seat; a reward of more than the ground's coin shows in its box.
    if (RunUntil([] { return Shows("RewardGettedWnd") || Shows("NewGroundOpenWnd"); }) && Shows("RewardGettedWnd")) {
      Settle();
      Visit({"RewardGettedWnd", "RewardGettedWnd", "cannon", {}});
      CloseRewards();
    }
    if (VisitWhenShown("NewGroundOpenWnd", "NewGroundOpenWnd", "main"))
      CloseBy("NewGroundOpenWnd", "NewGroundOpenWnd/AniMove/CloseBtn");
    Settle();
  }
};

TEST_F(WindowTourTableEvent, EventAndProgressWindowsAreReadableAsDrawn) {
  StartClient("999TOURTABLEEVENT");
  ReachLobby();
  if (HasFatalFailure()) return;
  LobbyStops();

  // Ground 1, the day's first table: the free auto fire offered, then the plays, the lottery,
  // the progress and the unlock.
  {
    SCOPED_TRACE("ground 1");
    // The tables' rules (the lottery's tiers among them) as the client's tables have them.
    mServer.SnapshotClientTables();
    if (!EnterGround({1, "Cartoon1", "ground1"})) return Finish();
    if (VisitWhenShown("FreeFireStartTipsWnd", "FreeFireStartTipsWnd", "main"))
      CloseBy("FreeFireStartTipsWnd", "FreeFireStartTipsWnd/AniMove/CloseBtn");
    ClearTableGuides();
    PlayStops();
    LotteryStops();
    ProgressStops();
    UnlockStops();
    ClearTableGuides();
    if (!LeaveGround("ground1", false)) return Finish();
  }
  BackToLobby();

  // Ground 1 again, the day's free auto fire all but spent at an earlier table: the auto fire
  // runs out.
  GLOBAL::SaveLessFreeTime(2);
  {
    SCOPED_TRACE("ground 1 again");
    if (!EnterGround({1, "Cartoon1", "ground1"})) return Finish();
    ClearTableGuides();
    if (!ClickWhenShown("GroundBaseFunctionWnd/AutoInfo/OpenBtn"))
      ADD_FAILURE() << "cannot press the auto fire; shown:" << ShownWindows() << widgets::DumpTree();
    else if (VisitWhenShown("FreeFireEndTipsWnd", "FreeFireEndTipsWnd", "main", 20))
      CloseBy("FreeFireEndTipsWnd", "FreeFireEndTipsWnd/AniMove/Cancel");
    else
      ADD_FAILURE() << "free seconds left " << GLOBAL::LessFreeTime() << ", paid auto fire "
                    << PlayerDataGLOBAL::CanAutoFire();
    ClearTableGuides();
    if (!LeaveGround("ground1", false)) return Finish();
  }
  BackToLobby();

  GrantTheWayIn();
  SetLevelAndDiamonds(10, 1000);
  // The colour ground: the colour exchange with a lucky score rolls it.
  {
    SCOPED_TRACE("ground 2");
    if (!EnterGround({2, "Cartoon2", "ground2"})) return Finish();
    ClearTableGuides();
    auto ready = [](PlayerData& p) {
      for (int type = 121; type <= 125; ++type) p.mRoleItemPackage.drDatas[type] = RoleItemBase(type, 2, 0);
    };
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { ready(a.player); }));
    ready(*PlayerDataGLOBAL::mPlayerData);
    mServer.Web().ScriptColourExchange({{RewardItemBase(kDiamondItem, 30, false), RewardItemBase(500002, 12000, false)}},
                                       std::nullopt);
    const char* row = "ColorInfoWnd/Sheet1Info/ScrollViewObj/ScrollView/Grid/Item1/ExchangeBtn";
    const bool opened = RunUntil([] {
      for (const char* path : {"GroundBaseFunctionWnd/ColorInfo/MoveObj/Type0/OpenBtn",
                               "GroundBaseFunctionWnd/ColorInfo/MoveObj/Type1/OpenBtn"})
        if (Shows(path)) return widgets::Click(path);
      return false;
    });
    if (opened && ClickWhenShown(row) && VisitWhenShown("LuckyScoreRandWnd", "LuckyScoreRandWnd", "main")) {
      CloseBy("LuckyScoreRandWnd", "LuckyScoreRandWnd/AniMove/CoverPanel/CloseBtn", 20);
      if (RunUntil([] { return Shows("RewardGettedWnd"); }, 10)) {
        Settle();
        Visit({"RewardGettedWnd", "RewardGettedWnd", "colour", {}});
        CloseRewards();
      }
    } else if (!opened) {
      ADD_FAILURE() << "cannot open the colour exchange; shown:" << ShownWindows();
    }
    ClearTableGuides();
    if (!LeaveGround("ground2", false)) return Finish();
  }
  BackToLobby();

  // The rough ground: the pot's next phase while the player sits there opens the last one's.
  {
    SCOPED_TRACE("ground 3");
    testserver::LobbyRoughPot pot;
    pot.Current.lPhase = 5;
    pot.Current.RoughPotNum = 250000;
    mServer.Web().SetRoughPot(pot);
    if (!EnterGround({3, "Cartoon3", "ground3"})) return Finish();
    ClearTableGuides();
    WebRoughPotHistoryRewardBase opened;
    opened.dwUserID = 77;
    opened.szNickName = "Lucky Diver";
    opened.iRewardNum = 123456;
    opened.lTime = SceneMain::Instance()->ServerTimeStamp();
    opened.lPhase = 5;
    pot.History = {opened};
    pot.Current.lPhase = 6;
    pot.Current.RoughPotNum = 1000;
    mServer.Web().SetRoughPot(pot);
    if (VisitWhenShown("RoughPotOpenWnd", "RoughPotOpenWnd", "main", 30)) {
      widgets::PressAt("RoughPotOpenWnd/Zone__");
      widgets::ReleasePointer();
      Settle();
    }
  }

  Finish();
}

// A new account's first login plays the offline tutorial: each step of its guide is read as
// it comes and passed by its next button, the skip's question read once on the way.
TEST_F(WindowTourTableEvent, TheTutorialsStepsAreReadableAsDrawn) {
  mServer.Web().SetNoviceGuide(true);
  StartClient("999TOURTUTORIAL");
  ASSERT_TRUE(RunUntil([&] {
    return mMain->GameStatus() == EGameStatus::Login && (Shows(kSure) || Shows(kQuick));
  })) << widgets::DumpTree();
  if (Shows(kSure)) {
    ASSERT_TRUE(ClickWhenShown(kSure));
  }
  ASSERT_TRUE(ClickWhenShown(kQuick, 20)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return NoviceGuideManager::Instance().mStatu == 2 && Shows("NoviceGuideWnd"); }, 30))
      << widgets::DumpTree();

  const std::string root = "NoviceGuideWnd";
  std::set<std::string> read;
  bool askedSkip = false;
  for (int round = 0; round < 40 && Shows(root); ++round) {
    Settle();
    std::string step;
    for (int k = 0; k <= 6 && step.empty(); ++k)
      if (Shows(root + "/Step" + std::to_string(k))) step = "Step" + std::to_string(k);
    if (step.empty()) continue;
    if (read.insert(step).second) {
      std::string face = step;
      face[0] = 's';
      Visit({"NoviceGuideWnd", root, face, {}});
    }
    // The skip asks first; the player reads the question and goes on with the guide.
    if (!askedSkip && Shows(root + "/" + step + "/JumpOverBtn")) {
      askedSkip = true;
      widgets::Click(root + "/" + step + "/JumpOverBtn");
      if (RunUntil([&] { return Shows(root + "/QuickSecondSurePanel"); }, 5)) {
        Settle();
        Visit({"NoviceGuideWnd", root, "skip", {}});
        ClickWhenShown(root + "/QuickSecondSurePanel/AniMove/ContinueBtn");
        Settle();
      } else {
        ADD_FAILURE() << "the skip did not ask; shown:" << ShownWindows();
      }
      continue;
    }
    const std::string next = step == "Step6" ? root + "/Step6/AniMove/NextBtn" : root + "/" + step + "/NextBtn";
    if (Shows(next)) widgets::Click(next);
  }
  EXPECT_GE(read.size(), 3u) << "steps read:" << read.size();
  Finish(kTutorialIds);
}

}  // namespace
