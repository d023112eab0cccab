// The lobby's two-step guides: the pearl small game's first-entry guide (once per user from
// classic cannon level 12, its flag stored when shown) and the slot machine's first-use guide
// view, driven by presses on the manual clock with recording stand-ins for the rooms they lead
// into.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "lobby/rooms/ChooserFakes.h"
#include "lobby/rooms/SmallGameRoomWndController.h"
#include "minigames/KingKongGuideWnd.h"
#include "minigames/PearlSmallGameGuideWnd.h"
#include "minigames/PearlSmallGameGuideWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace roomstest {
namespace {

class RecBulletField : public BulletFieldRoomWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override { Calls().push_back(WithCallback("BulletField", callback)); }
};

class RecSmallGameRoom : public SmallGameRoomWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override { Calls().push_back(WithCallback("SmallGameRoom", callback)); }
};

// The slot machine's guide controller is not built here: this one records the guide's commands.
class RecKingKongGuideCommands : public IMessageHandler {
 public:
  void HandleMessage(Message* msg) override { Calls().push_back("KingKongGuide cmd " + std::to_string(msg->cmd)); }
};

struct Limits {
  std::int64_t pearls = 0;  // the chooser's own limits
  int vip = 0;
  std::int64_t kingGold = 0;
  int kingLevel = 0;
};

class GuidesTest : public ChooserTest {
 protected:
  void SetUp() override {
    ChooserTest::SetUp();
    auto text = [](int id, std::string mw) {
      ZR_StringCfg s;
      s.ID = id;
      s.Content_MW = std::move(mw);
      return s;
    };
    Table<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{text(601, "Bet {0}"), text(602, "Gold {0}"),
                                                         text(603, "VIP {0}"), text(604, "Pearl {0}")});
    SetLimits({1500, 3, 0, 0});
    BulletFieldRoomWndController::Install<RecBulletField>();
    SmallGameRoomWndController::Install<RecSmallGameRoom>();
    mCtrl = &PearlSmallGameGuideWndController::Install<PearlSmallGameGuideWndController>();
    Record().mRoleClassicCannonLevel.iLevel = 12;
    Calls().clear();
  }
  void SetLimits(const Limits& l) {
    ZR_ConstantConfig c;
    c.ID = 1;
    c.PearlSmallGamePearlLimit = l.pearls;
    c.PearlSmallGameVIPLimit = l.vip;
    c.KingKongGoldLimit = l.kingGold;
    c.KingKongCannonLevelLimit = l.kingLevel;
    Table<ZR_ConstantConfigManager>(std::vector<ZR_ConstantConfig>{c});
  }
  static std::string G(const std::string& rest) { return "PearlSmallGameGuideWnd/" + rest; }
  static std::string K(const std::string& rest) { return "KingKongGuideWnd/" + rest; }
  // A label's text, or "-" when it does not show.
  std::string Label(const std::string& path) { return Shows(path) ? Text(path) : "-"; }
  std::string Key(std::uint32_t user) { return std::to_string(user) + "_SAVE_PEARLSMALLGAME_GUIDE_KEY_FORMAT"; }
  static int Order(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UIPanel* panel = go ? go->GetComponent<widgets::UIPanel>() : nullptr;
    return panel ? panel->GetSortingOrder() : -1;
  }

  PearlSmallGameGuideWndController* mCtrl = nullptr;
};

TEST_F(GuidesTest, PearlGuideShowsOncePerUserFromCannonLevel12) {
  Record().mRoleClassicCannonLevel.iLevel = 11;
  EXPECT_FALSE(mCtrl->ShowWnd());
  EXPECT_FALSE(PearlSmallGameGuideWnd::Instance().isShow());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Key(5001)));

  Record().mRoleClassicCannonLevel.iLevel = 12;
  EXPECT_TRUE(mCtrl->ShowWnd());
  EXPECT_TRUE(PearlSmallGameGuideWnd::Instance().isShow());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Key(5001)), 1);  // stored as it shows
  // Left at step 1, it never comes back for this user.
  Run(0.6);
  ASSERT_EQ(PearlSmallGameGuideWnd::Instance().mGameState, StepGuideWnd::STATE_STEP1);
  mCtrl->HideWnd();
  Run(0.4);
  Record().mRoleClassicCannonLevel.iLevel = 30;
  EXPECT_FALSE(mCtrl->ShowWnd());
  EXPECT_FALSE(PearlSmallGameGuideWnd::Instance().isShow());

  // Another user on this device is still shown it.
  Record().mUserID = 5002;
  EXPECT_TRUE(mCtrl->ShowWnd());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Key(5002)), 1);
}

TEST_F(GuidesTest, PearlGuideWalksItsTwoStepsOnTheFrameClock) {
  ASSERT_TRUE(mCtrl->ShowWnd());
  PearlSmallGameGuideWnd& wnd = PearlSmallGameGuideWnd::Instance();
  // The draw orders from the window's depth.
  const int base = wnd.depth() * 100;
  EXPECT_EQ(Order("PearlSmallGameGuideWnd"), base);
  EXPECT_EQ(Order(G("Step1/Finger")), base + 20);
  EXPECT_EQ(Order(G("Step2/Finger")), base + 20);
  EXPECT_EQ(Order(G("Step2/Item3/Button/UpPanel")), base + 5);
  // The opening half second: nothing shows, a press does nothing.
  Run(0.45);
  EXPECT_EQ(wnd.mGameState, 0);
  EXPECT_FALSE(Shows(G("Mask__")));
  EXPECT_FALSE(widgets::Click(G("Step1/BulletField")));
  EXPECT_TRUE(Calls().empty());
  Run(0.1);
  ASSERT_EQ(wnd.mGameState, 1);
  EXPECT_TRUE(Shows(G("Mask__")));
  EXPECT_TRUE(Shows(G("Step1")));
  EXPECT_FALSE(Shows(G("Step2")));
  // A press on the mask is no press on the step.
  widgets::Click(G("Mask__"));
  EXPECT_EQ(wnd.mGameState, 1);
  // The press-down runs the lobby's bullet-field button; the release adds nothing.
  ASSERT_TRUE(widgets::PressAt(G("Step1/BulletField"))) << widgets::DumpTree();
  EXPECT_EQ(Calls(), (Strings{"BulletField+callback"}));
  EXPECT_EQ(wnd.mGameState, 2);
  widgets::ReleasePointer();
  EXPECT_EQ(Calls().size(), 1u);
  EXPECT_TRUE(Shows(G("Mask__")));
  EXPECT_FALSE(Shows(G("Step1")));
  EXPECT_FALSE(Shows(G("Step2")));
  // The pause lasts more than a second.
  Run(0.95);
  EXPECT_EQ(wnd.mGameState, 2);
  Run(0.1);
  ASSERT_EQ(wnd.mGameState, 3);
  EXPECT_TRUE(Shows(G("Step2")));
  EXPECT_FALSE(Shows(G("Step1")));
  // Step 2 runs the bullet-field room's pearl small-game entry (its gate met: no limits
  // above the player's) and the guide hides itself.
  SetLimits({0, 0, 0, 0});
  Calls().clear();
  ASSERT_TRUE(widgets::PressAt(G("Step2/Item3/Button"))) << widgets::DumpTree();
  widgets::ReleasePointer();
  EXPECT_EQ(Calls().front(), "PearlRoom");
  EXPECT_EQ(wnd.mGameState, 4);
  Run(0.4);
  EXPECT_FALSE(wnd.isShow());
}

TEST_F(GuidesTest, PearlGuideLabelsShowOnlyWhenFilled) {
  struct Case {
    std::int64_t pearls;
    int vip;
    std::string coin, vipLine, single;
  };
  const Case cases[] = {
      {1500, 3, "Pearl 1,500", "VIP 3", "-"},
      {1500, 0, "-", "-", "Pearl 1,500"},
      {0, 2, "-", "-", "VIP 2"},
      {0, 0, "-", "-", "-"},
  };
  const std::string desc = G("Step2/Item3/Button/JingBiPaoDengJi/");
  std::uint32_t user = 6000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pearls);
    SCOPED_TRACE(c.vip);
    PearlSmallGameGuideWnd::Instance().Destroy();  // the labels are written when the window is made
    SetLimits({c.pearls, c.vip, 0, 0});
    Record().mUserID = ++user;
    ASSERT_TRUE(mCtrl->ShowWnd());
    Run(0.6);
    PearlSmallGameGuideWnd::Instance().mGameState = StepGuideWnd::STATE_PAUSE;
    Run(1.1);  // on to step 2
    EXPECT_EQ(Label(desc + "CoinLimitDesc"), c.coin);
    EXPECT_EQ(Label(desc + "CannonLevelDesc"), c.vipLine);
    EXPECT_EQ(Label(desc + "SingleDesc"), c.single);
  }
}

TEST_F(GuidesTest, SlotGuideLabelsFollowGoldAndCannonLevel) {
  struct Case {
    std::int64_t gold;
    int level;
    std::string coin, cannon, single;
  };
  const Case cases[] = {
      {1234567, 10, "Gold 1,234,567", "Bet 1000", ""},
      {5000, 1, "", "", "Gold 5,000"},
      {0, 20, "", "", "Bet 25000"},
      {0, 1, "", "", ""},  // neither limit: every label empty
  };
  const std::string desc = K("Step2/Item2/Button/JingBiPaoDengJi/");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    KingKongGuideWnd::Instance().Destroy();
    SetLimits({0, 0, c.gold, c.level});
    KingKongGuideWnd::Instance().Show();
    EXPECT_EQ(Text(desc + "CoinLimitDesc"), c.coin);
    EXPECT_EQ(Text(desc + "CannonLevelDesc"), c.cannon);
    EXPECT_EQ(Text(desc + "SingleDesc"), c.single);
  }
}

TEST_F(GuidesTest, SlotGuideIgnoresPressesOutsideItsWaitingSteps) {
  RecKingKongGuideCommands commands;
  MessageManager::Instance().RegisterHandler(&commands, static_cast<int>(EGameMsg::KingKongGuideWnd), 0);
  SetLimits({0, 0, 0, 0});
  KingKongGuideWnd& wnd = KingKongGuideWnd::Instance();
  wnd.Show();
  const int base = wnd.depth() * 100;
  EXPECT_EQ(Order("KingKongGuideWnd"), base);
  EXPECT_EQ(Order(K("Step1/Finger")), base + 20);
  EXPECT_EQ(Order(K("Step1/SmallGame/WenZi")), base + 10);
  EXPECT_EQ(Order(K("Step2/Finger")), base + 20);
  EXPECT_EQ(Order(K("Step2/Item2/Button/UpPanel")), base + 5);
  const auto armature = [](const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    engine::Armature* a = go ? go->GetComponent<engine::Armature>() : nullptr;
    return a ? a->GetSortingOrder() : -1;
  };
  EXPECT_EQ(armature(K("Step1/SmallGame/Seaweed")), base + 5);
  EXPECT_EQ(armature(K("Step1/SmallGame/crab")), base + 6);
  EXPECT_EQ(armature(K("Step2/Item2/Button/JueSeDongHua1")), base + 2);

  Run(0.45);
  EXPECT_FALSE(widgets::Click(K("Step1/SmallGame")));
  EXPECT_EQ(wnd.mGameState, 0);
  Run(0.1);
  ASSERT_EQ(wnd.mGameState, 1);
  ASSERT_TRUE(widgets::PressAt(K("Step1/SmallGame"))) << widgets::DumpTree();
  widgets::ReleasePointer();
  EXPECT_EQ(Calls(), (Strings{"SmallGameRoom+callback"}));
  EXPECT_EQ(wnd.mGameState, 2);
  // During the pause only the mask shows: presses reach nothing.
  Run(0.5);
  EXPECT_FALSE(widgets::Click(K("Step2/Item2/Button")));
  Run(0.45);
  EXPECT_EQ(wnd.mGameState, 2);
  Run(0.1);
  ASSERT_EQ(wnd.mGameState, 3);
  Calls().clear();
  ASSERT_TRUE(widgets::PressAt(K("Step2/Item2/Button"))) << widgets::DumpTree();
  // The small-game room's slot entry with no limits opens the slot machine; command 2 follows.
  EXPECT_EQ(Calls(), (Strings{"KingKong(1)", "KingKongGuide cmd 2"}));
  widgets::ReleasePointer();
  EXPECT_EQ(Calls().size(), 2u);
  EXPECT_EQ(wnd.mGameState, 4);
  EXPECT_FALSE(Shows(K("Step1")));
  EXPECT_FALSE(Shows(K("Step2")));
}

}  // namespace
}  // namespace roomstest
