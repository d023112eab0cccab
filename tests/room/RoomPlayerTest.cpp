// A seat: entering, true and shown counts, the HUD pushes, the broke chain, syncs and the
// level coin.

#include <gtest/gtest.h>

#include <algorithm>

#include "RoomBaseFakes.h"
#include "RoomBaseKit.h"
#include "engine/GameObject.h"
#include "match/MatchManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UIEventListener.h"

namespace basetest {
namespace {

// Fixture for one seat of a recorded room. SetUp writes the config rows and seat templates that
// Enter reads, Seated puts a user on a chair, and the tests then compare the seat's fields with
// the calls left in the trace. RecSeat is the recording form of the seat, so window, sound and HUD
// effects show up as trace strings.
class RoomPlayerTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    // The coin values expected below follow the level times ten: level 3 costs 30, level 4 costs
    // 40, level 6 costs 60.
    PutCannonLevels(10);
    // Style 999 is left out on purpose; StyleWithoutARowGivesDefaultIntervalsAndNoModel needs a
    // style with no row.
    PutCannonTypes({1, 5, 701});
    // Template numbers start at 1 while show indexes start at 0, so show index 0 loads RoomPlayer1
    // and its root is named Seat1. FirePanel starts inactive, which lets a test tell that Enter
    // switched it on for the own seat.
    for (int i = 1; i <= 4; ++i)
      WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab",
                   "{\"name\": \"Seat" + std::to_string(i) + R"(",
        "children": [
          {"name": "Cannon", "position": [0, -300, 0]},
          {"name": "FirePanel", "active": false, "children": [{"name": "FireBox"}]},
          {"name": "LockEffectPanel"},
          {"name": "LaserGun", "children": [{"name": "UIInfoPanel"}]},
          {"name": "ControlPanel"}]})");
  }
  // Seats chair from the view of myChair on the ground.
  RecSeat& Seated(std::uint16_t chair, std::uint16_t myChair, ZR_GroundCfg ground, std::int64_t coins = 1000,
                  int level = 3, int style = 1, std::int64_t diamonds = 50) {
    // The order matters: the ground fixes the own chair, and the user must be in the room's list
    // before Enter looks up the nick there.
    PlayGround({ground}, myChair);
    AddHead(0x40 + chair, kTable, chair, US_PLAYING, "nick" + std::to_string(chair));
    RecSeat& seat = Seat(chair);
    // Any chair but the own one gets show index 1, whatever its number, so chair 3 seen from chair
    // 0 uses the Seat2 template.
    seat.mShowIndex = chair == myChair ? 0 : 1;
    seat.Enter(chair, coins, level, style, diamonds, "ignored", 0x40 + chair);
    // Drops the calls made while seating, so a test sees just what its own steps cause.
    Trace().clear();
    return seat;
  }
  // The filter works by prefix: it also returns the HUD.Info2 lines, which several tests expect
  // from it.
  std::vector<std::string> Hud() { return TraceOf("HUD.Info"); }
};

// Walks through what Enter fills in for the own chair: identity, true and shown counts, the
// cannon's row values and model, and the fire panel.
TEST_F(RoomPlayerTest, EnterSeatsTheUser) {
  RecSeat& seat = Seated(1, 1, Ground(3, 3), 1000, 4, 5, 70);
  EXPECT_EQ(seat.mChair, 1);
  EXPECT_TRUE(seat.mIsController);
  EXPECT_EQ(seat.mCurFishCoin, 1000);
  // Nothing is in flight yet, so the shown count equals the true one.
  EXPECT_EQ(seat.mShowingScore, 1000);
  EXPECT_EQ(seat.mCurDiamondNum, 70);
  EXPECT_EQ(seat.mShowingDiamond, 70);
  EXPECT_EQ(seat.mUserID, 0x41u);
  EXPECT_EQ(seat.mNickName, "nick1");  // from the room's user list, not the argument
  EXPECT_EQ(seat.mBaseStyle, 5);
  EXPECT_EQ(seat.mCannonLv, 4);
  // Level 4 gives a shot cost of 40, the base for the broke test.
  EXPECT_EQ(seat.mCurCannonCoin, 40);
  EXPECT_EQ(seat.mFireMinIntervalTime, 205);
  EXPECT_EQ(seat.mAutoFireIntervalTime, 405);
  EXPECT_EQ(seat.mLockingFishID, RoomPlayer::NO_FISH);
  EXPECT_FALSE(seat.mIsMatch);
  ASSERT_TRUE(seat.mRoot);
  EXPECT_EQ(seat.mRoot->GetName(), "Seat1");  // the template of show index 0
  EXPECT_TRUE(seat.mRoot->GetActiveSelf());
  ASSERT_TRUE(seat.mCannonModel);
  EXPECT_EQ(seat.mCannonModel->GetName(), "5");
  EXPECT_EQ(seat.mCannonModel->GetParent(), seat.mCannonRoot.Get());
  EXPECT_EQ(seat.mCannonModel->GetLocalScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_NEAR(seat.mCannonModel->GetLocalEulerAngles().z, 90, 1e-3);
  EXPECT_TRUE(seat.mCannonModelAnim);
  // This is the Cannon position written in the template, so the seat reads it from the prefab
  // rather than from a constant.
  EXPECT_EQ(seat.CannonRootPos(), (engine::Vector3{0, -300, 0}));
  // The own seat's fire panel is active and its box reports presses.
  engine::GameObject* panel = seat.mRoot->FindChild("FirePanel");
  EXPECT_TRUE(panel->GetActiveSelf());
  auto* listener = panel->FindChild("FireBox")->GetComponent<widgets::UIEventListener>();
  // Stops the test here if the listener is missing, because the next step dereferences it.
  ASSERT_NE(listener, nullptr);
  listener->OnPointerPress(true);
  EXPECT_EQ(TraceOf("Seat1.Press"), (std::vector<std::string>{"Seat1.Press"}));
}

TEST_F(RoomPlayerTest, AnotherSeatHasNoFirePanelAndUsesItsShowIndexTemplate) {
  RecSeat& seat = Seated(3, 0, Ground(3, 3));
  EXPECT_FALSE(seat.mIsController);
  EXPECT_EQ(seat.mRoot->GetName(), "Seat2");
  EXPECT_FALSE(seat.mRoot->FindChild("FirePanel")->GetActiveSelf());
  EXPECT_EQ(
      seat.mRoot->FindChild("FirePanel")->FindChild("FireBox")->GetComponent<widgets::UIEventListener>(),
      nullptr);
  // Update runs on a seated user here, so the empty trace comes from the seat not being the
  // controller, not from the seat being empty.
  seat.Update();
  EXPECT_TRUE(TraceOf("Seat3.UpdateFire").empty());
}

// Ground 21 overrides the style on all three ways in: Enter with 5, a sync with 1 and a direct
// change to 5 each end at 701.
TEST_F(RoomPlayerTest, PearlGroundAlwaysShowsStyle701) {
  RecSeat& seat = Seated(1, 0, Ground(21, 21), 1000, 2, 5);
  EXPECT_EQ(seat.mBaseStyle, 701);
  EXPECT_EQ(seat.mCannonModel->GetName(), "701");
  CMD_S_UserDataSync sync;
  sync.wChair = 1;
  // Coins, diamonds and level repeat what Seated gave, which leaves the style as the one
  // difference in the record.
  sync.lCurFishCoin = 1000;
  sync.lCurDiamondNum = 50;
  sync.iBaseStyle = 1;
  sync.iCannonLevel = 2;
  seat.S_OnUserDataSync(sync);
  EXPECT_EQ(seat.mBaseStyle, 701);
  seat.ChangeBaseStyle(5);
  EXPECT_EQ(seat.mBaseStyle, 701);
}

// A missing row must not stop the seat from working: the intervals fall back to 100 and 300, and
// the level can still change without a model.
TEST_F(RoomPlayerTest, StyleWithoutARowGivesDefaultIntervalsAndNoModel) {
  RecSeat& seat = Seated(0, 0, Ground(3, 3), 1000, 2, 999);
  EXPECT_EQ(seat.mBaseStyle, 999);
  EXPECT_FALSE(seat.mCannonTypeConfig);
  EXPECT_EQ(seat.mFireMinIntervalTime, 100);
  EXPECT_EQ(seat.mAutoFireIntervalTime, 300);
  EXPECT_FALSE(seat.mCannonModel);
  seat.ChangeCannonCoin(3);  // no coin-change effect, still the level
  EXPECT_EQ(seat.mCannonLv, 3);
}

// Checks which match figures a seat takes at Enter. Without start data they are zero and the
// bullet coin is 10000; with it, the own chair takes 11, 22, 33, 44 and 55, while another chair
// takes the bullet coin 55 alone.
TEST_F(RoomPlayerTest, MatchValues) {
  struct Case {
    bool startData;
    std::uint16_t chair;
    std::int64_t coin, base, bullet;
  };
  for (const Case& c : {Case{false, 0, 0, 0, 10000}, Case{true, 0, 11, 22, 55}, Case{true, 1, 0, 0, 55}}) {
    // Has to be set before Seated, because the figures are taken while the user is being seated.
    // The singleton is the recording double, hence the cast.
    static_cast<RecMatch&>(MatchManager::Instance()).mHas = c.startData;
    RecSeat& seat = Seated(c.chair, 0, Ground(120, 100, 4, 4));
    EXPECT_TRUE(seat.mIsMatch);
    EXPECT_EQ(seat.mMatchCoin, c.coin);
    EXPECT_EQ(seat.mMatchBaseScore, c.base);
    EXPECT_EQ(seat.mMatchTimeScore, c.chair == 0 && c.startData ? 33 : 0);
    EXPECT_EQ(seat.mMatchVIPScore, c.chair == 0 && c.startData ? 44 : 0);
    EXPECT_EQ(seat.mMatchBulletCoin, c.bullet);
  }
}

// The shown count is the true count less whatever is still flying to the seat. Each flight is
// subtracted when it starts and given back when it lands.
TEST_F(RoomPlayerTest, ShownValuesAndFlights) {
  RecSeat& seat = Seated(0, 0, Ground(3, 3));
  seat.AddCacheGold(100);
  EXPECT_EQ(seat.mShowingScore, 900);
  // The landing returns 100 to the shown count and pushes the gold label with the amount.
  seat.GoldCacheScore2Showing(100);
  EXPECT_EQ(seat.mShowingScore, 1000);
  EXPECT_EQ(TraceOf("HUD.GoldLabel"), (std::vector<std::string>{"HUD.GoldLabel:0,100"}));
  seat.AddCacheGold(100);
  // More lands than is in flight: 150 against 100. The cache stops at 0, so the shown count
  // returns to 1000 and not to 1050.
  seat.GoldCacheScore2Showing(150);
  EXPECT_EQ(seat.mGoldCacheScore, 0);
  EXPECT_EQ(seat.mShowingScore, 1000);

  // These caches are written directly, so nothing changes until CountShowingScore. It then takes
  // off all four: 1000 - (10 + 20 + 30 + 40) = 900.
  seat.mBulletCacheScore = 10;
  seat.mLotteryCacheScore = 20;
  seat.mWarheadCacheScore = 30;
  seat.mDiceCacheScore = 40;
  seat.CountShowingScore();
  EXPECT_EQ(seat.mShowingScore, 900);

  seat.AddCacheDiamond(30);
  EXPECT_EQ(seat.mShowingDiamond, 20);
  // The same limit holds for diamonds: 50 land against 30 in flight, and the shown count goes from
  // 20 back to 50, not to 70.
  seat.DiamondCacheScore2Showing(50);
  EXPECT_EQ(seat.mCacheDiamond, 0);
  EXPECT_EQ(seat.mShowingDiamond, 50);

  // The own seat's panel shows the room's cost less the cost in flight.
  PlayerDataGLOBAL::SetItemNum(3, 0);
  Room().mCostNum = 500;
  Trace().clear();
  // A negative flight raises the shown cost: 500 - (-20) = 520. The line below still shows 900
  // coins because the four caches above were never landed.
  seat.AddCacheCost(-20);  // may be negative
  EXPECT_EQ(Hud().back(), "HUD.Info:0,0,0,nick0,900,50,30,on,ok,520");
}

// Covers refreshes of another user's seat and of a seat nobody has entered.
TEST_F(RoomPlayerTest, RefreshPaths) {
  RecSeat& seat = Seated(2, 0, Ground(3, 3));
  seat.SetOffLineFlag(true);
  EXPECT_EQ(Hud(), (std::vector<std::string>{"HUD.Info2:1,2,0,nick2,1000,50,30,off,ok,0"}));
  seat.mCurFishCoin = 5;
  Trace().clear();
  // The seat has 5 coins against a shot cost of 30, so the recount turns the pushed state from ok
  // to broke.
  seat.CountShowingScore();
  EXPECT_TRUE(seat.mPoChanFlag);  // another seat's flag follows the broke test
  EXPECT_EQ(Hud(), (std::vector<std::string>{"HUD.Info2:1,2,0,nick2,5,50,30,off,broke,0"}));

  RecSeat& empty = Seat(3);
  Trace().clear();
  // An empty seat returns from Update without leaving a call, while the explicit refresh below
  // still pushes one line, with 65535 as the chair.
  empty.Update();
  EXPECT_TRUE(Trace().empty());
  empty.RefreshPlayerInfo(false);
  EXPECT_EQ(Hud().size(), 1u);
  // Position 0 means the line starts with this text; the colon rules out the HUD.Info2 form.
  EXPECT_EQ(Hud()[0].rfind("HUD.Info:", 0), 0u);
  EXPECT_NE(Hud()[0].find(",65535,0,"), std::string::npos);
}

// Follows the windows offered to a broke user: charge gift, then the gold sheet of the shop, then
// relief. mPoChanFlag keeps the chain from starting again until the coins recover.
TEST_F(RoomPlayerTest, BrokeChainOncePerEpisode) {
  RecSeat& seat = Seated(0, 0, Ground(3, 3), 5, 3);
  // The true argument marks a refused shot, and that is what may open the gift. With 5 coins and a
  // cost of 30 the seat counts as broke.
  seat.RefreshPlayerInfo(true);
  EXPECT_EQ(TraceOf("ChargeGift"), (std::vector<std::string>{"ChargeGift.Show"}));
  EXPECT_EQ(Hud().back(), "HUD.Info2:0,0,0,nick0,5,50,30,on,broke,0");
  seat.RefreshPlayerInfo(true);  // a second refused shot while still broke
  EXPECT_EQ(TraceOf("ChargeGift").size(), 1u);

  // The charge gift reports back while still broke: the gold sheet, then the relief window.
  auto& gift = static_cast<RecChargeGift&>(ChargeGiftWndController::Instance());
  auto& shop = static_cast<RecShop&>(ShopWndNewController::Instance());
  // Calling the stored callback plays the window's answer. The seat tests its coins again at that
  // moment, and as it still has 5 the shop opens.
  gift.mCallback(GLOBAL::Params{false});
  EXPECT_EQ(TraceOf("Shop"), (std::vector<std::string>{"Shop.Show:2"}));
  shop.mCallback(GLOBAL::Params{});
  EXPECT_EQ(TraceOf("Relief"), (std::vector<std::string>{"Relief.Show"}));

  // Coins recover; a plain refresh ends the episode and the next one opens the gift again.
  seat.mCurFishCoin = 1000;
  // With 1000 coins the recount clears the flag, which allows a new chain later.
  seat.CountShowingScore();
  EXPECT_FALSE(seat.mPoChanFlag);
  seat.mCurFishCoin = 5;
  seat.CountShowingScore();
  EXPECT_FALSE(seat.mPoChanFlag);  // a plain refresh does not act on the broke state
  seat.RefreshPlayerInfo(true);
  // The trace has not been cleared since the start, so 2 means one gift for each episode.
  EXPECT_EQ(TraceOf("ChargeGift").size(), 2u);

  // Bought: no longer broke when the gift reports back, so no shop.
  Trace().clear();
  seat.mCurFishCoin = 1000;
  // The shown count is set along with the true one because no recount runs before the callback.
  seat.mShowingScore = 1000;
  gift.mCallback(GLOBAL::Params{true});
  EXPECT_TRUE(TraceOf("Shop").empty());
}

// No coins against a level 1 cost still sets the flag, but on ground 21 the refused shot opens no
// window.
TEST_F(RoomPlayerTest, BrokeChainOnlyOnGoldGrounds) {
  RecSeat& seat = Seated(0, 0, Ground(21, 21, 1, 10, 3), 0, 1);
  seat.RefreshPlayerInfo(true);
  EXPECT_TRUE(seat.mPoChanFlag);
  EXPECT_TRUE(TraceOf("ChargeGift").empty());
}

// The gift window keeps its callback longer than the seat lives, so the callback must notice that
// its seat is gone.
TEST_F(RoomPlayerTest, ALateWindowAnswerAfterTheSeatWentDoesNothing) {
  RecSeat& seat = Seated(0, 0, Ground(3, 3), 5, 3);
  seat.RefreshPlayerInfo(true);
  auto& gift = static_cast<RecChargeGift&>(ChargeGiftWndController::Instance());
  // Replacing the pointer destroys the old seat, so the reference above must not be used from here
  // on. A new seat on the same chair must not receive the old answer either.
  Room().mPlayers[0] = std::make_unique<RecSeat>(0);
  gift.mCallback(GLOBAL::Params{false});
  EXPECT_TRUE(TraceOf("Shop").empty());
}

// A sync is applied by difference: equal values cause no push. Another user's seat takes level,
// style and counts from the record, the own seat keeps its level.
TEST_F(RoomPlayerTest, UserDataSync) {
  RecSeat& other = Seated(1, 0, Ground(3, 3), 1000, 3, 1, 50);
  CMD_S_UserDataSync sync;
  sync.wChair = 1;
  sync.lCurFishCoin = 1000;
  sync.lCurDiamondNum = 50;
  sync.iBaseStyle = 1;
  sync.iCannonLevel = 3;
  other.S_OnUserDataSync(sync);
  EXPECT_TRUE(Hud().empty());  // nothing changed: nothing refreshed

  sync.iCannonLevel = 5;
  sync.iBaseStyle = 5;
  other.S_OnUserDataSync(sync);
  EXPECT_EQ(Hud().size(), 1u);  // the level coin's refresh only
  EXPECT_EQ(other.mCannonLv, 5);
  EXPECT_EQ(other.mCurCannonCoin, 50);
  EXPECT_EQ(other.mBaseStyle, 5);
  // Lets a frame pass before the model is checked. The child count of 1 shows that the old model
  // has gone and does not stay beside the new one.
  Step();
  EXPECT_EQ(other.mCannonModel->GetName(), "5");
  EXPECT_EQ(other.mCannonRoot->GetChildCount(), 1u);

  // From here the recorded style and the visible model differ: mBaseStyle becomes 1 while the
  // model stays 5.
  other.mSkill_WildStatu = 1;  // during the wild skill only the style is kept
  sync.iBaseStyle = 1;
  other.S_OnUserDataSync(sync);
  EXPECT_EQ(other.mBaseStyle, 1);
  EXPECT_EQ(other.mCannonModel->GetName(), "5");

  Trace().clear();
  sync.lCurFishCoin = 700;
  sync.lCurDiamondNum = 9;
  other.S_OnUserDataSync(sync);
  EXPECT_EQ(other.mShowingScore, 700);
  EXPECT_EQ(other.mShowingDiamond, 9);
  // Two values changed, coins and diamonds, and two pushes follow.
  EXPECT_EQ(Hud().size(), 2u);

  RecSeat& me = Seated(0, 0, Ground(3, 3), 1000, 3);
  sync.wChair = 0;
  sync.iCannonLevel = 7;
  me.S_OnUserDataSync(sync);
  EXPECT_EQ(me.mCannonLv, 3);  // the own seat keeps its level
}

// Covers the two ways totals arrive outside a sync: S_CommonLogic reads them from the player's
// item counts, and a reward record brings them along.
TEST_F(RoomPlayerTest, CommonLogicAndRewards) {
  RecSeat& me = Seated(0, 0, Ground(3, 3, 1, 10, 1));
  PlayerDataGLOBAL::SetItemNum(1, 4321);
  PlayerDataGLOBAL::SetItemNum(2, 77);
  // Keeps 21 coins in flight, so the stored 4321 must appear as 4300.
  me.AddCacheGold(21);
  Trace().clear();
  me.S_CommonLogic(CMD_S_CommonLogic{});
  EXPECT_EQ(me.mCurFishCoin, 4321);
  EXPECT_EQ(me.mShowingScore, 4300);
  EXPECT_EQ(me.mShowingDiamond, 77);
  EXPECT_EQ(TraceOf("HUD.S_CommonLogic").size(), 1u);
  EXPECT_EQ(TraceOf("Function.RefreshBulletInfo").size(), 1u);

  CMD_S_OnGameRewardGet reward;
  reward.lCurFishCoin = 5000;
  reward.tItem.iItemType = 4;
  // Type 4 must leave the diamonds alone. The final 80 proves it: 77 + 3 from the type 2 reward,
  // where counting this one as well would give 83.
  reward.tItem.iCount = 3;
  me.S_OnGameRewardGet(reward);
  EXPECT_EQ(me.mCurFishCoin, 5000);
  EXPECT_EQ(me.mShowingScore, 4300);  // caught up at the next recomputation
  reward.tItem.iItemType = 2;
  me.S_OnGameRewardGet(reward);
  EXPECT_EQ(me.mShowingDiamond, 80);
}

// Changing to the current level does nothing; a real change updates level and cost, pushes the HUD
// once and shows the effect on the cannon.
TEST_F(RoomPlayerTest, LevelCoin) {
  RecSeat& me = Seated(0, 0, Ground(3, 3));
  me.RefreshCannonCoin(3);
  EXPECT_TRUE(Hud().empty());  // the current level: nothing
  me.ChangeCannonCoin(6);
  EXPECT_EQ(me.mCannonLv, 6);
  EXPECT_EQ(me.mCurCannonCoin, 60);
  EXPECT_EQ(TraceOf("Sound"), (std::vector<std::string>{"Sound.CoinChange:1"}));
  EXPECT_EQ(Hud().size(), 1u);
  engine::GameObject* effect = me.mCannonRoot->FindChild("CoinChange");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetLocalPosition(), (engine::Vector3{0, 1, 0}));
  // The next change shows the same effect again from its start: none piles up.
  me.ChangeCannonCoin(7);
  me.ChangeCannonCoin(8);
  // Comparing the pointer shows that the effect object is reused, and the count below that no
  // second one was added beside it.
  EXPECT_EQ(me.mCannonRoot->FindChild("CoinChange"), effect);
  EXPECT_EQ(std::count_if(me.mCannonRoot->GetChildren().begin(), me.mCannonRoot->GetChildren().end(),
                          [](const auto& child) { return child->GetName() == "CoinChange"; }),
            1);
  EXPECT_TRUE(effect->GetActiveSelf());
  EXPECT_EQ(effect->GetLocalPosition(), (engine::Vector3{0, 1, 0}));

  RecSeat& other = Seated(1, 0, Ground(3, 3));
  // Hides the seat first, so the check below proves that a level change makes it visible again.
  other.mRoot->SetActive(false);
  other.ChangeCannonCoin(4);
  EXPECT_TRUE(other.mRoot->GetActiveSelf());
  EXPECT_TRUE(TraceOf("Sound").empty());  // only the own seat plays the sound
}

// Clear empties the seat but keeps its hidden root and nick for reuse; Destroy also removes the
// root and the nick.
TEST_F(RoomPlayerTest, ClearAndDestroy) {
  RecSeat& seat = Seated(0, 0, Ground(3, 3));
  seat.AddCacheGold(5);
  seat.mSkill_WildStatu = 1;
  seat.Clear();
  EXPECT_EQ(seat.mChair, RoomPlayer::EMPTY_CHAIR);
  EXPECT_EQ(seat.mUserID, RoomPlayer::NO_USER);
  EXPECT_EQ(seat.mCurFishCoin, 0);
  EXPECT_EQ(seat.mGoldCacheScore, 0);
  EXPECT_EQ(seat.mSkill_WildStatu, 0);
  ASSERT_TRUE(seat.mRoot);
  EXPECT_FALSE(seat.mRoot->GetActiveSelf());
  EXPECT_EQ(seat.mNickName, "nick0");  // Clear keeps the nick
  Trace().clear();
  seat.Destroy();
  // The root handle is read after a frame has passed, once the destruction has taken effect.
  Step();
  EXPECT_FALSE(seat.mRoot);
  EXPECT_EQ(seat.mNickName, "");
  EXPECT_EQ(Hud().size(), 1u);
  // The one push from Destroy already carries the empty chair, 65535.
  EXPECT_NE(Hud()[0].find(",65535,"), std::string::npos);
}

}  // namespace
}  // namespace basetest
