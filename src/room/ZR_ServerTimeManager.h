#pragma once
// The room server clock in milliseconds: the last server time received, carried forward by
// the client's own real-time counter. Everything that moves or expires in a room reads
// CurServerTime, computed once per frame by Update.

#include <cstdint>

#include "foundation/ZR_Singleton.h"

class ZR_ServerTimeManager : public ManagerBase<ZR_ServerTimeManager> {
 public:
  void Initialize() override;
  // mCurServerTime = the last base plus the client time elapsed since it was set.
  void Update() override;

  // A new base; it takes effect at the next Update.
  void SetServerTime(std::int64_t serverTime);
  // Births and the HTTP stamp do not move the room clock.
  void SyncServerTime(std::int64_t /*serverTime*/) {}
  void SetUTCServerTime(std::int64_t /*serverTime*/) {}

  std::int64_t CurServerTime() const { return mCurServerTime; }

  // The client's real-time counter: whole milliseconds of real time since start-up.
  static std::int64_t ClientTimeMs();

  std::int64_t mRecordServerTime = 0;
  std::int64_t mRecordCliendTime = 0;
  std::int64_t mCurServerTime = 0;
};
