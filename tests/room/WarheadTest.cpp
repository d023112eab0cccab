// Warhead targeting on the frame clock: opening the panel with its markers over reward fish,
// the press that asks for the kill, markers following and losing their fish, and the confirmed
// kills' flights, landings, turntables and callbacks.

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "LaserKit.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomBattleScene.h"
#include "room/WarheadManager.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace basetest {
namespace {

class WarheadTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    mSocket = &RoomSocketManager::Install<LaserSocket>();
    mFish = &ZR_FishManager::Install<LaserFish>();
    SoundManager::Install<LaserSound>();
    BigTurntableManager::Install<RecTurntable>();
    WarheadManager::Install<WarheadManager>();
    std::vector<ZR_ConstantConfig> constants(1);
    // Five distinct ids, so a trace entry tells which column was read: item 101 gives 11, item 104
    // gives 14 and the tutorial gives 10.
    constants[0].ID = 1;
    constants[0].Bullet0BigTurntableID = 10;
    constants[0].Bullet1BigTurntableID = 11;
    constants[0].Bullet2BigTurntableID = 12;
    constants[0].Bullet3BigTurntableID = 13;
    constants[0].Bullet4BigTurntableID = 14;
    Put<ZR_ConstantConfigManager>(constants);
    std::vector<ZR_FishCfg> fish(2);
    fish[0].FishID = 1;
    // Only fish type 1 is a reward fish. Type 2 leaves the flag at its default and must never get
    // a marker.
    fish[0].IsReward = 1;
    fish[1].FishID = 2;
    Put<ZR_FishCfgManager>(fish);
    // The name and the scale are what the landing case looks for under the effect root.
    WriteBuiltin("OldEffects/Warhead/WarheadExplosion.prefab", R"({"name": "Boom", "scale": [4, 4, 4]})");
    // One camera plays every role, so mapping between planes leaves a point where it is and cases
    // can compare marker and warhead positions with fish positions directly.
    mCamera = &MakeCamera("Camera");
    mEffectRoot = &engine::GameObject::Create("SceneEffect");
    Bind(0);
  }

  // The room of my chair with fresh panels handed to the manager.
  void Bind(std::uint16_t myChair) {
    // May be called again within a case to change the chair; each call makes new panels, while the
    // camera and the effect root stay the same.
    PlayGround({Ground(3, 3)}, myChair);
    Room().fishCamera(mCamera);
    Room().sceneUIEffectCamera(mCamera);
    Room().sceneEffectCamera(mCamera);
    Room().sceneEffectRoot(mEffectRoot);
    mPanel = &engine::GameObject::Create("WarheadLockingPanel");
    engine::GameObject& bg = engine::GameObject::Create("Bg", mPanel);
    engine::GameObject::Create("sound_bg", &bg).AddComponent<engine::AudioSource>();
    engine::GameObject::Create("Cannon1", mPanel);
    engine::GameObject::Create("Cannon2", mPanel);
    // The one marker the panel starts with. Further markers are cloned from it and must keep its
    // scale of 3.
    engine::GameObject::Create("Others", mPanel).SetLocalScale({3, 3, 3});
    mFirePanel = &engine::GameObject::Create("WarheadFirePanel");
    // Flights start from this position, away from the origin so that a start at zero would be
    // noticed.
    mFirePanel->SetPosition({0, -60, 0});
    engine::GameObject& init = engine::GameObject::Create("Init", mFirePanel);
    // The length of this state sets the landing time: about 1 s of flight plus 0.4 s.
    init.AddComponent<engine::Animator>().AddState("Down", 0.4);
    engine::GameObject& lashen = engine::GameObject::Create("lashenkongzhi", &init);
    engine::GameObject& jiao = engine::GameObject::Create("jiaodukongzhi", &lashen);
    engine::GameObject::Create("Texture", &jiao).AddComponent<widgets::UISprite>();
    Warheads().Init(mPanel, mCamera, mCamera, mFirePanel);
    // Drops whatever building the room and panels recorded, so a case sees only its own entries.
    Trace().clear();
  }
  static WarheadManager& Warheads() { return WarheadManager::Instance(); }
  ZR_Fish& FishAt(std::uint32_t id, int fishID, engine::Vector3 pos) {
    // Listing a fish does not tell the warhead manager about it; a case that needs that calls
    // FishAdd itself.
    return mFish->AddListed(id, ZR_FishCfgManager::Instance().GetItem(fishID), pos);
  }
  void Frame(double dt = 0.01) {
    // The clock moves first, so the manager's update works with the new frame's time.
    engine::Engine::Tick(dt);
    Warheads().Update();
  }
  void RunFor(double seconds) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient just under a whole number does
    // not lose a frame: 1.02 s gives 102 frames.
    for (int i = 0, n = static_cast<int>(seconds / 0.01 + 0.5); i < n; ++i) Frame();
  }
  std::vector<std::uint32_t> ShownFish() const {
    std::vector<std::uint32_t> out;
    // Ids come out in marker order, which the cases compare exactly; hidden markers are skipped
    // but keep their slots.
    for (const auto& m : Warheads().mOthers)
      if (m.mIsShow) out.push_back(m.mFishID);
    return out;
  }
  static CMD_S_UseItemKillFish Kill(std::uint16_t chair, int itemType, std::uint32_t fish,
                                    std::int64_t coin) {
    CMD_S_UseItemKillFish cmd;
    cmd.wChair = chair;
    cmd.iItemType = itemType;
    cmd.stCatch.dwFishObjID = fish;
    cmd.stCatch.iFishID = 1;
    // Record positions are in hundredths of a unit, so this is the point (10, -5).
    cmd.stCatch.iPosX = 1000;
    cmd.stCatch.iPosY = -500;
    cmd.stCatch.lReceiveCoin = coin;
    return cmd;
  }
  // A callback that counts its calls and keeps the fish of the record it gets.
  GLOBAL::Callback Count(std::vector<std::uint32_t>& into) {
    // The pointer form of any_cast yields null on a type mismatch, so either record type can be
    // tried without throwing. The vector is held by reference and must outlive any flight that
    // still has to land.
    return [&into](const GLOBAL::Params& p) {
      if (const auto* cmd = std::any_cast<CMD_S_UseItemKillFish>(&p.at(0)))
        into.push_back(cmd->stCatch.dwFishObjID);
      else if (const auto* guide = std::any_cast<CMD_S_WarheadGuideKillFish>(&p.at(0)))
        into.push_back(guide->stCatch.dwFishObjID);
    };
  }

  // The fixture frees none of these. The first two point at the installed managers, and the last
  // two are replaced by each Bind.
  LaserSocket* mSocket = nullptr;
  LaserFish* mFish = nullptr;
  engine::Camera* mCamera = nullptr;
  engine::GameObject* mEffectRoot = nullptr;
  engine::GameObject* mPanel = nullptr;
  engine::GameObject* mFirePanel = nullptr;
};

TEST_F(WarheadTest, OpeningMarksEveryRewardFishWithClonesWhenShort) {
  FishAt(1, 1, {10, 0, 0});
  FishAt(2, 2, {20, 0, 0});  // no reward fish
  FishAt(3, 1, {30, 0, 0});
  FishAt(4, 1, {40, 0, 0});
  ASSERT_EQ(Warheads().mOthers.size(), 1u);
  EXPECT_FALSE(mPanel->GetActiveSelf());
  EXPECT_FALSE(mPanel->Find("Bg/sound_bg")->GetActiveSelf());

  // Set before opening, because the panel's sound is expected to carry this volume once shown.
  SoundManager::Instance().mSoundVolume = 0.5f;
  Warheads().Show(101, false);
  EXPECT_TRUE(Warheads().IsAiming());
  EXPECT_TRUE(mPanel->GetActiveSelf());
  EXPECT_TRUE(mPanel->Find("Bg/sound_bg")->GetActiveSelf());
  EXPECT_FLOAT_EQ(Warheads().msound_bg->GetVolume(), 0.5f);
  EXPECT_TRUE(mPanel->FindChild("Cannon1")->GetActiveSelf());  // an even chair's side
  EXPECT_FALSE(mPanel->FindChild("Cannon2")->GetActiveSelf());
  EXPECT_EQ(ShownFish(), (std::vector<std::uint32_t>{1, 3, 4}));
  // Three reward fish and one marker to start with, so two were cloned.
  ASSERT_EQ(Warheads().mOthers.size(), 3u);
  for (const auto& m : Warheads().mOthers) {
    EXPECT_EQ(m.mGo->GetParent(), mPanel);
    EXPECT_EQ(m.mGo->GetLocalScale(), (engine::Vector3{3, 3, 3}));
  }

  // Opening while open changes nothing; a reward fish born meanwhile gets a marker.
  Warheads().Show(102, false);
  EXPECT_EQ(Warheads().mItemType, 101);
  EXPECT_EQ(Warheads().mOthers.size(), 3u);
  Warheads().FishAdd(&FishAt(5, 1, {50, 0, 0}));
  Warheads().FishAdd(&FishAt(6, 2, {60, 0, 0}));
  EXPECT_EQ(ShownFish(), (std::vector<std::uint32_t>{1, 3, 4, 5}));

  // Markers are placed on the next update; one whose fish dies is hidden then.
  EXPECT_NE(Warheads().mOthers[0].mGo->GetPosition().x, 10);
  // Two ways to lose a fish: still listed but dying, and no longer in the list. Both must hide the
  // marker.
  mFish->GetFish(3)->mFishStatu = ZR_EFishStatu::InDeath;
  mFish->Remove(4);  // gone
  Frame();
  EXPECT_EQ(ShownFish(), (std::vector<std::uint32_t>{1, 5}));
  EXPECT_NEAR(Warheads().mOthers[0].mGo->GetPosition().x, 10, 1e-3);
  // Fish 5 is still at index 3, since the hidden markers of fish 3 and 4 keep their places.
  EXPECT_NEAR(Warheads().mOthers[3].mGo->GetPosition().x, 50, 1e-3);

  // Closed and opened again, the markers are reused.
  Warheads().Hide();
  EXPECT_FALSE(mPanel->GetActiveSelf());
  Warheads().Show(101, false);
  // Only fish 1 and 5 need a marker now, yet the count stays at four: none is cloned and none is
  // dropped.
  EXPECT_EQ(Warheads().mOthers.size(), 4u);

  // An odd chair sees its launcher on the other side.
  Bind(1);
  Warheads().Show(101, false);
  EXPECT_FALSE(mPanel->FindChild("Cannon1")->GetActiveSelf());
  EXPECT_TRUE(mPanel->FindChild("Cannon2")->GetActiveSelf());
}

TEST_F(WarheadTest, APressAsksForTheKillOfItsFish) {
  FishAt(1, 1, {1.239f, -2.5f, 0});
  FishAt(3, 1, {30, 0, 0});
  Warheads().Show(103, false);
  engine::GameObject& second = *Warheads().mOthers[1].mGo;
  Warheads().OnPressOtherInfo(second, false);  // a release does nothing
  EXPECT_TRUE(mSocket->mCalls.empty());
  InterimManager::Instance().mIsShow = true;  // nor a press during the fish-tide wave
  Warheads().OnPressOtherInfo(second, true);
  EXPECT_TRUE(mSocket->mCalls.empty());
  InterimManager::Instance().mIsShow = false;
  Warheads().OnPressOtherInfo(*Warheads().mOthers[0].mGo, true);
  // The position goes out in hundredths with the fraction cut off: 1.239 becomes 123, not 124.
  EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"UseItem:103,1@123,-250,0"}));
  EXPECT_FALSE(Warheads().IsAiming());
  EXPECT_FALSE(mPanel->GetActiveSelf());
  Warheads().OnPressOtherInfo(second, true);  // targeting is over
  EXPECT_EQ(mSocket->mCalls.size(), 1u);

  // The tutorial's warhead marks the guide finished.
  Warheads().Show(0, true);
  // Removed after opening and with no update in between, so the marker is still shown and the
  // press itself has to notice that the fish is gone. Targeting stays open, which lets the next
  // press succeed.
  mFish->Remove(3);
  Warheads().OnPressOtherInfo(*Warheads().mOthers[1].mGo, true);  // its fish is gone
  EXPECT_EQ(mSocket->mCalls.size(), 1u);
  Warheads().OnPressOtherInfo(*Warheads().mOthers[0].mGo, true);
  // The guide request carries no item type, unlike the one above.
  EXPECT_EQ(mSocket->mCalls.back(), "Guide:1@123,-250,0");
  EXPECT_TRUE(
      PlayerDataGLOBAL::PSF_IsFinishWarheadGuide(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag));
}

TEST_F(WarheadTest, ThreeKillsInOneFrameFlyAtOnceAndEachLandsOnce) {
  ZR_Fish& a = FishAt(7, 1, {10, 10, 0});
  FishAt(8, 1, {20, 10, 0});
  std::vector<std::uint32_t> landed;
  Warheads().OnCMD_S_UseItemKillFish(Kill(0, 101, 7, 300), Count(landed));
  Warheads().OnCMD_S_UseItemKillFish(Kill(1, 101, 8, 400), Count(landed));
  // Fish 9 was never listed, so this flight has only the record's position to aim for.
  Warheads().OnCMD_S_UseItemKillFish(Kill(0, 101, 9, 500), Count(landed));  // a fish already gone
  EXPECT_TRUE(a.mLockPosForWarhead);
  // The panel supplies one flight; the other two are clones, as none was idle.
  ASSERT_EQ(Warheads().mWarheadFires.size(), 3u);
  for (const auto& fire : Warheads().mWarheadFires) {
    EXPECT_EQ(fire.mState, WarheadManager::WarheadFire::STATE_FLY);
    EXPECT_EQ(fire.mGo->GetParent(), mFirePanel);
    EXPECT_TRUE(fire.mGo->GetActiveSelf());
    EXPECT_EQ(fire.mGo->GetPosition(), mFirePanel->GetPosition());
  }
  EXPECT_EQ(TraceOf("Sound.Other:Warhead_launch").size(), 3u);

  // Just past the second in the air, so the fall has begun but not ended.
  RunFor(1.02);
  EXPECT_EQ(Warheads().mWarheadFires[0].mState, WarheadManager::WarheadFire::STATE_FALL);
  EXPECT_NEAR(Warheads().mWarheadFires[0].mGo->GetPosition().x, 10, 1e-3);  // over the fish
  EXPECT_EQ(Warheads().mWarheadFires[0].mEffectWarheadAniCon->GetCurrentStateName(), "Down");
  // Stops just short of 1.4 s; the next 0.04 s crosses it. Together they pin the landing to
  // between 1.39 and 1.43 s.
  RunFor(0.37);  // 1.39 s
  EXPECT_TRUE(landed.empty());
  RunFor(0.04);
  EXPECT_EQ(landed, (std::vector<std::uint32_t>{7, 8, 9}));
  // The kill is passed on for fish 9 as well, although it is not in the list.
  EXPECT_EQ(TraceOf("Fish.Kill"),
            (std::vector<std::string>{"Fish.Kill:7,0", "Fish.Kill:8,0", "Fish.Kill:9,0"}));
  // Id 11 comes from item 101, the next number is the killer's chair and the fourth is the coin
  // won.
  EXPECT_EQ(TraceOf("Turntable"),
            (std::vector<std::string>{"Turntable:11,0,0,300,1,0", "Turntable:11,1,0,400,1,0",
                                      "Turntable:11,0,0,500,1,0"}));
  EXPECT_EQ(TraceOf("Sound.Other:Warhead_explosion").size(), 3u);
  int booms = 0;
  for (const auto& child : mEffectRoot->GetChildren())
    if (child->GetName() == "Boom") {
      ++booms;
      EXPECT_EQ(child->GetLocalScale(), (engine::Vector3{4, 4, 4}));
    }
  EXPECT_EQ(booms, 3);
  for (const auto& fire : Warheads().mWarheadFires)
    EXPECT_EQ(fire.mState, WarheadManager::WarheadFire::STATE_IDLE);
  // Extra time after the landings, to show that an idle flight does not call back again.
  RunFor(2);
  EXPECT_EQ(landed.size(), 3u);

  // The idle flights are taken again before any clone.
  Warheads().OnCMD_S_UseItemKillFish(Kill(0, 101, 7, 1), Count(landed));
  EXPECT_EQ(Warheads().mWarheadFires.size(), 3u);
}

TEST_F(WarheadTest, PositionsOfTheFarSideAreMirroredIntoMyView) {
  struct Case {
    std::uint16_t myChair, killer;
    engine::Vector3 pos;
  };
  // Chairs 0 and 1 share one side, 2 and 3 the other. A killer on my side leaves the record's (10,
  // -5) as it is; one across the table turns it into (-10, 5).
  for (const Case& c : {Case{0, 0, {10, -5, 0}}, Case{0, 1, {10, -5, 0}}, Case{0, 2, {-10, 5, 0}},
                        Case{0, 3, {-10, 5, 0}}, Case{3, 2, {10, -5, 0}}, Case{3, 1, {-10, 5, 0}}}) {
    SCOPED_TRACE(testing::Message() << c.myChair << " " << c.killer);
    Bind(c.myChair);
    // Fish 99 is not listed, so no live position can replace the one from the record.
    Warheads().OnCMD_S_UseItemKillFish(Kill(c.killer, 102, 99, 10), nullptr);
    const auto& fire = Warheads().mWarheadFires.front();
    EXPECT_EQ(fire.mFishPos, c.pos);
    RunFor(1.02);  // the fish is gone: the warhead falls where the record put it
    EXPECT_NEAR(fire.mGo->GetPosition().x, c.pos.x, 1e-3);
    EXPECT_NEAR(fire.mGo->GetPosition().y, c.pos.y, 1e-3);
  }
}

TEST_F(WarheadTest, OnlyTheTutorialAndItemsOneOhOneToOneOhFourShowATurntable) {
  struct Case {
    int itemType;
    std::vector<std::string> turntable;
  };
  // 101 and 104 are the ends of the range, 100 and 105 the first values outside it. Outside, the
  // warhead still flies and calls back, but no turntable is shown.
  for (const Case& c : {Case{101, {"Turntable:11,0,0,50,1,0"}}, Case{104, {"Turntable:14,0,0,50,1,0"}},
                        Case{105, {}}, Case{100, {}}}) {
    SCOPED_TRACE(c.itemType);
    Trace().clear();
    std::vector<std::uint32_t> landed;
    Warheads().OnCMD_S_UseItemKillFish(Kill(0, c.itemType, 7, 50), Count(landed));
    EXPECT_EQ(Warheads().mWarheadFires.front().mSprite->mSpriteName,
              ZR_ItemTypeConfigManager::GetNormalIcon(c.itemType));
    // Longer than the 1.4 s a flight takes, so it has landed and is idle before the next case
    // takes it.
    RunFor(1.5);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(TraceOf("Turntable"), c.turntable);
  }
  // The tutorial's warhead: item 0's turntable, item 100's icon, its own record.
  Trace().clear();
  CMD_S_WarheadGuideKillFish guide;
  guide.wChair = 0;
  guide.stCatch.dwFishObjID = 12;
  guide.stCatch.lReceiveCoin = 70;
  std::vector<std::uint32_t> landed;
  Warheads().OnCMD_S_WarheadGuideKillFish(guide, Count(landed));
  EXPECT_EQ(Warheads().mWarheadFires.front().mSprite->mSpriteName,
            ZR_ItemTypeConfigManager::GetNormalIcon(100));
  RunFor(1.5);
  EXPECT_EQ(landed, (std::vector<std::uint32_t>{12}));
  EXPECT_EQ(TraceOf("Turntable"), (std::vector<std::string>{"Turntable:10,0,0,70,1,0"}));
}

TEST_F(WarheadTest, AKillWithoutAFlightPanelLandsAtOnce) {
  // Initialising again without panels leaves no flight to launch, so the callback and the
  // turntable must come within the call below, with no frames run.
  Warheads().Init(nullptr, mCamera, mCamera, nullptr);
  std::vector<std::uint32_t> landed;
  Warheads().OnCMD_S_UseItemKillFish(Kill(0, 101, 7, 30), Count(landed));
  EXPECT_EQ(landed, (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(TraceOf("Turntable"), (std::vector<std::string>{"Turntable:11,0,0,30,1,0"}));
  Warheads().Show(101, false);  // no panel: targeting still opens and closes
  Warheads().Hide();
  EXPECT_FALSE(Warheads().IsAiming());
}

TEST_F(WarheadTest, TheBattleScenesPanelsMarkTheFishAndFlyTheWarhead) {
  RoomBattleScene::Build();
  engine::GameObject* ui = engine::SceneManager::FindObject("RoomBattle/SceneUIEffect");
  ASSERT_NE(ui, nullptr);
  // The children are looked up by name in the built scene, so renaming one there breaks the checks
  // that follow.
  Warheads().Init(ui->FindChild("WarheadLockingPanel"), mCamera, mCamera, ui->FindChild("WarheadFirePanel"));
  ASSERT_EQ(Warheads().mOthers.size(), 1u);
  ASSERT_EQ(Warheads().mWarheadFires.size(), 1u);
  ASSERT_TRUE(Warheads().msound_bg && Warheads().mCannon1 && Warheads().mCannon2);
  ASSERT_TRUE(Warheads().mWarheadFires[0].mSprite && Warheads().mWarheadFires[0].mEffectWarheadAniCon);

  FishAt(1, 1, {10, 0, 0});
  // Far from fish 1, so that the two markers do not overlap when one is touched.
  FishAt(2, 1, {200, 0, 0});
  Warheads().Show(102, false);
  EXPECT_EQ(ShownFish(), (std::vector<std::uint32_t>{1, 2}));
  // Checks the whole chain of parents: a marker that is active under an inactive parent would not
  // be seen.
  for (const auto& marker : Warheads().mOthers) EXPECT_TRUE(marker.mGo->GetActiveInHierarchy());
  // A touch on a marker, once the update has put it over its fish, asks for that fish.
  Frame();
  // The path leads to the panel's own marker, which took the first fish, so the request must name
  // fish 1 at 10 x 100 = 1000.
  ASSERT_TRUE(widgets::PressAt("WarheadLockingPanel/Others")) << widgets::DumpTree();
  widgets::ReleasePointer();
  EXPECT_EQ(mSocket->mCalls, (std::vector<std::string>{"UseItem:102,1@1000,0,0"}));
  EXPECT_FALSE(Warheads().IsAiming());

  std::vector<std::uint32_t> landed;
  // Targeting has closed by now; a confirmed kill flies all the same, here for the other fish.
  Warheads().OnCMD_S_UseItemKillFish(Kill(0, 102, 2, 90), Count(landed));
  EXPECT_TRUE(Warheads().mWarheadFires[0].mGo->GetActiveInHierarchy());
  RunFor(1.02);
  EXPECT_EQ(Warheads().mWarheadFires[0].mEffectWarheadAniCon->GetCurrentStateName(), "Down");
  // Brings the total to 1.42 s, just past the landing.
  RunFor(0.4);
  EXPECT_EQ(landed, (std::vector<std::uint32_t>{2}));
  EXPECT_EQ(TraceOf("Turntable"), (std::vector<std::string>{"Turntable:12,0,0,90,1,0"}));
}

}  // namespace
}  // namespace basetest
