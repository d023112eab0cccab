#include "room/ZR_ServerTimeManager.h"

#include <cmath>

#include "engine/Time.h"
#include "foundation/SaturatingMath.h"

void ZR_ServerTimeManager::Initialize() {
  mRecordServerTime = 0;
  mRecordCliendTime = 0;
  mCurServerTime = 0;
}

void ZR_ServerTimeManager::Update() {
  // The base comes from the server's records: a value at the end of the range stays there.
  mCurServerTime = SaturatingAdd(mRecordServerTime, ClientTimeMs() - mRecordCliendTime);
}

void ZR_ServerTimeManager::SetServerTime(std::int64_t serverTime) {
  mRecordServerTime = serverTime;
  mRecordCliendTime = ClientTimeMs();
}

std::int64_t ZR_ServerTimeManager::ClientTimeMs() {
  // The real time is kept in double precision, so the step stays one millisecond however long
  // the game runs. Frame lengths add up with rounding errors (0.1 + 0.2 reads 0.30000000000000004
  // and 0.7 may read 0.69999999999999996); the small margin keeps a whole millisecond whole.
  return static_cast<std::int64_t>(std::floor(engine::Time::realtimeSinceStartup() * 1000.0 + 1e-6));
}
