// The ground guides on their shipped layout and the manual clock: which guide each ground's
// entry shows, the keys per user, the timed pages and their chaining, the colour steps and
// their pointer flags, the warhead and finished-task guides, and the first shot's step sent
// to a scripted loopback web server.

#include <gtest/gtest.h>

#include "TasksKit.h"
#include "engine/PlayerPrefs.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/WarheadManager.h"
#include "room/ZR_BulletManager.h"
#include "roomui/FreeFireStartTipsWnd.h"
#include "roomui/GroundFaceChooseWndController.h"
#include "shop/ExchangeWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundFaceConfig.h"
#include "tasks/GroundGuideWnd.h"
#include "tasks/GroundGuideWndController.h"
#include "tasks/NoviceTaskWndController.h"
#include "widgets/UIPointer.h"

namespace taskstest {
namespace {

using V = std::vector<std::string>;

constexpr int kStep = 1019;
// Written to the constants row and also given to the player, so the warhead cases sit exactly on
// the threshold. The level 1 from SetUp stays below it.
constexpr int kWarheadLevel = 10;

class RecFreeFire : public FreeFireStartTipsWndController {
 public:
  bool ShowWnd(GLOBAL::Callback) override {
    Calls().push_back("free fire");
    return mShows;
  }
  // The answer the entry gets from the prompt. True ends the entry there; false lets it go on to
  // the face guide.
  bool mShows = false;
};
class RecFace : public GroundFaceChooseWndController {
 public:
  void ShowWnd(int showIndex, bool isMe, GLOBAL::Callback) override {
    Calls().push_back("faces " + std::to_string(showIndex) + (isMe ? " me" : ""));
  }
};
class RecColorInfo : public ColorInfoWndController {
 public:
  // The flag is read as the window opens, and only the one that belongs to the opened variant. The
  // line therefore tells what the guide had set before its call.
  void ShowWnd(GLOBAL::Callback, bool is_A) override {
    Calls().push_back(std::string("colour info") + (is_A ? " A" : "") + " pointer " +
                      ((is_A ? mFirstExchangeGuideFlag_A : mFirstExchangeGuideFlag) ? "on" : "off"));
  }
};
class RecRoughInfo : public RoughInfoWndController {
 public:
  void ShowWnd(GLOBAL::Callback) override { Calls().push_back("rough info"); }
};
class RecExchange : public ExchangeWndController {
 public:
  void ShowWnd(ExchangeWnd::SheetType sheet) override {
    Calls().push_back("exchange " + std::to_string(static_cast<int>(sheet)));
  }
};
class RecWarhead : public WarheadManager {
 public:
  void Show(int itemType, bool guideFlag) override {
    Calls().push_back("warhead " + std::to_string(itemType) + (guideFlag ? " guide" : ""));
  }
};
class RecNovice : public NoviceTaskWndController {
 public:
  void OnGet(GLOBAL::Callback) override { Calls().push_back("novice claim"); }
  void ShowWnd(GLOBAL::Callback) override { Calls().push_back("novice window"); }
};

// Visibility includes the parents: a page that is on inside a hidden window is not shown. An
// unknown path gives false too.
bool Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

// An unbound label turns into a readable mismatch instead of a null access.
std::string Text(const GroundGuideWnd::LabelRef& label) { return label ? label->GetText() : "<missing>"; }

class GroundGuideTest : public TasksKit {
 protected:
  void SetUp() override {
    TasksKit::SetUp();
    mFreeFire = &FreeFireStartTipsWndController::Install<RecFreeFire>();
    GroundFaceChooseWndController::Install<RecFace>();
    mColorInfo = &ColorInfoWndController::Install<RecColorInfo>();
    RoughInfoWndController::Install<RecRoughInfo>();
    ExchangeWndController::Install<RecExchange>();
    WarheadManager::Install<RecWarhead>();
    NoviceTaskWndController::Install<RecNovice>();
    GroundGuideWndController::Install<GroundGuideWndController>();
    ZR_ConstantConfig c;
    c.ID = 1;
    c.WarheadGuideClassicCannonLevel = kWarheadLevel;
    Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({c});
    // The face guide, the last fallback of an entry, needs row 1 of this table.
    ZR_GroundFaceConfig face;
    face.ID = 1;
    Table<ZR_GroundFaceConfig, ZR_GroundFaceConfigManager>({face});
    PutNovice({{1, 12, 10, 1}, {2, 12, 10, 2}});
    Player().mUserID = 777;
    // Step 1 means the first shot is already done, so its guide stays away unless a case sets the
    // step back to 0.
    Player().mRoleBaseData.iGroundGuideStep = 1;
    Player().mRoleClassicCannonLevel.iLevel = 1;
    // Enter passes a ground type and leaves this id alone. Any case that expects the face guide
    // relies on it not being 0.
    RoomPlayPhase::Instance().mGroundID = 2;
    RoomPlayPhase::Instance().mMyChairID = 0;
  }
  GroundGuideWndController& Ctl() { return GroundGuideWndController::Instance(); }
  GroundGuideWnd& Wnd() { return GroundGuideWnd::Instance(); }
  // A ground entry: the window went with the last ground, and shows again for this one.
  void Enter(int groundType) {
    Ctl().HideWnd();
    Ctl().ShowWnd(groundType);
  }
  // Sets the count and does not add to it: calling Hold(3, 1500) twice still leaves 1500.
  void Hold(int itemType, std::int64_t n) {
    RoleItemBase& item = Player().mRoleItemPackage.drDatas[itemType];
    item.iItemType = itemType;
    item.lItemCount = n;
  }
  // The key is built for the user of the moment, such as 777 followed by the name. Call this after
  // the user id is set; a key stored for 777 means nothing once the id is 778.
  static void Done(const char* format) { engine::PlayerPrefs::SetInt(GroundGuideWnd::Key(format), 1); }
  // A key that was never stored reads as 0.
  static int KeyOf(const char* format) { return engine::PlayerPrefs::GetInt(GroundGuideWnd::Key(format), 0); }
  // The pages and pointers on screen, by their node names.
  std::vector<std::string> Pages() {
    std::vector<std::string> out;
    // The result comes in the order of this list, not in the order of showing. The face pointers
    // stand last, so a page that appears after the pointer is still listed before it.
    for (const char* name : {"FirstEnterClassic1GroundGuide", "FirstNoviceTaskFinishGuide", "FirstNoviceTaskReward",
                             "WarheadGuide", "FirstEnterClassic2GroundGuide", "FirstEnterClassic2GroundGuide_A",
                             "FirstEnterClassic3GroundGuide", "FirstEnterClassic4GroundGuide",
                             "FirstEnterMagicHuntGroundGuide", "FirstEnterClassic2GroundGuide_Pre",
                             "FirstEnterClassic2GroundGuide_Pre_A", "FirstEnterClassic3GroundGuide_Pre",
                             "GroundFaceGuide1", "GroundFaceGuide2"})
      if (Shows(std::string("GroundGuideWnd/") + name)) out.push_back(name);
    return out;
  }
  // A press going down and coming up on a page's object.
  static bool Tap(const std::string& path) {
    // Press and release are sent separately because the guides react to the press. If the press
    // fails, no release follows.
    if (!widgets::PressAt("GroundGuideWnd/" + path)) return false;
    widgets::ReleasePointer();
    return true;
  }
  RecFreeFire* mFreeFire = nullptr;
  RecColorInfo* mColorInfo = nullptr;
};

TEST_F(GroundGuideTest, TheFirstShotGuideSendsItsStepOnceAndIsNotShownAgain) {
  Player().mRoleBaseData.iGroundGuideStep = 0;
  Enter(1);
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(Pages(), V{"FirstEnterClassic1GroundGuide"});
  EXPECT_EQ(Take(), V{});  // no fallback
  ASSERT_TRUE(Tap("FirstEnterClassic1GroundGuide/FireBtn"));
  // The local step moves on with the tap itself, before any request has been seen at the server.
  EXPECT_EQ(Player().mRoleBaseData.iGroundGuideStep, 1);
  EXPECT_EQ(Pages(), V{});
  ASSERT_TRUE(RunUntil([&] { return !Requests(kStep).empty(); }));
  // Gives a second request time to arrive, so that the exact list below proves the step was sent
  // once.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(Requests(kStep), (std::vector<WebJson>{WebJson{{"GroundGuideStep", 1}}}));
  Enter(1);
  EXPECT_EQ(Pages(), V{"GroundFaceGuide1"});  // the fallback now
}

TEST_F(GroundGuideTest, TheColourPreGuideHidesAfterTwentySecondsAndStepOneFollows) {
  Enter(2);
  EXPECT_EQ(Pages(), V{"FirstEnterClassic2GroundGuide_Pre"});
  EXPECT_FALSE(Wnd().mFirstEnterClassic2GroundGuide_Pre.msound_bg.Get() == nullptr);
  for (int i = 0; i < 399; ++i) Step(0.05);  // 19.95 s: not yet past
  EXPECT_EQ(Pages(), V{"FirstEnterClassic2GroundGuide_Pre"});
  // 399 steps of 0.05 s and this one make 20.05 s. That is clear of the 20 s limit, so rounding in
  // the sum cannot decide the outcome.
  Step(0.1);
  EXPECT_EQ(Pages(), V{"FirstEnterClassic2GroundGuide"});
  // Running out of time marks the pre-guide as seen just as a touch does.
  EXPECT_EQ(KeyOf(GroundGuideWnd::SAVE_CLASSIC2_GUIDE1_KEY_FORMAT_PRE), 1);
  // Both colour steps use the same page, so its name alone does not tell them apart. WenZi1 is on
  // for step one and WenZi2 for step two.
  EXPECT_TRUE(Shows("GroundGuideWnd/FirstEnterClassic2GroundGuide/WenZi1"));
  EXPECT_FALSE(Shows("GroundGuideWnd/FirstEnterClassic2GroundGuide/WenZi2"));
  EXPECT_FALSE(Shows("GroundGuideWnd/FirstEnterClassic2GroundGuide/ColorInfo/MoveObj/Type1"));
}

TEST_F(GroundGuideTest, ATouchEndsThePreGuideAndItsReleaseDoesNothingMore) {
  Enter(3);
  EXPECT_EQ(Pages(), V{"FirstEnterClassic3GroundGuide_Pre"});
  // Only the press is sent here, which shows that the change of page does not wait for the
  // release.
  ASSERT_TRUE(widgets::PressAt("GroundGuideWnd/FirstEnterClassic3GroundGuide_Pre/Zone__"));
  EXPECT_EQ(Pages(), V{"FirstEnterClassic3GroundGuide"});
  // The rough guide is dismissed before the finger lifts: the release chains nothing again.
  Wnd().mFirstEnterClassic3GroundGuide.mGo->SetActive(false);
  widgets::ReleasePointer();
  // The pre-guide has ended already, so passing it once more must not bring the next page back.
  Wnd().OnPressPass(Wnd().mFirstEnterClassic3GroundGuide_Pre);
  EXPECT_EQ(Pages(), V{});
  EXPECT_EQ(KeyOf(GroundGuideWnd::SAVE_CLASSIC3_GUIDE1_KEY_FORMAT_PRE), 1);
}

TEST_F(GroundGuideTest, StepTwoWaitsForTheFifthColour) {
  // With the pre-guide and step one marked as seen, step two is the only colour guide left.
  Done(GroundGuideWnd::SAVE_CLASSIC2_GUIDE1_KEY_FORMAT_PRE);
  Done(GroundGuideWnd::SAVE_CLASSIC2_GUIDE1_KEY_FORMAT);
  // Four of the five colours, 121 to 124. Without 125 step two is not due, and the entry falls
  // through to the free-fire prompt and the face guide.
  for (int type = 121; type <= 124; ++type) Hold(type, 1);
  Hold(3, 1500);
  Enter(2);
  EXPECT_EQ(Take(), V{"free fire"});
  EXPECT_EQ(Pages(), V{"GroundFaceGuide1"});
  Hold(125, 1);  // the drop of the first 125, as the room re-checks after it
  // The result tells whether a page was shown. It turns false further down, once the keys of both
  // steps are set.
  EXPECT_TRUE(Wnd().ShowFirstEnterClassic2GroundGuide());
  EXPECT_EQ(Pages(), (V{"FirstEnterClassic2GroundGuide", "GroundFaceGuide1"}));
  EXPECT_TRUE(Shows("GroundGuideWnd/FirstEnterClassic2GroundGuide/WenZi2"));
  const auto& page = Wnd().mFirstEnterClassic2GroundGuide;
  EXPECT_EQ(Text(page.mType0ColorNum[4]), "[/b]1[/b]");
  EXPECT_EQ(Text(page.mType0BarNum), "1500/3000");
  // 1500 held of item 3 against the 3000 in the label: 1500 / 3000 = 0.5.
  EXPECT_FLOAT_EQ(page.mType0Bar->GetValue(), 0.5f);
  // Opening from step 2 turns the info window's pointer on and sets the step-2 key.
  ASSERT_TRUE(Tap("FirstEnterClassic2GroundGuide/ColorInfo/MoveObj/Type0/OpenBtn"));
  EXPECT_EQ(Take(), V{"colour info pointer on"});
  EXPECT_EQ(KeyOf(GroundGuideWnd::SAVE_CLASSIC2_GUIDE2_KEY_FORMAT), 1);
  EXPECT_FALSE(Wnd().ShowFirstEnterClassic2GroundGuide());
}

TEST_F(GroundGuideTest, StepOneOpensTheInfoWindowWithThePointerOffAndTheColourAGroundHasItsOwnKeys) {
  Done(GroundGuideWnd::SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT_PRE);
  // Switched on beforehand, so that "pointer off" below shows the guide clearing the flag and not
  // merely its default.
  mColorInfo->mFirstExchangeGuideFlag_A = true;
  Enter(7);
  EXPECT_EQ(Pages(), V{"FirstEnterClassic2GroundGuide_A"});
  ASSERT_TRUE(Tap("FirstEnterClassic2GroundGuide_A/ColorInfo/MoveObj/Type0/OpenBtn"));
  EXPECT_EQ(Take(), V{"colour info A pointer off"});
  EXPECT_EQ(KeyOf(GroundGuideWnd::SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT), 1);
  // The two colour grounds must not share keys, or finishing a guide in one would hide it in the
  // other.
  EXPECT_EQ(KeyOf(GroundGuideWnd::SAVE_CLASSIC2_GUIDE1_KEY_FORMAT), 0);
  // Ground 2 still has its own pre-guide.
  Enter(2);
  EXPECT_EQ(Pages(), V{"FirstEnterClassic2GroundGuide_Pre"});
}

TEST_F(GroundGuideTest, OtherGroundsGetOnlyTheFreeFirePromptOrTheFaceGuide) {
  for (int type : {5, 6, 21, 100}) {
    SCOPED_TRACE(type);
    mFreeFire->mShows = true;
    Enter(type);
    EXPECT_EQ(Take(), V{"free fire"});
    EXPECT_EQ(Pages(), V{});
    mFreeFire->mShows = false;
    Enter(type);
    EXPECT_EQ(Take(), V{"free fire"});
    // Showing the pointer does not store its key; tapping it does. That is why it comes back for
    // each next type in this loop.
    EXPECT_EQ(Pages(), V{"GroundFaceGuide1"});
  }
}

TEST_F(GroundGuideTest, TheFacePointerFollowsTheChairAndOpensTheChooser) {
  // Chair 0 from SetUp gets GroundFaceGuide1, and this chair gets the second pointer.
  RoomPlayPhase::Instance().mMyChairID = 3;
  Enter(5);
  EXPECT_EQ(Pages(), V{"GroundFaceGuide2"});
  Take();
  ASSERT_TRUE(Tap("GroundFaceGuide2/OpenBtn"));
  // The expected index is computed with the player's own chair for both arguments, so the case
  // does not depend on how chairs are numbered on screen.
  EXPECT_EQ(Take(), V{"faces " + std::to_string(ZR_BulletManager::ChairToIndex(3, 3)) + " me"});
  EXPECT_EQ(Pages(), V{});
  EXPECT_EQ(KeyOf(GroundGuideWnd::SAVE_GROUND_FACE_GUIDE1_KEY_FORMAT), 1);
  Enter(5);
  EXPECT_EQ(Pages(), V{});
  // No ground, or no face row 1: no face guide.
  engine::PlayerPrefs::DeleteAll();
  RoomPlayPhase::Instance().mGroundID = 0;
  Enter(5);
  EXPECT_EQ(Pages(), V{});
}

TEST_F(GroundGuideTest, AClaimableFirstStageTaskHoldsEveryOtherGuideInGroundOne) {
  Task().lGroundFire = 10;
  // The warhead guide would be due at this level, so its absence shows that the claimable task
  // holds it back.
  Player().mRoleClassicCannonLevel.iLevel = kWarheadLevel;
  Enter(1);
  // Not even the free-fire prompt is asked while the reward waits.
  EXPECT_EQ(Take(), V{});
  EXPECT_EQ(Pages(), V{});
  // Once past stage 0, the warhead guide at its level.
  Task().NoviceStage = 1;
  Hold(101, 2);
  Enter(1);
  EXPECT_EQ(Pages(), V{"WarheadGuide"});
  EXPECT_EQ(Text(Wnd().mWarheadGuide.mNum[0]), "2");
  // A warhead type the player does not hold reads "0" and not an empty label.
  EXPECT_EQ(Text(Wnd().mWarheadGuide.mNum[3]), "0");
  ASSERT_TRUE(Tap("WarheadGuide/FireBtn"));
  EXPECT_EQ(Take(), V{"warhead 0 guide"});
  EXPECT_EQ(Pages(), V{});
  // Done (the bit set at launch): the fallback.
  PlayerDataGLOBAL::PSF_SetFinishWarheadGuide(Player().mRoleBaseData.ulStateFlag);
  Enter(1);
  EXPECT_EQ(Take(), V{"free fire"});
}

TEST_F(GroundGuideTest, TwoUsersOnOneDeviceEachSeeTheKeyedGuidesOnce) {
  Enter(4);
  EXPECT_EQ(Pages(), V{"FirstEnterClassic4GroundGuide"});
  ASSERT_TRUE(Tap("FirstEnterClassic4GroundGuide/Zone__"));
  // Spells the stored name out instead of using Key(). Guides already seen are remembered under
  // this name, so a changed name would show them all again.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("777_SAVE_CLASSIC4_GUIDE1_KEY_FORMAT"));
  Enter(4);
  EXPECT_NE(Pages(), V{"FirstEnterClassic4GroundGuide"});
  // The preferences stay as they are and only the user changes, so the guide returns because the
  // new key is unset.
  Player().mUserID = 778;
  Enter(4);
  EXPECT_EQ(Pages(), V{"FirstEnterClassic4GroundGuide"});
  Enter(11);
  EXPECT_EQ(Pages(), V{"FirstEnterMagicHuntGroundGuide"});
}

TEST_F(GroundGuideTest, TheFinishedTaskGuideShowsItsNumbersOnlyWhileTheWindowShows) {
  Hold(3, 1500);
  ZR_TaskConfig row;
  row.TaskID = 1;
  row.Reward1ItemNum = 40;
  Ctl().ShowFirstNoviceTaskFinishGuide(row);  // the window is not shown yet
  Enter(5);
  // The call made before the entry was dropped and not kept for later.
  EXPECT_EQ(Pages(), V{"GroundFaceGuide1"});
  Ctl().ShowFirstNoviceTaskFinishGuide(row);
  EXPECT_EQ(Pages(), (V{"FirstNoviceTaskFinishGuide", "GroundFaceGuide1"}));
  const auto& page = Wnd().mFirstNoviceTaskFinishGuide;
  EXPECT_FLOAT_EQ(page.mMyCostBar->GetValue(), 0.5f);
  EXPECT_EQ(Text(page.mMyCostValue), "1500/3000");
  // The 40 comes from Reward1ItemNum of the row handed in.
  EXPECT_EQ(Text(page.mRewardValue), "40");
  EXPECT_EQ(page.mGo->GetLocalPosition().y, 0.0f);
  // Open: the function window's novice-task action, then the reward page for 20 s.
  Task().lGroundFire = 10;
  Take();
  ASSERT_TRUE(Tap("FirstNoviceTaskFinishGuide/OpenBtn"));
  EXPECT_EQ(Take(), V{"novice claim"});
  EXPECT_EQ(Pages(), (V{"FirstNoviceTaskReward", "GroundFaceGuide1"}));
  // The same count as for the pre-guide: still there at 19.95 s, gone at 20.05 s.
  for (int i = 0; i < 399; ++i) Step(0.05);
  EXPECT_TRUE(Shows("GroundGuideWnd/FirstNoviceTaskReward"));
  Step(0.1);
  EXPECT_FALSE(Shows("GroundGuideWnd/FirstNoviceTaskReward"));
  // Hide ignores its flag.
  Ctl().ShowFirstNoviceTaskFinishGuide(row);
  Wnd().HideFirstNoviceTaskFinishGuide(true);
  EXPECT_FALSE(Shows("GroundGuideWnd/FirstNoviceTaskFinishGuide"));
}

TEST_F(GroundGuideTest, TheRewardPagesButtonsOpenTheExchangeOrContinue) {
  Enter(5);
  // A default row is enough, because this case is about the buttons and not the numbers.
  ZR_TaskConfig row;
  Ctl().ShowFirstNoviceTaskFinishGuide(row);
  ASSERT_TRUE(Tap("FirstNoviceTaskFinishGuide/OpenBtn"));
  Take();
  ASSERT_TRUE(widgets::Click("GroundGuideWnd/FirstNoviceTaskReward/AniMove/ExchangeBtn"));
  EXPECT_EQ(Take(), V{"exchange 1"});
  EXPECT_FALSE(Shows("GroundGuideWnd/FirstNoviceTaskReward"));
  // Continue: the warhead guide when due, else the free-fire prompt.
  Ctl().ShowFirstNoviceTaskFinishGuide(row);
  ASSERT_TRUE(Tap("FirstNoviceTaskFinishGuide/OpenBtn"));
  Take();
  ASSERT_TRUE(widgets::Click("GroundGuideWnd/FirstNoviceTaskReward/AniMove/ContinueBtn"));
  EXPECT_EQ(Take(), V{"free fire"});
  // Reaching the threshold makes the warhead guide due. It then takes the place of the free-fire
  // prompt, so the list of calls stays empty.
  Player().mRoleClassicCannonLevel.iLevel = kWarheadLevel;
  Ctl().ShowFirstNoviceTaskFinishGuide(row);
  ASSERT_TRUE(Tap("FirstNoviceTaskFinishGuide/OpenBtn"));
  Take();
  ASSERT_TRUE(widgets::Click("GroundGuideWnd/FirstNoviceTaskReward/AniMove/ContinueBtn"));
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(Shows("GroundGuideWnd/WarheadGuide"));
}

TEST_F(GroundGuideTest, TheRoughPagesKeyLabelIsEmptiedAtShowAndSetByTheReport) {
  Enter(5);
  Wnd().FirstEnterClass3GroundGuideRefreshKeyNum(4);  // before the rough page shows
  Hold(141, 2);
  Done(GroundGuideWnd::SAVE_CLASSIC3_GUIDE1_KEY_FORMAT_PRE);
  Enter(3);
  // A reference into the window, so the checks further down read the labels as they are then, even
  // after the window is hidden.
  const auto& page = Wnd().mFirstEnterClassic3GroundGuide;
  EXPECT_EQ(Pages(), V{"FirstEnterClassic3GroundGuide"});
  // The 4 reported earlier is not carried over: the label starts empty and waits for a report that
  // comes while the page is up.
  EXPECT_EQ(Text(page.mRoughKeyNum), "");
  EXPECT_EQ(Text(page.mRoughNum[0]), "[/b]2[/b]");
  EXPECT_EQ(Text(page.mJackpotNum), "0");  // the function window is not shown
  Wnd().FirstEnterClass3GroundGuideRefreshKeyNum(5);
  EXPECT_EQ(Text(page.mRoughKeyNum), "[b]X5[/b]");
  Take();
  ASSERT_TRUE(Tap("FirstEnterClassic3GroundGuide/OpenBtn"));
  EXPECT_EQ(Take(), V{"rough info"});
  EXPECT_EQ(KeyOf(GroundGuideWnd::SAVE_CLASSIC3_GUIDE1_KEY_FORMAT), 1);
  // A hidden window ignores the report.
  Ctl().HideWnd();
  Wnd().FirstEnterClass3GroundGuideRefreshKeyNum(9);
  // The label keeps the 5 from before the window was hidden, so the 9 never reached it.
  EXPECT_EQ(Text(page.mRoughKeyNum), "[b]X5[/b]");
}

}  // namespace
}  // namespace taskstest
