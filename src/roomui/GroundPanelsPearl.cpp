/*
 * Implements the panels of the pearl ground and the beginners' ground on top of a shared panel
 * base. Init binds a panel's nodes and Destroy releases them. SetGroundType decides whether the
 * panel takes part, and the message form of Refresh picks out the panel's own data and hands it to
 * a typed overload. The count-down and the novice block also keep a small state that Update
 * advances, so repeated refreshes do not restart a running animation or an exit slide. Node
 * references are checked at use, so a layout without some node still works.
 */
#include "roomui/GroundPanelsPearl.h"

#include <algorithm>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/GroundPanelNodes.h"

namespace {

using GroundData = GroundBaseFunctionWnd::GroundData;

// Nodes of the panels' layouts.
constexpr const char* NODE_MOVE = "MoveObj";

double Now() { return engine::Time::time(); }

using namespace groundpanel;

// A fixed label of a table text; a missing row leaves the layout's text.
void SetTableText(engine::GameObject* label, int textID) {
  widgets::UILabel* l = label ? label->GetComponent<widgets::UILabel>() : nullptr;
  if (!l) return;
  if (std::optional<std::string> text = ZR_StringCfgManager::Instance().GetContent(textID)) l->SetText(*text);
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, double t) {
  // The clamp holds the result at a for t below 0, which the delayed slide of the novice block
  // depends on.
  const float f = static_cast<float>(std::clamp(t, 0.0, 1.0));
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

int NoviceStage() {
  const std::shared_ptr<PlayerData> player = PlayerDataGLOBAL::mPlayerData;
  // Without player data the stage is 0, which keeps the novice block's finger hidden.
  return player ? player->mTaskData.NoviceStage : 0;
}

}  // namespace

// --- the pearl ground's buttons ---

void PearlButtonInfo::Show() {
  SetActive(mOpenBtn, true);
  GroundPanel::Show();
}

void PearlExchangeInfo::Show() {
  // The red point is worked out again at each show; this class does not change it in between.
  SetActive(mRedPoint, GroundBaseFunctionWndLinks::Instance().IsPearlGroundGuideRedPoint());
  PearlButtonInfo::Show();
}

void PearlSummonInfo::Init(engine::GameObject* go) {
  // The base call comes first because the lookups below start from mOpenBtn. The cover is searched
  // from the panel root instead.
  PearlButtonInfo::Init(go);
  engine::GameObject* btn = mOpenBtn.Get();
  mSummonCard.Reset(Find(btn, "SummonCard"));
  mSummonNum.Reset(FindComponent<widgets::UILabel>(mSummonCard.Get(), "Num"));
  mDiamond.Reset(Find(btn, "Diamond"));
  mCoverObj.Reset(Find(go, "Cover"));
  mCoverSprite.Reset(FindComponent<widgets::UISprite>(mCoverObj.Get(), "Sprite"));
}

void PearlSummonInfo::Show() {
  // Reads the held cards at each show, so the button is right even if no refresh message came
  // while it was hidden.
  Refresh(PlayerDataGLOBAL::ItemNum(SUMMON_CARD_ITEM));
  SetActive(mCoverObj, false);
  PearlButtonInfo::Show();
}

void PearlSummonInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  if (data == GroundData::PearlSummon) Refresh(msg.mPearlSummonInfoNum);
}

void PearlSummonInfo::Refresh(std::int64_t summonCardNum) {
  const bool cards = summonCardNum >= 1;
  // With no card the number keeps its old text, which does no harm because the label sits under
  // the card node that is switched off below.
  if (cards)
    SetText(mSummonNum, ZR_ItemTypeConfigManager::GetNumString(SUMMON_CARD_ITEM, summonCardNum, false, false));
  SetActive(mSummonCard, cards);
  SetActive(mDiamond, !cards);
}

void PearlSummonInfo::Destroy() {
  PearlButtonInfo::Destroy();
  mSummonCard.Reset();
  mDiamond.Reset();
  mCoverObj.Reset();
  mSummonNum.Reset();
  mCoverSprite.Reset();
}

void PearlCannonInfo::Init(engine::GameObject* go) {
  PearlButtonInfo::Init(go);
  widgets::UILabel* word = FindComponent<widgets::UILabel>(mOpenBtn.Get(), "Word");
  if (!word) return;
  if (std::optional<std::string> text = ZR_StringCfgManager::Instance().GetContent(TEXT_WORD))
    word->SetText(WithLineBreaks(std::move(*text)));
}

// Replaces the four written characters with a real carriage return and line feed. The six
// characters A\r\nB become four. A lone \n is left as it is.
std::string PearlCannonInfo::WithLineBreaks(std::string text) {
  static constexpr std::string_view ESCAPED = "\\r\\n";
  std::string out;
  // Each replacement shortens the text, so the input size is always enough room.
  out.reserve(text.size());
  // A view into text, which stays unchanged while the loop runs; only the start of the view moves
  // forward.
  std::string_view rest = text;
  for (std::size_t at; (at = rest.find(ESCAPED)) != std::string_view::npos;) {
    out.append(rest.substr(0, at));
    out.append("\r\n");
    rest.remove_prefix(at + ESCAPED.size());
  }
  // Adds what follows the last match, or the whole text when there was none.
  out.append(rest);
  return out;
}

// --- the boss count-down ---

void PearlBossCountDownInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  mAnimator.Reset(go ? go->GetComponent<engine::Animator>() : nullptr);
  mTimeLabel.Reset(FindComponent<widgets::UILabel>(Find(go, NODE_MOVE), "TimeLabel"));
  mAnimState = IDLE;
  mFishServerID = 0;
  mLessSeconds = 0;
}

void PearlBossCountDownInfo::SetGroundType(int groundType) {
  if (GLOBAL::IsMatchGround(groundType)) {
    Hide();
  } else if (groundType == PearlButtonInfo::GROUND_TYPE) {
    SetActive(mGo, true);
    mShowFlag = true;
  } else {
    mShowFlag = false;
  }
  // Back to IDLE on any ground change, so the next boss plays the drop again.
  mAnimState = IDLE;
}

void PearlBossCountDownInfo::Hide() {
  mAnimState = IDLE;
  GroundPanel::Hide();
}

void PearlBossCountDownInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  if (data == GroundData::PearlBossCountDown)
    Refresh(msg.mPearlBossCountDownInfoTime, msg.mPearlBossCountDownInfoFishServerID);
}

void PearlBossCountDownInfo::Refresh(float time, std::uint32_t fishServerID) {
  // The flag gates this method, StartCount, StopCount and Update alike: while it is false, none of
  // them touches the animation or the label.
  if (!mShowFlag) return;
  // Only the sign of time matters. The seconds shown come from the fish itself, so a message with
  // 45 for a fish with 30 seconds left shows 00:30.
  if (time > 0)
    StartCount(time, fishServerID);
  else
    StopCount();
}

void PearlBossCountDownInfo::StartCount(float /*totalTime*/, std::uint32_t fishServerID) {
  if (!mShowFlag) return;
  mFishServerID = fishServerID;
  // A repeated start while counting only switches the fish and the label; the drop is not played
  // again.
  if (mAnimState != COUNTING) {
    Play(ANIM_DOWN);
    mAnimState = COUNTING;
  }
  mLessSeconds = LessSeconds(mFishServerID);
  RefreshLabel();
}

void PearlBossCountDownInfo::StopCount() {
  // The count can end both in Update and by a refresh with time 0. The LEFT check lets only the
  // first of them play the exit.
  if (!mShowFlag || mAnimState == LEFT) return;
  Play(ANIM_UP);
  mAnimState = LEFT;
}

void PearlBossCountDownInfo::Update() {
  if (!mShowFlag || mAnimState != COUNTING) return;
  const std::int64_t s = LessSeconds(mFishServerID);
  // The label is rewritten only when the whole second changes, not on each frame. At the end it is
  // set to 00:00 before the panel leaves.
  if (s != mLessSeconds) {
    mLessSeconds = s;
    RefreshLabel();
  }
  if (s < 1) StopCount();
}

std::int64_t PearlBossCountDownInfo::LessSeconds(std::uint32_t fishServerID) {
  // The time is in milliseconds. 2001 gives 3, 2000 gives 2 and 1 still gives 1, so the count
  // reaches 0 only when no time is left.
  const std::int64_t ms = ZR_FishManager::Instance().GetFishLessTime(fishServerID);
  // A fish past the end of its path counts as gone: the label never reads a negative time.
  return ms > 0 ? ms / 1000 + (ms % 1000 != 0 ? 1 : 0) : 0;
}

void PearlBossCountDownInfo::Play(const char* state) {
  if (engine::Animator* animator = mAnimator.Get()) animator->Play(state, 0, 0);
}

void PearlBossCountDownInfo::RefreshLabel() {
  // 125 seconds read 02:05. Minutes are not wrapped into hours, so 6000 seconds read 100:00.
  SetText(mTimeLabel, engine::StringFormat::Format(TIME_FORMAT, mLessSeconds / 60, mLessSeconds % 60));
}

void PearlBossCountDownInfo::Destroy() {
  GroundPanel::Destroy();
  mAnimator.Reset();
  mTimeLabel.Reset();
  mAnimState = IDLE;
}

// --- the novice task block ---

void NoviceTaskInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  // The buttons, progress and reward are all found under this node, so moving it slides the whole
  // block.
  mMoveObj.Reset(Find(go, NODE_MOVE));
  engine::GameObject* move = mMoveObj.Get();
  mOpenBtn.Reset(Find(move, "OpenBtn"));
  mFinishedBtn.Reset(Find(move, "FinishedBtn"));
  mFingerObj.Reset(Find(mFinishedBtn.Get(), "Finger"));
  mProgress.Reset(Find(move, "Progress"));
  mProgressValue.Reset(FindComponent<widgets::UILabel>(mProgress.Get(), "KaiPaoWenZi"));
  mRewardNum.Reset(FindComponent<widgets::UILabel>(move, "Reward/ShuZi"));
  mMoveStatu = STATU_NONE;
  mMoveStartTime = 0;
}

void NoviceTaskInfo::SetGroundType(int groundType) {
  if (GLOBAL::IsMatchGround(groundType)) {
    Hide();
    return;
  }
  // Only records whether the block belongs here. Making it visible is left to Refresh, and
  // STATU_NONE lets that refresh start the slide in.
  mShowFlag = groundType == GROUND_TYPE;
  mMoveStatu = STATU_NONE;
}

void NoviceTaskInfo::Show() {
  if (mShowFlag) SetActive(mGo, true);
}

void NoviceTaskInfo::Hide() {
  mMoveStatu = STATU_NONE;
  GroundPanel::Hide();
}

void NoviceTaskInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  if (data != GroundData::NoviceTask) return;
  Refresh(msg.mNoviceTaskInfoCurProgress, msg.mNoviceTaskInfoTargetProgress, msg.mNoviceTaskInfoRewardNum,
          msg.mNoviceTaskInfoEndFlag, msg.mNoviceTaskInfoCostShowFlag, msg.mNoviceTaskInfoContent);
}

void NoviceTaskInfo::Refresh(std::int64_t curProgress, std::int64_t targetProgress, std::int64_t rewardNum,
                             bool endFlag, bool costShowFlag, const std::string& content) {
  if (!mShowFlag) return;
  // Reaching the target exactly counts as done. The finished button and the progress text then
  // swap places, and the finger joins the button from novice stage 1 on.
  const bool done = curProgress >= targetProgress;
  SetActive(mFingerObj, done && NoviceStage() >= 1);
  SetText(mProgressValue, content);
  SetTextFormat(mRewardNum, "{0}", rewardNum);
  SetActive(mFinishedBtn, done);
  SetActive(mProgress, !done);

  // Read before Show at the end switches the root on, so it tells whether the block was already up
  // before this refresh.
  const bool visible = IsActive(mGo);
  if (endFlag) {
    if (!visible) {
      Hide();
      Place(Y_OUT);
    } else if (costShowFlag) {
      // The state check keeps a repeated end message from restarting a slide that is already under
      // way. The other exit below does the same from the short height.
      if (mMoveStatu != STATU_OUT) Slide(Y_SHOWN, Y_OUT, STATU_OUT);
    } else if (mMoveStatu != STATU_SHORT_OUT) {
      Slide(Y_SHORT, Y_OUT, STATU_SHORT_OUT);
    }
  } else if (visible) {
    // A visible block snaps to height 0 while the phone-credit bar shows. When the bar goes, a
    // block at rest in STATU_SHOWN slides from 0 to 35; from another state it is put at 35
    // directly, which also cuts short a slide in progress.
    if (costShowFlag) {
      mMoveStatu = STATU_SHOWN;
      Place(Y_SHOWN);
    } else if (mMoveStatu == STATU_SHOWN) {
      Slide(Y_SHOWN, Y_SHORT, STATU_TO_SHORT);
    } else {
      mMoveStatu = STATU_SHORT;
      Place(Y_SHORT);
    }
  } else if (mMoveStatu == STATU_NONE) {
    // A hidden block with no slide pending enters from height 130, to 0 with the bar or to 35
    // without it.
    if (costShowFlag)
      Slide(Y_OUT, Y_SHOWN, STATU_IN);
    else
      Slide(Y_OUT, Y_SHORT, STATU_IN_SHORT);
  }
  // Comes last because Slide has already put the node at its starting height, so the block does
  // not flash up at an old position.
  Show();
}

void NoviceTaskInfo::Update() {
  if (!mShowFlag) return;
  // Step runs at most once a frame: the state set at the end of a slide matches none of the checks
  // that follow.
  if (mMoveStatu == STATU_TO_SHORT && Step(MOVE_SECONDS)) {
    mMoveStatu = STATU_SHORT;
    ResetUIWidget();
  }
  if (mMoveStatu == STATU_IN && Step(MOVE_SECONDS)) {
    mMoveStatu = STATU_SHOWN;
    ResetUIWidget();
  }
  if (mMoveStatu == STATU_IN_SHORT && Step(SHORT_MOVE_SECONDS)) {
    mMoveStatu = STATU_SHORT;
    ResetUIWidget();
  }
  if ((mMoveStatu == STATU_OUT || mMoveStatu == STATU_SHORT_OUT) && Step(MOVE_SECONDS)) Hide();
}

void NoviceTaskInfo::Place(float y) {
  if (engine::GameObject* go = mMoveObj.Get()) go->SetLocalPosition({0, y, 0});
}

void NoviceTaskInfo::Slide(float fromY, float toY, int statu) {
  mMoveStatu = statu;
  // Holds the end of the slide, not its start: a slide begun at 10.0 stores 10.3. All slides take
  // this long in total, including the one that Step is given 0.2 seconds for.
  mMoveStartTime = Now() + MOVE_SECONDS;
  mMoveStartPos = {0, fromY, 0};
  mMoveEndPos = {0, toY, 0};
  // Places the node at once instead of waiting for the next Update. The slide starts from the
  // given height, not from where the node happens to be.
  Place(fromY);
}

bool NoviceTaskInfo::Step(double seconds) {
  engine::GameObject* go = mMoveObj.Get();
  const double now = Now();
  // A missing node still lets the time run out, so the state moves on. Setting the exact end
  // position avoids a remainder from the last frame.
  if (now >= mMoveStartTime) {
    if (go) go->SetLocalPosition(mMoveEndPos);
    return true;
  }
  // With 0.3 seconds the fraction goes from 0 to 1 over the whole slide, so it is 0.5 after 0.15
  // seconds. With 0.2 it starts at -0.5, which Lerp holds at the start until 0.1 seconds have
  // passed, and is 0.5 after 0.2 seconds.
  if (go) go->SetLocalPosition(Lerp(mMoveStartPos, mMoveEndPos, (now - mMoveStartTime + seconds) / seconds));
  return false;
}

void NoviceTaskInfo::Destroy() {
  GroundPanel::Destroy();
  for (auto* r : {&mFinishedBtn, &mFingerObj, &mProgress, &mMoveObj}) r->Reset();
  mProgressValue.Reset();
  mRewardNum.Reset();
  mMoveStatu = STATU_NONE;
}

// --- the phone-credit bar ---

void MyCostInfo::Init(engine::GameObject* go) {
  GroundPanel::Init(go);
  engine::GameObject* bar = Find(go, "Bar");
  mBar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
  mBarShuZi.Reset(FindComponent<widgets::UILabel>(bar, "ShuZi"));
  SetTableText(Find(go, "WoDeHuaFenWenZi"), TEXT_MY_COST);
  SetTableText(Find(go, "30MMKWenZi"), TEXT_TARGET);
  SetTableText(Find(mOpenBtn.Get(), "ZhaoHuanWenZi"), TEXT_SOURCES);
  mBarValue = 0;
}

void MyCostInfo::SetGroundType(int groundType) {
  if (Belongs(groundType)) {
    Show();
    // Set here because Show and Hide of this panel switch only the root.
    mShowFlag = true;
  } else {
    Hide();
    mShowFlag = false;
  }
}

void MyCostInfo::Show() { SetActive(mGo, true); }

void MyCostInfo::Hide() { SetActive(mGo, false); }

void MyCostInfo::Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) {
  if (data == GroundData::MyCost) Refresh(msg.mMyCostInfoFinished, msg.mMyCostInfoCurNum, msg.mMyCostInfoMaxNum);
}

void MyCostInfo::Refresh(bool finished, std::int64_t curNum, std::int64_t maxNum) {
  if (!mShowFlag) return;
  if (finished) {
    // The flag stays true, so a later refresh that is not finished brings the bar back.
    Hide();
    return;
  }
  // A target of 0 or less (never sent) gives an empty bar rather than a division by zero.
  mBarValue = maxNum > 0 ? static_cast<double>(curNum) / static_cast<double>(maxNum) : 0.0;
  if (widgets::UIProgressBar* bar = mBar.Get()) bar->SetValue(static_cast<float>(mBarValue));
  // The label shows the raw numbers: 12 of 30 fills the bar to 0.4 and reads 12/30, and 45 of 30
  // reads 45/30.
  SetText(mBarShuZi, engine::StringFormat::Format("{0}/{1}", curNum, maxNum));
  Show();
}

void MyCostInfo::Destroy() {
  GroundPanel::Destroy();
  mBar.Reset();
  mBarShuZi.Reset();
}
