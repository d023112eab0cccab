#pragma once
// The death effects of fish and the skill-use effects of seats: two pools of entries, each
// with an object made once from its template and kept, shown for the duration its template's
// AutoDestroy gives and hidden again on real time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ZR_FishDeadEffectManager : public ManagerBase<ZR_FishDeadEffectManager> {
 public:
  // One pooled effect: status 0 free (object hidden), 1 showing.
  struct DeadEffect {
    int mStatu = 0;
    // Real seconds since start-up when the showing ends.
    double mStatuStartTime = 0;
    std::string mEffectName;
    float mShowTime = 0;
    engine::Ref<engine::GameObject> mEffectObj;
  };
  using SkillUseEffect = DeadEffect;

  static constexpr int PEARL_GROUND_ID = 21;
  static constexpr const char* SKILL_USE_EFFECT_FOLDER = "OldEffects/SkillUseEffect/";

  // Registers the behaviours the effect templates carry.
  void Initialize() override;
  // Every showing entry of both lists whose end has come: status 0, object hidden.
  void Update() override;
  // Destroys the object of every entry at once and drops both lists.
  void Clear() override;
  // The fish's death effect at fishPos, a world position of the fish view.
  virtual void ShowDeadEffect(int fishID, const engine::Vector3& fishPos);
  // The skill-use effect of a seat under parent; the skill's sound for the own chair.
  virtual void ShowSkillUseEffect(std::uint32_t chair, int skillType, engine::GameObject* parent);

  // "SuoDingUseEffect1", "BingDongUseEffect1", "KuangBaoUseEffect1" for 1 to 3, else
  // "JiaSuUseEffect1"; sound the same: 1 to 3, else 4.
  static const char* SkillUseEffectName(int skillType);
  static int SkillUseSoundType(int skillType);

  std::optional<std::vector<DeadEffect>> mDeadEffects;
  std::optional<std::vector<SkillUseEffect>> mSkillUseEffects;

 private:
  // The first free entry of the name; else a new one from the template (none when it is missing).
  static DeadEffect* Entry(std::vector<DeadEffect>& list, const std::string& name, const engine::GameObject* source,
                           engine::GameObject* parent);
};
