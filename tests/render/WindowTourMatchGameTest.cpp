// The layout tour of the matches, the mini-games, the magic hunt and the pearl windows: the
// client in this process against the local test server logs in, is given the means the arena,
// the mini-games and the pearl room ask (GrantTheWayIn), and opens each window through its
// chain of clicks, or through the server's event that brings it (a round ending, a session
// over, a maze passed). Each window, settled, is read by the layout check and drawn into
// build/<dir>/tour/.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowTour.h"
#include "grounds/MagicHuntTipsWnds.h"
#include "minigames/GemMazeTurnCardWnd.h"
#include "minigames/GemMazeWndController.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tasks/HeroGameRewardWndController.h"
#include "widgets/UILabel.h"

namespace {

using namespace windowtour;

const Registered kGameIds{
    "HeroGameRewardWnd",
    "MatchTicketGetWnd",
    "KingKongTipsWnd",
    "PearlExchangeWnd",
    "MagicHuntExchangeCountTipsWnd",
    "MagicHuntGroundTipsWnd",
    "MagicGoldExchangeSureWnd",
    "GemMazeTurnCardWnd",
    "PearlSmallGameGuideWnd",
};
const Registered kGroundIds{
    "MagicHuntInfoTipsWnd", "MagicHuntToplistWnd",   "MagicGoldExchangeWnd",
    "PearlGroundGuideWnd",  "PearlCannonLevelUpWnd", "PearlGroundRecordWnd",
};
const Registered kMatchIds{
    "MatchGroundWnd", "MatchWaitResultWnd", "MatchSessionResultWnd", "MatchRoundResultWnd", "MatchRemindWnd",
};

constexpr const char* kArena = "MainWnd/CenterCenter/AniMove/ArenaModel";
constexpr const char* kGoldRoom = "ArenaRoomWnd/Item1/Button";
constexpr const char* kSmallGame = "MainWnd/CenterCenter/AniMove/SmallGame";
constexpr const char* kBulletField = "MainWnd/CenterCenter/AniMove/BulletField";
constexpr const char* kPearlRoom = "BulletFieldRoomWnd/Item3/Button";
constexpr const char* kPearlMaze = "PearlSmallGameRoomWnd/Item1/Button";
constexpr const char* kPearlAdd = "GemMazeWnd/AniMove/Gold/AddBtn";
constexpr const char* kMsgOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
constexpr int kMatchGround = 101;
constexpr std::int64_t kDayMs = 86400000;
constexpr std::int64_t kMinuteMs = 60000;

const std::vector<Stop> kGameStops = {
    {"HeroGameRewardWnd", "HeroGameRewardWnd", "main", {"MainWnd/TopLeft/AniMove/MoveObj/HeroGameOpenBtn"}},
};
// Opened once the player may enter the arena, the mini-games and the pearl room.
const std::vector<Stop> kGrantedGameStops = {
    {"MatchTicketGetWnd",
     "MatchTicketGetWnd",
     "main",
     {kArena, kGoldRoom, "MatchGoldRoomWnd/MatchTicket/AddBtn"}},
    {"KingKongTipsWnd",
     "KingKongTipsWnd",
     "main",
     {kSmallGame, "SmallGameRoomWnd/Item2/Button",
      "KingKongMainWnd/RunArenaCoverPanel/Down_Info/Left/bg3/type1/TipsBtn"}},
    // The gem maze of pearls: its balance's add button.
    {"PearlExchangeWnd", "PearlExchangeWnd", "main", {kBulletField, kPearlRoom, kPearlMaze, kPearlAdd}},
    {"PearlExchangeWnd",
     "PearlExchangeWnd",
     "sheet2",
     {kBulletField, kPearlRoom, kPearlMaze, kPearlAdd, "PearlExchangeWnd/AniMove/Sheet2/Sheet2Btn/Normal"}},
    {"MagicHuntExchangeCountTipsWnd",
     "MagicHuntExchangeCountTipsWnd",
     "main",
     {kBulletField, "BulletFieldRoomWnd/Item1/Button",
      "MagicHuntGroundRoomWnd/FontPanel/ExchangeCountTips/Btn"}},
};

// The step guide of the pearl room, shown on a lobby return once the slot machine's guide is
// seen.
const GuideStop kPearlGuide = {"PearlSmallGameGuideWnd", "BulletField", "Item3/Button"};

class WindowTourMatchGame : public WindowTour {
 protected:
  // The tables' other chairs taken by players of the server's own, so that the far seats show
  // their names and counters (at the match ground, its seats' scores) as a full table has them.
  void EditServerOptions(testserver::TestServer::Options& options) override { options.room.houseSeats = 3; }
  // The player holds at least count of the item, on the server and in the client alike.
  void Hold(int itemType, std::int64_t count) {
    if (itemType <= 0 || PlayerDataGLOBAL::ItemNum(itemType) >= count) return;
    mServer.Web().SetItemCount(PlayerDataGLOBAL::mPlayerData->mUserID, itemType, count);
    PlayerDataGLOBAL::SetItemNum(itemType, count);
  }
  // What the magic hunt ground's entry and its exchanges ask.
  void HoldTheMagicHuntsMeans() {
    if (const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(11))
      Hold(row->NeedItemType, 10 * std::max<std::int64_t>(row->NeedItemNum, 1));
    if (const auto* rows = ZR_MagicGoldExchangeConfigManager::Instance().GetAllItem())
      for (const auto& row : *rows)
        Hold(row.ConsumeItemType, 10 * std::max<std::int64_t>(row.ConsumeItemNum, 1));
  }
  // The lobby back in front: the shown windows closed by their own buttons, the topmost
  // first. The slot machine and the rooms a guide opened keep the lobby's buttons in place,
  // and those take the clicks meant for their back buttons (as the main tour's guides find):
  // what stays is closed by its controller.
  void Home() {
    for (int round = 0; round < 3; ++round) {
      std::vector<std::string> shown = ShownWindowList();
      bool any = false;
      for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (*it != "BroadCastWnd" && *it != "BackgroundWnd" && *it != "MainWnd" && CloseByItsButton(*it))
          any = true;
      Settle();
      if (!any) break;
    }
    HideRoomsAndGames();
    Settle();
    CloseAll();
  }
  // The texts a shown message box prints, for a failure's message.
  static std::string MessageText() {
    std::string out;
    if (engine::GameObject* box = widgets::FindUIObject("SysMessageWnd"))
      box->VisitDepthFirst(false, [&](const engine::GameObject& g) {
        if (const auto* label = g.GetComponent<widgets::UILabel>())
          if (!label->GetText().empty()) out += " \"" + label->GetText() + "\"";
        return true;
      });
    return out;
  }

  // Midnight of the day of now in the client's zone, which the served matches' rounds follow.
  static std::int64_t Today(std::int64_t now) {
    const std::int64_t zone = GLOBAL::s_lTimeZone;
    std::int64_t shifted = now + zone;
    std::int64_t day = shifted / kDayMs - (shifted % kDayMs < 0 ? 1 : 0);
    return day * kDayMs - zone;
  }

  // A gold match at the match ground, from yesterday for three days, its ranking full for
  // every round; the player third in it when given.
  static testserver::LobbyMatch GoldMatch(int id, int startMinute, int count, int hour,
                                          std::uint32_t me = 0) {
    testserver::LobbyMatch match;
    Match_Config& m = match.Config;
    m.MatchID = id;
    m.GroundID = kMatchGround;
    m.MatchType = EMatchType::Gold;
    m.Name = "Gold|Cup";
    m.OpenDays = 3;
    m.StartMinuteForEveryDay = startMinute;
    m.CountForDay = count;
    m.MatchHour = hour;
    m.IntervalMinutes = 0;
    m.SignLimit = 3;
    m.BulletCoin = 100;
    m.InitMatchCoin = 100000;
    m.RankRewards = {{1, 1, RewardItemBase(1, 500000, false)},
                     {2, 3, RewardItemBase(1, 100000, false)},
                     {4, 20, RewardItemBase(7, 2, false)}};
    match.StartDayFromToday = -1;
    const char* names[] = {"Ann|1", "Bertrand|2", "Celestine|1", "Dominik|3", "Evangeline|1"};
    for (int session = 0; session < count; ++session) {
      testserver::LobbyMatchRank rank;
      rank.Day = -1;
      rank.MatchSession = session;
      for (int i = 0; i < 20; ++i) {
        MatchRankInfoBase r;
        r.dwUserID = me && i == 2 ? me : 900 + static_cast<std::uint32_t>(i);
        r.szNickName = me && i == 2 ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName : names[i % 5];
        r.lBaseScore = 9000000 - 350000 * i;
        r.lTimeScore = 40000;
        r.lVipScore = 20000;
        rank.Records.push_back(r);
      }
      match.Ranks.push_back(std::move(rank));
    }
    return match;
  }

  // Enters the served gold match's ground by the gold room's sign-up, as a player does.
  bool SignUpIntoTheMatchGround() {
    for (const char* click : {kArena, kGoldRoom}) {
      if (!ClickWhenShown(click)) {
        ADD_FAILURE() << "cannot click " << click << "; shown:" << ShownWindows();
        return false;
      }
      Settle();
    }
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    int frames = 0;
    const bool in = RunUntil(
        [&] {
          if (frames++ % 90 == 0) {
            if (Shows(kMsgOk))
              widgets::Click(kMsgOk);
            else if (Shows("MatchGoldRoomWnd/SignUpBtn"))
              widgets::Click("MatchGoldRoomWnd/SignUpBtn");
            else if (Shows("MatchGoldRoomWnd/ContinueBtn"))
              widgets::Click("MatchGoldRoomWnd/ContinueBtn");
          }
          return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM && phase.mGroundID == kMatchGround &&
                 Shows("MatchGroundWnd");
        },
        30);
    if (!in) ADD_FAILURE() << "the match ground was not entered; shown:" << ShownWindows();
    return in;
  }
};

TEST_F(WindowTourMatchGame, TheMiniGamesAndTheirWindowsAreReadableAsDrawn) {
  engine::PlayerPrefs::DeleteKey(HeroGameRewardWndController::SAVEKEY_IS_OPEN_HERO_GAME);
  StartClient("999TOURGAMES");
  ReachLobby();
  if (HasFatalFailure()) return;
  for (const Stop& stop : kGameStops) {
    SCOPED_TRACE(stop.window + "[" + stop.face + "]");
    VisitChain(stop);
    BackToLobby();
  }
  GrantTheWayIn();
  // A gold match running all day, for the ticket's window.
  mServer.Web().SetMatches({GoldMatch(7, 0, 24, 1)});
  Settle();
  Home();
  // The arena opened once, as a player looks in: its matches are fetched.
  ASSERT_TRUE(ClickWhenShown(kArena));
  for (int i = 0; i < 2; ++i) Settle();
  Home();
  for (const Stop& stop : kGrantedGameStops) {
    SCOPED_TRACE(stop.window + "[" + stop.face + "]");
    if (!VisitChain(stop)) ADD_FAILURE() << "message:" << MessageText();
    Home();
  }

  // The exchange of magic gold from the magic hunt room's ring, with the gold to pay for it.
  HoldTheMagicHuntsMeans();
  {
    SCOPED_TRACE("MagicGoldExchangeSureWnd");
    bool inRoom = true;
    for (const char* click : {kBulletField, "BulletFieldRoomWnd/Item1/Button"}) {
      inRoom = inRoom && ClickWhenShown(click);
      Settle();
    }
    if (!inRoom || !RunUntil([] { return Shows("MagicHuntGroundRoomWnd"); }, 10)) {
      ADD_FAILURE() << "the magic hunt room did not show; shown:" << ShownWindows();
    } else {
      Settle();
      // The ring's cards: the one in front takes the tap.
      const std::string strip = "MagicHuntGroundRoomWnd/ExchangePanel/MoveObj/";
      bool asked = false;
      for (int pass = 0; pass < 2 && !asked; ++pass) {
        // The copies of the card share its name: each is pressed where it lies.
        std::vector<engine::GameObject*> cards;
        if (engine::GameObject* go = widgets::FindUIObject(strip.substr(0, strip.size() - 1)))
          for (const auto& child : go->GetChildren())
            if (child->GetActiveInHierarchy())
              if (engine::GameObject* button = child->Find("ExchangeBtn");
                  button && button->GetActiveInHierarchy())
                cards.push_back(button);
        for (engine::GameObject* button : cards) {
          if (asked) break;
          auto at = widgets::UIPointer::ScreenPointOf(*button);
          if (!at) continue;
          widgets::UIPointer::Press(*at);
          const bool reached = widgets::UIPointer::GetPressed() == button;
          widgets::UIPointer::Release();
          if (reached) asked = RunUntil([] { return Shows("MagicGoldExchangeSureWnd"); }, 3);
        }
      }
      if (asked) {
        Settle();
        Visit({"MagicGoldExchangeSureWnd", "MagicGoldExchangeSureWnd", "main", {}});
        EXPECT_TRUE(CloseByItsButton("MagicGoldExchangeSureWnd"));
      } else {
        ADD_FAILURE() << "no exchange card opened the sure window; shown:" << ShownWindows() << MessageText()
                      << "\n"
                      << widgets::DumpTree();
      }
      // The magic hunt's tips page has a controller and no button of any window opens it:
      // shown over the room as its controller shows it.
      MagicHuntGroundTipsWndController::Instance().ShowWnd(nullptr);
      Settle();
      Visit({"MagicHuntGroundTipsWnd", "MagicHuntGroundTipsWnd", "main", {}});
      EXPECT_TRUE(CloseByItsButton("MagicHuntGroundTipsWnd"));
    }
    Home();
  }

  // The gem maze one bomb short of its pass: the round that places it passes the maze, the
  // pass banner's button opens the card turn; it is read before the pick and after it.
  {
    SCOPED_TRACE("GemMazeTurnCardWnd");
    ASSERT_TRUE(mServer.Web().EditAccount(
        GLOBAL::GetMachineID(), [](testserver::WebApi::Account& a) { a.gemMaze[1].cumulateBoom = 44; }));
    const std::string start = "GemMazeWnd/AniMove/RightInfo/StartBtn";
    const std::string open = "GemMazeWnd/PassEffect/jinglin/anniu/OpenBtn";
    ASSERT_TRUE(ClickWhenShown(kSmallGame));
    ASSERT_TRUE(ClickWhenShown("SmallGameRoomWnd/Item1/Button"));
    ASSERT_TRUE(RunUntil([&] { return Shows(start); })) << ShownWindows();
    GemMazeWndController& maze = GemMazeWndController::Instance();
    bool passed = false;
    for (int round = 0; round < 15 && !passed; ++round) {
      ASSERT_TRUE(ClickWhenShown(start)) << round;
      ASSERT_TRUE(RunUntil([&] { return Shows(open) || (!maze.mStartFlag && Shows(start)); }))
          << ShownWindows();
      passed = Shows(open);
    }
    ASSERT_TRUE(passed) << "the maze did not pass";
    ASSERT_TRUE(ClickWhenShown(open));
    ASSERT_TRUE(RunUntil([] { return Shows("GemMazeTurnCardWnd/DrawPanel"); }));
    Settle();
    Visit({"GemMazeTurnCardWnd", "GemMazeTurnCardWnd", "shown", {}});
    GemMazeTurnCardWnd::DrawPanel& turn = GemMazeTurnCardWnd::Instance().mDrawPanel;
    ASSERT_TRUE(ClickWhenShown("GemMazeTurnCardWnd/DrawPanel/Background/StartBtn"));
    ASSERT_TRUE(RunUntil([&] { return turn.mStatu == 2; }));
    Settle();
    Visit({"GemMazeTurnCardWnd", "GemMazeTurnCardWnd", "turned", {}});
    ASSERT_TRUE(ClickWhenShown("GemMazeTurnCardWnd/DrawPanel/Background/Item3"));
    ASSERT_TRUE(RunUntil([&] { return turn.mStatu == 4; }));
    Settle();
    Visit({"GemMazeTurnCardWnd", "GemMazeTurnCardWnd", "picked", {}});
    EXPECT_TRUE(ClickWhenShown("GemMazeTurnCardWnd/DrawPanel/ResultShow/CloseBtn"));
    EXPECT_TRUE(RunUntil([] { return !Shows("GemMazeTurnCardWnd"); }));
    Settle();
    Home();
  }

  // The pearl room's guide: it comes on a lobby return once the slot machine's guide is seen
  // and its own is not (the classic rooms opened and closed), and is followed through its steps.
  {
    SCOPED_TRACE("PearlSmallGameGuideWnd");
    GrantTheWayIn();
    SetGuidesSeen(true);
    engine::PlayerPrefs::SetInt(
        engine::StringFormat::Format(PearlSmallGameGuideWndController::SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT,
                                     {std::to_string(PlayerDataGLOBAL::UserID())}),
        0);
    ASSERT_TRUE(ClickWhenShown("MainWnd/CenterCenter/AniMove/ClassicModel"));
    Settle();
    EXPECT_TRUE(CloseByItsButton("ClassicsRoomWnd"));
    Settle();
    const std::string root = kPearlGuide.window;
    ASSERT_TRUE(RunUntil([&] { return Shows(root); }, 5)) << "shown:" << ShownWindows();
    Visit({root, root, "step1", {}});
    EXPECT_TRUE(widgets::PressAt(root + "/Step1/" + kPearlGuide.step1));
    widgets::ReleasePointer();
    Settle();
    if (Shows(root + "/Step2")) {
      Visit({root, root, "step2", {}});
      EXPECT_TRUE(widgets::PressAt(root + "/Step2/" + kPearlGuide.step2));
      widgets::ReleasePointer();
      Settle();
    }
    EXPECT_FALSE(Shows(root)) << root << " still shows after its steps";
    // As in the slot machine's guide: the rooms its presses opened closed by their controllers.
    PearlSmallGameRoomWndController::Instance().HideWnd();
    BulletFieldRoomWndController::Instance().HideWnd();
    Settle();
    CloseAll();
  }

  ExpectToured(kGameIds);
  CheckFindings();
}

TEST_F(WindowTourMatchGame, TheMagicHuntAndPearlGroundsWindowsAreReadableAsDrawn) {
  StartClient("999TOURGROUNDS");
  ReachLobby();
  if (HasFatalFailure()) return;
  GrantTheWayIn();
  HoldTheMagicHuntsMeans();
  Settle();
  Home();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  auto enter = [&](const std::vector<const char*>& chain, int ground) {
    for (const char* click : chain) {
      if (!ClickWhenShown(click)) {
        ADD_FAILURE() << "cannot click " << click << "; shown:" << ShownWindows();
        return false;
      }
      Settle();
    }
    int frames = 0;
    if (!RunUntil(
            [&] {
              if (frames++ % 90 == 89 && Shows(kMsgOk)) widgets::Click(kMsgOk);
              return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM && phase.mGroundID == ground &&
                     Shows("GroundBaseFunctionWnd");
            },
            30)) {
      ADD_FAILURE() << "ground " << ground << " not entered; shown:" << ShownWindows();
      return false;
    }
    for (int i = 0; i < 3; ++i) Settle();
    return true;
  };
  auto visitAtTable = [&](const Stop& stop) {
    SCOPED_TRACE(stop.window + "[" + stop.face + "]");
    VisitChain(stop);
    Settle();
  };

  // The magic hunt ground, entered from its room.
  if (enter({kBulletField, "BulletFieldRoomWnd/Item1/Button",
             "MagicHuntGroundRoomWnd/FontPanel/EnterBtn/EnterBtn"},
            11)) {
    ClearTableGuides();
    const std::string info = "GroundBaseFunctionWnd/MagicHuntInfo/MoveObj/";
    visitAtTable({"MagicHuntInfoTipsWnd", "MagicHuntInfoTipsWnd", "main", {(info + "PlayTipsBtn").c_str()}});
    visitAtTable({"MagicHuntToplistWnd", "MagicHuntToplistWnd", "main", {(info + "RankBtn").c_str()}});
    visitAtTable({"MagicGoldExchangeWnd", "MagicGoldExchangeWnd", "main", {(info + "ExchangeBtn").c_str()}});
    // The leave brings the magic hunt's room back, not the lobby.
    for (const char* click :
         {"GroundBaseFunctionWnd/SystemInfo/OpenBtn", "GroundBaseFunctionWnd/SystemInfo/Info/ExitBtn",
          "GroundExitSecondSureWnd/AniMove/BtnOk"})
      if (ClickWhenShown(click)) Settle();
    EXPECT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM; }, 30))
        << "the magic hunt ground was not left; shown:" << ShownWindows();
    Settle();
  }
  Home();

  // The pearl ground: its guide shows as the table starts, its side buttons open the rest.
  if (enter({kBulletField, "BulletFieldRoomWnd/Item2/Button"}, 21)) {
    if (RunUntil([] { return Shows("PearlGroundGuideWnd"); }, 5)) {
      Settle();
      Visit({"PearlGroundGuideWnd", "PearlGroundGuideWnd", "main", {}});
      // A press anywhere but on its button closes it.
      EXPECT_TRUE(widgets::PressAt("PearlGroundGuideWnd/Zone__"));
      widgets::ReleasePointer();
      Settle();
      EXPECT_FALSE(Shows("PearlGroundGuideWnd"));
      // Its close may hand over to the pearl exchange.
      if (Shows("PearlExchangeWnd")) CloseByItsButton("PearlExchangeWnd");
    } else {
      ADD_FAILURE() << "the pearl ground's guide did not show; shown:" << ShownWindows();
    }
    ClearTableGuides();
    const std::string fn = "GroundBaseFunctionWnd/";
    visitAtTable({"PearlExchangeWnd",
                  "PearlExchangeWnd",
                  "pearlground",
                  {(fn + "PearlExchangeInfo/OpenBtn").c_str()}});
    visitAtTable({"PearlCannonLevelUpWnd",
                  "PearlCannonLevelUpWnd",
                  "main",
                  {(fn + "PearlCannonInfo/OpenBtn").c_str()}});
    visitAtTable({"PearlGroundRecordWnd",
                  "PearlGroundRecordWnd",
                  "main",
                  {(fn + "PearlBossRecordInfo/OpenBtn").c_str()}});
    LeaveGround("pearlground", false);
  }
  Home();

  ExpectToured(kGroundIds);
  CheckFindings();
}

TEST_F(WindowTourMatchGame, TheMatchWindowsAreReadableAsDrawn) {
  StartClient("999TOURMATCHES");
  ReachLobby();
  if (HasFatalFailure()) return;
  GrantTheWayIn();
  // A gold match running all day, its ranking full, the player ranked in it.
  mServer.Web().SetMatches({GoldMatch(7, 0, 24, 1, PlayerDataGLOBAL::mPlayerData->mUserID)});
  Settle();
  Home();

  // The ground of the match, its ranking open; the server ends the session.
  if (SignUpIntoTheMatchGround()) {
    for (int i = 0; i < 2; ++i) Settle();
    // The table's first prompts closed, as a player does, so the overlay is read uncovered.
    for (const std::string& window : ShownWindowList())
      if (window != "GroundBaseWnd" && window != "GroundBaseFunctionWnd" && window != "MatchGroundWnd" &&
          window != "BroadCastWnd")
        CloseByItsButton(window);
    Settle();
    Visit({"MatchGroundWnd", "MatchGroundWnd", "main", {}});
    // The table's seats as the match ground shows them: scores and match coins.
    for (const char* window : {"GroundBaseWnd", "GroundBaseFunctionWnd"}) Visit({window, window, "match", {}});
    ClearTableGuides();
    const std::uint32_t me = PlayerDataGLOBAL::mPlayerData->mUserID;
    std::atomic<int> over{-1};
    asio::post(mServer.Io(), [&] { over = mServer.Room().SessionOver(me, 4200000, 42000, 21000) ? 1 : 0; });
    ASSERT_TRUE(RunUntil([&] { return over >= 0; }, 5));
    EXPECT_EQ(over, 1);
    ASSERT_TRUE(RunUntil([] { return Shows("MatchWaitResultWnd") || Shows("MatchSessionResultWnd"); }));
    if (Shows("MatchWaitResultWnd")) Visit({"MatchWaitResultWnd", "MatchWaitResultWnd", "main", {}});
    ASSERT_TRUE(RunUntil([] { return Shows("MatchSessionResultWnd/SessionInfo/AniMove"); }))
        << ShownWindows();
    Settle();
    Visit({"MatchSessionResultWnd", "MatchSessionResultWnd", "main", {}});
    ASSERT_TRUE(ClickWhenShown("MatchSessionResultWnd/SessionInfo/AniMove/ContinueBtn"));
    ASSERT_TRUE(RunUntil([&] {
      return RoomPlayPhase::Instance().Status() == RoomPlayPhase::PlayStatus::NONE_ROOM &&
             mLobby->mShown > 0 && !Shows("MatchSessionResultWnd");
    }));
    Settle();
  }
  Home();

  // A round that ends within the next minutes while the player plays it: its end shows the
  // wait, then the round's result. A second match's round starts a minute later: its
  // reminder comes in the lobby.
  {
    const std::int64_t now = SceneMain::Instance()->ServerTimeStamp();
    const std::int64_t today = Today(now);
    const std::int64_t msOfDay = now - today;
    const int minute = static_cast<int>(msOfDay / kMinuteMs);
    const int second = static_cast<int>(msOfDay % kMinuteMs / 1000);
    // The round ends at the next minute, or the one after when that is too near.
    const int endMinute = minute + (second < 35 ? 1 : 2);
    const int startMinute = ((endMinute - 60) % 1440 + 1440) % 1440;
    testserver::LobbyMatch ending = GoldMatch(7, startMinute, 1, 1);
    testserver::LobbyMatch next = GoldMatch(9, (endMinute + 1) % 1440, 1, 1);
    next.Config.Name = "Night|Cup";
    next.Config.PushLevel = 1;
    mServer.Web().SetMatches({ending, next});
    if (SignUpIntoTheMatchGround()) {
      Settle();
      ClearTableGuides();
      bool waited = false;
      ASSERT_TRUE(RunUntil(
          [&] {
            if (!waited && Shows("MatchWaitResultWnd")) {
              waited = true;
              Visit({"MatchWaitResultWnd", "MatchWaitResultWnd", "roundend", {}});
            }
            return Shows("MatchRoundResultWnd");
          },
          200))
          << ShownWindows();
      Settle();
      Visit({"MatchRoundResultWnd", "MatchRoundResultWnd", "main", {}});
      EXPECT_TRUE(ClickWhenShown("MatchRoundResultWnd/MyInfo/OKBtn"));
      EXPECT_TRUE(RunUntil([&] {
        return RoomPlayPhase::Instance().Status() == RoomPlayPhase::PlayStatus::NONE_ROOM &&
               !Shows("MatchRoundResultWnd");
      }));
      Settle();
    }
    Home();
    // The arena fetched again knows the next round; its reminder slides in at its time.
    if (ClickWhenShown(kArena)) {
      Settle();
      CloseAll();
    }
    if (RunUntil([] { return Shows("MatchRemindWnd/AniMove"); }, 150)) {
      Settle();
      Visit({"MatchRemindWnd", "MatchRemindWnd", "main", {}});
    } else {
      ADD_FAILURE() << "the reminder did not come; shown:" << ShownWindows();
    }
  }

  ExpectToured(kMatchIds);
  CheckFindings();
}

}  // namespace
