// The ground showcase: its sheets and their scroll, the packed right side, the open state and
// condition, the locked view, the drag delay, and the open, enter and close commands, driven
// by clicks on the shipped layout with recording stand-ins for the go-to-ground entry, the
// VIP and easy-up gift windows and the sounds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_GroundShowConfig.h"
#include "tables/ZR_GroundUnLockConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "fx/SoundManager.h"
#include "grounds/GroundShowWnd.h"
#include "grounds/GroundShowWndController.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/EngineTest.h"
#include "tasks/TaskWndController.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace {

using Strings = std::vector<std::string>;
Strings& Calls() {
  static Strings calls;
  return calls;
}

// Empty overrides keep version work out of the frame that SetUp runs for SceneMain.
class IdleVersion : public ZR_VersionManager {
 public:
  void Initialize() override {}
  void Update() override {}
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
};

// Records the ground and whether a callback came with it, but never runs that callback. An
// expected "GotoGround(1)" therefore also asserts that none was passed.
class RecTask : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback callback) override {
    Calls().push_back("GotoGround(" + std::to_string(groundID) + (callback ? ", callback)" : ")"));
  }
};

class RecVIP : public VIPWndController {
 public:
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params) override {
    Calls().push_back("VIP(" + std::to_string(vipLevel) + (callback ? ", callback)" : ")"));
  }
};

class RecEasyUp : public EasyUpGiftWndController {
 public:
  void ShowWnd(int easyGiftID, GLOBAL::Callback callback) override {
    Calls().push_back("EasyUp(" + std::to_string(easyGiftID) + (callback ? ", callback)" : ")"));
  }
};

// Builds a row whose texts and icons derive from its ShowID, so a check can tell which row was
// drawn: Show(9, 2) gives "Sheet 9", "n9" and "s9" for ground 2. Rewards, fish and play lines stay
// at their defaults until a test fills them.
ZR_GroundShowConfig Show(int showID, int groundID, int openFlag = 1) {
  ZR_GroundShowConfig s;
  s.ShowID = showID;
  s.GroundID = groundID;
  s.OpenFlag = openFlag;
  s.SheetDesc = "Sheet " + std::to_string(showID);
  s.NormalSmallIcon = "n" + std::to_string(showID);
  s.SelectSmallIcon = "s" + std::to_string(showID);
  return s;
}

// A cannon or VIP level of 0 sets no condition, and unlock is the ID of a row in the unlock table,
// which need not exist.
ZR_GroundCfg Ground(int id, int cannon, int vip, int unlock) {
  ZR_GroundCfg g;
  g.GroundID = id;
  g.GroundType = id;
  g.NeedCannonLV = cannon;
  g.NeedVIPLV = vip;
  g.UnLockID = unlock;
  return g;
}

// Runs the real controller and window over tables kept in memory. SetUp fills the ground, cannon,
// unlock, gift and text tables; the showcase rows differ per test, so a test calls Shows before
// its first Open.
class GroundShowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    // mkdtemp writes the generated name into this buffer, so it has to be a writable array and not
    // a pointer to a literal.
    char templ[] = "/tmp/groundshow-test-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    mRoot = templ;
    engine::Files::SetDataDir(mRoot.string());
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    SoundManager::Install<RecSound>();
    ZR_VersionManager::Install<IdleVersion>();
    GLOBAL::ShowSplashCompeny = false;
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    ASSERT_NE(SceneMain::Instance(), nullptr);
    // The source looks into mTables at the moment a table is loaded, so rows stored later are
    // found as well. A name without an entry gives nullopt.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    TaskWndController::Install<RecTask>();
    VIPWndController::Install<RecVIP>();
    EasyUpGiftWndController::Install<RecEasyUp>();
    // Cannon level 1 is below the 20 that ground 2 asks for, so that ground starts closed. Tests
    // change this record through Record().
    auto record = std::make_shared<PlayerData>();
    record->mUserID = 5001;
    record->mRoleClassicCannonLevel.iLevel = 1;
    PlayerDataGLOBAL::mPlayerData = record;

    // Ground 1 is open to all; 2 needs cannon level 20 (bet 25000) and unlocks through the
    // easy-up gift; 3 needs VIP 3 and unlocks through the VIP window on the own level; 4
    // needs VIP 2 and has no unlock row.
    Table<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{Ground(1, 0, 0, 0), Ground(2, 20, 0, 1),
                                                         Ground(3, 0, 3, 2), Ground(4, 0, 2, 9)});
    // Links cannon level 20 to a bet of 25000, the number that the condition text of ground 2
    // shows in place of the level.
    ZR_CannonLevelConfig level;
    level.CannonLv = 20;
    level.Coin = 25000;
    Table<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{level});
    auto unlock = [](int id, int type, int param) {
      ZR_GroundUnLockConfig u;
      u.ID = id;
      u.Type = type;
      u.TypeParam = param;
      return u;
    };
    // Row 1 leads to easy-up gift 40 and row 2 to the VIP window. Ground 4 names unlock ID 9,
    // which is left out here on purpose to give the case without an offer.
    Table<ZR_GroundUnLockConfigManager>(
        std::vector<ZR_GroundUnLockConfig>{unlock(1, 1, 40), unlock(2, 2, 0)});
    ZR_EasyUpGiftConfig gift;
    gift.GiftID = 40;
    Table<ZR_EasyUpGiftConfigManager>(std::vector<ZR_EasyUpGiftConfig>{gift});
    auto text = [](int id, std::string mw) {
      ZR_StringCfg s;
      s.ID = id;
      s.Content_MW = std::move(mw);
      return s;
    };
    // The {0} is filled with the bet in the first text and with the VIP level in the second,
    // giving "Bet 25000 opens it" and "VIP 3 opens it".
    Table<ZR_StringCfgManager>(
        std::vector<ZR_StringCfg>{text(9201, "Bet {0} opens it"), text(9202, "VIP {0} opens it")});
    // The controller under test is the real class. The log is cleared afterwards so that calls
    // made during setup don't count in a test.
    mCtrl = &GroundShowWndController::Install<GroundShowWndController>();
    Calls().clear();
  }
  // The pointer is released while the engine still stands. The error_code overload of remove_all
  // reports a failed cleanup without throwing.
  void TearDown() override {
    widgets::UIPointer::Release();
    EngineTest::TearDown();
    Calls().clear();
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
  }

  // Encodes the rows with their own schema and has the manager load them back through the source
  // set in SetUp, so SetSource must come first. A second call for the same manager replaces the
  // stored text before loading again.
  template <class Manager, class Row>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  // The order of the rows is the order of the sheets, so a row's index here is the index that
  // SelectedSheet returns.
  void Shows(const std::vector<ZR_GroundShowConfig>& rows) { Table<ZR_GroundShowConfigManager>(rows); }
  // Opens the showcase of a ground and lets its opening pass.
  void Open(int groundID, GLOBAL::Callback callback = nullptr) {
    // The 30 frames are half a second at the rate Run uses. That is enough for the opening but
    // still short of the drag delay.
    mCtrl->ShowWnd(groundID, std::move(callback));
    Frames(30);
  }
  // Converts seconds to frames at 60 per second. Adding 0.5 before the cast rounds to the nearest
  // frame, so a product just under 12 still gives 12 frames.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Returns the live record, so a change counts for the next check of a condition, while the shown
  // window keeps its old state until something refreshes it.
  PlayerData& Record() { return *PlayerDataGLOBAL::mPlayerData; }

  static std::string P(const std::string& rest) { return "GroundShowWnd/" + rest; }
  static std::string State(const std::string& rest) { return P("AniMove/StateShow/" + rest); }
  // Asks for the state in the hierarchy, so an active object under a hidden parent counts as not
  // visible. A path that finds nothing gives false too.
  bool Visible(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  // Reads the label whether or not it is shown. For a missing object or label the result names the
  // path, so a failed comparison tells where it looked.
  std::string Text(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<missing " + path + ">";
  }
  GroundShowWnd& Wnd() { return GroundShowWnd::Instance(); }
  // The sheet index shown as selected, -1 for none.
  int SelectedSheet() {
    // Goes through the whole list instead of stopping at the first hit, so that a second selected
    // sheet fails the test. The later index is then returned.
    int found = -1;
    for (std::size_t i = 0; i < Wnd().mSheetItemInfos.size(); ++i)
      if (Wnd().mSheetItemInfos[i].mSelected.Get()->GetActiveSelf()) {
        EXPECT_EQ(found, -1) << "two selected sheets";
        found = static_cast<int>(i);
      }
    return found;
  }
  // The shown special fish (their Icon1 sprites) and special plays, in list order.
  Strings ShownFish() {
    // Filters by the item's own active flag, because copies made for an earlier sheet stay in the
    // list hidden when the next one needs fewer.
    Strings out;
    for (auto& item : Wnd().mSpecialFishShowItemInfos)
      if (item.mGo.Get()->GetActiveSelf()) out.push_back(item.mIcon1.Get()->GetSpriteName());
    return out;
  }
  Strings ShownPlays() {
    Strings out;
    for (auto& item : Wnd().mSpecialPlayShowItemInfos)
      if (item.mGo.Get()->GetActiveSelf()) out.push_back(item.mDesc.Get()->GetText());
    return out;
  }
  int BackgroundWidth() { return Wnd().mConditionBackground.Get()->GetWidth(); }

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  // Points to the installed controller without owning it, and is set anew by each SetUp.
  GroundShowWndController* mCtrl = nullptr;
};

// Ground 7 has no showcase row. Open still runs its 30 frames, so a window or sound arriving late
// would be caught as well.
TEST_F(GroundShowTest, AGroundWithoutARowShowsNothingAndPlaysNoSound) {
  Shows({Show(1, 1), Show(2, 2)});
  Open(7);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Calls().empty());
}

// Ground 2 has rows at index 0 and index 2. The expected ShowID 9 and sheet 2 show that the last
// match wins, not the first.
TEST_F(GroundShowTest, TheLaterOfTwoRowsOfAGroundIsShown) {
  Shows({Show(1, 2), Show(5, 1), Show(9, 2)});
  Open(2);
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  EXPECT_EQ(mCtrl->mShowID, 9);
  EXPECT_EQ(SelectedSheet(), 2);
  // One sheet per row, 90 lower each, with the title in bold and the row's icons.
  ASSERT_EQ(Wnd().mSheetItemInfos.size(), 3u);
  // The first sheet's place comes from the layout, so the check is on the spacing alone: offsets
  // of 0, -90 and -180 from it.
  const float y0 = Wnd().mSheetItemInfos[0].mGo.Get()->GetLocalPosition().y;
  for (int i = 0; i < 3; ++i) {
    const auto& info = Wnd().mSheetItemInfos[i];
    EXPECT_FLOAT_EQ(info.mGo.Get()->GetLocalPosition().y, y0 - 90.0f * i) << i;
    EXPECT_EQ(info.mNormal.Get()->Find("Label")->GetComponent<widgets::UILabel>()->GetText(),
              "[b]Sheet " + std::to_string(info.mShowID) + "[/b]");
  }
  EXPECT_EQ(Wnd()
                .mSheetItemInfos[2]
                .mSelected.Get()
                ->Find("Icon")
                ->GetComponent<widgets::UISprite>()
                ->GetSpriteName(),
            "s9");
  const std::string screen = widgets::DumpTree();
  EXPECT_NE(screen.find("Sheet 9"), std::string::npos) << screen;
}

// The expected offsets follow (index - 4) * 90, held between 0 and 562. Index 5 gives 90 and 6
// gives 180, 3 and 4 stay at 0, and 11 would give 630 but stops at 562, the end of the list.
TEST_F(GroundShowTest, TheSheetListScrollsTheSelectedSheetIntoView) {
  std::vector<ZR_GroundShowConfig> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(Show(i + 1, 100 + i));
  Shows(rows);
  struct Case {
    int index;
    float offset;
  };
  // The window isn't hidden between the cases, so each one starts from the scroll the last one
  // left. Starting at the far end makes the later cases scroll back.
  for (const Case& c : {Case{11, 562}, Case{6, 180}, Case{3, 0}, Case{4, 0}, Case{5, 90}}) {
    SCOPED_TRACE(c.index);
    Open(100 + c.index);
    EXPECT_EQ(SelectedSheet(), c.index);
    engine::GameObject* view = Wnd().mSheetList.mGo.Get();
    EXPECT_TRUE(view->GetActiveSelf());
    // The view moves up by the offset and its clip region down by the same amount, so the visible
    // area stays in place while the sheets pass through it.
    EXPECT_FLOAT_EQ(view->GetLocalPosition().y, c.offset);
    EXPECT_FLOAT_EQ(Wnd().mSheetList.mPanel.Get()->GetClipOffset().y, -c.offset);
  }
}

TEST_F(GroundShowTest, TheRightSideIsPackedFromTheFront) {
  ZR_GroundShowConfig row = Show(1, 1);
  row.Reward2 = 5;
  row.Reward4 = 2;
  row.Fish1Icon = "fish1";
  row.Fish1Desc = "first";
  row.Fish3Icon = "fish3";
  row.Fish3Desc = "third";
  row.Fish4Desc = "a text without an icon";
  row.SpecailDescLine1 = "line 1";
  row.SpecailDescLine3 = "line 3";
  ZR_GroundShowConfig other = Show(2, 2);
  other.Fish2Icon = "fish2";
  Shows({row, other});
  Open(1);

  EXPECT_TRUE(Visible(P("RewardShow/Item0")));
  EXPECT_TRUE(Visible(P("RewardShow/Item1")));
  EXPECT_FALSE(Visible(P("RewardShow/Item2")));
  EXPECT_FALSE(Visible(P("RewardShow/Item3")));
  // Type 5 comes from Reward2 and yet stands in item 0, which shows that the empty first reward
  // takes no place.
  EXPECT_EQ(Wnd().mRewardItemInfos[0].mItemIcon.Get()->GetSpriteName(),
            ZR_ItemTypeConfigManager::GetNormalIcon(5));
  EXPECT_EQ(Wnd().mRewardItemInfos[1].mItemIcon.Get()->GetSpriteName(),
            ZR_ItemTypeConfigManager::GetNormalIcon(2));

  EXPECT_EQ(ShownFish(), (Strings{"fish1", "fish3"}));
  ASSERT_GE(Wnd().mSpecialFishShowItemInfos.size(), 2u);
  const auto& fish = Wnd().mSpecialFishShowItemInfos;
  EXPECT_EQ(fish[1].mIcon2.Get()->GetSpriteName(), "fish3");
  EXPECT_EQ(fish[1].mDesc.Get()->GetText(), "third");
  EXPECT_FLOAT_EQ(fish[1].mGo.Get()->GetLocalPosition().x - fish[0].mGo.Get()->GetLocalPosition().x, 150.0f);
  EXPECT_TRUE(Wnd().mFishList.mGo.Get()->GetActiveSelf());

  EXPECT_EQ(ShownPlays(), (Strings{"line 1", "line 3"}));
  const auto& plays = Wnd().mSpecialPlayShowItemInfos;
  // Y grows upwards, so the second line lying 27 lower makes the first minus the second positive.
  EXPECT_FLOAT_EQ(plays[0].mGo.Get()->GetLocalPosition().y - plays[1].mGo.Get()->GetLocalPosition().y, 27.0f);

  // Another sheet: the copies stay and the extra one hides; no plays hide the view.
  ASSERT_TRUE(widgets::Click(P("AniMove/SheetPanel/ScrollView/Grid/Item1/Normal")));
  EXPECT_EQ(mCtrl->mShowID, 2);
  EXPECT_EQ(ShownFish(), (Strings{"fish2"}));
  // fish refers to the window's own list, so this reads its size after the click: two items remain
  // though one is shown.
  EXPECT_EQ(fish.size(), 2u);
  EXPECT_FALSE(Wnd().mPlayList.mGo.Get()->GetActiveSelf());
  EXPECT_FALSE(Visible(P("RewardShow/Item0")));
}

// With cannon level 1, grounds 2 and 3 are closed, each for its own reason, and ground 1 has no
// condition. Its label stays active with an empty text, so visibility and text are checked apart.
TEST_F(GroundShowTest, OpenStateAndConditionFollowTheGround) {
  Shows({Show(1, 1), Show(2, 2), Show(3, 3)});
  struct Case {
    int ground;
    bool open;
    std::string condition;
  };
  for (const Case& c :
       {Case{1, true, ""}, Case{2, false, "Bet 25000 opens it"}, Case{3, false, "VIP 3 opens it"}}) {
    SCOPED_TRACE(c.ground);
    Open(c.ground);
    EXPECT_EQ(Visible(State("State/OpenFlag")), c.open);
    EXPECT_EQ(Visible(State("State/NotOpenFlag")), !c.open);
    EXPECT_EQ(Visible(State("EnterBtn")), c.open);
    EXPECT_EQ(Visible(State("OpenBtn")), !c.open);
    EXPECT_FALSE(Visible(P("AniMove/LockShow")));
    EXPECT_TRUE(Visible(State("Condition/ConditionLabel")));
    EXPECT_EQ(Text(State("Condition/ConditionLabel")), c.condition);
    // The background follows the label's measured width with 20 added, so the check holds for
    // whatever width the font gives.
    EXPECT_EQ(BackgroundWidth(), Wnd().mConditionLabel.Get()->GetWidth() + 20);
  }
  // Ground 3 was the last case and has a text, so its width must exceed the bare 20. Without this
  // the check above would also pass with labels that measure zero.
  EXPECT_GT(BackgroundWidth(), 20);
}

// Ground 1 itself is open to all, so the locked view can come only from OpenFlag 0. The reward,
// fish and play line are filled in to show that they are held back.
TEST_F(GroundShowTest, ARowWithoutContentShowsTheLockedView) {
  ZR_GroundShowConfig row = Show(1, 1, 0);
  row.Reward1 = 2;
  row.Fish1Icon = "fish1";
  row.SpecailDescLine1 = "line";
  Shows({row});
  Open(1);
  EXPECT_TRUE(Visible(P("AniMove/LockShow")));
  EXPECT_TRUE(Visible(State("State/NotOpenFlag")));
  for (const char* hidden : {"State/OpenFlag", "EnterBtn", "OpenBtn", "Condition/ConditionLabel"})
    EXPECT_FALSE(Visible(State(hidden))) << hidden;
  EXPECT_FALSE(Visible(P("RewardShow/Item0")));
  EXPECT_FALSE(Wnd().mFishList.mGo.Get()->GetActiveSelf());
  EXPECT_FALSE(Wnd().mPlayList.mGo.Get()->GetActiveSelf());
  // Here the background has a fixed width and isn't derived from the hidden condition label.
  EXPECT_EQ(BackgroundWidth(), 64);
}

TEST_F(GroundShowTest, EnterAndOpenGoToTheGroundOrItsUnlockOffer) {
  Shows({Show(1, 1), Show(2, 2), Show(3, 3), Show(4, 4)});
  // VIP level 1 is below what grounds 3 and 4 need, and differs from the 3 of ground 3, so
  // "VIP(1)" can only be the player's own level.
  Record().mRoleVIPData.iLevel = 1;
  Open(1);
  Calls().clear();
  ASSERT_TRUE(widgets::Click(State("EnterBtn")));
  EXPECT_EQ(Calls(), (Strings{"GotoGround(1)"}));

  struct Case {
    int ground;
    Strings want;
  };
  const Case cases[] = {
      {2, {"EasyUp(40)"}},
      {3, {"VIP(1)"}},  // the own VIP level
      {4, {}},          // no unlock row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground);
    Open(c.ground);
    // Cleared after Open and before the click, because opening logs its sound.
    Calls().clear();
    ASSERT_TRUE(widgets::Click(State("OpenBtn")));
    EXPECT_EQ(Calls(), c.want);
  }
  // Ground 4 was opened last, but having no unlock row it left the value that ground 3 had set.
  EXPECT_EQ(mCtrl->mGotoGroundID, 3);
  // Opened meanwhile: the open button goes in.
  Record().mRoleVIPData.iLevel = 2;
  Calls().clear();
  // The command goes straight to the controller, since the window hasn't been refreshed after the
  // VIP change. Level 2 now meets ground 4, so the handler must judge the condition again and not
  // rely on what is drawn.
  mCtrl->mMsg.cmd = GroundShowWnd::BUTTON_OPEN;
  mCtrl->HandleMessage(&mCtrl->mMsg);
  EXPECT_EQ(Calls(), (Strings{"GotoGround(4)"}));
}

TEST_F(GroundShowTest, UnlockSuccessRefreshesOnlyTheStateWhileShown) {
  ZR_GroundShowConfig row = Show(1, 2);
  row.Reward1 = 2;
  Shows({row});
  Open(2);
  ASSERT_TRUE(Visible(State("OpenBtn")));
  Wnd().mRewardItemInfos[0].mGo.Get()->SetActive(false);  // to see that the rewards are left alone
  // Level 20 just meets the condition of ground 2, so this also checks that the limit itself
  // counts as enough.
  Record().mRoleClassicCannonLevel.iLevel = 20;
  mCtrl->RefreshForUnLockSuccess();
  EXPECT_TRUE(Visible(State("EnterBtn")));
  EXPECT_FALSE(Visible(State("OpenBtn")));
  EXPECT_FALSE(Visible(P("RewardShow/Item0")));
  // The full refresh redraws the rewards too.
  mCtrl->RefreshRightInfo();
  EXPECT_TRUE(Visible(P("RewardShow/Item0")));
  // Hidden: neither does anything.
  mCtrl->HideWnd();
  Frames(30);
  // Back at level 1 a refresh would swap the enter button for the open button. The enter button
  // keeping its own active flag shows that both calls did nothing; its state in the hierarchy
  // would be false anyway in a hidden window.
  Record().mRoleClassicCannonLevel.iLevel = 1;
  mCtrl->RefreshForUnLockSuccess();
  mCtrl->RefreshRightInfo();
  EXPECT_TRUE(Wnd().mEnterBtn.Get()->GetActiveSelf());
}

TEST_F(GroundShowTest, ShowDrawsInnerPanelsAboveTheRootAndDragsAfterADelay) {
  Shows({Show(1, 1)});
  Open(1);
  // Sorting orders are counted from the window's depth times 100: the play, fish and sheet lists
  // lie 1, 2 and 3 above the root, and the effects above them.
  const int order = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mRootPanel.Get()->GetSortingOrder(), order);
  EXPECT_EQ(Wnd().mSheetList.mPanel.Get()->GetSortingOrder(), order + 3);
  EXPECT_EQ(Wnd().mFishList.mPanel.Get()->GetSortingOrder(), order + 2);
  EXPECT_EQ(Wnd().mPlayList.mPanel.Get()->GetSortingOrder(), order + 1);
  EXPECT_EQ(Wnd().mEffects[0].Get()->GetSortingOrder(), order + 6);
  EXPECT_EQ(Wnd().mEffects[1].Get()->GetSortingOrder(), order + 7);

  mCtrl->HideWnd();
  Frames(30);
  // Calls the controller directly because Open would let 30 frames pass before the first check.
  // Drag is still off after 31 frames and on after 43, so the delay ends between about 0.52 and
  // 0.72 seconds.
  mCtrl->ShowWnd(1, nullptr);
  Frames(1);
  for (auto* list : {&Wnd().mSheetList, &Wnd().mFishList, &Wnd().mPlayList})
    EXPECT_FALSE(list->mView.Get()->IsDragEnabled());
  Run(0.5);
  EXPECT_FALSE(Wnd().mSheetList.mView.Get()->IsDragEnabled());
  Run(0.2);
  for (auto* list : {&Wnd().mSheetList, &Wnd().mFishList, &Wnd().mPlayList})
    EXPECT_TRUE(list->mView.Get()->IsDragEnabled());
}

TEST_F(GroundShowTest, CloseHidesAndCallsBackWithAnEmptyList) {
  Shows({Show(1, 1)});
  std::vector<std::size_t> lists;
  // Stores the size of the parameter list per call, so the expected {0} means exactly one call
  // with an empty list.
  Open(1, [&lists](const GLOBAL::Params& p) { lists.push_back(p.size()); });
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("AniMove/CloseBtn")));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
  EXPECT_EQ(lists, (std::vector<std::size_t>{0}));
}

}  // namespace
