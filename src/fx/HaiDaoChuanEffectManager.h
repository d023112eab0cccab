#pragma once
// The pirate-ship play of the gem-stone ground. Every start, at any seat, plays the sea-boat
// sound, shows a word tip over the table for 3 s and then a ship crossing the table for 5 s.
// The ship of a start at my own seat destroys every fish the front of its hull reaches, with a
// small explosion, and reports them to the room server once per frame. Effect objects are pooled
// per ship type and direction. Timing follows the game clock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIPanel;
}

class HaiDaoChuanEffectManager : public ManagerBase<HaiDaoChuanEffectManager> {
 public:
  static constexpr double WORD_TIPS_SECONDS = 3;
  static constexpr double SHIP_DELAY_SECONDS = 3;
  static constexpr double SHIP_MOVE_SECONDS = 5;
  static constexpr double BOMB_SECONDS = 1;
  static constexpr int PANEL_DEPTH_BASE = 10;
  static constexpr const char* TEMPLATE_FOLDER = "OldEffects/HaiDaoChuanMove/";
  static constexpr const char* WORD_TIPS_TEMPLATE = "HaiDaoChuanWordTips";
  static constexpr const char* MOVE_TO_RIGHT_TEMPLATE = "HaiDaoChuanMoveToRight";
  static constexpr const char* MOVE_TO_LEFT_TEMPLATE = "HaiDaoChuanMoveToLeft";
  static constexpr const char* BOMB_TEMPLATE = "HaiDaoChuanBomb";

  class WordTipsEffectManager {
   public:
    class WordTipsEffect {
     public:
      explicit WordTipsEffect(engine::GameObject* go);
      void Show(std::uint16_t chair, int panelDepth);
      void Hide();
      void Update();
      void Destroy();
      std::uint16_t mChair = 0;
      int mStatu = 0;
      double mStatuEndTime = 0;
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UIPanel> mUIPanel;
    };

    void Start();
    void Clear();
    void Update();
    // The counter rises first, whatever the type; types outside 1 to 3 show nothing.
    void ShowEffect(std::uint16_t chair, int type);
    bool IsAllFinished(std::uint16_t myChair) const;

    int mPanelDepth = 0;
    std::vector<std::unique_ptr<WordTipsEffect>> mWordTipsEffect1s;
    std::vector<std::unique_ptr<WordTipsEffect>> mWordTipsEffect2s;
    std::vector<std::unique_ptr<WordTipsEffect>> mWordTipsEffect3s;
  };

  class MoveEffectManager {
   public:
    class MoveEffect {
     public:
      MoveEffect(engine::GameObject* go, bool toRight);
      void Show(std::uint16_t chair, bool isHitFish, double delayTime);
      void Hide();
      void Update();
      void Destroy();
      bool mToRightFlag = true;
      bool mIsHitFish = false;
      int mStatu = 0;
      double mStatuEndTime = 0;
      std::uint16_t mChair = 0;
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<engine::GameObject> mObj;

     private:
      // The fish ahead of the hull die at once and go to the server in one message.
      void KillFishAhead();
    };

    void Start();
    void Clear();
    void Update();
    // My own seat's ship kills; mine and my pair's cross to the right, the far seats' to the left.
    void ShowEffect(std::uint16_t chair, std::uint16_t myChair, int type, double delayTime);
    bool IsAllFinished(std::uint16_t myChair) const;
    // Lists in the order left 1, 2, 3, right 1, 2, 3.
    std::vector<std::unique_ptr<MoveEffect>>* List(bool toRight, int type);

    std::vector<std::unique_ptr<MoveEffect>> mMoveEffectLeft1s;
    std::vector<std::unique_ptr<MoveEffect>> mMoveEffectLeft2s;
    std::vector<std::unique_ptr<MoveEffect>> mMoveEffectLeft3s;
    std::vector<std::unique_ptr<MoveEffect>> mMoveEffectRight1s;
    std::vector<std::unique_ptr<MoveEffect>> mMoveEffectRight2s;
    std::vector<std::unique_ptr<MoveEffect>> mMoveEffectRight3s;
  };

  class BombEffectManager {
   public:
    class BombEffect {
     public:
      explicit BombEffect(engine::GameObject* go);
      // fishPos: a position in the fish camera's world.
      void Show(engine::Vector3 fishPos);
      void Hide();
      void Update();
      void Destroy();
      int mStatu = 0;
      double mStatuEndTime = 0;
      engine::Ref<engine::GameObject> mGo;
    };

    void Start();
    void Clear();
    void Update();
    void ShowEffect(engine::Vector3 fishPos);

    std::vector<std::unique_ptr<BombEffect>> mBombEffects;
  };

  void Initialize() override {}
  // The three parts, with empty pools; the gem-stone room calls it before loading.
  virtual void Start();
  // Word tips, ships, then bombs.
  void Update() override;
  // Every pooled object hidden and forgotten (not destroyed); the parts dropped.
  void Clear() override;
  // The pirate-ship effect of the seat, ship type 1 to 3; nothing while not started.
  virtual void ShowEffect(std::uint16_t chair, int index);
  void ShowBombEffect(engine::Vector3 fishPos);
  // False while my own seat's word tip or ship runs; bombs are not counted.
  virtual bool IsAllFinished() const;

  std::unique_ptr<WordTipsEffectManager> mWordTipsEffectManager;
  std::unique_ptr<MoveEffectManager> mMoveEffectManager;
  std::unique_ptr<BombEffectManager> mBombEffectManager;
};
