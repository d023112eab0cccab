// The face effects: face ids to effect kinds, seats seen from the own chair, the throw's
// flight and frames, face models kept per face, bubble sizes, and what peers cannot make it do.

#include <gtest/gtest.h>

#include <fstream>

#include "lobby/BackgroundWnd.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundFaceEffectWndController.h"
#include "roomui/RoomChatKit.h"

namespace roomchattest {
namespace {

using Wnd = GroundFaceEffectWnd;

class GroundFaceEffectWndTest : public RoomChatTest {
 protected:
  // The face table is filled before the window is shown, and the window is shown before a test
  // asks for effects, because requests to a hidden window are dropped.
  void SetUp() override {
    RoomChatTest::SetUp();
    FaceTable(99);
    Ctl().ShowWnd();
  }
  GroundFaceEffectWndController& Ctl() { return GroundFaceEffectWndController::Instance(); }
  Wnd& W() { return GroundFaceEffectWnd::Instance(); }
  // Counts the objects that are playing. Finished objects stay in their list for reuse, so a
  // list's size tells how many were created and this tells how many are in use.
  static int Busy(const std::vector<std::unique_ptr<Wnd::CartoonEffect>>& list) {
    int n = 0;
    for (auto& e : list) n += e->mStatu != 0;
    return n;
  }
};

TEST_F(GroundFaceEffectWndTest, FaceIdsPickTheirEffectKind) {
  AddFaceModel(5);
  Ctl().ShowEffect(0, 1, 103);
  Ctl().ShowEffect(0, 1, 100);
  Ctl().ShowEffect(0, 1, 101);
  Ctl().ShowEffect(0, 1, 102);
  // The four thrown faces must start four effects in all; the next check rules out that they all
  // landed in the first list.
  EXPECT_EQ(Busy(W().mEffect1s) + Busy(W().mEffect2s) + Busy(W().mEffect3s) + Busy(W().mEffect4s), 4);
  EXPECT_EQ(Busy(W().mEffect1s), 1);
  Ctl().ShowEffect(1, 1, 5);  // bottom row: kind 5
  Ctl().ShowEffect(2, 2, 5);  // top row: kind 6
  ASSERT_EQ(W().mEffect5s.size(), 1u);
  ASSERT_EQ(W().mEffect6s.size(), 1u);
  EXPECT_EQ(W().mEffect5s[0]->mIcon, "Ground_Face_05");
  EXPECT_EQ(W().mEffect5s[0]->mGo.Get()->GetLocalPosition().x, 307);
  EXPECT_EQ(W().mEffect6s[0]->mGo.Get()->GetLocalPosition().y, 224);
}

TEST_F(GroundFaceEffectWndTest, SeatsAreSeenFromTheOwnChair) {
  // A chair's seat is its distance from the own chair, wrapping after four. With the own chair at
  // 2, chair 0 is (0 - 2 + 4) % 4 = seat 2, and chair 2 itself is seat 0, so the throw starts at
  // position 0 and ends at position 2.
  RoomPlayPhase::Instance().mMyChairID = 2;
  Ctl().ShowWordEffect(0, 2, "hi|0");
  EXPECT_TRUE(W().mWordEffect[2].mGo.Get()->GetActiveSelf());  // chair 0 sits top right
  Ctl().ShowEffect(2, 0, 103);
  const auto& throwFx = *W().mEffect1s[0];
  EXPECT_EQ(throwFx.mStartPos.x, Wnd::Effect1StartPos[0].x);
  EXPECT_EQ(throwFx.mStartPos.y, Wnd::Effect1StartPos[0].y);
  EXPECT_EQ(throwFx.mEndPos.x, Wnd::Effect1EndPos[2].x);
  EXPECT_EQ(throwFx.mEndPos.y, Wnd::Effect1EndPos[2].y);
}

TEST_F(GroundFaceEffectWndTest, AThrowFliesHalfASecondThenShows27Frames) {
  Ctl().ShowEffect(0, 2, 100);  // kind 2
  auto& e = *W().mEffect2s[0];
  EXPECT_EQ(e.mCartoonIcon.Get()->GetSpriteName(), "type1cartoon2_fly");
  EXPECT_TRUE(e.mSound1.Get()->GetActiveSelf());
  // The flight takes 0.5 s, so 0.25 s is its middle. The next step brings the total to 0.51 s,
  // which lands the throw: the flying sprite gives way to frame 0 and the first sound object to
  // the second.
  Frames(1, 0.25);
  const auto mid = e.mGo.Get()->GetLocalPosition();
  EXPECT_NEAR(mid.x, 0, 0.01);  // halfway from -328 to +328
  Frames(1, 0.26);
  EXPECT_EQ(e.mStatu, 2);
  EXPECT_EQ(e.mCartoonIcon.Get()->GetSpriteName(), "type1cartoon2_0");
  EXPECT_FALSE(e.mSound1.Get()->GetActiveSelf());
  EXPECT_TRUE(e.mSound2.Get()->GetActiveSelf());
  Frames(1, 0.05);  // too soon for a frame
  EXPECT_EQ(e.mCartoonIcon.Get()->GetSpriteName(), "type1cartoon2_0");
  // Together with the 0.05 s before, 0.081 s have passed since the landing, enough for one frame
  // step.
  Frames(1, 0.031);
  EXPECT_EQ(e.mCartoonIcon.Get()->GetSpriteName(), "type1cartoon2_1");
  // 25 steps lead from frame 1 to frame 26. The step after them still writes the name of sprite 27
  // but ends the effect in the same tick, so the frames that stay on screen are 0 to 26, which
  // makes 27.
  for (int i = 2; i <= 26; ++i) Frames(1, 0.081);
  EXPECT_EQ(e.mCartoonIcon.Get()->GetSpriteName(), "type1cartoon2_26");
  Frames(1, 0.081);
  EXPECT_EQ(e.mCartoonIcon.Get()->GetSpriteName(), "type1cartoon2_27");
  EXPECT_EQ(e.mStatu, 0);
  EXPECT_FALSE(e.mGo.Get()->GetActiveSelf());
}

TEST_F(GroundFaceEffectWndTest, TwoThrowsAtOnceUseTwoObjects) {
  Ctl().ShowEffect(0, 2, 103);
  Ctl().ShowEffect(1, 3, 103);
  ASSERT_EQ(W().mEffect1s.size(), 2u);
  EXPECT_EQ(Busy(W().mEffect1s), 2);
  // Half a second of flight and 27 frames of about 0.08 s come to roughly 2.7 s, so both throws
  // are over after 3 s.
  Run(3);
  EXPECT_EQ(Busy(W().mEffect1s), 0);
}

TEST_F(GroundFaceEffectWndTest, FaceModelsAreKeptPerFace) {
  AddFaceModel(7);
  AddFaceModel(8);
  Ctl().ShowEffect(0, 0, 7);
  // Long enough for the effect to finish, which leaves its object idle with the model still on it.
  // An idle object is taken again for the same face; another face gets a new object.
  Run(3.6);
  Ctl().ShowEffect(0, 0, 7);
  ASSERT_EQ(W().mEffect5s.size(), 1u);  // reused
  Run(3.6);
  Ctl().ShowEffect(0, 0, 8);
  ASSERT_EQ(W().mEffect5s.size(), 2u);  // the free object holds face 7
  EXPECT_EQ(W().mEffect5s[1]->mIcon, "Ground_Face_08");
  ASSERT_NE(W().mEffect5s[1]->mModel.Get(), nullptr);
  // The model must hang under its own effect object, or it would not move and hide with it.
  EXPECT_EQ(W().mEffect5s[1]->mModel.Get()->GetParent(), W().mEffect5s[1]->mGo.Get());
}

TEST_F(GroundFaceEffectWndTest, BubblesTakeTheSmallOrTheLargeForm) {
  struct Case {
    float width;
    int slot;
    int w, h;
    float y;
  };
  // The bubble is 50 wider than its text and at least 100: 10 gives 100, 51 gives 101. Text up to
  // 219 takes the height of 60, and from 220 on it is 130. Slots 0 and 1 have the label above the
  // origin, slots 2 and 3 below it.
  for (const Case& c : {Case{219, 0, 269, 60, 85}, Case{220, 1, 270, 130, 125}, Case{220, 2, 270, 130, -125},
                        Case{10, 3, 100, 60, -95}, Case{50, 0, 100, 60, 85}, Case{51, 0, 101, 60, 85}}) {
    const Wnd::BubbleForm f = Wnd::BubbleSize(c.width, c.slot);
    EXPECT_EQ(f.width, c.w) << c.width;
    EXPECT_EQ(f.height, c.h) << c.width;
    EXPECT_FLOAT_EQ(f.labelY, c.y) << c.width;
  }
  Ctl().ShowWordEffect(1, 0, "ok|0");
  EXPECT_EQ(W().mWordEffect[1].mBg.Get()->GetWidth(), 100);
  Ctl().ShowWordEffect(1, 0, "");
  EXPECT_TRUE(W().mWordEffect[1].mGo.Get()->GetActiveSelf());  // an empty text changes nothing
  Run(3.6);
  EXPECT_FALSE(W().mWordEffect[1].mGo.Get()->GetActiveSelf());
}

// Chair 7 is tried both as sender and as target. The empty list for kind 5 shows that a face
// without a table row or a model leaves no idle object behind either.
TEST_F(GroundFaceEffectWndTest, UnknownFacesFacesWithoutModelsAndStrayChairsPlayNothing) {
  Ctl().ShowEffect(1, 1, 250);   // not in the face table
  Ctl().ShowEffect(1, 1, 9);     // no model
  Ctl().ShowEffect(7, 1, 103);   // no such chair
  Ctl().ShowEffect(1, 7, 103);
  Ctl().ShowWordEffect(7, 0, "hi|0");
  EXPECT_TRUE(W().mEffect5s.empty());
  EXPECT_EQ(Busy(W().mEffect1s), 0);
  for (auto& w : W().mWordEffect) EXPECT_FALSE(w.mGo.Get()->GetActiveSelf());
}

TEST_F(GroundFaceEffectWndTest, ABurstOfPeerFacesIsHeldAtTheCap) {
  // A low cap lets twenty requests overrun it. No time passes inside the loop, so no object
  // becomes free and the requests beyond the third of each kind are dropped.
  Wnd::MAX_EFFECTS_PER_KIND = 3;
  AddFaceModel(4);
  for (int i = 0; i < 20; ++i) {
    Ctl().ShowEffect(1, 2, 100);
    Ctl().ShowEffect(1, 1, 4);
  }
  EXPECT_EQ(W().mEffect2s.size(), 3u);
  EXPECT_EQ(W().mEffect5s.size(), 3u);
  Run(3.6);
  Ctl().ShowEffect(1, 2, 100);  // freed objects take new requests
  EXPECT_EQ(Busy(W().mEffect2s), 1);
}

TEST_F(GroundFaceEffectWndTest, RequestsWhileHiddenAreDroppedAndHidingStopsEffects) {
  Ctl().ShowEffect(0, 1, 103);
  Ctl().HideWnd();
  EXPECT_EQ(Busy(W().mEffect1s), 0);
  // Both requests reach a hidden window. Showing it again must not play them late, so they are
  // dropped, not queued.
  Ctl().ShowEffect(0, 1, 103);
  Ctl().ShowWordEffect(0, 0, "hi|0");
  Ctl().ShowWnd();
  EXPECT_EQ(Busy(W().mEffect1s), 0);
  for (auto& w : W().mWordEffect) EXPECT_FALSE(w.mGo.Get()->GetActiveSelf());
}

TEST_F(GroundFaceEffectWndTest, UnderTheFestivalSwitchThrownFacesPlayFestivalEmojis) {
  BackgroundWnd::IS_SHOW_FESTIVALEFFECT = true;
  for (int k = 1; k <= 4; ++k) {
    const std::string name = "FestivalEmojiEffect" + std::to_string(k);
    // The prefab has to be on disk before the first ShowEffect that needs it. The temporary stream
    // closes at the end of this statement, which writes the file out in full.
    std::ofstream(mRoot / "builtin" / (name + ".prefab"))
        << R"({"name": ")" << name << R"(", "components": [{"kind": "UIPanel", "depth": 0}], "children": [)"
        << R"({"name": "Fly", "components": [{"kind": "UISprite", "atlas": "room", "sprite": "fly", "width": 10, "height": 10}]},)"
        << R"({"name": "Icon", "components": [{"kind": "UISprite", "atlas": "room", "sprite": "icon", "width": 10, "height": 10}]}]})";
  }
  // The festival numbers differ from the cartoon lists: face 100 takes prefab 1 though its cartoon
  // is kind 2, and face 103 takes prefab 4 though its cartoon is kind 1.
  Ctl().ShowEffect(0, 2, 100);
  Ctl().ShowEffect(0, 2, 103);
  ASSERT_EQ(W().mFestivalEmojiEffects.size(), 2u);
  EXPECT_EQ(Busy(W().mEffect2s), 0);
  auto& e = *W().mFestivalEmojiEffects[0];
  EXPECT_EQ(e.mEffectName, "FestivalEmojiEffect1");
  EXPECT_EQ(W().mFestivalEmojiEffects[1]->mEffectName, "FestivalEmojiEffect4");
  EXPECT_FLOAT_EQ(e.mStartPos.y, -265);
  EXPECT_FLOAT_EQ(e.mEndPos.y, 265);
  // Just past the half second of flight: the landing icon is on and the flying one is off.
  Frames(1, 0.51);
  EXPECT_EQ(e.mIcon.Get()->GetSpriteName(), "FestivalEmoji_Type2Icon1_1");
  EXPECT_TRUE(e.mIcon.Get()->GetGameObject().GetActiveSelf());
  EXPECT_FALSE(e.mCartoonIcon.Get()->GetGameObject().GetActiveSelf());
  Run(2.3);
  EXPECT_EQ(e.mStatu, 0);
  // Reuse goes by prefab name, so other chairs don't matter: face 100 finds the idle
  // FestivalEmojiEffect1 and the list stays at two.
  Ctl().ShowEffect(1, 3, 100);
  EXPECT_EQ(W().mFestivalEmojiEffects.size(), 2u);  // the idle one of that name is reused
}

}  // namespace
}  // namespace roomchattest
