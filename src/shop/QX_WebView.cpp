/*
 * Shows one web page at a time inside a frame of the layout and reports its closing. Both public
 * show calls run through ShowPage, which removes the previous page, creates a fresh view on its
 * own child object, wires its events and switches on the matching root. From then on Update keeps
 * the view on its frame rectangle. A click on the close button or the view's own close request
 * ends in OnClickClose, which answers the stored callback and tears the page down through
 * ForceClose.
 */
#include "shop/QX_WebView.h"

#include <utility>

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "widgets/UIButton.h"
#include "widgets/WindowLayers.h"

namespace {

// An address the view may load or hand to the browser: http or https only.
bool Loadable(const std::string& url) { return engine::DeviceServices::IsWebAddress(url); }

}  // namespace

void QX_WebView::Awake() {
  EnsureLayout(false);
  MatchScreen();
}

// Safe to call repeatedly: once the host exists it returns at once. Awake calls it with report
// off, so a failure there stays silent and ShowPage tries again.
bool QX_WebView::EnsureLayout(bool report) {
  if (mHost.Get()) return true;
  std::shared_ptr<engine::LayoutTemplate> layout = engine::Resources::Load<engine::LayoutTemplate>(LAYOUT_PATH);
  const engine::GameObject* root = layout ? layout->GetTemplate() : nullptr;
  if (!root) {
    // Reported once, when a page is shown without it: the page still shows, framed by nothing.
    if (report && !mLayoutReported) GLOBAL::LogError(std::string("QX_WebView: cannot load the layout ") + LAYOUT_PATH +
                     (layout ? " (" + layout->GetError() + ")" : std::string()));
    if (report) mLayoutReported = true;
    return false;
  }
  engine::GameObject& host = engine::Instantiate(*root, &GetGameObject(), false);
  host.SetLayerRecursively(widgets::EngineLayerOf(WINDOW_LAYER));
  // The host stays hidden until ShowPage has set up a page.
  host.SetActive(false);
  mHost.Reset(&host);
  mCanvasScaler.Reset(host.GetComponent<widgets::UICanvasScaler>());
  mCashPayRoot.Reset(host.FindDeep("CashPayRoot"));
  mConfidentialityAgreementRoot.Reset(host.FindDeep("ConfidentialityAgreementRoot"));
  // The handlers hold a reference they check on each click, not a bare this, so a click after the
  // component is gone does nothing.
  engine::Ref<QX_WebView> self(this);
  for (engine::GameObject* pageRoot : {mCashPayRoot.Get(), mConfidentialityAgreementRoot.Get()}) {
    engine::GameObject* close = pageRoot ? pageRoot->FindDeep("CloseBtn") : nullptr;
    auto* button = close ? close->GetComponent<widgets::UIButton>() : nullptr;
    // A root without its button is logged and skipped; the other root is still wired.
    if (!button) {
      GLOBAL::LogError("QX_WebView: the layout lacks a close button");
      continue;
    }
    button->mOnClick.push_back([self] {
      if (QX_WebView* web = self.Get()) web->OnClickClose();
    });
  }
  return true;
}

void QX_WebView::MatchScreen() {
  widgets::UICanvasScaler* scaler = mCanvasScaler.Get();
  // Without a layout there is no scaler and nothing to fit. With one, 1280 x 800 gives 1.6, below
  // the limit, so the weight is 0; a height of 0 also gives 0 and is never divided by.
  if (!scaler) return;
  const int width = engine::Application::screenWidth;
  const int height = engine::Application::screenHeight;
  // In single precision, so that exactly 16:9 (1920 / 1080 rounds to 1.7777778) counts as wide.
  const bool wide =
      height > 0 && static_cast<float>(width) / static_cast<float>(height) >= WIDE_SCREEN_ASPECT;
  scaler->SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
}

void QX_WebView::ShowConfidentialityAgreement(const std::string& url, GLOBAL::Callback callback) {
  ShowPage(url, std::move(callback), false);
}

void QX_WebView::ShowCashPay(const std::string& url, GLOBAL::Callback callback) {
  ShowPage(url, std::move(callback), true);
}

void QX_WebView::ShowPage(const std::string& url, GLOBAL::Callback callback, bool cashPay) {
  EnsureLayout(true);
  MatchScreen();
  ForceClose();  // a page still showing goes, its callback forgotten uncalled
  // Must follow ForceClose, which empties mCallback and would otherwise wipe the new caller's
  // callback.
  mCallback = std::move(callback);
  CurURL = url;

  engine::GameObject& obj = engine::GameObject::Create(WEBVIEW_OBJ_NAME, &GetGameObject());
  mWebViewObj.Reset(&obj);
  QX_WebViewObject& holder = obj.AddComponent<QX_WebViewObject>();
  engine::WebViewSettings settings;
  settings.allowHttpAuthPopUpWindow = true;
  settings.showSpinnerWhileLoading = true;
  settings.loadWithOverviewMode = true;
  settings.openLinksInExternalBrowser = false;
  holder.mView = engine::WebViewHost::Current().Create(settings);
  engine::WebView& view = *holder.mView;

  engine::Ref<engine::GameObject>& root = cashPay ? mCashPayRoot : mConfidentialityAgreementRoot;
  engine::Ref<widgets::UIWidget>& image = cashPay ? mCashPayImage : mConfidentialityAgreementImage;
  // The frame widget is looked up on the first page of its kind and reused later; a failed lookup
  // is repeated on the next page.
  if (!image.Get()) {
    engine::GameObject* frame = root.Get() ? root->FindDeep("Image") : nullptr;
    image.Reset(frame ? frame->GetComponent<widgets::UIWidget>() : nullptr);
  }
  mFrameImage = image;
  // The first frame is set before loading and remembered, so Update stays idle until the rectangle
  // moves. Without a frame widget the view gets no frame at all.
  if (widgets::UIWidget* rect = mFrameImage.Get()) {
    mLastFrame = FrameOf(*rect);
    view.SetFrame(mLastFrame);
  }

  if (Loadable(url)) view.Load(url);
  view.Show(SHOW_FADE_SECONDS);

  engine::Ref<QX_WebView> self(this);
  // Only payment pages react to a load error; the agreement page has no such handler.
  if (cashPay)
    view.onPageError = [self](const std::string&, int, const std::string&) {
      if (QX_WebView* web = self.Get()) web->OnPageError();
    };
  view.onShouldClose = [self] {
    QX_WebView* web = self.Get();
    // With the component gone nobody is left to decide, so the view may close.
    return web ? web->OnShouldClose() : true;
  };

  if (engine::GameObject* shown = root.Get()) shown->SetActive(true);
  engine::GameObject* other = (cashPay ? mConfidentialityAgreementRoot : mCashPayRoot).Get();
  if (other) other->SetActive(false);
  if (engine::GameObject* host = mHost.Get()) host->SetActive(true);
}

// Null at each missing step: no page object, no holder on it, or a view already released by
// ForceClose.
engine::WebView* QX_WebView::CurrentView() const {
  engine::GameObject* obj = mWebViewObj.Get();
  QX_WebViewObject* holder = obj ? obj->GetComponent<QX_WebViewObject>() : nullptr;
  return holder ? holder->mView.get() : nullptr;
}

void QX_WebView::OnPageError() {
  engine::WebView* view = CurrentView();
  if (!view) return;
  // With the handler removed, a later close request from the view no longer reaches OnClickClose;
  // the layout's close button still does. The address opened below is the one given to ShowPage,
  // not the one that failed.
  view->onShouldClose = nullptr;
  view->CleanCache();
  // The page goes to the system browser; the view stays for its close button.
  if (Loadable(CurURL)) engine::DeviceServices::OpenURL(CurURL);
}

bool QX_WebView::OnShouldClose() {
  if (engine::WebView* view = CurrentView()) {
    view->onShouldClose = nullptr;
    view->CleanCache();
  }
  OnClickClose();
  return true;
}

void QX_WebView::OnClickClose() {
  // The member is emptied before the call, so a close arriving while the callback runs cannot
  // answer it a second time.
  GLOBAL::Callback callback = std::exchange(mCallback, nullptr);
  if (callback) callback(GLOBAL::Params{false});
  ForceClose();
}

// Works with no page showing too, since each reference is checked first. The layout itself stays
// built for the next page.
void QX_WebView::ForceClose() {
  if (engine::GameObject* obj = mWebViewObj.Get()) {
    // The view goes now, not at the end of the frame: none of its events may reach the
    // page shown after it.
    if (auto* holder = obj->GetComponent<QX_WebViewObject>()) holder->mView.reset();
    engine::Destroy(obj);
  }
  mWebViewObj.Reset();
  mFrameImage.Reset();
  if (engine::GameObject* root = mCashPayRoot.Get()) root->SetActive(false);
  if (engine::GameObject* root = mConfidentialityAgreementRoot.Get()) root->SetActive(false);
  if (engine::GameObject* host = mHost.Get()) host->SetActive(false);
  mCallback = nullptr;
}

// Worked example: on a 1920 x 1080 screen with scale 1.5, a frame from -400 to 400 around the
// canvas centre starts at x = 960 - 600 = 360 and is 800 * 1.5 = 1200 pixels wide.
engine::WebViewFrame QX_WebView::FrameOf(const widgets::UIWidget& image) const {
  const int width = engine::Application::screenWidth;
  const int height = engine::Application::screenHeight;
  const widgets::UICanvasScaler* scaler = mCanvasScaler.Get();
  const float scale = scaler ? scaler->ScaleFactor(width, height) : 1.0f;
  // The rectangle in canvas units around the canvas centre, then in screen pixels from the
  // bottom-left corner.
  engine::Vector3 origin{0, 0, 0};
  // Subtracting the host's position makes the result independent of where the canvas stands in the
  // scene.
  if (engine::GameObject* host = mHost.Get()) origin = host->GetPosition();
  const engine::GameObject& go = image.GetGameObject();
  const engine::Vector2 lo = image.GetLocalMin(), hi = image.GetLocalMax();
  const engine::Vector3 a = go.TransformPoint({lo.x, lo.y, 0});
  const engine::Vector3 b = go.TransformPoint({hi.x, hi.y, 0});
  engine::WebViewFrame frame;
  frame.x = static_cast<float>(width) / 2 + (a.x - origin.x) * scale;
  frame.y = static_cast<float>(height) / 2 + (a.y - origin.y) * scale;
  frame.width = (b.x - a.x) * scale;
  frame.height = (b.y - a.y) * scale;
  return frame;
}

void QX_WebView::Update() {
  widgets::UIWidget* rect = mFrameImage.Get();
  engine::WebView* view = CurrentView();
  if (!rect || !view) return;
  const engine::WebViewFrame frame = FrameOf(*rect);
  // An exact comparison is enough: an unmoved rectangle on an unchanged screen computes the same
  // floats again, and the view is only touched when one of the four values differs.
  if (frame.x == mLastFrame.x && frame.y == mLastFrame.y && frame.width == mLastFrame.width &&
      frame.height == mLastFrame.height)
    return;
  mLastFrame = frame;
  view->SetFrame(frame);
}
