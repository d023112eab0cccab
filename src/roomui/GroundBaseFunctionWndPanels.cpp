/*
 * Fills and animates the panels of the in-room function window: box gifts, colour counters, summon
 * button, cannon level-up and lottery. Init looks up the scene nodes, Refresh picks the pushed
 * fields that belong to the panel's kind of data, and Update moves the timed parts on by one
 * frame. The cannon and lottery panels share PopOutBox, a small state machine whose single
 * deadline is reused by each phase, so state and deadline have to change together. Nodes are held
 * through references that may be empty, and the code tests them before use. Destroy drops those
 * references again.
 */
#include "roomui/GroundBaseFunctionWndPanels.h"
#include "roomui/GroundPanelNodes.h"

#include <algorithm>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"

namespace {

using Wnd = GroundBaseFunctionWnd;

double Now() { return engine::Time::time(); }

using namespace groundpanel;

// An empty reference is skipped. The value is not clamped here, so a count above its target is
// passed on as more than 1.
void SetBar(const engine::Ref<widgets::UIProgressBar>& bar, double value) {
  if (widgets::UIProgressBar* b = bar.Get()) b->SetValue(static_cast<float>(value));
}

// cur / max, 0 for a target of 0 or less (a table or server row without a target).
double Ratio(std::int64_t cur, std::int64_t max) {
  // The cast comes before the division, otherwise integer division would give 0 until the target
  // is reached: 20 of 50 gives 0.4.
  return max > 0 ? static_cast<double>(cur) / static_cast<double>(max) : 0.0;
}

void SetScale(const engine::Ref<engine::GameObject>& go, engine::Vector3 scale) {
  if (engine::GameObject* g = go.Get()) g->SetLocalScale(scale);
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, double t) {
  // Clamping t means a late frame stops at the end point and does not overshoot it.
  const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

// A plain function without captures, because PopOutBox::Update takes its keep-open test as a bare
// function pointer.
bool BoxTipsShowing() { return Wnd::Instance().IsBoxTipsInfoShowing(); }

}  // namespace

// --- shared ---

std::string GroundBaseFunctionWnd::ToplistLessTimeText() {
  std::int64_t s =
      PlayerDataGLOBAL::GetTomorrowSeconds(GLOBAL::ToServerTime(PlayerDataGLOBAL::ServerTimeStamp()));
  // One second is taken off, but never below zero. With 3661 seconds left the text is worked out
  // from 3660 and reads 01:01:00.
  if (s > 0) s -= 1;
  s = std::max<std::int64_t>(s, 0);
  return engine::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, (s % 3600) / 60, s % 60);
}

void GroundBaseFunctionWnd::SlideIn::Init(engine::GameObject* panelRoot) {
  Reset();
  mMoveObj.Reset(Find(panelRoot, "MoveObj"));
}

void GroundBaseFunctionWnd::SlideIn::Start(float height, int movingStatu) {
  // Despite its name this field holds the moment the slide ends, and Update works back from it.
  // The state passed in must be one that Moving() accepts, or Update returns at once and the panel
  // stays at its start height.
  mMoveStartTime = Now() + MOVE_SECONDS;
  mMoveStartPos = {0, height, 0};
  mMoveEndPos = {0, 0, 0};
  if (engine::GameObject* go = mMoveObj.Get()) go->SetLocalPosition(mMoveStartPos);
  mMoveStatu = movingStatu;
}

void GroundBaseFunctionWnd::SlideIn::Update() {
  if (!Moving()) return;
  engine::GameObject* go = mMoveObj.Get();
  const double now = Now();
  if (now >= mMoveStartTime) {
    // The exact end position is set here because the last interpolated frame usually falls a
    // little short. The state reaches DONE even when the node is missing.
    if (go) go->SetLocalPosition(mMoveEndPos);
    mMoveStatu = DONE;
    return;
  }
  // Adding MOVE_SECONDS back turns the end time into progress: 0 at the start, 0.5 with half the
  // time left, and 1 at the end.
  if (go)
    go->SetLocalPosition(
        Lerp(mMoveStartPos, mMoveEndPos, (now - mMoveStartTime + MOVE_SECONDS) / MOVE_SECONDS));
}

void GroundBaseFunctionWnd::SlideIn::Reset() {
  mMoveStatu = 0;
  mMoveStartTime = 0;
}

// --- box gifts ---

void GroundBaseFunctionWnd::BoxGiftInfo::Show() {
  // The day-first test is optional; without one the red point stays off.
  SetActive(mRedPoint, mDayFirst && mDayFirst());
  SetActive(mOpenBtn, true);
  GroundPanel::Show();
}

// --- colour counters ---

void GroundBaseFunctionWnd::ColorInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  engine::GameObject* move = Find(go, "MoveObj");
  // Both layouts use the same child names, so each lookup starts from the layout's own root. The
  // colour nodes count from 1: index 0 reads "Color1/ShuZi".
  for (auto [layout, name] : {std::pair{&mType0, "Type0"}, std::pair{&mType1, "Type1"}}) {
    engine::GameObject* obj = Find(move, name);
    layout->mObj.Reset(obj);
    for (int i = 0; i < 5; ++i)
      layout->mColorNum[i].Reset(
          FindComponent<widgets::UILabel>(obj, "Color" + std::to_string(i + 1) + "/ShuZi"));
    layout->mTipsBtn.Reset(Find(obj, "TipsBtn"));
    layout->mToplistBtn.Reset(Find(obj, "ToplistBtn"));
    layout->mToplistTime.Reset(FindComponent<widgets::UILabel>(layout->mToplistBtn.Get(), "Time"));
    layout->mOpenBtn.Reset(Find(obj, "OpenBtn"));
    layout->mActive.Reset(Find(obj, "Active"));
  }
  engine::GameObject* bar = Find(mType0.mObj.Get(), "Bar");
  mType0Bar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
  mType0BarNum.Reset(FindComponent<widgets::UILabel>(bar, "ShuZi"));
  mType0CostGetBtn.Reset(Find(mType0.mObj.Get(), "CostGetBtn"));
}

void GroundBaseFunctionWnd::ColorInfo::SetGroundType(int groundType) {
  // A match ground hides the panel whatever its ground list says. On other grounds only the flag
  // is set here; the root is activated by the first push of counts.
  if (GLOBAL::IsMatchGround(groundType)) {
    Hide();
    return;
  }
  mShowFlag = Belongs(groundType);
}

void GroundBaseFunctionWnd::ColorInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  if (data == GroundData::MyCostBar) {
    RefreshBar(msg.mMyCostInfoFinished, msg.mMyCostInfoCurNum, msg.mMyCostInfoMaxNum);
  } else if (data == GroundData::Color) {
    const std::int64_t nums[5] = {msg.mColorInfoNum1, msg.mColorInfoNum2, msg.mColorInfoNum3,
                                  msg.mColorInfoNum4, msg.mColorInfoNum5};
    RefreshCounts(nums, msg.mColorInfoCostFlag);
  }
}

void GroundBaseFunctionWnd::ColorInfo::RefreshCounts(const std::int64_t (&nums)[5], bool costShowFlag) {
  if (!mShowFlag) return;
  // The active mark needs at least one of every colour, so counts of 4, 2, 1, 1 and 0 leave it
  // off.
  const bool all = std::all_of(std::begin(nums), std::end(nums), [](std::int64_t n) { return n >= 1; });
  // Both layouts are filled, including the hidden one, so RefreshBar can switch between them later
  // without needing the counts again.
  for (Layout* layout : {&mType0, &mType1}) {
    SetActive(layout->mActive, all);
    for (int i = 0; i < 5; ++i)
      SetText(layout->mColorNum[i], engine::StringFormat::Format(COUNT_FORMAT, nums[i]));
  }
  SetActive(mType0.mObj, costShowFlag);
  SetActive(mType1.mObj, !costShowFlag);
  SetActive(mGo, true);
}

void GroundBaseFunctionWnd::ColorInfo::RefreshBar(bool finished, std::int64_t curNum, std::int64_t maxNum) {
  // A finished cost goal swaps to the layout without a bar and leaves the bar's old value alone.
  // Otherwise 1500 of 3000 shows "1500/3000" with the bar at 0.5.
  if (finished) {
    SetActive(mType0.mObj, false);
    SetActive(mType1.mObj, true);
    return;
  }
  SetBar(mType0Bar, Ratio(curNum, maxNum));
  SetText(mType0BarNum, engine::StringFormat::Format("{0}/{1}", curNum, maxNum));
  SetActive(mType0.mObj, true);
  SetActive(mType1.mObj, false);
}

void GroundBaseFunctionWnd::ColorInfo::UpdateToplistLessTime() {
  if (!mShowFlag) return;
  const std::string text = ToplistLessTimeText();
  SetText(mType0.mToplistTime, text);
  SetText(mType1.mToplistTime, text);
}

void GroundBaseFunctionWnd::ColorInfo::Destroy() {
  GroundPanel::Destroy();
  mType0 = Layout{};
  mType1 = Layout{};
  mType0Bar.Reset();
  mType0BarNum.Reset();
  mType0CostGetBtn.Reset();
}

// --- summon buttons ---

void GroundBaseFunctionWnd::ColorSummonInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  mOpenBtnIcon.Reset(FindComponent<widgets::UISprite>(mOpenBtn.Get(), "Background"));
  mOpenBtnNum.Reset(FindComponent<widgets::UILabel>(mOpenBtn.Get(), "Num"));
  mCoverObj.Reset(Find(mOpenBtn.Get(), "Cover"));
}

void GroundBaseFunctionWnd::ColorSummonInfo::Show() {
  // Starts from a count of zero with the cover on, so nothing from an earlier stay is seen before
  // the first push arrives.
  Set(0, false);
  SetActive(mOpenBtn, true);
  GroundPanel::Show();
}

void GroundBaseFunctionWnd::ColorSummonInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg,
                                                     GroundData data) {
  if (data == GroundData::ColorSummon) Set(msg.mColorSummonInfoNum, msg.mColorSummonInfoActive);
}

void GroundBaseFunctionWnd::ColorSummonInfo::Set(std::int64_t num, bool active) {
  SetActive(mCoverObj, !active);
  SetText(mOpenBtnNum, engine::StringFormat::Format(NUM_FORMAT, num));
}

void GroundBaseFunctionWnd::ColorSummonInfo::Destroy() {
  GroundPanel::Destroy();
  mOpenBtnIcon.Reset();
  mOpenBtnNum.Reset();
  mCoverObj.Reset();
}

// --- pop-out boxes ---

void PopOutBox::Reset() {
  // Closes at once without the animation, and the scale is set to the closed one so that the next
  // opening starts from there.
  mInfoStatu = CLOSED;
  mInfoEndTime = 0;
  SetActive(mInfo, false);
  SetScale(mInfo, Wnd::DropDown::VecXZero);
}

void PopOutBox::Open() {
  // Works as a toggle: an open box starts closing and a closed one starts opening. Calls during
  // either animation are ignored, so repeated clicks cannot restart it.
  if (mInfoStatu == OPEN) {
    Close();
  } else if (mInfoStatu == CLOSED) {
    mInfoStatu = OPENING;
    mInfoEndTime = Now() + MOVE_SECONDS;
    SetActive(mInfo, true);
  }
}

void PopOutBox::Close() {
  // Only a fully open box can start closing; a box still opening finishes that first.
  if (mInfoStatu != OPEN) return;
  mInfoStatu = CLOSING;
  mInfoEndTime = Now() + MOVE_SECONDS;
}

void PopOutBox::Update(double stay, bool (*keepOpen)(), double keepSeconds) {
  // The deadline means the end of the animation while opening or closing, and the end of the stay
  // while open. The clock is read once so that all checks in this frame agree.
  const double now = Now();
  if (mInfoStatu == OPENING) {
    if (now >= mInfoEndTime) {
      SetScale(mInfo, Wnd::DropDown::VecXOne);
      mInfoStatu = OPEN;
      mInfoEndTime = now + stay;
    } else {
      // The remaining share of the time is turned into progress: with a quarter of MOVE_SECONDS
      // left, the scale is three quarters of the way to open.
      SetScale(mInfo, Lerp(Wnd::DropDown::VecXZero, Wnd::DropDown::VecXOne,
                           1 - (mInfoEndTime - now) / MOVE_SECONDS));
    }
  }
  if (mInfoStatu == CLOSING) {
    if (now >= mInfoEndTime) {
      SetActive(mInfo, false);
      SetScale(mInfo, Wnd::DropDown::VecXZero);
      mInfoStatu = CLOSED;
    } else {
      SetScale(mInfo, Lerp(Wnd::DropDown::VecXOne, Wnd::DropDown::VecXZero,
                           1 - (mInfoEndTime - now) / MOVE_SECONDS));
    }
  }
  // When the stay runs out, the keep-open test may extend it by keepSeconds, and it is asked again
  // at each new deadline. This check comes after the closing step, so a close started here begins
  // to animate on the next call.
  if (mInfoStatu == OPEN && now >= mInfoEndTime) {
    if (keepOpen && keepOpen())
      mInfoEndTime = now + keepSeconds;
    else
      Close();
  }
}

// --- cannon level-up ---

GroundBaseFunctionWnd::CannonLevelUpInfo::CannonLevelUpInfo()
    : GroundPanel({1, 2, 3, 4, 5, 6, 7, 11}, false) {}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  mBox.mInfo.Reset(Find(go, "Info"));
  engine::GameObject* info = mBox.mInfo.Get();
  mCannonLv1.Reset(FindComponent<widgets::UILabel>(info, "CannonLv/Value"));
  mCannonLv2.Reset(Find(info, "CannonLv/Label"));
  mUnLockBtn.Reset(Find(info, "UnLockBtn"));
  mActived.Reset(Find(info, "Actived"));
  mActivedValue.Reset(FindComponent<widgets::UILabel>(mActived.Get(), "Value"));
  mFingerObj.Reset(Find(mActived.Get(), "Finger"));
  mUnActived.Reset(Find(info, "UnActived"));
  engine::GameObject* bar = Find(mUnActived.Get(), "Bar");
  mUnActivedBar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
  mUnActivedValue.Reset(FindComponent<widgets::UILabel>(mUnActived.Get(), "Value"));
  mTipsObj.Reset(Find(info, "Tips"));
  mTipsIcon.Reset(FindComponent<widgets::UISprite>(mTipsObj.Get(), "Icon"));
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Show() {
  mBox.Reset();
  // No real count is expected to equal -1, so the first push after showing gets past the unchanged
  // check in Set.
  mCurDiamondNum = -1;
  mInfoStayTime = PopOutBox::STAY_SECONDS;
  GroundPanel::Show();
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Hide() {
  mBox.Reset();
  GroundPanel::Hide();
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Open() {
  // Level 0 closes the box tips first. They also hold this panel open through BoxTipsShowing, so
  // leaving them up would keep extending the stay.
  Wnd::Instance().ShowBoxTipsInfo(0);
  if (mBox.mInfoStatu == PopOutBox::CLOSED) mInfoStayTime = PopOutBox::STAY_SECONDS;
  mBox.Open();
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Close() {
  Wnd::Instance().ShowBoxTipsInfo(0);
  mBox.Close();
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Update() {
  if (mShowFlag) mBox.Update(mInfoStayTime, &BoxTipsShowing, TIPS_KEEP_SECONDS);
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg,
                                                       GroundData data) {
  if (data == GroundData::CannonLevelUp && mShowFlag)
    Set(msg.mCannonLevelUpInfoCannonLv, msg.mCannonLevelUpInfoDiamondNum);
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::StayOpen() {
  switch (mBox.mInfoStatu) {
    case PopOutBox::OPEN:
      mBox.mInfoEndTime = Now() + AFFORDABLE_STAY_SECONDS;
      break;
    case PopOutBox::OPENING:
      break;
    default:
      // A closed or closing box is marked CLOSED first, because Open ignores a box that is still
      // closing.
      mBox.mInfoStatu = PopOutBox::CLOSED;
      Open();
      break;
  }
  // Must follow the switch, since Open puts the normal stay back when it starts from CLOSED. A box
  // still opening picks this value up once it is fully open.
  mInfoStayTime = AFFORDABLE_STAY_SECONDS;
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Set(int cannonLv, std::int64_t curDiamondNum) {
  // A push with an unchanged count stops here, so it neither redraws the panel nor extends the
  // box's stay.
  if (curDiamondNum == mCurDiamondNum) return;
  mCurDiamondNum = curDiamondNum;
  const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(cannonLv);
  if (!row) {
    Hide();
    return;
  }
  if (widgets::UILabel* value = mCannonLv1.Get()) {
    value->SetText(std::to_string(row->Coin));
    // The text is laid out now so that GetWidth below measures the new number. The label is then
    // placed right after it, with LABEL_GAP between them.
    value->ProcessText();
    if (engine::GameObject* label = mCannonLv2.Get()) {
      engine::Vector3 p = label->GetLocalPosition();
      p.x =
          value->GetGameObjectPtr()->GetLocalPosition().x + static_cast<float>(value->GetWidth()) + LABEL_GAP;
      label->SetLocalPosition(p);
    }
  }
  const ZR_CannonLevelTipsConfig* tips = ZR_CannonLevelTipsConfigManager::Instance().GetItem(cannonLv);
  if (tips) {
    if (widgets::UISprite* icon = mTipsIcon.Get()) icon->SetSpriteName(tips->BigIcon);
  }
  SetActive(mTipsObj, tips != nullptr);

  // A row without a positive cost type and amount counts as affordable. With a cost of 50, holding
  // 20 shows "20/50" and a bar at 0.4, while holding exactly 50 takes the unlock branch below.
  if (row->OpenConsumeItemType > 0 && row->OpenConsumeItemNum > 0 &&
      curDiamondNum < row->OpenConsumeItemNum) {
    SetActive(mUnActived, true);
    SetTextFormat(mUnActivedValue, "{0}/{1}", curDiamondNum, row->OpenConsumeItemNum);
    SetBar(mUnActivedBar, Ratio(curDiamondNum, row->OpenConsumeItemNum));
    SetActive(mActived, false);
    // The longer stay given to an affordable unlock no longer applies, so an opening box returns
    // to the normal stay and an open one gets only TIPS_KEEP_SECONDS more.
    if (mBox.mInfoStatu == PopOutBox::OPENING) mInfoStayTime = PopOutBox::STAY_SECONDS;
    if (mBox.mInfoStatu == PopOutBox::OPEN) mBox.mInfoEndTime = Now() + TIPS_KEEP_SECONDS;
    return;
  }
  SetActive(mActived, true);
  SetTextFormat(mActivedValue, "{0}", row->OpenReward1ItemNum);
  SetActive(mUnActived, false);
  StayOpen();
  SetActive(mFingerObj, row->Coin < FINGER_BELOW_COIN);
}

void GroundBaseFunctionWnd::CannonLevelUpInfo::Destroy() {
  GroundPanel::Destroy();
  mBox = PopOutBox{};
  for (auto* r : {&mCannonLv2, &mUnLockBtn, &mActived, &mFingerObj, &mUnActived, &mTipsObj}) r->Reset();
  mCannonLv1.Reset();
  mActivedValue.Reset();
  mUnActivedValue.Reset();
  mUnActivedBar.Reset();
  mTipsIcon.Reset();
}

// --- lottery ---

GroundBaseFunctionWnd::LotteryInfo::LotteryInfo() : GroundPanel({1, 2, 3, 4, 5, 6, 7, 11}, false) {}

void GroundBaseFunctionWnd::LotteryInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  mBox.mInfo.Reset(Find(go, "Info"));
  engine::GameObject* info = mBox.mInfo.Get();
  mCumulativeValue.Reset(FindComponent<widgets::UILabel>(info, "Cumulative/Value"));
  mActived.Reset(Find(info, "Actived"));
  mUnActived.Reset(Find(info, "UnActived"));
  engine::GameObject* bar = Find(mUnActived.Get(), "Bar");
  mUnActivedBar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
  mUnActivedBarValue.Reset(FindComponent<widgets::UILabel>(bar, "Value"));
}

void GroundBaseFunctionWnd::LotteryInfo::Show() {
  mBox.Reset();
  mLastKilledNum = -1;
  mLastCumulativeNum = -1;
  GroundPanel::Show();
}

void GroundBaseFunctionWnd::LotteryInfo::Hide() {
  mBox.Reset();
  GroundPanel::Hide();
}

void GroundBaseFunctionWnd::LotteryInfo::Open() { mBox.Open(); }

void GroundBaseFunctionWnd::LotteryInfo::Update() {
  // No keep-open test is passed, so the box closes as soon as its stay ends.
  if (mShowFlag) mBox.Update(PopOutBox::STAY_SECONDS, nullptr, 0);
}

void GroundBaseFunctionWnd::LotteryInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  if (data == GroundData::Lottery && mShowFlag) Set(msg.mLotteryInfoKilledNum, msg.mLotteryInfoCumulativeNum);
}

void GroundBaseFunctionWnd::LotteryInfo::Set(std::int32_t killedNum, std::int64_t cumulativeNum) {
  const ZR_ConstantConfig* constant = ZR_ConstantConfigManager::Instance().Const();
  // Without the constants row the target is 0, which any kill count from 0 up already meets.
  const int need = constant ? constant->LotteryNeedFishNum : 0;
  // A fall in either number marks a new cycle, and this must be compared before the stored values
  // are overwritten. Going from 30 kills to 0 is a new cycle, so that push does not open the box
  // or extend its stay.
  const bool newCycle = killedNum < mLastKilledNum || cumulativeNum < mLastCumulativeNum;
  mLastKilledNum = killedNum;
  mLastCumulativeNum = cumulativeNum;
  if (!newCycle && killedNum >= need) {
    if (mBox.mInfoStatu == PopOutBox::CLOSED || mBox.mInfoStatu == PopOutBox::CLOSING) {
      // Marking a closing box as CLOSED lets Open start it again. A box already opening is left to
      // finish, and an open one has its stay renewed.
      mBox.mInfoStatu = PopOutBox::CLOSED;
      Open();
    } else if (mBox.mInfoStatu == PopOutBox::OPEN) {
      mBox.mInfoEndTime = Now() + PopOutBox::STAY_SECONDS;
    }
  }
  SetText(mCumulativeValue, engine::StringFormat::Format("{0}", cumulativeNum));
  // The two displays follow the kill count alone, so they are also brought up to date on the push
  // that starts a new cycle.
  if (killedNum < need) {
    SetActive(mUnActived, true);
    SetText(mUnActivedBarValue, engine::StringFormat::Format("{0}/{1}", killedNum, need));
    SetBar(mUnActivedBar, Ratio(killedNum, need));
    SetActive(mActived, false);
  } else {
    SetActive(mActived, true);
    SetActive(mUnActived, false);
  }
}

void GroundBaseFunctionWnd::LotteryInfo::Destroy() {
  GroundPanel::Destroy();
  // A fresh box drops the node reference together with the state and deadline, so no animation
  // outlives the nodes it moved.
  mBox = PopOutBox{};
  mCumulativeValue.Reset();
  mUnActivedBarValue.Reset();
  mActived.Reset();
  mUnActived.Reset();
  mUnActivedBar.Reset();
}
