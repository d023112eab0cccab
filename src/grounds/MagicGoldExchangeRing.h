#pragma once
// The ring of four magic-gold exchange cards: dragged or stepped one slot at a time, wrapping
// from the last row to the first and back. The holder ("MoveObj") moves as a whole; the
// cards are re-filled from the exchange table as the ring turns. Used by the exchange list
// window (slot width 320) and the magic-hunt room window's exchange panel (354).

#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"
#include "windows/ZR_Button.h"

class MagicGoldExchangeRing {
 public:
  static constexpr int STATU_IDLE = 0;
  static constexpr int STATU_DRAG = 1;
  static constexpr int STATU_TO_PREV = 2;
  static constexpr int STATU_TO_NEXT = 3;
  static constexpr int CARD_COUNT = 4;

  struct ItemInfo {
    int mExchangeID = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mExchangeBtn;
    engine::Ref<widgets::UISprite> mReward1Icon;
    engine::Ref<widgets::UILabel> mReward1Num;
    engine::Ref<widgets::UISprite> mReward2Icon;
    engine::Ref<widgets::UILabel> mReward2Num;
    engine::Ref<widgets::UILabel> mConsumeNum;
    std::shared_ptr<ZR_Button> mButton;

    void Init(engine::GameObject* go);
    // Shows row id; a row missing from the table shows neither rewards nor price.
    void SetExchangeID(int id);
  };

  explicit MagicGoldExchangeRing(float slotWidth) : mSlotWidth(slotWidth) {}

  // Binds the holder and the move buttons (outer objects of the buttons and their disabled
  // looks) and makes the three copies of the holder's "Item" card. Returns the four cards so
  // the caller wires their exchange buttons.
  std::vector<ItemInfo>& Init(engine::GameObject* moveObj, engine::GameObject* fontBtn, engine::GameObject* fontDisable,
                              engine::GameObject* nextBtn, engine::GameObject* nextDisable);
  void Destroy();

  // Back to row 1 with the cards laid out around it.
  void Show();
  void OnDragStart();
  void OnDragEnd();
  void OnClickFont();
  void OnClickNext();
  // Per frame: follows the pointer while dragging, slides and steps.
  void Update();

  bool IsIdle() const { return mMoveStatu == STATU_IDLE; }

  float mSlotWidth;
  engine::Ref<engine::GameObject> mFontMoveBtn, mFontMoveDisable, mNextMoveBtn, mNextMoveDisable;
  int mMoveStatu = STATU_IDLE;
  float mMoveStartTime = 0;
  int mMaxExchangeID = 0;
  int mExchangeID = 1;
  int mCenterIndex = 1;
  engine::Vector3 mItemInfoMoveObjPos{};
  float mZoneDragStartX = 0;
  engine::Ref<engine::GameObject> mItemInfoMoveObj;
  std::vector<ItemInfo> mScrollItems;

 private:
  void StartSlide(int statu, float offset);
  void Step(bool toPrev);
  void LayOut();
  int WrapRow(int row) const;
  void ReadMaxExchangeID();
};
