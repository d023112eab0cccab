/*
 * Runs the table reward as a small state machine: counting, waiting for the server's answer, then
 * counting again or idle once the day's limit is reached. Update drives it, and beside it a
 * separate two-step fade of the amount label, which can outlast the state that started it.
 * Count-down and fades use engine time, while day checks and the daily reset use server time. The
 * panel's nodes are optional throughout, so the claims go on even where a widget is absent.
 */
#include "room/OnGameRewardManager.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "net/tcp/RoomSocketManager.h"
#include "roomui/GroundBaseWnd.h"
#include "roomui/GroundBaseWndController.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenPosition.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

namespace ZR_FrameForm {

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

// Without a game entry the time is 0, so a reset armed for a later stamp does not fire.
std::int64_t ServerNow() {
  const GameEntry* main = GameEntry::Instance();
  return main ? main->ServerTimeStamp() : 0;
}

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

int OnGameRewardManager::DayLimit() {
  return ZR_ConstantConfigManager::Instance().Const()->OnGameRewardDayLimitCount;
}

bool OnGameRewardManager::IsToday(std::int64_t timeStamp) {
  const engine::DateTime day = GLOBAL::ToServerTime(timeStamp);
  const engine::DateTime today = GLOBAL::ToServerTime(ServerNow());
  // Year, month and day must all match; the day number alone would also accept the same day of
  // another month.
  return day.Year() == today.Year() && day.Month() == today.Month() && day.Day() == today.Day();
}

std::int64_t OnGameRewardManager::NextDayStamp(std::int64_t timeStamp, std::int64_t offsetMs) {
  // The time of day is dropped before the day is added: 15:20 on 3 May with an offset of 30000
  // gives 00:00:30 on 4 May. If no next day can be formed the stamp is 0.
  const auto next = GLOBAL::ToServerTime(timeStamp).Date().AddDays(1);
  return next ? GLOBAL::ToTimeSpan(*next) + offsetMs : 0;
}

void OnGameRewardManager::FindNodes() {
  if (mNodesFound) return;
  const GroundBaseWnd* wnd = GroundBaseWndController::Instance().mWindow;
  engine::GameObject* panel = wnd ? wnd->mOnGameRewardPanelObj.Get() : nullptr;
  if (!panel) return;  // looked for again on the next entry
  // Set as soon as the panel exists, so its children are searched for once only, even if some of
  // them are absent.
  mNodesFound = true;
  mGo = panel;
  engine::GameObject* obj = panel->FindChild("Obj");
  if (!obj) return;
  mCountDownObj = obj->FindChild("CountDownObj");
  if (engine::GameObject* countDown = mCountDownObj.Get()) {
    if (engine::GameObject* icon = countDown->FindChild("Icon"))
      mIcon = icon->GetComponent<widgets::UISprite>();
    if (engine::GameObject* cover = countDown->FindChild("Cover"))
      mCover = cover->GetComponent<widgets::UISprite>();
  }
  if (engine::GameObject* label = obj->FindChild("AddLabel")) {
    mAddLabel = label->GetComponent<widgets::UILabel>();
    mAddLabelPosTween = label->GetComponent<widgets::TweenPosition>();
    mAddLabelAlphaTween = label->GetComponent<widgets::TweenAlpha>();
  }
}

void OnGameRewardManager::Init(const ZR_GroundCfg& groundCfg) {
  mGroundCfg = groundCfg;
  FindNodes();
  // Everything is hidden first; StartCountDown shows the panel and the count-down again if this
  // ground gives a reward.
  SetActive(mCountDownObj.Get(), false);
  if (widgets::UILabel* label = mAddLabel.Get()) label->GetGameObject().SetActive(false);
  SetActive(mGo.Get(), false);
  mState = STATE_IDLE;
  mAddLabelMove = 0;
  // The join snapshot comes before the entry: a day reset it armed at the limit stays armed.
  if (mGettedCount < DayLimit()) mResetGettedCountFlag = false;
  if (mGroundCfg.OnGameRewardItemType > 0) EnterRoom();
}

void OnGameRewardManager::EnterRoom() {
  if (mGroundCfg.OnGameRewardItemType < 1) return;
  // At the limit nothing starts here; the armed reset in Update starts the count-down when the day
  // changes.
  if (mGettedCount < DayLimit()) StartCountDown();
}

void OnGameRewardManager::SetGettedCount(int gettedCount, std::int64_t lastGettedTimeStamp) {
  mGettedCount = gettedCount;
  mLastGettedTimeStamp = lastGettedTimeStamp;
  // A count from an earlier day is worthless: 5 rewards taken yesterday become 0 today, and the
  // stamp moves to now.
  if (!IsToday(mLastGettedTimeStamp)) {
    mGettedCount = 0;
    mLastGettedTimeStamp = ServerNow();
  }
  if (mGettedCount < DayLimit()) return;
  WaitForNextDay(NextDayStamp(mLastGettedTimeStamp, LIMIT_RESET_DELAY_MS));
}

// Hides only the count-down and leaves the panel on, because the label of the last reward may
// still be rising in it. Update clears the panel after the fade.
void OnGameRewardManager::WaitForNextDay(std::int64_t resetStamp) {
  mState = STATE_IDLE;
  SetActive(mCountDownObj.Get(), false);
  mResetGettedCountFlag = true;
  mResetGettedCountTimeStamp = resetStamp;
}

void OnGameRewardManager::StartCountDown() {
  SetActive(mGo.Get(), true);
  mResetGettedCountFlag = false;
  mState = STATE_COUNTING;
  // The extra time delays the claim slightly past the interval. With an interval of 60 the claim
  // goes out after 60.1 seconds.
  mStateEndTime = Now() + static_cast<float>(mGroundCfg.OnGameRewardInterval + COUNT_DOWN_EXTRA);
  if (widgets::UISprite* icon = mIcon.Get())
    icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(mGroundCfg.OnGameRewardItemType));
  if (widgets::UISprite* cover = mCover.Get()) cover->SetFillAmount(1);
  SetActive(mCountDownObj.Get(), true);
}

void OnGameRewardManager::UpdateCountDown() {
  if (mState != STATE_COUNTING) return;
  const float remaining = mStateEndTime - Now();
  if (remaining <= 0) {
    StartGetReward();
    return;
  }
  const float interval = static_cast<float>(mGroundCfg.OnGameRewardInterval);
  // The fill is measured against the plain interval: 30 seconds left of 60 gives 0.5. An interval
  // of 0 shows an empty cover instead of dividing by zero.
  if (widgets::UISprite* cover = mCover.Get()) cover->SetFillAmount(interval > 0 ? remaining / interval : 0);
}

void OnGameRewardManager::StartGetReward() {
  // Leaving the counting state before the request keeps the next frame from claiming again.
  mState = STATE_WAITING;
  if (widgets::UISprite* cover = mCover.Get()) cover->SetFillAmount(0);
  // A refused claim leaves the wait until the room is left; the next entry starts again.
  RoomSocketManager::Instance().Request_CMD_C_OnGameRewardGet();
}

void OnGameRewardManager::OnGetRewardResult(const CMD_S_OnGameRewardGet& cmd) {
  if (mState != STATE_WAITING) return;
  mGettedCount = cmd.iCount;
  mLastGettedTimeStamp = cmd.lLastGettedTimeStamp;
  // An answer stamped on another server day must not count against today's limit.
  if (!IsToday(mLastGettedTimeStamp)) {
    mGettedCount = 0;
    mLastGettedTimeStamp = ServerNow();
  }
  if (mGettedCount < DayLimit())
    StartCountDown();
  else
    WaitForNextDay(NextDayStamp(cmd.lLastGettedTimeStamp, 0));

  // Stays 0 without a position tween, so the fade-out then begins at the next update.
  double rise = 0;
  if (widgets::UILabel* label = mAddLabel.Get()) {
    label->SetText("+" + std::to_string(cmd.tItem.iCount));
    if (widgets::TweenPosition* pos = mAddLabelPosTween.Get()) {
      pos->ResetToBeginning();
      pos->PlayForward();
      rise = pos->GetDuration();
    }
    if (widgets::TweenAlpha* alpha = mAddLabelAlphaTween.Get()) {
      // The ends are set again for each reward, since the fade-out leaves this same tween running
      // from 1 to 0.
      alpha->from = 0;
      alpha->to = 1;
      alpha->SetDuration(LABEL_FADE_SECONDS);
      alpha->ResetToBeginning();
      alpha->PlayForward();
    }
    label->GetGameObject().SetActive(true);
  }
  mAddLabelMove = 1;
  mAddLabelMoveEndTime = Now() + static_cast<float>(rise);
}

void OnGameRewardManager::Update() {
  if (mResetGettedCountFlag && ServerNow() >= mResetGettedCountTimeStamp) {
    mResetGettedCountFlag = false;
    mGettedCount = 0;
    // The count is cleared on any ground, but the count-down starts only where a reward exists.
    if (mGroundCfg.OnGameRewardItemType > 0) StartCountDown();
  }
  const float now = Now();
  // Step 1 waits for the rise to end and starts the fade-out; step 2 waits for the fade and hides
  // the label.
  if (mAddLabelMove == 1 && now >= mAddLabelMoveEndTime) {
    if (widgets::TweenAlpha* alpha = mAddLabelAlphaTween.Get()) {
      alpha->from = 1;
      alpha->to = 0;
      alpha->SetDuration(LABEL_FADE_SECONDS);
      alpha->ResetToBeginning();
      alpha->PlayForward();
    }
    mAddLabelMove = 2;
    mAddLabelMoveEndTime = now + static_cast<float>(LABEL_FADE_SECONDS);
  } else if (mAddLabelMove == 2 && now >= mAddLabelMoveEndTime) {
    mAddLabelMove = 0;
    if (widgets::UILabel* label = mAddLabel.Get()) label->GetGameObject().SetActive(false);
    // Idle here means no new count-down has begun, so the panel has nothing left to show.
    if (mState == STATE_IDLE) Clear();
  }
  if (mState == STATE_COUNTING || mState == STATE_WAITING) UpdateCountDown();
}

// The reward count and an armed day reset survive this, so Update can still start the next day's
// count-down.
void OnGameRewardManager::Clear() {
  mAddLabelMove = 0;
  mState = STATE_IDLE;
  SetActive(mGo.Get(), false);
}

}  // namespace ZR_FrameForm
