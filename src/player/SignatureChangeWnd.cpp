/*
 * Lets the player edit a signature and sends it to the server once it passes validation and
 * differs from the stored one. The window gates its buttons with mStatu, which runs from 1
 * (opening) to 2 (ready) to 3 (closing), and hands clicks to the controller as messages. The
 * controller compares, tags and sends the text, and on success updates the shared player record
 * before it answers the caller's callback and hides the window.
 */
#include "player/SignatureChangeWnd.h"

#include <utility>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ZR_Validator.h"
#include "player/ReplyHelpers.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SignatureChangeWnd);

// An id without content yields an empty string, so a label goes blank instead of failing.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

}  // namespace

SignatureChangeWndUpdateMsg::SignatureChangeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- SignatureChangeWnd ---

SignatureChangeWnd::SignatureChangeWnd() : Window("SignatureChangeWnd", EWindowId::SignatureChangeWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void SignatureChangeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(root);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child("CloseBtn", ani), true);
  engine::GameObject* okOuter = Child("OKBtn", ani, false);
  // The button sits inside a node of the same name, so the lookup is done twice; if there is no
  // inner node, the outer one serves as the button.
  engine::GameObject* ok = okOuter ? Child("OKBtn", okOuter, false) : nullptr;
  if (!ok) ok = okOuter;
  mOKBtn = SetupClickButton([this](engine::GameObject&) { OnClickOKBtn(); }, ok, true);
  engine::GameObject* input = Child("NickNameInput", ani);
  mNickNameInput.Reset(input ? input->GetComponent<widgets::UIInput>() : nullptr);
  mNickNameInputLabel.Reset(input ? Control<widgets::UILabel>("Label", input) : nullptr);
  if (widgets::UILabel* title = Control<widgets::UILabel>("Title", ani)) title->SetText(Text(TEXT_TITLE));
  if (ok)
    if (widgets::UILabel* label = Control<widgets::UILabel>("Label", ok)) label->SetText(Text(TEXT_OK));
}

void SignatureChangeWnd::OnDestroy() {
  mWndAniCon.Reset();
  mResetDepth1.Reset();
  mNickNameInput.Reset();
  mNickNameInputLabel.Reset();
  mCloseBtn.reset();
  mOKBtn.reset();
}

void SignatureChangeWnd::OnShow() {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
  const bool unicode = GLOBAL::CurLanguage() == 0;
  if (widgets::UILabel* label = mNickNameInputLabel.Get()) {
    // Depth, font and hint all follow the current language, chosen again at each show because the
    // language can change between two openings.
    label->SetDepth(unicode ? LanguageChooseWndController::DEPTH_UNICODE
                            : LanguageChooseWndController::DEPTH_OTHER);
    label->SetFont(LanguageChooseWndController::SystemFontName(unicode ? 0 : 1));
  }
  if (widgets::UIInput* input = mNickNameInput.Get()) {
    input->mDefaultText = Text(unicode ? TEXT_HINT_UNICODE : TEXT_HINT_OTHER);
    input->SetValue("");
  }
  mStatu = 1;
  // Clicks are ignored until this time has passed: shown at 10.0, the window becomes ready in the
  // first update at or after 10.3.
  mStatuEndTime = engine::Time::time() + OPEN_SECONDS;
}

void SignatureChangeWnd::OnUpdate() {
  if (mStatu == 1 && engine::Time::time() >= mStatuEndTime) {
    mStatu = 2;
    // Sets full size when the opening ends, whatever scale the node has reached by then.
    if (engine::GameObject* g = mWndAniCon.Get()) g->SetLocalScale(engine::Vector3{1, 1, 1});
  }
}

void SignatureChangeWnd::OnClickCloseBtn() {
  if (mStatu != 2) return;
  // Leaving state 2 makes a second click do nothing, so one opening sends a single close command.
  // OnShow starts the cycle again.
  mStatu = 3;
  mNotifyMsg.cmd = BUTTON_STARTCLOSE;
  SendMessage(&mNotifyMsg);
}

void SignatureChangeWnd::OnClickOKBtn() {
  // Unlike closing, OK leaves the state at 2, so the player can correct a refused text or retry
  // after a failed request.
  if (mStatu != 2) return;
  widgets::UIInput* input = mNickNameInput.Get();
  const std::string text = input ? input->GetValue() : std::string();
  if (!ZR_Validator::IsSignature(text)) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_INVALID);
    return;
  }
  mNotifyMsg.cmd = BUTTON_OK;
  // The receiver casts arg3 to exactly std::string; with another type, such as const char*, the
  // cast gives null and the click is dropped.
  mNotifyMsg.arg3 = text;
  SendMessage(&mNotifyMsg);
}

// --- SignatureChangeWndController ---

SignatureChangeWndController::SignatureChangeWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SignatureChangeWnd::Instance();
}

void SignatureChangeWndController::ShowWnd(GLOBAL::Callback callback) {
  // Hides a window that may still be open before showing it anew. This does not run the earlier
  // callback, which is simply replaced below.
  HideWnd();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
}

void SignatureChangeWndController::HideWnd() { mWindow->Hide(); }

void SignatureChangeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case SignatureChangeWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case SignatureChangeWnd::BUTTON_OK:
      if (const std::string* text = std::any_cast<std::string>(&msg->arg3)) OnOK(*text);
      break;
    case SignatureChangeWnd::BUTTON_STARTCLOSE:
      OnStartClose();
      break;
    default:
      break;
  }
}

void SignatureChangeWndController::OnStartClose() {
  // Reached from the close button and after a successful change, so the caller is answered in both
  // cases, before the window hides.
  replyhelpers::AnswerClosed(mCallback, GLOBAL::Params{});
  HideWnd();
}

void SignatureChangeWndController::OnOK(const std::string& str) {
  const std::string stored = PlayerDataGLOBAL::mPlayerData
                                 ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szSignature
                                 : std::string();
  int language = 0;
  // The stored value carries a language tag, so it is decoded first; comparing it raw with the
  // typed text would miss an unchanged signature.
  const std::string current = LanguageChooseWndController::GetString(stored, language);
  if ((str.empty() && current.empty()) || str == current) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_UNCHANGED);
    return;
  }
  const std::string tagged = LanguageChooseWndController::ToString(str, language);
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebRequest_SignatureChange request(tagged);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(EActionID::ChangeSignature), request, request.Data,
                             [](const GLOBAL::Params& Params) {
                               SignatureChangeWndController::Instance().SignatureChangeCallback(Params);
                             });
}

void SignatureChangeWndController::SignatureChangeCallback(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  // Returning here leaves the editor open with its text, ready for another try.
  if (!reply || reply->ErrorCode != 0) return;
  std::optional<WebResponse_SignatureChangeData> data =
      WebParse<WebResponse_SignatureChangeData>(reply->Data);
  PlayerData* record = PlayerDataGLOBAL::mPlayerData.get();
  if (!data || !record) return;
  // Takes the server's version, not the typed text. It has to be in the tagged form, because OnOK
  // decodes this field the next time.
  record->mRoleBaseData.szSignature = data->Signature;
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_CHANGED);
  // Comes after the record is updated, so a callback that reads the player data finds the new
  // signature.
  OnStartClose();
}
