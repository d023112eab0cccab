#pragma once
// The skills of the own seat: which level of each skill is open, the public cool-downs, and the
// use of a skill (its price out of the item store, the use request, the HUD and the room told).
// The seats hold the active states that firing reads; the statuses kept here are bookkeeping.
// Frost starts only with the server's echo (UseSkillForOthers), for the own seat too.

#include <cstdint>
#include <map>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_SkillConfig.h"

enum class ESkillStatus : int { None = 0, Using = 1 };

class SkillManager : public ManagerBase<SkillManager> {
 public:
  static constexpr std::uint32_t NO_FISH = 0xFFFFFFFF;
  static constexpr int NOVICE_GROUND = 0;

  // A cool-down group: its end on the game clock and its full length, in seconds.
  struct PublicCDInfo {
    float EndTime = 0;
    float Amount = 0;
  };

  void Initialize() override;
  void Clear() override;
  // Returns each expired status to None (the frame loop does not call it).
  void Update() override;

  // The open skill of the type with the player's levels; -1 when none is open.
  virtual int GetOpenSkillID(int skillType);
  // The same test with given levels (robot seats).
  static int GetOpenSkillID(int skillType, int vipLevel, int cannonLevel, int roleLevel);
  static bool IsSkillOpen(int skillID);
  static bool IsSkillOpen(const ZR_SkillConfig* cfg);
  static bool IsSkillOpen(int skillID, int vipLevel, int cannonLevel, int roleLevel);
  // The open skill's row of the type, else its first row; null when the table has none.
  virtual const ZR_SkillConfig* GetSkillConfig(int skillType);

  // Starts a group, or lengthens it: an end only ever moves later.
  void AddPublicCD(int cdType, float cdTime);
  virtual bool IsInPublicCD(int cdType);
  // Null when the group has never run.
  virtual const PublicCDInfo* GetPublicCDInfo(int cdType);

  // Uses the open skill of the type, paid with a card (consumeType 1) or diamonds (2); the
  // callback gets {success, skill type, item type consumed, count consumed}. A use whose request
  // cannot be sent takes no price, starts nothing and calls back {false, skill type, 0, 0}.
  virtual void UseLock(GLOBAL::Callback callback, int consumeType);
  virtual void UseFrost(GLOBAL::Callback callback, int consumeType);
  virtual void UseWild(GLOBAL::Callback callback, int consumeType);
  virtual void UseShadowCopy(GLOBAL::Callback callback, int consumeType);
  // A frost echo of any seat: the ice effect, the fish slow-down from bornTime and the status.
  virtual void UseSkillForOthers(std::uint16_t chair, std::int32_t skillID, std::int64_t bornTime);

  std::map<int, PublicCDInfo> mPublicCDs;
  ESkillStatus mLockStatu = ESkillStatus::None;
  int mLockUsingID = 0;
  float mLockUsingEndTime = 0;
  std::uint32_t mLockLockFishID = NO_FISH;
  GLOBAL::Callback mUseLockCallback;
  ESkillStatus mFrostStatu = ESkillStatus::None;
  int mFrostUsingID = 0;
  float mFrostUsingEndTime = 0;
  GLOBAL::Callback mUseFrostCallback;
  ESkillStatus mWildStatu = ESkillStatus::None;
  int mWildUsingID = 0;
  float mWildUsingEndTime = 0;
  std::uint32_t mWildLockFishID = NO_FISH;
  std::optional<ZR_SkillConfig> mWildUsingSkillConfig;
  std::optional<ZR_CannonTypeConfig> mWildUsingCannonTypeConfig;
  GLOBAL::Callback mUseWildCallback;
  ESkillStatus mShadowCopyStatu = ESkillStatus::None;
  int mShadowCopyUsingID = 0;
  std::optional<ZR_SkillConfig> mShadowCopyUsingSkillConfig;
  float mShadowCopyUsingEndTime = 0;
  GLOBAL::Callback mUseShadowCopyCallback;

 private:
  // The shared use steps after the type's own status step.
  void Use(ESkillType type, GLOBAL::Callback& stored, GLOBAL::Callback callback, int consumeType);
  void ResetStatus();
};

// The skill kinds' own classes carry no behaviour.
class SkillLock {};
class SkillWild {};
class SkillShadowCopy {};
