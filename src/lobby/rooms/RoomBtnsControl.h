#pragma once
// The turning carousel of the classic room selection window: four button slots on an ellipse
// carry six cards (values 1..6). The card in front is large and bright, the side cards smaller
// and darker, one small card behind. Dragging sideways or tapping a side card turns it; tapping
// the front card hands its value to mCallback. It knows nothing of grounds.
//
// Template kind "RoomBtnsControl" {"a": int, "b": int, "btns": [4 child names],
// "cartoons": [6 child names in card-value order]}; a child "Cover" is a drag area.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "engine/Armature.h"
#include "engine/BoxCollider.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class RoomBtnsControl : public engine::Cloneable<RoomBtnsControl> {
 public:
  static constexpr float TOTAL_MOVING_TIME = 0.5f;
  static constexpr int BTN_NUM = 4;
  static constexpr int CARTOON_NUM = 6;

  // Render handles of one card.
  class CartoonInfo {
   public:
    void Init(engine::GameObject* go, const std::string& armatureName,
              std::shared_ptr<engine::Material> material);
    // Brightness c: material and sprites (c, c, c, 1), labels alpha c², armature time scale
    // c, the "MoreBtn" collider only when c > 0.9.
    void SetCover(float c);

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIPanel> mBGPanel;
    engine::Ref<widgets::UIPanel> mTipsPanel;
    engine::Ref<engine::Armature> mArmature;
    std::vector<engine::Ref<widgets::UISprite>> mSprites;
    std::vector<engine::Ref<widgets::UILabel>> mLabels;
    std::shared_ptr<engine::Material> mMaterial;
    engine::Ref<engine::BoxCollider> mMoreBtnBoxCollider;
  };

  // --- set in the layout ---
  int a = 300;
  int b = 100;
  std::vector<std::string> mBtnNames;
  std::vector<std::string> mCartoonNames;

  // --- resolved when the carousel starts (or on first use) ---
  std::array<engine::Ref<engine::GameObject>, BTN_NUM> mBtns;
  std::array<engine::Ref<engine::GameObject>, CARTOON_NUM> mCartoons;
  std::array<std::shared_ptr<engine::Material>, CARTOON_NUM> mMaterials;

  // --- kept by code ---
  std::array<int, BTN_NUM> mBtnsValue{};
  bool mBtnsValueSet = false;
  int mCurIndex = 0;
  int mCurDisx = 0;
  bool mMovingFlag = false;
  int mMovingEndDisx = 0;
  float mMovingEndTime = 0;
  // The offset a move starts from (the drawn offset follows it toward mMovingEndDisx).
  int mMovingStartDisx = 0;
  bool mDragingFlag = false;
  engine::Vector2 mDragStartMousePos;
  float mDragStartTime = 0;
  bool mResetBtnsValueFlag = false;
  GLOBAL::Callback mCallback;
  std::vector<CartoonInfo> mCartoonInfos;
  int mLastIndex = -1;

  RoomBtnsControl() = default;
  RoomBtnsControl(const RoomBtnsControl& other);

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetFirstIndex(int index);
  void ResetMats();
  void SetDis(float d);
  void ResetBtnsValue(int front, bool toLeft);
  void ResetSprite();

  void OnDragStart();
  void OnDragEnd();
  void OnClick(engine::GameObject& go);
  void OnPressBtns(engine::GameObject& go, bool pressed);

  // The slot's ring position, x, y and scale for an offset (exposed for the owner's tests).
  struct SlotPlace {
    float p = 0;
    float x = 0;
    float y = 0;
    float scale = 1;
    bool nearHalf = false;
  };
  SlotPlace PlaceOf(int slot, float d) const;
  // The rest offset at which a slot is in front.
  int RestDisOf(int slot) const;
  // The slot index of a button object; -1 for none.
  int SlotOf(const engine::GameObject& go) const;

  static void RegisterKind();

 private:
  void Resolve();
  void PlaySoundByIndex(int value);
  void SetCover(int slot, float scale);
  static int Wrap(int v);
  float DragDx() const;

  bool mResolved = false;
  bool mListening = false;
};
