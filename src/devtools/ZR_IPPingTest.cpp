/*
 * Keeps one ping going at a time: Update sends it when due, stores the answer and schedules the
 * next.
 */
#include "devtools/ZR_IPPingTest.h"

#include "engine/DebugLabels.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"

void ZR_IPPingTest::Start() { SendPing(); }

void ZR_IPPingTest::SendPing() {
  mNextPingTime = -1;
  mPing = engine::Ping::Start(mIP);
}

std::string ZR_IPPingTest::LabelText() const {
  return "ping: " + engine::StringFormat::ToString(mDelayTime) + "ms";
}

// The GUI pass of each frame.
void ZR_IPPingTest::Update() {
  if (mNextPingTime >= 0 && engine::Time::time() >= mNextPingTime) SendPing();
  // Set before the answer is read, so a new time shows one update later.
  engine::DebugLabels::Set(this, {10, 10, 100, 20, LabelText(), engine::Color(1, 0, 0, 1)});
  if (mPing && mPing->isDone()) {
    mDelayTime = static_cast<float>(mPing->time());
    // Without this the finished ping would postpone the schedule on every update.
    mPing.reset();
    mNextPingTime = engine::Time::time() + 1.0;
  }
}

void ZR_IPPingTest::OnDestroy() { engine::DebugLabels::Remove(this); }
