#include "grounds/LuckyScoreRandWnd.h"

#include <cmath>
#include <utility>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "vip/GroundBoxGiftWndController.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

namespace {

float GameNow() { return static_cast<float>(engine::Time::time()); }
float RealNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// Delay and spin end of each wheel, ten-thousands first.
constexpr float DELAYS[5] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
constexpr float SPIN_ENDS[5] = {4.7f, 4.5f, 4.0f, 3.5f, 3.0f};
constexpr float WAIT_SECONDS = 0.8f;
constexpr float ROLL_SECONDS = 7.0f;

template <class T>
T* CompOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

int LuckyScoreRandWnd::Digit(std::int64_t v, int place) {
  std::int64_t p = 1;
  for (int i = 0; i < place; ++i) p *= 10;
  return static_cast<int>((v / p) % 10);
}

// --- wheels ---

float LuckyScoreRandWnd::NumMoveEffect::Wrap(float y) { return y - std::trunc(y / STRIP_LENGTH) * STRIP_LENGTH; }

void LuckyScoreRandWnd::NumMoveEffect::SetY(float y) {
  mPos = engine::Vector3{mStartPos.x, y, mStartPos.z};
  if (engine::GameObject* go = mGo.Get()) go->SetLocalPosition(mPos);
}

void LuckyScoreRandWnd::NumMoveEffect::StartRun(float delayTime, float endTime, int num) {
  const float now = GameNow();
  mValue = num;
  mStatuTime = now + delayTime;
  mStatuEndTime = now + endTime;
  if (engine::GameObject* go = mGo.Get()) mStartPos = go->GetLocalPosition();
  mStatu = 1;
}

void LuckyScoreRandWnd::NumMoveEffect::Update() {
  const float now = GameNow();
  const float y0 = mStartPos.y;
  if (mStatu == 1) {
    if (now < mStatuTime) return;
    mStatuTime = now;
    mStatu = 2;
  }
  switch (mStatu) {
    case 2: {
      const float t = now - mStatuTime;
      if (t < 1.0f) {
        SetY(Wrap(y0 - 500.0f * t * t));
      } else {
        mStatu = 3;
        mStatuTime = now;
        SetY(Wrap(y0 - 500.0f));
      }
      break;
    }
    case 3:
      if (now >= mStatuEndTime) {
        SetY(Wrap(static_cast<float>(-120 * mValue - 200)));
        mStatu = 4;
        mStatuTime = now;
        mStartPos = mPos;
      } else {
        SetY(Wrap(y0 - (1000.0f * (now - mStatuTime) + 500.0f)));
      }
      break;
    case 4: {
      const float t = now - mStatuTime;
      if (t >= 2.0f) {
        SetY(-DIGIT_SPACING * static_cast<float>(mValue));
        mStatu = 5;
      } else {
        SetY(Wrap(y0 - (1000.0f * t - 250.0f * t * t)));
      }
      break;
    }
    default:
      break;
  }
}

void LuckyScoreRandWnd::NumMoveEffect::SetEnd() { SetEnd(mValue); }

void LuckyScoreRandWnd::NumMoveEffect::SetEnd(int value) {
  SetY(-DIGIT_SPACING * static_cast<float>(value));
  mStatu = 5;
}

void LuckyScoreRandWnd::NumMoveEffect::Show() {
  if (engine::GameObject* go = mGo.Get()) mStartPos = go->GetLocalPosition();
  SetY(0);
  mStatu = 0;
  SetActive(mGo, true);
}

void LuckyScoreRandWnd::NumMoveEffect::Hide() {
  SetActive(mGo, false);
  mStatu = 0;
}

// --- lamps ---

void LuckyScoreRandWnd::LightEffect::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mLightObjs[0].Reset(Under(go, "DengGuang1"));
  mLightObjs[1].Reset(Under(go, "DengGuang2"));
}

void LuckyScoreRandWnd::LightEffect::Light(int index) {
  const bool odd = index % 2 != 0;
  SetActive(mLightObjs[1], odd);
  SetActive(mLightObjs[0], !odd);
}

void LuckyScoreRandWnd::LightEffect::RefreshIconForNormalIndex(int index) { Light(index); }
void LuckyScoreRandWnd::LightEffect::RefreshIconForRunIndex(int index) { Light(index); }
void LuckyScoreRandWnd::LightEffect::RefreshIconForResultIndex(int index) { Light(index); }

void LuckyScoreRandWnd::LightEffect::Show() {
  mStatu = 0;
  mIndex = 0;
  mStatuTime = GameNow() + IDLE_STEP;
  RefreshIconForNormalIndex(mIndex);
}

void LuckyScoreRandWnd::LightEffect::StartRun() {
  const float now = GameNow();
  mStatu = 1;
  mStatuEndTime = now + RUN_SECONDS;
  mStatuTime = now + RUN_STEP;
}

void LuckyScoreRandWnd::LightEffect::StartResult() {
  mStatu = 2;
  mIndex = 1;
  mStatuTime = GameNow() + RESULT_STEP;
  RefreshIconForResultIndex(mIndex);
}

void LuckyScoreRandWnd::LightEffect::Update() {
  const float now = GameNow();
  switch (mStatu) {
    case 0:
      if (now >= mStatuTime) {
        RefreshIconForNormalIndex(++mIndex);
        mStatuTime = now + IDLE_STEP;
      }
      break;
    case 1:
      if (now >= mStatuEndTime) {
        StartResult();
      } else if (now >= mStatuTime) {
        RefreshIconForRunIndex(++mIndex);
        mStatuTime = now + RUN_STEP;
      }
      break;
    case 2:
      if (now >= mStatuTime) {
        RefreshIconForResultIndex(++mIndex);
        mStatuTime = now + RESULT_STEP;
      }
      break;
    default:
      break;
  }
}

void LuckyScoreRandWnd::LightEffect::Destroy() {
  mGo.Reset();
  mLightObjs = {};
}

// --- the window ---

LuckyScoreRandWnd::LuckyScoreRandWnd() : Window("LuckyScoreRandWnd", EWindowId::LuckyScoreRandWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::LuckyScoreRandWnd);
}

void LuckyScoreRandWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Under(root, "AniMove", false);
  engine::GameObject* cover = Under(ani, "CoverPanel");
  auto close = [this](engine::GameObject&) { OnClickClose(); };
  mButtons.push_back(SetupClickButton(close, Under(root, "Zone__", false), false));
  mButtons.push_back(SetupClickButton(close, Under(cover, "CloseBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickBoxGift(); },
                                      Under(Under(cover, "ColorBoxInfo"), "OpenBtn"), true));
  mLightEffect.Init(Under(cover, "DengGuang"));
  engine::GameObject* nums = Under(ani, "NumPanel");
  for (int i = 0; i < 5; ++i)
    mNumMoveEffects[static_cast<std::size_t>(i)].mGo.Reset(Under(nums, ("Num" + std::to_string(i + 1)).c_str()));
  engine::GameObject* addition = Under(root, "AdditionEffect", false);
  mAdditionEffect.Reset(addition);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickAddition(); },
                                      Under(addition, "Zone__", false), false));
  engine::GameObject* jump = Under(Under(addition, "JiFenJiaChengTanChuDongHua"), "ShuZiTiaoFu");
  mAdditionEffect_AdditionScore.Reset(CompOf<widgets::UILabel>(Under(Under(jump, "ShuZi", false), "AdditionScore")));
  mAdditionEffect_AdditionPercent.Reset(CompOf<widgets::UILabel>(Under(Under(jump, "BaiFenShu"), "ShuZi")));
  engine::GameObject* glow = Under(addition, "Guang");
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Num" + std::to_string(i + 1);
    mAdditionEffect_OldNums[static_cast<std::size_t>(i)].Reset(
        CompOf<widgets::UILabel>(Under(Under(glow, "OldNum"), name.c_str())));
    mAdditionEffect_NewNums[static_cast<std::size_t>(i)].Reset(
        CompOf<widgets::UILabel>(Under(Under(glow, "NewNum"), name.c_str())));
  }
  mResetDepths = {engine::Ref<widgets::UIPanel>(CompOf<widgets::UIPanel>(root)),
                  engine::Ref<widgets::UIPanel>(CompOf<widgets::UIPanel>(cover)),
                  engine::Ref<widgets::UIPanel>(CompOf<widgets::UIPanel>(nums)),
                  engine::Ref<widgets::UIPanel>(CompOf<widgets::UIPanel>(Under(root, "JinBiFei"))),
                  engine::Ref<widgets::UIPanel>(CompOf<widgets::UIPanel>(addition))};
  mResetDepthOffsets = {0, 2, 1, 3, 4};
  mResetDepth6.Reset(CompOf<engine::Renderer>(Under(Under(glow, "liziguang"), "Particle System")));
}

void LuckyScoreRandWnd::OnDestroy() {
  mButtons.clear();
  for (NumMoveEffect& wheel : mNumMoveEffects) wheel = NumMoveEffect{};
  mLightEffect.Destroy();
  mResetDepths.clear();
  mResetDepth6.Reset();
  mAdditionEffect.Reset();
  mAdditionEffect_AdditionScore.Reset();
  mAdditionEffect_AdditionPercent.Reset();
  mAdditionEffect_OldNums = {};
  mAdditionEffect_NewNums = {};
}

void LuckyScoreRandWnd::OnShow() {
  const int d = depth() * 100;
  for (std::size_t i = 0; i < mResetDepths.size(); ++i)
    if (widgets::UIPanel* p = mResetDepths[i].Get()) p->SetSortingOrder(d + mResetDepthOffsets[i]);
  if (engine::Renderer* r = mResetDepth6.Get()) r->SetSortingOrder(d + 5);
  SetActive(mAdditionEffect, false);
  mState = 0;
  mStateEndTime = GameNow() + WAIT_SECONDS;
  for (NumMoveEffect& wheel : mNumMoveEffects) wheel.Show();
  mLightEffect.Show();
}

void LuckyScoreRandWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const LuckyScoreRandWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateWnd || !isShow()) return;
  mIsA = msg->mIsA;
  mCostValue = msg->mScoreValue;
  mAdditionValue = msg->mAdditionValue;
  SetText(mAdditionEffect_AdditionScore, std::to_string(msg->mAdditionValue));
  SetText(mAdditionEffect_AdditionPercent, std::to_string(msg->mAddition) + "%");
  if (mAdditionValue >= 1) {
    for (int i = 0; i < 5; ++i) {
      SetText(mAdditionEffect_OldNums[static_cast<std::size_t>(i)], std::to_string(Digit(mCostValue - mAdditionValue, 4 - i)));
      SetText(mAdditionEffect_NewNums[static_cast<std::size_t>(i)], std::to_string(Digit(mCostValue, 4 - i)));
    }
  }
}

void LuckyScoreRandWnd::OnClickStartBtn() {
  if (mState != 0) return;
  const std::int64_t rolled = mAdditionValue >= 1 ? mCostValue - mAdditionValue : mCostValue;
  for (int i = 0; i < 5; ++i)
    mNumMoveEffects[static_cast<std::size_t>(i)].StartRun(DELAYS[i], SPIN_ENDS[i], Digit(rolled, 4 - i));
  mState = 1;
  mStateEndTime = RealNow() + ROLL_SECONDS;
  mLightEffect.StartRun();
}

void LuckyScoreRandWnd::SnapAndPause() {
  for (NumMoveEffect& wheel : mNumMoveEffects) wheel.SetEnd();
  mState = mAdditionValue >= 1 ? 10 : 2;
  mStateEndTime = RealNow() + 1.0f;
}

void LuckyScoreRandWnd::Finish() {
  mState = 3;
  mNotifyMsg.cmd = BUTTON_SHOWFINISHED;
  SendMessage(&mNotifyMsg);
}

void LuckyScoreRandWnd::OnUpdate() {
  if (mState == 0) {
    if (GameNow() >= mStateEndTime) OnClickStartBtn();
    return;
  }
  mLightEffect.Update();
  const float now = RealNow();
  if (now >= mStateEndTime) {
    switch (mState) {
      case 1:
        SnapAndPause();
        break;
      case 2:
        Finish();
        break;
      case 10:
        mState = 11;
        mStateEndTime = now + 3.0f;
        SetActive(mAdditionEffect, true);
        break;
      case 11:
        mState = 12;
        mStateEndTime = now + 2.0f;
        for (NumMoveEffect& wheel : mNumMoveEffects) wheel.Hide();
        break;
      case 12:
        mState = 2;
        mStateEndTime = now + 1.0f;
        break;
      default:
        break;
    }
  }
  for (NumMoveEffect& wheel : mNumMoveEffects) wheel.Update();
}

void LuckyScoreRandWnd::OnClickClose() {
  if (mState == 2)
    Finish();
  else if (mState == 1)
    SnapAndPause();
}

void LuckyScoreRandWnd::OnClickAddition() {
  for (int i = 0; i < 5; ++i) {
    NumMoveEffect& wheel = mNumMoveEffects[static_cast<std::size_t>(i)];
    wheel.Show();
    wheel.SetEnd(Digit(mCostValue, 4 - i));
  }
  SetActive(mAdditionEffect, false);
  if (mState == 2) {
    Finish();
  } else {
    mState = 2;
    mStateEndTime = RealNow() + 1.0f;
  }
}

void LuckyScoreRandWnd::OnClickBoxGift() { GroundBoxGiftWndController::Instance().ShowWnd(mIsA ? 5 : 1, nullptr); }

// --- the controller ---

LuckyScoreRandWndController::LuckyScoreRandWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::LuckyScoreRandWnd), 0);
}

void LuckyScoreRandWndController::ShowWnd(bool isA, std::int64_t scoreNum, std::int64_t additionNum, int addition,
                                          GLOBAL::Callback callback, GLOBAL::Params Params) {
  mScoreNum = scoreNum;
  mAdditionNum = additionNum;
  mAddition = addition;
  mCallback = std::move(callback);
  mCallbackParams = std::move(Params);
  mIsA = isA;
  LuckyScoreRandWnd::Instance().Show();
  mMsg.Reset();
  mMsg.mScoreValue = mScoreNum;
  mMsg.mAdditionValue = mAdditionNum;
  mMsg.mAddition = mAddition;
  mMsg.mIsA = mIsA;
  mMsg.updateWnd = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void LuckyScoreRandWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      LuckyScoreRandWnd::Instance().SetUpdateMsg(msg);
      break;
    case LuckyScoreRandWnd::BUTTON_CLOSE:
    case LuckyScoreRandWnd::BUTTON_SHOWFINISHED:
      OnClose();
      break;
    default:
      break;
  }
}

void LuckyScoreRandWndController::OnClose() {
  LuckyScoreRandWnd::Instance().Hide();
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;
    callback(mCallbackParams);
  }
}

void LuckyScoreRandWndController::HideWnd() { LuckyScoreRandWnd::Instance().Hide(); }

bool LuckyScoreRandWndController::IsShow() const {
  return LuckyScoreRandWnd::HasInstance() && LuckyScoreRandWnd::Instance().isShow();
}
