#pragma once
// The transparent window over the table that plays the faces and chat bubbles the players
// exchange: thrown cartoons flying seat to seat (kinds 1 to 4), face models at a seat (kind 5
// for the bottom row, 6 for the top row), festival emojis in place of the thrown cartoons
// while the festival switch is on, and one word bubble per seat.
//
// Layout "GroundFaceEffectWnd": "Effect1".."Effect4" (each with the sprite "CartoonIcon" and
// the sound nodes "Sound", or "Sound1" and "Sound2"), "Effect5" and "Effect6" (templates with
// the placeholder "CartoonIcon"), "WordEffect1".."WordEffect4" (sprite "Bg", labels "Content"
// and "ContentMatch").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/TweenRotation.h"
#include "widgets/TweenScale.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class GroundFaceEffectWndUpdateMsg : public Message {
 public:
  GroundFaceEffectWndUpdateMsg();
  void Reset() {
    updateEffect1 = updateEffect2 = updateEffect3 = updateEffect4 = updateEffect5 = false;
    updateWordEffect = false;
  }

  bool updateEffect1 = false;
  bool updateEffect2 = false;
  bool updateEffect3 = false;
  bool updateEffect4 = false;
  bool updateEffect5 = false;
  std::uint16_t mChair1 = 0;  // the sender
  std::uint16_t mChair2 = 0;  // the target; for a bubble the own chair
  int mFaceID = 0;
  bool updateWordEffect = false;
  std::string mWordEffectContent;
};

class GroundFaceEffectWnd : public Window, public ZR_Singleton<GroundFaceEffectWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr float FLY_TIME = 0.5f;
  static constexpr float FRAME_TIME = 0.08f;
  static constexpr int LAST_FRAME = 28;  // reaching it hides the effect: frames 1..27 show
  static constexpr float SHOW_TIME = 3.5f;
  static constexpr int DEFAULT_MAX_EFFECTS_PER_KIND = 8;

  // Effect objects each kind may hold at most (copies made for busy ones included); a request
  // finding all of them busy is dropped, since peers may send faces at any rate.
  static int MAX_EFFECTS_PER_KIND;

  using Vec3 = engine::Vector3;
  using PosTable = std::array<Vec3, 4>;
  // A table of one entry per seat index: -x for seats 0 and 3, +x for 1 and 2; the bottom y
  // for seats 0 and 1, the top y for 2 and 3.
  static PosTable Table(float x, float yBottom, float yTop);
  static const PosTable Effect1StartPos, Effect1EndPos, Effect2StartPos, Effect2EndPos, Effect3StartPos,
      Effect3EndPos, Effect4StartPos, Effect4EndPos, Effect5ShowPos, Effect6ShowPos;
  static const PosTable FestivalEmojiEffectStartPos1, FestivalEmojiEffectEndPos1, FestivalEmojiEffectStartPos2,
      FestivalEmojiEffectEndPos2, FestivalEmojiEffectStartPos3, FestivalEmojiEffectEndPos3,
      FestivalEmojiEffectStartPos4, FestivalEmojiEffectEndPos4;

  // The bubble slot of a chair seen from my chair.
  static int WordSlot(int chair, int myChair);
  // The bubble's background size and its label's y for a measured text width and a slot.
  struct BubbleForm {
    int width = 0;
    int height = 0;
    float labelY = 0;
  };
  static BubbleForm BubbleSize(float textWidth, int slot);

  // A thrown cartoon of kinds 1 to 4.
  class CartoonEffect {
   public:
    explicit CartoonEffect(int kind) : mKind(kind) {}
    void Init(engine::GameObject* go);
    void Show(const Vec3& start, const Vec3& end);
    void Update();
    void Hide();

    int mKind;
    engine::Ref<engine::GameObject> mGo;
    int mStatu = 0;  // 0 idle, 1 flying, 2 animating
    double mStatuEndTime = 0;
    engine::Ref<widgets::UISprite> mCartoonIcon;
    Vec3 mStartPos{}, mEndPos{};
    int mCartoonIndex = 0;
    engine::Ref<engine::GameObject> mSound;   // kinds 1 and 3
    engine::Ref<engine::GameObject> mSound1;  // kinds 2 and 4: flight
    engine::Ref<engine::GameObject> mSound2;  // kinds 2 and 4: arrival
  };
  class Effect1 : public CartoonEffect {
   public:
    Effect1() : CartoonEffect(1) {}
  };
  class Effect2 : public CartoonEffect {
   public:
    Effect2() : CartoonEffect(2) {}
  };
  class Effect3 : public CartoonEffect {
   public:
    Effect3() : CartoonEffect(3) {}
  };
  class Effect4 : public CartoonEffect {
   public:
    Effect4() : CartoonEffect(4) {}
  };

  // A face model at a seat: kind 5 (bottom row, its sound at the sound volume) or 6.
  class ModelEffect {
   public:
    explicit ModelEffect(int kind) : mKind(kind) {}
    void Init(engine::GameObject* go);
    // False when the object has no model and icon names no loadable model.
    bool Show(const Vec3& pos, const std::string& icon);
    void Update();
    void Hide();

    int mKind;
    std::string mIcon;  // the model this object holds; empty until first used
    engine::Ref<engine::GameObject> mGo;
    int mStatu = 0;
    double mStatuEndTime = 0;
    engine::Ref<engine::GameObject> mCartoonIcon;
    engine::Ref<engine::GameObject> mModel;
    engine::Ref<engine::AudioSource> mModelSound;
  };

  class FestivalEmojiEffect {
   public:
    bool Init(engine::GameObject* go, const std::string& effectName);
    void Show(const Vec3& start, const Vec3& end, int depth);
    void Update();
    void Hide();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIPanel> mPanel;
    int mStatu = 0;
    double mStatuEndTime = 0;
    engine::Ref<widgets::UISprite> mCartoonIcon;
    engine::Ref<widgets::TweenScale> mFlyScaleTween;
    engine::Ref<widgets::TweenRotation> mFlyRotationTween;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::TweenRotation> mIconRotationTween;
    Vec3 mStartPos{}, mEndPos{};
    int mCartoonIndex = 0;
    std::string mEffectName;
    std::string mIconSpriteName;
  };

  class WordEffect {
   public:
    void Init(engine::GameObject* go);
    void Show(int slot, const std::string& content);
    void Update();
    void Hide();

    engine::Ref<widgets::UISprite> mBg;
    engine::Ref<widgets::UILabel> mContent;
    engine::Ref<widgets::UILabel> mContentMatch;
    engine::Ref<engine::GameObject> mGo;
    int mStatu = 0;
    double mStatuEndTime = 0;
  };

  GroundFaceEffectWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void ShowEffect1(std::uint16_t chair1, std::uint16_t chair2) { ShowCartoon(1, chair1, chair2); }
  void ShowEffect2(std::uint16_t chair1, std::uint16_t chair2) { ShowCartoon(2, chair1, chair2); }
  void ShowEffect3(std::uint16_t chair1, std::uint16_t chair2) { ShowCartoon(3, chair1, chair2); }
  void ShowEffect4(std::uint16_t chair1, std::uint16_t chair2) { ShowCartoon(4, chair1, chair2); }
  void ShowEffect5(std::uint16_t chair, const std::string& icon) { ShowModel(5, chair, icon); }
  void ShowEffect6(std::uint16_t chair, const std::string& icon) { ShowModel(6, chair, icon); }
  void ShowWordEffect(std::uint16_t chair, std::uint16_t mychair, const std::string& content);
  void ShowFestivalEmojiEffect(std::uint16_t chair1, std::uint16_t chair2, const std::string& effectName);

  Message mNotifyMsg;
  std::vector<std::unique_ptr<CartoonEffect>> mEffect1s, mEffect2s, mEffect3s, mEffect4s;
  std::vector<std::unique_ptr<ModelEffect>> mEffect5s, mEffect6s;
  engine::Ref<engine::GameObject> mEffect5InitObj, mEffect6InitObj;
  std::array<WordEffect, 4> mWordEffect;
  std::vector<std::unique_ptr<FestivalEmojiEffect>> mFestivalEmojiEffects;
  engine::Ref<widgets::UIPanel> mResetDepth1;

 private:
  std::vector<std::unique_ptr<CartoonEffect>>& Cartoons(int kind);
  void ShowCartoon(int kind, std::uint16_t chair1, std::uint16_t chair2);
  void ShowModel(int kind, std::uint16_t chair, const std::string& icon);
  void HideAll();
};
