// The client in the lobby against the test server: a match ticket bought in the ticket
// window on channel 1 is ordered, paid, booked to the player and shown in the rewards popup,
// whose close closes the window.

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/MatchTicketGetWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {
namespace {

constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* kBuy = "MatchTicketGetWnd/AniMove/HuoQuCanSaiQueDongHua/BuyBtn";
constexpr int kTicket = 7;

// The channel choice answers channel 1 at once.
class ChannelOne : public ThirdPayTypeChooseWndController {
 public:
  void ShowWnd(int type, int, int, int, int, int, int, Callback callback, GLOBAL::Params) override {
    mType = type;
    if (callback) callback(true, 1, {});
  }
  int mType = 0;
};

class MatchTicketRoadTest : public PaidRoadFixture {
 protected:
  MatchTicketRoadTest() : PaidRoadFixture("fishmatchticket", "999MATCHTICKET") {}
};

TEST_F(MatchTicketRoadTest, ATicketBoughtOnChannelOneIsPaidBookedAndShown) {
  ToLobby();
  ChannelOne& chooser = ThirdPayTypeChooseWndController::Install<ChannelOne>();
  const std::int64_t before = PlayerDataGLOBAL::ItemNum(kTicket);
  std::vector<std::string> closed;
  MatchTicketGetWndController& ctl = MatchTicketGetWndController::Instance();
  ctl.ShowWnd(0, [&](const GLOBAL::Params& p) { closed.push_back(p.size() == 1 ? "closed" : "closed ?"); });
  ASSERT_TRUE(ClickWhenShown(kBuy)) << widgets::DumpTree();
  EXPECT_EQ(chooser.mType, 2);
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 1 && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[0].payType, 14);
  EXPECT_EQ(Orders()[0].shopID, 1);
  EXPECT_EQ(Orders()[0].thirdPayType, 1);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([] { return Shows("RewardGettedWnd"); })) << widgets::DumpTree();
  EXPECT_TRUE(Orders()[0].collected);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kTicket), before + 1);
  EXPECT_TRUE(ctl.mWindow->isShow()) << "open under the popup";
  EXPECT_TRUE(closed.empty());

  // The popup closes on a press of its zone once it has settled; then the window closes.
  Settle();
  ASSERT_TRUE(RunUntil([&] {
    widgets::PressAt("RewardGettedWnd/Zone__");
    Tick();
    return !ctl.mWindow->isShow();
  })) << widgets::DumpTree();
  EXPECT_EQ(closed, std::vector<std::string>{"closed"});
}

}  // namespace
}  // namespace testservertest
