/*
 * Checks the requests the entry object sends to the Android side and how it reads the answers that
 * come back as text. A fake bridge records each outgoing call; Answer delivers a message to the
 * object named Main and runs a frame, after which the waiting callback has written its arguments
 * to a list as text. Product ids come from fake shop tables that a test fills before it sends a
 * purchase. Without WithActivity the requests take their failure path instead. The last test
 * covers the embedded web view, which has its own fake host.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "platform/GooglePayProduct.h"
#include "game/SceneMain.h"
#include "core_global/GlobalFixture.h"
#include "engine/FakeAndroidBridge.h"
#include "engine/FakeWebViewHost.h"
#include "engine/GameObject.h"
#include "shop/QX_WebView.h"
#include "support/TestSandbox.h"

using engine::AndroidValue;
using engine::FakeAndroidBridge;

namespace {

// An object list as text: {true, 11, 'ord'}.
std::string Show(const GLOBAL::Params& params) {
  std::string out = "{";
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) out += ", ";
    const std::any& a = params[i];
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact type only. A value of another type, such as a 64-bit integer or a string literal,
    // shows as "?" and fails the comparison.
    if (const bool* b = std::any_cast<bool>(&a))
      out += *b ? "true" : "false";
    else if (const int* n = std::any_cast<int>(&a))
      out += std::to_string(*n);
    else if (const std::string* s = std::any_cast<std::string>(&a))
      out += "'" + *s + "'";
    else
      out += "?";
  }
  return out + "}";
}

std::string Show(const std::vector<AndroidValue>& args) {
  std::string out = "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    if (const bool* b = std::get_if<bool>(&args[i]))
      out += *b ? "true" : "false";
    else if (const int* n = std::get_if<int>(&args[i]))
      out += std::to_string(*n);
    else
      out += "'" + std::get<std::string>(args[i]) + "'";
  }
  return out + ")";
}

// The shop tables as a test lays them out.
struct FakeTables : GooglePayProduct::Tables {
  std::map<std::pair<ECashPay, int>, int> shopRows;  // (kind, shop id) -> pay id
  std::optional<int> monthCard;
  std::map<int, std::string> payBase;  // pay id -> Google Play product
  std::optional<int> ShopRowPayID(ECashPay kind, int shopID) const override {
    auto it = shopRows.find({kind, shopID});
    // A missing row is nullopt and not 0, because 0 can be a pay id in its own right and the two
    // must stay apart.
    return it == shopRows.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::optional<int> MonthCardPayID() const override { return monthCard; }
  std::optional<std::string> GooglePayPurchasingID(int payID) const override {
    auto it = payBase.find(payID);
    return it == payBase.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
};

class AndroidBridgeTest : public globaltest::GlobalFixture {
 protected:
  void SetUp() override {
    GlobalFixture::SetUp();
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    fake = &FakeAndroidBridge::Install();
    auto t = std::make_unique<FakeTables>();
    // The raw pointer is taken before the move hands over ownership. It lets a test fill the
    // tables later and is valid only while these tables stay installed.
    tables = t.get();
    GooglePayProduct::InstallTables(std::move(t));
    // With the splash off, the first frame already reaches the version check, so the endpoint
    // below has to be set before that frame runs.
    GLOBAL::ShowSplashCompeny = false;
    engine::testing::PointStartUpAtNoServer();  // its update reaches no server
    engine::GameObject& go = engine::GameObject::Create("Main");
    engine::GameObject& web = engine::GameObject::Create("QX_WebView");
    main = &go.AddComponent<SceneMain>();
    // Linked by hand before the first frame, so the web view calls have a component to work on.
    main->mWebView = &web.AddComponent<QX_WebView>();
    Frames(1);  // the entry object starts
    ASSERT_EQ(SceneMain::Instance(), main);
  }
  // Kept out of SetUp, so that a test can run without an activity or add one halfway through.
  void WithActivity() { fake->AddStaticObject(SceneMain::ANDROID_ACTIVITY_CLASS, "currentActivity"); }

  // A callback that records what it gets.
  GLOBAL::Callback Into(std::vector<std::string>& got) {
    // Holds a reference to the list, and the entry object may keep the callback after an answer.
    // The list must therefore outlive the last answer that can reach it.
    return [&got](const GLOBAL::Params& p) { got.push_back(Show(p)); };
  }
  // The Android side answers; the answer arrives with the next frame.
  void Answer(const std::string& method, const std::string& message) {
    // The message is addressed by object name, so this must match the name given to the entry
    // object in SetUp.
    fake->Deliver({"Main", method, message});
    Frames(1);
  }
  std::vector<std::string> CallsOf(const std::string& method) const {
    std::vector<std::string> out;
    for (const auto& c : fake->Calls())
      if (c.method == method) out.push_back(Show(c.args));
    return out;
  }

  FakeAndroidBridge* fake = nullptr;
  FakeTables* tables = nullptr;
  SceneMain* main = nullptr;
};

// --- purchases --------------------------------------------------------------------------

TEST_F(AndroidBridgeTest, PurchaseSendsTheProductOfItsKindsTable) {
  WithActivity();
  // The month card takes two lookups: its row gives pay id 42, and the pay base turns that into
  // "month_card".
  tables->monthCard = 42;
  tables->payBase[42] = "month_card";
  tables->shopRows[{ECashPay::Diamond, 3}] = 101;
  tables->payBase[101] = "diamond_3";
  tables->payBase[701] = "novice_gift";
  std::vector<std::string> got;

  main->JX_GooglePay_PayItem(6, 99, "", Into(got));  // the month card, whatever the shop id
  // The product name is built from the shop id, 5 giving "dailygift_5", as no table here has a row
  // for it. The empty order is likewise filled in from kind and shop id as "13_5_".
  main->JX_GooglePay_PayItem(13, 5, "", Into(got));  // no pay-base row 0
  main->JX_GooglePay_PayItem(1, 3, "order-1", Into(got));
  // Shop id 8 has no row in any table, yet the purchase goes out with the product of pay id 701.
  main->JX_GooglePay_PayItem(12, 8, "order-2", Into(got));

  EXPECT_EQ(
      CallsOf("JX_GooglePay"),
      (std::vector<std::string>{"(6, 99, '6_99_', 'month_card')", "(13, 5, '13_5_', 'dailygift_5')",
                                "(1, 3, 'order-1', 'diamond_3')", "(12, 8, 'order-2', 'novice_gift')"}));
  EXPECT_TRUE(got.empty());  // the answers come from the Android side
}

TEST_F(AndroidBridgeTest, PurchaseWithoutAProductIsRefusedAtOnce) {
  WithActivity();
  tables->shopRows[{ECashPay::Gold, 1}] = 55;  // pay id without a pay-base row
  // The lookup breaks at a different step in each case: at the shop row, the month-card row, the
  // pay base or the kind itself.
  const std::pair<int, int> cases[] = {
      {15, 1},  // Color_A_BoxGift: pay id 0 and no pay-base row 0
      {1, 3},   // a shop id without a row in the diamond table
      {6, 1},   // no month-card row
      {11, 1},  // no pay-base row for the gold row's pay id
      {99, 1},  // an unknown kind
  };
  for (auto [kind, shop] : cases) {
    std::vector<std::string> got;
    main->JX_GooglePay_PayItem(kind, shop, "", Into(got));
    // No frame has run, so the refusal must come from inside the request and not from the bridge.
    EXPECT_EQ(got, std::vector<std::string>{"{false}"}) << kind;
  }
  EXPECT_EQ(fake->CallCount("JX_GooglePay"), 0u);
}

TEST_F(AndroidBridgeTest, PurchaseAnswersAreCheckedFieldByField) {
  WithActivity();
  // An answer needs at least six fields, and further ones are ignored. The first two and the fifth
  // must be numbers, and a fifth other than 0 means failure; it is checked but not passed on. The
  // text fields may be empty. Kind and shop id are taken from the message: the request below is
  // for 13 and 1, yet the callback gets 11 and 3.
  const std::pair<const char*, const char*> cases[] = {
      {"11|3|ord|f3|0|tok", "{true, 11, 3, 'ord', 'f3', 'tok'}"},
      {"11|3|ord|f3|0|tok|more", "{true, 11, 3, 'ord', 'f3', 'tok'}"},
      {"11|3|||0|", "{true, 11, 3, '', '', ''}"},
      {"11|3|ord|f3|7|tok", "{false}"},
      {"11|3|ord|f3|0", "{false}"},  // five fields
      {"x|3|ord|f3|0|tok", "{false}"},
      {"11|3|ord|f3|zero|tok", "{false}"},
      {"11||ord|f3|0|tok", "{false}"},
      {"", "{false}"},
  };
  for (auto [message, expected] : cases) {
    std::vector<std::string> got;
    // Asked anew in each round, because the callback of the round before refers to a list that no
    // longer exists.
    main->JX_GooglePay_PayItem(13, 1, "o", Into(got));
    Answer("JX_GooglePayResult", message);
    EXPECT_EQ(got, std::vector<std::string>{expected}) << message;
  }
}

TEST_F(AndroidBridgeTest, AnAnswerReachesTheLatestRequestAndConsumeClearsIt) {
  WithActivity();
  std::vector<std::string> first, second;
  main->JX_GooglePay_PayItem(13, 1, "a", Into(first));
  main->JX_GooglePay_PayItem(13, 2, "b", Into(second));
  Answer("JX_GooglePayResult", "13|2|b|x|0|tok");
  Answer("JX_GooglePayResult", "13|2|b|x|0|tok");  // answers do not clear the callback
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second.size(), 2u);

  // Consuming sends the token with the product looked up again from kind and shop id, and it drops
  // the stored callback, so the same answer finds no receiver afterwards.
  main->JX_GooglePay_PayConsume(13, 2, "tok");
  EXPECT_EQ(CallsOf("JX_GooglePayConsume"), std::vector<std::string>{"(13, 2, 'tok', 'dailygift_2')"});
  Answer("JX_GooglePayResult", "13|2|b|x|0|tok");
  EXPECT_EQ(second.size(), 2u);  // dropped: nobody waits any more

  main->JX_GooglePay_PayConsume(15, 1, "tok");  // no product: nothing is sent
  EXPECT_EQ(fake->CallCount("JX_GooglePayConsume"), 1u);
}

TEST_F(AndroidBridgeTest, WithoutAnActivityEachRequestGetsItsFailureAndTheLookupIsRetried) {
  std::vector<std::string> pay, ad, login, share;
  // Each failure is handed over during the call itself; no frame runs before the checks.
  main->JX_GooglePay_PayItem(13, 1, "", Into(pay));
  main->ShowGoogleAdMob(Into(ad));
  main->JX_FacebookLogin(Into(login));
  main->JX_FacebookShare(Into(share), "http://share");
  EXPECT_FALSE(main->JX_IsInstalledPackage("com.other"));
  main->JX_OpenOtherApp("com.other");
  main->JX_FacebookLogOut();
  GLOBAL::CopyTextToClipboard("text");
  EXPECT_EQ(pay, std::vector<std::string>{"{false}"});
  EXPECT_EQ(ad, std::vector<std::string>{"{false}"});
  EXPECT_EQ(login, std::vector<std::string>{"{1, ''}"});
  EXPECT_EQ(share, std::vector<std::string>{"{1, ''}"});  // the share callback, not the login one
  // Nothing may reach the bridge, not even from the calls that have no callback to report to.
  EXPECT_TRUE(fake->Calls().empty());
  EXPECT_TRUE(Logged("no Android activity"));

  WithActivity();  // found on the next call, then kept
  main->JX_FacebookLogOut();
  main->JX_FacebookLogOut();
  EXPECT_EQ(fake->CallCount("jxFacebookLogOut"), 2u);
  // Taken after the activity was found, so an unchanged count shows that the stored object is used
  // again.
  std::size_t lookups = fake->Lookups().size();
  main->JX_OpenOtherApp("x");
  EXPECT_EQ(fake->Lookups().size(), lookups);
}

// --- the other calls --------------------------------------------------------------------

TEST_F(AndroidBridgeTest, CallsGoByNameWithTheirArguments) {
  WithActivity();
  GLOBAL::AdMobUnitID = "unit-7";
  main->ShowGoogleAdMob(nullptr);
  main->JX_OpenOtherApp("com.other.app");
  main->JX_FacebookLogin(nullptr);
  main->JX_FacebookShare(nullptr, "http://share/page");
  main->JX_FacebookLogOut();
  GLOBAL::CopyTextToClipboard("invite 123");
  // Sets what the fake returns for the next query, so both results are seen to pass through
  // unchanged.
  fake->ScriptBool("JX_IsInstalledPackage", true);
  EXPECT_TRUE(main->JX_IsInstalledPackage("com.other.app"));
  fake->ScriptBool("JX_IsInstalledPackage", false);
  EXPECT_FALSE(main->JX_IsInstalledPackage("com.other.app"));

  std::vector<std::string> calls;
  for (const auto& c : fake->Calls()) calls.push_back(c.method + Show(c.args));
  // Names and arguments must match exactly, and so must the order. The two package queries both
  // appear, so their result is not cached.
  EXPECT_EQ(calls, (std::vector<std::string>{"JX_GoogleAdMob('unit-7')", "jxOpenPackage('com.other.app')",
                                             "jxFacebookLogin()", "jxFacebookShare('http://share/page')",
                                             "jxFacebookLogOut()", "CopyTextToClipboard('invite 123')",
                                             "JX_IsInstalledPackage('com.other.app')",
                                             "JX_IsInstalledPackage('com.other.app')"}));
}

TEST_F(AndroidBridgeTest, AdAnswers) {
  WithActivity();
  std::vector<std::string> got;
  main->ShowGoogleAdMob(Into(got));
  // The two fields are not treated alike. A bad first field becomes 0 and keeps the second, so
  // "x|5" gives {0, 5}, while a bad or absent second field zeroes both, so "2|y" gives {0, 0}.
  const std::pair<const char*, const char*> cases[] = {
      {"2|5", "{2, 5}"}, {"2|", "{0, 0}"}, {"x|5", "{0, 5}"},
      {"2|y", "{0, 0}"}, {"", "{0, 0}"},   {"3", "{0, 0}"},
  };
  for (auto [message, expected] : cases) {
    // One request serves all the cases, since an answer leaves the callback in place; only the
    // list is emptied between them.
    got.clear();
    Answer("JX_GoogleAdMobResult", message);
    EXPECT_EQ(got, std::vector<std::string>{expected}) << message;
  }
}

TEST_F(AndroidBridgeTest, FacebookAnswersGoToTheirOwnKind) {
  WithActivity();
  std::vector<std::string> login, share;
  main->JX_FacebookLogin(Into(login));
  main->JX_FacebookShare(Into(share), "http://s");
  // Success needs a number and a text that is not empty. Everything else becomes {1, ''}, the same
  // answer a request gets without an activity.
  const std::pair<const char*, const char*> cases[] = {
      {"0|abc", "{0, 'abc'}"}, {"0", "{1, ''}"}, {"x|abc", "{1, ''}"}, {"0|", "{1, ''}"}, {"", "{1, ''}"},
  };
  for (auto [message, expected] : cases) {
    login.clear();
    Answer("JX_FacebookLoginResult", message);
    EXPECT_EQ(login, std::vector<std::string>{expected}) << message;
  }
  // Login and share hold separate callbacks: five login answers have arrived and none of them
  // reached the share list.
  EXPECT_TRUE(share.empty());
  Answer("JX_FacebookShareResult", "2|shared");
  EXPECT_EQ(share, std::vector<std::string>{"{2, 'shared'}"});
}

TEST_F(AndroidBridgeTest, AnswersReachTheLogOnlyMasked) {
  WithActivity();
  // Sent without a callback, so this also shows that an answer nobody listens to is accepted and
  // still logged.
  main->JX_GooglePay_PayItem(13, 1, "", nullptr);
  Answer("JX_GooglePayResult", "13|1|order-77|x|0|purchase-token-secret");
  Answer("JX_FacebookLoginResult", "0|facebook-access-token");
  // The method name must be in the log; otherwise the two checks below would pass merely because
  // nothing was written.
  EXPECT_TRUE(Logged("JX_GooglePayResult"));
  EXPECT_FALSE(Logged("purchase-token-secret"));
  EXPECT_FALSE(Logged("facebook-access-token"));
}

// --- web view ---------------------------------------------------------------------------

TEST_F(AndroidBridgeTest, WebViewOperationsReachTheEmbeddedView) {
  // Installed before the first page is shown, so that the views are created by the fake host.
  engine::FakeWebViewHost& host = engine::FakeWebViewHost::Install();
  std::vector<std::string> got;
  main->WebView_ShowCashPay("https://pay.example/p?id=1", Into(got));
  ASSERT_EQ(host.ViewCount(), 1u);
  EXPECT_EQ(host.View(0).loads, std::vector<std::string>{"https://pay.example/p?id=1"});
  main->WebView_Close();  // force-closed: no callback
  EXPECT_TRUE(host.View(0).destroyed);
  // Gives a late callback the chance to arrive before the list is checked.
  Frames(1);
  EXPECT_TRUE(got.empty());

  main->WebView_ShowConfidentialityAgreement("https://example/policy.html", Into(got));
  ASSERT_EQ(host.ViewCount(), 2u);
  EXPECT_EQ(host.View(1).loads, std::vector<std::string>{"https://example/policy.html"});
  // Here the view itself asks to be closed, unlike the forced close above, and the callback gets
  // {false} by the next frame. Index 1 shows that the second page opened a new view and did not
  // reuse the destroyed one.
  ASSERT_TRUE(host.AskToClose(1));
  Frames(1);
  EXPECT_EQ(got, std::vector<std::string>{"{false}"});
  EXPECT_TRUE(host.View(1).destroyed);
}

}  // namespace
