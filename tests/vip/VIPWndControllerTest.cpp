// The VIP controller's rules: which page opens, the own bar, the claims and their replies,
// the red point, and the way to the shop and back.

#include <gtest/gtest.h>

#include "VipKit.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "player/PlayerDataGLOBAL.h"
#include "vip/VIPWndController.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

// Checks the controller's rules through the kit's recording window, which stores each update
// message in mSeen instead of drawing it. Tests set the player's level and exp, open a page with
// ShowWnd, and send button messages through Click(). Results are read from three places: the
// messages in mSeen, the recorded calls from Take(), and the player data the replies change. Level
// and rate tables can be replaced in the middle of a test, and the next refresh uses the new rows.
class VIPRulesTest : public VipKit {
 protected:
  void SetUp() override {
    VipKit::SetUp();
    // An entry is the exp needed to go from that level to the next, not a running total. The top
    // level has no next one, hence the 0.
    Levels({100, 200, 300, 400, 0});  // levels 0 ... 4
    Rate(10);
  }
  // The index becomes the level, so the list must start at level 0 and leave no gaps.
  void Levels(const std::vector<std::int64_t>& need) {
    std::vector<ZR_VIPLevelConfig> rows;
    for (std::size_t k = 0; k < need.size(); ++k)
      rows.push_back({.VIPLv = static_cast<int>(k), .OpenNeedExp = need[k]});
    Table<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager>(rows);
  }
  void Rate(int moneyToVIPExp) {
    Table<ZR_ConstantConfig, ZR_ConstantConfigManager>(
        {{.ID = 1, .MoneyToVIPExp = moneyToVIPExp, .TimeZone = 650}});
  }
  VIPWndController& Ctl() { return VIPWndController::Instance(); }
  void Own(int level, std::int64_t exp) {
    Player().mRoleVIPData.iLevel = level;
    Player().mRoleVIPData.lEXP = exp;
  }
  // The last own-bar update.
  const VIPWndUpdateMsg* Bar() const {
    for (auto it = mVIPWnd->mSeen.rbegin(); it != mVIPWnd->mSeen.rend(); ++it)
      if (it->updateMyVIPInfo) return &*it;
    return nullptr;
  }
  // Sends what a button of the window would send, using the window's own message object. For the
  // two claim buttons arg1 is the level of the page.
  void Click(int cmd, int arg1 = 0) {
    mVIPWnd->mNotifyMsg.cmd = cmd;
    mVIPWnd->mNotifyMsg.arg1 = arg1;
    mVIPWnd->SendMessage(&mVIPWnd->mNotifyMsg);
  }
  // Joins the names of the set flags with the level, so a page update for level 4 reads "info4"
  // and a message with an unexpected second flag fails the comparison.
  static std::string Flags(const VIPWndUpdateMsg& m) {
    return std::string(m.updateMyVIPInfo ? "my" : "") + (m.updateVIPInfo ? "info" : "") +
           (m.updateVIPInfoForGetLevelRewardSuccess ? "level" : "") +
           (m.updateVIPInfoForGetDayRewardSuccess ? "day" : "") + std::to_string(m.mVipLevel);
  }
  // The reply names the level itself; the controller marks level 2 as claimed from here. The
  // reward is 500 of item type 1.
  static constexpr const char* kReward =
      R"({"VIPLevel":2,"rewards":[{"ItemType":1,"ItemNum":500,"BindFlag":false}]})";
};

TEST_F(VIPRulesTest, ShowWndClampsThePageAndSendsPagesThenBar) {
  // Pairs of the level asked for and the page opened. Page 0 does not exist, so 0 becomes 1, and 9
  // falls back to 4, the highest level with a row.
  for (auto [asked, page] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {4, 4}, {9, 4}, {2, 2}}) {
    SCOPED_TRACE(asked);
    mVIPWnd->mSeen.clear();
    Take();
    Ctl().ShowWnd(asked, nullptr, GLOBAL::Params{});
    EXPECT_EQ(Take(), (V{"vip hidden", "sound open1", "vip shown"}));
    EXPECT_EQ(Ctl().mVIPLevel, page);
    // Two messages per opening: the page contents first, the own bar second. The order matters to
    // a window that builds its pages from the first.
    ASSERT_EQ(mVIPWnd->mSeen.size(), 2u);
    EXPECT_EQ(Flags(mVIPWnd->mSeen[0]), "info" + std::to_string(page));
    EXPECT_TRUE(mVIPWnd->mSeen[1].updateMyVIPInfo);
    EXPECT_FALSE(mVIPWnd->mSeen[1].updateVIPInfo);
  }
  EXPECT_EQ(Ctl().mMaxVIPLevel, 4);
}

TEST_F(VIPRulesTest, OwnBarByLevel) {
  struct Case {
    int level;
    std::int64_t exp;
    int rate;
    std::string cur, next;
    float bar;
    std::string tips1, tips2, label;
    bool max;
  };
  // The bar counts exp from level 0. At level 2 with 50 exp the player has 100 + 200 + 50 = 350 of
  // 100 + 200 + 300 = 600, and the missing 250 at 10 exp per unit of money gives 25. At level 4
  // the sum is 1000 + 70 over 1000, so the bar is held at 1 while the label shows the true 1,070,
  // and both tips are empty.
  const std::vector<Case> cases = {
      {0, 0, 10, "v0word", "v1word", 0.0f, "[b]1[/b]", "[b]10[/b]", "[i]0/100[-]", false},
      {2, 50, 10, "v2word", "v3word", 350.0f / 600.0f, "[b]3[/b]", "[b]25[/b]", "[i]350/600[-]", false},
      {4, 70, 10, "v4word", "v4word", 1.0f, "", "", "[i]1,070/1,000[-]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Own(c.level, c.exp);
    Ctl().ShowWnd(c.level, nullptr, GLOBAL::Params{});
    const VIPWndUpdateMsg* m = Bar();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mCurVIPLevel, c.cur);
    EXPECT_EQ(m->mNextVIPLevel, c.next);
    EXPECT_FLOAT_EQ(m->mProgressBar, c.bar);
    EXPECT_EQ(m->mVIPLevelTips1, c.tips1);
    EXPECT_EQ(m->mVIPLevelTips2, c.tips2);
    EXPECT_EQ(m->mVIPEXPLebel, c.label);
    EXPECT_EQ(m->mMaxLevelFlag, c.max);
  }
}

TEST_F(VIPRulesTest, NeededRechargeIsTruncatedAndGrouped) {
  Levels({100, 200000, 0});
  Rate(100);
  // 200000 - 198950 = 1050 missing; divided by 100 this is 10.5, shown as 10.
  Own(1, 198950);  // 1050 missing
  Ctl().ShowWnd(1, nullptr, GLOBAL::Params{});
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->mVIPLevelTips2, "[b]10[/b]");
  Own(1, 50);  // 199950 missing
  Rate(1);
  Ctl().RefreshMyVIPInfo();
  EXPECT_EQ(Bar()->mVIPLevelTips2, "[b]199,950[/b]");
  // A rate of 0 would divide by zero; the amount shown is 0 instead.
  Rate(0);
  Ctl().RefreshMyVIPInfo();
  EXPECT_EQ(Bar()->mVIPLevelTips2, "[b]0[/b]");
}

TEST_F(VIPRulesTest, BarNeedsTheWindowAndARow) {
  Own(2, 50);
  Ctl().RefreshMyVIPInfo();  // not shown: nothing
  EXPECT_EQ(Bar(), nullptr);
  Own(7, 50);  // no row for the own level
  // The page opens on a level that exists, but the bar looks up the own level 7 and finds no row.
  // The update is still sent, with an empty bar and empty texts.
  Ctl().ShowWnd(7, nullptr, GLOBAL::Params{});
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->mProgressBar, 0.0f);
  EXPECT_EQ(Bar()->mVIPLevelTips1, "");
  EXPECT_EQ(Bar()->mVIPEXPLebel, "");
  // With these rows the exp needed up to level 0 is 0, so the ratio 0/0 must not be computed.
  Levels({0, 0});  // a denominator of 0
  Own(0, 0);
  Ctl().RefreshMyVIPInfo();
  EXPECT_EQ(Bar()->mProgressBar, 0.0f);
}

TEST_F(VIPRulesTest, DayRewardOncePerServerDay) {
  Own(2, 0);
  // 23:59 server time (+06:30) of the case's day.
  const std::int64_t lateEvening = kNow - kDay / 2 + kDay - 60000;
  mMain->SetServerTimeStamp(lateEvening);
  Ctl().ShowWnd(2, nullptr, GLOBAL::Params{});
  Take();
  // The day reward belongs to the own level alone. Level 1 is refused as well, although the player
  // has passed it.
  Click(VIPWnd::BUTTON_LEFTGET, 3);  // not the own level
  Click(VIPWnd::BUTTON_LEFTGET, 1);
  EXPECT_EQ(Take(), V{});
  Script(1009, {0, kReward});
  Click(VIPWnd::BUTTON_LEFTGET, 2);
  EXPECT_EQ(Take(), V{"waiting 100 delayed"});
  ASSERT_TRUE(RunUntil([this] { return !Calls().empty(); }));
  // The cover goes down before the popup here, the reverse of the saving pot's order.
  EXPECT_EQ(Take(), (V{"waiting hidden", "rewards [1x500]"}));
  EXPECT_NE(Bodies().back().find(R"("VIPLevel":2)"), std::string::npos);
  // The claim is stamped with the server's clock. The next claim compares server days with this
  // stamp.
  EXPECT_EQ(Player().mRoleVIPData.lDayRewardGettedTime, mMain->ServerTimeStamp());
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 500);
  EXPECT_EQ(Flags(mVIPWnd->mSeen.back()), "day2");
  // Again the same server day: nothing is sent.
  const std::size_t sent = Bodies().size();
  Click(VIPWnd::BUTTON_LEFTGET, 2);
  EXPECT_EQ(Take(), V{});
  // Two minutes later it is the next server day.
  mMain->SetServerTimeStamp(lateEvening + 120000);
  Script(1009, {0, kReward});
  Click(VIPWnd::BUTTON_LEFTGET, 2);
  ASSERT_TRUE(RunUntil([this] { return Calls().size() >= 3; }));
  EXPECT_EQ(Bodies().size(), sent + 1);
}

TEST_F(VIPRulesTest, LevelRewardAnyLevelUpToOwnOnce) {
  Own(3, 0);
  // With own level 3 and level 1 claimed, levels 2 and 3 are open. Unlike the day reward, a level
  // reward can be fetched for a level below the own one.
  Player().mRoleVIPData.iLevelRewardGettedLevels = {1};
  Ctl().ShowWnd(3, nullptr, GLOBAL::Params{});
  Take();
  Click(VIPWnd::BUTTON_RIGHTGET, 4);  // above the own level
  Click(VIPWnd::BUTTON_RIGHTGET, 1);  // claimed
  EXPECT_EQ(Take(), V{});
  Script(1008, {0, kReward});
  Click(VIPWnd::BUTTON_RIGHTGET, 2);
  ASSERT_TRUE(RunUntil([this] { return Calls().size() >= 3; }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden", "rewards [1x500]"}));
  EXPECT_EQ(Player().mRoleVIPData.iLevelRewardGettedLevels, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Flags(mVIPWnd->mSeen.back()), "level2");
  // A reply naming a level already there adds it no second time.
  Ctl().OnLevelRewardGetCallback(GLOBAL::Params{true, 0u, std::string(kReward)});
  EXPECT_EQ(Player().mRoleVIPData.iLevelRewardGettedLevels, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(VIPRulesTest, RefusedReplyChangesNothingLateReplyStillCredits) {
  Own(2, 0);
  Ctl().ShowWnd(2, nullptr, GLOBAL::Params{});
  Script(1009, {17, ""});
  Click(VIPWnd::BUTTON_LEFTGET, 2);
  // A refusal ends with the cover going down, so this being the last call means the reply was
  // handled. The claim time stays 0, which leaves the reward open for another try.
  ASSERT_TRUE(RunUntil([] { return !Calls().empty() && Calls().back() == "waiting hidden"; }));
  EXPECT_EQ(Player().mRoleVIPData.lDayRewardGettedTime, 0);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 0);
  // A reply after the window closed still credits and shows the popup.
  Script(1008, {0, kReward});
  // The window closes while the request is still under way. Calls and messages are cleared
  // afterwards, so what is seen below comes from the reply.
  Click(VIPWnd::BUTTON_RIGHTGET, 2);
  Click(VIPWnd::BUTTON_CLOSE);
  mVIPWnd->mSeen.clear();
  Take();
  // Waits for the popup itself, since the cover goes down one call earlier.
  ASSERT_TRUE(RunUntil([] { return !Calls().empty() && Calls().back() == "rewards [1x500]"; }));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 500);
  EXPECT_EQ(Player().mRoleVIPData.iLevelRewardGettedLevels, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(mVIPWnd->mSeen.empty());  // the hidden window drops the refresh
}

TEST_F(VIPRulesTest, RedPoint) {
  const std::int64_t today = mMain->ServerTimeStamp();
  struct Case {
    int level;
    std::vector<std::int32_t> claimed;
    std::int64_t dayTaken;
    bool red;
  };
  // The point is on when the day reward or a level reward up to the own level is open. At level 0
  // neither counts. With {1, 3} claimed, level 2 is still open and turns it on although the day
  // reward is taken. In the last case just the day reward is open, because it was taken a day ago.
  const std::vector<Case> cases = {
      {0, {}, 0, false},
      {1, {1}, 0, true},  // day reward not taken
      {3, {1, 3}, today, true},
      {3, {1, 2, 3}, today, false},
      {3, {1, 2, 3}, today - kDay, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Player().mRoleVIPData.iLevel = c.level;
    Player().mRoleVIPData.iLevelRewardGettedLevels = c.claimed;
    Player().mRoleVIPData.lDayRewardGettedTime = c.dayTaken;
    EXPECT_EQ(Ctl().CheckRedPoint(), c.red);
  }
}

TEST_F(VIPRulesTest, GoToChargeHandsTheOpenersCallbackToTheShop) {
  Ctl().ShowWnd(2, Into("opener"), GLOBAL::Params{});
  Take();
  Click(VIPWnd::BUTTON_GOTOCHARGE);
  EXPECT_EQ(Take(), (V{"vip hidden", "shop 3+callback"}));
  // The callback moves to the shop and the controller keeps none. Closing the VIP window therefore
  // did not run it, and the opener is called once, when the shop is done.
  EXPECT_FALSE(Ctl().mCallback);
  ASSERT_TRUE(mShop->mCallback);
  mShop->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), V{"opener{}"});
}

TEST_F(VIPRulesTest, CloseRunsCallbackOrPlaysClose2) {
  Ctl().ShowWnd(2, Into("opener"), GLOBAL::Params{true});
  Take();
  Click(VIPWnd::BUTTON_CLOSE);
  // The opener gets back the parameters given to ShowWnd, here true. With a callback no close
  // sound is played; without one the sound takes its place.
  EXPECT_EQ(Take(), (V{"vip hidden", "opener{true}"}));
  Ctl().ShowWnd(2, nullptr, GLOBAL::Params{});
  Take();
  Click(VIPWnd::BUTTON_CLOSE);
  EXPECT_EQ(Take(), (V{"vip hidden", "sound close2"}));
}

}  // namespace
}  // namespace viptest
