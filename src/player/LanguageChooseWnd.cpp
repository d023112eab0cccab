/*
 * Lets the player pick one of two Burmese encodings, and tags, untags and displays typed text by
 * such a choice. While the window is open the choice lives in its check marks, and it reaches the
 * preferences only when the player confirms. Confirming sends a message to the controller, which
 * hides the window and runs the kept callback. The static text helpers work without the window
 * being shown.
 */
#include "player/LanguageChooseWnd.h"

#include <vector>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"
#include "engine/NumberParse.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/WndHelpers.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::LanguageChooseWnd);
// The names the built-in system fonts have ("SystemFont/Unicode_New", "SystemFont/Zawgyi-One").
constexpr const char* kSystemFontNames[2] = {"Unicode_New", "Zawgyi-One"};

using wndhelpers::SetActive;

// Ignores a missing object, and replaces the object's click handler rather than adding a second
// one.
void OnClick(engine::GameObject* go, std::function<void()> handler) {
  if (!go) return;
  widgets::UIEventListener::Get(*go).mOnClick = [handler = std::move(handler)](engine::GameObject&) {
    handler();
  };
}

}  // namespace

// --- LanguageChooseWnd ---

LanguageChooseWnd::LanguageChooseWnd() : Window("LanguageChooseWnd", EWindowId::LanguageChooseWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void LanguageChooseWnd::OnInit() {
  mSureBtn = SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child("SureBtn"), true);
  OnClick(Child("Sheet1Btn"), [this] { OnClickSheet1Btn(); });
  OnClick(Child("Sheet2Btn"), [this] { OnClickSheet2Btn(); });
  engine::GameObject* root = wndNode();
  mTweenScale.Reset(root ? root->GetComponent<widgets::TweenScale>() : nullptr);
  mTick1.Reset(Child("Tick1"));
  mTick2.Reset(Child("Tick2"));
  const ZR_StringCfgManager& texts = ZR_StringCfgManager::Instance();
  if (widgets::UILabel* title = Control<widgets::UILabel>("Title"))
    title->SetText(texts.GetContent(TITLE_STRING_ID).value_or(std::string()));
  if (engine::GameObject* sure = Child("SureBtn"))
    if (widgets::UILabel* label = Control<widgets::UILabel>("Label", sure))
      label->SetText(texts.GetContent(SURE_STRING_ID).value_or(std::string()));
}

void LanguageChooseWnd::OnDestroy() {
  mTweenScale.Reset();
  mTick1.Reset();
  mTick2.Reset();
  mSureBtn.reset();
}

void LanguageChooseWnd::OnShow() {
  // With nothing stored the default 0 marks the first sheet; a stored number other than 0 marks
  // the second.
  Mark(engine::PlayerPrefs::GetInt(GLOBAL::SAVEKEY_LANGUAGE, 0) == 0);
  if (widgets::TweenScale* tween = mTweenScale.Get()) {
    tween->ResetToBeginning();
    tween->GetGameObject().SetActive(true);
    tween->PlayForward();
  }
}

// Turns one mark on and the other off. Nothing is saved here, so the marks are the only record of
// an unconfirmed choice.
void LanguageChooseWnd::Mark(bool first) {
  SetActive(mTick1, first);
  SetActive(mTick2, !first);
}

void LanguageChooseWnd::OnClickSheet1Btn() { Mark(true); }

void LanguageChooseWnd::OnClickSheet2Btn() { Mark(false); }

void LanguageChooseWnd::OnClickCloseBtn() {
  // The choice is read back from the first mark; if that object is missing, the result is
  // ZawgyiOne.
  engine::GameObject* tick1 = mTick1.Get();
  const auto language = tick1 && tick1->GetActiveSelf() ? ELanguageType::Unicode : ELanguageType::ZawgyiOne;
  // Saved before the message goes out, because the controller's callback can run during
  // SendMessage and should find the new language.
  engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, static_cast<int>(language));
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

// --- LanguageChooseWndController ---

LanguageChooseWndController::LanguageChooseWndController() {
  // The window's messages carry this MSG as their major number, which is how its confirm click
  // arrives in HandleMessage.
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LanguageChooseWnd::Instance();
}

std::string LanguageChooseWndController::ToString(std::string_view input, int& language) {
  language = GLOBAL::CurLanguage();
  // An empty text gets no tag, though language is already filled in. "Hi" written under language 1
  // becomes "Hi|1".
  if (input.empty()) return std::string(input);
  return engine::StringFormat::Format(TAG_FORMAT, {std::string(input), language});
}

std::string LanguageChooseWndController::GetString(std::string_view input, int& language) {
  return std::string(GetStringView(input, language));
}

// The result points into input, so it is valid only as long as input's characters are; GetString
// makes a copy for longer use. "Abc|0" gives "Abc" with language 0, while "Abc" and "Abc|x" both
// give "Abc" with language 1.
std::string_view LanguageChooseWndController::GetStringView(std::string_view input, int& language) {
  language = static_cast<int>(ELanguageType::ZawgyiOne);
  if (input.empty()) return input;
  const std::size_t bar = input.find('|');
  if (bar == std::string_view::npos) return input;
  std::string_view tag = input.substr(bar + 1);
  // Ends the number at a second bar; without one, the whole rest is taken.
  tag = tag.substr(0, tag.find('|'));
  if (std::optional<std::int32_t> number = engine::NumberParse::ParseInt(tag)) language = *number;
  return input.substr(0, bar);
}

std::string LanguageChooseWndController::SystemFontName(int index) {
  // Folds indices other than 0 to 1, so the two-entry name array is read within its range.
  index = index == 0 ? 0 : 1;
  if (WindowManager::HasInstance())
    if (const auto& font = WindowManager::Instance().mSystemUIFonts[index]) return font->GetName();
  return kSystemFontNames[index];
}

void LanguageChooseWndController::SetNickName(std::string_view nickName, widgets::UILabel* label,
                                              bool blodFlag) {
  if (!label) return;
  int language = 0;
  const std::string_view name = GetStringView(nickName, language);
  // The tag may hold numbers beyond 0 and 1, so whatever is not 0 takes font 1, and DEPTH_OTHER
  // below.
  label->SetFont(SystemFontName(language != 0 ? 1 : 0));
  label->SetDepth(language == 0 ? DEPTH_UNICODE : DEPTH_OTHER);
  if (blodFlag)
    label->SetTextEscaped("[b]", name, "[/b]");
  else
    label->SetTextEscaped({}, name);
}

void LanguageChooseWndController::SetName(std::string_view name, widgets::UILabel* label) {
  if (!label) return;
  if (name.empty()) {
    // An empty name clears the label but leaves its depth as it was.
    label->SetText(std::string());
    return;
  }
  int language = 0;
  label->SetTextEscaped({}, GetStringView(name, language));
  label->SetDepth(language == 0 ? DEPTH_UNICODE : DEPTH_OTHER);
}

void LanguageChooseWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void LanguageChooseWndController::HideWnd() { mWindow->Hide(); }

void LanguageChooseWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case LanguageChooseWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void LanguageChooseWndController::OnClose() {
  // Hidden before the callback runs, so that a callback showing the window again is not undone.
  HideWnd();
  if (mCallback) {
    // The callback may show the window again and replace itself: call a copy.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}
