#pragma once
// The chain lightning of a same-kind bomb: a ball on the bomb fish, a ball on every fish taken
// with it and a bolt from the bomb fish to each of them.

#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_Match_Fire.h"

class ZR_LightningEffect : public ManagerBase<ZR_LightningEffect> {
 public:
  static constexpr double EFFCET_TIME = 1.0;
  static constexpr float LINE_TIME = 10.0f;
  static constexpr const char* BALL_TEMPLATE = "SkillLock/Lightning_Ball";
  static constexpr const char* LINE_TEMPLATE = "SkillLock/Lightning_Line";

  // The lightning of the record, seen from myChair.
  virtual void Show(const CMD_S_Bomb& data, std::uint16_t myChair);
  virtual void Show(const CMD_S_Match_Bomb& data, std::uint16_t myChair);

  // A world position of the fish view in the scene-effect view (through the screen).
  static engine::Vector3 FishPos2EffectPos(float x, float y, float z);
  static void CreateBall(float x, float y, float z);
  static void CreateLine(engine::Vector3 start, engine::Vector3 end);

 private:
  template <class Record>
  void ShowRecord(const Record& data, std::uint16_t myChair);
};
