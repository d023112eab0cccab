#pragma once
// Phone credit won at the table as a burst of eight small icons flying to the seat's corner
// of the HUD, and the local player's cannon level-up as a short gold effect at the own
// cannon. Both are pooled and drawn in window layer 3; the host window CostFlyWnd shows
// while any runs. The HUD steps the manager while it shows and clears it when it shows and
// hides, so effects never outlive a room. Times are on the game clock.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/TweenPosition.h"
#include "widgets/TweenScale.h"

class CostFlyEffectManager : public ManagerBase<CostFlyEffectManager> {
 public:
  static constexpr int ICON_COUNT = 8;
  static constexpr float BURST_SECONDS = 0.8f;
  static constexpr float FLY_SECONDS = 0.8f;
  static constexpr float LEVEL_UP_SECONDS = 2.4f;
  static constexpr const char* BURST_TEMPLATE = "OldEffects/BaoHuaFei/BaoHuaFei_1";
  static constexpr const char* LEVEL_UP_ODD_TEMPLATE = "OldEffects/CannonLevelUp/CannonLevelUpEffect2";
  static constexpr const char* LEVEL_UP_EVEN_TEMPLATE = "OldEffects/CannonLevelUp/CannonLevelUpEffect1";
  static constexpr const char* ICON_NAME_FORMAT = "BaoHuaFei0{0}";
  // The seats' gold corners in layer 3, seen from the own seat (GLOBAL::SeatToPos).
  static const engine::Vector3 SEAT_CORNERS[4];
  static const engine::Vector3 OWN_END_ODD;
  static const engine::Vector3 OWN_END_EVEN;

  // One credit burst.
  class CostFlyEffect1 {
   public:
    explicit CostFlyEffect1(engine::GameObject* go);
    void Start(engine::Vector3 startWorld, engine::Vector3 endLocal);
    void Update();

    engine::Ref<engine::GameObject> mGo;
    bool mShowFlag = false;
    engine::Ref<engine::Animator> mAniCon;
    int mAniStatu = 0;  // 0 idle, 1 burst, 2 icons flying
    float mAniEndTime = 0;
    std::array<engine::Ref<widgets::TweenPosition>, ICON_COUNT> mIconTweenPos;
    std::array<engine::Ref<widgets::TweenScale>, ICON_COUNT> mIconTweenScale;
    std::array<int, ICON_COUNT> mIconTweenStatu{};
    std::array<float, ICON_COUNT> mIconTweenEndTime{};
  };

  // One level-up effect.
  class CannonLevelUpEffect {
   public:
    explicit CannonLevelUpEffect(engine::GameObject* go) : mGo(go) {}
    void Start();
    void Update();

    engine::Ref<engine::GameObject> mGo;
    bool mShowFlag = false;
    int mAniStatu = 0;  // 0 idle, 1 showing
    float mAniEndTime = 0;
  };

  // A credit burst for seat chair; fishPos is the drop position in world units as the
  // server reports it, seen from the seat that won ((0, 0, 0) for the own seat).
  virtual void ShowEffect(std::uint16_t chair, std::uint16_t myChair, engine::Vector3 fishPos);
  virtual void ShowCannonUpGoldFlyEffect(std::uint16_t myChair);
  // Steps every effect in use; hides the host window on a step that found none in use.
  void Update() override;
  // Both hide the host window and destroy every effect.
  virtual void Show();
  virtual void Hide();

  std::unique_ptr<std::vector<std::unique_ptr<CostFlyEffect1>>> mCostFlyEffect1;
  std::unique_ptr<std::vector<std::unique_ptr<CannonLevelUpEffect>>> mCannonLevelUpEffect0;  // even seats
  std::unique_ptr<std::vector<std::unique_ptr<CannonLevelUpEffect>>> mCannonLevelUpEffect1;  // odd seats

 private:
  // A copy of the template under layer 3's root at local position 0 and scale 1; null (and
  // the error logged) when the template cannot be loaded.
  static engine::GameObject* MakeFromTemplate(const char* path);
  void DestroyAll();
};
