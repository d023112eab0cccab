/*
 * Runs the digit roll as two nested state machines driven from OnUpdate: one for the window (wait,
 * roll, hold) and one for each strip (delay, speed up, full speed, slow down, stopped), with the
 * lights stepping on their own timers beside them. OnRefresh stores the amount, and StartStrips
 * splits it into digits when the roll starts. Strip positions are computed from the time elapsed
 * in a phase, not added up frame by frame, so the frame rate does not change where a strip lands.
 * The third strip's stop starts the hold, whose end sends the finish command. Rolling uses the
 * game clock, the hold the real-time clock.
 */
#include "roomui/CostRandWnd.h"

#include <cmath>
#include <string>

#include "windows/EGameMsg.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::CostRandWnd);

constexpr const char* ANI_MOVE = "AniMove";
constexpr const char* COVER_PANEL = "CoverPanel";
constexpr const char* NUM_PANEL = "NumPanel";
constexpr const char* START_BTN = "StartBtn";
constexpr const char* START_BTN_DISABLE = "StartBtnDisable";
constexpr const char* LIGHTS = "Lights";
constexpr const char* CLOSE_BTN = "CloseBtn";
constexpr const char* ZONE = "Zone__";
constexpr const char* BG_SOUND = "Bg";
constexpr const char* ROLL_SOUND = "Roll";
constexpr const char* WEN_SOUND = "Wen";

// Strip starts, counted from the roll's start: delay, end of full speed.
constexpr float START_DELAYS[3] = {0.4f, 0.0f, 0.2f};
// With the two seconds of slowing down added, the strips stop about 5, 6 and 7 s after the start.
// The third value must stay the largest, because the third strip's stop ends the roll for the
// whole window.
constexpr float FULL_ENDS[3] = {3.0f, 4.0f, 5.0f};

constexpr float SPEED_UP_SECONDS = 1;
constexpr float SLOW_DOWN_SECONDS = 2;
// Tied to the two values around it: the offset grows as 500 * e * e, whose speed after 1 s is 1000
// units per second, exactly FULL_SPEED. Changing one alone makes the strip jerk between phases.
constexpr float SPEED_UP_OFFSET = 500;  // units run while speeding up
constexpr float FULL_SPEED = 1000;      // units per second
// The slow-down starts this far above the digit's place and runs 1000 units, one turn less a unit.
constexpr float SLOW_DOWN_RUN = 301;

float Now() { return static_cast<float>(engine::Time::time()); }

void SetShown(engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

CostRandWndUpdateMsg::CostRandWndUpdateMsg() { major = MSG; }

// --- the lights ---

void CostRandWnd::LightEffect::Init(engine::GameObject* go) {
  mGo.Reset(go);
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    engine::GameObject* light = go ? Panel::FindChildObj("Light" + std::to_string(i + 1), go, true) : nullptr;
    mIcons[i].Reset(ComponentOf<widgets::UISprite>(light));
  }
}

void CostRandWnd::LightEffect::Destroy() {
  mGo.Reset();
  for (auto& icon : mIcons) icon.Reset();
}

void CostRandWnd::LightEffect::Paint(int index, const char* sprite) {
  // Brings an index into 0..11 even when it is negative, so the tail of the chase can run back
  // over the start: -1 gives 11 and -2 gives 10.
  const int i = ((index % LIGHT_COUNT) + LIGHT_COUNT) % LIGHT_COUNT;
  if (widgets::UISprite* s = mIcons[i].Get()) s->SetSpriteName(sprite);
}

void CostRandWnd::LightEffect::Reset() {
  mStatu = 0;
  mIndex = 0;
  for (int i = 0; i < LIGHT_COUNT; ++i) Paint(i, "light0");
  Paint(0, "light1");
  Paint(-1, "light2");
  Paint(-2, "light3");
  mStatuTime = Now() + LIGHT_IDLE_STEP;
}

void CostRandWnd::LightEffect::StartFast(float seconds) {
  mStatu = 1;
  // Due at once, so the first fast step comes with the next update instead of waiting out the idle
  // interval.
  mStatuTime = Now();
  mStatuEndTime = Now() + seconds;
}

void CostRandWnd::LightEffect::ChaseStep(float interval) {
  // Moves the head on by one light and repaints the whole ring, the two lights behind the head
  // getting the tail sprites. At most one step is made per update, so a turn takes at least 6 s
  // when idle and 0.6 s in the fast chase.
  mIndex = (mIndex + 1) % LIGHT_COUNT;
  for (int i = 0; i < LIGHT_COUNT; ++i) Paint(i, "light0");
  Paint(mIndex, "light1");
  Paint(mIndex - 1, "light2");
  Paint(mIndex - 2, "light3");
  mStatuTime = Now() + interval;
}

void CostRandWnd::LightEffect::ResultStep() {
  // From here mIndex counts sprites, not lights: all twelve show the same one, cycling through
  // light0 to light3.
  mIndex = (mIndex + 1) % 4;
  const std::string sprite = "light" + std::to_string(mIndex);
  for (auto& icon : mIcons)
    if (widgets::UISprite* s = icon.Get()) s->SetSpriteName(sprite);
  mStatuTime = Now() + LIGHT_FAST_STEP;
}

void CostRandWnd::LightEffect::Update() {
  const float now = Now();
  switch (mStatu) {
    case 0:
      if (now >= mStatuTime) ChaseStep(LIGHT_IDLE_STEP);
      break;
    case 1:
      if (now >= mStatuEndTime) {
        mStatu = 2;
        // The chase leaves mIndex anywhere in 0..11; cleared here, the flashing begins with
        // light1.
        mIndex = 0;
        ResultStep();
      } else if (now >= mStatuTime) {
        ChaseStep(LIGHT_FAST_STEP);
      }
      break;
    default:
      if (now >= mStatuTime) ResultStep();
      break;
  }
}

// --- the window ---

CostRandWnd::CostRandWnd() : Window("CostRandWnd", EWindowId::CostRandWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Each place is the quotient less ten times the next higher one: 1234 gives 12 - 10 = 2, 123 - 120
// = 3 and 4. Thousands and above are dropped, and 7 gives 0, 0, 7.
std::array<int, 3> CostRandWnd::Digits(std::int64_t v) {
  return {static_cast<int>(v / 100 - (v / 1000) * 10), static_cast<int>(v / 10 - (v / 100) * 10),
          static_cast<int>(v % 10)};
}

// fmod keeps the sign of y, so a strip running downwards stays negative: -2505 becomes -1205.
float CostRandWnd::Wrap(float y) { return std::fmod(y, STRIP_LENGTH); }

void CostRandWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* aniMove = Child(ANI_MOVE);
  engine::GameObject* cover = Child(COVER_PANEL, aniMove);
  engine::GameObject* numPanel = Child(NUM_PANEL, aniMove);
  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  mResetDepth2.Reset(ComponentOf<widgets::UIPanel>(cover));
  mResetDepth3.Reset(ComponentOf<widgets::UIPanel>(numPanel));
  mStartBtn.Reset(Child(START_BTN, cover));
  mStartBtnDisable.Reset(Child(START_BTN_DISABLE, cover));
  SetupClickButton([this](engine::GameObject&) { OnClickStartBtn(); }, mStartBtn.Get(), true);
  SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child(CLOSE_BTN, aniMove), true);
  SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child(ZONE, nullptr, false), false);
  mLightEffect.Init(Child(LIGHTS, cover));
  mNum1Tran.Reset(Child("Num1", numPanel));
  mNum2Tran.Reset(Child("Num2", numPanel));
  mNum3Tran.Reset(Child("Num3", numPanel));
  mBgSound.Reset(ComponentOf<engine::AudioSource>(Child(BG_SOUND, nullptr, false)));
  mRollSound.Reset(ComponentOf<engine::AudioSource>(Child(ROLL_SOUND, nullptr, false)));
  mWenSound.Reset(ComponentOf<engine::AudioSource>(Child(WEN_SOUND, nullptr, false)));
}

void CostRandWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mStartBtn.Reset();
  mStartBtnDisable.Reset();
  mLightEffect.Destroy();
  mNum1Tran.Reset();
  mNum2Tran.Reset();
  mNum3Tran.Reset();
  mBgSound.Reset();
  mRollSound.Reset();
  mWenSound.Reset();
}

// The returned struct holds references, so a Strip passed by value still writes to the window's
// own fields. Any number other than 1 or 2 selects the third strip.
CostRandWnd::Strip CostRandWnd::StripOf(int k) {
  switch (k) {
    case 1:
      return {mNum1Tran, mNum1Statu, mNum1StatuTime, mNum1StatuEndTime, mNum1Value, mNum1StartPos};
    case 2:
      return {mNum2Tran, mNum2Statu, mNum2StatuTime, mNum2StatuEndTime, mNum2Value, mNum2StartPos};
    default:
      return {mNum3Tran, mNum3Statu, mNum3StatuTime, mNum3StatuEndTime, mNum3Value, mNum3StartPos};
  }
}

void CostRandWnd::SetStripY(Strip s, float y) {
  engine::GameObject* go = s.tran.Get();
  if (!go) return;
  mPos = go->GetLocalPosition();
  mPos.y = y;
  go->SetLocalPosition(mPos);
}

void CostRandWnd::OnShow() {
  // The cover gets the highest order of the three panels and the digit strips the one between it
  // and the root, so the cover is drawn over the strips.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 2);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 1);
  for (int k = 1; k <= 3; ++k) {
    Strip s = StripOf(k);
    s.statu = STRIP_IDLE;
    SetStripY(s, REST_Y);
  }
  mState = STATE_WAIT;
  // The automatic start counts from each show, on the same game clock that OnUpdate compares it
  // with.
  mStateEndTime = Now() + AUTO_START_SECONDS;
  SetShown(mStartBtn, true);
  SetShown(mStartBtnDisable, false);
  SoundManager& sound = SoundManager::Instance();
  if (engine::AudioSource* a = mBgSound.Get()) a->SetVolume(sound.MusicVolume());
  if (engine::AudioSource* a = mRollSound.Get()) a->SetVolume(sound.MusicVolume());
  if (engine::AudioSource* a = mWenSound.Get()) a->SetVolume(sound.SoundVolume());
  if (engine::AudioSource* a = mBgSound.Get()) {
    a->SetLoop(true);
    a->Play();
  }
  mLightEffect.Reset();
}

void CostRandWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const CostRandWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  // Only stored: the digits are taken from it in StartStrips, so an amount that arrives during a
  // roll does not change the strips already running.
  if (msg->updateWnd) mCostValue = msg->mCostValue;
}

void CostRandWnd::StartStrip(Strip s, float delay, float fullEnd, int digit) {
  const float now = Now();
  engine::GameObject* go = s.tran.Get();
  // The roll begins from wherever the strip stands. This position stays the fixed origin for both
  // the speed-up and the full-speed phase.
  s.startPos = go ? go->GetLocalPosition() : engine::Vector3{0, REST_Y, 0};
  s.statuTime = now + delay;
  s.statuEndTime = now + fullEnd;
  s.value = digit;
  s.statu = STRIP_DELAY;
}

void CostRandWnd::StartStrips() {
  SetShown(mStartBtn, false);
  SetShown(mStartBtnDisable, true);
  const std::array<int, 3> digits = Digits(mCostValue);
  for (int k = 1; k <= 3; ++k) StartStrip(StripOf(k), START_DELAYS[k - 1], FULL_ENDS[k - 1], digits[k - 1]);
}

void CostRandWnd::OnClickStartBtn() {
  // Makes a click and the automatic start exclusive: whichever comes first leaves STATE_WAIT, and
  // a later one does nothing.
  if (mState != STATE_WAIT) return;
  StartStrips();
  mState = STATE_ROLL;
  mLightEffect.StartFast(LIGHT_FAST_SECONDS);
  if (engine::AudioSource* a = mBgSound.Get()) a->Stop();
  if (engine::AudioSource* a = mRollSound.Get()) {
    a->SetLoop(true);
    a->Play();
  }
}

void CostRandWnd::StopSound() {
  if (engine::AudioSource* a = mRollSound.Get()) a->Stop();
}

void CostRandWnd::PlayStopSound() {
  engine::AudioSource* a = mWenSound.Get();
  if (a && a->HasClip()) a->PlayOneShot(a->GetClipName(), a->GetClipLength());
}

void CostRandWnd::SendFinished() {
  mNotifyMsg.cmd = BUTTON_SHOWFINISHED;
  SendMessage(&mNotifyMsg);
}

void CostRandWnd::OnClickCloseBtn() {
  if (mState == STATE_HOLD) {
    // The state changes before the message goes out, so a handler that hides or shows the window
    // again finds the hold already over.
    mState = STATE_WAIT;
    SendFinished();
    return;
  }
  // A skip: every strip straight onto its digit.
  StartStrips();
  // StartStrips has just stored the digits, so each strip can be set straight to its place, for
  // example -520 for a 4. Marking it stopped makes later UpdateStrip calls leave it alone.
  for (int k = 1; k <= 3; ++k) {
    Strip s = StripOf(k);
    SetStripY(s, -DIGIT_HEIGHT * static_cast<float>(s.value));
    s.statu = STRIP_STOPPED;
    StopSound();
    PlayStopSound();
  }
  mState = STATE_HOLD;
  mShowCartoonEndTime = engine::Time::realtimeSinceStartup() + HOLD_SECONDS;
}

void CostRandWnd::UpdateStrip(Strip s, bool last) {
  const float now = Now();
  // Read once per call, before the switch. When the full-speed phase stores a new startPos below,
  // it takes effect with the next update.
  const float p = s.startPos.y;
  if (s.statu == STRIP_DELAY) {
    if (now < s.statuTime) return;
    // The actual time replaces the planned one, so a long frame does not make the strip skip part
    // of its speed-up.
    s.statuTime = now;
    s.statu = STRIP_SPEED_UP;
  }
  switch (s.statu) {
    case STRIP_SPEED_UP: {
      const float e = now - s.statuTime;
      float offset;
      if (e >= SPEED_UP_SECONDS) {
        s.statu = STRIP_FULL;
        s.statuTime = now;
        // Held at exactly 500 however late the frame is, because the full-speed formula counts on
        // that distance.
        offset = SPEED_UP_OFFSET;
      } else {
        offset = SPEED_UP_OFFSET * e * e;
      }
      SetStripY(s, Wrap(p - offset));
      break;
    }
    case STRIP_FULL:
      if (now >= s.statuEndTime) {
        // The strip is moved to a place from which the fixed slow-down run ends at its digit,
        // wherever full speed had brought it. For a 4 that is -520 - 301 = -821; for a 9, -1170 -
        // 301 = -1471, which the remainder turns into -171.
        const int y = (-static_cast<int>(DIGIT_HEIGHT) * s.value - static_cast<int>(SLOW_DOWN_RUN)) %
                      static_cast<int>(STRIP_LENGTH);
        SetStripY(s, static_cast<float>(y));
        s.statu = STRIP_SLOW_DOWN;
        s.statuTime = now;
        if (engine::GameObject* go = s.tran.Get()) s.startPos = go->GetLocalPosition();
      } else {
        // Still measured from the roll's start, hence the added 500: a strip that began at -5
        // stands after 2 s of full speed at -5 - 2500 = -2505, wrapped to -1205.
        SetStripY(s, Wrap(p - (FULL_SPEED * (now - s.statuTime) + SPEED_UP_OFFSET)));
      }
      break;
    case STRIP_SLOW_DOWN: {
      const float e = now - s.statuTime;
      if (e >= SLOW_DOWN_SECONDS) {
        s.statu = STRIP_STOPPED;
        // Sets the exact place of the digit, since the slow-down curve ends a unit away from it
        // and the last frame can come late.
        SetStripY(s, -DIGIT_HEIGHT * static_cast<float>(s.value));
        StopSound();
        PlayStopSound();
        if (last) {
          mState = STATE_HOLD;
          mShowCartoonEndTime = engine::Time::realtimeSinceStartup() + HOLD_SECONDS;
        }
      } else {
        // The speed falls from 1000 to 0 over the 2 s, covering 2000 - 1000 = 1000 units. The 250
        // follows from FULL_SPEED and SLOW_DOWN_SECONDS and must change with them. For a 9 the
        // strip goes from -171 to -921 after 1 s and towards -1171 at the end.
        SetStripY(s, Wrap(p - (FULL_SPEED * e - 250 * e * e)));
      }
      break;
    }
    default:
      break;
  }
}

void CostRandWnd::OnUpdate() {
  mLightEffect.Update();
  switch (mState) {
    case STATE_HOLD:
      if (engine::Time::realtimeSinceStartup() >= mShowCartoonEndTime) {
        // Leaves the hold before sending, so the finish command goes out once per hold.
        mState = STATE_WAIT;
        SendFinished();
        // The controller has hidden the window: the strips stay where they stopped.
        if (!isShow()) return;
      }
      for (int k = 1; k <= 3; ++k) UpdateStrip(StripOf(k), k == 3);
      break;
    case STATE_WAIT:
      if (Now() >= mStateEndTime) OnClickStartBtn();
      break;
    default:
      // All three strips are updated every frame; those still delayed or already stopped return
      // without moving.
      for (int k = 1; k <= 3; ++k) UpdateStrip(StripOf(k), k == 3);
      break;
  }
}
