#include "shop/QX_WebView.h"

#include <utility>

void QX_WebView::OnClickClose() {
  GLOBAL::Callback callback = std::exchange(mCallback, nullptr);
  if (callback) callback(GLOBAL::Params{false});
  ForceClose();
}

void QX_WebView::ForceClose() { mCallback = nullptr; }
