/*
 * Runs the room's button layer: it finds the panels under the window's node, shows the ones that
 * fit the current ground, and turns clicks into command messages. Control comes in two ways.
 * Update messages reach OnRefresh, which applies the ground type first and then hands data to the
 * panels; clicks go through the warhead gate to Send, which reports a command number and an
 * argument. OnShow hides the panels, so they stay away until a message names the ground. OnUpdate
 * then drives the timed parts: drop-downs, free auto-fire seconds, the skill hint, the day check
 * and the ping.
 */
#include "roomui/GroundBaseFunctionWnd.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "popups/SysMessageWnd.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "lobby/MainWndController.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/SkillManager.h"
#include "room/WarheadManager.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/GroundBaseFunctionWndPanels.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundPanelNodes.h"
#include "roomui/GroundPanelsPearl.h"
#include "roomui/GroundPanelsRough.h"
#include "tasks/TaskWndController.h"
#include "widgets/UIEventListener.h"

namespace {

// The same number marks messages in both directions: the update messages built below and the
// window's own mNotifyMsg.
constexpr int MSG = static_cast<int>(EGameMsg::GroundBaseFunctionWnd);

// Clock for the drop-downs, the auto-fire ticks, the skill hint and the ping. The boss-entry
// presses use realtimeSinceStartup instead, and day changes are judged by the server time stamp,
// so the three must not be mixed.
double Now() { return engine::Time::time(); }

using namespace groundpanel;

widgets::UIWidget* WidgetOf(engine::GameObject* go) { return go ? go->GetComponent<widgets::UIWidget>() : nullptr; }

// Switches the widget off and on again. It ends enabled whatever its state was before, and an
// empty reference is skipped, which lets panels without a widget share the same path.
void ResetWidget(const engine::Ref<widgets::UIWidget>& widget) {
  if (widgets::UIWidget* w = widget.Get()) {
    w->SetEnabled(false);
    w->SetEnabled(true);
  }
}

void SetScale(const engine::Ref<engine::GameObject>& go, engine::Vector3 scale) {
  if (engine::GameObject* g = go.Get()) g->SetLocalScale(scale);
}

// The progress is clamped to 0..1, so a frame that arrives late or early cannot push the scale
// past either end.
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, double t) {
  const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

// The progress of a 0.2 s drop-down move that ends at endTime.
double MoveProgress(double endTime) {
  // The end time is stored, not the start, so progress is counted back from it. With a 0.2 s move
  // and 0.05 s left, this gives 1 - 0.05 / 0.2 = 0.75, and an opening menu then has an x scale of
  // 0.675 on its way to 0.9.
  return 1 - (endTime - Now()) / GroundBaseFunctionWnd::DropDown::MOVE_SECONDS;
}

// One frame of a drop-down's scale move and its open time; true when its open time is over
// and it is to close.
bool StepDropDown(int& status, double& endTime, const engine::Ref<engine::GameObject>& info) {
  using DropDown = GroundBaseFunctionWnd::DropDown;
  // The status and end time belong to the calling panel and are changed in place. The cycle is
  // CLOSED, OPENING, OPEN, CLOSING, CLOSED; this step makes the timed changes, while the panel's
  // Open and Close start the two moves.
  const double now = Now();
  switch (status) {
    case DropDown::OPENING:
      if (now >= endTime) {
        status = DropDown::OPEN;
        // The open time counts from the frame that finished the move, so a slow frame during
        // opening does not shorten it.
        endTime = now + DropDown::OPEN_SECONDS;
        SetScale(info, DropDown::VecXOne);
      } else {
        SetScale(info, Lerp(DropDown::VecXZero, DropDown::VecXOne, MoveProgress(endTime)));
      }
      return false;
    case DropDown::CLOSING:
      if (now >= endTime) {
        // The node is switched off only once the shrinking move is over; doing it in Close would
        // cut the move off.
        SetActive(info, false);
        status = DropDown::CLOSED;
        SetScale(info, DropDown::VecXZero);
      } else {
        SetScale(info, Lerp(DropDown::VecXOne, DropDown::VecXZero, MoveProgress(endTime)));
      }
      return false;
    case DropDown::OPEN:
      // Reports the end but leaves the status alone. It would stay true on each later frame, so
      // the caller has to call Close, which moves the status on to CLOSING.
      return now >= endTime;
    default:
      return false;
  }
}

// Grounds that get the system menu and the auto-fire panel: a wider set than the classic and magic
// hunt check used for the warhead, exchange, task and charge panels, since match grounds and type
// 21 count too.
bool SystemGround(int groundType) {
  return GroundBaseFunctionWnd::IsClassicOrMagicHunt(groundType) || groundType == 21 || GLOBAL::IsMatchGround(groundType);
}

// Reads the position back first so that x and z keep the values from the layout.
void SetLocalY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 p = go->GetLocalPosition();
  p.y = y;
  go->SetLocalPosition(p);
}

}  // namespace

// The two ends of the drop-down move differ only in x, so a menu opens sideways at constant
// height. Full size is 0.9, not 1.
const engine::Vector3 GroundBaseFunctionWnd::DropDown::VecXZero{0, 0.9f, 0.9f};
const engine::Vector3 GroundBaseFunctionWnd::DropDown::VecXOne{0.9f, 0.9f, 0.9f};

GroundBaseFunctionWndUpdateMsg::GroundBaseFunctionWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// Clears the update flags only. Values such as mBulletInfoNum1 keep their old content, which is
// harmless as long as a reader looks at them behind their flag, as OnRefresh does.
void GroundBaseFunctionWndUpdateMsg::Reset() {
  updateGroundType = updateAutoInfo = updateChargeGiftSuccess = updateBulletInfo = updateLotteryInfo = false;
  updateCannonLevelUpInfo = updateColorSummonInfo = updateColorSummonInfo_A = updateMyCostInfo = false;
  updateNoviceTaskInfo = updateColorInfo = updateColorInfo_A = updateRoughInfo = updateRoughtInfoJackpot = false;
  updateGemStoneInfo = updateGemStoneInfo2 = updateMagicHuntInfo = updatePearlSummonInfo = false;
  updatePearlBossCountDownInfo = updateRedPoint = false;
}

// --- SystemInfo ---

void GroundBaseFunctionWnd::SystemInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mGoWidget.Reset(WidgetOf(go));
  mOpenBtn.Reset(Find(go, "OpenBtn"));
  mCloseBtn.Reset(Find(go, "CloseBtn"));
  mInfo.Reset(Find(go, "Info"));
  mSetupBtn.Reset(Find(mInfo.Get(), "SetupBtn"));
  mFishShowBtn.Reset(Find(mInfo.Get(), "FishShowBtn"));
  mExitBtn.Reset(Find(mInfo.Get(), "ExitBtn"));
  mShowFlag = false;
}

// Can only show the panel. A ground outside the set leaves it as it is; hiding is the work of
// HideAllPanels, which OnShow runs before a ground type is applied.
void GroundBaseFunctionWnd::SystemInfo::SetGroundType(int groundType) {
  if (SystemGround(groundType)) Show();
}

// Puts the menu back to CLOSED as well as showing the root. Hide does not touch the status, so a
// menu hidden halfway through a move would otherwise come back in OPENING or CLOSING.
void GroundBaseFunctionWnd::SystemInfo::Show() {
  SetActive(mGo, true);
  mShowFlag = true;
  SetActive(mOpenBtn, true);
  SetActive(mCloseBtn, false);
  SetActive(mInfo, false);
  SetScale(mInfo, DropDown::VecXZero);
  mInfoStatu = DropDown::CLOSED;
}

void GroundBaseFunctionWnd::SystemInfo::Hide() {
  SetActive(mGo, false);
  mShowFlag = false;
}

// Works from CLOSED only, so taps during a move are ignored. The node is activated at zero width,
// and Update widens it from the next step on.
void GroundBaseFunctionWnd::SystemInfo::Open() {
  if (mInfoStatu != DropDown::CLOSED) return;
  mInfoStatu = DropDown::OPENING;
  mInfoEndTime = Now() + DropDown::MOVE_SECONDS;
  SetActive(mInfo, true);
  SetActive(mCloseBtn, true);
  SetActive(mOpenBtn, false);
}

// Works from OPEN only. The open button returns at once, but Open refuses it until the closing
// move has reached CLOSED, so a tap within those 0.2 s does nothing.
void GroundBaseFunctionWnd::SystemInfo::Close() {
  if (mInfoStatu != DropDown::OPEN) return;
  mInfoStatu = DropDown::CLOSING;
  mInfoEndTime = Now() + DropDown::MOVE_SECONDS;
  SetActive(mCloseBtn, false);
  SetActive(mOpenBtn, true);
}

// The open time running out closes the menu by the same path as the close button. A hidden panel
// does not advance its timers.
void GroundBaseFunctionWnd::SystemInfo::Update() {
  if (mShowFlag && StepDropDown(mInfoStatu, mInfoEndTime, mInfo)) Close();
}

// Assigning a fresh object drops the node references and puts the status, timer and flag back to
// their defaults in one step; a field added later is covered too.
void GroundBaseFunctionWnd::SystemInfo::Destroy() { *this = SystemInfo{}; }

// --- BulletInfo ---

void GroundBaseFunctionWnd::BulletInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mGoWidget.Reset(WidgetOf(go));
  mOpenBtn.Reset(Find(go, "OpenBtn"));
  mInfo.Reset(Find(go, "Info"));
  for (int i = 0; i < 4; ++i) {
    // Buttons are found by name, counted from 1 while the arrays count from 0: index 0 holds
    // "Bullet1Btn", index 3 "Bullet4Btn".
    engine::GameObject* btn = Find(go, "Bullet" + std::to_string(i + 1) + "Btn");
    mBulletBtn[i].Reset(btn);
    mBulletNum[i].Reset(FindComponent<widgets::UILabel>(btn, "Num"));
    mBulletNumBg[i].Reset(FindComponent<widgets::UISprite>(btn, "NumBg"));
  }
  mShowFlag = false;
}

void GroundBaseFunctionWnd::BulletInfo::SetGroundType(int groundType) {
  if (IsClassicOrMagicHunt(groundType)) Show();
}

void GroundBaseFunctionWnd::BulletInfo::Show() {
  SetActive(mGo, true);
  mShowFlag = true;
  SetActive(mInfo, false);
  SetScale(mInfo, DropDown::VecXZero);
  mInfoStatu = DropDown::CLOSED;
}

void GroundBaseFunctionWnd::BulletInfo::Hide() {
  SetActive(mGo, false);
  mShowFlag = false;
}

// One button does both jobs here, as this panel has no close button: from CLOSED it opens, from
// OPEN it closes, and during a move it does nothing.
void GroundBaseFunctionWnd::BulletInfo::Open() {
  if (mInfoStatu == DropDown::CLOSED) {
    mInfoStatu = DropDown::OPENING;
    mInfoEndTime = Now() + DropDown::MOVE_SECONDS;
    SetActive(mInfo, true);
  } else if (mInfoStatu == DropDown::OPEN) {
    Close();
  }
}

void GroundBaseFunctionWnd::BulletInfo::Close() {
  if (mInfoStatu != DropDown::OPEN) return;
  mInfoStatu = DropDown::CLOSING;
  mInfoEndTime = Now() + DropDown::MOVE_SECONDS;
}

void GroundBaseFunctionWnd::BulletInfo::Update() {
  if (mShowFlag && StepDropDown(mInfoStatu, mInfoEndTime, mInfo)) Close();
}

void GroundBaseFunctionWnd::BulletInfo::Refresh(std::int64_t num1, std::int64_t num2, std::int64_t num3,
                                                std::int64_t num4) {
  // Numbers that arrive while the panel is hidden are dropped, not kept for later. This is why
  // OnRefresh applies the ground type before the data of the same message.
  if (!mShowFlag) return;
  const std::int64_t nums[4] = {num1, num2, num3, num4};
  for (int i = 0; i < 4; ++i) {
    widgets::UILabel* label = mBulletNum[i].Get();
    if (!label) continue;
    label->SetTextFormat("{0}", nums[i]);
    // The background follows the printed text: a number that prints 23.6 wide is rounded to 24 and
    // gets a background 34 wide. The text has to be set first, or the width would belong to the
    // old number.
    if (widgets::UISprite* bg = mBulletNumBg[i].Get())
      bg->SetWidth(static_cast<int>(std::lround(label->GetPrintedWidth())) + 10);
  }
}

void GroundBaseFunctionWnd::BulletInfo::Destroy() { *this = BulletInfo{}; }

// --- AutoInfo ---

void GroundBaseFunctionWnd::AutoInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mGoWidget.Reset(WidgetOf(go));
  mOpenBtn.Reset(Find(go, "OpenBtn"));
  mCloseBtn.Reset(Find(go, "CloseBtn"));
  mAutoFireFreeTips.Reset(Find(go, "Tips"));
  engine::GameObject* background = Find(go, "Background");
  mAutoFireFreeTipsLabel.Reset(Find(background, "Label"));
  mAutoFireFreeTipsTime.Reset(FindComponent<widgets::UILabel>(background, "Time"));
  mShowFlag = false;
}

void GroundBaseFunctionWnd::AutoInfo::SetGroundType(int groundType) {
  if (SystemGround(groundType)) Show();
}

// Minutes and seconds with two digits each: 125 seconds left are written as "02:05". Hours are not
// split off, so 3600 seconds read "60:00".
void GroundBaseFunctionWnd::AutoInfo::WriteTime() {
  if (widgets::UILabel* time = mAutoFireFreeTipsTime.Get())
    time->SetTextFormat("{0:D2}:{1:D2}", mLessFreeTime / 60, mLessFreeTime % 60);
}

// Starts with auto fire off: the open button is visible and the state is paid or idle, never
// counting. The label stands in the tips box until the first Set replaces it with the remaining
// time.
void GroundBaseFunctionWnd::AutoInfo::Show() {
  SetActive(mGo, true);
  mShowFlag = true;
  SetActive(mOpenBtn, true);
  SetActive(mCloseBtn, false);
  const bool paid = PlayerDataGLOBAL::CanAutoFire();
  mFreeTimeCountStatu = paid ? STATU_PAID : STATU_IDLE;
  SetActive(mAutoFireFreeTips, !paid);
  SetActive(mAutoFireFreeTipsLabel, true);
  if (widgets::UILabel* time = mAutoFireFreeTipsTime.Get()) time->GetGameObject().SetActive(false);
  mLastTickTime = Now();
  // Remembers the server day that the remaining seconds belong to. Update compares later stamps
  // with it to notice a new day.
  mCountDayTime = PlayerDataGLOBAL::ServerTimeStamp();
  mLessFreeTime = GLOBAL::LessFreeTime();
  WriteTime();
}

void GroundBaseFunctionWnd::AutoInfo::Hide() {
  SetActive(mGo, false);
  mShowFlag = false;
}

// Called when a message reports auto fire on or off. Turning it on restarts the tick clock, so the
// first free second is charged only after a full tick and not for time spent idle. A paying player
// is set to counting here too, but Update changes that to paid before it reaches the countdown.
void GroundBaseFunctionWnd::AutoInfo::Set(bool flag) {
  if (flag) {
    mLastTickTime = Now();
    mFreeTimeCountStatu = STATU_COUNTING;
  } else {
    mFreeTimeCountStatu = STATU_IDLE;
  }
  SetActive(mOpenBtn, !flag);
  SetActive(mCloseBtn, flag);
  SetActive(mAutoFireFreeTipsLabel, false);
  if (widgets::UILabel* time = mAutoFireFreeTipsTime.Get()) time->GetGameObject().SetActive(true);
}

void GroundBaseFunctionWnd::AutoInfo::Update() {
  if (!mShowFlag) return;
  // The right to auto fire is asked for on each frame, so it takes effect while the panel is open.
  // In the paid state neither branch below runs and no free seconds are used.
  if (PlayerDataGLOBAL::CanAutoFire()) {
    mFreeTimeCountStatu = STATU_PAID;
    SetActive(mAutoFireFreeTips, false);
  } else {
    // Counting is the only state kept here. A paid state whose right has ended falls back to idle,
    // and free seconds are then used only after Set(true).
    if (mFreeTimeCountStatu != STATU_COUNTING) mFreeTimeCountStatu = STATU_IDLE;
    SetActive(mAutoFireFreeTips, true);
  }
  const double now = Now();
  const std::int64_t stamp = PlayerDataGLOBAL::ServerTimeStamp();
  if (mFreeTimeCountStatu == STATU_COUNTING) {
    if (now - mLastTickTime < TICK_SECONDS) return;
    if (!GLOBAL::IsSameDay(mCountDayTime, stamp)) {
      // A new server day gives the full allowance before the next second is counted.
      mCountDayTime = stamp;
      mLessFreeTime = ZR_ConstantConfigManager::Instance().Const()->AutoFireFreeSecondForDay;
    }
    mLastTickTime = now;  // one second per tick, however long the gap was
    // Stops at zero, so the value never goes negative and the end handling below runs once for an
    // allowance, not on each later tick.
    if (mLessFreeTime < 1) return;
    --mLessFreeTime;
    if (mLessFreeTime == 0) {
      // The last free second has been used: auto fire is switched off in the play phase, the state
      // leaves counting, and the player is told. The time is still written and saved afterwards,
      // so "00:00" is both shown and stored.
      RoomPlayPhase::Instance().SetAutoFireFlag(false);
      mFreeTimeCountStatu = STATU_IDLE;
      GroundBaseFunctionWndLinks::Instance().ShowAutoFireFreeEndTipsWnd();
    }
    WriteTime();
    // Saved on each counted second, so leaving the room at any moment loses no more than the tick
    // in progress.
    GLOBAL::SaveLessFreeTime(mLessFreeTime);
  } else if (mFreeTimeCountStatu == STATU_IDLE) {
    // Without a countdown the panel only has to notice a new day, so it looks at the longer idle
    // interval and reads the stored allowance again when the day has changed.
    if (now - mLastTickTime < IDLE_CHECK_SECONDS) return;
    mLastTickTime = now;
    if (!GLOBAL::IsSameDay(mCountDayTime, stamp)) {
      mCountDayTime = stamp;
      mLessFreeTime = GLOBAL::LessFreeTime();
      WriteTime();
    }
  }
}

void GroundBaseFunctionWnd::AutoInfo::Destroy() { *this = AutoInfo{}; }

// --- the button panels ---

void GroundBaseFunctionWnd::ButtonInfo::Init(engine::GameObject* go) {
  // Shared start of the simple button panels. The red point is looked up under the open button,
  // not under the panel's root.
  mGo.Reset(go);
  mGoWidget.Reset(WidgetOf(go));
  mOpenBtn.Reset(Find(go, "OpenBtn"));
  mRedPoint.Reset(Find(mOpenBtn.Get(), "RedPoint"));
  mShowFlag = false;
}

void GroundBaseFunctionWnd::ButtonInfo::Show() {
  SetActive(mGo, true);
  mShowFlag = true;
  SetActive(mOpenBtn, true);
}

void GroundBaseFunctionWnd::ButtonInfo::Hide() {
  SetActive(mGo, false);
  mShowFlag = false;
}

void GroundBaseFunctionWnd::ButtonInfo::SetRedPoint(bool show) { SetActive(mRedPoint, show); }

void GroundBaseFunctionWnd::ButtonInfo::Destroy() {
  mGo.Reset();
  mGoWidget.Reset();
  mOpenBtn.Reset();
  mRedPoint.Reset();
  mShowFlag = false;
}

void GroundBaseFunctionWnd::CannonChangeInfo::SetGroundType(int groundType) {
  if (IsClassicOrMagicHunt(groundType) || GLOBAL::IsMatchGround(groundType)) Show();
}

void GroundBaseFunctionWnd::ExchangeInfo::SetGroundType(int groundType) {
  if (IsClassicOrMagicHunt(groundType)) Show();
}

void GroundBaseFunctionWnd::TaskInfo::SetGroundType(int groundType) {
  if (IsClassicOrMagicHunt(groundType)) Show();
}

void GroundBaseFunctionWnd::ChargeInfo::SetGroundType(int groundType) {
  if (IsClassicOrMagicHunt(groundType)) ShowIfGift();
}

// Visible only while the player has a current charge gift, so it can hide the panel as well as
// show it, unlike the ground checks of the neighbouring panels.
void GroundBaseFunctionWnd::ChargeInfo::ShowIfGift() {
  if (PlayerDataGLOBAL::CurChargeGiftConfig())
    Show();
  else
    Hide();
}

// After a purchase the panel stays if another gift has become current and goes only when none is
// left. A panel that is already hidden is not brought back.
void GroundBaseFunctionWnd::ChargeInfo::ChargeSuccess() {
  if (mShowFlag && !PlayerDataGLOBAL::CurChargeGiftConfig()) Hide();
}

// --- BoxTipsInfo ---

void GroundBaseFunctionWnd::BoxTipsInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mIcon.Reset(FindComponent<widgets::UISprite>(go, "Item/Icon"));
  mName.Reset(FindComponent<widgets::UILabel>(go, "Name"));
  mDesc.Reset(FindComponent<widgets::UILabel>(go, "Desc"));
}

// A level without a row in the table closes the box, so callers need not check the level first.
void GroundBaseFunctionWnd::BoxTipsInfo::Show(int cannonLv) {
  const ZR_CannonLevelTipsConfig* row = ZR_CannonLevelTipsConfigManager::Instance().GetItem(cannonLv);
  if (!row) {
    Hide();
    return;
  }
  if (widgets::UISprite* icon = mIcon.Get()) icon->SetSpriteName(row->SmallIcon);
  if (widgets::UILabel* name = mName.Get()) name->SetText(row->Name);
  if (widgets::UILabel* desc = mDesc.Get()) desc->SetText(row->Desc);
  SetActive(mGo, true);
  SoundManager::Instance().PlayWndSound_Open1();
}

// The check keeps the closing sound from playing when nothing was open, as when OnShow calls this
// on a box that is already inactive.
void GroundBaseFunctionWnd::BoxTipsInfo::Hide() {
  if (!IsShowing()) return;
  SetActive(mGo, false);
  SoundManager::Instance().PlayWndSound_Close1();
}

bool GroundBaseFunctionWnd::BoxTipsInfo::IsShowing() const { return IsActive(mGo); }

void GroundBaseFunctionWnd::BoxTipsInfo::Destroy() { *this = BoxTipsInfo{}; }

// --- UseSkillGuide ---

void GroundBaseFunctionWnd::UseSkillGuide::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mGoWidget.Reset(WidgetOf(go));
  mAniCon.Reset(go ? go->GetComponent<engine::Animator>() : nullptr);
  mLock.Reset(Find(go, "Lock"));
  mFrost.Reset(Find(go, "Frost"));
  mWild.Reset(Find(go, "Wild"));
  mShadowCopy.Reset(Find(go, "ShadowCopy"));
}

// Starts the waiting time for the hint, with the root still hidden. Match grounds and ground id 0
// go straight to finished, so Update never shows the hint there.
void GroundBaseFunctionWnd::UseSkillGuide::Show() {
  const int groundID = RoomPlayPhase::Instance().mGroundID;
  if (GLOBAL::IsMatchGround(groundID)) {
    Hide();
    return;
  }
  if (groundID != 0) {
    mStatu = STATU_WAITING;
    mStatuEndTime = Now() + WAIT_SECONDS;
  } else {
    mStatu = STATU_FINISHED;
  }
  SetActive(mGo, false);
}

void GroundBaseFunctionWnd::UseSkillGuide::Hide() {
  mStatu = STATU_FINISHED;
  SetActive(mGo, false);
}

// Cancels the hint only while it is still waiting. Once it is on screen it runs through to its
// end, even if a skill is used.
void GroundBaseFunctionWnd::UseSkillGuide::UseSkillSuccess() {
  if (mStatu == STATU_WAITING) Hide();
}

// Three timed steps after Show: the wait ends and one hint appears, the shown time ends and the
// exit animation starts, then the root is hidden. Each step sets its own end time from the current
// frame, so at most one step happens per call.
void GroundBaseFunctionWnd::UseSkillGuide::Update() {
  const double now = Now();
  if (mStatu == STATU_WAITING && now >= mStatuEndTime) {
    mStatu = STATU_SHOWN;
    mStatuEndTime = now + SHOW_SECONDS;
    const engine::Ref<engine::GameObject>* hints[4] = {&mLock, &mFrost, &mWild, &mShadowCopy};
    // All four are switched off first, because an earlier run leaves its chosen hint active under
    // the hidden root.
    for (const auto* hint : hints) SetActive(*hint, false);
    // The order must match the hints above: index i links a hint, its card and the skill slot i +
    // 1. The first match wins. With no lock card, three frost cards and an open skill in slot 2, i
    // = 1 is chosen and the Frost hint appears.
    const int cards[4] = {static_cast<int>(EItemType::LockCard), static_cast<int>(EItemType::FrostCard),
                          static_cast<int>(EItemType::WildCard), static_cast<int>(EItemType::ShadowCopyCard)};
    int chosen = 0;  // the Lock hint when nothing qualifies
    for (int i = 0; i < 4; ++i) {
      if (PlayerDataGLOBAL::ItemNum(cards[i]) > 0 && SkillManager::Instance().GetOpenSkillID(i + 1) != -1) {
        chosen = i;
        break;
      }
    }
    SetActive(*hints[chosen], true);
    SetActive(mGo, true);
  } else if (mStatu == STATU_SHOWN && now >= mStatuEndTime) {
    if (engine::Animator* ani = mAniCon.Get()) ani->Play("MoveOut");
    mStatu = STATU_MOVING_OUT;
    // The root stays active for the length of the exit animation; hiding it here would cut the
    // animation off.
    mStatuEndTime = now + MOVE_OUT_SECONDS;
  } else if (mStatu == STATU_MOVING_OUT && now >= mStatuEndTime) {
    Hide();
  }
}

void GroundBaseFunctionWnd::UseSkillGuide::Destroy() { *this = UseSkillGuide{}; }

// --- GroundPanel ---

void GroundBaseFunctionWnd::GroundPanel::Init(engine::GameObject* go) {
  mGo.Reset(go);
  // Panels built without a widget of their own store an empty reference, and ResetUIWidget then
  // has no effect on them.
  mGoWidget.Reset(mHasWidget ? WidgetOf(go) : nullptr);
  mOpenBtn.Reset(Find(go, "OpenBtn"));
  mRedPoint.Reset(Find(mOpenBtn.Get(), "RedPoint"));
  mShowFlag = false;
}

// Match grounds are ruled out before the list is searched, so listing such a type for a panel
// would not make it appear there.
bool GroundBaseFunctionWnd::GroundPanel::Belongs(int groundType) const {
  if (GLOBAL::IsMatchGround(groundType)) return false;
  return std::find(mGroundTypes.begin(), mGroundTypes.end(), groundType) != mGroundTypes.end();
}

// Sorts a panel into one of three cases: hidden, shown at once, or waiting for data. A waiting
// panel has mShowFlag set while its root is still inactive, so the flag means "may show", not "is
// visible".
void GroundBaseFunctionWnd::GroundPanel::SetGroundType(int groundType) {
  if (GLOBAL::IsMatchGround(groundType)) {
    Hide();
  } else if (!Belongs(groundType)) {
    // A data panel only loses its flag; its root is already hidden since the window showed.
    if (mShowOnData)
      mShowFlag = false;
    else
      Hide();
  } else if (mShowOnData) {
    mShowFlag = true;
  } else {
    Show();
  }
}

void GroundBaseFunctionWnd::GroundPanel::Show() {
  SetActive(mGo, true);
  mShowFlag = true;
}

void GroundBaseFunctionWnd::GroundPanel::Hide() {
  SetActive(mGo, false);
  mShowFlag = false;
}

void GroundBaseFunctionWnd::GroundPanel::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  (void)msg;
  // The cost bar is only an addition to a colour panel, so its data must not bring the panel up
  // before the panel's own data has arrived. Data for a panel that does not belong to the ground
  // is dropped.
  if (!mShowFlag || data == GroundData::MyCostBar) return;
  if (!IsActive(mGo)) Show();
}

void GroundBaseFunctionWnd::GroundPanel::SetRedPoint(bool show) { SetActive(mRedPoint, show); }

void GroundBaseFunctionWnd::GroundPanel::ResetUIWidget() { ResetWidget(mGoWidget); }

void GroundBaseFunctionWnd::GroundPanel::Destroy() {
  mGo.Reset();
  mGoWidget.Reset();
  mOpenBtn.Reset();
  mRedPoint.Reset();
  mShowFlag = false;
}

// --- the window ---

GroundBaseFunctionWnd::GroundBaseFunctionWnd() : Window("GroundBaseFunctionWnd", EWindowId::GroundBaseFunctionWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  mCannonLevelUpInfo = std::make_unique<CannonLevelUpInfo>();
  mLotteryInfo = std::make_unique<LotteryInfo>();
  // Two objects of the same class, told apart by the values 2 and 7. ResetBtnPosForGround gives
  // these two the same button positions.
  mColorSummonInfo = std::make_unique<ColorSummonInfo>(2);
  mColorSummonInfo_A = std::make_unique<ColorSummonInfo>(7);
  mColorBoxInfo = std::make_unique<BoxGiftInfo>(2, &MainWndController::ColorBoxRedPointForDayFirstEnterGame);
  // The colour-A ground shares the colour ground's red-point key.
  mColorBoxInfo_A = std::make_unique<BoxGiftInfo>(7, &MainWndController::ColorBoxRedPointForDayFirstEnterGame);
  mRoughBoxInfo = std::make_unique<BoxGiftInfo>(3, &MainWndController::RoughBoxRedPointForDayFirstEnterGame);
  mGemStoneBoxInfo = std::make_unique<BoxGiftInfo>(4, &MainWndController::GemStoneBoxRedPointForDayFirstEnterGame);
  mMagicHuntBoxInfo = std::make_unique<BoxGiftInfo>(11, &MainWndController::MagicHuntBoxRedPointForDayFirstEnterGame);
  mMyCostInfo = std::make_unique<MyCostInfo>();
  mNoviceTaskInfo = std::make_unique<NoviceTaskInfo>();
  mColorInfo = std::make_unique<ColorInfo>(2);
  mColorInfo_A = std::make_unique<ColorInfo>(7);
  mRoughInfo = std::make_unique<RoughInfo>();
  mGemStoneInfo = std::make_unique<GemStoneInfo>();
  mMagicHuntInfo = std::make_unique<MagicHuntInfo>();
  mPearlExchangeInfo = std::make_unique<PearlExchangeInfo>();
  mPearlSummonInfo = std::make_unique<PearlSummonInfo>();
  mPearlCannonInfo = std::make_unique<PearlCannonInfo>();
  mPearlBossRecordInfo = std::make_unique<PearlBossRecordInfo>();
  mPearlBossCountDownInfo = std::make_unique<PearlBossCountDownInfo>();
}

// Defaulted here, where the panel headers are included, because unique_ptr needs the complete type
// to delete what it owns.
GroundBaseFunctionWnd::~GroundBaseFunctionWnd() = default;

// Panels that can be handled alike when hiding, applying a ground, resetting widgets and
// destroying. The cannon level, lottery and two summon panels are not in the list and are called
// by name beside it. A new panel added here still needs its own lines in OnInit, OnRefresh and, if
// it is timed, OnUpdate. The pointers stay owned by the window.
std::vector<GroundBaseFunctionWnd::GroundPanel*> GroundBaseFunctionWnd::GroundPanelsInOrder() const {
  return {mColorBoxInfo.get(),      mColorBoxInfo_A.get(),   mRoughBoxInfo.get(),      mGemStoneBoxInfo.get(),
          mMyCostInfo.get(),        mNoviceTaskInfo.get(),   mColorInfo.get(),         mColorInfo_A.get(),
          mRoughInfo.get(),         mGemStoneInfo.get(),     mMagicHuntBoxInfo.get(),  mMagicHuntInfo.get(),
          mPearlExchangeInfo.get(), mPearlSummonInfo.get(),  mPearlCannonInfo.get(),   mPearlBossRecordInfo.get(),
          mPearlBossCountDownInfo.get()};
}

// A missing node is skipped, so a layout may leave buttons out. The returned object is kept in
// mButtons until OnDestroy clears the list.
void GroundBaseFunctionWnd::Bind(engine::GameObject* go, std::function<void(engine::GameObject&)> method, bool effect) {
  if (go) mButtons.push_back(SetupClickButton(std::move(method), go, effect));
}

void GroundBaseFunctionWnd::BindGroundButton(GroundPanel* panel, const char* node, int cmd, int arg1, bool effect,
                                             std::function<void()> after) {
  // The node name is used only during this call and is not captured, which is why callers may pass
  // the characters of a temporary string.
  engine::GameObject* go = panel ? Find(panel->mGo.Get(), node) : nullptr;
  Bind(
      go,
      [this, cmd, arg1, after](engine::GameObject&) {
        if (!PassWarheadGate()) return;
        Send(cmd, arg1);
        if (after) after();
      },
      effect);
}

// The panels are initialised first because the button set-up below reads the node references they
// have found; with the order turned round, those buttons would be skipped as missing.
void GroundBaseFunctionWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mSystemInfo.Init(Child("SystemInfo"));
  mCannonLevelUpInfo->Init(Child("CannonLevelUpInfo"));
  mLotteryInfo->Init(Child("LotteryInfo"));
  mBulletInfo.Init(Child("BulletInfo"));
  mColorSummonInfo->Init(Child("ColorSummonInfo"));
  mColorSummonInfo_A->Init(Child("ColorSummonInfo_A"));
  mAutoInfo.Init(Child("AutoInfo"));
  mCannonChangeInfo.Init(Child("CannonChangeInfo"));
  mExchangeInfo.Init(Child("ExchangeInfo"));
  mChargeInfo.Init(Child("ChargeInfo"));
  mTaskInfo.Init(Child("TaskInfo"));
  mColorBoxInfo->Init(Child("ColorBoxInfo"));
  mColorBoxInfo_A->Init(Child("ColorBoxInfo_A"));
  mRoughBoxInfo->Init(Child("RoughBoxInfo"));
  mGemStoneBoxInfo->Init(Child("GemStoneBoxInfo"));
  mMagicHuntBoxInfo->Init(Child("MagicHuntBoxInfo"));
  mMyCostInfo->Init(Child("MyCostInfo"));
  mNoviceTaskInfo->Init(Child("NoviceTaskInfo"));
  mColorInfo->Init(Child("ColorInfo"));
  mColorInfo_A->Init(Child("ColorInfo_A"));
  mRoughInfo->Init(Child("RoughInfo"));
  mGemStoneInfo->Init(Child("GemStoneInfo"));
  mMagicHuntInfo->Init(Child("MagicHuntInfo"));
  mPearlExchangeInfo->Init(Child("PearlExchangeInfo"));
  mPearlSummonInfo->Init(Child("PearlSummonInfo"));
  mPearlCannonInfo->Init(Child("PearlCannonInfo"));
  mPearlBossRecordInfo->Init(Child("PearlBossRecordInfo"));
  mPearlBossCountDownInfo->Init(Child("PearlBossCountDownInfo"));
  mUseSkillGuide.Init(Child("UseSkillGuide"));
  mBoxTipsInfo.Init(Child("BoxTips"));
  mChatBtn.Reset(Child("ChatBtn"));
  mChatBtnRedPoint.Reset(Find(mChatBtn.Get(), "RedPoint"));
  mBossEnterEffectPanel.Reset(Child("BossEnterEffectPanel"));
  mClientPingPingValue.Reset(FindComponent<widgets::UILabel>(root, "PingValue"));
  mClientPingStatuSending.Reset(Child("PingStatu"));

  // The system menu.
  auto system = [this](engine::GameObject& go) { OnSystemInfoBtn(&go); };
  // All five buttons share one handler, which tells them apart by comparing the clicked object
  // with these references. Opening and closing are bound without the click effect.
  Bind(mSystemInfo.mOpenBtn.Get(), system, false);
  Bind(mSystemInfo.mCloseBtn.Get(), system, false);
  Bind(mSystemInfo.mSetupBtn.Get(), system, true);
  Bind(mSystemInfo.mFishShowBtn.Get(), system, true);
  Bind(mSystemInfo.mExitBtn.Get(), system, true);
  // Auto fire and the plain buttons.
  Bind(mAutoInfo.mOpenBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) Send(3, 1); }, true);
  // Neither auto-fire button changes the panel itself. Both only send a request, and the buttons
  // swap when a message with updateAutoInfo reaches Set.
  Bind(mAutoInfo.mCloseBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) Send(3, 2); }, true);
  Bind(mCannonChangeInfo.mOpenBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) Send(4, 1); }, true);
  Bind(mExchangeInfo.mOpenBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) Send(5, 1); }, true);
  Bind(mChargeInfo.mOpenBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) Send(6, 1); }, true);
  Bind(mTaskInfo.mOpenBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) Send(7, 1); }, true);
  // The warheads.
  auto bullet = [this](engine::GameObject& go) { OnBulletInfoBtn(&go); };
  Bind(mBulletInfo.mOpenBtn.Get(), bullet, true);
  // The four warhead buttons use the same handler as the open button; it works out the number from
  // the object that was clicked.
  for (const auto& btn : mBulletInfo.mBulletBtn) Bind(btn.Get(), bullet, true);
  // The classic pop-out boxes.
  Bind(mCannonLevelUpInfo->mOpenBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) mCannonLevelUpInfo->Open(); }, true);
  Bind(Find(mCannonLevelUpInfo->mGo.Get(), "Tips"), [this](engine::GameObject&) { if (PassWarheadGate()) OnCannonLevelUpTipsBtn(); }, true);
  BindGroundButton(mCannonLevelUpInfo.get(), "UnLockBtn", 9, 3, false);
  Bind(mLotteryInfo->mOpenBtn.Get(), [this](engine::GameObject&) { if (PassWarheadGate()) mLotteryInfo->Open(); }, true);
  BindGroundButton(mLotteryInfo.get(), "Info", 10, 3, false);
  // The summons and the box gifts.
  BindGroundButton(mColorSummonInfo.get(), "OpenBtn", 11, 1);
  // The colour-A panels report under commands of their own, 27, 26 and 28, where the colour panels
  // use 11, 12 and 17, so the receiver can tell the two apart.
  BindGroundButton(mColorSummonInfo_A.get(), "OpenBtn", 27, 1);
  auto boxGift = [this](GroundPanel* panel, int cmd, void (*closeRedPoint)()) {
    BindGroundButton(panel, "OpenBtn", cmd, 1, true, [panel, closeRedPoint] {
      // Runs after the command has been sent, and not at all when the gate refuses the click, so a
      // blocked click leaves the red point in place.
      SetActive(panel->mRedPoint, false);
      closeRedPoint();
    });
  };
  boxGift(mColorBoxInfo.get(), 12, &MainWndController::CloseColorBoxRedPointForDayFirstEnterGame);
  boxGift(mRoughBoxInfo.get(), 13, &MainWndController::CloseRoughBoxRedPointForDayFirstEnterGame);
  boxGift(mGemStoneBoxInfo.get(), 14, &MainWndController::CloseGemStoneBoxRedPointForDayFirstEnterGame);
  boxGift(mMagicHuntBoxInfo.get(), 20, &MainWndController::CloseMagicHuntBoxRedPointForDayFirstEnterGame);
  // Passes the same closing function as the colour box above, because the two share one red-point
  // key: opening either box settles it for both.
  boxGift(mColorBoxInfo_A.get(), 26, &MainWndController::CloseColorBoxRedPointForDayFirstEnterGame);
  BindGroundButton(mMyCostInfo.get(), "OpenBtn", 15, 1);
  BindGroundButton(mNoviceTaskInfo.get(), "OpenBtn", 16, 1);
  // The special grounds' information panels.
  for (auto [panel, cmd] : {std::pair{mColorInfo.get(), 17}, std::pair{mColorInfo_A.get(), 28}}) {
    // The panel has two layouts with the same three buttons, found by paths such as
    // "Type0/OpenBtn". Both layouts send the same command and arguments, so the receiver need not
    // know which one was visible.
    for (const char* type : {"Type0/", "Type1/"}) {
      BindGroundButton(panel, (std::string(type) + "OpenBtn").c_str(), cmd, 1);
      BindGroundButton(panel, (std::string(type) + "ToplistBtn").c_str(), cmd, 2);
      BindGroundButton(panel, (std::string(type) + "TipsBtn").c_str(), cmd, 3);
    }
    BindGroundButton(panel, "Type0/CostGetBtn", cmd, 4);  // only the layout with the bar has it
  }
  BindGroundButton(mRoughInfo.get(), "OpenBtn", 18, 1);
  BindGroundButton(mRoughInfo.get(), "ToplistBtn", 18, 2);
  BindGroundButton(mRoughInfo.get(), "TipsBtn", 18, 3);
  const char* gemStone[] = {"ChuanBtn", "SummonBtn", "ToplistBtn", "TipsBtn", "ChuanChangeBtn"};
  // The argument is the place in the list plus 1, so the order of the names is part of the
  // message. "ToplistBtn" sends 3 here but 4 in the magic hunt list below; a new button belongs at
  // the end.
  for (int i = 0; i < 5; ++i) BindGroundButton(mGemStoneInfo.get(), gemStone[i], 19, i + 1);
  const char* magicHunt[] = {"PlayTipsBtn", "RankBtn", "ExchangeBtn", "ToplistBtn", "TipsBtn"};
  for (int i = 0; i < 5; ++i) BindGroundButton(mMagicHuntInfo.get(), magicHunt[i], 21, i + 1);
  GroundPanel* pearlExchange = mPearlExchangeInfo.get();
  BindGroundButton(pearlExchange, "OpenBtn", 22, 1, true, [pearlExchange] {
    GroundBaseFunctionWndLinks::Instance().SetPearlGroundGuideRedPointFlag();
    SetActive(pearlExchange->mRedPoint, false);
  });
  BindGroundButton(mPearlSummonInfo.get(), "OpenBtn", 23, 1);
  BindGroundButton(mPearlCannonInfo.get(), "OpenBtn", 24, 1);
  BindGroundButton(mPearlBossRecordInfo.get(), "OpenBtn", 25, 1);
  // Chat, the boss-entry zone and the debug button.
  Bind(mChatBtn.Get(), [this](engine::GameObject&) { OnChatBtn(); }, true);
  if (engine::GameObject* zone = Find(mBossEnterEffectPanel.Get(), "Zone__"))
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool pressed) {
      // Acts on the release, not on the touch, so one tap counts once.
      if (!pressed) OnBossEnterEffectPanelPress();
    };
  if (engine::GameObject* debug = Child("DebugOpenBtn"))
    widgets::UIEventListener::Get(*debug).mOnClick = [](engine::GameObject&) {};
}

void GroundBaseFunctionWnd::OnDestroy() {
  // This listener is not in mButtons, so clearing that list would not remove it. It has to go
  // while the panel reference is still set, since the zone is looked up through it.
  if (engine::GameObject* zone = Find(mBossEnterEffectPanel.Get(), "Zone__"))
    widgets::UIEventListener::Get(*zone).mOnPress = nullptr;
  mButtons.clear();
  mSystemInfo.Destroy();
  mBulletInfo.Destroy();
  mAutoInfo.Destroy();
  mCannonChangeInfo.Destroy();
  mExchangeInfo.Destroy();
  mChargeInfo.Destroy();
  mTaskInfo.Destroy();
  mBoxTipsInfo.Destroy();
  mUseSkillGuide.Destroy();
  mCannonLevelUpInfo->Destroy();
  mLotteryInfo->Destroy();
  mColorSummonInfo->Destroy();
  mColorSummonInfo_A->Destroy();
  for (GroundPanel* panel : GroundPanelsInOrder()) panel->Destroy();
  mChatBtn.Reset();
  mChatBtnRedPoint.Reset();
  mBossEnterEffectPanel.Reset();
  mClientPingPingValue.Reset();
  mClientPingStatuSending.Reset();
}

// Gives a clean start for SetGroundType, as several panels can only show themselves. The skill
// hint and the tips box are not included; OnShow deals with them separately.
void GroundBaseFunctionWnd::HideAllPanels() {
  mCannonLevelUpInfo->Hide();
  mLotteryInfo->Hide();
  mBulletInfo.Hide();
  mColorSummonInfo->Hide();
  mColorSummonInfo_A->Hide();
  mSystemInfo.Hide();
  mAutoInfo.Hide();
  mCannonChangeInfo.Hide();
  mExchangeInfo.Hide();
  mChargeInfo.Hide();
  mTaskInfo.Hide();
  for (GroundPanel* panel : GroundPanelsInOrder()) panel->Hide();
}

void GroundBaseFunctionWnd::OnShow() {
  const std::string key = engine::StringFormat::Format(SAVEKEY_CHATBTN_REDPOINT, PlayerDataGLOBAL::UserID());
  // The mark is stored per user. A missing entry reads as 0, so a player with nothing saved sees
  // the red point until 1 has been stored.
  SetActive(mChatBtnRedPoint, engine::PlayerPrefs::GetInt(key, 0) != 1);
  BossEnterEffectPanelReset();
  GroundBaseFunctionWndLinks::Instance().ClearRoughPotData();
  // Zero lies in the past, so the first OnUpdate sends a ping at once. The day check below is
  // started in the same way.
  mClientPingNextTime = 0;
  mResetUIWidgetFlag = true;
  // The widget reset waits a moment instead of running here; OnUpdate does it once and clears the
  // flag.
  mResetUIWidgetEndTime = Now() + RESET_WIDGET_DELAY;
  mNextCheckDayAcrossTime = 0;
  HideAllPanels();
  mUseSkillGuide.Show();
  mBoxTipsInfo.Hide();
}

void GroundBaseFunctionWnd::OnHide() {
  GroundBaseFunctionWndLinks::Instance().ClearRoughPotData();
  HideAllPanels();
  mUseSkillGuide.Hide();
}

// Sets the height of the side buttons for the ground, whether or not they are visible, so a panel
// shown later is already in place.
void GroundBaseFunctionWnd::ResetBtnPosForGround(int groundType) {
  struct Row {
    float cannonLevelUp, lottery, bullet, charge, exchange, task, cannonChange;
  };
  Row row{185, 93, 0, 128, 49, -24, -101};
  // Each row must follow the field order of Row. Type 1 differs from the default only in the last
  // four values, for example charge at 180 instead of 128. Types 2 and 7 differ only in the first
  // three, for example the warheads at 41 instead of 0.
  if (groundType == 1) row = {185, 93, 0, 180, 92, 8, -96};
  if (groundType == 2 || groundType == 7) row = {206, 123, 41, 128, 49, -24, -101};
  SetLocalY(mCannonLevelUpInfo->mGo.Get(), row.cannonLevelUp);
  SetLocalY(mLotteryInfo->mGo.Get(), row.lottery);
  SetLocalY(mBulletInfo.mGo.Get(), row.bullet);
  SetLocalY(mChargeInfo.mGo.Get(), row.charge);
  SetLocalY(mExchangeInfo.mGo.Get(), row.exchange);
  SetLocalY(mTaskInfo.mGo.Get(), row.task);
  SetLocalY(mCannonChangeInfo.mGo.Get(), row.cannonChange);
  SetLocalY(mAutoInfo.mGo.Get(), AUTO_INFO_Y);
}

void GroundBaseFunctionWnd::ApplyGroundType(int groundType) {
  ResetBtnPosForGround(groundType);
  mCannonLevelUpInfo->SetGroundType(groundType);
  mLotteryInfo->SetGroundType(groundType);
  mBulletInfo.SetGroundType(groundType);
  mColorSummonInfo->SetGroundType(groundType);
  mColorSummonInfo_A->SetGroundType(groundType);
  mSystemInfo.SetGroundType(groundType);
  mAutoInfo.SetGroundType(groundType);
  mCannonChangeInfo.SetGroundType(groundType);
  mExchangeInfo.SetGroundType(groundType);
  mChargeInfo.SetGroundType(groundType);
  mTaskInfo.SetGroundType(groundType);
  for (GroundPanel* panel : GroundPanelsInOrder()) panel->SetGroundType(groundType);
}

void GroundBaseFunctionWnd::OnRefresh() {
  // A message of another type is ignored, and so is one that arrives while the window is hidden.
  // Nothing is stored for later, so a sender has to repeat its data after the window is shown.
  auto* msg = dynamic_cast<GroundBaseFunctionWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  const GroundBaseFunctionWndUpdateMsg& m = *msg;
  // Must stay first: panels drop data while their flag is off, so a message that carries both the
  // ground type and data would lose the data in any other order.
  if (m.updateGroundType) ApplyGroundType(m.mGroundType);
  if (m.updateAutoInfo) mAutoInfo.Set(m.mAutoInfoFlag);
  if (m.updateChargeGiftSuccess) {
    mChargeInfo.ChargeSuccess();
    for (GroundPanel* panel : {mColorBoxInfo.get(), mColorBoxInfo_A.get(), mRoughBoxInfo.get(),
                               mGemStoneBoxInfo.get(), mMagicHuntBoxInfo.get()})
      panel->ChargeSuccess();
  }
  if (m.updateBulletInfo) mBulletInfo.Refresh(m.mBulletInfoNum1, m.mBulletInfoNum2, m.mBulletInfoNum3, m.mBulletInfoNum4);
  if (m.updateLotteryInfo) mLotteryInfo->Refresh(m, GroundData::Lottery);
  if (m.updateCannonLevelUpInfo) mCannonLevelUpInfo->Refresh(m, GroundData::CannonLevelUp);
  if (m.updateColorSummonInfo) mColorSummonInfo->Refresh(m, GroundData::ColorSummon);
  if (m.updateColorSummonInfo_A) mColorSummonInfo_A->Refresh(m, GroundData::ColorSummon);
  if (m.updateMyCostInfo) {
    mMyCostInfo->Refresh(m, GroundData::MyCost);
    // The same cost message feeds three places. The colour panels get it marked as bar data, which
    // cannot make them appear.
    mColorInfo->Refresh(m, GroundData::MyCostBar);
    mColorInfo_A->Refresh(m, GroundData::MyCostBar);
  }
  if (m.updateNoviceTaskInfo) mNoviceTaskInfo->Refresh(m, GroundData::NoviceTask);
  if (m.updateColorInfo) mColorInfo->Refresh(m, GroundData::Color);
  if (m.updateColorInfo_A) mColorInfo_A->Refresh(m, GroundData::Color);
  if (m.updateRoughInfo) mRoughInfo->Refresh(m, GroundData::Rough);
  if (m.updateRoughtInfoJackpot) mRoughInfo->Refresh(m, GroundData::RoughJackpot);
  if (m.updateGemStoneInfo) mGemStoneInfo->Refresh(m, GroundData::GemStone);
  if (m.updateGemStoneInfo2) mGemStoneInfo->Refresh(m, GroundData::GemStoneNum);
  if (m.updateMagicHuntInfo) mMagicHuntInfo->Refresh(m, GroundData::MagicHunt);
  if (m.updatePearlSummonInfo) mPearlSummonInfo->Refresh(m, GroundData::PearlSummon);
  if (m.updatePearlBossCountDownInfo) mPearlBossCountDownInfo->Refresh(m, GroundData::PearlBossCountDown);
  if (m.updateRedPoint) {
    mCannonLevelUpInfo->SetRedPoint(m.mCannonLevelRedPoint);
    mLotteryInfo->SetRedPoint(m.mLotteryRedPoint);
    mExchangeInfo.SetRedPoint(m.mExchangeRedPoint);
    mTaskInfo.SetRedPoint(m.mTaskRedPoint);
  }
}

void GroundBaseFunctionWnd::ResetUIWidget() {
  ResetWidget(mSystemInfo.mGoWidget);
  mCannonLevelUpInfo->ResetUIWidget();
  mLotteryInfo->ResetUIWidget();
  ResetWidget(mBulletInfo.mGoWidget);
  mColorSummonInfo->ResetUIWidget();
  mColorSummonInfo_A->ResetUIWidget();
  ResetWidget(mAutoInfo.mGoWidget);
  ResetWidget(mCannonChangeInfo.mGoWidget);
  ResetWidget(mExchangeInfo.mGoWidget);
  ResetWidget(mChargeInfo.mGoWidget);
  ResetWidget(mTaskInfo.mGoWidget);
  for (GroundPanel* panel : GroundPanelsInOrder()) panel->ResetUIWidget();
  ResetWidget(mUseSkillGuide.mGoWidget);
}

void GroundBaseFunctionWnd::OnUpdate() {
  for (GroundPanel* panel : {mColorInfo.get(), mColorInfo_A.get(), mRoughInfo.get(), mGemStoneInfo.get(),
                             mMagicHuntInfo.get()})
    panel->UpdateToplistLessTime();
  const double now = Now();
  // Runs once for each showing: the flag is cleared before the reset and only OnShow sets it
  // again.
  if (mResetUIWidgetFlag && now >= mResetUIWidgetEndTime) {
    mResetUIWidgetFlag = false;
    ResetUIWidget();
  }
  if (now >= mNextCheckDayAcrossTime) {
    PlayerDataGLOBAL::FreshDayTimeCrossDeal();
    // The next check counts from now, so after a long pause one check runs instead of a series of
    // missed ones.
    mNextCheckDayAcrossTime = now + DAY_CHECK_SECONDS;
  }
  mCannonLevelUpInfo->Update();
  mLotteryInfo->Update();
  mBulletInfo.Update();
  mSystemInfo.Update();
  mNoviceTaskInfo->Update();
  mColorInfo->Update();
  mColorInfo_A->Update();
  mRoughInfo->Update();
  mGemStoneInfo->Update();
  mMagicHuntInfo->Update();
  mPearlBossCountDownInfo->Update();
  mUseSkillGuide.Update();
  mAutoInfo.Update();
  // The ping label is kept fresh: the step waits for each reply before the next ping.
  ClientPingUpdate();
}

// --- operations of other parts ---

void GroundBaseFunctionWnd::OnPingClientCallback(float disTime) {
  if (!IsShow()) return;
  // The time comes in seconds and is shown in milliseconds: 0.05 gives 50. The reply also replaces
  // the waiting limit set by the sender, so the next ping leaves PING_NEXT_SECONDS after the
  // reply.
  if (widgets::UILabel* label = mClientPingPingValue.Get())
    label->SetTextFormat("Ping:{0}", disTime * 1000.0f);
  SetActive(mClientPingStatuSending, false);
  mClientPingNextTime = Now() + PING_NEXT_SECONDS;
}

void GroundBaseFunctionWnd::ClientPingUpdate() {
  // One time value serves as the pause after a reply, the pause after a failed send and the limit
  // for a missing reply. If no answer comes within PING_WAIT_SECONDS, the next ping goes out
  // anyway.
  if (Now() < mClientPingNextTime) return;
  // A ping that could not be sent gets no reply: the next one is tried a second later.
  if (!RoomSocketManager::Instance().Request_SUB_C_PING_CLIENT()) {
    mClientPingNextTime = Now() + PING_NEXT_SECONDS;
    return;
  }
  mClientPingNextTime = Now() + PING_WAIT_SECONDS;
  mClientPingSendTime = PlayerDataGLOBAL::ServerTimeStamp();
  SetActive(mClientPingStatuSending, true);
}

void GroundBaseFunctionWnd::ClientPingShow() {
  mClientPingNextTime = 0;
  SetActive(mClientPingStatuSending, false);
}

void GroundBaseFunctionWnd::ShowBoxTipsInfo(int cannonLv) {
  if (IsShow()) mBoxTipsInfo.Show(cannonLv);
}

// Read from the button state that Set leaves behind: the close button is active only between
// Set(true) and the next Set(false), Show or Hide. A hidden window answers false.
bool GroundBaseFunctionWnd::IsAutoFiring() { return IsShow() && IsActive(mAutoInfo.mCloseBtn); }

void GroundBaseFunctionWnd::ForceCloseSystemInfo() {
  if (IsShow()) mBulletInfo.Close();
}

// Clears the count and time of earlier presses, so a tap left over from the last boss entry cannot
// count towards closing this one.
void GroundBaseFunctionWnd::BossEnterEffectPanelShow() {
  if (!IsShow()) return;
  mBossEnterEffectPressCount = 0;
  mBossEnterEffectPressTime = 0;
  mBossEnterEffectPanelActive = true;
  SetActive(mBossEnterEffectPanel, true);
}

void GroundBaseFunctionWnd::BossEnterEffectPanelReset() {
  if (!IsShow()) return;
  mBossEnterEffectPressCount = 0;
  mBossEnterEffectPressTime = 0;
  mBossEnterEffectPanelActive = false;
  SetActive(mBossEnterEffectPanel, false);
}

void GroundBaseFunctionWnd::OnBossEnterEffectPanelPress() {
  if (!mBossEnterEffectPanelActive) return;
  const double now = engine::Time::realtimeSinceStartup();
  // Two releases close together end the effect. The first finds an old or zero time and makes the
  // count 1; a second within BOSS_PANEL_PRESS_SECONDS makes it 2 and hides the effects. A later
  // one sets the count back to 0 and then to 1, so it counts as a new first tap.
  if (now - mBossEnterEffectPressTime > BOSS_PANEL_PRESS_SECONDS) mBossEnterEffectPressCount = 0;
  mBossEnterEffectPressTime = now;
  if (++mBossEnterEffectPressCount < 2) return;
  ZR_FishEnterEffectManager::Instance().HideAllEffects();
  BossEnterEffectPanelReset();
}

std::string GroundBaseFunctionWnd::GetRoughInfoJackPotText() {
  // Callers always get a text: "0" stands for a hidden window, a missing panel or a missing label,
  // so it does not prove that the jackpot is empty.
  if (!IsShow() || !mRoughInfo) return "0";
  const widgets::UILabel* label = FindComponent<widgets::UILabel>(mRoughInfo->mGo.Get(), "JackpotInfo/ShuZi");
  return label ? label->GetText() : "0";
}

// --- buttons ---

bool GroundBaseFunctionWnd::PassWarheadGate() {
  WarheadManager& warheads = WarheadManager::Instance();
  // The flag is tested before Hide, so a refused click does not disturb the running guide.
  if (warheads.mGuideFlag) return false;
  warheads.Hide();
  return true;
}

void GroundBaseFunctionWnd::Send(int cmd, int arg1) {
  // One message object is used again for each click, so its values hold only until the next Send.
  // A receiver that needs them longer has to copy them.
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void GroundBaseFunctionWnd::OnSystemInfoBtn(engine::GameObject* go) {
  if (!PassWarheadGate()) return;
  if (go == mSystemInfo.mOpenBtn.Get()) {
    mSystemInfo.Open();
  } else if (go == mSystemInfo.mCloseBtn.Get()) {
    mSystemInfo.Close();
  } else if (go == mSystemInfo.mSetupBtn.Get()) {
    Send(2, 1);
    // Sending comes before closing. Close acts only on a fully open menu, so a click during the
    // opening move still sends its command, and the menu then closes when its open time ends.
    mSystemInfo.Close();
  } else if (go == mSystemInfo.mFishShowBtn.Get()) {
    Send(2, 2);
    mSystemInfo.Close();
  } else if (go == mSystemInfo.mExitBtn.Get()) {
    Send(2, 3);
    mSystemInfo.Close();
  }
}

void GroundBaseFunctionWnd::OnBulletInfoBtn(engine::GameObject* go) {
  if (!PassWarheadGate()) return;
  if (go == mBulletInfo.mOpenBtn.Get()) {
    mBulletInfo.Open();
    return;
  }
  for (int n = 1; n <= 4; ++n) {
    if (go != mBulletInfo.mBulletBtn[n - 1].Get()) continue;
    // Relies on the four warhead types being numbered in sequence. The third button gives n = 3,
    // so the item is Warhead1 + 2 and the command sent is 8 with argument 5; the four buttons use
    // the arguments 3 to 6.
    const int itemType = static_cast<int>(EItemType::Warhead1) + n - 1;
    if (PlayerDataGLOBAL::ItemNum(itemType) > 0) {
      Send(8, n + 2);
      mBulletInfo.Close();
    } else {
      // With none in stock no command is sent and the menu stays open. The message text is picked
      // by number too, so the four texts must follow TEXT_NO_WARHEAD in the same order as the
      // buttons.
      SysMessageWndController::Instance().ShowNormalMsg1(
          TEXT_NO_WARHEAD + n,
          [](bool OK, std::shared_ptr<GLOBAL::Params>) {
            // Captures nothing from the window, so the answer can come after the window has been
            // hidden or destroyed.
            if (OK) TaskWndController::Instance().GotoGround(MAGIC_HUNT_GROUND_ID, nullptr);
          },
          true, std::make_shared<GLOBAL::Params>(GLOBAL::Params{itemType}));
    }
    return;
  }
}

void GroundBaseFunctionWnd::OnCannonLevelUpTipsBtn() {
  if (mBoxTipsInfo.IsShowing())
    ShowBoxTipsInfo(0);
  else
    ShowBoxTipsInfo(PlayerDataGLOBAL::ClassicCannonLevel() + 1);
}

void GroundBaseFunctionWnd::OnChatBtn() {
  // Hides the mark for now only; the next OnShow decides again from the value saved for the user.
  SetActive(mChatBtnRedPoint, false);
  GroundChatWndController::Instance().ShowWnd(nullptr);
}
