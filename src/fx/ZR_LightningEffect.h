#pragma once
// The chain lightning of a same-kind bomb between its fish. Only the call of the room is here
// so far.

#include <cstdint>

#include "core/ZR_Singleton.h"
#include "net/cmd/CMD_S_Fire.h"

class ZR_LightningEffect : public ManagerBase<ZR_LightningEffect> {
 public:
  // The lightning from the bomb fish to every other fish of the record, seen from myChair.
  virtual void Show(const CMD_S_Bomb& /*record*/, std::uint16_t /*myChair*/) {}
};
