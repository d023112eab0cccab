/*
 * Checks how messages are routed and pins the numbers that routing depends on. A handler registers
 * under a major and a minor number, the pair folds into one integer key, and a sent message
 * reaches the handler under its own key before the send returns. The recorders write to one log
 * owned by the fixture, so the order of its lines is the order of delivery. Registration works
 * only after Initialize, so the routing cases call it before they expect any delivery. The last
 * case uses no fixture and compares enum values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/Message.h"
#include "windows/MessageManager.h"
#include "support/EngineTest.h"

namespace {

// Logs a delivery as name, colon and cmd: cmd 9 sent to the recorder "a" adds "a:9". The log is
// held by reference, so it must outlive the recorder.
class Recorder : public IMessageHandler {
 public:
  explicit Recorder(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}
  void HandleMessage(Message* msg) override {
    mLog.push_back(mName + ":" + std::to_string(msg->cmd));
    // Runs after the log line is written, so anything the callback sends shows up below the line
    // of its own message.
    if (mOnMessage) mOnMessage(msg);
  }
  std::string mName;
  std::vector<std::string>& mLog;
  std::function<void(Message*)> mOnMessage;
};

class MessageManagerTest : public engine::testing::EngineTest {
 protected:
  MessageManager& MM() { return MessageManager::Instance(); }
  std::vector<std::string> log;
};

TEST_F(MessageManagerTest, KeysAreMajorTimes65536PlusMinorAndDeliveryFollowsThem) {
  EXPECT_EQ(MessageManager::Key(1, 0), 65536);
  // 2 * 65536 + 5 = 131077.
  EXPECT_EQ(MessageManager::Key(2, 5), 131077);
  EXPECT_EQ(MessageManager::Key(138, 0), 138 * 65536);
  EXPECT_EQ(MessageManager::Key(0, 0), 0);

  MM().Initialize();
  Recorder a("a", log), b("b", log);
  ASSERT_TRUE(MM().RegisterHandler(&a, 2, 5));
  ASSERT_TRUE(MM().RegisterHandler(&b, 2, 0));
  // A null reached means that no handler may run. Major 0 with minor 131077 folds to the same key
  // as 2 and 5, so it reaches a. The pair 2, 1 does not fall back on the handler of 2, 0.
  struct Case {
    int major, minor;
    const char* reached;
  } cases[] = {{2, 5, "a:9"}, {2, 0, "b:9"}, {0, 131077, "a:9"}, {2, 1, nullptr}, {5, 2, nullptr}};
  for (const Case& c : cases) {
    log.clear();
    Message m;
    m.major = c.major;
    m.minor = c.minor;
    m.cmd = 9;
    EXPECT_TRUE(MM().SendMessage(&m)) << c.major << "," << c.minor;  // true whether or not taken
    if (c.reached)
      EXPECT_EQ(log, std::vector<std::string>{c.reached}) << c.major << "," << c.minor;
    else
      EXPECT_TRUE(log.empty()) << c.major << "," << c.minor;
  }
}

TEST_F(MessageManagerTest, RegistrationNeedsTheMapAndAHandlerAndTheLastOneWins) {
  Recorder first("first", log), second("second", log);
  EXPECT_FALSE(MM().RegisterHandler(&first, 3, 0));  // before Initialize
  MM().Initialize();
  // minor and cmd keep their default 0, so the key is 3 * 65536 and a delivery logs ":0".
  Message m;
  m.major = 3;
  MM().SendMessage(&m);
  EXPECT_TRUE(log.empty());  // the early registration did not stick

  EXPECT_FALSE(MM().RegisterHandler(nullptr, 3, 0));
  EXPECT_TRUE(MM().RegisterHandler(&first, 3, 0));
  EXPECT_TRUE(MM().RegisterHandler(&second, 3, 0));
  EXPECT_TRUE(MM().SendMessage(&m));
  EXPECT_EQ(log, std::vector<std::string>{"second:0"});

  // Only the null message gives false here; a message nobody takes still gives true.
  EXPECT_FALSE(MM().SendMessage(nullptr));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(MessageManagerTest, DeliveryIsSynchronousAndReentrant) {
  MM().Initialize();
  Recorder outer("outer", log), inner("inner", log);
  MM().RegisterHandler(&outer, 1, 0);
  MM().RegisterHandler(&inner, 4, 0);
  Message nested;
  nested.major = 4;
  nested.cmd = 2;
  // The nested send must finish before "outer:after" is logged, which proves that messages are not
  // queued.
  outer.mOnMessage = [&](Message*) {
    MM().SendMessage(&nested);
    log.push_back("outer:after");
  };
  Message m;
  m.major = 1;
  m.cmd = 1;
  MM().SendMessage(&m);
  log.push_back("sender:after");
  EXPECT_EQ(log, (std::vector<std::string>{"outer:1", "inner:2", "outer:after", "sender:after"}));
}

TEST_F(MessageManagerTest, AHandlerThatGoesAwayIsNeverCalled) {
  MM().Initialize();
  {
    // Leaving the block destroys the recorder with no explicit unregister call, and both of its
    // keys must leave the map with it.
    Recorder gone("gone", log);
    MM().RegisterHandler(&gone, 6, 0);
    MM().RegisterHandler(&gone, 6, 1);
  }
  Message m;
  m.major = 6;
  EXPECT_TRUE(MM().SendMessage(&m));
  m.minor = 1;
  EXPECT_TRUE(MM().SendMessage(&m));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(MM().mMsgHandlerMap->empty());
}

TEST_F(MessageManagerTest, AMessageStartsEmpty) {
  Message m;
  EXPECT_EQ(m.major, 0);
  EXPECT_EQ(m.minor, 0);
  EXPECT_EQ(m.cmd, 0);
  EXPECT_EQ(m.arg1, 0);
  EXPECT_EQ(m.arg2, 0);
  EXPECT_FALSE(m.arg3.has_value());
  EXPECT_FALSE(m.arg4.has_value());
  EXPECT_FALSE(m.arg5.has_value());
}

// Values written by hand from the id lists: both run in the same order, EWindowId skips 3,
// EGameMsg has no ShopWnd.
TEST(WindowIds, WindowIdsAndMessageMajorsKeepTheirListedValues) {
  struct Case {
    EWindowId id;
    int idValue;
  } ids[] = {{EWindowId::None, 0},
             {EWindowId::SysMessageWnd, 1},
             {EWindowId::LoginWnd, 2},
             {EWindowId::WaitingWnd, 4},
             {EWindowId::VIPWnd, 12},
             {EWindowId::ShopWnd, 13},
             {EWindowId::ExchangeWnd, 14},
             {EWindowId::MainWnd, 46},
             {EWindowId::MatchGoldRoomWnd, 103},
             {EWindowId::MatchGrandPrixRoomWnd, 107},
             {EWindowId::GemMazeWnd, 117},
             {EWindowId::RewardVideoWnd, 139},
             {EWindowId::HeroGameRewardWnd, 140}};
  for (const Case& c : ids) EXPECT_EQ(static_cast<int>(c.id), c.idValue);

  // WaitingWnd is 4 as a window id but 3 here because of the skipped 3. After ShopWnd the gap
  // grows to two, as with ExchangeWnd at 14 and 12.
  struct Major {
    EGameMsg msg;
    int value;
  } majors[] = {{EGameMsg::None, 0},
                {EGameMsg::SysMessageWnd, 1},
                {EGameMsg::LoginWnd, 2},
                {EGameMsg::WaitingWnd, 3},
                {EGameMsg::VIPWnd, 11},
                {EGameMsg::ExchangeWnd, 12},
                {EGameMsg::MainWnd, 44},
                {EGameMsg::BroadCastWnd, 82},
                {EGameMsg::RewardVideoWnd, 137},
                {EGameMsg::HeroGameRewardWnd, 138}};
  for (const Major& m : majors) EXPECT_EQ(static_cast<int>(m.msg), m.value);
}

}  // namespace
