// A collect of the unfinished-order window still running when the player closes the window
// (the close button stays usable over the cover): its answer ends nothing more. A failure
// sends no other collect and closes nothing a second time; a success is booked and its popup
// shown, without a mark on the closed window's row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PayScriptKit.h"
#include "ResidualKit.h"
#include "engine/Engine.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayResidualWnd.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

constexpr const char* GET = "CashPayResidualWnd/AniMove/GetBtn";
constexpr const char* CLOSE = "CashPayResidualWnd/AniMove/CloseBtn";
constexpr int RESIDUAL = 44;
constexpr int COLLECT = 2000;
constexpr int ITEM_GOLD = 1;

std::string Rec(const std::string& order) {
  return R"({"PayType":11,"ShopID":3,"ThirdPayType":1,"OrderInfo":")" + order +
         R"(","Timestamp":1699939800000,"Price":150000})";
}
std::string Records(const std::vector<std::string>& records) {
  std::string out = R"({"Records":[)";
  for (std::size_t i = 0; i < records.size(); ++i) out += (i ? "," : "") + records[i];
  return out + R"(],"TotalCount":)" + std::to_string(records.size()) + "}";
}
const std::string kReward =
    R"({"PayType":11,"ShopID":3,"ThirdPayType":1,"Rewards":[{"ItemType":1,"ItemNum":9000,"BindFlag":false}],"AutoFireEndTime":0})";

class CashPayResidualLateCollectTest : public ResidualFixture {
 protected:
  void SetUp() override {
    ResidualFixture::SetUp();
    ASSERT_TRUE(mScript.Started());
    WebGLOBAL::mURL = mScript.Url();
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
    Sounds().clear();
  }
  // The order check with the server's list, answered into `into`.
  void Check(const std::vector<std::string>& records, std::vector<std::string>& into) {
    mScript.Script(RESIDUAL, {{Records(records)}});
    CashPayDeal::CheckResidualInfo(Into(into));
    ASSERT_TRUE(RunFramesUntil([&] { return !into.empty() || Wnd().isShow(); }));
    SettleFrames();
  }
  // Get, then Close while the collect's answer is held back.
  void GetThenClose() {
    ASSERT_TRUE(widgets::Click(GET));
    ASSERT_TRUE(RunFramesUntil([this] { return mScript.DataOf(COLLECT).size() == 1; }));
    ASSERT_TRUE(widgets::Click(CLOSE));
    engine::Engine::Tick(0.05);
    ASSERT_FALSE(Wnd().isShow());
  }
  std::size_t Closes() {
    std::size_t n = 0;
    for (const std::string& s : Sounds()) n += s == "close1";
    return n;
  }
  CashPayResidualWnd& Wnd() { return CashPayResidualWnd::Instance(); }
  // The calls from the popup on: the refreshes after the booking.
  static std::vector<std::string> AfterPopup() {
    const auto& calls = Calls();
    auto popup = std::find(calls.begin(), calls.end(), "popup");
    return std::vector<std::string>(popup, calls.end());
  }

  PayScript mScript;
  std::vector<std::string> mGot;
};

// With the only order, and with another collectable one left.
class LateFailure : public CashPayResidualLateCollectTest, public ::testing::WithParamInterface<int> {};

TEST_P(LateFailure, AFailedCollectAfterTheCloseEndsNothingMore) {
  std::vector<std::string> records;
  for (int i = 0; i < GetParam(); ++i) records.push_back(Rec("oi-" + std::to_string(i)));
  Check(records, mGot);
  ASSERT_TRUE(Wnd().isShow());
  mScript.Hold(COLLECT);
  mScript.Script(COLLECT, {{"", 17}, {"", 17}});
  GetThenClose();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});

  mScript.Release();
  SettleFrames();
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});  // the opener is answered once
  EXPECT_EQ(mScript.DataOf(COLLECT).size(), 1u);         // and no collect the player never asked for
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(Closes(), 1u);
  EXPECT_TRUE(mPopups->mShown.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, LateFailure, ::testing::Values(1, 2));

TEST_F(CashPayResidualLateCollectTest, AGoodCollectAfterTheCloseIsBookedAndShownWithoutARowMark) {
  Check({Rec("oi-a"), Rec("oi-b")}, mGot);
  ASSERT_TRUE(Wnd().isShow());
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(ITEM_GOLD);
  mScript.Hold(COLLECT);
  mScript.Script(COLLECT, {{kReward}});
  GetThenClose();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});
  Calls().clear();

  mScript.Release();
  ASSERT_TRUE(RunFramesUntil([this] { return !mPopups->mShown.empty(); }));
  SettleFrames();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(ITEM_GOLD), gold + 9000);
  EXPECT_EQ(mPopups->mShown, std::vector<std::string>{"list[1x9000]"});
  EXPECT_EQ(AfterPopup(),
            (std::vector<std::string>{"popup", "month card", "novice", "lobby", "charge gift info", "shop"}));
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(Wnd().mOrderInfos[0]->mGettedFlag.Get()->GetActiveSelf());
  EXPECT_EQ(mScript.DataOf(COLLECT).size(), 1u);
}

// The window opened again by the next check before the old collect failed: the new opening
// lists what the server listed, sends nothing and is not closed.
TEST_F(CashPayResidualLateCollectTest, AFailureAfterTheWindowOpenedAgainLeavesTheNewOpeningAlone) {
  Check({Rec("oi-a"), Rec("oi-b")}, mGot);
  mScript.Hold(COLLECT);
  mScript.Script(COLLECT, {{"", 17}});
  GetThenClose();
  ASSERT_FALSE(HasFatalFailure());

  std::vector<std::string> second;
  mScript.Script(RESIDUAL, {{Records({Rec("oi-a"), Rec("oi-b")})}});
  CashPayDeal::CheckResidualInfo(Into(second));
  ASSERT_TRUE(RunFramesUntil([this] { return Wnd().isShow(); }));
  mScript.Release();
  SettleFrames();
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(mGot, std::vector<std::string>{"{false}"});
  EXPECT_EQ(mScript.DataOf(COLLECT).size(), 1u);
  // The new opening collects on its own Get, once the sender's error tips are gone.
  mScript.Script(COLLECT, {{kReward}});
  for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.5);
  ASSERT_TRUE(widgets::Click(GET)) << widgets::DumpTree();
  ASSERT_TRUE(RunFramesUntil([this] { return !mPopups->mShown.empty(); }));
  SettleFrames();
  EXPECT_TRUE(Wnd().mOrderInfos[0]->mGettedFlag.Get()->GetActiveSelf());
  EXPECT_EQ(mScript.DataOf(COLLECT).size(), 2u);
}

}  // namespace
}  // namespace shoptest
