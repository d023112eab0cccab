#pragma once
// The embedded web view for payment pages and the privacy agreement; a component of a
// scene object of the start-up scene, kept across scene loads. It shows one page at a time,
// framed by the "Image" rectangle of one of its two layout roots, and tells one callback
// when the page was closed.
//
// Layout "QX_WebView" (built in): the canvas root with its scaler, a UI camera, and the
// roots "CashPayRoot" and "ConfidentialityAgreementRoot", each with its "Image" frame and
// its "CloseBtn" bound to OnClickClose.
//
// Only http and https addresses are loaded or handed to the system browser: the addresses
// come from the server and the package-control file, and anything else loads nothing, as an
// empty address does.

#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/WebView.h"
#include "widgets/UICanvasScaler.h"
#include "widgets/UIWidget.h"

// Carries the web view of the page showing; the view goes with the object.
class QX_WebViewObject : public engine::Cloneable<QX_WebViewObject> {
 public:
  QX_WebViewObject() = default;
  QX_WebViewObject(const QX_WebViewObject& other) : engine::Cloneable<QX_WebViewObject>(other) {}
  void OnDestroy() override { mView.reset(); }

  std::unique_ptr<engine::WebView> mView;
};

class QX_WebView : public engine::Cloneable<QX_WebView> {
 public:
  static constexpr const char* LAYOUT_PATH = "Windows/QX_WebView";
  static constexpr const char* WEBVIEW_OBJ_NAME = "mWebViewObj";
  static constexpr double SHOW_FADE_SECONDS = 0.4;
  static constexpr int WINDOW_LAYER = 4;  // above every window
  // Screens at least this wide for their height fit the canvas to the height.
  static constexpr float WIDE_SCREEN_ASPECT = 1.7777778f;

  QX_WebView() = default;
  QX_WebView(const QX_WebView& other) : engine::Cloneable<QX_WebView>(other) {}

  // Builds the layout under this object and fits it to the screen.
  void Awake() override;
  // Keeps the frame on its rectangle when the screen changes.
  void Update() override;

  // Shows the privacy-agreement page; closing it calls the callback.
  void ShowConfidentialityAgreement(const std::string& url, GLOBAL::Callback callback);
  // Shows a payment page; url may be empty. Closing it calls the callback.
  void ShowCashPay(const std::string& url, GLOBAL::Callback callback);
  // Removes the page without calling the callback; hides both roots and the host.
  void ForceClose();
  // The close button: the stored callback gets {false}, then ForceClose.
  void OnClickClose();
  // Match weight 1 (fit to height) on a screen at least 16:9 wide, else 0 (fit to width).
  void MatchScreen();

  bool IsShown() const { return mWebViewObj.Get() != nullptr; }
  // The view of the page showing, or null.
  engine::WebView* CurrentView() const;
  engine::GameObject* Host() const { return mHost.Get(); }

  GLOBAL::Callback mCallback;
  engine::Ref<engine::GameObject> mConfidentialityAgreementRoot;
  engine::Ref<widgets::UIWidget> mConfidentialityAgreementImage;
  engine::Ref<engine::GameObject> mCashPayRoot;
  engine::Ref<widgets::UIWidget> mCashPayImage;
  engine::Ref<widgets::UICanvasScaler> mCanvasScaler;
  engine::Ref<engine::GameObject> mWebViewObj;
  std::string CurURL;

 private:
  void ShowPage(const std::string& url, GLOBAL::Callback callback, bool cashPay);
  // Builds the layout when it is not built yet; false when it is missing (reported once
  // when report is set).
  bool EnsureLayout(bool report);
  // The screen rectangle of a frame widget of the canvas.
  engine::WebViewFrame FrameOf(const widgets::UIWidget& image) const;
  void OnPageError();
  bool OnShouldClose();

  engine::Ref<engine::GameObject> mHost;  // the layout's canvas root
  engine::Ref<widgets::UIWidget> mFrameImage;  // the rectangle the view follows
  engine::WebViewFrame mLastFrame;
  bool mLayoutReported = false;
};
