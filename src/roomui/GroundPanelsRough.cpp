/*
 * Drives three ground panels that share one life cycle: Init looks up the widgets, SetGroundType
 * sets mShowFlag when the ground is the panel's own, and later pushes and updates draw nothing
 * while that flag is false. The gem-stone and magic-hunt panels draw what is pushed to them. The
 * rough panel also runs a chain of server calls: the pot is asked first, its answer asks for the
 * key records, and that answer shows the pieces and may start a merge. Each answer checks
 * mShowFlag again, because the ground can change while a call is under way.
 */
#include "roomui/GroundPanelsRough.h"

#include <algorithm>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "tables/ZR_SeaRoverConfig.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/ItemDropEffectWnd.h"
#include "grounds/RoughInfoWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/GroundJackpotManager.h"
#include "roomui/GroundPanelNodes.h"
#include "tasks/GroundGuideWnd.h"

namespace {

using Wnd = GroundBaseFunctionWnd;

// Two clocks are in use and must not be mixed: the jackpot roll starts and ends on frame time,
// while the poll deadline and the key effect's end are kept in real time.
double Now() { return engine::Time::time(); }
double RealNow() { return engine::Time::realtimeSinceStartup(); }

using namespace groundpanel;

// The first element of a reply list as a shared record, when the call succeeded.
template <class T>
bool ReadShared(const GLOBAL::Params& Params, std::shared_ptr<T>& data) {
  // Cleared first, so after a failed call the caller holds null and never a record from an earlier
  // reply.
  data.reset();
  // The pointer form of any_cast gives null on another type instead of throwing, so an empty list,
  // a first element that is no bool and a false all end as a failed call.
  const bool* ok = Params.empty() ? nullptr : std::any_cast<bool>(&Params[0]);
  if (!ok || !*ok) return false;
  // A successful call can still leave data null, when the second element is absent or of another
  // type. The pot callbacks therefore test data as well, while the key callback takes null as no
  // keys.
  if (Params.size() >= 2)
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&Params[1])) data = *p;
  return true;
}

}  // namespace

// --- rough: the key effect ---

void GroundBaseFunctionWnd::RoughInfo::KeyAddEffect::Init(engine::GameObject* go) {
  // A null object leaves all four references empty, and the widget steps in Show are skipped for
  // references that resolve to null.
  mGo.Reset(go);
  mNumLabel.Reset(go ? go->GetComponent<widgets::UILabel>() : nullptr);
  mTweenPos.Reset(go ? go->GetComponent<widgets::TweenPosition>() : nullptr);
  mAlphaTween.Reset(go ? go->GetComponent<widgets::TweenAlpha>() : nullptr);
  mState = false;
  mStateTime = 0;
}

void GroundBaseFunctionWnd::RoughInfo::KeyAddEffect::Show(std::int64_t addNum) {
  SetText(mNumLabel, engine::StringFormat::Format(FORMAT, addNum));
  // Stays 0 without a position tween, so the next Update hides the effect again.
  double duration = 0;
  if (widgets::TweenPosition* pos = mTweenPos.Get()) {
    pos->ResetToBeginning();
    pos->PlayForward();
    duration = pos->GetDuration();
  }
  if (widgets::TweenAlpha* alpha = mAlphaTween.Get()) {
    alpha->ResetToBeginning();
    alpha->PlayForward();
  }
  mState = true;
  // Only the position tween sets the end; the alpha tween's length is not considered. Shown at 100
  // s with a tween of 1.5 s, the effect is hidden by the first Update at or after 101.5 s. A
  // second Show before then moves the end forward.
  mStateTime = RealNow() + duration;
  SetActive(mGo, true);
}

void GroundBaseFunctionWnd::RoughInfo::KeyAddEffect::Update() {
  if (mState && RealNow() >= mStateTime) Hide();
}

void GroundBaseFunctionWnd::RoughInfo::KeyAddEffect::Hide() {
  SetActive(mGo, false);
  mState = false;
}

// Assigning a fresh object drops the references and also clears mState, so a later Update has
// nothing to hide.
void GroundBaseFunctionWnd::RoughInfo::KeyAddEffect::Destroy() { *this = KeyAddEffect{}; }

// --- rough ---

GroundBaseFunctionWnd::RoughInfo::RoughInfo() : GroundPanel({GROUND_TYPE}, true) {}

// The callback holds a raw this and only a weak reference to mLife, so it does not keep the token
// alive. The token has to be tested before this is touched: once the panel is gone or Destroy has
// replaced mLife, lock() gives null and the answer is dropped.
GLOBAL::Callback GroundBaseFunctionWnd::RoughInfo::Bound(void (RoughInfo::*method)(const GLOBAL::Params&)) {
  return [this, life = std::weak_ptr<int>(mLife), method](const GLOBAL::Params& Params) {
    if (life.lock()) (this->*method)(Params);
  };
}

void GroundBaseFunctionWnd::RoughInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  engine::GameObject* move = Find(go, "MoveObj");
  mJackpotNum.Reset(FindComponent<widgets::UILabel>(move, "JackpotInfo/ShuZi"));
  mToplistBtn.Reset(Find(move, "ToplistBtn"));
  mToplistTime.Reset(FindComponent<widgets::UILabel>(mToplistBtn.Get(), "Time"));
  mTipsBtn.Reset(Find(move, "TipsBtn"));
  mRough1Num.Reset(FindComponent<widgets::UILabel>(move, "Rough1/ShuZi"));
  mRough2Num.Reset(FindComponent<widgets::UILabel>(move, "Rough2/ShuZi"));
  mRough3Num.Reset(FindComponent<widgets::UILabel>(move, "Rough3/ShuZi"));
  mKeyNum.Reset(FindComponent<widgets::UILabel>(move, "Keys/ShuZi"));
  mActive.Reset(Find(move, "Active"));
  mKeyAddEffect.Init(Find(move, "KeyAddEffectInit"));
  mSlide.Init(go);
}

void GroundBaseFunctionWnd::RoughInfo::AskPot(void (RoughInfo::*answer)(const GLOBAL::Params&)) {
  RoughInfoWndController::Instance().GetCurRoughPotInfo(Bound(answer));
}

void GroundBaseFunctionWnd::RoughInfo::SetGroundType(int groundType) {
  // Closes the panel to pushed piece counts until the key records of this visit have arrived.
  mFirstEnterFlag = false;
  mSyncJackpotInfo = false;
  // Makes the next pot answer pass false as SetJackpot's last argument; the answers after it pass
  // true.
  mJackpotFirstFlag = true;
  // A match ground hides the panel and returns before any pot request goes out.
  if (GLOBAL::IsMatchGround(groundType)) {
    Hide();
    return;
  }
  // Cleared before the pot is asked: its answer may start a roll.
  mSlide.Reset();
  mJackpotMoveStatu = 0;
  mShowFlag = groundType == GROUND_TYPE;
  // Starts the chain for this visit. The show callback goes on to ask for the key records, which
  // the polling callback does not do.
  if (mShowFlag) AskPot(&RoughInfo::GetCurRoughPotInfoForShowCallback);
}

void GroundBaseFunctionWnd::RoughInfo::Hide() {
  // A merge that was under way no longer blocks the next one after the panel is hidden.
  mMergeing = false;
  mJackpotMoveStatu = 0;
  mSlide.Reset();
  mFirstEnterFlag = false;
  GroundPanel::Hide();
  mKeyAddEffect.Hide();
}

void GroundBaseFunctionWnd::RoughInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  if (data == GroundData::Rough)
    Refresh(msg.mRoughInfoNum1, msg.mRoughInfoNum2, msg.mRoughInfoNum3);
  else if (data == GroundData::RoughJackpot)
    RefreshJackpot(msg.mRoughInfoJackpot, msg.mRoughInfoJackpotTime, msg.mRoughInfoJackpotMoveFlag);
}

void GroundBaseFunctionWnd::RoughInfo::Refresh(std::int64_t num1, std::int64_t num2, std::int64_t num3) {
  // Nothing is lost by dropping these counts, since the key answer reads all three from the
  // player's items itself.
  if (!mFirstEnterFlag) return;
  mRoughNum1 = num1;
  mRoughNum2 = num2;
  mRoughNum3 = num3;
  Refresh(num1, num2, num3, mRoughKeyNum);
}

void GroundBaseFunctionWnd::RoughInfo::Refresh(std::int64_t num1, std::int64_t num2, std::int64_t num3,
                                               std::int64_t /*keyNum*/) {
  if (!mShowFlag) return;
  // One of each piece makes a full set: 2, 1, 3 is full, while 5, 0, 9 is not.
  const bool full = num1 >= 1 && num2 >= 1 && num3 >= 1;
  SetActive(mActive, full);
  SetText(mRough1Num, engine::StringFormat::Format(COUNT_FORMAT, num1));
  SetText(mRough2Num, engine::StringFormat::Format(COUNT_FORMAT, num2));
  SetText(mRough3Num, engine::StringFormat::Format(COUNT_FORMAT, num3));
  // Status 0 means the content has not been brought in yet. If the root is already visible, the
  // content is put in its final place at once and marked DONE, so later refreshes do not move it;
  // otherwise it slides in.
  if (mSlide.mMoveStatu == 0) {
    if (IsActive(mGo)) {
      if (engine::GameObject* content = mSlide.mMoveObj.Get()) content->SetLocalPosition({0, 0, 0});
      mSlide.mMoveStatu = SlideIn::DONE;
    } else {
      mSlide.Start(MOVE_HEIGHT, MOVE_SLIDING);
    }
  }
  // Has to come after the IsActive test above, which would otherwise always find the root visible
  // and never start the slide.
  SetActive(mGo, true);
  // mMergeing stays set from the start of the effect until the merge reply, so counts pushed in
  // between are drawn but start no second effect.
  if (full && !mMergeing) {
    // Set before the call, so that a finish callback run inside it could still clear the flag for
    // good.
    mMergeing = true;
    ZR_FrameForm::ItemDropEffectWnd::Instance().ShowRoughMergeEffect(
        Bound(&RoughInfo::RoughMergeEffectFinishCallback));
  }
}

void GroundBaseFunctionWnd::RoughInfo::SetJackpotLabel() {
  SetText(mJackpotNum, engine::StringFormat::Format("{0}", mJackpotCurNum));
}

void GroundBaseFunctionWnd::RoughInfo::RefreshJackpot(std::int64_t num, std::int64_t /*time*/,
                                                      bool moveFlag) {
  if (!mShowFlag) return;
  const double now = Now();
  if (!moveFlag) {
    // All three figures are made equal, so a later roll starts from the number now on the label.
    mJackpotCurNum = mJackpotStartNum = mJackpotTargetNum = num;
    mJackpotMoveStartTime = mJackpotMoveEndTime = now;
    mJackpotMoveStatu = 0;
    SetJackpotLabel();
    return;
  }
  // Starts from the figure on show, not from the old target, so a new pot in mid-roll causes no
  // jump. If a roll from 1000 to 2000 stands at 1500 when 2500 arrives, the figure goes on from
  // 1500 and takes the full time again.
  mJackpotStartNum = mJackpotCurNum;
  mJackpotTargetNum = num;
  mJackpotMoveStartTime = now;
  mJackpotMoveEndTime = now + JACKPOT_MOVE_SECONDS;
  mJackpotMoveStatu = 1;
}

void GroundBaseFunctionWnd::RoughInfo::ShowKeyNum() {
  SetText(mKeyNum, engine::StringFormat::Format(KEY_FORMAT, mRoughKeyNum));
}

void GroundBaseFunctionWnd::RoughInfo::Update() {
  if (!mShowFlag) return;
  mKeyAddEffect.Update();
  if (mSlide.mMoveStatu == MOVE_SLIDING) mSlide.Update();
  if (mJackpotMoveStatu == 1) {
    const double now = Now();
    if (now >= mJackpotMoveEndTime) {
      // The exact target is assigned at the end, because a float holds whole numbers exactly only
      // up to 16,777,216 and the rolled figure may be off for larger pots.
      mJackpotCurNum = mJackpotTargetNum;
      mJackpotMoveStatu = 0;
    } else {
      // In single precision and truncated, as the figure has always been rolled.
      const float t =
          static_cast<float>(std::clamp((now - mJackpotMoveStartTime) / JACKPOT_MOVE_SECONDS, 0.0, 1.0));
      const float from = static_cast<float>(mJackpotStartNum);
      const float to = static_cast<float>(mJackpotTargetNum);
      // Halfway from 1000 to 2001, t is 0.5 and the sum is 1500.5, which is shown as 1500.
      mJackpotCurNum = static_cast<std::int64_t>(from + (to - from) * t);
    }
    SetJackpotLabel();
  }
  // The flag is cleared before asking and set again only by an answer, so polls do not pile up
  // while a reply is slow.
  if (mSyncJackpotInfo && RealNow() >= mSyncJackpotInfoEndTime) {
    mSyncJackpotInfo = false;
    AskPot(&RoughInfo::GetCurRoughPotInfoCallback);
  }
}

void GroundBaseFunctionWnd::RoughInfo::UpdateToplistLessTime() {
  if (mShowFlag) SetText(mToplistTime, ToplistLessTimeText());
}

void GroundBaseFunctionWnd::RoughInfo::GetCurRoughPotInfoForShowCallback(const GLOBAL::Params& Params) {
  if (!mShowFlag || !Wnd::Instance().IsShow()) return;
  // Set before the reply is read, so a failed reply is still followed by another poll.
  mSyncJackpotInfo = true;
  mSyncJackpotInfoEndTime = RealNow() + SYNC_JACKPOT_SECONDS;
  std::shared_ptr<WebResponse_GetCurRoughPotInfoData> data;
  if (!ReadShared(Params, data) || !data) return;
  GroundJackpotManager::Instance().SetJackpot(data->RoughPotNum, GROUND_TYPE, GROUND_TYPE,
                                              !mJackpotFirstFlag);
  GroundBaseFunctionWndLinks::Instance().UpdateRoughPotData(*data);
  mJackpotFirstFlag = false;
  // Remembered so that the polling callback can tell when a new phase has begun.
  mPhase = data->lPhase;
  RoughInfoWndController::Instance().GetRoughPotRoleNums(mPhase,
                                                         Bound(&RoughInfo::RGetCurRoughPotRoleNumsCallback));
}

void GroundBaseFunctionWnd::RoughInfo::RGetCurRoughPotRoleNumsCallback(const GLOBAL::Params& Params) {
  if (!mShowFlag) return;
  std::shared_ptr<WebResponse_GetRoughPotRoleNumsData> data;
  if (!ReadShared(Params, data)) return;
  mFirstEnterFlag = true;
  mRoughNum1 = PlayerDataGLOBAL::ItemNum(ROUGH_ITEMS[0]);
  mRoughNum2 = PlayerDataGLOBAL::ItemNum(ROUGH_ITEMS[1]);
  mRoughNum3 = PlayerDataGLOBAL::ItemNum(ROUGH_ITEMS[2]);
  // A successful reply without a record counts as no keys. Otherwise each entry of Records is one
  // key.
  mRoughKeyNum = data ? static_cast<std::int64_t>(data->Records.size()) : 0;
  // Cleared before Refresh, so a full set the player already holds starts merging as soon as the
  // panel is filled.
  mMergeing = false;
  ShowKeyNum();
  Refresh(mRoughNum1, mRoughNum2, mRoughNum3, mRoughKeyNum);
  GroundGuideWnd::Instance().FirstEnterClass3GroundGuideRefreshKeyNum(mRoughKeyNum);
}

void GroundBaseFunctionWnd::RoughInfo::GetCurRoughPotInfoCallback(const GLOBAL::Params& Params) {
  // An answer that comes after the panel left the ground starts no further poll.
  if (!mShowFlag || !Wnd::Instance().IsShow()) return;
  mSyncJackpotInfo = true;
  mSyncJackpotInfoEndTime = RealNow() + SYNC_JACKPOT_SECONDS;
  std::shared_ptr<WebResponse_GetCurRoughPotInfoData> data;
  if (!ReadShared(Params, data) || !data) return;
  GroundJackpotManager::Instance().SetJackpot(data->RoughPotNum, GROUND_TYPE, GROUND_TYPE,
                                              !mJackpotFirstFlag);
  GroundBaseFunctionWndLinks::Instance().UpdateRoughPotData(*data);
  // A new phase starts with no keys, so the count goes back to 0 without asking for the records
  // again.
  if (data->lPhase != mPhase) {
    mRoughKeyNum = 0;
    mPhase = data->lPhase;
    ShowKeyNum();
  }
  mJackpotFirstFlag = false;
}

void GroundBaseFunctionWnd::RoughInfo::RoughMergeEffectFinishCallback(const GLOBAL::Params& /*Params*/) {
  // Returning here leaves mMergeing set; Hide or the next key answer clears it.
  if (!mShowFlag) return;
  // Uses the counts as they stand when the effect ends, which may be newer than those that started
  // it. The scarcest piece sets the number of merges: 5, 3, 7 gives 3, and 250, 180, 300 gives
  // 180, which the request caps at 100.
  const std::int64_t n = std::min({mRoughNum1, mRoughNum2, mRoughNum3});
  // The pieces may have gone during the effect. Clearing the flag lets the next full set start
  // again.
  if (n <= 0) {
    mMergeing = false;
    return;
  }
  const WebRequest_RoughComposition_Composition request(
      static_cast<std::int32_t>(std::min(n, MAX_MERGE_COUNT)));
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             Bound(&RoughInfo::OnMergeCallback));
}

void GroundBaseFunctionWnd::RoughInfo::OnMergeCallback(const GLOBAL::Params& Params) {
  if (!mShowFlag) return;
  // If the reply cannot be read, no piece or key count changes, but the flag below is still
  // released.
  if (const auto data = WebReplyRecord::Read<WebResponse_RoughComposition_CompositionData>(Params)) {
    // The pieces are floored at 0 whatever count the answer names.
    for (int item : ROUGH_ITEMS) PlayerDataGLOBAL::SubItemNum(item, data->Count);
    // The number of entries in KeyNums is the number of keys won; with none, the label and the
    // effect are left alone.
    const std::int64_t k = static_cast<std::int64_t>(data->KeyNums.size());
    if (k > 0) {
      mRoughKeyNum += k;
      ShowKeyNum();
      mKeyAddEffect.Show(k);
    }
    RoomPlayPhase::Instance().RoughMergeSuccess();
  }
  // Last: the refresh the merge itself causes starts no second merge.
  mMergeing = false;
}

// Replacing mLife frees the old token, so callbacks made earlier expire, while the panel can be
// given a new object through Init and make new ones.
void GroundBaseFunctionWnd::RoughInfo::Destroy() {
  GroundPanel::Destroy();
  mLife = std::make_shared<int>(0);  // answers still on their way are dropped
  mJackpotNum.Reset();
  for (auto* r : {&mToplistBtn, &mTipsBtn, &mActive}) r->Reset();
  for (auto* r : {&mToplistTime, &mRough1Num, &mRough2Num, &mRough3Num, &mKeyNum}) r->Reset();
  mKeyAddEffect.Destroy();
  mSlide = SlideIn{};
}

// --- gem stone ---

GroundBaseFunctionWnd::GemStoneInfo::GemStoneInfo() : GroundPanel({GROUND_TYPE}, true) {}

void GroundBaseFunctionWnd::GemStoneInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  engine::GameObject* move = Find(go, "MoveObj");
  mChuanBtn.Reset(Find(move, "ChuanBtn"));
  mChuanIcon.Reset(FindComponent<widgets::UISprite>(mChuanBtn.Get(), "Icon"));
  mChuanNum.Reset(FindComponent<widgets::UILabel>(mChuanBtn.Get(), "Num"));
  mSummonBtn.Reset(Find(move, "SummonBtn"));
  mSummonBtnDisable.Reset(Find(move, "SummonBtnDisable"));
  engine::GameObject* bar = Find(move, "Bar");
  mBar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
  mBarValue.Reset(FindComponent<widgets::UILabel>(bar, "ShuZi"));
  mToplistBtn.Reset(Find(move, "ToplistBtn"));
  mToplistTime.Reset(FindComponent<widgets::UILabel>(mToplistBtn.Get(), "Time"));
  mTipsBtn.Reset(Find(move, "TipsBtn"));
  mActive.Reset(Find(move, "Active"));
  mChuanChangeBtn.Reset(Find(move, "ChuanChangeBtn"));
  mSlide.Init(go);
  // With 1 here, Apply starts no slide until SetGroundType has set the index to 0.
  mCurIndex = 1;
}

void GroundBaseFunctionWnd::GemStoneInfo::SetGroundType(int groundType) {
  mSlide.Reset();
  // Marks that no ship has been applied on this ground yet, which makes the next Apply start the
  // slide.
  mCurIndex = 0;
  if (GLOBAL::IsMatchGround(groundType)) {
    Hide();
    return;
  }
  mShowFlag = groundType == GROUND_TYPE;
}

void GroundBaseFunctionWnd::GemStoneInfo::Hide() {
  mSlide.Reset();
  GroundPanel::Hide();
}

void GroundBaseFunctionWnd::GemStoneInfo::Update() {
  if (mShowFlag && mSlide.mMoveStatu == MOVE_SLIDING) mSlide.Update();
}

void GroundBaseFunctionWnd::GemStoneInfo::UpdateToplistLessTime() {
  if (mShowFlag) SetText(mToplistTime, ToplistLessTimeText());
}

void GroundBaseFunctionWnd::GemStoneInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg,
                                                  GroundData data) {
  if (data == GroundData::GemStone)
    Refresh(msg.mGemStoneInfoID);
  else if (data == GroundData::GemStoneNum)
    RefreshNum(msg.mGemStoneInfoID, msg.mGemStoneHaveNum);
}

void GroundBaseFunctionWnd::GemStoneInfo::Refresh(int ID) {
  if (mShowFlag) Apply(ID);
}

void GroundBaseFunctionWnd::GemStoneInfo::RefreshNum(int ID, std::int64_t num) {
  if (!mShowFlag) return;
  // Stored before Apply, which compares it with the ship's cost.
  mHaveNum = num;
  // The root is shown only when the ship has a row, so an unknown ID does not bring up a panel
  // with stale figures.
  if (Apply(ID)) SetActive(mGo, true);
}

bool GroundBaseFunctionWnd::GemStoneInfo::Apply(int ID) {
  // Tests the previous index, so it must stay ahead of the assignment below. Later ships find an
  // index of 1 or more and change in place.
  if (mCurIndex < 1) mSlide.Start(MOVE_HEIGHT, MOVE_SLIDING);
  mCurIndex = ID;
  const ZR_SeaRoverConfig* row = ZR_SeaRoverConfigManager::Instance().GetItem(ID);
  if (!row) {
    GLOBAL::Log(engine::StringFormat::Format("ZR_SeaRoverConfig Not Found!ID:{0}", ID));
    return false;
  }
  if (widgets::UISprite* icon = mChuanIcon.Get())
    icon->SetSpriteName(engine::StringFormat::Format(SHIP_SPRITE, ID));
  SetText(mChuanNum, engine::StringFormat::Format(COST_FORMAT, row->ConsumeItemNum));
  // With 30 held and a cost of 40, the disabled button shows, the ratio is 0.75 and the text is
  // "30/40". With 60 held, the summon button shows and the ratio is 1.5.
  const bool enough = mHaveNum >= row->ConsumeItemNum;
  SetActive(mSummonBtn, enough);
  SetActive(mSummonBtnDisable, !enough);
  // A ship that costs nothing is paid for at once.
  mBarRatio = row->ConsumeItemNum > 0
                  ? static_cast<double>(mHaveNum) / static_cast<double>(row->ConsumeItemNum)
                  : 1.0;
  if (widgets::UIProgressBar* bar = mBar.Get()) bar->SetValue(static_cast<float>(mBarRatio));
  SetText(mBarValue, engine::StringFormat::Format("{0}/{1}", mHaveNum, row->ConsumeItemNum));
  SetActive(mActive, enough);
  return true;
}

void GroundBaseFunctionWnd::GemStoneInfo::Destroy() {
  GroundPanel::Destroy();
  for (auto* r :
       {&mChuanBtn, &mSummonBtn, &mSummonBtnDisable, &mToplistBtn, &mTipsBtn, &mActive, &mChuanChangeBtn})
    r->Reset();
  mChuanIcon.Reset();
  mChuanNum.Reset();
  mBar.Reset();
  mBarValue.Reset();
  mToplistTime.Reset();
  mSlide = SlideIn{};
}

// --- magic hunt ---

GroundBaseFunctionWnd::MagicHuntInfo::MagicHuntInfo() : GroundPanel({GROUND_TYPE}, true) {}

void GroundBaseFunctionWnd::MagicHuntInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  engine::GameObject* move = Find(go, "MoveObj");
  mPlayTipsBtn.Reset(Find(move, "PlayTipsBtn"));
  mRankBtn.Reset(Find(move, "RankBtn"));
  mExchangeBtn.Reset(Find(move, "ExchangeBtn"));
  mMyMagicGold.Reset(FindComponent<widgets::UILabel>(move, "MyMagicGold/Num"));
  mToplistBtn.Reset(Find(move, "ToplistBtn"));
  mToplistTime.Reset(FindComponent<widgets::UILabel>(mToplistBtn.Get(), "Time"));
  mTipsBtn.Reset(Find(move, "TipsBtn"));
  mSlide.Init(go);
}

void GroundBaseFunctionWnd::MagicHuntInfo::SetGroundType(int groundType) {
  // Back to the unslid state, so the first gold count on this ground slides the content in again.
  mSlide.Reset();
  if (GLOBAL::IsMatchGround(groundType)) {
    Hide();
    return;
  }
  mShowFlag = groundType == GROUND_TYPE;
}

void GroundBaseFunctionWnd::MagicHuntInfo::Hide() {
  mSlide.Reset();
  GroundPanel::Hide();
}

void GroundBaseFunctionWnd::MagicHuntInfo::Update() {
  // The value tested here must be the one handed to Start; this panel uses 2, where the other two
  // use 4.
  if (mShowFlag && mSlide.mMoveStatu == MOVE_SLIDING) mSlide.Update();
}

void GroundBaseFunctionWnd::MagicHuntInfo::UpdateToplistLessTime() {
  if (mShowFlag) SetText(mToplistTime, ToplistLessTimeText());
}

void GroundBaseFunctionWnd::MagicHuntInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg,
                                                   GroundData data) {
  if (data == GroundData::MagicHunt) Refresh(msg.mMagicHuntInfoMyMagicGold);
}

void GroundBaseFunctionWnd::MagicHuntInfo::Refresh(std::int64_t myMagicGold) {
  // Unlike the rough panel, this one slides in even when its root is already visible.
  if (!mShowFlag) return;
  // A slide under way runs on to its end.
  if (mSlide.mMoveStatu == 0) mSlide.Start(MOVE_HEIGHT, MOVE_SLIDING);
  SetText(mMyMagicGold, engine::StringFormat::Format("{0}", myMagicGold));
  SetActive(mGo, true);
}

void GroundBaseFunctionWnd::MagicHuntInfo::Destroy() {
  GroundPanel::Destroy();
  for (auto* r : {&mPlayTipsBtn, &mRankBtn, &mExchangeBtn, &mToplistBtn, &mTipsBtn}) r->Reset();
  mMyMagicGold.Reset();
  mToplistTime.Reset();
  mSlide = SlideIn{};
}
