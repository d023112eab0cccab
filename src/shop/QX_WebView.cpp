#include "shop/QX_WebView.h"

#include <utility>

void QX_WebView::ShowConfidentialityAgreement(const std::string& url, GLOBAL::Callback callback) {
  ShowPage(url, std::move(callback));
}

void QX_WebView::ShowCashPay(const std::string& url, GLOBAL::Callback callback) {
  ShowPage(url, std::move(callback));
}

void QX_WebView::ShowPage(const std::string& url, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  if (!mView) {
    mView = engine::WebViewHost::Current().Create(engine::WebViewSettings{});
    // The view asking to close (back key, refused page) counts as the close button.
    mView->onShouldClose = [this] {
      OnClickClose();
      return true;
    };
  }
  mView->Load(url);
  mView->Show(0);
}

void QX_WebView::OnClickClose() {
  GLOBAL::Callback callback = std::exchange(mCallback, nullptr);
  if (callback) callback(GLOBAL::Params{false});
  ForceClose();
}

void QX_WebView::ForceClose() {
  mCallback = nullptr;
  mView.reset();
}
