#pragma once
// What a fish is: model type, flags, coins, lock priority, special play.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

#include "engine/Math.h"

struct ZR_FishCfg {
  int FishID = 0;
  int FishType = 0;
  int IsReward = 0;
  int IsBoss = 0;
  int IsMermaid = 0;
  int IsPirate = 0;
  int IsMagicFish = 0;
  int GoldNum = 0;
  int LockLevel = 0;
  int BigTurntableID = 0;
  std::string DeadEffect;
  std::string EnterEffect;
  int SpecialPlay = 0;
  int SpecialPlayParam = 0;
  std::string Name;
  int MinMultiple = 0;
  int MaxMultiple = 0;
  int SearoverHit = 0;
  int LaserGunHit = 0;

  int Key() const { return FishID; }
  static const TableSchema<ZR_FishCfg>& Schema();
};

class ZR_FishCfgManager : public TableManager<ZR_FishCfg, ZR_FishCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FishCfg";
  // Special plays of a fish (SpecialPlay).
  static constexpr int SPECIALPLAY_LASER = 1;
  static constexpr int SPECIALPLAY_DICE = 2;
  static constexpr int SPECIALPLAY_BOMB = 7;
  static constexpr int SPECIALPLAY_KIND = 8;

  // An area bomb (special play 7): radius is its SpecialPlayParam, else 0 (also for a fish
  // not in the table).
  bool IsBomb(int fishID, int& radius) const;
  static bool IsBomb(const ZR_FishCfg* config, int& radius);
  static bool IsBomb(const ZR_FishCfg* config);
  // A same-kind bomb (special play 8): kindID is its SpecialPlayParam, else 0.
  bool IsKind(int fishID, int& kindID) const;
  static bool IsKind(const ZR_FishCfg* config, int& kindID);
  bool IsLaser(int fishID) const;
  static bool IsLaser(const ZR_FishCfg* config);
  bool IsDice(int fishID) const;
  static bool IsDice(const ZR_FishCfg* config);
  static bool IsBoss(const ZR_FishCfg* config);
  // The fish's big-turntable reward id; 0 when the fish is not in the table.
  int BigTurntableID(int fishID) const;

  // Shows the fish's big-turntable reward for a seat, in the coin of the ground being played;
  // delaytime is not used (the effect starts at once).
  static void ShowBigTurntable(int fishID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num,
                               float delaytime);
  static void ShowDeadEffect(int fishID, const engine::Vector3& fishPos);
  // True when an entry effect was played.
  static bool ShowEnterEffect(int fishID);
};
