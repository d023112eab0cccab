// The function window's ping after the room is entered again while the window is still shown
// (a re-logon): the ping lost with the old link is given up and a new one goes out at once.

#include <gtest/gtest.h>

#include <string>

#include "roomui/FunctionWndKit.h"

namespace functionwndtest {
namespace {

class FunctionWndPingRestartTest : public FunctionWndTest {
 protected:
  int Pings() {
    int n = 0;
    for (const std::string& c : TakeCalls()) n += c == "ping 200/604";
    return n;
  }
};

TEST_F(FunctionWndPingRestartTest, ShowingTheShownWindowAgainSendsANewPing) {
  Enter(1);
  ASSERT_EQ(Pings(), 1);
  ASSERT_TRUE(Visible("PingStatu"));
  // The reply never comes: the old link is gone.
  Run(30);
  EXPECT_EQ(Pings(), 0);
  ASSERT_TRUE(Wnd().isShow());

  Ctl().ShowWnd(1);
  EXPECT_FALSE(Visible("PingStatu"));
  Frames(1);
  EXPECT_EQ(Pings(), 1);
  EXPECT_TRUE(Visible("PingStatu"));
  // The new ping waits for its own reply, which then schedules the next.
  Run(3);
  EXPECT_EQ(Pings(), 0);
  Wnd().OnPingClientCallback(0.02f);
  EXPECT_FALSE(Visible("PingStatu"));
  Run(1.1);
  EXPECT_EQ(Pings(), 1);
}

}  // namespace
}  // namespace functionwndtest
