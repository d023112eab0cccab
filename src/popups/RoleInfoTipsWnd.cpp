/*
 * Runs a popup that appears, waits and closes by its own clock. The controller's show calls give
 * up on empty text, restart the window and then hand it a message, from which OnRefresh takes the
 * text and the look. OnUpdate moves mStatu from opening through shown and closing to done, with
 * the end of each timed step in mStatuEndTime. The window has to be shown before the message
 * arrives: OnShow hides both looks, and OnRefresh ignores a window that is not shown.
 */
#include "popups/RoleInfoTipsWnd.h"

#include "tables/ZR_ErrorCodeString.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/SoundService.h"
#include "widgets/UIEventListener.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::RoleInfoTipsWnd);
float Now() { return static_cast<float>(engine::Time::time()); }

// Null for a null object, so OnInit can pass on a child it did not find.
template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

// --- RoleInfoTipsWndUpdateMsg ---

RoleInfoTipsWndUpdateMsg::RoleInfoTipsWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- RoleInfoTipsWnd ---

RoleInfoTipsWnd::RoleInfoTipsWnd() : Window("RoleInfoTipsWnd", EWindowId::RoleInfoTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void RoleInfoTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(ComponentOf<engine::Animator>(root));
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  engine::GameObject* looks = Child("AniObj", nullptr, false);
  // A nested lookup is skipped when its parent was not found; the reference then stays null and
  // later steps pass over it.
  engine::GameObject* type1 = looks ? Child("Type1", looks) : nullptr;
  engine::GameObject* type2 = looks ? Child("Type2", looks) : nullptr;
  engine::GameObject* up = Child("UpPanel", nullptr, false);
  mResetDepth2.Reset(type1 ? Control<engine::Armature>("Blue", type1) : nullptr);
  mResetDepth3.Reset(type1 ? Control<engine::Renderer>("0StoneSeaweedBubble", type1) : nullptr);
  mResetDepth4.Reset(ComponentOf<widgets::UIPanel>(up));
  mResetDepth5.Reset(type2 ? Control<engine::Armature>("YellowBox", type2) : nullptr);
  mResetDepth6.Reset(type2 ? Control<engine::Renderer>("0StoneSeaweedBubble", type2) : nullptr);

  mTapMask.Reset(Child("Mask__"));
  // The handler captures this window, so OnDestroy takes it off the listener before letting go of
  // the mask.
  if (engine::GameObject* mask = mTapMask.Get())
    widgets::UIEventListener::Get(*mask).mOnClick = [this](engine::GameObject&) { OnClickCloseBtn(); };

  mType1.Reset(type1);
  mType2.Reset(type2);
  // This "AniObj" lies under UpPanel and is not the parent of the looks, so hiding a look does not
  // hide its label.
  engine::GameObject* texts = up ? Child("AniObj", up) : nullptr;
  mType1Content.Reset(texts ? Control<widgets::UILabel>("Type1Tips", texts) : nullptr);
  mType2Content.Reset(texts ? Control<widgets::UILabel>("Type2Tips", texts) : nullptr);
}

void RoleInfoTipsWnd::OnDestroy() {
  if (engine::GameObject* mask = mTapMask.Get())
    if (auto* listener = mask->GetComponent<widgets::UIEventListener>()) listener->mOnClick = nullptr;
  mTapMask.Reset();
  mWndAniCon.Reset();
  mType1.Reset();
  mType2.Reset();
  mType1Content.Reset();
  mType2Content.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mResetDepth6.Reset();
}

// The field numbers do not give the drawing order: the root panel gets the base, the armatures +1,
// UpPanel +2 and the bubbles +3. At depth() 4 OnShow passes 400, giving 400 to 403; offsets have
// to stay below 100 to keep clear of the next depth.
void RoleInfoTipsWnd::ResetDepthShow(int depth) {
  if (auto* p = mResetDepth1.Get()) p->SetSortingOrder(depth);
  if (auto* a = mResetDepth2.Get()) a->SetSortingOrder(depth + 1);
  if (auto* p = mResetDepth4.Get()) p->SetSortingOrder(depth + 2);
  if (auto* r = mResetDepth3.Get()) r->SetSortingOrder(depth + 3);
  if (auto* r = mResetDepth6.Get()) r->SetSortingOrder(depth + 3);
  if (auto* a = mResetDepth5.Get()) a->SetSortingOrder(depth + 1);
}

void RoleInfoTipsWnd::OnShow() {
  ResetDepthShow(depth() * 100);
  if (engine::GameObject* t = mType1.Get()) t->SetActive(false);
  if (engine::GameObject* t = mType2.Get()) t->SetActive(false);
  mStatu = STATU_OPENING;
  // Shown at 10.0 and updated without delay, the popup is opening until 10.3, shown until 11.3 and
  // hidden at 11.8.
  mStatuEndTime = Now() + OPEN_TIME;
}

void RoleInfoTipsWnd::OnRefresh() {
  auto* msg = dynamic_cast<RoleInfoTipsWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  if (msg->mType != 1 && msg->mType != 2) return;  // no such look: both stay hidden
  const bool first = msg->mType == 1;
  // Both labels are written each time: the unused one is emptied, or its old text would stay
  // beside the new look.
  if (widgets::UILabel* l = mType1Content.Get()) l->SetText(first ? msg->mContent : std::string());
  if (widgets::UILabel* l = mType2Content.Get()) l->SetText(first ? std::string() : msg->mContent);
  if (engine::GameObject* t = mType1.Get()) t->SetActive(first);
  if (engine::GameObject* t = mType2.Get()) t->SetActive(!first);
}

void RoleInfoTipsWnd::OnUpdate() {
  const float now = Now();
  if (mStatu == STATU_OPENING && now >= mStatuEndTime) {
    if (engine::GameObject* root = wndNode()) root->SetLocalScale({1, 1, 1});
    mStatu = STATU_SHOWN;
    // Counted from this frame and not from the old deadline, so a late frame does not shorten the
    // reading time.
    mStatuEndTime = now + SHOWN_TIME;
  } else if (mStatu == STATU_SHOWN && now >= mStatuEndTime) {
    StartClose();
  } else if (mStatu == STATU_CLOSING && now >= mStatuEndTime) {
    // Set before hiding, so no branch here matches again until OnShow restarts the cycle.
    mStatu = STATU_DONE;
    Hide();
  }
}

// A tap while closing has to be ignored, or each one would replay the animation and push the
// deadline back.
void RoleInfoTipsWnd::OnClickCloseBtn() {
  if (mStatu == STATU_SHOWN) StartClose();
}

void RoleInfoTipsWnd::StartClose() {
  mStatu = STATU_CLOSING;
  // The clock ends the closing step, not the animation, so the popup also hides when there is no
  // animator.
  mStatuEndTime = Now() + CLOSE_TIME;
  if (engine::Animator* animator = mWndAniCon.Get()) animator->Play("Close", 0, 0);
}

// --- RoleInfoTipsWndController ---

RoleInfoTipsWndController::RoleInfoTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RoleInfoTipsWnd::Instance();
}

void RoleInfoTipsWndController::Restart() {
  SoundService::PlayWndSound(SoundService::WndSound::Open8);
  mWindow->Hide();
  // A popup that still fades out keeps its timing and only comes back on top.
  mWindow->Show();
}

void RoleInfoTipsWndController::ShowWnd(int type, const std::string& content) {
  if (content.empty()) return;
  // The order matters: a message sent before the window is shown would be dropped by OnRefresh.
  Restart();
  Refresh(type, content);
}

void RoleInfoTipsWndController::ShowWnd(int type, int stringid) {
  ShowWnd(type, ZR_StringCfgManager::Instance().GetContent(stringid).value_or(std::string()));
}

void RoleInfoTipsWndController::ShowErrorCode(std::uint32_t errorCode, const std::string& format_str) {
  std::string text = ZR_ErrorCodeStringManager::Instance().GetContent(errorCode);
  // Tested before Restart, so a code without text leaves a popup already on screen as it is.
  if (text.empty()) return;
  Restart();
  // The server's message is an argument of the table's text, never a format of its own.
  if (!format_str.empty()) text = engine::StringFormat::Format(text, format_str);
  Refresh(1, text);
}

void RoleInfoTipsWndController::Refresh(int type, const std::string& content) {
  // Reset clears only updateWnd; the look and the text are overwritten here. The window receives
  // the address of mMsg, which is a member and so outlives this call.
  mMsg.Reset();
  mMsg.mType = type;
  mMsg.mContent = content;
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
}

void RoleInfoTipsWndController::HideWnd() { mWindow->Hide(); }

void RoleInfoTipsWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) mWindow->SetUpdateMsg(msg);
}
