#pragma once
// The laser-gun drill effects: the drill cannon that flies from the laser fish to a seat, grows
// and shrinks on the way, takes the place of the seat's cannon and vanishes when fired; the
// laser's hit sparks; the waiting bomb that follows the stopped laser; and its explosion. Four
// pools that only grow; an entry with status 0 is free. Everything runs on real time, so game
// time scaling never slows these animations.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class DrillEffectManager : public ManagerBase<DrillEffectManager> {
 public:
  static constexpr const char* DRILL_CANNON_TEMPLATE = "OldEffects/DrillEffect/DrillEffectCannon";
  static constexpr const char* HIT_TEMPLATE = "OldEffects/DrillEffect/LaserHitEffect";
  static constexpr const char* WAITING_BOMB_TEMPLATE = "OldEffects/DrillEffect/LaserWatingBomb";
  static constexpr const char* BOMB_TEMPLATE = "OldEffects/DrillEffect/LaserBombEffect";
  static constexpr std::uint16_t NO_CHAIR = 65535;

  // A drill cannon. mStatu 0 free, 1 growing flight, 2 shrinking flight, 3 squash, 4 waiting
  // to fire, 5 firing.
  class DrillEffect {
   public:
    static constexpr double FLY_HALF_SECONDS = 0.5;
    static constexpr double SQUASH_SECONDS = 0.15;
    static constexpr double FIRE_SECONDS = 0.15;

    explicit DrillEffect(engine::GameObject* model);
    void Show(std::uint16_t chair, std::uint16_t myChair, engine::Vector3 startPos,
              GLOBAL::Callback callback);
    void Fire(GLOBAL::Callback callback);
    void Updata();
    // Status 0 and hidden; no callback, the seat's cannon untouched.
    void Stop();

    int mStatu = 0;
    double mStatuStartTime = 0;
    std::uint16_t mChair = 0;
    std::uint16_t mMyChair = 0;
    engine::Vector3 mLargeStartScale{1, 1, 1};
    engine::Vector3 mLargeEndScale{3, 3, 3};
    engine::Vector3 mLargeFireStartScale{1, 0.5f, 1};
    engine::Vector3 mMoveStartPos;
    engine::Vector3 mMoveEndPos;
    engine::Ref<engine::GameObject> mCannonModule;
    engine::Ref<engine::GameObject> mCannonModuleWaitingFireEffect;
    GLOBAL::Callback mFlyFinishedCallback;
    GLOBAL::Callback mFireFinishedCallback;

   private:
    bool OwnSide() const { return (mChair ^ mMyChair) <= 1; }
    // The drill along the seat's cannon: its turn - 90 degrees on my side, + 90 across.
    void AimAlongCannon();
    void SetScale(engine::Vector3 s);
    void SetPos(engine::Vector3 p);
  };

  // A hit spark (mStatuStartTime: its start).
  class DrillHitEffect {
   public:
    static constexpr double SECONDS = 1;
    explicit DrillHitEffect(engine::GameObject* model) : mCannonModule(model) {}
    void Show(engine::Vector3 pos, engine::Vector3 angle);
    void Updata();
    int mStatu = 0;
    double mStatuStartTime = 0;
    engine::Ref<engine::GameObject> mCannonModule;
  };

  // The explosion (mStatuStartTime: its end).
  class DrillBombEffect {
   public:
    static constexpr double SECONDS = 2;
    explicit DrillBombEffect(engine::GameObject* model) : mCannonModule(model) {}
    void Show(engine::Vector3 pos);
    void Updata();
    int mStatu = 0;
    double mStatuStartTime = 0;
    engine::Ref<engine::GameObject> mCannonModule;
  };

  // The waiting bomb of a seat.
  class DrillWaitingBombEffect {
   public:
    explicit DrillWaitingBombEffect(engine::GameObject* model) : mCannonModule(model) {}
    void Show(std::uint16_t chair, engine::Vector3 pos, engine::Vector3 angle);
    void Move(engine::Vector3 pos, engine::Vector3 angle);
    void Release();
    std::uint16_t mChair = NO_CHAIR;
    int mStatu = 0;
    engine::Ref<engine::GameObject> mCannonModule;
  };

  // The four empty pools.
  void Initialize() override;
  // Explosions, hit sparks, then drill cannons, each pool in list order.
  void Update() override;
  // Every entry's object destroyed at once; the pools emptied.
  void Clear() override;

  // The drill flies from startPos (cannon camera world) to the chair's cannon; the callback gets
  // an empty list once it has settled (1.15 s).
  virtual void Show(std::uint16_t chair, std::uint16_t myChair, engine::Vector3 startPos,
                    GLOBAL::Callback callback);
  // The first drill of the chair, whatever its status, fires; the callback gets an empty list
  // 0.15 s later, when the seat's cannon is back.
  virtual void Fire(std::uint16_t chair, GLOBAL::Callback callback);
  // The laser's hit spark at a bullet-camera position and rotation (degrees).
  virtual void ShowHitEffect(engine::Vector3 pos, engine::Vector3 angles);
  // The waiting bomb of a chair: started, moved with the laser, finished.
  virtual void ShowWaitingBombEffect(std::uint16_t chair, engine::Vector3 pos, engine::Vector3 angles);
  virtual void UpdateWaitingBombEffect(std::uint16_t chair, engine::Vector3 pos, engine::Vector3 angles);
  virtual void FinishedWaitingBombEffect(std::uint16_t chair);
  // The laser's explosion at a bullet-camera position.
  virtual void ShowDrillBombEffect(engine::Vector3 pos);
  // The chair's drill cannons stop without their callbacks (the seat is left or reset).
  virtual void ClearForPlayerExit(std::uint16_t chair);

  std::vector<std::unique_ptr<DrillBombEffect>> mDrillBombEffects;
  std::vector<std::unique_ptr<DrillWaitingBombEffect>> mDrillWaitingBombEffects;
  std::vector<std::unique_ptr<DrillHitEffect>> mDrillHitEffects;
  std::vector<std::unique_ptr<DrillEffect>> mDrillEffects;

 private:
  // The first free entry of the pool, or a new one made from its template under parent.
  template <class E>
  E& Take(std::vector<std::unique_ptr<E>>& pool, const char* templatePath, engine::GameObject* parent);
};
