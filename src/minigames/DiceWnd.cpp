/*
 * Runs a dice guessing game as a timed state machine: Enter sets a state with its deadline, and
 * OnUpdate compares that deadline with the clock and moves on. A round passes through intro,
 * choice, shake and then a win or lose branch; a win with rounds left returns to the intro through
 * OnClickAgain. The guess leaves as a message, and its result comes back through OnRefresh. A
 * result that arrives before the shake has ended is parked in the mMSG fields, and one that
 * arrives later is played at once.
 */
#include "minigames/DiceWnd.h"

#include <cmath>

#include "engine/Armature.h"
#include "engine/Renderer.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "tables/ZR_ConstantConfig.h"
#include "widgets/UIPanel.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::DiceWnd);
// The reward label's text, two spaces before the number.
constexpr const char* REWARD_FORMAT = "ေဘာနပ္စ္  {0}";

float Now() { return static_cast<float>(engine::Time::time()); }

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) { panelpath::SetActive(go, on); }

// The sorting orders of the effect objects, by name, as offsets from the window's depth x 100.
struct Order {
  const char* name;
  int offset;
};
// Objects with equal offsets share one layer. Offsets have to stay below 100, since depths are 100
// apart: a window at depth 3 uses 300 to 315 and the next depth starts at 400.
constexpr Order SORTING_ORDERS[] = {
    {"01ZiSeHuangSeQiQiu", 1}, {"02LunSeHuangSeQiQiu", 1}, {"06HaiCao", 1}, {"07HaiCao", 1},
    {"03ShangHu", 2}, {"Panel1", 4}, {"04ShanHu1", 5}, {"05ShanHu2", 5}, {"Magician", 6},
    {"Panel2", 7}, {"YellowButton1", 8}, {"BlueButton1", 8}, {"TipsPanel", 9}, {"LoseEffect", 10},
    {"WinEffect", 10}, {"chongjibo (3)", 11}, {"chongjibo", 11}, {"chongjibo (1)", 11},
    {"xingxing_meiwei", 11}, {"shexian", 11}, {"yanseshexian", 11}, {"Particle System", 11},
    {"JJY_baojinbi", 11}, {"JJY_baojinbi (1)", 11}, {"JJY_baojinbi (2)", 11}, {"JJY_baojinbi (3)", 11},
    {"JJY_baojinbi (4)", 11}, {"Ying_UI", 12}, {"Shu_UI", 15}, {"jiujijin_jinbifaguang_1", 15},
    {"jiujijin_jinbifaguang_2", 15}, {"jiujijin_jinbifaguang_3", 15},
};

// Panels, armatures and renderers of the object all take the order.
void SetOrder(engine::GameObject* go, int order) {
  // A null object is passed over, so a name that finds nothing does not stop the loop in
  // SetSortingOrders.
  if (!go) return;
  if (auto* p = go->GetComponent<widgets::UIPanel>()) p->SetSortingOrder(order);
  if (auto* a = go->GetComponent<engine::Armature>()) a->SetSortingOrder(order);
  if (auto* r = go->GetComponent<engine::Renderer>()) r->SetSortingOrder(order);
}

}  // namespace

DiceWndUpdateMsg::DiceWndUpdateMsg() { major = MSG; }

// --- the button light ---

void DiceWnd::BtnLightEffect::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mLeft.Reset(panelpath::Under(go, "Left"));
  mRight.Reset(panelpath::Under(go, "Right"));
}

void DiceWnd::BtnLightEffect::Destroy() {
  mGo.Reset();
  mLeft.Reset();
  mRight.Reset();
}

void DiceWnd::BtnLightEffect::UpdateLights() {
  // The parity of the index picks the side, so exactly one light is on: index 0 shows the left
  // one, 1 the right one, 2 the left one again.
  const bool odd = mLastIndex % 2 != 0;
  SetShown(mRight, odd);
  SetShown(mLeft, !odd);
}

void DiceWnd::BtnLightEffect::Show() {
  const float now = Now();
  mStartTime = now;
  mLastSecond = 0;
  mLastIndex = 0;
  mStatu = 1;
  mStatuEndTime = now + SLOW_SECONDS;
  // Both deadlines count from the same moment, so END_SECONDS is the length of the whole effect
  // and includes the slow phase.
  mStatuEndTime2 = now + END_SECONDS;
  UpdateLights();
  mShowFlag = true;
  SetShown(mGo, true);
}

void DiceWnd::BtnLightEffect::Hide() {
  // State 0 matches neither branch of Update, so the effect stays idle until the next Show; hiding
  // it twice does no harm.
  mStatu = 0;
  mShowFlag = false;
  SetShown(mGo, false);
}

void DiceWnd::BtnLightEffect::Update() {
  const float now = Now();
  if (mStatu == 1) {
    if (now >= mStatuEndTime) {
      mStatu = 2;
      // From here mStatuEndTime changes its meaning: in the slow phase it was the end of the
      // phase, in the fast phase it is the time of the next swap.
      mStatuEndTime = now + FAST_STEP;
      return;
    }
    // The cast drops the fraction, so the lights swap when a new whole second begins. A long frame
    // that goes from 1.9 to 3.1 seconds causes one swap, not two.
    const int second = static_cast<int>(now - mStartTime);
    if (second != mLastSecond) {
      mLastSecond = second;
      ++mLastIndex;
      UpdateLights();
    }
  } else if (mStatu == 2) {
    if (now >= mStatuEndTime2) {
      Hide();
    } else if (now >= mStatuEndTime) {
      ++mLastIndex;
      UpdateLights();
      // Counted from now instead of from the missed deadline, so a slow frame is followed by one
      // swap and not by a burst that catches up.
      mStatuEndTime = now + FAST_STEP;
    }
  }
}

// --- the sounds ---

void DiceWnd::SoundControl::Init(engine::GameObject* go) {
  using panelpath::Comp;
  mBg.Reset(Comp<engine::AudioSource>(go, "Bg"));
  mCountDown.Reset(Comp<engine::AudioSource>(go, "CountDown"));
  mShake.Reset(Comp<engine::AudioSource>(go, "Shake"));
  mWin.Reset(Comp<engine::AudioSource>(go, "Win"));
  mLose.Reset(Comp<engine::AudioSource>(go, "Lose"));
  mBtn.Reset(Comp<engine::AudioSource>(go, "Btn"));
}

void DiceWnd::SoundControl::Destroy() {
  for (auto* a : {&mBg, &mCountDown, &mShake, &mWin, &mLose, &mBtn}) a->Reset();
}

void DiceWnd::SoundControl::SetVolumes() {
  SoundManager& sound = SoundManager::Instance();
  // The background, shake, win and lose sources take the music volume, while the countdown and
  // button sources below take the sound volume. The values are copied, so a later change of
  // settings needs another call to be heard.
  for (auto* a : {&mBg, &mShake, &mWin, &mLose})
    if (engine::AudioSource* s = a->Get()) s->SetVolume(sound.MusicVolume());
  for (auto* a : {&mCountDown, &mBtn})
    if (engine::AudioSource* s = a->Get()) s->SetVolume(sound.SoundVolume());
}

namespace {
void PlayOnce(engine::AudioSource* a) {
  // A missing source, a source without a clip and a sound volume of zero all end quietly here, so
  // callers need no checks.
  if (!a || !a->HasClip() || !(SoundManager::Instance().SoundVolume() > 0)) return;
  a->PlayOneShot(a->GetClipName(), a->GetClipLength());
}
}  // namespace

void DiceWnd::SoundControl::PlayCountDown() { PlayOnce(mCountDown.Get()); }
void DiceWnd::SoundControl::PlayBtn() { PlayOnce(mBtn.Get()); }

// --- the window ---

DiceWnd::DiceWnd() : Window("DiceWnd", EWindowId::DiceWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// The limit that decides whether a won round can continue: with 3, rounds 1 and 2 can lead to
// another and round 3 cannot.
int DiceWnd::MaxDiceCount() { return ZR_ConstantConfigManager::Instance().Const()->MaxDiceCount; }

void DiceWnd::OnInit() {
  using panelpath::Comp;
  using panelpath::Obj;
  engine::GameObject* root = wndNode();
  engine::GameObject* panel2 = Obj(root, "Panel2");
  mWndAniCon.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  mRewardLabel.Reset(Comp<widgets::UILabel>(root, "Panel1/CaiDuiCaiCuo/CaiCuoLe/JiangLi"));
  mCurRoundLabel.Reset(Comp<widgets::UILabel>(panel2, "DangQianLunShu/Bg1/ShuZi"));
  mDiceIcon.Reset(Comp<widgets::UISprite>(panel2, "Dice/Dice"));
  engine::GameObject* high = Obj(panel2, "ShuLiYouAnNiu/UpBtn");
  engine::GameObject* low = Obj(panel2, "DiShangPaoAnNiu/UpBtn");
  engine::GameObject* again = Obj(panel2, "AgainBtn/AgainBtn");
  mShuLiYouBtnCollider.Reset(high ? high->GetComponent<engine::BoxCollider>() : nullptr);
  mDiShangPaoBtnCollider.Reset(low ? low->GetComponent<engine::BoxCollider>() : nullptr);
  mAgainBtnCollider.Reset(again ? again->GetComponent<engine::BoxCollider>() : nullptr);
  mAgainBtnCover.Reset(panelpath::Under(again, "Cover"));
  mCoundDown.Reset(Obj(panel2, "CountDown"));
  mCountDownLabel.Reset(panelpath::Under<widgets::UILabel>(mCoundDown.Get(), "LessTime"));
  engine::GameObject* winUi = Obj(root, "WinEffect/DiceWnd_ying_Anim/JiSuan_ShuYing/Ying/ying_ZHENTI/Ying_UI");
  mWinEffectNum1.Reset(Comp<widgets::UILabel>(winUi, "RewardNum1/Label"));
  mWinEffectNum2.Reset(Comp<widgets::UILabel>(winUi, "RewardNum2/Label"));
  mBtnLightEffect.Init(Obj(panel2, "BtnLightEffect"));
  mSoundControl.Init(Obj(root, "SoundControl"));
  mTipsPanel.Reset(Obj(root, "TipsPanel"));
  mTipsTween.Reset(mTipsPanel.Get() ? mTipsPanel.Get()->GetComponent<widgets::TweenScale>() : nullptr);

  SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Obj(panel2, "CloseBtn"), true);
  SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Obj(panel2, "ExitBtn/ExitBtn"), true);
  SetupClickButton([this](engine::GameObject&) { OnClickRule(); }, Obj(panel2, "RuleBtn"), true);
  // The numbers 1 and 2 given here are the guess itself: they choose the shake animation and go
  // out as the message argument.
  SetupClickButton([this](engine::GameObject&) { OnClickGuess(1); }, high, false);
  SetupClickButton([this](engine::GameObject&) { OnClickGuess(2); }, low, false);
  SetupClickButton([this](engine::GameObject&) { OnClickAgain(); }, again, true);
  SetupClickButton([this](engine::GameObject&) { OnClickTipsClose(); }, Obj(mTipsPanel.Get(), "CloseBtn"), true);
}

void DiceWnd::OnDestroy() {
  mWndAniCon.Reset();
  for (auto* l : {&mRewardLabel, &mCurRoundLabel, &mCountDownLabel, &mWinEffectNum1, &mWinEffectNum2}) l->Reset();
  mDiceIcon.Reset();
  for (auto* c : {&mShuLiYouBtnCollider, &mDiShangPaoBtnCollider, &mAgainBtnCollider}) c->Reset();
  mAgainBtnCover.Reset();
  mCoundDown.Reset();
  mTipsPanel.Reset();
  mTipsTween.Reset();
  mBtnLightEffect.Destroy();
  mSoundControl.Destroy();
}

void DiceWnd::SetSortingOrders() {
  const int base = depth() * 100;
  engine::GameObject* root = wndNode();
  SetOrder(root, base);
  for (const Order& o : SORTING_ORDERS) SetOrder(panelpath::Under(root, o.name), base + o.offset);
}

void DiceWnd::OnShow() {
  SetSortingOrders();
  mSoundControl.SetVolumes();
  SoundManager::Instance().PlayWndSound_Open2();
  // Starting values of a won first round make Close treat leaving before any guess like leaving
  // with rounds still open.
  mResult = 1;
  mResultRound = 1;
  // An index of -1 means that no result is parked, so a value left from an earlier showing cannot
  // be played.
  mMSGResultIndex = -1;
  SetShown(mTipsPanel, false);
  SetShown(mCoundDown, false);
  mBtnLightEffect.Hide();
  SetGuessesEnabled(true);
  // Again stays covered until a won round with rounds left is shown.
  SetShown(mAgainBtnCover, true);
  Enter(STATE_INTRO, INTRO_SECONDS);
}

void DiceWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void DiceWnd::Enter(int state, float seconds) {
  mWndAniStatu = state;
  // The deadline is an absolute time, so entering a state again restarts its full duration.
  mWndAniStatuEndTime = Now() + seconds;
}

void DiceWnd::SetEnabled(engine::Ref<engine::BoxCollider>& c, bool on) {
  if (engine::BoxCollider* b = c.Get()) b->SetEnabled(on);
}

void DiceWnd::SetGuessesEnabled(bool on) {
  SetEnabled(mShuLiYouBtnCollider, on);
  SetEnabled(mDiShangPaoBtnCollider, on);
}

void DiceWnd::SetFace(int face) {
  if (widgets::UISprite* s = mDiceIcon.Get()) s->SetSpriteName(engine::StringFormat::Format("resulticon_{0}", {face}));
}

void DiceWnd::ShowRewardLabel(std::int64_t score) {
  panelpath::SetText(mRewardLabel, engine::StringFormat::Format(REWARD_FORMAT, {std::to_string(score)}));
}

void DiceWnd::OnRefresh() {
  // The cast gives null for a message of another type, which is then ignored, as is an update for
  // a hidden window.
  const auto* msg = dynamic_cast<const DiceWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateForShow) {
    mResultRound = 1;
    mResult = 1;
    ShowRewardLabel(msg->mRewardScore);
    panelpath::SetText(mCurRoundLabel, msg->mCount);
    mDiceNum = msg->mDiceNum;
    SetFace(mDiceNum);
  }
  // Not an else branch: one message may set both flags, and the show part then resets the round
  // before the result is handled.
  if (msg->updateForPlay) {
    if (msg->mResultRound >= MaxDiceCount()) SetShown(mAgainBtnCover, true);
    // A result is played at once when the shake is already over. In other states it is parked, so
    // that the shake animation is not cut off, and OnUpdate picks it up when the shake ends.
    if (mWndAniStatu == STATE_WAIT_RESULT) {
      PlayResult(msg->mResultAniName, msg->mResultAniTime, msg->mResultIndex, msg->mResultRound, msg->mDiceNum,
                 msg->mRewardScore);
    } else {
      mMSGResultAniName = msg->mResultAniName;
      mMSGResultAniTime = msg->mResultAniTime;
      mMSGResultIndex = msg->mResultIndex;
      mMSGResultRound = msg->mResultRound;
      mMSGDiceNum = msg->mDiceNum;
      mMSGRewardScore = msg->mRewardScore;
    }
  }
}

void DiceWnd::PlayResult(const std::string& aniName, float aniTime, int result, int round, int face,
                         std::int64_t score) {
  // Clears the parked result so it plays once. The index was passed by value, so result keeps its
  // number even when it came from this field; aniName may still refer to the parked string, which
  // is left untouched.
  mMSGResultIndex = -1;
  SetShown(mCoundDown, false);
  mBtnLightEffect.Hide();
  if (engine::Animator* a = mWndAniCon.Get()) a->Play(aniName);
  mDiceNum = face;
  SetFace(face);
  mResult = result;
  mResultRound = round;
  mResultScore = score;
  // The time the result stays on screen, one second less than the animation. With aniTime 6 a loss
  // holds for 5 seconds; a win divides the same 5 between STATE_WIN and STATE_WIN_SHOWN.
  mResultAniTime = aniTime - 1;
  const bool roundsLeft = mResultRound < MaxDiceCount();
  SetEnabled(mAgainBtnCollider, roundsLeft);
  // Again is uncovered for a won round with rounds left. With a limit of 3, a win in round 2
  // uncovers it, while a loss in round 2 or a win in round 3 keeps it covered.
  SetShown(mAgainBtnCover, !(roundsLeft && result == 1));
  // The effect shows half the score and the reward label later shows all of it: 3000 appears here
  // as 1500. The text has to be set before the widths are read below, because they depend on it.
  panelpath::SetText(mWinEffectNum1, GLOBAL::NumToShowString(mResultScore / 2));
  widgets::UILabel* l1 = mWinEffectNum1.Get();
  widgets::UILabel* l2 = mWinEffectNum2.Get();
  if (l1 && l2) {
    const int x = CentredX(l1->GetWidth(), l2->GetWidth());
    // Both labels get the same x, so they stay aligned with each other; their y and z are kept.
    for (widgets::UILabel* l : {l1, l2}) {
      engine::GameObject* go = &l->GetGameObject();
      engine::Vector3 p = go->GetLocalPosition();
      p.x = static_cast<float>(x);
      go->SetLocalPosition(p);
    }
  }
  if (result == 1) {
    mResultAniTime -= WIN_SECONDS;
    Enter(STATE_WIN, WIN_SECONDS);
  } else {
    Enter(STATE_LOSE, mResultAniTime);
  }
}

void DiceWnd::EnterChoice() {
  mBtnLightEffect.Show();
  SetShown(mCoundDown, true);
  // Recorded together with the text, so UpdateCountDown does not write the same second again.
  mCountDownLastSecond = static_cast<int>(CHOICE_SECONDS);
  panelpath::SetText(mCountDownLabel, engine::StringFormat::Format("{0}S", {mCountDownLastSecond}));
  Enter(STATE_CHOICE, CHOICE_SECONDS);
}

void DiceWnd::UpdateCountDown() {
  // Rounding up keeps a started second on display: 4.2 seconds left shows 5, and 0 does not appear
  // while time remains.
  const int left = static_cast<int>(std::ceil(mWndAniStatuEndTime - Now()));
  if (left == mCountDownLastSecond) return;
  mCountDownLastSecond = left;
  panelpath::SetText(mCountDownLabel, engine::StringFormat::Format("{0}S", {left}));
  // The early return above lets each number through once, so the warning sounds once each for 3, 2
  // and 1 and not on every frame.
  if (left <= 3) mSoundControl.PlayCountDown();
}

void DiceWnd::Close() {
  // A won state with rounds left is reported as an exit, anything else as a close. It is decided
  // from mResult and mResultRound, so both must be up to date before this runs.
  Send(mResultRound < MaxDiceCount() && mResult == 1 ? BUTTON_EXIT : BUTTON_CLOSE);
  // Handling the message may already have hidden the window, hence the check before hiding it.
  if (isShow()) Hide();
}

void DiceWnd::OnClickClose() {
  // Closing by hand is accepted while a guess is awaited or after a result has been shown; clicks
  // during the intro, the shake, the wait for a result and the result animations are ignored.
  if (mWndAniStatu != STATE_CHOICE && mWndAniStatu != STATE_LOSE_SHOWN && mWndAniStatu != STATE_WIN_NEXT) return;
  Close();
}

void DiceWnd::OnClickRule() {
  engine::GameObject* go = mTipsPanel.Get();
  if (!go) return;
  widgets::TweenScale* t = mTipsTween.Get();
  // Reset before the panel is activated, so it does not appear at its final scale before growing.
  if (t) t->ResetToBeginning();
  go->SetActive(true);
  if (t) t->PlayForward();
  SoundManager::Instance().PlayWndSound_Open2();
}

void DiceWnd::OnClickTipsClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  SetShown(mTipsPanel, false);
}

void DiceWnd::OnClickGuess(int guess) {
  // The guess buttons are already enabled during the intro, so this check is what holds guesses
  // back until the choice begins. It also stops a second guess in the same round.
  if (mWndAniStatu != STATE_CHOICE) return;
  mMSGResultIndex = -1;
  mSoundControl.PlayBtn();
  SetShown(mCoundDown, false);
  mBtnLightEffect.Hide();
  SetGuessesEnabled(false);
  SetShown(mAgainBtnCover, true);
  if (engine::Animator* a = mWndAniCon.Get()) a->Play(guess == 1 ? "Shake1" : "Shake2");
  Enter(STATE_SHAKE, SHAKE_SECONDS);
  // Sent last, after the old result is cleared and the shake state entered. An answer delivered
  // within this call is therefore parked as a new result and not wiped.
  Send(BUTTON_CHOOSERESULT, guess);
}

void DiceWnd::OnClickAgain() {
  engine::GameObject* cover = mAgainBtnCover.Get();
  // The cover serves as the lock: while it is active the call does nothing, whether it comes from
  // a click or from the timer in OnUpdate.
  if (cover && cover->GetActiveSelf()) return;
  // From here mResultRound is the round being played, not the last one decided, until PlayResult
  // sets it from the next result. After round 1 of 3 the label reads 2/3.
  ++mResultRound;
  panelpath::SetText(mCurRoundLabel, engine::StringFormat::Format("{0}/{1}", {mResultRound, MaxDiceCount()}));
  if (engine::Animator* a = mWndAniCon.Get()) a->Play("Again");
  SetGuessesEnabled(true);
  // The new round needs its own won bet before Again can act again.
  SetShown(mAgainBtnCover, true);
  Enter(STATE_INTRO, AGAIN_INTRO_SECONDS);
  SoundManager::Instance().PlayWndSound_Close2();
}

void DiceWnd::OnUpdate() {
  mBtnLightEffect.Update();
  const float now = Now();
  switch (mWndAniStatu) {
    case STATE_INTRO:
      if (now >= mWndAniStatuEndTime) EnterChoice();
      break;
    case STATE_CHOICE:
      if (now >= mWndAniStatuEndTime) {
        SetShown(mCoundDown, false);
        // Letting the countdown run out without a guess counts as leaving the game.
        Close();
      } else {
        UpdateCountDown();
      }
      break;
    case STATE_SHAKE:
      if (now < mWndAniStatuEndTime) break;
      if (mMSGResultIndex != -1) {
        PlayResult(mMSGResultAniName, mMSGResultAniTime, mMSGResultIndex, mMSGResultRound, mMSGDiceNum,
                   mMSGRewardScore);
      } else {
        // No result yet, so the wait gets its own deadline; if that passes as well, the window
        // closes instead of hanging.
        Enter(STATE_WAIT_RESULT, mResultWaitSeconds);
      }
      break;
    case STATE_WAIT_RESULT:
      if (now >= mWndAniStatuEndTime) Close();
      break;
    case STATE_WIN:
      if (now >= mWndAniStatuEndTime) {
        // The reward label changes after the win effect has had its time, so the new total is not
        // given away early.
        ShowRewardLabel(mResultScore);
        Enter(STATE_WIN_SHOWN, mResultAniTime);
      }
      break;
    case STATE_WIN_SHOWN:
      if (now >= mWndAniStatuEndTime) Enter(STATE_WIN_NEXT, WIN_NEXT_SECONDS);
      break;
    case STATE_WIN_NEXT:
      if (now < mWndAniStatuEndTime) break;
      if (mResultRound < MaxDiceCount()) {
        // Without a click the next round starts by itself once the pause is over; after the last
        // round the window closes.
        OnClickAgain();
      } else {
        Send(BUTTON_CLOSE);
        if (isShow()) Hide();
      }
      break;
    case STATE_LOSE:
      // A shown loss lasts for a further period in which OnClickClose is accepted, then closes on
      // its own.
      if (now >= mWndAniStatuEndTime) Enter(STATE_LOSE_SHOWN, LOSE_SHOWN_SECONDS);
      break;
    case STATE_LOSE_SHOWN:
      if (now >= mWndAniStatuEndTime) {
        Send(BUTTON_CLOSE);
        if (isShow()) Hide();
      }
      break;
    default:
      break;
  }
}
