#pragma once
// The embedded web view for payment pages and the privacy agreement; a component of a
// scene object of the start-up scene.

#include <memory>
#include <string>

#include "core/GLOBAL.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/WebView.h"

class QX_WebView : public engine::Cloneable<QX_WebView> {
 public:
  QX_WebView() = default;
  QX_WebView(const QX_WebView& other) : engine::Cloneable<QX_WebView>(other), mCallback(other.mCallback) {}

  // Shows the privacy-agreement page; closing it calls the callback.
  void ShowConfidentialityAgreement(const std::string& url, GLOBAL::Callback callback);
  // Shows a payment page; closing it calls the callback.
  void ShowCashPay(const std::string& url, GLOBAL::Callback callback);
  // Its close button: the pending callback gets {false}, then the view closes.
  void OnClickClose();
  // Closes the view without calling the callback.
  void ForceClose();
  bool IsShown() const { return mView != nullptr; }

  GLOBAL::Callback mCallback;

 private:
  void ShowPage(const std::string& url, GLOBAL::Callback callback);

  std::unique_ptr<engine::WebView> mView;
};
