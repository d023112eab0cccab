// The cannon-unlock tips window: go-charge or unlock for the next level of the current ground's
// cannon table, its buttons on the shipped layout, and the pearl upgrade's answer.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/RoomBattleTipsWndController.h"
#include "roomui/RoomChatKit.h"
#include "shop/ShopWndNewController.h"
#include "widgets/UIPointer.h"

namespace roomchattest {
namespace {

constexpr int DIAMOND = 2;
constexpr int PEARL = 9;

// Keeps only the sheet, as its enum number, and drops the callback, so nothing runs on the shop's
// closing.
class RecShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback) override {
    Calls().push_back("shop " + std::to_string(static_cast<int>(sheet)));
  }
};
// The classic unlock ends here: the press is recorded, but no level rises and no item is spent.
class RecFunction : public GroundBaseFunctionWndController {
 public:
  void OnCannonLevelUpInfoBtn(int btn) override { Calls().push_back("levelup " + std::to_string(btn)); }
};
// The time-out callback is dropped, so a wait ends only when the test delivers an answer.
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float, bool, TimeOutCallback) override { Calls().push_back("waiting"); }
  void HideWnd() override { Calls().push_back("waiting off"); }
};
class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("tips " + std::to_string(type) + " " + content);
  }
};
class TipsRoom : public AbstractBaseRoom<TipsRoom> {
 public:
  void CancelUnLockCannonLevel() override { Calls().push_back("room cancel"); }
  void CannonLevelUpSuccess() override { Calls().push_back("room level up"); }
};

class RoomBattleTipsWndTest : public RoomChatTest {
 protected:
  // The recorders replace the shop, function, waiting and tips controllers, so each button's
  // effect ends up as a line in Calls(). The list is cleared last, to leave out anything recorded
  // during setup.
  void SetUp() override {
    RoomChatTest::SetUp();
    ShopWndNewController::Install<RecShop>();
    GroundBaseFunctionWndController::Install<RecFunction>();
    WaitingWndController::Install<RecWaiting>();
    RoleInfoTipsWndController::Install<RecTips>();
    // The tests expect the third column on the labels. The {0} takes a number: "Short by {0}" with
    // 30 becomes "Short by 30".
    std::vector<ZR_StringCfg> texts = {
        {400, "", "Locked"},       {401, "", "Charge"},         {402, "", "Continue"}, {403, "", "Unlock"},
        {404, "", "Short by {0}"}, {405, "", "Unlock for {0}"}, {3001, "", "Need {0}"}};
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
    ZR_StringCfgManager::Instance().LoadTable();
    WebGLOBAL::Hooks& hooks = WebGLOBAL::GetHooks();
    hooks.IsRoomSocketPlaying = [] { return true; };
    // Records the request and keeps its callback without answering. The lambda holds the fixture's
    // address, so it must not run once the test object is gone.
    hooks.SendRoomCommonLogic = [this](std::int32_t action, const std::string& json, GLOBAL::Callback cb) {
      Calls().push_back("common " + std::to_string(action) + " " + json);
      mWebAnswer = std::move(cb);
    };
    RoomPlayPhase::Instance().mCurrentRoom = &TipsRoom::Instance();
    Calls().clear();
  }
  // The ground pointer refers to a member of this fixture, so it is cleared before that member is
  // destroyed.
  void TearDown() override {
    RoomPlayPhase::Instance().mCurrentRoom = nullptr;
    RoomPlayPhase::Instance().mGroundCfg = nullptr;
    RoomChatTest::TearDown();
  }
  // The current ground is of the type; classic and pearl level 2 cost the item and amount.
  void Play(int groundType, int itemType, std::int64_t cost) {
    mGround.GroundID = 1;
    mGround.GroundType = groundType;
    RoomPlayPhase::Instance().mGroundCfg = &mGround;
    std::vector<ZR_CannonLevelConfig> classic(3);
    std::vector<ZR_PearlGroundCannonLevelConfig> pearl(3);
    // Rows 1 to 3 share one cost, and 3 is the highest level, so a player at level 3 has no next
    // row.
    for (int i = 0; i < 3; ++i) {
      classic[i].CannonLv = pearl[i].CannonLv = i + 1;
      classic[i].OpenConsumeItemType = pearl[i].OpenConsumeItemType = itemType;
      classic[i].OpenConsumeItemNum = pearl[i].OpenConsumeItemNum = cost;
    }
    mTables[ZR_CannonLevelConfigManager::TABLE_NAME] = ZR_CannonLevelConfig::Schema().EncodeTable(classic);
    mTables[ZR_PearlGroundCannonLevelConfigManager::TABLE_NAME] =
        ZR_PearlGroundCannonLevelConfig::Schema().EncodeTable(pearl);
    // Loading has to follow the writes to mTables, because the managers read their bytes from
    // there.
    ZR_CannonLevelConfigManager::Instance().LoadTable();
    ZR_PearlGroundCannonLevelConfigManager::Instance().LoadTable();
  }
  void Hold(int itemType, std::int64_t num) { PlayerDataGLOBAL::SetItemNum(itemType, num); }
  // The 30 frames give the window time to open before a test reads its labels or clicks.
  void Open() {
    RoomBattleTipsWndController::Instance().ShowWnd(0, nullptr);
    Frames(30);
  }
  RoomBattleTipsWnd& Wnd() { return RoomBattleTipsWnd::Instance(); }
  bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->GetActiveInHierarchy(); }
  std::string Content() {
    widgets::UILabel* label = Wnd().mCannonLvUnLockTipsPanel.mContent.Get();
    // The dash marks a missing label, as opposed to one whose text is empty.
    return label ? label->GetText() : "-";
  }
  static std::string Path(const char* button) {
    return std::string("RoomBattleTipsWnd/CannonLvUnLockTipsPanel/") + button;
  }

  ZR_GroundCfg mGround;
  GLOBAL::Callback mWebAnswer;
};

TEST_F(RoomBattleTipsWndTest, TheChoiceFollowsTheItemHeld) {
  struct Case {
    const char* what;
    int groundType;
    int itemType;
    std::int64_t cost, held;
    int level;
    bool shown;
    bool unlock;
    std::string content;
  };
  // The shortfall is cost minus held: 50 - 20 gives "Short by 30". Holding exactly the cost is
  // enough, as with 3000000000 of 3000000000. An item type of 0 or an amount of 0 counts as
  // affordable, so 40 needed and 0 held still offers the unlock. The two large cases would come
  // out wrong if an amount passed through a 32-bit int.
  const std::vector<Case> cases = {
      {"50 needed, 20 held", 1, DIAMOND, 50, 20, 1, true, false, "Short by 30"},
      {"50 needed, 80 held", 7, DIAMOND, 50, 80, 1, true, true, "Unlock for 50"},
      {"a level below 2 asks for row 2", 11, DIAMOND, 50, 80, 0, true, true, "Unlock for 50"},
      {"no cost item", 3, 0, 40, 0, 1, true, true, "Unlock for 40"},
      {"no cost amount", 4, DIAMOND, 0, 0, 1, true, true, "Unlock for 0"},
      {"top level", 2, DIAMOND, 50, 80, 3, false, false, ""},
      {"a match ground", 100, DIAMOND, 50, 80, 1, false, false, ""},
      {"the novice ground", 0, DIAMOND, 50, 80, 1, false, false, ""},
      {"pearl ground, pearl table", 21, PEARL, 60, 10, 1, true, false, "Short by 50"},
      {"a cost above 2^31 shown whole", 1, DIAMOND, 5'000'000'000, 1'000'000'000, 1, true, false,
       "Short by 4000000000"},
      {"an unlock cost above 2^31", 5, DIAMOND, 3'000'000'000, 3'000'000'000, 1, true, true,
       "Unlock for 3000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The window of the case before is removed first; otherwise a case that expects no window
    // could find the old one still showing.
    Wnd().HideAtOnce();
    Frames(2);
    Play(c.groundType, c.itemType, c.cost);
    Hold(c.itemType, c.held);
    PlayerData& data = *PlayerDataGLOBAL::mPlayerData;
    // Both levels are set alike, so a case works whichever one its ground type reads.
    data.mRoleClassicCannonLevel.iLevel = data.mRolePearlCannonLevel.iLevel = c.level;
    Calls().clear();
    Open();
    EXPECT_EQ(Wnd().isShow(), c.shown);
    if (!c.shown) {
      // A window that is refused must also leave no trace, such as a tip or a shop call.
      EXPECT_TRUE(Calls().empty());
      continue;
    }
    EXPECT_EQ(Content(), c.content);
    EXPECT_EQ(Active(Wnd().mCannonLvUnLockTipsPanel.mUnLockBtn), c.unlock);
    // Exactly one of the two buttons shows, while continue is there in both cases.
    EXPECT_EQ(Active(Wnd().mCannonLvUnLockTipsPanel.mGotoChargeBtn), !c.unlock);
    EXPECT_TRUE(Active(Wnd().mCannonLvUnLockTipsPanel.mContinueBtn));
  }
}

TEST_F(RoomBattleTipsWndTest, TheFixedTextsAndTheSortingOrder) {
  Play(1, DIAMOND, 50);
  Hold(DIAMOND, 20);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 1;
  Open();
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(static_cast<int>(Wnd().ID()), 47);
  EXPECT_EQ(Wnd().layer(), 3);
  EXPECT_EQ(Wnd().mNotifyMsg.major, 45);
  // The window depth is scaled by 100, so a depth of 4 would give a sorting order of 400.
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), Wnd().depth() * 100);
  // Reads the labels by their path in the layout, so a renamed node shows up as a dash.
  auto text = [this](const std::string& path) {
    engine::GameObject* go = Wnd().wndNode()->Find("CannonLvUnLockTipsPanel/" + path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : std::string("-");
  };
  EXPECT_EQ(text("Title"), "Locked");
  EXPECT_EQ(text("GotoChargeBtn/Label"), "Charge");
  EXPECT_EQ(text("ContinueBtn/Label"), "Continue");
  EXPECT_EQ(text("UnLockBtn/Label"), "Unlock");
}

TEST_F(RoomBattleTipsWndTest, GoChargeOpensTheDiamondSheetAndContinueDropsTheLevel) {
  Play(1, DIAMOND, 50);
  // 20 held of 50 needed makes go-charge the visible button.
  Hold(DIAMOND, 20);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 1;
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("GotoChargeBtn")));
  Frames(30);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"shop 3"}));

  // The first press closed the window, so it is opened again; the holdings are unchanged and the
  // same choice appears.
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("ContinueBtn")));
  Frames(30);
  EXPECT_FALSE(Wnd().isShow());
  ASSERT_FALSE(Calls().empty());
  // Only the first call is compared, so further calls after the cancel do not fail the test.
  EXPECT_EQ(Calls().front(), "room cancel");
}

TEST_F(RoomBattleTipsWndTest, ClassicUnlockRunsThroughTheFunctionWindow) {
  Play(1, DIAMOND, 50);
  Hold(DIAMOND, 80);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 1;
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("UnLockBtn")));
  Frames(30);
  // The recorder leaves the level at 1 and the 80 diamonds unspent, which lets the window reopen
  // below with the same unlock offer.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"levelup 3"}));
  EXPECT_FALSE(Wnd().isShow());

  // Without enough held at the press nothing happens.
  Open();
  // The amount drops after the window has opened with the unlock button. Calling OnUnlock then
  // shows that it checks the holdings again, not the state at opening.
  Hold(DIAMOND, 10);
  Calls().clear();
  RoomBattleTipsWndController::Instance().OnUnlock();
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(Wnd().isShow());
}

TEST_F(RoomBattleTipsWndTest, PearlUnlockIsAppliedOnlyOnSuccess) {
  Play(21, PEARL, 60);
  Hold(PEARL, 100);
  PlayerDataGLOBAL::mPlayerData->mRolePearlCannonLevel.iLevel = 1;
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(Path("UnLockBtn")));
  Frames(2);
  // The waiting window comes up before the request goes out, and the request carries an empty JSON
  // object.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"waiting", "common 1102 {}"}));
  ASSERT_TRUE(mWebAnswer);

  // The parameters go by position: transport success, error code, JSON text. std::any_cast needs
  // the exact type, hence the explicit std::uint32_t and std::string.
  struct Answer {
    const char* what;
    GLOBAL::Params params;
    bool applied;
    int level;
    std::int64_t pearls;
  };
  // The order matters, because level and pearls carry over from one answer to the next. The two
  // failures leave level 1 and 100 pearls; level 2 costs 60 and leaves 40; level 9 has no row, so
  // the 40 stay.
  const std::vector<Answer> answers = {
      {"transport failure", {std::any(false)}, false, 1, 100},
      {"an error code",
       {std::any(true), std::any(std::uint32_t{5}), std::any(std::string("{}"))},
       false,
       1,
       100},
      {"level 2",
       {std::any(true), std::any(std::uint32_t{0}), std::any(std::string(R"({"CannonLv": 2})"))},
       true,
       2,
       40},
      {"a level without a row: set, no cost",
       {std::any(true), std::any(std::uint32_t{0}), std::any(std::string(R"({"CannonLv": 9})"))},
       true,
       9,
       40},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.what);
    // A failed answer leaves the window open and an applied one closes it, so it is reopened only
    // when needed.
    if (!Wnd().isShow()) Open();
    Calls().clear();
    // The answer goes straight to the controller's callback, so several answers can be tried after
    // a single press.
    RoomBattleTipsWndController::Instance().OnUnlockPearlCannonLevelCallback(a.params);
    Frames(30);
    EXPECT_EQ(PlayerDataGLOBAL::PearlCannonLevel(), a.level);
    EXPECT_EQ(PlayerDataGLOBAL::ItemNum(PEARL), a.pearls);
    EXPECT_EQ(Wnd().isShow(), !a.applied);
    // The waiting window is taken down on failure as well; only an applied answer goes on to tell
    // the room.
    if (a.applied)
      EXPECT_EQ(Calls(), (std::vector<std::string>{"waiting off", "room level up"}));
    else
      EXPECT_EQ(Calls(), (std::vector<std::string>{"waiting off"}));
  }

  // Not enough pearls: a tip with the item's name, nothing sent.
  PlayerDataGLOBAL::mPlayerData->mRolePearlCannonLevel.iLevel = 1;
  // The last answer left level 9, which has no next row. Back at level 1 the cost is row 2's 60,
  // and 10 pearls fall short of it.
  Hold(PEARL, 10);
  Calls().clear();
  RoomBattleTipsWndController::Instance().OnUnlock();
  ASSERT_EQ(Calls().size(), 1u);
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // check that leaves the item name open.
  EXPECT_EQ(Calls()[0].rfind("tips 1 Need", 0), 0u);
}

}  // namespace
}  // namespace roomchattest
