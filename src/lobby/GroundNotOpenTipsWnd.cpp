/*
 * Asks the player to confirm or dismiss a message and reports the answer through a callback.
 * ShowNormalMsg1 stores the callback and its parameters, shows the window and sends the text, and
 * OnRefresh fills the message panel and reveals it. A press hides the window and sends a command
 * back, which HandleMessage routes to the controller's OnOK or OnClose. There is room for one
 * waiting callback, so a caller that shows the box again takes the place of the one before.
 */
#include "lobby/GroundNotOpenTipsWnd.h"

#include <utility>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundNotOpenTipsWnd);

// --- the layout's names ---
constexpr const char* SOUND_BG = "sound_bg";
constexpr const char* MASK = "Mask__";
constexpr const char* MESSAGE_BOX = "MessageBox";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* NORMAL_MSG = "NormalMsg1";
constexpr const char* CONTENT = "Content";
constexpr const char* BTN_OK = "BtnOk";

}  // namespace

// --- GroundNotOpenTipsWndUpdateMsg ---

GroundNotOpenTipsWndUpdateMsg::GroundNotOpenTipsWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- GroundNotOpenTipsWnd ---

GroundNotOpenTipsWnd::GroundNotOpenTipsWnd()
    : Window("GroundNotOpenTipsWnd", EWindowId::GroundNotOpenTipsWnd), mNormalMsgPanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  // The window gets a pointer to its own member, so the panel lives exactly as long as the window
  // does.
  AddPanel(NORMALMSG_PANEL_ID, &mNormalMsgPanel);
}

void GroundNotOpenTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* sound = Child(SOUND_BG);
  if (!sound) sound = root;  // the source may sit on the root itself
  mSoundBg.Reset(sound ? sound->GetComponent<engine::AudioSource>() : nullptr);
  SetStyle(Panel::STYLE_BLACK_MASK);
  mMask.Reset(Child(MASK));
  engine::GameObject* box = Child(MESSAGE_BOX);
  // Without the box object there is no close button, and the message panel is initialised with
  // null.
  mCloseBtn = box ? SetupClickButton([this](engine::GameObject&) { OnClose(); }, Child(CLOSE_BTN, box), true)
                  : nullptr;
  mNormalMsgPanel.Init(box ? Child(NORMAL_MSG, box) : nullptr);
}

void GroundNotOpenTipsWnd::NormalMsgPanel::OnInit() {
  mContent.Reset(Control<widgets::UILabel>(CONTENT));
  mBtnOk = SetupClickButton([this](engine::GameObject&) { mOwner.OnOK(); }, Child(BTN_OK), true);
}

void GroundNotOpenTipsWnd::NormalMsgPanel::OnDestroy() {
  mContent.Reset();
  mBtnOk.reset();
}

void GroundNotOpenTipsWnd::OnDestroy() {
  mNormalMsgPanel.Destroy();
  mSoundBg.Reset();
  mRootPanel.Reset();
  mMask.Reset();
  mCloseBtn.reset();
}

void GroundNotOpenTipsWnd::OnShow() {
  // The volume is read at each show, so a changed setting takes effect here the next time the box
  // opens.
  if (engine::AudioSource* source = mSoundBg.Get()) source->SetVolume(SoundManager::Instance().mSoundVolume);
  if (widgets::UIPanel* panel = mRootPanel.Get()) panel->SetSortingOrder(depth() * 100);
  mNormalMsgPanel.Hide();  // the refresh fills and shows it
}

void GroundNotOpenTipsWnd::OnRefresh() {
  auto* msg = dynamic_cast<GroundNotOpenTipsWndUpdateMsg*>(updateMsg());
  // Style 1 is the only one drawn. With another style the method leaves before the panel is shown,
  // so the panel stays hidden as OnShow left it.
  if (!msg || !isShow() || !msg->updateWnd || msg->style != 1) return;
  if (widgets::UIPanel* panel = mRootPanel.Get()) panel->SetSortingOrder(depth() * 100);
  if (engine::GameObject* mask = mMask.Get()) mask->SetActive(msg->mask);
  if (widgets::UILabel* label = mNormalMsgPanel.mContent.Get()) label->SetText(msg->content);
  mNormalMsgPanel.Show();
}

void GroundNotOpenTipsWnd::OnClose() {
  Hide();
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void GroundNotOpenTipsWnd::OnOK() {
  Hide();
  mNotifyMsg.cmd = BUTTON_OK;
  SendMessage(&mNotifyMsg);
}

// --- GroundNotOpenTipsWndController ---

GroundNotOpenTipsWndController::GroundNotOpenTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundNotOpenTipsWnd::Instance();
}

void GroundNotOpenTipsWndController::ShowNormalMsg1(int stringID, Callback callback, bool mask,
                                                    std::shared_ptr<GLOBAL::Params> Params) {
  // Looks the text up and leaves the rest to the other overload; callback and parameters are moved
  // on, not copied.
  ShowNormalMsg1(ZR_StringCfgManager::Instance().GetContent(stringID).value_or(std::string()),
                 std::move(callback), mask, std::move(Params));
}

void GroundNotOpenTipsWndController::ShowNormalMsg1(const std::string& content, Callback callback, bool mask,
                                                    std::shared_ptr<GLOBAL::Params> Params) {
  // The earlier callback is dropped without being called, even if its box still waits for an
  // answer.
  mCallback = std::move(callback);
  mParams = std::move(Params);
  SoundManager::Instance().PlayWndSound_Open2();
  mWindow->Show();
  // Reset clears the flag and the text but not style and mask, so both must be set again at each
  // show or the last caller's mask would carry over.
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.style = 1;
  mMsg.content = content;
  mMsg.mask = mask;
  HandleMessage(&mMsg);
}

void GroundNotOpenTipsWndController::HideWnd() { mWindow->Hide(); }

void GroundNotOpenTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundNotOpenTipsWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case GroundNotOpenTipsWnd::BUTTON_OK:
      OnOK();
      break;
    default:
      break;
  }
}

void GroundNotOpenTipsWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  // Without a callback the sound is all that a close press does here.
  if (!mCallback) return;
  // Copies: the callback may show the box again and replace both.
  Callback callback = mCallback;
  // The parameters are passed as a shared pointer by value, so the callee keeps them alive even
  // when a new show replaces the member.
  callback(false, mParams);
}

void GroundNotOpenTipsWndController::OnOK() {
  // The close sound is played here only when no callback waits; with one, OK makes no sound of its
  // own.
  if (!mCallback) {
    SoundManager::Instance().PlayWndSound_Close1();
    return;
  }
  // Runs on a copy as in OnClose: a callback that shows the box again assigns mCallback, which
  // would destroy the function while it is still running.
  Callback callback = mCallback;
  callback(true, mParams);
}
