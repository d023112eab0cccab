#pragma once
// The in-room face effects window's controller. Only what the room phase calls is here so far.

#include <cstdint>

#include "core/ZR_Singleton.h"

class GroundFaceEffectWndController : public ZR_Singleton<GroundFaceEffectWndController> {
 public:
  // Plays the face thrown from one chair to another.
  virtual void ShowEffect(std::uint16_t useChair, std::uint16_t beUsedChair, std::uint16_t faceIndex) {
    (void)useChair;
    (void)beUsedChair;
    (void)faceIndex;
  }
};
