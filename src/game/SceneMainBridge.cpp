// The entry object's Android bridge and its web-view forwarding.

#include <optional>
#include <string_view>
#include <utility>

#include "foundation/GLOBAL.h"
#include "platform/GooglePayProduct.h"
#include "game/SceneMain.h"
#include "engine/Log.h"
#include "engine/MaskSecret.h"
#include "engine/NumberParse.h"
#include "engine/StringFormat.h"
#include "shop/QX_WebView.h"

namespace {

// The fields of an answer; an empty text has none.
std::vector<std::string> SplitFields(const std::string& message) {
  std::vector<std::string> fields;
  if (message.empty()) return fields;
  std::string_view rest = message;
  // Empty fields are kept so that later ones hold their positions: "a||b" gives "a", "" and "b",
  // and "a|" gives "a" and "".
  while (true) {
    std::size_t bar = rest.find('|');
    fields.emplace_back(rest.substr(0, bar));
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return fields;
}

// Calls a pending callback with a copy, so that the callback may replace itself.
void Answer(const GLOBAL::Callback& pending, const GLOBAL::Params& params) {
  GLOBAL::Callback callback = pending;
  // An empty callback is skipped. The member itself stays set after the call, until a later
  // request replaces or clears it.
  if (callback) callback(params);
}

// Has the same int and text layout as a parsed answer, so a callback can read both fields without
// first asking which kind it got.
GLOBAL::Params FacebookFailure() { return GLOBAL::Params{1, std::string()}; }

// "code|text" of a Facebook answer: {code, text}, or {1, ""} when malformed.
GLOBAL::Params ParseFacebookAnswer(const std::string& message) {
  std::vector<std::string> f = SplitFields(message);
  // "0|abc" gives {0, "abc"}, while "0|" and "x|abc" both count as malformed. Fields after the
  // second are ignored.
  if (f.size() >= 2 && !f[0].empty() && !f[1].empty())
    if (auto code = engine::NumberParse::ParseInt(f[0])) return GLOBAL::Params{*code, f[1]};
  return FacebookFailure();
}

}  // namespace

// --- reaching the activity --------------------------------------------------------------

bool SceneMain::GetActivity() {
  if (m_curActivity) return true;
  engine::AndroidBridge& bridge = engine::AndroidBridge::Current();
  // The class is kept apart from the activity, so when only the activity lookup fails, the next
  // call repeats just that step.
  if (!m_activityClass) m_activityClass = bridge.FindClass(ANDROID_ACTIVITY_CLASS);
  if (m_activityClass) m_curActivity = bridge.GetStaticObjectField(m_activityClass, ANDROID_CURRENT_ACTIVITY);
  if (!m_curActivity) {
    engine::LogError("SceneMain: no Android activity");
    return false;
  }
  return true;
}

bool SceneMain::CallActivity(const std::string& method, const std::vector<engine::AndroidValue>& args) {
  if (!GetActivity()) return false;
  // Success here means that the call went through, not that the action worked. For purchases, ads,
  // Facebook log-in and sharing, the outcome comes later through OnAndroidMessage.
  if (engine::AndroidBridge::Current().Call(m_curActivity, method, args)) return true;
  engine::LogError("SceneMain: the Android call " + method + " failed");
  return false;
}

// --- calls to the Android side ----------------------------------------------------------

void SceneMain::JX_GooglePay_PayItem(int eCashPay, int shopID, const std::string& orderId,
                                     GLOBAL::Callback callback) {
  // Stored before the first check because the failure paths below answer through the member. There
  // is one slot, so a new purchase replaces the callback of one still waiting.
  mJXGooglePayCallback = std::move(callback);
  std::string productId = GooglePayProduct::GetProductID(eCashPay, shopID);
  if (productId.empty()) {
    Answer(mJXGooglePayCallback, GLOBAL::Params{false});
    GLOBAL::Log(engine::StringFormat::Format("string.IsNullOrEmpty(buykey) eCashPay:{0}   shopID:{1}",
                                             eCashPay, shopID));
    return;
  }
  // An order without an id is named after the other two numbers: eCashPay 3 and shopID 12 give
  // "3_12_".
  std::string order =
      orderId.empty() ? engine::StringFormat::Format("{0}_{1}_{2}", eCashPay, shopID, orderId) : orderId;
  // A purchase that cannot reach the Android side is answered at once, so the pay flow ends.
  if (!CallActivity("JX_GooglePay", {eCashPay, shopID, order, productId}))
    Answer(mJXGooglePayCallback, GLOBAL::Params{false});
}

void SceneMain::JX_GooglePay_PayConsume(int eCashPay, int shopID, const std::string& token) {
  // Consuming ends the purchase for its caller: a purchase result that arrives after this finds no
  // callback and is dropped until the next purchase sets one.
  mJXGooglePayCallback = nullptr;
  std::string productId = GooglePayProduct::GetProductID(eCashPay, shopID);
  if (productId.empty()) {
    GLOBAL::Log(engine::StringFormat::Format("string.IsNullOrEmpty(buykey) eCashPay:{0}   shopID:{1}",
                                             eCashPay, shopID));
    return;
  }
  CallActivity("JX_GooglePayConsume", {eCashPay, shopID, token, productId});
}

void SceneMain::JX_GooglePay_CopyTextToClipboard(const std::string& text) {
  CallActivity("CopyTextToClipboard", {text});
}

bool SceneMain::JX_IsInstalledPackage(const std::string& packageName) {
  if (!GetActivity()) return false;
  // Goes to the bridge directly because CallActivity tells only whether a call succeeded, not what
  // it returned.
  std::optional<bool> installed =
      engine::AndroidBridge::Current().CallBool(m_curActivity, "JX_IsInstalledPackage", {packageName});
  // A failed call gives the same false as a package that is not installed.
  return installed.value_or(false);
}

void SceneMain::ShowGoogleAdMob(GLOBAL::Callback callback) {
  mJXGoogleAdMobCallback = std::move(callback);
  if (!CallActivity("JX_GoogleAdMob", {GLOBAL::AdMobUnitID}))
    Answer(mJXGoogleAdMobCallback, GLOBAL::Params{false});
}

void SceneMain::JX_OpenOtherApp(const std::string& packageName) {
  CallActivity("jxOpenPackage", {packageName});
}

void SceneMain::JX_FacebookLogin(GLOBAL::Callback callback) {
  mJXFacebookLoginCallback = std::move(callback);
  // A log-in that cannot be started is answered at once with the malformed-answer result, so the
  // caller is not left waiting.
  if (!CallActivity("jxFacebookLogin", {})) Answer(mJXFacebookLoginCallback, FacebookFailure());
}

void SceneMain::JX_FacebookLogOut() { CallActivity("jxFacebookLogOut", {}); }

void SceneMain::JX_FacebookShare(GLOBAL::Callback callback, const std::string& share_url) {
  mJXFacebookShareCallback = std::move(callback);
  if (!CallActivity("jxFacebookShare", {share_url})) Answer(mJXFacebookShareCallback, FacebookFailure());
}

// --- answers from the Android side ------------------------------------------------------

void SceneMain::OnAndroidMessage(const std::string& method, const std::string& message) {
  // Answers carry order ids, purchase tokens and login texts: only a masked form is logged.
  GLOBAL::Log(method + " " + engine::MaskSecret(message));
  // These names are a contract with the Android side. A name that matches none of them is only
  // logged, and no callback runs.
  if (method == "JX_GooglePayResult")
    JX_GooglePayResult(message);
  else if (method == "JX_GoogleAdMobResult")
    JX_GoogleAdMobResult(message);
  else if (method == "JX_FacebookLoginResult")
    JX_FacebookLoginResult(message);
  else if (method == "JX_FacebookShareResult")
    JX_FacebookShareResult(message);
  else
    GLOBAL::LogWarning("SceneMain: unknown Android answer " + method);
}

void SceneMain::JX_GooglePayResult(const std::string& message) {
  std::vector<std::string> f = SplitFields(message);
  // The layout is eCashPay|shopID|text|text|code|text. "3|12|A|B|0|C" gives {true, 3, 12, "A",
  // "B", "C"}; a missing field, an unreadable number or a code other than 0 gives {false}.
  if (f.size() >= 6 && !f[0].empty() && !f[1].empty() && !f[4].empty()) {
    std::optional<int> eCashPay = engine::NumberParse::ParseInt(f[0]);
    // Each number is parsed only if the one before it was readable. A filled code therefore proves
    // that eCashPay and shopID are filled too, which the dereferences below rely on.
    std::optional<int> shopID = eCashPay ? engine::NumberParse::ParseInt(f[1]) : std::nullopt;
    std::optional<int> code = shopID ? engine::NumberParse::ParseInt(f[4]) : std::nullopt;
    if (code && *code == 0) {
      Answer(mJXGooglePayCallback, GLOBAL::Params{true, *eCashPay, *shopID, f[2], f[3], f[5]});
      return;
    }
  }
  Answer(mJXGooglePayCallback, GLOBAL::Params{false});
}

void SceneMain::JX_GoogleAdMobResult(const std::string& message) {
  int code = 0;
  int value = 0;
  std::vector<std::string> f = SplitFields(message);
  if (f.size() >= 2 && !f[0].empty() && !f[1].empty()) {
    // The second field is parsed first and decides whether the first counts: "1|50" gives {1, 50},
    // "1|x" gives {0, 0} and "x|50" gives {0, 50}.
    if (auto v = engine::NumberParse::ParseInt(f[1])) {
      value = *v;
      code = engine::NumberParse::ParseInt(f[0]).value_or(0);
    }
  }
  Answer(mJXGoogleAdMobCallback, GLOBAL::Params{code, value});
}

void SceneMain::JX_FacebookLoginResult(const std::string& message) {
  Answer(mJXFacebookLoginCallback, ParseFacebookAnswer(message));
}

void SceneMain::JX_FacebookShareResult(const std::string& message) {
  Answer(mJXFacebookShareCallback, ParseFacebookAnswer(message));
}

// --- web view ---------------------------------------------------------------------------

void SceneMain::WebView_ShowConfidentialityAgreement(const std::string& url, GLOBAL::Callback callback) {
  if (QX_WebView* web = mWebView.Get()) {
    // The callback is moved only on this path, which returns, so the fallback below still has it
    // to report the failure.
    web->ShowConfidentialityAgreement(url, std::move(callback));
    return;
  }
  GLOBAL::LogError("SceneMain: no web view for the privacy agreement");
  if (callback) callback(GLOBAL::Params{false});
}

void SceneMain::WebView_ShowCashPay(const std::string& url, GLOBAL::Callback callback) {
  // As with the agreement page, a missing web view is answered with {false} at once, so the
  // payment flow gets a reply either way.
  if (QX_WebView* web = mWebView.Get()) {
    web->ShowCashPay(url, std::move(callback));
    return;
  }
  GLOBAL::LogError("SceneMain: no web view for the payment page");
  if (callback) callback(GLOBAL::Params{false});
}

void SceneMain::WebView_Close() {
  if (QX_WebView* web = mWebView.Get()) web->ForceClose();
}
