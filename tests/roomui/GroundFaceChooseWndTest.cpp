// The face chooser: which chooser a seat opens, the chat faces it lists, VIP locks, the
// shared cool-down (read, saved, drawn and enforced), closing, and where chosen faces go.

#include <gtest/gtest.h>

#include <cmath>

#include "popups/SysMessageWnd.h"
#include "engine/PlayerPrefs.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundFaceChooseWndController.h"
#include "roomui/GroundFaceEffectWndController.h"
#include "roomui/RoomChatKit.h"
#include "vip/VIPWndController.h"

namespace roomchattest {
namespace {

// The tests write this preference directly to place the start of a cool-down and read it back to
// see what was stored. It must match the key the controller uses, or the seeded times would have
// no effect.
const std::string kKey = "GROUND_FACE_LAST_SEND_TIMESTAMP_SAVE_KEY_77";

class RecVIP : public VIPWndController {
 public:
  // Records the level and drops the callback and parameters, so no real window opens and the entry
  // lands in the same list as the sounds, which lets a test check their order.
  void ShowWnd(int vipLevel, GLOBAL::Callback, GLOBAL::Params) override {
    Calls().push_back("vip " + std::to_string(vipLevel));
  }
};

// Tests open a chooser through the controller, click its items and read the window's state. In
// these checks mStatu is 1 while the chooser is open and 2 once it is closing.
class GroundFaceChooseWndTest : public RoomChatTest {
 protected:
  GroundFaceChooseWndController& Ctl() { return GroundFaceChooseWndController::Instance(); }
  GroundFaceChooseWnd& Wnd() { return GroundFaceChooseWnd::Instance(); }
  // Gives the index of the active chooser, or -1 if none is active. The loop runs to the end
  // instead of stopping at the first hit, so a second active chooser fails the check inside it.
  int ShownChooser() {
    int shown = -1;
    for (int i = 0; i < GroundFaceChooseWnd::CHOOSER_COUNT; ++i)
      if (Wnd().mAniMoves[i].mGo.Get()->GetActiveSelf()) {
        EXPECT_EQ(shown, -1);
        shown = i;
      }
    return shown;
  }
  // An unknown face records a failure and yields the first item, so the test can run on without a
  // dangling reference. The chooser's list must hold at least one item by then.
  GroundFaceChooseWnd::ItemInfo& Item(int chooser, int faceID) {
    for (auto& item : Wnd().mAniMoves[chooser].mItems)
      if (item->mID == faceID) return *item;
    ADD_FAILURE() << "no face " << faceID;
    return *Wnd().mAniMoves[chooser].mItems.front();
  }
  // Calls the click handler with the item's own object, without going through the pointer. The
  // chooser has to be shown first so that its items exist.
  void Choose(int chooser, int faceID) { Wnd().OnItemClick(*Item(chooser, faceID).mGo.Get()); }
  // Server time in milliseconds. The exact comparisons in the tests need it to stand still between
  // two calls.
  std::int64_t Now() { return mMain->ServerTimeStamp(); }
};

TEST_F(GroundFaceChooseWndTest, EachSeatIndexOpensItsChooser) {
  struct Case {
    int index;
    bool isMe;
    int chooser;
  };
  // For other seats the chooser equals the index; for the own seat it is 4 plus the index, so
  // index 1 gives 5. The cases follow each other without a hide, so each opening must also put
  // away the chooser before it.
  for (const Case& c : {Case{0, true, 4}, Case{1, true, 5}, Case{0, false, 0}, Case{1, false, 1},
                        Case{2, false, 2}, Case{3, false, 3}}) {
    Ctl().ShowWnd(c.index, c.isMe, nullptr);
    EXPECT_EQ(ShownChooser(), c.chooser) << c.index << " " << c.isMe;
    EXPECT_EQ(Wnd().mStatu, 1);
  }
  EXPECT_EQ(Wnd().mAniMoves[0].mItems.size(), 4u);
  EXPECT_EQ(Wnd().mAniMoves[0].mItems[3]->mID, 103);
}

TEST_F(GroundFaceChooseWndTest, ChatFacesRunToTheFirstMissingIdAndAtMost99) {
  struct Case {
    std::vector<int> ids;
    // Ids 1, 2, 3, 5 list three faces because the run stops at the missing 4; 120 unbroken ids
    // stop at 99.
    std::size_t listed;
  };
  std::vector<int> upTo120;
  for (int i = 1; i <= 120; ++i) upTo120.push_back(i);
  for (const Case& c : {Case{{1, 2, 3, 5}, 3}, Case{upTo120, 99}}) {
    // Starts each case from a fresh fixture, so the items built for the last one don't count. The
    // framework's own TearDown then pairs with the last SetUp.
    RoomChatTest::TearDown();
    RoomChatTest::SetUp();
    std::vector<ZR_GroundFaceConfig> rows;
    for (int id : c.ids) rows.push_back({id, 0});
    mTables[ZR_GroundFaceConfigManager::TABLE_NAME] = ZR_GroundFaceConfig::Schema().EncodeTable(rows);
    ZR_GroundFaceConfigManager::Instance().LoadTable();
    Ctl().ShowWnd(0, true, nullptr);
    const auto& items = Wnd().mAniMoves[4].mItems;
    ASSERT_EQ(items.size(), c.listed);
    const float x0 = items[0]->mGo.Get()->GetLocalPosition().x;
    // Items stand 94 apart: three faces end at x0 + 188, 99 faces at x0 + 94 * 98 = x0 + 9212.
    EXPECT_FLOAT_EQ(items.back()->mGo.Get()->GetLocalPosition().x, x0 + 94.0f * (c.listed - 1));
    EXPECT_EQ(items.back()->mID, static_cast<int>(c.listed));
  }
}

TEST_F(GroundFaceChooseWndTest, NoChatFacesOpensNothingForTheOwnSeat) {
  // Chat faces are counted from id 1, so a table holding just 100 gives an empty list. The window
  // then stays shut and not even the open sound plays.
  mTables[ZR_GroundFaceConfigManager::TABLE_NAME] = ZR_GroundFaceConfig::Schema().EncodeTable({{100, 0}});
  ZR_GroundFaceConfigManager::Instance().LoadTable();
  Ctl().ShowWnd(0, true, nullptr);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(GroundFaceChooseWndTest, VipLimitsLockFacesAndOfferTheVipWindow) {
  VIPWndController::Install<RecVIP>();
  Ctl().ShowWnd(0, true, nullptr);
  EXPECT_TRUE(Item(4, 3).mCover1.Get()->GetActiveSelf());  // needs 4, the player has 3
  EXPECT_FALSE(Item(4, 2).mCover1.Get()->GetActiveSelf());
  EXPECT_EQ(Item(4, 3).mCover1Label1.Get()->GetText(), "VIP4");
  TakeCalls();
  Choose(4, 3);
  EXPECT_EQ(Wnd().mStatu, 2);  // the chooser closes all the same
  EXPECT_NE(Dump().find("VIP4 "), std::string::npos);
  SysMessageWndController::Instance().OnOK();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sound open2", "vip 4"}));  // the box, then the window

  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 4;  // equal unlocks
  Ctl().ShowWnd(0, true, nullptr);
  EXPECT_FALSE(Item(4, 3).mCover1.Get()->GetActiveSelf());
}

TEST_F(GroundFaceChooseWndTest, TheStoredCoolDownStartIsReadAndSavedClamped) {
  EXPECT_EQ(GroundFaceChooseWndController::LastSendTimestamp(), 0);
  // Text that is not wholly a number counts as no stamp; the leading 12 is not used.
  engine::PlayerPrefs::SetString(kKey, "12x");
  EXPECT_EQ(GroundFaceChooseWndController::LastSendTimestamp(), 0);
  engine::PlayerPrefs::SetString(kKey, std::to_string(Now() - 5000));
  EXPECT_EQ(GroundFaceChooseWndController::LastSendTimestamp(), Now() - 5000);
  // A stamp ahead of the server clock is read as the present, so the wait left can't exceed one
  // full cool time.
  engine::PlayerPrefs::SetString(kKey, std::to_string(Now() + 999999));
  EXPECT_EQ(GroundFaceChooseWndController::LastSendTimestamp(), Now());
  GroundFaceChooseWndController::SaveLastSendTimestamp(Now() + 999999);
  // Reads the raw preference, because LastSendTimestamp clamps on its own and would hide a value
  // saved unclamped.
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), std::to_string(Now()));
}

TEST_F(GroundFaceChooseWndTest, TheCoverCountsDownInWholeSecondsAndFills) {
  // 10000 - 7900 leaves 2100 ms: the label rounds up to 3 and the fill is 2.1 / 10 = 0.21. Running
  // 2.2 s then passes the end.
  engine::PlayerPrefs::SetString(kKey, std::to_string(Now() - 7900));  // 2.1 s of 10 left
  Ctl().ShowWnd(2, false, nullptr);
  auto& item = Item(2, 100);
  EXPECT_TRUE(item.mCover2.Get()->GetGameObject().GetActiveSelf());
  EXPECT_EQ(item.mCover2Label.Get()->GetText(), "[b]3[/b]");
  EXPECT_NEAR(item.mCover2.Get()->GetFillAmount(), 0.21f, 0.002f);
  Run(2.2);
  EXPECT_FALSE(item.mCover2.Get()->GetGameObject().GetActiveSelf());
  EXPECT_EQ(item.mStatu, 2);
}

TEST_F(GroundFaceChooseWndTest, NoCoverWithoutACoolTime) {
  CoolTime(0);
  // With a cool time above zero, a stamp of this very moment would leave the whole wait and show
  // the cover.
  GroundFaceChooseWndController::SaveLastSendTimestamp(Now());
  Ctl().ShowWnd(2, false, nullptr);
  EXPECT_FALSE(Item(2, 100).mCover2.Get()->GetGameObject().GetActiveSelf());
}

TEST_F(GroundFaceChooseWndTest, ClosesAfterTwentySecondsOrOnAZonePress) {
  Ctl().ShowWnd(2, false, nullptr);
  TakeCalls();
  Run(19.9);
  EXPECT_EQ(Wnd().mStatu, 1);
  Run(0.2);
  EXPECT_EQ(Wnd().mStatu, 2);
  EXPECT_EQ(Wnd().mAniMoves[0].mAnimator.Get()->GetCurrentStateName(), "Close");
  Run(0.6);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"sound close1"}));

  Ctl().ShowWnd(2, false, nullptr);
  Wnd().OnZonePress(false);
  EXPECT_EQ(Wnd().mStatu, 1);  // a release does not close
  Wnd().OnZonePress(true);
  EXPECT_EQ(Wnd().mStatu, 2);
}

TEST_F(GroundFaceChooseWndTest, AChatFaceIsSentAsAChatLineListedPlayedAndStamped) {
  // The effect window must be up before the click, as it drops requests while hidden, and face 2
  // needs a model or no effect object is made.
  GroundFaceEffectWndController::Instance().ShowWnd();
  AddFaceModel(2);
  Ctl().ShowWnd(0, true, nullptr);
  TakeCalls();
  Choose(4, 2);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"chat 1 2"}));
  ASSERT_TRUE(GroundChatWndController::mChatItemInfos);
  EXPECT_EQ(GroundChatWndController::mChatItemInfos->back().FaceIcon, "type1icon2");
  EXPECT_TRUE(GroundChatWndController::mChatItemInfos->back().IsMe);
  ASSERT_EQ(GroundFaceEffectWnd::Instance().mEffect5s.size(), 1u);
  EXPECT_EQ(GroundFaceEffectWnd::Instance().mEffect5s[0]->mIcon, "Ground_Face_02");
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), std::to_string(Now()));
  EXPECT_TRUE(Item(4, 1).mCover2.Get()->GetGameObject().GetActiveSelf());  // the covers restart
}

TEST_F(GroundFaceChooseWndTest, ThrownFacesGoToTheChairTheSeatIndexNames) {
  GroundFaceEffectWndController::Instance().ShowWnd();
  RoomPlayPhase::Instance().mMyChairID = 2;
  // Seats count on from the own chair and wrap after four: chair 2 with index 3 gives (2 + 3) % 4
  // = chair 1.
  Ctl().ShowWnd(3, false, nullptr);
  TakeCalls();
  Choose(3, 101);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"face 2->1 101"}));
  EXPECT_EQ(GroundFaceEffectWnd::Instance().mEffect3s[0]->mStatu, 1);
}

TEST_F(GroundFaceChooseWndTest, AFaceDuringTheCoolDownSendsNothing) {
  GroundFaceEffectWndController::Instance().ShowWnd();
  // 3 s of the 10 have passed. The text is kept so the last check can show that the blocked click
  // did not restart the wait.
  const std::string stamp = std::to_string(Now() - 3000);
  engine::PlayerPrefs::SetString(kKey, stamp);
  Ctl().ShowWnd(2, false, nullptr);
  TakeCalls();
  Choose(2, 100);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(GroundFaceEffectWnd::Instance().mEffect2s[0]->mStatu, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), stamp);
  EXPECT_EQ(Wnd().mStatu, 2);
}

TEST_F(GroundFaceChooseWndTest, ARefusedSendPlaysAndStampsNothing) {
  GroundFaceEffectWndController::Instance().ShowWnd();
  // Tries both routes, a thrown face and a chat face. Had the first refusal been stamped, the
  // player would wait for a face nobody saw, and the key would exist at the end.
  mSocket->mAccept = false;
  Ctl().ShowWnd(2, false, nullptr);
  Choose(2, 100);
  Ctl().ShowWnd(0, true, nullptr);
  Choose(4, 1);
  EXPECT_EQ(GroundFaceEffectWnd::Instance().mEffect2s[0]->mStatu, 0);
  EXPECT_FALSE(GroundChatWndController::mChatItemInfos);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kKey));
}

}  // namespace
}  // namespace roomchattest
