/*
 * Plays the gift window as a timed sequence held in mStatu: 1 closed, 2 waiting, 3 opening, 4
 * showing the reward, 5 finished. OnShow starts it, OnUpdate moves it on once mStatuEndTime is
 * reached, and the two buttons can only cut short states 2 and 4. Untouched, the gift opens after
 * about 13.3 seconds, the claim goes out at 14.3 and the window closes at 34.3, plus frame delays.
 */
#include "tasks/FestivalActivityWnd.h"

#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tasks/FestivalActivityWndController.h"
#include "windows/EGameMsg.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FestivalActivityWnd);

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

FestivalActivityWndUpdateMsg::FestivalActivityWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

FestivalActivityWnd::FestivalActivityWnd() : Window("FestivalActivityWnd", EWindowId::FestivalActivityWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void FestivalActivityWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mOpenPanel.Reset(Child("OpenPanel"));
  mRewardPanel.Reset(Child("RewardPanel"));
  mRewardUIPanel.Reset(mRewardPanel ? mRewardPanel->GetComponent<widgets::UIPanel>() : nullptr);
  mOpenGift.Reset(mOpenPanel ? Control<engine::Armature>("Gift", mOpenPanel.Get()) : nullptr);
  mRewardGift.Reset(mRewardPanel ? Control<engine::Armature>("Gift", mRewardPanel.Get()) : nullptr);
  engine::GameObject* iconBg = mRewardPanel ? Child("IconBg", Child("IconNode", mRewardPanel.Get())) : nullptr;
  mIcon.Reset(iconBg ? Control<widgets::UISprite>("Sprite", iconBg) : nullptr);
  engine::GameObject* numNode = mRewardPanel ? Child("NumNode", mRewardPanel.Get()) : nullptr;
  mItemNum.Reset(numNode ? Control<widgets::UILabel>("ItemNum", numNode) : nullptr);
  // Both buttons are looked up from the window and not from the panels that get switched, so their
  // handlers check mStatu to ignore clicks at the wrong time.
  mGetButton = SetupClickButton([this](engine::GameObject&) { OnClickGet(); }, Child("GetBtn"), true);
  mShareButton = SetupClickButton([this](engine::GameObject&) { OnClickShare(); }, Child("FBShareBtn"), true);
}

void FestivalActivityWnd::OnDestroy() {
  mOpenPanel.Reset();
  mRewardPanel.Reset();
  mOpenGift.Reset();
  mRewardGift.Reset();
  mIcon.Reset();
  mItemNum.Reset();
  mPanel.Reset();
  mRewardUIPanel.Reset();
  mGetButton.reset();
  mShareButton.reset();
}

void FestivalActivityWnd::OnShow() {
  // The first reward; a gift without rewards shows an empty icon and count.
  const auto data = FestivalActivityWndController::FestivalActivityData();
  const bool any = data && !data->RewardItems.empty();
  if (widgets::UISprite* s = mIcon.Get())
    s->SetSpriteName(any ? ZR_ItemTypeConfigManager::GetNormalIcon(data->RewardItems.front().ItemType) : "");
  if (widgets::UILabel* l = mItemNum.Get())
    l->SetText(any ? GLOBAL::NumToShowString(data->RewardItems.front().ItemNum) : "");
  SetActive(mOpenPanel.Get(), true);
  SetActive(mRewardPanel.Get(), false);
  if (engine::Armature* a = mOpenGift.Get()) a->Play(GIFT_ANIMATION, 1);
  // With depth 4 the layers are 400 for the window, 401 and 402 for the two gifts, and 403 for the
  // reward panel, so the icon and count lie over the gift.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mRewardUIPanel.Get()) p->SetSortingOrder(base + 3);
  if (engine::Armature* a = mOpenGift.Get()) a->SetSortingOrder(base + 1);
  if (engine::Armature* a = mRewardGift.Get()) a->SetSortingOrder(base + 2);
  Enter(1, CLOSED_SECONDS);
}

// The time is counted from now, not from the planned end of the last state, so a long frame delays
// the sequence but skips no state.
void FestivalActivityWnd::Enter(int statu, double seconds) {
  mStatu = statu;
  mStatuStartTime = engine::Time::time();
  mStatuEndTime = mStatuStartTime + seconds;
}

void FestivalActivityWnd::OpenGift() {
  SetActive(mOpenPanel.Get(), false);
  SetActive(mRewardPanel.Get(), true);
  if (engine::Armature* a = mRewardGift.Get()) a->Play(GIFT_ANIMATION, 1);
  Enter(3, OPENING_SECONDS);
}

void FestivalActivityWnd::Close() {
  // Set first, so that a later update or click finds no state to act on and the close message goes
  // out once.
  mStatu = 5;
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
  SetActive(mOpenPanel.Get(), false);
  SetActive(mRewardPanel.Get(), false);
}

void FestivalActivityWnd::OnUpdate() {
  const double now = engine::Time::time();
  if (now < mStatuEndTime) return;
  switch (mStatu) {
    case 1:
      Enter(2, WAIT_SECONDS);
      break;
    case 2:
      OpenGift();
      break;
    case 3:
      // State 4 is entered before the claim is sent, so the next update cannot send it again.
      Enter(4, SHOWING_SECONDS);
      mNotifyMsg.cmd = BUTTON_GET;
      SendMessage(&mNotifyMsg);
      break;
    case 4:
      Close();
      break;
    default:
      break;
  }
}

void FestivalActivityWnd::OnClickGet() {
  if (mStatu == 2) OpenGift();
}

void FestivalActivityWnd::OnClickShare() {
  // By state 4 the claim message has already been sent, so closing early does not skip it.
  if (mStatu == 4) Close();
}
