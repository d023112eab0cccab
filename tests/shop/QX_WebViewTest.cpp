/*
 * Drives the web view through `mMain`'s calls and through clicks on the built layout, then checks
 * what the view did to its surroundings. `mHost` records native views in order of creation, so
 * `View(0)` is the first page shown and a replaced view keeps its index. `mBrowser` collects the
 * addresses handed to the system browser, and `Into` turns each answer into a line of text in a
 * vector. Results of a back key or a page error are read after `Step`, while the answer to a
 * button click is read at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/Engine.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

constexpr const char* PAY_CLOSE = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* AGREEMENT_CLOSE = "QX_WebViewCanvas/ConfidentialityAgreementRoot/CloseBtn";
const std::string PAY_URL = "https://pay.example/order?id=77&sig=abc";

class QX_WebViewTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    StartEntry();
  }
  // Reads the object's own flag and not its parents', so a page root and the host must each be
  // checked. An empty reference counts as inactive.
  bool Active(const engine::Ref<engine::GameObject>& go) const { return go.Get() && go->GetActiveSelf(); }
  bool HostShown() const { return mWeb->Host() && mWeb->Host()->GetActiveSelf(); }
};

TEST_F(QX_WebViewTest, TheEntryStartOnlyHidesAndClosingWithNothingShownChangesNothing) {
  // `HostShown` is also false when there is no host, so without this assertion the next check
  // would pass with no layout built at all.
  ASSERT_NE(mWeb->Host(), nullptr);  // the shipped layout was built
  EXPECT_FALSE(HostShown());
  EXPECT_FALSE(Active(mWeb->mCashPayRoot));
  EXPECT_FALSE(Active(mWeb->mConfidentialityAgreementRoot));
  EXPECT_EQ(mHost->ViewCount(), 0u);
  EXPECT_FALSE(Logged("QX_WebView"));

  // Both ways of closing are tried with nothing shown: the forced one from the entry and the
  // button's handler. Neither may create a view or show the host.
  mMain->WebView_Close();
  mWeb->OnClickClose();
  Step();
  EXPECT_FALSE(HostShown());
  EXPECT_EQ(mHost->ViewCount(), 0u);
  EXPECT_FALSE(widgets::Click(PAY_CLOSE));
}

TEST_F(QX_WebViewTest, AShowSetsUpTheViewAndAnotherShowReplacesItUnanswered) {
  std::vector<std::string> first, second;
  mMain->WebView_ShowCashPay(PAY_URL, Into(first));
  ASSERT_EQ(mHost->ViewCount(), 1u);
  // This reference serves only until the second show; the checks after that fetch `View(0)` from
  // the host again.
  const auto& pay = mHost->View(0);
  EXPECT_TRUE(pay.settings.allowHttpAuthPopUpWindow);
  EXPECT_TRUE(pay.settings.showSpinnerWhileLoading);
  EXPECT_TRUE(pay.settings.loadWithOverviewMode);
  EXPECT_FALSE(pay.settings.openLinksInExternalBrowser);
  EXPECT_EQ(pay.loads, std::vector<std::string>{PAY_URL});
  EXPECT_EQ(pay.shows, 1);
  EXPECT_DOUBLE_EQ(pay.lastFade, 0.4);
  EXPECT_TRUE(pay.frame.has_value());
  EXPECT_EQ(mWeb->CurURL, PAY_URL);
  ASSERT_NE(mWeb->mWebViewObj.Get(), nullptr);
  EXPECT_EQ(mWeb->mWebViewObj->GetName(), "mWebViewObj");
  EXPECT_TRUE(HostShown());
  EXPECT_TRUE(Active(mWeb->mCashPayRoot));
  EXPECT_FALSE(Active(mWeb->mConfidentialityAgreementRoot));

  mMain->WebView_ShowConfidentialityAgreement("https://example.org/privacy.html", Into(second));
  // The replaced view is destroyed but stays in the record, so the count rises to 2 and the
  // agreement is `View(1)`.
  EXPECT_TRUE(mHost->View(0).destroyed);
  ASSERT_EQ(mHost->ViewCount(), 2u);
  EXPECT_EQ(mHost->View(1).loads, std::vector<std::string>{"https://example.org/privacy.html"});
  EXPECT_TRUE(Active(mWeb->mConfidentialityAgreementRoot));
  EXPECT_FALSE(Active(mWeb->mCashPayRoot));
  EXPECT_TRUE(HostShown());
  // A frame passes before `first` is read, so an answer sent late to the replaced caller would be
  // caught too.
  Step();
  EXPECT_TRUE(first.empty());

  ASSERT_TRUE(widgets::Click(AGREEMENT_CLOSE));
  // The close goes to the newest caller alone: `second` gets its one answer and `first` stays
  // empty to the end.
  EXPECT_EQ(second, std::vector<std::string>{"{false}"});
  EXPECT_TRUE(first.empty());
}

TEST_F(QX_WebViewTest, TheCloseButtonAnswersFalseOnceAndHidesEverything) {
  std::vector<std::string> got;
  mMain->WebView_ShowCashPay(PAY_URL, Into(got));
  ASSERT_TRUE(widgets::Click(PAY_CLOSE));
  EXPECT_EQ(got, std::vector<std::string>{"{false}"});
  EXPECT_TRUE(mHost->View(0).destroyed);
  EXPECT_FALSE(mWeb->IsShown());
  EXPECT_FALSE(HostShown());
  EXPECT_FALSE(Active(mWeb->mCashPayRoot));
  Step();
  // The hidden button can't be clicked, so the handler is also called directly. Even then the
  // count stays at 1, because an answer is given once per show.
  EXPECT_FALSE(widgets::Click(PAY_CLOSE));
  mWeb->OnClickClose();
  EXPECT_EQ(got.size(), 1u);

  // Forced closes never answer.
  mMain->WebView_ShowCashPay(PAY_URL, Into(got));
  mMain->WebView_Close();
  // The second show made a second view, hence index 1. `got` still holds just the answer from the
  // button click above.
  EXPECT_TRUE(mHost->View(1).destroyed);
  EXPECT_FALSE(HostShown());
  Step();
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(QX_WebViewTest, TheBackKeyOnAPaymentPageClosesItLikeTheButton) {
  std::vector<std::string> got;
  mMain->WebView_ShowCashPay(PAY_URL, Into(got));
  // The host reports the back key here; the view answers and is destroyed by the time the next
  // frame has run.
  ASSERT_TRUE(mHost->AskToClose(0));
  Step();
  EXPECT_EQ(got, std::vector<std::string>{"{false}"});
  // The back key cleans the cache once before the view is gone. The page error path expects the
  // same count, whereas an agreement's page error expects 0.
  EXPECT_EQ(mHost->View(0).cacheCleans, 1);
  EXPECT_TRUE(mHost->View(0).destroyed);
  EXPECT_FALSE(HostShown());
}

// After a page error the payment goes on in the browser, so the view must neither answer nor close
// by itself. The caller hears `{false}` only when the player presses the button.
TEST_F(QX_WebViewTest, APaymentPageErrorGoesToTheBrowserAndOnlyTheButtonClosesIt) {
  std::vector<std::string> got;
  mMain->WebView_ShowCashPay(PAY_URL, Into(got));
  ASSERT_TRUE(mHost->FailPage(0, -2, "host lookup failed"));
  Step();
  EXPECT_EQ(mBrowser, std::vector<std::string>{PAY_URL});
  EXPECT_EQ(mHost->View(0).cacheCleans, 1);
  // Destroying the view or hiding the host here would take away the one button that can still
  // answer the caller.
  EXPECT_FALSE(mHost->View(0).destroyed);
  EXPECT_TRUE(HostShown());
  EXPECT_TRUE(got.empty());

  // The back key no longer reaches the host.
  ASSERT_TRUE(mHost->AskToClose(0));
  Step();
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(HostShown());
  EXPECT_TRUE(mWeb->IsShown());

  ASSERT_TRUE(widgets::Click(PAY_CLOSE));
  EXPECT_EQ(got, std::vector<std::string>{"{false}"});
  EXPECT_TRUE(mHost->View(0).destroyed);
}

// The same failure that sends a payment page to the browser is ignored for the agreement: no
// browser, no cache clean, and the back key keeps working afterwards.
TEST_F(QX_WebViewTest, TheAgreementHasNoPageErrorPath) {
  std::vector<std::string> got;
  mMain->WebView_ShowConfidentialityAgreement("https://example.org/privacy.html", Into(got));
  ASSERT_TRUE(mHost->FailPage(0, -2, "host lookup failed"));
  Step();
  EXPECT_TRUE(mBrowser.empty());
  EXPECT_EQ(mHost->View(0).cacheCleans, 0);
  ASSERT_TRUE(mHost->AskToClose(0));  // its back key still closes it
  Step();
  EXPECT_EQ(got, std::vector<std::string>{"{false}"});
}

// The canvas fits the height on screens at least 16:9 wide, else the width; the frame
// follows the "Image" rectangle (1200 x 620 around (0, -30) on a 1280 x 720 canvas).
TEST_F(QX_WebViewTest, TheCanvasFitsTheScreenShapeAndTheFrameFollowsTheImage) {
  struct Case {
    int width, height;
    float match;
    engine::WebViewFrame frame;
  };
  // The scale is height / 720 when the match is 1 and width / 1280 when it is 0, and y is measured
  // from the bottom edge. At 1920 x 1080 the scale is 1.5: x = (640 - 600) * 1.5 = 60 and y = (360
  // - 340) * 1.5 = 30. At 1024 x 768 it is 0.8: x = 512 - 480 = 32 and y = 384 - 340 * 0.8 = 112.
  // The 1919 case is one pixel short of 16:9 and must switch to the width.
  const std::vector<Case> cases = {
      {1920, 1080, 1, {60, 30, 1800, 930}},
      {1919, 1080, 0, {59.96875f, 30.265625f, 1799.0625f, 929.515625f}},
      {1024, 768, 0, {32, 112, 960, 496}},
      {2340, 1080, 1, {270, 30, 1800, 930}},
      {1280, 960, 0, {40, 140, 1200, 620}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Application::screenWidth = c.width;
    engine::Application::screenHeight = c.height;
    // Taken before the show, the count is the index the new view will get. Each pass replaces the
    // view of the pass before.
    const std::size_t index = mHost->ViewCount();
    mWeb->ShowCashPay(PAY_URL, nullptr);
    ASSERT_NE(mWeb->mCanvasScaler.Get(), nullptr);
    EXPECT_EQ(mWeb->mCanvasScaler->GetMatchWidthOrHeight(), c.match);
    ASSERT_TRUE(mHost->View(index).frame.has_value());
    const engine::WebViewFrame& f = *mHost->View(index).frame;
    EXPECT_NEAR(f.x, c.frame.x, 0.01);
    EXPECT_NEAR(f.y, c.frame.y, 0.01);
    EXPECT_NEAR(f.width, c.frame.width, 0.01);
    EXPECT_NEAR(f.height, c.frame.height, 0.01);
  }
}

TEST_F(QX_WebViewTest, TheMatchIsSetWhenTheHostIsCreated) {
  engine::Application::screenWidth = 1920;
  engine::Application::screenHeight = 1080;
  // No page is shown on this second component, so the match can only come from its creation. The
  // screen size must therefore be set first.
  QX_WebView& other = engine::GameObject::Create("Other").AddComponent<QX_WebView>();
  ASSERT_NE(other.mCanvasScaler.Get(), nullptr);
  EXPECT_EQ(other.mCanvasScaler->GetMatchWidthOrHeight(), 1.0f);
}

// Addresses come from the server and the package-control file: only http and https pages are
// loaded or handed to the browser; anything else loads nothing and the view closes as usual.
TEST_F(QX_WebViewTest, OnlyWebAddressesAreLoadedOrOpened) {
  // The last entry has an accepted scheme but no host after it, so checking the prefix alone would
  // not be enough.
  const std::vector<std::string> addresses = {
      "", "javascript:alert(document.cookie)", "file:///etc/passwd", "intent://pay#Intent;end", "https://"};
  for (const std::string& url : addresses) {
    SCOPED_TRACE(url);
    mBrowser.clear();
    std::vector<std::string> got;
    const std::size_t index = mHost->ViewCount();
    mMain->WebView_ShowCashPay(url, Into(got));
    ASSERT_EQ(mHost->ViewCount(), index + 1);
    EXPECT_TRUE(mHost->View(index).loads.empty());
    EXPECT_EQ(mHost->View(index).shows, 1);
    // A page error is the second way an address could get out, through the browser, so it is
    // forced for each refused address as well.
    ASSERT_TRUE(mHost->FailPage(index, -1, "failed"));
    Step();
    EXPECT_TRUE(mBrowser.empty());
    ASSERT_TRUE(widgets::Click(PAY_CLOSE));
    EXPECT_EQ(got, std::vector<std::string>{"{false}"});
  }
}

// The desktop host opens a payment page in the system browser itself; the view stays up so
// that its close button starts the order check. When the browser cannot be opened, the page
// error takes the same path as on a device.
TEST_F(QX_WebViewTest, OnTheDesktopHostTheViewStaysForItsCloseButton) {
  // With the scripted host removed, `mHost` sees nothing of this test; the checks rely on
  // `mBrowser`, the view's own state and the answers.
  engine::WebViewHost::Install(nullptr);
  std::vector<std::string> got;
  mMain->WebView_ShowCashPay(PAY_URL, Into(got));
  Step();
  EXPECT_EQ(mBrowser, std::vector<std::string>{PAY_URL});
  EXPECT_TRUE(mWeb->IsShown());
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(widgets::Click(PAY_CLOSE));
  EXPECT_EQ(got, std::vector<std::string>{"{false}"});

  mBrowser.clear();
  // The browser now refuses, yet each request is still noted in `mBrowser`, which is how the two
  // attempts are counted.
  mBrowserOpens = false;
  mMain->WebView_ShowCashPay(PAY_URL, Into(got));
  Step();
  Step();
  // Load failed to open it, then the page error asked the browser again.
  EXPECT_EQ(mBrowser, (std::vector<std::string>{PAY_URL, PAY_URL}));
  EXPECT_TRUE(mWeb->IsShown());
  // Still the single answer from the first half: a browser that fails to open is not reported to
  // the caller.
  EXPECT_EQ(got.size(), 1u);
  ASSERT_TRUE(widgets::Click(PAY_CLOSE));
  EXPECT_EQ(got.size(), 2u);
}

}  // namespace
}  // namespace shoptest
