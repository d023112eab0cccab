/*
 * Runs the prize wheel as a state machine stepped by OnUpdate, while the controller passes server
 * answers in through one reused update message. State 0 counts down, OnStartPress enters 1 and
 * sends the start, OnRefresh enters 2 with the answered slot, and OnUpdate alone goes on through 3
 * and 4 to 6. The highlight's position is computed from the time since mCoverTime, not added up
 * per frame, so a change into a moving state must set mCoverTime as well. OnRefresh drops messages
 * while the window is not shown, so showing comes first.
 */
#include "minigames/MysteriousturntableWnd.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayPhase.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MysteriousturntableWnd);
constexpr int EFFECT_ID_BASE = 37;
// The position formulas in OnUpdate contain these two times as plain numbers (t - 2, 8 * a), so a
// new value here needs new formulas there.
constexpr float SPEED_UP_SECONDS = 2;
constexpr float STEADY_END_SECONDS = 5;
// Must equal mMoveA times SPEED_UP_SECONDS (6 * 2), or the highlight's speed would jump when the
// slow-down begins.
constexpr float TOP_SPEED = 12;  // slots per second
constexpr float STOP_PAUSE_SECONDS = 0.3f;

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

// --- MysteriousturntableWndUpdateMsg ---

MysteriousturntableWndUpdateMsg::MysteriousturntableWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- ItemInfo ---

void MysteriousturntableWnd::ItemInfo::Flash(float now) {
  // Without a tween the duration stays 0, and the highlight ends at the next Update.
  float duration = 0;
  if (widgets::TweenScale* tween = mTweenScale.Get()) {
    // Rewinding first lets a slot that is hit again on a later lap play its tween from the start.
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->SetEnabled(true);
    duration = static_cast<float>(tween->GetDuration());
  }
  mStatu = 1;
  mStatuEndTime = now + duration;
  panelpath::SetActive(mCover, true);
  panelpath::SetActive(mNormal, false);
}

// Stops the tween and restores the scale, since a tween cut off midway would leave the slot at an
// odd size.
void MysteriousturntableWnd::ItemInfo::ResultLook(bool marked) {
  if (widgets::TweenScale* tween = mTweenScale.Get()) tween->SetEnabled(false);
  if (engine::GameObject* go = mGo.Get()) go->SetLocalScale({1, 1, 1});
  panelpath::SetActive(mNormal, !marked);
  panelpath::SetActive(mCover, marked);
}

void MysteriousturntableWnd::ItemInfo::Reset() {
  if (widgets::TweenScale* tween = mTweenScale.Get()) tween->SetEnabled(false);
  if (engine::GameObject* go = mGo.Get()) go->SetLocalScale({1, 1, 1});
  panelpath::SetActive(mNormal, true);
  panelpath::SetActive(mCover, false);
  mStatu = 0;
}

// Ends a flash once its time is over; slots with mStatu 0 are left untouched, which keeps the look
// set by Reset.
void MysteriousturntableWnd::ItemInfo::Update(float now) {
  if (mStatu != 1 || now < mStatuEndTime) return;
  mStatu = 0;
  panelpath::SetActive(mCover, false);
  panelpath::SetActive(mNormal, true);
}

// --- MysteriousturntableWnd ---

MysteriousturntableWnd::MysteriousturntableWnd() : Window("MysteriousturntableWnd", EWindowId::MysteriousturntableWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MysteriousturntableWnd::OnInit() {
  using panelpath::Under;
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj");
  mLampRope02.Reset(Under<engine::Armature>(ani, "12LampRope02"));
  mLampRope01.Reset(Under<engine::Armature>(ani, "12LampRope01"));
  mBlueDink.Reset(Under<engine::Armature>(ani, "11BlueDink"));
  // The panel is looked up below "AniObj" first, then from the window itself.
  engine::GameObject* center = Under(ani, "CenterPanel");
  if (!center) center = Child("CenterPanel");
  mCenterPanel.Reset(center ? center->GetComponent<widgets::UIPanel>() : nullptr);
  for (int i = 0; i < ITEMNUM; ++i) {
    ItemInfo& item = mItemInfos[i];
    // Node names count from 1 and indices from 0, so result index 0 is "Item1".
    engine::GameObject* go = Under(center, ("Item" + std::to_string(i + 1)).c_str());
    item.mGo.Reset(go);
    item.mTweenScale.Reset(go ? go->GetComponent<widgets::TweenScale>() : nullptr);
    item.mNormal.Reset(Under(go, "Normal", false));
    item.mCover.Reset(Under(go, "Cover", false));
  }
  mStartBtnObj.Reset(Under(center, "StartBtn"));
  mStartBtn = SetupClickButton([this](engine::GameObject&) { OnStartPress(); }, mStartBtnObj.Get(), true);
  mBaseNum.Reset(Under(center, "BaseNum"));
  mBaseNumValue.Reset(Under<widgets::UILabel>(mBaseNum.Get(), "Num"));
  mCountTime.Reset(Under<widgets::UILabel>(Under(center, "CountDown"), "Time"));
}

void MysteriousturntableWnd::OnDestroy() {
  mRootPanel.Reset();
  mCenterPanel.Reset();
  mLampRope02.Reset();
  mLampRope01.Reset();
  mBlueDink.Reset();
  for (ItemInfo& item : mItemInfos) item = ItemInfo{};
  mStartBtnObj.Reset();
  mStartBtn.reset();
  mBaseNum.Reset();
  mBaseNumValue.Reset();
  mCountTime.Reset();
}

// Each state change goes through here, because the 15 s limit at the end of OnUpdate is measured
// from mStateSince.
void MysteriousturntableWnd::SetState(int state, float now) {
  mStatu = state;
  mStateSince = now;
}

void MysteriousturntableWnd::OnShow() {
  const float now = Now();
  SetState(0, now);
  mStatuEndTime = now + COUNTTIME;
  // Makes the cached second differ from 30, so the next call writes the label even if the window
  // was last closed while showing 30.
  mLastSecond = -1;
  RefreshCountTime(COUNTTIME);
  // With no current slot, the first position of the new spin counts as a change and slot 0
  // flashes.
  mCoverIndex = -1;
  for (ItemInfo& item : mItemInfos) item.Reset();
  panelpath::SetActive(mBaseNum, false);
  panelpath::SetActive(mStartBtnObj, true);
  // Each depth step has 100 sorting orders. The slots' panel (+2) is drawn over the armature at +1
  // and under the two at +3.
  const int d = depth() * 100;
  if (widgets::UIPanel* panel = mRootPanel.Get()) panel->SetSortingOrder(d);
  if (engine::Armature* a = mLampRope02.Get()) a->SetSortingOrder(d + 1);
  if (widgets::UIPanel* panel = mCenterPanel.Get()) panel->SetSortingOrder(d + 2);
  if (engine::Armature* a = mLampRope01.Get()) a->SetSortingOrder(d + 3);
  if (engine::Armature* a = mBlueDink.Get()) a->SetSortingOrder(d + 3);
}

// Called every frame of the count-down but touches the label just when the second changes; a
// negative second hides it.
void MysteriousturntableWnd::RefreshCountTime(int second) {
  if (second == mLastSecond) return;
  mLastSecond = second;
  if (widgets::UILabel* label = mCountTime.Get()) {
    label->GetGameObjectPtr()->SetActive(second >= 0);
    label->SetText(engine::StringFormat::Format("{0}S", second));
  }
}

// Reached from the button and from the expired count-down; the state check lets one of them
// through, so a single start is sent per showing.
void MysteriousturntableWnd::OnStartPress() {
  if (mStatu != 0) return;
  const float now = Now();
  panelpath::SetActive(mBaseNum, true);
  panelpath::SetActive(mStartBtnObj, false);
  SetState(1, now);
  RefreshCountTime(-1);
  mCoverTime = now;
  mMoveA = 6;
  mNotifyMsg.cmd = BUTTON_START;
  SendMessage(&mNotifyMsg);
}

void MysteriousturntableWnd::OnRefresh() {
  auto* msg = dynamic_cast<MysteriousturntableWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow()) return;
  // Fills the label while its node may still be hidden: OnShow hides the base number and the start
  // reveals it.
  if (msg->updateBaseNum && mBaseNumValue.Get())
    mBaseNumValue.Get()->SetText(engine::StringFormat::Format("{0}", msg->mBaseNum));
  // Accepted in any state, so the spin also runs if the answer comes without a local press.
  if (msg->updateWnd) {
    const float now = Now();
    mResultIndex = msg->mResultIndex;
    panelpath::SetActive(mBaseNum, true);
    panelpath::SetActive(mStartBtnObj, false);
    RefreshCountTime(-1);
    SetState(2, now);
    mCoverTime = now;
    // The slow-down stores its own rate in mMoveA, so the spin-up value has to be restored for
    // each spin.
    mMoveA = 6;
  }
}

void MysteriousturntableWnd::MoveCover(float p) {
  mPosition = p;
  // Laps are folded away: position 44.4 leaves 4.4 after five laps and gives slot 4.
  const int index = static_cast<int>(std::floor(std::fmod(p, static_cast<float>(ITEMNUM))));
  // A slot flashes once on entry, not on each frame spent in it. Slots passed within one long
  // frame do not flash.
  if (index == mCoverIndex || index < 0 || index >= ITEMNUM) return;
  mCoverIndex = index;
  mItemInfos[index].Flash(Now());
}

void MysteriousturntableWnd::OnUpdate() {
  const float now = Now();
  // Old flashes are ended before the highlight moves, so a flash begun in this frame survives at
  // least until the next one.
  for (ItemInfo& item : mItemInfos) item.Update(now);
  const float t = now - mCoverTime;
  switch (mStatu) {
    case 0:
      // Rounding up shows 30 for 29.2 s left, and 0 just at the end time itself.
      if (now <= mStatuEndTime)
        RefreshCountTime(static_cast<int>(std::ceil(mStatuEndTime - now)));
      else
        OnStartPress();
      break;
    case 2: {
      const float a = mMoveA;
      float p;
      if (t < SPEED_UP_SECONDS) {
        // Constant acceleration: with a = 6 the position after 2 s is 12 slots and the speed 12
        // slots per second.
        p = a / 2 * t * t;
      } else if (t < STEADY_END_SECONDS) {
        // Goes on from those 12 slots at the same speed: t = 5 gives 12 * 3 + 12 = 48.
        p = 2 * a * (t - 2) + 2 * a;
      } else {
        // 48 slots are six whole laps, so the slow-down can count its own position from slot 0
        // without a visible jump.
        p = 8 * a;
        SetState(3, now);
        mCoverTime = now;
        // One full lap plus the result. The extra 0.1 keeps the end clear of the slot's lower
        // edge, where rounding could drop it into the slot before.
        mMoveC = static_cast<float>(mResultIndex) + 8.1f;
        // Braking from speed v to rest over c slots needs v * v / (2 * c). Result 3 gives c = 11.1
        // and a rate of about 6.49.
        mMoveA = TOP_SPEED * TOP_SPEED / (2 * mMoveC);
        // The braking time is 2 * c / TOP_SPEED, which is c / 6: 1.85 s for c = 11.1.
        mStatuEndTime = now + mMoveC / 6;
      }
      MoveCover(p);
      break;
    }
    case 3:
      if (now <= mStatuEndTime) {
        MoveCover(TOP_SPEED * t - mMoveA / 2 * t * t);
      } else {
        // The last frame lands on the end, whatever the frame length, so the highlight stops
        // on the answered slot.
        MoveCover(mMoveC);
        SetState(4, now);
        // Here mCoverTime holds the end of the pause, not the start of a movement.
        mCoverTime = now + STOP_PAUSE_SECONDS;
      }
      break;
    case 4:
      if (now >= mCoverTime) {
        SetState(6, now);
        for (int i = 0; i < ITEMNUM; ++i) mItemInfos[i].ResultLook(i == mCoverIndex);
      }
      break;
    default:
      break;
  }
  // The end is the server's; a wheel whose start answer or end never comes closes by itself.
  if ((mStatu == 1 || mStatu == 6) && now - mStateSince >= MysteriousturntableWndController::NoEndHideSeconds)
    MysteriousturntableWndController::Instance().HideWnd();
}

// --- MysteriousturntableWndController ---

MysteriousturntableWndController::MysteriousturntableWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MysteriousturntableWnd::Instance();
}

void MysteriousturntableWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  // Reset clears the flags but not the values; an updateWnd left from an earlier spin would start
  // the wheel on opening.
  mMsg.Reset();
  mMsg.updateBaseNum = true;
  mMsg.mBaseNum = mBaseNum;
  HandleMessage(&mMsg);
  SoundManager::Instance().PlayWndSound_Open2();
}

void MysteriousturntableWndController::HideWnd() { mWindow->Hide(); }

void MysteriousturntableWndController::S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd) {
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.mResultIndex = cmd.wResultIndex;
  HandleMessage(&mMsg);
}

void MysteriousturntableWndController::S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) {
  // Counts summed per item type, the types in the order they first appear.
  std::vector<std::pair<int, std::int64_t>> sums;
  for (const tagItemData& item : cmd.stItem) {
    // Entries without a positive type and count are dropped, so an end with none left shows no
    // reward but still closes the window.
    if (item.iItemType <= 0 || item.iCount <= 0) continue;
    auto it = sums.begin();
    while (it != sums.end() && it->first != item.iItemType) ++it;
    // Items (2, 10), (5, 3), (2, 5) become (2, 15), (5, 3).
    if (it == sums.end())
      sums.emplace_back(item.iItemType, item.iCount);
    else
      it->second += item.iCount;
  }
  const int id = cmd.wIndex + EFFECT_ID_BASE;
  const std::uint16_t myChair = RoomPlayPhase::Instance().mMyChairID;
  BigTurntableManager& turntables = BigTurntableManager::Instance();
  if (sums.size() >= 2)
    turntables.ShowFor2Reward(id, cmd.wChair, myChair, sums.front().second, sums.back().second, sums.front().first,
                              sums.back().first, 0);
  else if (sums.size() == 1)
    turntables.Show(id, cmd.wChair, myChair, sums.front().second, sums.front().first, 0);
  HideWnd();
}

void MysteriousturntableWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      mWindow->SetUpdateMsg(msg);
      break;
    case BUTTON_START:
      OnStart();
      break;
    default:
      break;
  }
}

void MysteriousturntableWndController::OnStart() { RoomSocketManager::Instance().Request_CMD_C_MysteriousTurntableStart(); }

void MysteriousturntableWndController::RewardGettedCallback(const GLOBAL::Params& /*params*/) { HideWnd(); }
