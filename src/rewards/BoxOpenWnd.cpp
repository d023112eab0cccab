/*
 * Plays a chest opening as a chain of timed states and then hands the rewards to the reward
 * window. The controller packs the items into its message, shows the window and delivers the
 * message; OnRefresh starts the chain and OnUpdate moves it on as the end times pass. The opened
 * chest stays until Move2Hide starts the closing, after which the window sends BUTTON_CLOSE and
 * the controller hides it and runs the caller's callback. With no items, or when the window does
 * not show, the callback runs at once instead.
 */
#include "rewards/BoxOpenWnd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tables/ZR_CannonLevelTipsConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/Time.h"
#include "rewards/BoxOpenWndController.h"
#include "rewards/ChestSlots.h"
#include "rewards/RewardGettedWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::BoxOpenWnd);

float Now() { return static_cast<float>(engine::Time::time()); }

// Accepts null, as do the two helpers below, so a node absent from the layout leaves an empty
// reference and its steps are skipped without stopping the sequence.
template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void SetSprite(widgets::UISprite* sprite, const std::string& name) {
  if (sprite) sprite->SetSpriteName(name);
}

}  // namespace

BoxOpenWndUpdateMsg::BoxOpenWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- the window ---

BoxOpenWnd::BoxOpenWnd() : Window("BoxOpenWnd", EWindowId::BoxOpenWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Looks up child nodes only under a parent that was found, so a missing parent leaves its whole
// group of references empty. The names must match the layout exactly.
void BoxOpenWnd::OnInit() {
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(wndNode()));
  mMask.Reset(Child("Mask__"));
  mMaskAniCon.Reset(ComponentOf<engine::Animator>(mMask.Get()));
  mRibbons.Reset(Child("CaiDai1"));
  const char* ribbons[4] = {"Piaodai_jin", "Piaodai_lam", "Piaodai_hong", "Piaodai_"};
  // Runs to the size of mRibbonDepths, so the name list must have at least that many entries.
  for (std::size_t k = 0; k < mRibbonDepths.size(); ++k)
    mRibbonDepths[k].Reset(mRibbons ? Control<engine::Renderer>(ribbons[k], mRibbons.Get()) : nullptr);
  mBoxIn.Reset(Child("BaoXiang_JinRu"));
  mBoxInAniCon.Reset(ComponentOf<engine::Animator>(mBoxIn.Get()));
  engine::GameObject* inPanel = mBoxIn ? Child("IconPanel", mBoxIn.Get()) : nullptr;
  mIconPanels[0].Reset(ComponentOf<widgets::UIPanel>(inPanel));
  mBoxInIcon.Reset(inPanel ? Control<widgets::UISprite>("Icon", inPanel) : nullptr);
  mEffectDepths[0].Reset(mBoxIn ? Control<engine::Renderer>("XingXing", mBoxIn.Get()) : nullptr);
  mEffectDepths[1].Reset(mBoxIn ? Control<engine::Renderer>("ShanGuang", mBoxIn.Get()) : nullptr);
  mBoxOpen.Reset(Child("BaoXiang_DaKai"));
  mBoxOpenAniCon.Reset(ComponentOf<engine::Animator>(mBoxOpen.Get()));
  engine::GameObject* openPanel = mBoxOpen ? Child("IconPanel", mBoxOpen.Get()) : nullptr;
  mIconPanels[1].Reset(ComponentOf<widgets::UIPanel>(openPanel));
  mBoxCloseIcon.Reset(openPanel ? Control<widgets::UISprite>("Icon_Close", openPanel) : nullptr);
  mBoxOpenIcon.Reset(openPanel ? Control<widgets::UISprite>("Icon_Open", openPanel) : nullptr);
}

void BoxOpenWnd::OnDestroy() {
  mResetDepth1.Reset();
  mMask.Reset();
  mMaskAniCon.Reset();
  mRibbons.Reset();
  for (auto& r : mRibbonDepths) r.Reset();
  mBoxIn.Reset();
  mBoxInAniCon.Reset();
  mBoxOpen.Reset();
  mBoxOpenAniCon.Reset();
  for (auto& p : mIconPanels) p.Reset();
  for (auto& r : mEffectDepths) r.Reset();
  mBoxInIcon.Reset();
  mBoxCloseIcon.Reset();
  mBoxOpenIcon.Reset();
}

void BoxOpenWnd::OnShow() {
  // Spreads the parts over sorting orders inside the window's own block of 100: at depth 5 the
  // panel gets 500, the effects 501, the chest icons 502 and the ribbons 503. The offsets must
  // stay below 100 to keep clear of the next depth.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  for (auto& r : mRibbonDepths)
    if (engine::Renderer* x = r.Get()) x->SetSortingOrder(base + 3);
  for (auto& p : mIconPanels)
    if (widgets::UIPanel* x = p.Get()) x->SetSortingOrder(base + 2);
  for (auto& r : mEffectDepths)
    if (engine::Renderer* x = r.Get()) x->SetSortingOrder(base + 1);
  // Everything starts hidden and idle; the chest appears when StartChest runs, so the message has
  // to be delivered after Show.
  SetShown(mRibbons.Get(), false);
  SetShown(mMask.Get(), false);
  SetShown(mBoxIn.Get(), false);
  SetShown(mBoxOpen.Get(), false);
  mState = STATE_IDLE;
}

void BoxOpenWnd::StartChest(const BoxOpenWndUpdateMsg& msg) {
  // Keeps the count within the slots, and the items are stored in the window because they are
  // needed later, when the opening has ended.
  mItemInfoNum = std::clamp(msg.mItemInfoNum, 0, BoxOpenWndUpdateMsg::ITEM_MAX);
  mItemInfos = msg.mItemInfos;
  SetShown(mRibbons.Get(), true);
  SetShown(mMask.Get(), true);
  SetShown(mBoxIn.Get(), true);
  SetShown(mBoxOpen.Get(), false);
  // A level without a tips row leaves the chest sprites empty.
  const ZR_CannonLevelTipsConfigManager& tips = ZR_CannonLevelTipsConfigManager::Instance();
  const std::string big = tips.BigIcon(msg.mCannonLv).value_or(std::string());
  const std::string small = tips.SmallIcon(msg.mCannonLv).value_or(std::string());
  SetSprite(mBoxInIcon.Get(), big);
  // The same sprite as on the entering chest, so the picture carries over when OnUpdate swaps the
  // two objects.
  SetSprite(mBoxCloseIcon.Get(), big);
  SetSprite(mBoxOpenIcon.Get(), small);
  mState = STATE_INTRO;
  mStateEndTime = Now() + INTRO_TIME;
}

void BoxOpenWnd::OnRefresh() {
  auto* msg = dynamic_cast<BoxOpenWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateWnd) StartChest(*msg);
  // Closing can start from whichever state the chest is in. Started during the intro or the
  // opening, it replaces that state, and the reward window is then not opened.
  if (msg->updateMove2Hide) {
    mState = STATE_CLOSING;
    // The end is timed by the clock, not by the animator, so the close message goes out even if
    // the mask has no animator.
    mStateEndTime = Now() + CLOSE_TIME;
    if (engine::Animator* a = mMaskAniCon.Get()) a->Play("Close", 0, 0);
  }
}

// Takes at most one step per frame. The idle, opened and closed states have no timer and wait for
// a message.
void BoxOpenWnd::OnUpdate() {
  const float now = Now();
  switch (mState) {
    case STATE_INTRO:
      if (now >= mStateEndTime) {
        SetShown(mBoxIn.Get(), false);
        SetShown(mBoxOpen.Get(), true);
        mState = STATE_OPENING;
        // Counted from the current frame, not from the planned end: if the intro was due at 10.0
        // and this frame comes at 10.3, the opening lasts until 10.3 plus OPEN_TIME, so a slow
        // frame does not shorten it.
        mStateEndTime = now + OPEN_TIME;
      }
      break;
    case STATE_OPENING:
      if (now >= mStateEndTime) {
        SetShown(mRibbons.Get(), false);
        // Leaving STATE_OPENING first makes sure the reward window is opened once per chest.
        mState = STATE_OPENED;
        RewardGettedWndController::Instance().ShowWnd(mItemInfos, mItemInfoNum, nullptr);
      }
      break;
    case STATE_CLOSING:
      if (now >= mStateEndTime) {
        // Set before sending, because the message leads to the caller's callback, which may start
        // another chest; setting it afterwards could overwrite that chest's state.
        mState = STATE_CLOSED;
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      }
      break;
    default:
      break;
  }
}

// --- the controller ---

BoxOpenWndController::BoxOpenWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &BoxOpenWnd::Instance();
}

void BoxOpenWndController::ShowWnd(int cannonLevel, int item1Type, std::int64_t item1Num, int item2Type,
                                   std::int64_t item2Num, int item3Type, std::int64_t item3Num, int item4Type,
                                   std::int64_t item4Num, int item5Type, std::int64_t item5Num, int item6Type,
                                   std::int64_t item6Num, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mMsg.Reset();
  const int n = chestslots::Fill(mMsg.mItemInfos,
                                 {{{item1Type, item1Num},
                                   {item2Type, item2Num},
                                   {item3Type, item3Num},
                                   {item4Type, item4Num},
                                   {item5Type, item5Num},
                                   {item6Type, item6Num}}},
                                 false);
  if (n == 0) {
    if (mCallback) {
      // Runs a copy, since the callback may call ShowWnd again and replace mCallback while it is
      // still executing.
      GLOBAL::Callback now = mCallback;
      now(GLOBAL::Params{});
    }
    return;
  }
  // Show comes before the message: OnShow resets the window to idle, and OnRefresh ignores
  // messages while it is hidden.
  mWindow->Show();
  if (!mWindow->isShow()) {
    // No layout to show: the caller's next step must not wait for a close that never comes.
    if (GLOBAL::Callback now = mCallback) now(GLOBAL::Params{});
    return;
  }
  mMsg.mItemInfoNum = n;
  mMsg.mCannonLv = cannonLevel;
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void BoxOpenWndController::Move2Hide() {
  // Without a visible window there is no closing to play, and the callback is not run from here.
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateMove2Hide = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void BoxOpenWndController::HideWnd() { mWindow->Hide(); }

void BoxOpenWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case BoxOpenWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void BoxOpenWndController::OnClose() {
  // Hides first, so a next chest opened by the callback is not hidden again. mCallback itself
  // stays set until the next ShowWnd replaces it.
  HideWnd();
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  }
}
