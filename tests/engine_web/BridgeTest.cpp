/*
 * Exercises the Android bridge, the web view host and the masking of secrets, with fakes that
 * record calls and play back scripted answers. Messages and web view events are queued where they
 * are raised and handed to receivers or handlers when a frame runs, so the cases act, check that
 * nothing has come yet, run frames and look again. A fake takes effect once installed as the
 * current host; a reset puts the desktop host back and clears receivers and pending messages.
 * Several cases destroy or remove something between the queuing and the frame, or inside the
 * handler itself.
 */
#include <thread>

#include "engine/AndroidBridge.h"
#include "engine/FakeAndroidBridge.h"
#include "engine/FakeWebViewHost.h"
#include "engine/GameObject.h"
#include "engine/MaskSecret.h"
#include "engine/WebView.h"
#include "support/EngineTest.h"

namespace {

using engine::AndroidBridge;
using engine::AndroidObject;
using engine::AndroidValue;
using engine::FakeAndroidBridge;
using engine::FakeWebViewHost;

constexpr const char* PLAYER_CLASS = "com.unity3d.player.UnityPlayer";

// The receiver captures the fixture by pointer and appends to its list, so it may run only while
// the fixture is alive.
class BridgeTest : public engine::testing::EngineTest {
 protected:
  // What the entry object receives, in order.
  std::vector<std::pair<std::string, std::string>> received;
  void ListenAsMain() {
    AndroidBridge::SetReceiver("Main", [this](const std::string& method, const std::string& message) {
      received.emplace_back(method, message);
    });
  }
};

TEST_F(BridgeTest, TheDesktopHostHasNoAndroidSide) {
  // No fake is installed here, so this is the desktop host, whose lookups give empty handles.
  AndroidBridge& bridge = AndroidBridge::Current();
  AndroidObject cls = bridge.FindClass(PLAYER_CLASS);
  EXPECT_FALSE(cls);
  EXPECT_FALSE(bridge.GetStaticObjectField(cls, "currentActivity"));
  // The handle is made up but not empty, so the refusal comes from the host and not from a check
  // for an empty object.
  EXPECT_FALSE(bridge.Call(AndroidObject{1}, "JX_GooglePay", {1, 2, std::string("o"), std::string("p")}));
  // An empty optional says that no call was made, which a caller can tell apart from a false
  // answered by the Android side.
  EXPECT_EQ(bridge.CallBool(AndroidObject{1}, "JX_IsInstalledPackage", {std::string("com.x")}), std::nullopt);
}

TEST_F(BridgeTest, TheFakeRecordsCallsAndAnswersOnTheNextFrame) {
  FakeAndroidBridge& fake = FakeAndroidBridge::Install();
  EXPECT_EQ(&AndroidBridge::Current(), &fake);
  ListenAsMain();
  AndroidObject activity = fake.AddStaticObject(PLAYER_CLASS, "currentActivity");
  // Answers scripted for one method queue up and each call uses the next: the first call gets
  // order-1, the second order-2.
  fake.ScriptAnswer("JX_GooglePay", {"Main", "JX_GooglePayResult", "11|3|order-1|f3|0|token"});
  fake.ScriptAnswer("JX_GooglePay", {"Main", "JX_GooglePayResult", "11|3|order-2|f3|7|token"});
  fake.ScriptBool("JX_IsInstalledPackage", true);

  AndroidObject cls = fake.FindClass(PLAYER_CLASS);
  ASSERT_TRUE(cls);
  EXPECT_EQ(fake.GetStaticObjectField(cls, "currentActivity"), activity);
  EXPECT_FALSE(fake.GetStaticObjectField(cls, "otherField"));
  EXPECT_FALSE(fake.FindClass("com.example.Missing"));

  const std::vector<AndroidValue> args = {11, 3, std::string(""), std::string("gold_3")};
  EXPECT_TRUE(fake.Call(activity, "JX_GooglePay", args));
  EXPECT_TRUE(received.empty());  // answers come from the pump, never inside the call
  Frames(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0],
            std::make_pair(std::string("JX_GooglePayResult"), std::string("11|3|order-1|f3|0|token")));

  EXPECT_TRUE(fake.Call(activity, "JX_GooglePay", args));
  // The call still succeeds and is recorded when the script has run out; there is just no message
  // to follow.
  EXPECT_TRUE(fake.Call(activity, "JX_GooglePay", args));  // no third answer scripted
  EXPECT_EQ(fake.CallBool(activity, "JX_IsInstalledPackage", {std::string("com.other.app")}), true);
  // The activity exists, so a method without a script answers false and not the empty optional.
  EXPECT_EQ(fake.CallBool(activity, "JX_Unscripted", {}), false);
  // Two frames leave room for a surplus answer to show up before the count is checked.
  Frames(2);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1].second, "11|3|order-2|f3|7|token");

  // Three payment calls and two boolean ones share one list in call order, which puts the first
  // boolean call at index 3.
  ASSERT_EQ(fake.Calls().size(), 5u);
  EXPECT_EQ(fake.CallCount("JX_GooglePay"), 3u);
  EXPECT_EQ(fake.Calls()[0].args, args);
  EXPECT_EQ(fake.Calls()[3].method, "JX_IsInstalledPackage");
  // Failed lookups are recorded as well as found ones, classes by name and fields as class, dot
  // and field, in the order asked.
  EXPECT_EQ(fake.Lookups(),
            (std::vector<std::string>{PLAYER_CLASS, std::string(PLAYER_CLASS) + ".currentActivity",
                                      std::string(PLAYER_CLASS) + ".otherField", "com.example.Missing"}));
}

TEST_F(BridgeTest, WithoutTheActivityCallsAreNotMade) {
  FakeAndroidBridge& fake = FakeAndroidBridge::Install();
  ListenAsMain();
  AndroidObject activity = fake.AddStaticObject(PLAYER_CLASS, "currentActivity");
  fake.ScriptAnswer("jxFacebookLogin", {"Main", "JX_FacebookLoginResult", "0|name"});
  // The handle was taken before the removal, so the calls below use one that was valid and no
  // longer is. Both are turned down: Call gives false and CallBool the empty optional.
  fake.RemoveStaticObject(PLAYER_CLASS, "currentActivity");
  EXPECT_FALSE(fake.GetStaticObjectField(fake.FindClass(PLAYER_CLASS), "currentActivity"));
  EXPECT_FALSE(fake.Call(activity, "jxFacebookLogin", {}));
  EXPECT_EQ(fake.CallBool(activity, "JX_IsInstalledPackage", {std::string("x")}), std::nullopt);
  Frames(1);
  EXPECT_TRUE(received.empty());
  // A call that was turned down leaves no record, so Calls() counts just those that reached the
  // object.
  EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(BridgeTest, MessagesFromAnotherThreadArriveInOrderOnTheMainThread) {
  ListenAsMain();
  std::thread::id deliveredOn;
  // Setting a receiver under a name in use replaces the first one; if both stayed, 50 messages
  // would leave 100 entries.
  AndroidBridge::SetReceiver("Main", [&](const std::string& method, const std::string& message) {
    deliveredOn = std::this_thread::get_id();
    received.emplace_back(method, message);
  });
  std::thread sender([] {
    for (int i = 0; i < 50; ++i)
      AndroidBridge::SendMessage("Main", "JX_GoogleAdMobResult", "2|" + std::to_string(i));
  });
  // No frame runs before the join, so all 50 messages must still be waiting when they are counted.
  sender.join();
  EXPECT_EQ(AndroidBridge::PendingMessageCount(), 50u);
  // One frame empties the whole queue, not one message a frame.
  Frames(1);
  ASSERT_EQ(received.size(), 50u);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(received[static_cast<std::size_t>(i)].second, "2|" + std::to_string(i));
  // The receiver runs on the thread that turns the frames, though another thread sent the
  // messages.
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(BridgeTest, AMessageWithoutAReceiverIsDropped) {
  // A message for an unknown name must neither stay in the queue nor hold up the one behind it.
  AndroidBridge::SendMessage("Nobody", "JX_FacebookShareResult", "0|x");
  ListenAsMain();
  AndroidBridge::SendMessage("Main", "JX_FacebookShareResult", "0|y");
  Frames(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].second, "0|y");
  EXPECT_EQ(AndroidBridge::PendingMessageCount(), 0u);

  AndroidBridge::RemoveReceiver("Main");
  AndroidBridge::SendMessage("Main", "JX_FacebookShareResult", "0|z");
  Frames(1);
  EXPECT_EQ(received.size(), 1u);
}

TEST_F(BridgeTest, AReceiverMaySendAndRemoveItselfWhileHandling) {
  // Traced through: frame one delivers "first", which queues "next frame"; frame two delivers
  // that, and the receiver removes itself; "after" then finds nobody. The count goes 1, 2, 2. If a
  // message sent while handling were delivered in the same frame, a receiver that answers itself
  // could keep that frame from ending.
  AndroidBridge::SetReceiver("Main", [this](const std::string& method, const std::string& message) {
    received.emplace_back(method, message);
    if (message == "first") {
      AndroidBridge::SendMessage("Main", "M", "next frame");
    } else if (message == "next frame") {
      // The receiver goes away while its own call is still on the stack, so the callable being run
      // must last until it returns.
      AndroidBridge::RemoveReceiver("Main");
    }
  });
  AndroidBridge::SendMessage("Main", "M", "first");
  Frames(1);
  EXPECT_EQ(received.size(), 1u);
  Frames(1);
  EXPECT_EQ(received.size(), 2u);
  AndroidBridge::SendMessage("Main", "M", "after");
  Frames(1);
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(BridgeTest, ResetPutsTheDesktopHostBackAndClearsReceivers) {
  FakeAndroidBridge::Install().AddStaticObject(PLAYER_CLASS, "currentActivity");
  ListenAsMain();
  AndroidBridge::SendMessage("Main", "M", "pending");
  // The reset comes with a fake installed, a receiver set and a message waiting, so all three have
  // to be cleared. From here the case goes through Current() and keeps no reference to the fake.
  ResetEverything();
  EXPECT_EQ(AndroidBridge::PendingMessageCount(), 0u);
  EXPECT_FALSE(AndroidBridge::Current().FindClass(PLAYER_CLASS));
  AndroidBridge::SendMessage("Main", "M", "x");
  Frames(1);
  EXPECT_TRUE(received.empty());
}

// --- web view ---

TEST_F(BridgeTest, TheFakeWebViewRecordsWhatItIsAskedToDo) {
  FakeWebViewHost& host = FakeWebViewHost::Install();
  engine::WebViewSettings settings;
  settings.openLinksInExternalBrowser = false;
  // The view is made through the current host, as code that knows nothing of the fake would do,
  // and its record gets index 0.
  auto view = engine::WebViewHost::Current().Create(settings);
  view->SetFrame({10, 20, 300, 400});
  view->Load("https://pay.example/order/1");
  view->Show(0.4);
  view->CleanCache();
  ASSERT_EQ(host.ViewCount(), 1u);
  const auto& rec = host.View(0);
  EXPECT_EQ(rec.loads, std::vector<std::string>{"https://pay.example/order/1"});
  EXPECT_EQ(rec.shows, 1);
  EXPECT_DOUBLE_EQ(rec.lastFade, 0.4);
  ASSERT_TRUE(rec.frame);
  EXPECT_EQ(rec.frame->width, 300);
  EXPECT_EQ(rec.cacheCleans, 1);
  EXPECT_FALSE(rec.settings.openLinksInExternalBrowser);
  // The host keeps the record after the view is gone, so it can still be read; asking that view to
  // close then reports false.
  view.reset();
  EXPECT_TRUE(host.View(0).destroyed);
  EXPECT_FALSE(host.AskToClose(0));
}

TEST_F(BridgeTest, ScriptedWebViewEventsReachTheHandlersFromThePump) {
  FakeWebViewHost& host = FakeWebViewHost::Install();
  auto view = engine::WebViewHost::Current().Create({});
  view->Load("https://pay.example/order/2");
  std::vector<std::string> events;
  view->onPageError = [&](const std::string& url, int code, const std::string& message) {
    events.push_back("error " + url + " " + std::to_string(code) + " " + message);
  };
  view->onShouldClose = [&] {
    events.push_back("close?");
    return false;
  };
  // No address is passed in: the event names the page the view loaded last.
  EXPECT_TRUE(host.FailPage(0, -2, "host lookup"));
  EXPECT_TRUE(host.AskToClose(0));
  EXPECT_TRUE(events.empty());
  Frames(1);
  // Events arrive in the order they were raised, the error before the question about closing.
  EXPECT_EQ(events, (std::vector<std::string>{"error https://pay.example/order/2 -2 host lookup", "close?"}));
  EXPECT_FALSE(host.View(0).closed);  // the handler said no
}

TEST_F(BridgeTest, AViewDestroyedByItsOwnCloseHandlerIsSafe) {
  FakeWebViewHost& host = FakeWebViewHost::Install();
  std::unique_ptr<engine::WebView> view = engine::WebViewHost::Current().Create({});
  int calls = 0;
  view->onShouldClose = [&] {
    // Counted before the reset, because destroying the view may destroy this callable, and its
    // captures can't be touched afterwards. The return that follows uses none of them.
    ++calls;
    view.reset();  // the owner force-closes: the view and this handler's holder go away
    return true;
  };
  host.AskToClose(0);
  host.AskToClose(0);  // the second event finds the view gone
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(host.View(0).destroyed);
  // The handler answered true, but the view was destroyed by its owner before that answer could
  // close it, so the record says destroyed and not closed.
  EXPECT_FALSE(host.View(0).closed);
}

TEST_F(BridgeTest, EventsOfADestroyedViewAreDropped) {
  FakeWebViewHost& host = FakeWebViewHost::Install();
  auto view = engine::WebViewHost::Current().Create({});
  bool called = false;
  view->onShouldClose = [&] { return called = true; };
  // The event is queued while the view lives and comes due after it is gone, so delivery has to
  // notice that instead of calling into a dead view.
  host.AskToClose(0);
  view.reset();
  Frames(1);
  EXPECT_FALSE(called);
}

TEST_F(BridgeTest, AViewMayOutliveTheFakeHost) {
  FakeWebViewHost::Install();
  auto view = engine::WebViewHost::Current().Create({});
  ResetEverything();  // the fake host is replaced by the desktop host
  // Nothing is compared here: the case passes if a view whose host was replaced can still load, be
  // destroyed and let a frame run.
  view->Load("https://x.example/");
  view.reset();
  Frames(1);
}

// --- secrets in logs ---

TEST(MaskSecretTest, KeepsAtMostTwoCharactersAndNeverAShortSecretWhole) {
  struct Case {
    std::string secret, masked;
  };
  // The kept part grows with the length in characters: none up to 3, one from 4 to 7, two from 8
  // on. The number of stars is fixed, so it does not tell the length, and an empty secret stays
  // empty. The last row is 24 bytes but eight characters; cutting after two bytes would split the
  // first character and leave invalid UTF-8.
  const Case cases[] = {
      {"", ""},
      {"a", "***"},
      {"abc", "***"},
      {"abcd", "a***"},
      {"abcdefg", "a***"},
      {"abcdefgh", "ab***"},
      {"eyJhbGciOiJIUzI1NiJ9.payload.signature", "ey***"},
      {"\xe1\x80\x80\xe1\x80\x81\xe1\x80\x82\xe1\x80\x83\xe1\x80\x84\xe1\x80\x85\xe1\x80\x86\xe1\x80\x87",
       "\xe1\x80\x80\xe1\x80\x81***"},  // eight three-byte characters: two kept whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secret);
    EXPECT_EQ(engine::MaskSecret(c.secret), c.masked);
  }
}

}  // namespace
