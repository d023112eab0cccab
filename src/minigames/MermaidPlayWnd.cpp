/*
 * Rolls three number strips and stops them on the values that the row mID and the seed select.
 * OnShow resets everything and starts a short wait, by whose end OnRefresh must have brought row
 * and seed. OnUpdate then starts the strips and moves them until the real-time cap or a tap sets
 * them on their values. After a hold, Finish reports the end to the controller, once per showing.
 * Each strip is its own small state machine, driven by the frame clock through Step.
 */
#include "minigames/MermaidPlayWnd.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "minigames/MermaidPlayWndUpdateMsg.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "tables/ZR_MermaidPlayConfig.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MermaidPlayWnd);

using panelpath::Comp;
using panelpath::Obj;

struct StripStart {
  float delay, fullSpeedUntil;
};
// Both times count from the start of the roll. With the two seconds of slowing down added, the
// strips come to rest after about 6, 5 and 7 seconds, so the second stops first and the third
// last.
constexpr StripStart STRIPS[3] = {{0.5f, 4}, {0, 3}, {0.25f, 5}};

double Now() { return engine::Time::time(); }
double RealNow() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

MermaidPlayWndUpdateMsg::MermaidPlayWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- one strip ---

float MermaidPlayWnd::NumMoveEffect::Wrap(float y) {
  // Drops whole turns and keeps the sign: -1500.5 gives k = -2 and returns -140.5, so a strip
  // moving down stays between -680 and 0.
  const auto k = static_cast<std::int64_t>(std::trunc(y)) / static_cast<std::int64_t>(TURN);
  return y - static_cast<float>(k) * TURN;
}

void MermaidPlayWnd::NumMoveEffect::Bind(engine::GameObject* go) { mGo.Reset(go); }

void MermaidPlayWnd::NumMoveEffect::SetY(float y) {
  mPos = {mStartPos.x, y, mStartPos.z};
  if (engine::GameObject* go = mGo.Get()) go->SetLocalPosition(mPos);
}

void MermaidPlayWnd::NumMoveEffect::Reset() {
  mStatu = IDLE;
  if (engine::GameObject* go = mGo.Get()) {
    const engine::Vector3 p = go->GetLocalPosition();
    mStartPos = {p.x, 0, p.z};
  }
  SetY(0);
}

void MermaidPlayWnd::NumMoveEffect::StartRun(float delayTime, float endTime, std::int32_t num) {
  mValue = num;
  mStatuTime = Now() + delayTime;
  // Not the end of the run but the moment full speed may end; the slow-down follows it.
  mStatuEndTime = Now() + endTime;
  if (engine::GameObject* go = mGo.Get()) mStartPos = go->GetLocalPosition();
  mPos = mStartPos;
  mStatu = DELAY;
}

void MermaidPlayWnd::NumMoveEffect::SetEnd() {
  mStatu = STOPPED;
  SetY(-CELL * static_cast<float>(mValue));
}

void MermaidPlayWnd::NumMoveEffect::Step() {
  const double t = Now();
  if (mStatu == DELAY) {
    if (t < mStatuTime) return;
    mStatuTime = t;
    mStatu = SPEEDUP;
  }
  switch (mStatu) {
    case SPEEDUP: {
      const double e = t - mStatuTime;
      // Constant acceleration: after one second the strip has covered 500 units and moves at 1000
      // a second, the speed the next state goes on with.
      double distance = 500 * e * e;
      if (e >= 1) {
        distance = 500;
        mStatu = FULLSPEED;
        mStatuTime = t;
      }
      SetY(Wrap(static_cast<float>(mStartPos.y - distance)));
      return;
    }
    case FULLSPEED:
      if (t < mStatuEndTime) {
        // mStartPos is still the start of the run, so the 500 units of the speed-up are added to
        // the full-speed distance.
        SetY(Wrap(static_cast<float>(mStartPos.y - (1000 * (t - mStatuTime) + 500))));
        return;
      }
      // The slow-down covers 1000 units: it starts where it ends on the value's cell.
      SetY(static_cast<float>(static_cast<std::int64_t>(-CELL * static_cast<float>(mValue) - 360) %
                              static_cast<std::int64_t>(TURN)));
      mStatu = SLOWDOWN;
      mStatuTime = t;
      mStartPos = mPos;
      return;
    // Braking from 1000 units a second to zero in two seconds covers 2000 - 1000 = 1000. For value
    // 3 the start is (-510 - 360) % 680 = -190 and the end -1190, which wraps to -510, the cell of
    // 3.
    case SLOWDOWN: {
      const double e = t - mStatuTime;
      if (e < 2) {
        SetY(Wrap(static_cast<float>(mStartPos.y - (1000 * e - 250 * e * e))));
        return;
      }
      mStatu = STOPPED;
      SetY(-CELL * static_cast<float>(mValue));
      return;
    }
    default:
      return;
  }
}

// --- the window ---

MermaidPlayWnd::MermaidPlayWnd() : Window("MermaidPlayWnd", EWindowId::MermaidPlayWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MermaidPlayWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* cover = Obj(root, "AniMove/CoverPanel");
  mResetDepth2.Reset(cover ? cover->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* numbers = Obj(root, "AniMove/NumPanel");
  mResetDepth3.Reset(numbers ? numbers->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth4.Reset(Comp<engine::Armature>(cover, "08MermaidAnimat", true));
  engine::GameObject* font = Obj(root, "AniMove/FontPanel");
  mResetDepth5.Reset(font ? font->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth6.Reset(Comp<widgets::UIPanel>(root, "JinBiFei"));
  for (int k = 0; k < 3; ++k)
    mNumMoveEffects[static_cast<std::size_t>(k)].Bind(Obj(numbers, "Option" + std::to_string(k + 1)));
  mMusic.Reset(Comp<engine::AudioSource>(root, "Music"));
  mCloseButton =
      SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Obj(cover, "CloseBtn"), true);
  mZoneButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Obj(root, "Zone__"), false);
  mTipsButton = SetupClickButton([this](engine::GameObject&) { OnClickTips(); }, Obj(font, "TipsBtn"), true);
}

void MermaidPlayWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mResetDepth6.Reset();
  for (NumMoveEffect& strip : mNumMoveEffects) strip = NumMoveEffect{};
  mMusic.Reset();
  mCloseButton.reset();
  mZoneButton.reset();
  mTipsButton.reset();
}

void MermaidPlayWnd::OnShow() {
  // Six consecutive orders from the bottom up: root, numbers, cover, mermaid animation, font,
  // JinBiFei. The numbers therefore roll beneath the cover.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 2);
  if (engine::Armature* a = mResetDepth4.Get()) a->SetSortingOrder(d + 3);
  if (widgets::UIPanel* p = mResetDepth5.Get()) p->SetSortingOrder(d + 4);
  if (widgets::UIPanel* p = mResetDepth6.Get()) p->SetSortingOrder(d + 5);
  mState = WAITING;
  mStateEndTime = Now() + START_DELAY;
  for (NumMoveEffect& strip : mNumMoveEffects) strip.Reset();
  if (engine::AudioSource* music = mMusic.Get()) music->SetVolume(SoundManager::Instance().MusicVolume());
}

void MermaidPlayWnd::OnRefresh() {
  auto* msg = dynamic_cast<MermaidPlayWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateWnd) return;
  // Only kept here: OnUpdate reads them when the wait ends, so a later update does not change a
  // roll under way.
  mID = msg->mID;
  mRandSeed = msg->mRandSeed;
}

void MermaidPlayWnd::Finish() {
  // Set before the message goes out, so neither OnUpdate nor a tap sends it a second time.
  mState = FINISHED;
  mNotifyMsg.cmd = BUTTON_SHOWFINISHED;
  SendMessage(&mNotifyMsg);
}

void MermaidPlayWnd::OnUpdate() {
  switch (mState) {
    case WAITING: {
      if (Now() < mStateEndTime) return;
      // A row that is missing rolls 0, 0, 0 and ends as usual.
      int options[3] = {0, 0, 0};
      ZR_MermaidPlayConfigManager::Instance().GetOptions(mID, mRandSeed, options[0], options[1], options[2]);
      for (std::size_t k = 0; k < 3; ++k)
        mNumMoveEffects[k].StartRun(STRIPS[k].delay, STRIPS[k].fullSpeedUntil, options[k]);
      // The cap runs on the real clock, the strips on the frame clock; when the two drift apart,
      // SetEnd still ends the roll on time.
      mShowCartoonEndTime = RealNow() + ROLL_CAP;
      mState = ROLLING;
      return;  // the strips first move on the next frame
    }
    case ROLLING:
      if (RealNow() >= mShowCartoonEndTime) {
        for (NumMoveEffect& strip : mNumMoveEffects) strip.SetEnd();
        mState = HOLDING;
        mShowCartoonEndTime = RealNow() + HOLD_SECONDS;
      }
      break;
    case HOLDING:
      if (RealNow() >= mShowCartoonEndTime) {
        Finish();
        if (!isShow()) return;
      }
      break;
    default:
      break;
  }
  for (NumMoveEffect& strip : mNumMoveEffects) strip.Step();
}

void MermaidPlayWnd::OnClickClose() {
  // The first tap ends the roll and holds the result for two seconds, a second tap ends the hold;
  // while waiting or finished, taps do nothing.
  if (mState == ROLLING) {
    for (NumMoveEffect& strip : mNumMoveEffects) strip.SetEnd();
    mState = HOLDING;
    mShowCartoonEndTime = RealNow() + SKIP_HOLD_SECONDS;
  } else if (mState == HOLDING) {
    Finish();
  }
}

void MermaidPlayWnd::OnClickTips() { GroundInfoTipsWndController::Instance().ShowWnd(TIPS_TYPE, nullptr); }
