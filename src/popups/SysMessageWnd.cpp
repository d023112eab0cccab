/*
 * Shows message boxes one after another and gives each caller's callback the button pressed. The
 * controller queues requests; ShowNext takes one when no question is open, and Display stores its
 * callback and fills the window through mMsg. A button hides the window first and then sends a
 * message back to the controller, which answers the callback and moves on. A set mCallback marks
 * an open question, so a hide that leaves it set makes the box return.
 */
#include "popups/SysMessageWnd.h"

#include <utility>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "foundation/SoundService.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::SysMessageWnd);
}

// --- SysMessageWndUpdateMsg ---

SysMessageWndUpdateMsg::SysMessageWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

void SysMessageWndUpdateMsg::Reset() {
  updateWnd = false;
  content.clear();
}

// --- SysMessageWnd ---

SysMessageWnd::SysMessageWnd() : Window("SysMessageWnd", EWindowId::SysMessageWnd), mNormalMsgPanel(*this) {
  // The panel keeps a reference to this window, through which its OK button reaches OnOK.
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(NORMALMSG_PANEL_ID, &mNormalMsgPanel);
}

void SysMessageWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  SetStyle(Panel::STYLE_BLACK_MASK);  // dimmed, and a touch on it does not close the box
  mMask.Reset(Child("Mask__"));
  engine::GameObject* box = Child("MessageBox");
  mCloseBtn =
      box ? SetupClickButton([this](engine::GameObject&) { OnClickBtnClose(); }, Child("CloseBtn", box), true)
          : nullptr;
  mNormalMsgPanel.Init(box ? Child("NormalMsg1", box) : nullptr);
}

void SysMessageWnd::NormalMsgPanel::OnInit() {
  mContent.Reset(Control<widgets::UILabel>("Content"));
  mCancel.Reset(Child("Cancel"));
  mBtnOk = SetupClickButton([this](engine::GameObject&) { mOwner.OnOK(); }, Child("BtnOk"), true);
}

void SysMessageWnd::NormalMsgPanel::OnDestroy() {
  mContent.Reset();
  mCancel.Reset();
  mBtnOk.reset();
}

void SysMessageWnd::OnDestroy() {
  mNormalMsgPanel.Destroy();
  ResetDepthDestory();
  mMask.Reset();
  mCloseBtn.reset();
}

void SysMessageWnd::OnShow() {
  ResetDepthShow(depth() * 100);
  mNormalMsgPanel.Hide();  // the refresh fills and shows it
}

void SysMessageWnd::OnHide() {
  mNormalMsgPanel.Hide();
  // Runs on every hide, whatever caused it; the controller tells the causes apart by its own
  // state.
  if (mOnHidden) mOnHidden();
}

void SysMessageWnd::OnRefresh() {
  auto* msg = dynamic_cast<SysMessageWndUpdateMsg*>(updateMsg());
  // A message is dropped unless the window is already shown, so the controller calls Show before
  // it sends one.
  if (!msg || !isShow() || !msg->updateWnd || msg->style != 1) return;
  ResetDepthShow(depth() * 100);  // a box shown again while up has a new depth
  if (engine::GameObject* mask = mMask.Get()) mask->SetActive(msg->mask);
  if (widgets::UILabel* label = mNormalMsgPanel.mContent.Get()) label->SetText(msg->content);
  mNormalMsgPanel.Show();
}

void SysMessageWnd::OnClose() {
  // Hidden before the message goes out: the answer may open the next box at once, and a later Hide
  // would close that one.
  Hide();
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void SysMessageWnd::OnOK() {
  Hide();
  mNotifyMsg.cmd = BUTTON_OK;
  SendMessage(&mNotifyMsg);
}

void SysMessageWnd::ResetDepthShow(int depth) {
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth);
}

// --- SysMessageWndController ---

SysMessageWndController::SysMessageWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SysMessageWnd::Instance();
  // The window can be hidden when the controller no longer exists; the check avoids calling
  // Instance() then.
  mWindow->mOnHidden = [] {
    if (HasInstance()) Instance().OnWindowHidden();
  };
}

void SysMessageWndController::ShowNormalMsg1(const std::string& content, Callback callback, bool mask,
                                             std::shared_ptr<GLOBAL::Params> Params) {
  mWaiting.push_back({content, std::move(callback), mask, std::move(Params)});
  ShowNext();
}

// A box without a callback never counts as asking, so the next request replaces it at once. A box
// due to return still counts while it is hidden.
bool SysMessageWndController::IsAsking() const { return mCallback && (mWindow->isShow() || mShowAgainDue); }

void SysMessageWndController::OnWindowHidden() {
  // A button's hide is followed at once by its message, which answers the caller; a hide
  // from outside is not, and the box comes back next frame.
  if (!mCallback) return;
  mShowAgainDue = true;
  mHiddenPump.Ensure();
}

void SysMessageWndController::ShowHiddenBoxAgain() {
  mHiddenPump.Remove();
  // After a button press the pump may still be running, but Answer has cleared the flag, so
  // nothing is shown again.
  if (!mShowAgainDue) return;
  mShowAgainDue = false;
  if (!mCallback) {
    ShowNext();
    return;
  }
  if (mWindow->isShow()) return;
  ShowWnd();
  // mMsg still holds the text and mask that Display stored. Reset is not called here because it
  // would clear the text.
  mMsg.updateWnd = true;
  mMsg.style = 1;
  HandleMessage(&mMsg);
}

void SysMessageWndController::DropWaiting() {
  mWaiting.clear();
  // A box on screen keeps its callback and can still be answered; one that is hidden and due back
  // is dropped unanswered.
  if (!mShowAgainDue) return;
  mShowAgainDue = false;
  mCallback = nullptr;
  mHiddenPump.Remove();
}

// Compares the pointers, not what they point to, so null matches a request made without Params.
// mParams stays set after an answer and counts only while IsAsking holds.
bool SysMessageWndController::IsPending(const std::shared_ptr<GLOBAL::Params>& Params) const {
  if (IsAsking() && mParams == Params) return true;
  for (const Request& r : mWaiting)
    if (r.params == Params) return true;
  return false;
}

void SysMessageWndController::ShowNext() {
  // With A (no callback), B (callback) and C waiting, A is shown and replaced at once by B, and C
  // waits for B's answer. Each request leaves the queue before it is displayed, so a nested call
  // cannot show it twice.
  while (!mWaiting.empty() && !IsAsking()) {
    Request next = std::move(mWaiting.front());
    mWaiting.pop_front();
    Display(std::move(next));
  }
}

void SysMessageWndController::Display(Request request) {
  mShowAgainDue = false;
  // Callback and params are in place before the window opens, so a hide from then on already
  // belongs to this request.
  mCallback = std::move(request.callback);
  mParams = std::move(request.params);
  ShowWnd();
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.style = 1;
  mMsg.content = std::move(request.content);
  mMsg.mask = request.mask;
  HandleMessage(&mMsg);
}

// An id without a text still opens a box, with empty content.
void SysMessageWndController::ShowNormalMsg1(int stringID, Callback callback, bool mask,
                                             std::shared_ptr<GLOBAL::Params> Params) {
  ShowNormalMsg1(ZR_StringCfgManager::Instance().GetContent(stringID).value_or(std::string()),
                 std::move(callback), mask, std::move(Params));
}

void SysMessageWndController::ShowWnd() {
  SoundService::PlayWndSound(SoundService::WndSound::Open2);
  // Shown again even when up: the box comes above whatever was shown since.
  mWindow->Show();
}

void SysMessageWndController::HideWnd() {
  // Cleared before the hide, or OnWindowHidden would bring the box back. The caller gets no
  // answer.
  mCallback = nullptr;
  mShowAgainDue = false;
  mWindow->Hide();
  ShowNext();
}

void SysMessageWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case SysMessageWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case SysMessageWnd::BUTTON_OK:
      OnOK();
      break;
    default:
      break;
  }
}

void SysMessageWndController::OnClose() {
  SoundService::PlayWndSound(SoundService::WndSound::Close1);
  if (mCallback) Answer(false);
  ShowNext();
}

void SysMessageWndController::OnOK() {
  // With a callback no sound is played here; closing plays one either way.
  if (mCallback)
    Answer(true);
  else
    SoundService::PlayWndSound(SoundService::WndSound::Close1);
  ShowNext();
}

void SysMessageWndController::Answer(bool ok) {
  // Cleared before the call: a callback that opens the box again is not answered twice, and
  // the boxes waiting behind it may come up.
  mShowAgainDue = false;
  Callback callback = std::exchange(mCallback, nullptr);
  // Copied first because the callback may open another box, and Display would then replace
  // mParams.
  std::shared_ptr<GLOBAL::Params> params = mParams;
  callback(ok, std::move(params));
}
