/*
 * Checks the carousel of the classic room window: four slots, Btn0 to Btn3, that carry four of six
 * cards around a closed path. The front slot is mCurIndex, the card in it is
 * mBtnsValue[mCurIndex], and mCurDisx is the distance travelled along the path. With a = 300 a
 * step is 300 and a full turn 1200; slots 0, 1, 2 and 3 are in front at 0, 900, 600 and 300. Cases
 * turn it by pointer drags, direct clicks or SetFirstIndex, let the 0.55 s pass that a move needs
 * to end, and then compare slots, distances, looks and voices.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "lobby/rooms/RoomsKit.h"
#include "widgets/UIPointer.h"
#include "widgets/UIWidget.h"

namespace roomstest {
namespace {

using Values = std::array<int, 4>;

class CarouselTest : public RoomsTest {
 protected:
  void Open(int value) {
    mCtrl->ShowWnd(value, nullptr);
    Run(0.4);
    ASSERT_NE(Wnd().mRoomBtnsControl.Get(), nullptr);
    // The distances and positions in these cases are worked out for a = 300, so another size stops
    // the case here.
    ASSERT_EQ(Control().a, 300);
    Calls().clear();
  }
  engine::GameObject* Btn(int slot) { return Control().mBtns[slot].Get(); }
  // The slot must have a point on the screen, since the result is dereferenced unchecked.
  engine::Vector2 PointOf(int slot) { return *widgets::UIPointer::ScreenPointOf(*Btn(slot)); }
  // Presses the slot, passes the drag threshold (the drag starts there) and moves dx further.
  void DragFrom(int slot, float dx) {
    const engine::Vector2 p = PointOf(slot);
    widgets::UIPointer::Press(p);
    widgets::UIPointer::Move({p.x + widgets::UIPointer::DRAG_THRESHOLD, p.y});
    ASSERT_TRUE(Control().mDragingFlag);
    // dx counts from the point where the drag began, not from the press, so the threshold does not
    // add to the turn.
    widgets::UIPointer::Move({p.x + widgets::UIPointer::DRAG_THRESHOLD + dx, p.y});
  }
  // The card value in front at rest.
  int Front() { return Control().mBtnsValue[Control().mCurIndex]; }
};

TEST_F(CarouselTest, FirstIndexFillsTheSlotsAroundTheFrontValue) {
  struct Case {
    int index;
    Values values;
  };
  for (const Case& c :
       {Case{1, {1, 2, 3, 6}}, Case{6, {6, 1, 2, 5}}, Case{7, {1, 2, 3, 6}}, Case{3, {3, 4, 5, 2}}}) {
    SCOPED_TRACE(c.index);
    Open(c.index);
    EXPECT_EQ(Control().mBtnsValue, c.values);
    EXPECT_EQ(Control().mCurIndex, 0);
    EXPECT_EQ(Control().mCurDisx, 0);
    // Exactly the cards of the four values show, each on the slot holding its value.
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* card = Control().mCartoons[i].Get();
      ASSERT_NE(card, nullptr);
      int slot = -1;
      for (int j = 0; j < 4 && slot < 0; ++j)
        if (c.values[j] == i + 1) slot = j;
      EXPECT_EQ(card->GetActiveSelf(), slot >= 0) << "card value " << i + 1;
      // The two cards without a slot are hidden and hang on the control's own object.
      EXPECT_EQ(card->GetParent(), slot >= 0 ? Btn(slot) : &Control().GetGameObject())
          << "card value " << i + 1;
    }
    mCtrl->HideWnd();
  }
}

TEST_F(CarouselTest, RestPlacesScalesAndBrightness) {
  Open(1);
  struct Slot {
    float x, y, scale;
    int depth, bg;
  };
  // Slot 0 in front, 1 on the right, 2 behind, 3 on the left (a = 300, b = 100).
  const Slot slots[4] = {
      {0, -100, 1, 10, 4}, {300, 0, 0.65f, 8, 1}, {0, 100, 0.4225f, 8, 1}, {-300, 0, 0.65f, 10, 4}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    engine::GameObject* btn = Btn(k);
    EXPECT_NEAR(btn->GetLocalPosition().x, slots[k].x, 1e-3);
    EXPECT_NEAR(btn->GetLocalPosition().y, slots[k].y, 1e-3);
    EXPECT_NEAR(btn->GetLocalScale().x, slots[k].scale, 1e-4);
    EXPECT_EQ(btn->GetComponent<widgets::UIWidget>()->GetDepth(), slots[k].depth);
    const RoomBtnsControl::CartoonInfo& info = Control().mCartoonInfos[Control().mBtnsValue[k] - 1];
    // Brightness and animation speed are the cube of the scale, so a side card gets 0.65^3, about
    // 0.275. Label alpha is the square of that, about 0.075, so side texts almost vanish.
    const float c = slots[k].scale * slots[k].scale * slots[k].scale;
    EXPECT_EQ(info.mBGPanel.Get()->GetSortingOrder(), slots[k].bg);
    EXPECT_EQ(info.mArmature.Get()->GetSortingOrder(), slots[k].bg + 1);
    EXPECT_EQ(info.mTipsPanel.Get()->GetSortingOrder(), slots[k].bg + 2);
    EXPECT_NEAR(info.mMaterial->color.r, c, 1e-4);
    EXPECT_NEAR(info.mArmature.Get()->GetTimeScale(), c, 1e-4);
    ASSERT_FALSE(info.mSprites.empty());
    for (const auto& s : info.mSprites) EXPECT_NEAR(s.Get()->GetColor().g, c, 1e-4);
    ASSERT_FALSE(info.mLabels.empty());
    for (const auto& l : info.mLabels) EXPECT_NEAR(l.Get()->GetColor().a, c * c, 1e-4);
    // A side card's button must not take taps that are meant to turn the carousel.
    EXPECT_EQ(info.mMoreBtnBoxCollider.Get()->IsEnabled(), k == 0);
  }
  Control().ResetMats();
  for (const auto& m : Control().mMaterials) EXPECT_EQ(m->color, engine::Color::White());
}

TEST_F(CarouselTest, OnlyTheFrontMoreButtonAnswers) {
  Open(1);
  // The card of value 2 stands on the right: its "MoreBtn" does not take the tap.
  EXPECT_FALSE(widgets::Click(Path("RoomBtns/Btn1/Cartoon2/DownPanel/Rewards/MoreBtn")));
  EXPECT_TRUE(widgets::Click(Path("RoomBtns/Btn0/Cartoon1/DownPanel/Rewards/MoreBtn")));
  EXPECT_EQ(Calls(), (Strings{"GroundShow(1)"}));
}

TEST_F(CarouselTest, ShortDragTurnsBackWhenSlowAndStepsWhenQuick) {
  struct Case {
    double seconds;
    int index, disx, front;
  };
  // dx = +40 turns right: the left neighbour (slot 3, value 6) comes to the front.
  for (const Case& c : {Case{1.2, 0, 0, 1}, Case{0.8, 3, 300, 6}}) {
    SCOPED_TRACE(c.seconds);
    Open(1);
    DragFrom(0, 40);
    Run(c.seconds);
    widgets::UIPointer::Release();
    EXPECT_TRUE(Control().mMovingFlag);
    Run(0.55);
    EXPECT_FALSE(Control().mMovingFlag);
    EXPECT_EQ(Control().mCurIndex, c.index);
    EXPECT_EQ(Control().mCurDisx, c.disx);
    EXPECT_EQ(Front(), c.front);
    mCtrl->HideWnd();
  }
}

TEST_F(CarouselTest, DragReachingHalfAStepEndsItself) {
  Open(1);
  // 150 is exactly half of a 300 step. The next frame ends the drag and starts the move while the
  // finger is still down.
  DragFrom(0, 150);
  Frames(1);
  EXPECT_FALSE(Control().mDragingFlag);
  EXPECT_TRUE(Control().mMovingFlag);
  // The finger's further movement is ignored.
  widgets::UIPointer::Move({PointOf(0).x - 400, PointOf(0).y});
  Run(0.55);
  // The late release must not start a second move or change the target slot.
  widgets::UIPointer::Release();
  Frames(1);
  EXPECT_FALSE(Control().mMovingFlag);
  EXPECT_EQ(Control().mCurIndex, 3);
  EXPECT_EQ(Control().mCurDisx, 300);
  EXPECT_EQ(Front(), 6);
}

TEST_F(CarouselTest, DragEndWithoutMovementStepsToTheRightNeighbour) {
  Open(1);
  widgets::UIPointer::Press(PointOf(0));
  Control().OnDragStart();
  Control().OnDragEnd();
  widgets::UIPointer::Release();
  // Slot 0 rests at 0 and equally at 1200, a full turn. A move towards slot 1 starts from 1200, so
  // it runs down 300 to 900 and not up 900 from 0.
  EXPECT_EQ(Control().mMovingStartDisx, 1200);
  EXPECT_EQ(Control().mMovingEndDisx, 900);
  Run(0.55);
  EXPECT_EQ(Control().mCurIndex, 1);
  EXPECT_EQ(Control().mCurDisx, 900);
  EXPECT_EQ(Front(), 2);
  EXPECT_NEAR(Btn(1)->GetLocalPosition().y, -100, 1e-3);
  EXPECT_NEAR(Btn(1)->GetLocalScale().x, 1, 1e-4);
}

TEST_F(CarouselTest, PressesFollowTheMoveTable) {
  constexpr int a = 300;
  struct Case {
    int front, k, from, to;
  };
  // Columns are the front slot, the pressed slot, and the start and end distance. Slot 0 appears
  // as 0 or 4a, whichever end suits the direction; from slot 1 to slot 0 the path goes 3a to 4a.
  const Case cases[] = {{0, 1, 4 * a, 3 * a}, {0, 2, 0, 2 * a}, {0, 3, 0, a},     {1, 0, 3 * a, 4 * a},
                        {1, 2, 3 * a, 2 * a}, {1, 3, 3 * a, a}, {2, 0, 2 * a, 0}, {2, 1, 2 * a, 3 * a},
                        {2, 3, 2 * a, a},     {3, 0, a, 0},     {3, 1, a, 3 * a}, {3, 2, a, 2 * a}};
  Open(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.front) + " -> " + std::to_string(c.k));
    RoomBtnsControl& r = Control();
    // Puts the carousel at rest on the wanted slot without a move. The slot values carry over from
    // the case before, so the front value is read again each time.
    r.mCurIndex = c.front;
    r.mCurDisx = r.RestDisOf(c.front);
    r.SetDis(static_cast<float>(r.mCurDisx));
    const int v = r.mBtnsValue[c.front];
    r.OnClick(*Btn(c.k));
    ASSERT_TRUE(r.mMovingFlag);
    EXPECT_EQ(r.mMovingStartDisx, c.from);
    EXPECT_EQ(r.mMovingEndDisx, c.to);
    EXPECT_EQ(r.mCurIndex, c.k);
    // The right neighbour turns left (the back card prepared for that side), the rest right.
    const int opposite = c.k == (c.front + 1) % 4 ? v + 2 : v - 2;
    // Adding 5 before the remainder keeps the sum from going negative and wraps into 1 to 6: front
    // 1 turning right gives -1, then 4 % 6 + 1 = 5; front 6 turning left gives 8, then 13 % 6 + 1
    // = 2.
    EXPECT_EQ(r.mBtnsValue[(c.front + 2) % 4], (opposite + 5) % 6 + 1);
    Run(0.55);
    EXPECT_FALSE(r.mMovingFlag);
    // A move that ends at 4a is stored as 0, the same resting place.
    EXPECT_EQ(r.mCurDisx, c.to % (4 * a));
    EXPECT_NEAR(Btn(c.k)->GetLocalPosition().y, -100, 1e-3);
  }
}

TEST_F(CarouselTest, TapsActOnlyAtRest) {
  std::vector<int> chosen;
  Open(2);
  Control().mCallback = [&chosen](const GLOBAL::Params& p) { chosen.push_back(std::any_cast<int>(p[0])); };
  Control().OnClick(*Btn(1));  // a side card: the carousel turns
  ASSERT_TRUE(Control().mMovingFlag);
  // Slot 1 is already the current index although the move is still running, so it is the moving
  // flag that has to hold this tap back.
  Control().OnClick(*Btn(1));  // the new front card during the move
  EXPECT_TRUE(chosen.empty());
  Run(0.55);
  EXPECT_TRUE(widgets::Click(Path("RoomBtns/Btn1")));
  // The callback gets the card value 3, not the slot number 1.
  EXPECT_EQ(chosen, (std::vector<int>{3}));
}

TEST_F(CarouselTest, VoicePlaysOnlyWhenTheFrontValueChanges) {
  Open(1);
  // After SetFirstIndex the front voice always plays, even for the same card.
  Control().SetFirstIndex(1);
  EXPECT_EQ(Calls(), (Strings{"voice cartoon1"}));
  Calls().clear();

  // A cancelled drag: the same card comes back, no voice.
  DragFrom(0, 40);
  Run(1.2);
  widgets::UIPointer::Release();
  Run(0.55);
  // The voice depends on the value in front, so a move that ends on the same card stays silent.
  EXPECT_EQ(Control().mCurIndex, 0);
  EXPECT_TRUE(Calls().empty());

  // A turn away and back speaks twice.
  Control().OnClick(*Btn(1));
  Run(0.55);
  Control().OnClick(*Btn(0));
  Run(0.55);
  EXPECT_EQ(Calls(), (Strings{"voice cartoon2", "voice cartoon1"}));
}

}  // namespace
}  // namespace roomstest
