/*
 * Runs a service window with three panels, a base menu, a scrolling question panel and a feedback
 * form, of which ShowPanel leaves one open. The base panel's buttons send messages, and
 * ServiceCenterWndController answers them by switching the panel or closing the window; the other
 * two panels go back to the base panel by calling their owner directly. Feedback is sent as a web
 * request, and the reply comes back to the form through a callback that looks the window up again.
 */
#include "player/ServiceCenterWnd.h"

#include <optional>
#include <string>
#include <utility>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "player/LanguageChooseWnd.h"
#include "player/ReplyHelpers.h"
#include "player/WndHelpers.h"
#include "player/ZR_Validator.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ServiceCenterWnd);

// --- the layout's names ---
constexpr const char* BASE_PANEL = "BasePanel";
constexpr const char* QUESTION_PANEL = "QuestionPanel";
constexpr const char* ONLINESERVICE_PANEL = "OnlineServicePanel";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* SHEET1_BTN = "Sheet1Btn";
constexpr const char* SHEET2_BTN = "Sheet2Btn";
constexpr const char* SCROLLVIEW_OBJ = "ScrollViewObj";
constexpr const char* SCROLLVIEW = "ScrollView";
constexpr const char* SUBMIT_BTN = "SubmitBtn";
constexpr const char* SUBMIT_DISABLE = "SubmitDisable";
constexpr const char* OPTION_INPUT = "Option_Input";
constexpr const char* LABEL = "Label";

// The tween is expected on the panel's own root object; null when the root or the tween is
// missing.
widgets::TweenScale* TweenOf(const Panel& panel) {
  engine::GameObject* root = panel.panelNode();
  return root ? root->GetComponent<widgets::TweenScale>() : nullptr;
}

// Rewinds before the object goes active, so the end state of the last run isn't what appears
// first.
void Restart(widgets::TweenScale& tween) {
  tween.ResetToBeginning();
  tween.GetGameObject().SetActive(true);
  tween.PlayForward();
}

using wndhelpers::SetActive;

}  // namespace

// --- ServiceCenterWnd ---

ServiceCenterWnd::ServiceCenterWnd()
    : Window("ServiceCenterWnd", EWindowId::ServiceCenterWnd),
      mBasePanel(*this),
      mQuestionPanel(*this),
      mOnlineServicePanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  // Panels are registered here by id, but their objects are bound later, in OnInit.
  AddPanel(BASE_PANEL_ID, &mBasePanel);
  AddPanel(QUESTION_PANEL_ID, &mQuestionPanel);
  AddPanel(ONLINESERVICE_PANEL_ID, &mOnlineServicePanel);
}

void ServiceCenterWnd::OnInit() {
  mBasePanel.Init(Child(BASE_PANEL));
  mQuestionPanel.Init(Child(QUESTION_PANEL));
  mOnlineServicePanel.Init(Child(ONLINESERVICE_PANEL));
}

void ServiceCenterWnd::OnDestroy() {
  mBasePanel.Destroy();
  mQuestionPanel.Destroy();
  mOnlineServicePanel.Destroy();
}

// Each showing starts at the base panel, whichever panel was open before.
void ServiceCenterWnd::OnShow() { ShowPanel(PanelType::Base); }

// Any of the three may be open when the window closes, so all are hidden.
void ServiceCenterWnd::OnHide() {
  mBasePanel.Hide();
  mQuestionPanel.Hide();
  mOnlineServicePanel.Hide();
}

void ServiceCenterWnd::OnUpdate() { mOnlineServicePanel.Update(); }

// Hides the other panels before showing the requested one, so two are never left open together.
// The requested panel isn't hidden first if it is already open.
void ServiceCenterWnd::ShowPanel(PanelType type) {
  if (type != PanelType::Base) mBasePanel.Hide();
  if (type != PanelType::Question) mQuestionPanel.Hide();
  if (type != PanelType::OnlineService) mOnlineServicePanel.Hide();
  switch (type) {
    case PanelType::Base:
      mBasePanel.Show();
      break;
    case PanelType::Question:
      mQuestionPanel.Show();
      break;
    case PanelType::OnlineService:
      mOnlineServicePanel.Show();
      break;
  }
}

// One message object serves all the base buttons; only its cmd changes between sends.
void ServiceCenterWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

// --- BasePanel ---

void ServiceCenterWnd::BasePanel::OnInit() {
  mTweenScale.Reset(TweenOf(*this));
  // Builds a click handler for a given command. The command is captured by value because the
  // handler outlives this call, and the handler also holds the panel pointer, so the buttons are
  // released in OnDestroy.
  auto send = [this](int cmd) { return [this, cmd](engine::GameObject&) { mOwner.Send(cmd); }; };
  mCloseBtn = SetupClickButton(send(BUTTON_BASE_CLOSE), Child(CLOSE_BTN), true);
  mSheet1Btn = SetupClickButton(send(BUTTON_BASE_SHEET1), Child(SHEET1_BTN), true);
  mSheet2Btn = SetupClickButton(send(BUTTON_BASE_SHEET2), Child(SHEET2_BTN), true);
}

void ServiceCenterWnd::BasePanel::OnDestroy() {
  mTweenScale.Reset();
  mCloseBtn.reset();
  mSheet1Btn.reset();
  mSheet2Btn.reset();
}

void ServiceCenterWnd::BasePanel::OnShow() {
  if (widgets::TweenScale* tween = mTweenScale.Get()) Restart(*tween);
}

// --- QuestionPanel ---

void ServiceCenterWnd::QuestionPanel::OnInit() {
  mTweenScale.Reset(TweenOf(*this));
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child(CLOSE_BTN), true);
  // The scroll view sits one level down, inside "ScrollViewObj"; both its components are taken
  // from the same object.
  engine::GameObject* viewObj = Child(SCROLLVIEW_OBJ);
  engine::GameObject* view = viewObj ? Child(SCROLLVIEW, viewObj) : nullptr;
  mScrollViewPanel.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
  mUIScrollView.Reset(view ? view->GetComponent<widgets::UIScrollView>() : nullptr);
}

void ServiceCenterWnd::QuestionPanel::OnDestroy() {
  mTweenScale.Reset();
  mCloseBtn.reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
}

void ServiceCenterWnd::QuestionPanel::OnShow() {
  // The spring is stopped first, since one still running could move the view away again after the
  // reset. Position and clip offset go back to zero together, so that the content and its visible
  // area line up at the start.
  if (widgets::UIScrollView* view = mUIScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* panel = mScrollViewPanel.Get()) {
    panel->GetGameObject().SetLocalPosition(engine::Vector3::Zero());
    panel->SetClipOffset({0, 0});
  }
  if (widgets::TweenScale* tween = mTweenScale.Get()) Restart(*tween);
}

void ServiceCenterWnd::QuestionPanel::OnClickCloseBtn() {
  // This button skips the controller: the window stays open and just the panel changes.
  SoundManager::Instance().PlayWndSound_Close1();
  mOwner.ShowPanel(PanelType::Base);
}

// --- OnlineServicePanel ---

void ServiceCenterWnd::OnlineServicePanel::OnInit() {
  mTweenScale.Reset(TweenOf(*this));
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child(CLOSE_BTN), true);
  engine::GameObject* input = Child(OPTION_INPUT);
  mOptionInput.Reset(input ? input->GetComponent<widgets::UIInput>() : nullptr);
  mOptionInputLabel.Reset(input ? Control<widgets::UILabel>(LABEL, input) : nullptr);
  // Both objects are kept because OnUpdate swaps them. mSubmitBtn has to be bound before
  // SetupClickButton below reads it.
  mSubmitBtn.Reset(Child(SUBMIT_BTN));
  mSubmitDisable.Reset(Child(SUBMIT_DISABLE));
  mSubmitButton =
      SetupClickButton([this](engine::GameObject&) { OnClickSubmitBtn(); }, mSubmitBtn.Get(), true);
}

void ServiceCenterWnd::OnlineServicePanel::OnDestroy() {
  mTweenScale.Reset();
  mCloseBtn.reset();
  mOptionInput.Reset();
  mOptionInputLabel.Reset();
  mSubmitBtn.Reset();
  mSubmitDisable.Reset();
  mSubmitButton.reset();
}

void ServiceCenterWnd::OnlineServicePanel::OnShow() {
  widgets::TweenScale* tween = mTweenScale.Get();
  if (!tween) return;
  Restart(*tween);
  // Each opening starts with an empty input, and the two submit objects are set to match it until
  // OnUpdate takes over.
  if (widgets::UIInput* input = mOptionInput.Get()) input->SetValue(std::string());
  SetActive(mSubmitDisable, true);
  SetActive(mSubmitBtn, false);
  if (widgets::UILabel* label = mOptionInputLabel.Get()) {
    // Font and depth are chosen as a pair: language 0 takes font 0 with DEPTH_UNICODE, and every
    // other language takes font 1 with DEPTH_OTHER.
    const bool unicode = GLOBAL::CurLanguage() == 0;
    label->SetFont(LanguageChooseWndController::SystemFontName(unicode ? 0 : 1));
    label->SetDepth(unicode ? LanguageChooseWndController::DEPTH_UNICODE
                            : LanguageChooseWndController::DEPTH_OTHER);
  }
}

// Reads the input on each update instead of waiting for a change event, so clearing the text from
// code also switches the button. Exactly one of the two states is asked for each time, and a
// missing input counts as empty.
void ServiceCenterWnd::OnlineServicePanel::OnUpdate() {
  widgets::UIInput* input = mOptionInput.Get();
  const bool typed = input && !input->GetValue().empty();
  SetActive(mSubmitBtn, typed);
  SetActive(mSubmitDisable, !typed);
}

void ServiceCenterWnd::OnlineServicePanel::OnClickCloseBtn() {
  SoundManager::Instance().PlayWndSound_Close1();
  mOwner.ShowPanel(PanelType::Base);
}

void ServiceCenterWnd::OnlineServicePanel::OnClickSubmitBtn() {
  SoundManager::Instance().PlayWndSound_Close1();
  widgets::UIInput* input = mOptionInput.Get();
  const std::string text = input ? input->GetValue() : std::string();
  // Checked here as well, because the button's visibility follows the text only at the next
  // update.
  if (text.empty()) return;
  // A refused text stops before the waiting window opens and stays in the input, so the player can
  // change it.
  if (!ZR_Validator::IsFeedback(text)) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_FEEDBACK_REFUSED);
    return;
  }
  int language = 0;
  // The request carries the tagged form, while the input keeps the text as typed.
  const std::string tagged = LanguageChooseWndController::ToString(text, language);
  // Opened before the request is sent, so that the reply, however early it comes, finds it open
  // and can hide it.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebGLOBAL::SendActionInLogined(
      WebRequest_SubmitFeedback(tagged),
      [](const GLOBAL::Params& Params) {
        // The reply can arrive after the window is gone, so the callback holds no panel pointer
        // and asks for the instance first.
        if (ServiceCenterWnd::HasInstance())
          ServiceCenterWnd::Instance().mOnlineServicePanel.SubmitFeedbackCallback(Params);
      },
      true);
}

void ServiceCenterWnd::OnlineServicePanel::SubmitFeedbackCallback(const GLOBAL::Params& Params) {
  // Done before the reply is read, so the waiting window goes away on success, on an error code
  // and on an unreadable reply alike.
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  // A failure was shown by the sender; the text stays for another try.
  if (!reply || reply->ErrorCode != 0) return;
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_FEEDBACK_SENT);
  // Emptied only after success; the next OnUpdate then brings the disabled submit object back.
  if (widgets::UIInput* input = mOptionInput.Get()) input->SetValue(std::string());
}

// --- ServiceCenterWndUpdateMsg ---

ServiceCenterWndUpdateMsg::ServiceCenterWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- ServiceCenterWndController ---

ServiceCenterWndController::ServiceCenterWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ServiceCenterWnd::Instance();
}

void ServiceCenterWndController::ShowWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
}

// Drops the callback without running it, so a caller who is owed an answer must get it before
// this.
void ServiceCenterWndController::HideWnd() {
  mCallback = nullptr;
  mWindow->Hide();
}

void ServiceCenterWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ServiceCenterWnd::BUTTON_BASE_CLOSE:
      OnBaseClose();
      break;
    case ServiceCenterWnd::BUTTON_BASE_SHEET1:
      OnBaseSheet1();
      break;
    case ServiceCenterWnd::BUTTON_BASE_SHEET2:
      OnBaseSheet2();
      break;
    default:
      break;
  }
}

void ServiceCenterWndController::OnBaseClose() {
  // Has to come before HideWnd, which clears mCallback.
  replyhelpers::AnswerClosed(mCallback, GLOBAL::Params{});
  HideWnd();
}

// Switches the panel inside the open window; the caller's callback stays stored until the base
// panel is closed.
void ServiceCenterWndController::OnBaseSheet1() {
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->ShowPanel(ServiceCenterWnd::PanelType::Question);
}

// Opens the feedback form in the same way, with the window and the stored callback left as they
// are.
void ServiceCenterWndController::OnBaseSheet2() {
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->ShowPanel(ServiceCenterWnd::PanelType::OnlineService);
}
