// The big-turntable panels on the manual clock, the manager's catch rules and start points,
// and the cost turntable.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "tables/ZR_BigTurntableConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/Engine.h"
#include "fx/BigTurntableManager.h"
#include "fx/EffectTest.h"

namespace {

using Manager = BigTurntableManager;
using Panel = BigTurntableManager::TurntablePanel;

// A panel template with n numbers; labels keep the width given (they do not grow with text).
std::string PanelTemplate(int n, int labelWidth) {
  // The array literal labels has four names, so n may be 1 to 4. Each number adds a label and an
  // icon sprite, and every entry ends with a comma, because the two backgrounds appended after the
  // loop close the list.
  std::string caida;
  static const char* const labels[4] = {"Num", "Num_2", "Num_3", "Num_4"};
  for (int i = 0; i < n; ++i) {
    caida += std::string(R"({"name": ")") + labels[i] +
             R"(", "components": [{"kind": "UILabel", "overflow": "ClampContent", "height": 30, "width": )" +
             std::to_string(labelWidth) + "}]},";
    caida += R"({"name": "daoju_tubiao_1_0)" + std::to_string(i + 1) +
             R"(", "components": [{"kind": "UISprite", "width": 76, "height": 76}]},)";
  }
  caida += R"({"name": "Bg1", "components": [{"kind": "UITexture"}]},
              {"name": "Bg2", "components": [{"kind": "UITexture"}]})";
  return R"({"name": "BigTurntable", "children": [
    {"name": "JLXG_donghua", "children": [
      {"name": "Panel", "components": [{"kind": "UIPanel"}], "children": [
        {"name": "JLXG_Yu", "children": [{"name": "JLXG_Yu_haiyao", "components": [{"kind": "UITexture"}]}]},
        {"name": "JLXG_panTexture", "children": [{"name": "JLXG_bilinbilin", "components": [{"kind": "Renderer"}]}]},
        {"name": "JiangLiXiaoGuo_CaiDa", "children": [)" +
         caida + R"(]}]},
      {"name": "JLXG_caihongquan", "components": [{"kind": "ParticleSystem"}]},
      {"name": "JLXG_xishexian", "components": [{"kind": "ParticleSystem"}]},
      {"name": "JLXG_xinxin", "components": [{"kind": "ParticleSystem"}]},
      {"name": "JLXG_baoza_xinxin", "components": [{"kind": "Renderer"}]}]}]})";
}

// The raw string needs the delimiter j: names such as "posui (1)" contain a closing parenthesis
// followed by a quote, which would end a plain raw string early. The clip lengths matter to the
// cost test, which steps to either side of 0.8 s for Open and 2 s for Close.
const char* const kCostTemplate = R"j({"name": "huafei_jiangpan", "children": [
  {"name": "JLXG_donghua", "components": [{"kind": "Animator", "defaultState": "Open", "states": [
      {"name": "Open", "length": 0.8}, {"name": "Close", "length": 2}]}], "children": [
    {"name": "huafei_baozha", "children": [
      {"name": "zi_baozha_panel_zi", "components": [{"kind": "UIPanel"}]},
      {"name": "huafei_baozha_panel", "components": [{"kind": "UIPanel"}]},
      {"name": "huafei_baozhalizi", "children": [
        {"name": "posui", "components": [{"kind": "ParticleSystem"}], "children": [
          {"name": "posui (1)", "components": [{"kind": "ParticleSystem"}]},
          {"name": "posui (2)", "components": [{"kind": "ParticleSystem"}]}]}]},
      {"name": "xingxing", "components": [{"kind": "ParticleSystem"}]}]},
    {"name": "huafei_pang", "children": [
      {"name": "JLXG_huafei_Panel", "components": [{"kind": "UIPanel"}], "children": [
        {"name": "Label", "components": [{"kind": "UILabel"}]}]},
      {"name": "JLXG_huafei_Panel2", "components": [{"kind": "UIPanel"}]},
      {"name": "huafei_lizi", "children": [
        {"name": "huafei_jiantou", "components": [{"kind": "ParticleSystem"}]},
        {"name": "huafei_jiantou (2)", "components": [{"kind": "ParticleSystem"}]},
        {"name": "Particle System", "components": [{"kind": "ParticleSystem"}]}]}]},
    {"name": "huafei_lizi (1)", "children": [
      {"name": "xingxing", "components": [{"kind": "ParticleSystem"}]}]}]}]})j";

// The sound names carry the row's ID and the word big or small, so a test can tell from the played
// name alone which row and which of its two sounds was used, for example "big10" or "small11".
ZR_BigTurntableConfig Row(int id, int showType, std::string icon) {
  ZR_BigTurntableConfig r;
  r.ID = id;
  r.ShowType = showType;
  r.Icon = std::move(icon);
  r.BigSound = "big" + std::to_string(id);
  r.SmallSound = "small" + std::to_string(id);
  return r;
}

// A turntable of 0 stands for a fish without one: CatchRules expects a catch of such a fish to be
// refused just like a catch of an unknown fish.
ZR_FishCfg Fish(int id, int turntable) {
  ZR_FishCfg f;
  f.FishID = id;
  f.BigTurntableID = turntable;
  return f;
}

std::string Png() {
  const unsigned char bytes[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    8,    0, 0, 0, 8};
  // The length is passed explicitly because the bytes include zeros; a string built from the bare
  // pointer would stop at the first of them.
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class TurntableTest : public fxtest::EffectTest {
 protected:
  // The cannon camera stands 1000 units right of the window layers' cameras, so a cannon
  // position reaches layer 1 moved 1000 to the left.
  static constexpr float CAMERA_X = 1000;

  // Templates, pictures, tables and the room are all in place before Initialize runs at the end.
  // The base SetUp comes first because the calls after it use what the fixture provides, such as
  // mRoom.
  void SetUp() override {
    EffectTest::SetUp();
    WriteBuiltin("OldEffects/BigTurntable/BigTurntable.prefab", PanelTemplate(1, 100));
    WriteBuiltin("OldEffects/BigTurntable/BigTurntable_2Reward.prefab", PanelTemplate(2, 100));
    WriteBuiltin("OldEffects/BigTurntable/BigTurntable_4Reward.prefab", PanelTemplate(4, 100));
    WriteBuiltin("OldEffects/BigTurntable/FishIcon/shark.png", Png());
    WriteBuiltin("OldEffects/BigTurntable/FishIcon/whale.png", Png());
    WriteBuiltin("huafei_jiangpan.prefab", kCostTemplate);
    // Row 10 is the only one with ShowType 1, so it alone gives the big show; the others give the
    // small one. Rows 35, 36 and 42 share their numbers with fish that CatchRules treats one by
    // one.
    Put<ZR_BigTurntableConfigManager>(std::vector<ZR_BigTurntableConfig>{
        Row(10, 1, "shark"), Row(11, 0, "whale"), Row(35, 0, "shark"), Row(36, 0, "shark"), Row(42, 0, "shark"),
        Row(50, 0, "whale")});
    // Fish 1 has no turntable, fish 2 leads to row 50 and fish 7 to row 11. Fish and row numbers
    // differ in the last two, so a mix-up of the two IDs would show in the recorded calls.
    Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{Fish(1, 0), Fish(2, 50), Fish(35, 35), Fish(36, 36),
                                                   Fish(42, 42), Fish(7, 11)});
    mRoom->mCannonCamera.Reset(&RoomCamera("CannonCamera", CAMERA_X));
    // Seat 0 at x = 700 in front of a camera at x = 1000 comes out at -300 in the window layer.
    // The four seats form a rectangle, 0 and 1 at the bottom, 2 and 3 at the top.
    mRoom->mCannonPos[0] = {CAMERA_X - 300, -300, 0};
    mRoom->mCannonPos[1] = {CAMERA_X + 300, -300, 0};
    mRoom->mCannonPos[2] = {CAMERA_X + 300, 300, 0};
    mRoom->mCannonPos[3] = {CAMERA_X - 300, 300, 0};
    mRoom->mMyChairID = 0;
    mGround.GroundID = 2;
    mGround.CoinItemType = 1;
    mRoom->mGroundCfg = &mGround;
    mRoom->mGroundID = 2;
    Turntable().Initialize();
  }
  static Manager& Turntable() { return Manager::Instance(); }
  // One frame of dt seconds, then the manager's step as the room phase runs it.
  static void Step(double dt) {
    // The clock moves before Update, so the manager sees the time at the end of this frame. The
    // tests count on that: after Step(0.25) a panel has lived 0.25 s.
    engine::Engine::Tick(dt);
    Turntable().Update();
  }
  // The lists hold pointers, so a reference taken here stays good when a later show adds another
  // panel, but not after Clear empties the list. at() throws on a missing panel instead of reading
  // past the end.
  static Manager::BigTurntableEffect& One(std::size_t i = 0) { return *Turntable().mBigTruntableEffects.at(i); }
  static Manager::BigTurntable2RewardEffect& Two(std::size_t i = 0) {
    return *Turntable().mBigTurntable2RewardEffects.at(i);
  }
  static Manager::BigTurntable4RewardEffect& Four(std::size_t i = 0) {
    return *Turntable().mBigTurntable4RewardEffects.at(i);
  }
  static std::string LabelText(const Panel& p, int i) { return p.mNum[i]->GetText(); }
  static float X(const engine::Ref<widgets::UILabel>& r) { return r->GetGameObject().GetLocalPosition().x; }
  static float X(const engine::Ref<widgets::UISprite>& r) { return r->GetGameObject().GetLocalPosition().x; }

  ZR_GroundCfg mGround;
};

// The default tolerance absorbs float rounding; callers widen it where the expected value is only
// nearly reached, as just before the end of the flight.
void ExpectVec(engine::Vector3 got, engine::Vector3 want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

TEST_F(TurntableTest, CountsUpHoldsAndFliesIntoTheCannon) {
  // Seat 1 on the own side, a small show: starts 25 inside the table at 0.8 size.
  Turntable().Show(11, 1, 0, 1000, 1, 0);
  ASSERT_EQ(Turntable().mBigTruntableEffects.size(), 1u);
  Panel& p = One();
  engine::GameObject* model = p.mModel.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(mSound->mPlayed, (std::vector<std::string>{"turntable:small11"}));
  EXPECT_EQ(p.mStatu, 1);
  EXPECT_EQ(LabelText(p, 0), "0");
  EXPECT_EQ(model->GetParent(), WindowManager::Instance().WndLayer(1));
  ExpectVec(model->GetPosition(), {300, -275, 0});
  ExpectVec(model->GetLocalScale(), {0.8f, 0.8f, 0.8f});
  EXPECT_EQ(p.mGoldIcon[0]->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(1));
  EXPECT_EQ(p.mIcon->GetTextureName(), "whale");

  // At 0.25 s the number is 250 and at 0.5 s it is the full 1000, so the count is not linear over
  // its half second. The panel then passes to state 2, the hold.
  Step(0.25);
  EXPECT_EQ(p.ShownNum(0), 250);
  EXPECT_EQ(LabelText(p, 0), "250");
  Step(0.25);  // 0.5 s
  EXPECT_EQ(p.mStatu, 2);
  EXPECT_EQ(LabelText(p, 0), "1,000");
  Step(0.5);
  EXPECT_EQ(LabelText(p, 0), "1,000");
  // The hold is measured from the end of the count at 0.5 s, not from the show, so at 3.25 s only
  // 2.75 s of its 3 s have gone.
  Step(2.25);  // 3.25 s: still holding
  EXPECT_EQ(p.mStatu, 2);
  Step(0.25);  // 3.5 s: 3 s of hold are over
  EXPECT_EQ(p.mStatu, 3);
  ExpectVec(model->GetPosition(), {300, -275, 0});
  // The flight takes 0.3 s and moves evenly. Half way, y lies between -275 and -300 at -287.5, and
  // the scale between 0.8 and 0.1 at 0.45.
  Step(0.15);  // half way
  ExpectVec(model->GetPosition(), {300, -287.5f, 0});
  ExpectVec(model->GetLocalScale(), {0.45f, 0.45f, 0.45f});
  // 0.295 of 0.3 s is 98.3 % of the way: y is about -299.6 and the scale about 0.112, hence the
  // wider tolerances. The object must still be visible in this frame.
  Step(0.145);  // just before the end: at the cannon, a tenth of the size
  ExpectVec(model->GetPosition(), {300, -300, 0}, 0.5f);
  ExpectVec(model->GetLocalScale(), {0.1f, 0.1f, 0.1f}, 0.015f);
  EXPECT_TRUE(model->GetActiveSelf());
  Step(0.01);  // 0.3 s of flight
  EXPECT_FALSE(model->GetActiveSelf());
  EXPECT_EQ(p.mStatu, 0);

  // Free again: the next show reuses the panel and its object; the picture of the same row
  // is not loaded anew.
  p.mIcon->SetTextureName("marker");
  // The panel is in state 0, so it counts as free and no second one is made. The marker name set
  // just before would be overwritten if the picture were loaded again.
  Turntable().Show(11, 1, 0, 5, 1, 0);
  EXPECT_EQ(Turntable().mBigTruntableEffects.size(), 1u);
  EXPECT_EQ(p.mModel.Get(), model);
  EXPECT_EQ(p.mIcon->GetTextureName(), "marker");
  EXPECT_EQ(LabelText(p, 0), "0");
}

TEST_F(TurntableTest, AHugeAmountIsNeverShownOutsideZeroAndItself) {
  // Both amounts are too large for exact fractions in floating point. The largest 64-bit value
  // even rounds up to 2^63 as a double, which no longer fits the type, so careless scaling could
  // overshoot the target or turn negative.
  const std::int64_t huge = std::int64_t{1} << 62;
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  Turntable().ShowFor4Reward(50, 0, 0, huge, max, 0, 3, 1, 2, 3, 4, 0);
  Panel& p = Four();
  const std::int64_t targets[4] = {huge, max, 0, 3};
  // 40 frames of 1/60 s make about 0.67 s, so the loop covers the whole 0.5 s count and some
  // frames of the hold after it.
  for (int frame = 0; frame < 40; ++frame) {
    Step(1.0 / 60);
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(p.ShownNum(i), 0) << "number " << i << " frame " << frame;
      EXPECT_LE(p.ShownNum(i), targets[i]) << "number " << i << " frame " << frame;
    }
    EXPECT_EQ(LabelText(p, 2), "0");  // a 0 in a later place stays "0" throughout
  }
  // After the count the stored numbers must equal the targets to the last unit, not the nearest
  // value that a floating-point type can hold.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.ShownNum(i), targets[i]);
  EXPECT_EQ(LabelText(p, 0), GLOBAL::NumToShowString(huge));
  EXPECT_EQ(LabelText(p, 1), GLOBAL::NumToShowString(max));
}

TEST_F(TurntableTest, ADelayedPanelWaitsAndTakesItsStackingValueWhenItComesIntoView) {
  // The last argument is the delay in seconds. Until it has passed, the panel sits in state 10
  // with no object, no sound and no place in the stacking count.
  Turntable().Show(11, 1, 0, 1000, 1, 1.0f);
  Panel& delayed = One(0);
  EXPECT_EQ(delayed.mStatu, 10);
  EXPECT_EQ(Turntable().mCount, 0);
  EXPECT_TRUE(mSound->mPlayed.empty());
  EXPECT_FALSE(delayed.mModel);

  Turntable().Show(11, 2, 0, 500, 1, 0);  // the waiting panel is not free: a second one
  ASSERT_EQ(Turntable().mBigTruntableEffects.size(), 2u);
  EXPECT_EQ(Turntable().mCount, 1);
  // Depth is 100 plus 5 for each panel already counted, plus 1 for this widget. The waiting panel
  // was not counted, so the second one gets 101, and the delayed one gets 106 when it starts.
  EXPECT_EQ(One(1).mResetDepth1->GetDepth(), 101);

  Step(0.5);
  EXPECT_EQ(delayed.mStatu, 10);
  Step(0.5);  // its delay is over: it starts with the counter's value and counts up from 0
  EXPECT_EQ(Turntable().mCount, 2);
  EXPECT_EQ(delayed.mStatu, 1);
  // The step that ends the delay only starts the count, so the number is still 0 here; 0.25 s
  // later it is 250, the same as for a panel shown at once.
  EXPECT_EQ(delayed.ShownNum(0), 0);
  EXPECT_EQ(delayed.mResetDepth1->GetDepth(), 106);
  Step(0.25);
  EXPECT_EQ(delayed.ShownNum(0), 250);
}

TEST_F(TurntableTest, TwoCatchesInOneFrameStackFiveApart) {
  for (std::uint32_t fishObj : {70u, 71u}) {
    CMD_S_DropItem drop;
    drop.dwFishObjID = fishObj;
    tagItemData item;
    item.iItemType = 2;
    item.iCount = 30;
    drop.stItem.push_back(item);
    // The drop has to arrive before the catch, because S_Catch looks the item up by the fish
    // object's number. Without a cached item, fish 36 would give no panel.
    Turntable().S_DropItem(drop);
    CMD_S_Catch catchCmd;
    catchCmd.stCatch.dwFishObjID = fishObj;
    catchCmd.stCatch.iFishID = 36;
    catchCmd.wChair = 1;
    EXPECT_TRUE(Turntable().S_Catch(catchCmd));
  }
  ASSERT_EQ(Turntable().mBigTruntableEffects.size(), 2u);
  const Panel& first = One(0);
  const Panel& second = One(1);
  EXPECT_EQ(first.mResetDepth1->GetDepth(), 101);
  EXPECT_EQ(first.mResetDepth1->GetSortingOrder(), 101);
  // The parts of one panel use orders 100 to 102. The next panel starts at 105, so a step of 5
  // keeps two stacked panels from mixing their layers.
  const int firstOrders[5] = {102, 100, 100, 102, 100};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(first.mResetDepth[i]->GetSortingOrder(), firstOrders[i]) << i;
    EXPECT_EQ(second.mResetDepth[i]->GetSortingOrder(), firstOrders[i] + 5) << i;
  }
  EXPECT_EQ(second.mResetDepth1->GetDepth(), 106);

  Turntable().Clear();  // the next panel after a clear is at 100 again
  EXPECT_TRUE(Turntable().mBigTruntableEffects.empty());
  Turntable().Show(11, 1, 0, 10, 1, 0);
  EXPECT_EQ(One().mResetDepth1->GetDepth(), 101);
}

TEST_F(TurntableTest, NumbersAreLaidOutFromTheWidgetsWidths) {
  // One number: icon 76 wide; the backgrounds are never narrower than 370.
  struct OneCase {
    int labelWidth;
    int x;
    int bg;
  };
  // With a label width w, x is (76 - w) / 2 cut toward zero: 211 gives -67.5 and so -67, 213 gives
  // -68. The background is w + 158, at least 370, so 212 is the last width that still gives the
  // minimum.
  for (const OneCase& c : {OneCase{211, -67, 370}, OneCase{212, -68, 370}, OneCase{213, -68, 371},
                           OneCase{250, -87, 408}, OneCase{10, 33, 370}}) {
    Turntable().Clear();
    Turntable().Show(11, 1, 0, 1000, 1, 0);
    Panel& p = One();
    p.mNum[0]->SetWidth(c.labelWidth);
    Step(0.1);  // the number changes, so the layout runs
    EXPECT_EQ(X(p.mNum[0]), c.x) << c.labelWidth;
    EXPECT_EQ(X(p.mGoldIcon[0]), c.x) << c.labelWidth;
    EXPECT_EQ(p.mNumBg1->GetWidth(), c.bg) << c.labelWidth;
    EXPECT_EQ(p.mNumBg2->GetWidth(), c.bg) << c.labelWidth;
  }

  // Two numbers: icon, number, gap, icon, number, centred; "/" cuts toward zero.
  struct TwoCase {
    int w1, w2;
    int icon1, num1, icon2, num2, bg;
  };
  // The row starts at -(w1 + w2 + 172) / 2, where 172 is two icons of 76 and a gap of 20. For 51
  // and 60 that is -141.5, cut to -141; then -141 + 76 = -65, -65 + 51 + 20 = 6 and 6 + 76 = 82.
  // The background is w1 + w2 + 254, at least 370.
  for (const TwoCase& c : {TwoCase{50, 60, -141, -65, 5, 81, 370}, TwoCase{51, 60, -141, -65, 6, 82, 370},
                           TwoCase{100, 60, -166, -90, 30, 106, 414}}) {
    Turntable().Clear();
    Turntable().ShowFor2Reward(50, 1, 0, 1000, 0, 1, 2, 0);
    Panel& p = Two();
    p.mNum[0]->SetWidth(c.w1);
    p.mNum[1]->SetWidth(c.w2);
    Step(0.6);  // the two-number panel lays out on every step, the last one of the count included
    EXPECT_EQ(X(p.mGoldIcon[0]), c.icon1) << c.w1;
    EXPECT_EQ(X(p.mNum[0]), c.num1) << c.w1;
    EXPECT_EQ(X(p.mGoldIcon[1]), c.icon2) << c.w1;
    EXPECT_EQ(X(p.mNum[1]), c.num2) << c.w1;
    EXPECT_EQ(p.mNumBg1->GetWidth(), c.bg) << c.w1;
  }

  // Four numbers: two rows laid out alike; the backgrounds take the wider row.
  Turntable().ShowFor4Reward(50, 1, 0, 1000, 1, 1, 1, 1, 2, 3, 4, 0);
  Panel& p = Four();
  // The rows are 50 + 60 and 150 + 70, each centred by its own widths: the first starts at -141,
  // the second at -196. The backgrounds are shared, so the wider row sets them to 220 + 254 = 474.
  const int widths[4] = {50, 60, 150, 70};
  for (int i = 0; i < 4; ++i) p.mNum[i]->SetWidth(widths[i]);
  Step(0.1);
  EXPECT_EQ(X(p.mGoldIcon[0]), -141);
  EXPECT_EQ(X(p.mGoldIcon[2]), (-150 - 70 - 172) / 2);
  EXPECT_EQ(X(p.mNum[3]), (-150 - 70 - 172) / 2 + 76 + 150 + 20 + 76);
  EXPECT_EQ(p.mNumBg1->GetWidth(), 150 + 70 + 254);
}

// S_Catch against the cached drops: which show each catch asks for, and the answer.
class RecTurntable : public BigTurntableManager {
 public:
  // The overrides only write down what they were asked for, so no panel is made and no sound
  // played. This one also records the viewer's seat after the slash; the two below leave it out,
  // and none records the delay.
  void Show(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num, int itemType, float) override {
    mCalls.push_back("Show " + std::to_string(ID) + " " + std::to_string(chair) + "/" + std::to_string(mychair) +
                     " " + std::to_string(num) + "@" + std::to_string(itemType));
  }
  void ShowFor2Reward(int ID, std::uint16_t chair, std::uint16_t, std::int64_t num, std::int64_t num2, int t1,
                      int t2, float) override {
    mCalls.push_back("Show2 " + std::to_string(ID) + " " + std::to_string(chair) + " " + std::to_string(num) + "@" +
                     std::to_string(t1) + " " + std::to_string(num2) + "@" + std::to_string(t2));
  }
  void ShowFor4Reward(int ID, std::uint16_t chair, std::uint16_t, std::int64_t n1, std::int64_t n2, std::int64_t n3,
                      std::int64_t n4, int t1, int t2, int t3, int t4, float) override {
    mCalls.push_back("Show4 " + std::to_string(ID) + " " + std::to_string(chair) + " " + std::to_string(n1) + "@" +
                     std::to_string(t1) + " " + std::to_string(n2) + "@" + std::to_string(t2) + " " +
                     std::to_string(n3) + "@" + std::to_string(t3) + " " + std::to_string(n4) + "@" +
                     std::to_string(t4));
  }
  std::vector<std::string> mCalls;
};

TEST_F(TurntableTest, CatchRules) {
  // Each bit fills one cache before the catch, except NoLucky, which takes the lucky score away
  // again. The bits combine freely, so a case can leave out exactly one part.
  enum Cache { Item = 1, Rough = 2, NoLucky = 4, Gold = 8, GoldType = 16, Hunt = 32, HuntType = 64 };
  constexpr int Magic = Gold | GoldType | Hunt | HuntType;
  struct Case {
    const char* name;
    int fishID;
    int caches;
    std::int64_t coin;
    bool result;
    const char* call;
  };
  // Each call text reads amount@type. In the rough case the parts are the coin with the ground's
  // coin type 1, the dropped item, the rough score and the lucky score. The result true means that
  // a show was asked for, as the zero-coin case makes plain.
  const Case cases[] = {
      {"no fish row", 99, Item | Rough | Magic, 100, false, ""},
      {"row without turntable", 1, Item | Rough | Magic, 100, false, ""},
      {"rough with item and lucky", 2, Rough | Item, 100, true, "Show4 50 3 100@1 40@121 600@500003 60@500004"},
      {"rough without item", 2, Rough | Magic, 100, false, ""},
      {"rough without lucky score", 2, Rough | NoLucky | Item, 100, false, ""},
      {"35 with item", 35, Item, 100, true, "Show2 35 3 100@6 40@121"},
      {"35 with a zero coin still asks", 35, Item, 0, true, "Show2 35 3 0@6 40@121"},
      {"35 without item", 35, Magic, 100, false, ""},
      {"36 with item", 36, Item, 100, true, "Show 36 3/2 40@121"},
      {"42 with item", 42, Item, 100, true, "Show 42 3/2 40@121"},
      {"42 without item", 42, Magic, 100, false, ""},
      {"other with all magic caches", 7, Magic | Item, 100, true, "Show2 11 3 500@5 800@500006"},
      {"other without the hunt type", 7, Gold | GoldType | Hunt, 100, false, ""},
      {"other without the gold", 7, GoldType | Hunt | HuntType, 100, false, ""},
  };
  auto& rec = BigTurntableManager::Install<RecTurntable>();
  // The viewer sits in seat 2 and the catcher in seat 3, so a swap of the two arguments would read
  // "2/3" instead of "3/2".
  mRoom->mMyChairID = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rec.mCalls.clear();
    // All cases share one fish object number. Anything a catch left behind would leak into the
    // next case, which is why the caches are checked for emptiness at the end of each round.
    const std::uint32_t f = 900;
    if (c.caches & Item) {
      CMD_S_DropItem drop;
      drop.dwFishObjID = f;
      tagItemData first, second;
      first.iItemType = 121;
      first.iCount = 40;
      second.iItemType = 122;
      second.iCount = 9;
      // Two items are dropped, but the expected calls mention only 40@121: the first item of the
      // list is the one that counts.
      drop.stItem = {first, second};
      rec.S_DropItem(drop);
    }
    if (c.caches & Rough) rec.AddCacheDropRoughScore(f, 600, 60);
    // AddCacheDropRoughScore stores the score and the lucky score together, so the state with only
    // one of them has to be made by emptying the second map. This must come after the call above.
    if (c.caches & NoLucky) rec.mCacheDropRoughLuckScores.clear();
    if (c.caches & Gold) rec.AddCacheDropMagicGold(f, 500);
    if (c.caches & GoldType) rec.AddCacheDropMagicGoldItemType(f, 5);
    if (c.caches & Hunt) rec.AddCacheDropMagicHuntScore(f, 800);
    if (c.caches & HuntType) rec.AddCacheDropMagicHuntScoreItemType(f, 500006);
    CMD_S_Catch catchCmd;
    catchCmd.stCatch.dwFishObjID = f;
    catchCmd.stCatch.iFishID = c.fishID;
    catchCmd.stCatch.lReceiveCoin = c.coin;
    catchCmd.wChair = 3;
    EXPECT_EQ(rec.S_Catch(catchCmd), c.result);
    // An empty call text stands for no show at all, so the list is compared with an empty one
    // rather than with one holding an empty string.
    EXPECT_EQ(rec.mCalls, c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    // Every cache is empty afterwards, whatever the outcome.
    EXPECT_TRUE(rec.mCacheDropItems.empty());
    EXPECT_TRUE(rec.mCacheDropRoughScores.empty());
    EXPECT_TRUE(rec.mCacheDropRoughLuckScores.empty());
    EXPECT_TRUE(rec.mCacheDropMagicGolds.empty());
    EXPECT_TRUE(rec.mCacheDropMagicGoldItemTypes.empty());
    EXPECT_TRUE(rec.mCacheDropMagicHuntScores.empty());
    EXPECT_TRUE(rec.mCacheDropMagicHuntScoreItemTypes.empty());
  }
}

TEST_F(TurntableTest, DropCachesKeepTheFirstItemAndTheLatestValue) {
  CMD_S_DropItem empty;
  empty.dwFishObjID = 5;
  // A drop without items leaves no entry; a stored blank item would look to a later catch like a
  // real drop.
  Turntable().S_DropItem(empty);
  EXPECT_TRUE(Turntable().mCacheDropItems.empty());
  CMD_S_DropItem drop;
  drop.dwFishObjID = 5;
  tagItemData a, b;
  a.iItemType = 3;
  a.iCount = 1;
  b.iItemType = 4;
  b.iCount = 2;
  drop.stItem = {a, b};
  Turntable().S_DropItem(drop);
  drop.stItem = {b};
  Turntable().S_DropItem(drop);
  // The first drop cached type 3, the head of its list. The second drop for the same fish replaces
  // it, so type 4 remains; the caches overwrite and do not keep the oldest entry.
  EXPECT_EQ(Turntable().mCacheDropItems.at(5).iItemType, 4);
  Turntable().AddCacheDropMagicGold(5, 1);
  Turntable().AddCacheDropMagicGold(5, 2);
  Turntable().AddCacheDropRoughScore(5, 10, 1);
  Turntable().AddCacheDropRoughScore(5, 20, 2);
  EXPECT_EQ(Turntable().mCacheDropMagicGolds.at(5), 2);
  EXPECT_EQ(Turntable().mCacheDropRoughScores.at(5), 20);
  EXPECT_EQ(Turntable().mCacheDropRoughLuckScores.at(5), 2);
}

TEST_F(TurntableTest, StartPointsForOwnAndOtherSeatsOnBothSides) {
  struct Case {
    int id;
    std::uint16_t chair, mychair;
    engine::Vector3 start;
    float scale;
  };
  // Cannons in layer 1: chair 0 (-300, -300), 1 (300, -300), 2 (300, 300), 3 (-300, 300).
  const Case cases[] = {
      {10, 0, 0, {0, 0, 0}, 1},          // own seat, big show: the middle at full size
      {10, 3, 3, {0, 0, 0}, 1},          // the same from a seat across the table
      {11, 0, 0, {-300, -275, 0}, 0.8f},  // own seat, small show: inside from the cannon
      {10, 1, 0, {300, -275, 0}, 0.8f},   // own side: +25
      {10, 2, 0, {300, 275, 0}, 0.8f},    // far side: -25
      {10, 3, 1, {-300, 275, 0}, 0.8f},   // 3 ^ 1 = 2: far side
      {10, 2, 3, {300, 325, 0}, 0.8f},    // 2 ^ 3 = 1: own side, +25
  };
  // These are the fixture's cannon positions less the camera's 1000 in x. Every flight ends at the
  // catcher's cannon, even when the panel starts in the middle of the screen.
  const engine::Vector3 cannons[4] = {{-300, -300, 0}, {300, -300, 0}, {300, 300, 0}, {-300, 300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chair) + " seen from " + std::to_string(c.mychair));
    // Clearing first makes One() the panel of this case; otherwise index 0 would still be the
    // panel of the first case.
    Turntable().Clear();
    mSound->mPlayed.clear();
    Turntable().Show(c.id, c.chair, c.mychair, 100, 1, 0);
    Panel& p = One();
    ExpectVec(p.mStartPos, c.start);
    ExpectVec(p.mStartScale, {c.scale, c.scale, c.scale});
    ExpectVec(p.mEndPos, cannons[c.chair]);
    ExpectVec(p.mEndScale, {0.1f, 0.1f, 0.1f});
    // The sound follows the row's type and not the seat: row 10 plays its big sound even for
    // another player's catch, although the panel then starts small at that player's cannon.
    EXPECT_EQ(mSound->mPlayed.at(0), c.id == 10 ? "turntable:big10" : "turntable:small11");
  }
}

TEST_F(TurntableTest, AMatchGroundShowsTheColourScoreIconOnOneNumberPanels) {
  // Only the room's ground number changes; the ground row still says 2 and coin type 1. The
  // one-number panel swaps its icon for type 500001, while the two-number panel keeps the types
  // passed in.
  mRoom->mGroundID = 100;
  Turntable().Show(11, 1, 0, 100, 1, 0);
  EXPECT_EQ(One().mGoldIcon[0]->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(500001));
  Turntable().ShowFor2Reward(50, 1, 0, 100, 5, 1, 2, 0);
  EXPECT_EQ(Two().mGoldIcon[0]->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(1));
  EXPECT_EQ(Two().mGoldIcon[1]->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(2));
}

TEST_F(TurntableTest, ShowsWithoutARowOrAmountDoNothing) {
  // The five calls fail for different reasons: row 0, amount 0, a row not in the table, a negative
  // first amount beside a valid second one, and a negative row number.
  Turntable().Show(0, 1, 0, 100, 1, 0);
  Turntable().Show(11, 1, 0, 0, 1, 0);
  Turntable().Show(12345, 1, 0, 100, 1, 0);
  Turntable().ShowFor2Reward(11, 1, 0, -5, 100, 1, 1, 0);
  Turntable().ShowFor4Reward(-1, 1, 0, 5, 1, 1, 1, 1, 1, 1, 1, 0);
  EXPECT_TRUE(Turntable().mBigTruntableEffects.empty());
  EXPECT_TRUE(Turntable().mBigTurntable2RewardEffects.empty());
  EXPECT_TRUE(Turntable().mBigTurntable4RewardEffects.empty());
  // A refused show must not raise the stacking count, or the next real panel would start 5 higher
  // than it should.
  EXPECT_EQ(Turntable().mCount, 0);
  EXPECT_TRUE(mSound->mPlayed.empty());
}

TEST_F(TurntableTest, APictureIsLoadedOnlyForAnotherRowAndUnloadedWithThePanel) {
  Turntable().Show(11, 1, 0, 100, 1, 0);
  Panel& p = One();
  EXPECT_EQ(p.mIcon->GetTextureName(), "whale");
  // One step for each stage: past the 0.5 s count, past the 3 s hold, and past the 0.3 s flight.
  Step(1);
  Step(3);
  Step(0.5);  // back to free
  ASSERT_EQ(p.mStatu, 0);
  Turntable().Show(10, 1, 0, 100, 1, 0);
  EXPECT_EQ(p.mIcon->GetTextureName(), "shark");
  // The reference does not keep the object alive; it turns false once the object is destroyed,
  // which lets the test see that Clear removed the model as well as the list entry.
  engine::Ref<engine::GameObject> model = p.mModel;
  Turntable().Clear();
  EXPECT_FALSE(model);
  EXPECT_EQ(Turntable().mCount, 0);
}

TEST_F(TurntableTest, AMissingTemplateShowsNothingAndBreaksNothing) {
  std::filesystem::remove(mRoot / "builtin/OldEffects/BigTurntable/BigTurntable.prefab");
  Turntable().Show(11, 1, 0, 100, 1, 0);
  EXPECT_TRUE(Logged("OldEffects/BigTurntable/BigTurntable Not Found!"));
  // The panel is added to the list even though its object could not be made, and it stays in the
  // free state. The step and the clear below run over this panel without a model.
  EXPECT_EQ(One().mStatu, 0);
  Step(1);
  Turntable().Clear();
}

TEST_F(TurntableTest, TheCostTurntableRisesFromItsOldToItsNewValue) {
  Turntable().ShowCostTurntableEffect(100, 250, {40, -200, 7});
  Manager::CostTurntableEffect& cost = Turntable().mCostTurntableEffect;
  engine::GameObject* model = cost.mModel.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(mSound->mPlayed, (std::vector<std::string>{"turntable:ice_dragon_warrior_reward"}));
  EXPECT_EQ(model->GetParent(), WindowManager::Instance().WndLayer(2));
  // The z of 7 given with the position is dropped: the effect is placed in the layer's plane at z
  // = 0.
  ExpectVec(model->GetPosition(), {40, -200, 0});
  EXPECT_EQ(cost.mNum->GetText(), "100");
  EXPECT_EQ(cost.mStatu, 1);
  EXPECT_EQ(cost.mAniCon->GetCurrentStateName(), "Open");
  const int panelOrders[4] = {54, 54, 51, 53};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cost.mPanels[i]->GetSortingOrder(), panelOrders[i]) << i;
  // The template has exactly eight particle systems and four panels, and each gets its own order
  // between 51 and 55. The index follows the manager's arrays, so a reordering there breaks these
  // lists.
  const int rendererOrders[8] = {55, 52, 52, 53, 52, 51, 51, 55};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cost.mRenderers[i]->GetSortingOrder(), rendererOrders[i]) << i;

  Step(0.75);
  EXPECT_EQ(cost.mNum->GetText(), "100");
  EXPECT_EQ(cost.mStatu, 1);
  Step(0.0625);  // past 0.8 s: the roll begins
  EXPECT_EQ(cost.mStatu, 2);
  // The roll starts in the frame that ended the opening, and the 0.0125 s beyond 0.8 s are not
  // carried over: 100 + 150 * 0.75 / 1.5 = 175, where carrying them would give 176.
  Step(0.75);  // half of the 1.5 s roll
  EXPECT_EQ(cost.mNum->GetText(), "175");
  // 1.4921875 of 1.5 s gives 249.2, shown as 249. The step sizes are sums of powers of two, so
  // they add up exactly and the next step lands on 1.5 s without rounding error.
  Step(0.7421875);
  EXPECT_EQ(cost.mNum->GetText(), "249");
  Step(0.0078125);  // 1.5 s of roll: the end number and the closing animation
  EXPECT_EQ(cost.mStatu, 3);
  EXPECT_EQ(cost.mNum->GetText(), "250");
  EXPECT_EQ(cost.mAniCon->GetCurrentStateName(), "Close");
  Step(1.9921875);
  EXPECT_TRUE(model->GetActiveSelf());
  Step(0.0078125);  // 2 s later: hidden
  EXPECT_EQ(cost.mStatu, 0);
  EXPECT_FALSE(model->GetActiveSelf());

  // A new show restarts it, on the same object; a clear of the room keeps it.
  Turntable().ShowCostTurntableEffect(250, 300, {0, 0, 0});
  // One second is longer than the 0.8 s opening, so the new show below interrupts one that is
  // already rolling and must go back to state 1 with its own start number.
  Step(1);
  Turntable().ShowCostTurntableEffect(300, 400, {0, 0, 0});
  EXPECT_EQ(cost.mStatu, 1);
  EXPECT_EQ(cost.mNum->GetText(), "300");
  Turntable().Clear();
  EXPECT_EQ(cost.mModel.Get(), model);
  EXPECT_EQ(cost.mStatu, 1);
}

}  // namespace

namespace {

// The panel templates shipped with the client have every part the panels look for.
TEST_F(TurntableTest, TheShippedPanelTemplatesHaveTheirParts) {
  // This replaces the folder of small templates written by SetUp and has to come before the first
  // show, since that is when a panel's template is loaded. FISH_SOURCE_DIR must be a string
  // literal, as it is joined to the path at compile time.
  engine::Files::SetBuiltinDir(FISH_SOURCE_DIR "/assets/builtin");
  Turntable().Show(11, 1, 0, 100, 1, 0);
  Turntable().ShowFor2Reward(11, 1, 0, 100, 5, 1, 2, 0);
  Turntable().ShowFor4Reward(11, 1, 0, 100, 5, 6, 7, 1, 2, 3, 4, 0);
  const Panel* panels[3] = {&One(), &Two(), &Four()};
  for (const Panel* p : panels) {
    SCOPED_TRACE(p->Numbers());
    // Without a model the checks below would read through an empty reference, so this one ends the
    // test, while the others go on and report every part that is absent.
    ASSERT_TRUE(p->mModel);
    EXPECT_TRUE(p->mModel->GetActiveSelf());
    EXPECT_TRUE(p->mIcon);
    EXPECT_TRUE(p->mNumBg1);
    EXPECT_TRUE(p->mNumBg2);
    EXPECT_TRUE(p->mResetDepth1);
    for (const auto& r : p->mResetDepth) EXPECT_TRUE(r);
    // Only the first Numbers() places belong to a panel of this size, so the loop stops there.
    for (int i = 0; i < p->Numbers(); ++i) {
      EXPECT_TRUE(p->mNum[i]) << i;
      EXPECT_TRUE(p->mGoldIcon[i]) << i;
    }
  }
  // 0.6 s is past the 0.5 s count, so the last of the four labels must show its full amount.
  Step(0.6);
  EXPECT_EQ(Four().mNum[3]->GetText(), "7");
}

}  // namespace
