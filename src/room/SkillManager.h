#pragma once
// The skill states and public cool-downs of the own seat. Only the start-up and login-phase calls and what
// the in-room HUD asks are here so far.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "core/tables/ZR_SkillConfig.h"

class SkillManager : public ManagerBase<SkillManager> {
 public:
  // A cool-down group: its end on the game clock and its full length, in seconds.
  struct PublicCDInfo {
    float EndTime = 0;
    float Amount = 0;
  };

  // The open skill of the type; -1 when none is open.
  virtual int GetOpenSkillID(int /*skillType*/) { return -1; }
  // The open skill's row of the type, else its first row; null when the table has none.
  virtual const ZR_SkillConfig* GetSkillConfig(int /*skillType*/) { return nullptr; }
  virtual bool IsInPublicCD(int /*cdType*/) { return false; }
  // Null when the group has never run.
  virtual const PublicCDInfo* GetPublicCDInfo(int /*cdType*/) { return nullptr; }
  // Uses the open skill of the type, paid with a card (consumeType 1) or diamonds (2); the
  // callback gets {success, skill type, item type consumed, count consumed}.
  virtual void UseLock(GLOBAL::Callback /*callback*/, int /*consumeType*/) {}
  virtual void UseFrost(GLOBAL::Callback /*callback*/, int /*consumeType*/) {}
  virtual void UseWild(GLOBAL::Callback /*callback*/, int /*consumeType*/) {}
  virtual void UseShadowCopy(GLOBAL::Callback /*callback*/, int /*consumeType*/) {}
};
