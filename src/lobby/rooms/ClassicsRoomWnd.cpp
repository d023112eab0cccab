/*
 * Runs the room selection window from layout lookup to close: it collects the card parts, animates
 * the jackpot number and reports clicks to the controller as messages. mStatu drives its life: 1
 * while opening, 2 when the close button works, 3 while moving out, 4 when done, with the timed
 * steps made in OnUpdate. The jackpot is a loop beside that: a request, a reply that arms a timer,
 * and a new request when the timer expires. Clicks share mNotifyMsg, which is filled just before
 * it is sent.
 */
#include "lobby/rooms/ClassicsRoomWnd.h"

#include <algorithm>
#include <string>

#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "grounds/RoughInfoWndController.h"
#include "net/web/WebRankActions.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ClassicsRoomWnd);

// --- the layout's names ---
constexpr const char* BACK_BTN = "BackBtn";
constexpr const char* ROOM_BTNS = "RoomBtns";
constexpr const char* CARTOON = "Cartoon{0}";
constexpr const char* LOCK_FLAG = "UpPanel/LockFlag";
constexpr const char* MORE_BTN = "DownPanel/Rewards/MoreBtn";
constexpr const char* POT_NUM = "Cartoon3/UpPanel/PotNum/Num";
constexpr const char* MOVE_OUT = "MoveOut";

// The window's steps and the jackpot's movement are timed with Now, the wait between jackpot
// requests with RealNow. An end time may only be compared with the clock that set it.
float Now() { return static_cast<float>(engine::Time::time()); }
float RealNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

widgets::UILabel* LabelAt(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = parent ? parent->Find(name) : nullptr;
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

}  // namespace

// --- ClassicsRoomWndUpdateMsg ---

ClassicsRoomWndUpdateMsg::ClassicsRoomWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- ClassicsRoomWnd ---

int ClassicsRoomWnd::GroundOfPosition(int position) {
  // Positions count from 0 and differ from the carousel's card values: position 3 is ground 4,
  // while value 4 is ground 7 in ClassicsRoomWndController::GroundOfValue.
  static constexpr int kGrounds[GROUND_NUM] = {1, 2, 3, 4, 5, 7};
  return position >= 0 && position < GROUND_NUM ? kGrounds[position] : 1;
}

ClassicsRoomWnd::ClassicsRoomWnd() : Window("ClassicsRoomWnd", EWindowId::ClassicsRoomWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  RoomBtnsControl::RegisterKind();
}

void ClassicsRoomWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* back = Child(BACK_BTN);
  // The clickable node is a child with the same name as its parent; if it is absent, the outer
  // node takes the click.
  engine::GameObject* backBtn = back ? Child(BACK_BTN, back, false) : nullptr;
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, backBtn ? backBtn : back, true);

  engine::GameObject* roomBtns = Child(ROOM_BTNS);
  mRoomBtnsControl.Reset(roomBtns ? roomBtns->GetComponent<RoomBtnsControl>() : nullptr);
  if (RoomBtnsControl* control = mRoomBtnsControl.Get())
    control->mCallback = [this](const GLOBAL::Params& Params) { SelectRoom(Params); };
  mAnimator.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  mRoughPotNum.Reset(roomBtns ? LabelAt(roomBtns, POT_NUM) : nullptr);

  for (int n = 1; n <= GROUND_NUM; ++n) {
    const std::string name = engine::StringFormat::Format(CARTOON, {n});
    engine::GameObject* card = roomBtns ? Child(name, roomBtns) : nullptr;
    engine::GameObject* more = card ? card->Find(MORE_BTN) : nullptr;
    mMoreBtns[n - 1].Reset(more);
    mMoreButtons[n - 1] =
        SetupClickButton([this](engine::GameObject& go) { OnClickMoreBtn(go); }, more, true);
    mLockFlags[n - 1].Reset(card ? card->Find(LOCK_FLAG) : nullptr);
    FillEntryTexts(card, GroundOfPosition(n - 1));
  }
}

void ClassicsRoomWnd::OnDestroy() {
  mCloseBtn.reset();
  mRoomBtnsControl.Reset();
  mAnimator.Reset();
  mRoughPotNum.Reset();
  for (auto& r : mLockFlags) r.Reset();
  for (auto& r : mMoreBtns) r.Reset();
  for (auto& b : mMoreButtons) b.reset();
}

void ClassicsRoomWnd::OnShow() {
  mStatu = 1;
  mStatuEndTime = Now() + OPEN_TIME;
  mJackpotCurNum = mJackpotStartNum = mJackpotTargetNum = 0;
  mJackpotDataFirstFlag = true;
  mJackpotMoveStatu = 0;
  mSyncJackpotInfo = false;
  RefreshJackpotLabel();
  SyncJackpotInfo();
}

void ClassicsRoomWnd::SyncJackpotInfo() {
  RoughInfoWndController::Instance().GetCurRoughPotInfo(
      [](const GLOBAL::Params& Params) { ClassicsRoomWnd::Instance().GetCurRoughPotInfoCallback(Params); });
}

void ClassicsRoomWnd::OnHide() {
  if (RoomBtnsControl* control = mRoomBtnsControl.Get()) control->ResetMats();
}

void ClassicsRoomWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const ClassicsRoomWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateWnd)
    if (RoomBtnsControl* control = mRoomBtnsControl.Get()) control->SetFirstIndex(msg->mSelectedIndex);
  if (msg->updateLockFlag)
    for (int i = 0; i < GROUND_NUM; ++i)
      if (engine::GameObject* flag = mLockFlags[i].Get()) flag->SetActive(msg->mLoackFlags[i]);
}

void ClassicsRoomWnd::GetCurRoughPotInfoCallback(const GLOBAL::Params& Params) {
  if (!isShow()) return;
  // The timer is armed before the reply is examined, so a failed or empty reply is still followed
  // by another request five seconds later. A reply that finds the window hidden arms nothing, and
  // OnShow starts the loop afresh.
  mSyncJackpotInfo = true;
  mSyncJackpotInfoEndTime = RealNow() + JACKPOT_SYNC_TIME;
  if (Params.empty()) return;
  const bool* ok = std::any_cast<bool>(&Params[0]);
  if (!ok || !*ok || Params.size() < 2) return;
  const auto* data = std::any_cast<std::shared_ptr<WebResponse_GetCurRoughPotInfoData>>(&Params[1]);
  if (!data || !*data) return;
  const std::int64_t num = (*data)->RoughPotNum;
  if (mJackpotDataFirstFlag) {
    mJackpotCurNum = mJackpotStartNum = mJackpotTargetNum = num;
    mJackpotMoveStatu = 0;
  } else {
    // Starting from the number on display, not from the old target, avoids a jump when a reply
    // lands in mid-movement.
    mJackpotStartNum = mJackpotCurNum;
    mJackpotTargetNum = num;
    mJackpotMoveStatu = 1;
    mJackpotMoveStartTime = Now();
    mJackpotMoveEndTime = mJackpotMoveStartTime + JACKPOT_MOVE_TIME;
  }
  mJackpotDataFirstFlag = false;
  RefreshJackpotLabel();
}

void ClassicsRoomWnd::RefreshJackpotLabel() {
  if (widgets::UILabel* label = mRoughPotNum.Get()) label->SetText(std::to_string(mJackpotCurNum));
}

void ClassicsRoomWnd::OnUpdate() {
  if (mSyncJackpotInfo && RealNow() >= mSyncJackpotInfoEndTime) {
    // Cleared before the request, so that later frames do not send again while it is unanswered
    // and the reply's own setting of the flag is not wiped out.
    mSyncJackpotInfo = false;
    SyncJackpotInfo();
  }
  if (mJackpotMoveStatu == 1) {
    const float now = Now();
    if (now >= mJackpotMoveEndTime) {
      mJackpotCurNum = mJackpotTargetNum;
      mJackpotMoveStatu = 0;
    } else {
      // Linear movement over 5 seconds: from 1000 to 2000, two seconds in, t is 0.4 and 1400
      // shows. A float holds every whole number only up to 16777216, so larger pots may be rounded
      // on the way; the branch above ends on the exact target.
      const float t = std::clamp((now - mJackpotMoveStartTime) / JACKPOT_MOVE_TIME, 0.0f, 1.0f);
      const float start = static_cast<float>(mJackpotStartNum),
                  target = static_cast<float>(mJackpotTargetNum);
      mJackpotCurNum = static_cast<std::int64_t>(start + (target - start) * t);
    }
    RefreshJackpotLabel();
  }
  if (mStatu == 1 && Now() >= mStatuEndTime) {
    mStatu = 2;
  } else if (mStatu == 3 && Now() >= mStatuEndTime) {
    mStatu = 4;
    // Sent only after the move-out time has passed, because the controller hides the window on
    // this message.
    mNotifyMsg.cmd = BUTTON_CLOSE;
    SendMessage(&mNotifyMsg);
  }
}

void ClassicsRoomWnd::OnClickCloseBtn() {
  // Clicks during the opening or a running close are ignored, so one close sends each of its two
  // messages once.
  if (mStatu != 2) return;
  if (engine::Animator* animator = mAnimator.Get()) animator->Play(MOVE_OUT);
  mStatu = 3;
  mStatuEndTime = Now() + CLOSE_TIME;
  mNotifyMsg.cmd = BUTTON_CLOSE_START;
  SendMessage(&mNotifyMsg);
}

void ClassicsRoomWnd::OnClickMoreBtn(engine::GameObject& go) {
  for (int n = 0; n < GROUND_NUM; ++n) {
    if (mMoreBtns[n].Get() != &go) continue;
    mNotifyMsg.cmd = BUTTON_MORE;
    mNotifyMsg.arg1 = n;
    SendMessage(&mNotifyMsg);
    return;
  }
}

void ClassicsRoomWnd::SelectRoom(const GLOBAL::Params& Params) {
  // A missing or differently typed parameter becomes 0, which is no card value and which the
  // controller turns into ground 1.
  const int* value = Params.empty() ? nullptr : std::any_cast<int>(&Params[0]);
  mNotifyMsg.cmd = BUTTON_SELECTROOM;
  mNotifyMsg.arg1 = value ? *value : 0;
  SendMessage(&mNotifyMsg);
}
