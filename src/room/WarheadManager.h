#pragma once
// The warheads chosen and thrown in a room. The targeting panel puts a clickable marker over
// every reward fish; a press asks the server to kill that fish with the warhead item (or with
// the tutorial's warhead). A kill the server confirms, for any seat, flies a warhead to the
// fish for a second, lets it fall for 0.4 s, then explodes it, kills the fish, shows the
// seat's reward on the big turntable and calls the room back. Timing follows the frame clock.

#include <cstdint>
#include <deque>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_Fire.h"

class ZR_Fish;
namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine
namespace widgets {
class UISprite;
}

class WarheadManager : public ManagerBase<WarheadManager> {
 public:
  static constexpr int TUTORIAL_ITEM_TYPE = 0;
  static constexpr int TUTORIAL_ICON_ITEM_TYPE = 100;
  static constexpr double FLY_SECONDS = 1.0;
  static constexpr double FALL_SECONDS = 0.4;
  static constexpr const char* EXPLOSION_EFFECT = "OldEffects/Warhead/WarheadExplosion";

  // One target marker.
  class OtherInfo {
   public:
    // A shown marker moves to the position; a hidden one takes the fish and shows (the
    // position waits for the next update).
    void Show(std::uint32_t fishID, engine::Vector3 pos);
    void Hide();
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    bool mIsShow = false;
    std::uint32_t mFishID = 0;
  };

  // One warhead flight. mState 0 idle, 1 flying, 2 falling, 3 landed.
  class WarheadFire {
   public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_FLY = 1;
    static constexpr int STATE_FALL = 2;
    static constexpr int STATE_LANDED = 3;

    // fishPos: the record's position x 100 in my view.
    void Show(std::uint16_t chair, int itemType, int iconItemType, std::int64_t score,
              std::uint32_t fishServerID, engine::Vector3 fishPos, engine::GameObject* origin,
              GLOBAL::Callback callback);
    void OnUpdate();
    void Hide();

    int mState = STATE_IDLE;
    double mStateEndTime = 0;
    std::uint16_t mChair = 0;
    int mItemType = 0;
    std::int64_t mWarheadScore = 0;
    std::uint32_t mFishServerID = 0;
    engine::Vector3 mFishPos;
    engine::Ref<engine::Camera> mFishCamera;
    engine::Ref<engine::Camera> mSceneUIEffectCamera;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Animator> mEffectWarheadAniCon;
    engine::Ref<widgets::UISprite> mSprite;
    CMD_S_UseItemKillFish mUseItemKillFishData;
    CMD_S_WarheadGuideKillFish mWarheadGuideKillFishData;
    GLOBAL::Callback mCallback;
  };

  void Initialize() override {}
  // The room's targeting panel, cameras and flight panel, once the battle scene is bound.
  virtual void Init(engine::GameObject* lockingPanel, engine::Camera* sceneUIEffectCamera,
                    engine::Camera* fishCamera, engine::GameObject* firePanel);
  // Opens targeting from idle: a marker over every reward fish. itemType 101 to 104, or 0 with
  // guideFlag for the tutorial.
  virtual void Show(int itemType, bool guideFlag);
  virtual void Hide();
  // Only a press in targeting, outside the fish-tide wave, sends the kill request.
  void OnPressOtherInfo(engine::GameObject& marker, bool pressed);
  // A confirmed warhead kill of any seat, and the tutorial's: the warhead flies to the fish and
  // the callback gets the list {record} when it lands.
  virtual void OnCMD_S_UseItemKillFish(const CMD_S_UseItemKillFish& record, GLOBAL::Callback callback);
  virtual void OnCMD_S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& record,
                                            GLOBAL::Callback callback);
  // A new fish appeared: while targeting, a reward fish gets a marker.
  virtual void FishAdd(ZR_Fish* fish);
  void Update() override;
  // The panels are destroyed and forgotten.
  void Clear() override;
  void ResetForEnter();
  // True while the player aims a warhead: the own seat does not fire.
  virtual bool IsAiming() const { return mState == 1; }

  bool mIsShowing = false;
  int mItemType = 0;
  int mState = 0;
  std::uint16_t mMyChairID = 0;
  engine::Ref<engine::Camera> mSceneUIEffectCamera;
  engine::Ref<engine::Camera> mFishCamera;
  engine::Ref<engine::GameObject> mWarheadFireGo;
  bool mGuideFlag = false;
  engine::Ref<engine::AudioSource> msound_bg;
  engine::Ref<engine::GameObject> mGo;
  engine::Ref<engine::GameObject> mCannon1;
  engine::Ref<engine::GameObject> mCannon2;
  std::deque<OtherInfo> mOthers;
  std::deque<WarheadFire> mWarheadFires;

 private:
  // The first hidden marker, or a new clone of the first; null without any marker.
  OtherInfo* FreeMarker();
  void ListenPress(engine::GameObject& marker);
  WarheadFire* FreeFire();
  WarheadFire* MakeFire(engine::GameObject& go);
  // The kill's flight: the fish locked, the position in my view.
  void StartFire(std::uint16_t chair, const tagCatchFishData& data, int itemType, int iconItemType,
                 GLOBAL::Callback callback, const CMD_S_UseItemKillFish* item,
                 const CMD_S_WarheadGuideKillFish* guide);
  void Land(WarheadFire& fire);
  static int TurntableID(int itemType);
};
