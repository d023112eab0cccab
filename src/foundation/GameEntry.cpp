/*
 * Keeps the server clock running between stamps and holds the running entry object and phase as
 * file-level state behind static accessors. A received stamp is stored with its local arrival
 * time, and reads add the real time elapsed since. Session checks compare a login count taken
 * earlier with the running entry's.
 */
#include "foundation/GameEntry.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "foundation/SaturatingMath.h"

namespace {

engine::Ref<GameEntry> gEntry;
GameEntry::EXEGameStatus gXEGameStatus = GameEntry::EXEGameStatus::None;

// The comma expression performs the registration while this constant is initialised.
[[maybe_unused]] const bool kGameEntryReset =
    (engine::Registry::AddReset("GameEntry",
                                [] {
                                  gEntry.Reset();
                                  gXEGameStatus = GameEntry::EXEGameStatus::None;
                                }),
     true);

}  // namespace

GameEntry* GameEntry::Instance() { return gEntry.Get(); }
void GameEntry::SetInstance(GameEntry* entry) { gEntry.Reset(entry); }
GameEntry::EXEGameStatus GameEntry::XEGameStatus() { return gXEGameStatus; }
void GameEntry::SetXEGameStatus(EXEGameStatus status) { gXEGameStatus = status; }

// --- server time and tasks --------------------------------------------------------------

std::int64_t GameEntry::ServerTimeStamp() const {
  // A stamp of 5000 recorded at 10.0 s and read at 12.3456 s gives 5000 + 2345 = 7345.
  const double elapsed = engine::Time::realtimeSinceStartup() - mServerTimeStampRecordTime;
  // The stamp is the server's: held at the end of the range rather than wrapping.
  return SaturatingAdd(mServerTimeStamp, static_cast<std::int64_t>(std::trunc(elapsed * 1000.0)));
}

engine::DateTime GameEntry::ServerDateTime() const { return GLOBAL::ToServerTime(ServerTimeStamp()); }

void GameEntry::SetServerTimeStamp(std::int64_t value) {
  mServerTimeStamp = value;
  // Must change together with the stamp, or time already elapsed would be added to the new one.
  mServerTimeStampRecordTime = engine::Time::realtimeSinceStartup();
}

std::uint64_t GameEntry::CurrentLoginGeneration() {
  const GameEntry* main = Instance();
  return main ? main->mLoginGeneration : 0;
}

bool GameEntry::IsSessionOf(std::uint64_t generation) {
  const GameEntry* main = Instance();
  return !main || main->mLoginGeneration == generation;
}

engine::TaskId GameEntry::StartInnerTask(engine::Task task) {
  return engine::StartTask(GetGameObject(), std::move(task));
}
