#pragma once
// Ends its object Time seconds of the frame clock after it first runs. The effect pools read
// Time as their effect's duration and switch the destroying off on the copies they keep, so a
// pooled copy that waits for reuse is never destroyed.

#include "engine/Component.h"

class AutoDestroy : public engine::Cloneable<AutoDestroy> {
 public:
  // Seconds (set on the object).
  float Time = 0;
  // Frame-clock seconds at which the object ends.
  double mEndTime = 0;
  // False on copies an effect pool keeps.
  bool mDestroyEnabled = true;

  void Start() override;
  void Update() override;

  // The template kind "AutoDestroy" {"Time": seconds}.
  static void RegisterKind();
};
