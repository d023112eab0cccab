// The in-room settings window (live volume sliders, stored only by the close button) and the
// leave confirmation (the word panel of the ground type; OK hands over to the room phase).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tables/ZR_StringCfg.h"
#include "popups/WaitingWndController.h"
#include "engine/AudioSource.h"
#include "engine/PlayerPrefs.h"
#include "lobby/BackgroundWndController.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "roomui/GroundExitSecondSureWnd.h"
#include "roomui/RoomChatKit.h"
#include "roomui/RoomSetupWnd.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace roomchattest {
namespace {

using Strings = std::vector<std::string>;

// Each volume call is logged and then passed on, so the volumes really change and really reach
// PlayerPrefs. Window sounds are only logged and never played.
class VolumeSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
  void OnMusicVolumeChange(float value) override {
    Calls().push_back("music volume");
    SoundManager::OnMusicVolumeChange(value);
  }
  void OnSoundVolumeChange(float value) override {
    Calls().push_back("sound volume");
    SoundManager::OnSoundVolumeChange(value);
  }
  void SaveVolumeChange() override {
    Calls().push_back("save volumes");
    SoundManager::SaveVolumeChange();
  }
};

class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { Calls().push_back("background " + std::to_string(style)); }
};

// Logs the request without showing a cover. The timeout is cut to a whole number and the suffixes
// appear only when they apply, so "waiting 600 delayed" also proves that no callback was passed.
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool delayed, TimeOutCallback callback) override {
    Calls().push_back("waiting " + std::to_string(static_cast<int>(timeout)) + (delayed ? " delayed" : "") +
                      (callback ? " with callback" : ""));
  }
};

// Leaving is only logged, so the window's state can still be checked after OK.
class RecPhase : public RoomPlayPhase {
 public:
  void ExitRoom() override { Calls().push_back("exit room"); }
};

class LeaveWindowsTest : public RoomChatTest {
 protected:
  void SetUp() override {
    RoomChatTest::SetUp();
    SoundManager::Install<VolumeSound>();
    BackgroundWndController::Install<RecBackground>();
    WaitingWndController::Install<RecWaiting>();
    RoomPlayPhase::Install<RecPhase>();
    std::vector<ZR_StringCfg> texts = {{2700, "", "Music"}, {2701, "", "Sound"}};
    // The texts must be in mTables before UseTables runs.
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
    UseTables();
    // Drops whatever the set-up logged. Tests that look at the first or the exact calls after
    // opening a window count on an empty log here.
    Calls().clear();
  }
  SoundManager& Sound() { return SoundManager::Instance(); }
  // True as soon as either key exists, so a false result proves that neither volume was stored.
  static bool VolumesStored() {
    return engine::PlayerPrefs::HasKey("SAVEKEY_MUSICVOLUME") ||
           engine::PlayerPrefs::HasKey("SAVEKEY_SOUNDVOLUME");
  }
  // A path that finds no object counts as inactive, the same as a hidden one.
  static bool Active(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
};

// --- the settings window ---

constexpr const char* kClose = "RoomSetupWnd/AniMove/CloseBtn";
constexpr const char* kMusicBar = "RoomSetupWnd/AniMove/MusicBar";
constexpr const char* kSoundBar = "RoomSetupWnd/AniMove/SoundBar";

class RoomSetupWndTest : public LeaveWindowsTest {
 protected:
  RoomSetupWnd& Wnd() { return RoomSetupWnd::Instance(); }
  void Open() {
    RoomSetupWndController::Instance().ShowWnd();
    Frames(1);
    ASSERT_TRUE(Wnd().isShow());
  }
  // Returns an empty string when the bar, its Label child or the component is missing, so a
  // comparison with the expected text fails instead of dereferencing null.
  std::string Label(const std::string& bar) {
    engine::GameObject* go = widgets::FindUIObject(bar + "/Label");
    auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : std::string();
  }
};

TEST_F(RoomSetupWndTest, OpensWithTheCurrentVolumesAndItsTexts) {
  // Changed in the lobby's settings since start-up.
  Sound().mMusicVolume = 0.25f;
  // The fields are set directly, past the change handlers, so nothing is logged and the first
  // entry has to come from the window itself.
  Sound().mSoundVolume = 0.75f;
  Open();
  EXPECT_EQ(Calls().front(), "sound open2");
  EXPECT_FLOAT_EQ(Wnd().mMusicBar->GetValue(), 0.25f);
  EXPECT_FLOAT_EQ(Wnd().mSoundBar->GetValue(), 0.75f);
  // Giving the sliders their start values must not alter the volumes they were read from.
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, 0.25f);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, 0.75f);
  EXPECT_EQ(Label(kMusicBar), "Music");
  EXPECT_EQ(Label(kSoundBar), "Sound");
  // Each step of window depth is worth 100 sorting orders.
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), Wnd().depth() * 100);
  ASSERT_NE(Wnd().mScaleTween.Get(), nullptr);
  EXPECT_TRUE(Wnd().mScaleTween->IsEnabled());  // the opening pop plays
  EXPECT_FALSE(VolumesStored());
}

TEST_F(RoomSetupWndTest, SlidersApplyAtOnceAndOnlyTheCloseButtonStores) {
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Drag(kMusicBar, {-400, 0}));  // all the way down: silent
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, 0.0f);
  // A press without a drag, at the bar, puts the slider near its middle. The exact value depends
  // on the layout, hence the tolerance; the next check then requires the stored volume to equal
  // the slider's own value.
  ASSERT_TRUE(widgets::PressAt(kSoundBar));
  widgets::ReleasePointer();
  EXPECT_NEAR(Sound().mSoundVolume, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, Wnd().mSoundBar->GetValue());
  // Only the presence of the entries is checked, since a drag may report more than one change.
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "music volume"), Calls().end());
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "sound volume"), Calls().end());
  EXPECT_FALSE(VolumesStored());

  // Hidden another way, nothing is stored.
  RoomSetupWndController::Instance().HideWnd();
  Frames(1);
  EXPECT_FALSE(VolumesStored());

  Open();
  // Kept as read, because it is only roughly 0.5 and the stored value must match it exactly.
  const float sound = Sound().mSoundVolume;
  // The silent music volume survives hiding and reopening although nothing was stored, as the live
  // value is what the window shows.
  EXPECT_FLOAT_EQ(Wnd().mMusicBar->GetValue(), 0.0f);
  Calls().clear();
  ASSERT_TRUE(widgets::Click(kClose));
  EXPECT_FALSE(Wnd().isShow());
  // The whole log is compared: the close sound comes first, then one save, and closing sends no
  // further volume change.
  EXPECT_EQ(Calls(), (Strings{"sound close1", "save volumes"}));
  // The default of -1 lies outside the volumes used here, so a missing key can't pass for a stored
  // 0.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SAVEKEY_MUSICVOLUME", -1), 0.0f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SAVEKEY_SOUNDVOLUME", -1), sound);
  // A restart reads them back.
  Sound().Initialize();
  EXPECT_FLOAT_EQ(Sound().mMusicVolume, 0.0f);
  EXPECT_FLOAT_EQ(Sound().mSoundVolume, sound);
}

// --- the leave confirmation ---

constexpr const char* kWord = "GroundExitSecondSureWnd/AniMove/Word/";

class GroundExitSecondSureWndTest : public LeaveWindowsTest {
 protected:
  GroundExitSecondSureWnd& Wnd() { return GroundExitSecondSureWnd::Instance(); }
  GroundExitSecondSureWndController& Ctl() { return GroundExitSecondSureWndController::Instance(); }
  void Open(int groundType) {
    Ctl().ShowWnd(groundType);
    Frames(1);
    ASSERT_TRUE(Wnd().isShow());
  }
  // The word panels that show.
  Strings ShownWords() {
    // Names are collected in list order, so comparing with a single name also proves that no other
    // listed panel shows.
    Strings shown;
    for (const char* name :
         {"Ground1", "Ground2", "Ground3", "Ground4", "Ground7", "Ground11", "Ground21", "Ground100"})
      if (Active(std::string(kWord) + name)) shown.push_back(name);
    return shown;
  }
  // Each word panel carries its own sound_bg object; null means that the object or its AudioSource
  // wasn't found.
  engine::AudioSource* SoundOf(const std::string& panel) {
    engine::GameObject* go = widgets::FindUIObject(std::string(kWord) + panel + "/sound_bg");
    return go ? go->GetComponent<engine::AudioSource>() : nullptr;
  }
};

TEST_F(GroundExitSecondSureWndTest, EachGroundTypeShowsItsWordPanel) {
  struct Case {
    int groundType;
    const char* panel;  // empty: only the common part
  };
  // Set before any window opens, so that the panel's source can take it over as its own volume.
  Sound().mSoundVolume = 0.4f;
  // Types 100, 103 and 199 share the Ground100 panel, while 200 is already past that range and
  // shows none. Types 0, 5 and 6 have no panel either, yet the window still opens for them.
  for (const Case& c :
       {Case{1, "Ground1"}, Case{2, "Ground2"}, Case{3, "Ground3"}, Case{4, "Ground4"}, Case{7, "Ground7"},
        Case{11, "Ground11"}, Case{21, "Ground21"}, Case{100, "Ground100"}, Case{103, "Ground100"},
        Case{199, "Ground100"}, Case{0, ""}, Case{5, ""}, Case{6, ""}, Case{200, ""}}) {
    SCOPED_TRACE("ground type " + std::to_string(c.groundType));
    Calls().clear();
    Open(c.groundType);
    EXPECT_EQ(Calls(), Strings{"sound open2"});
    EXPECT_EQ(Ctl().mGroundType, c.groundType);
    const std::string panel = c.panel;
    EXPECT_EQ(ShownWords(), panel.empty() ? Strings{} : Strings{panel});
    if (!panel.empty()) {
      engine::AudioSource* source = SoundOf(panel);
      ASSERT_NE(source, nullptr);
      EXPECT_FLOAT_EQ(source->GetVolume(), 0.4f);
      EXPECT_TRUE(source->IsPlaying());
    }
    // Samples three panels and skips the one that should be playing. For type 103 the panel is
    // Ground100, so only Ground1 and Ground21 are required to be silent.
    for (const char* other : {"Ground1", "Ground21", "Ground100"}) {
      if (panel == other) continue;
      EXPECT_FALSE(SoundOf(other)->IsPlaying()) << other;
    }
    // The window is hidden and given 30 frames, half a second of game time, before the next type
    // opens it again.
    Ctl().HideWnd();
    Frames(30);
  }
}

TEST_F(GroundExitSecondSureWndTest, TheRenderOrdersFollowTheWindowDepth) {
  Open(1);
  // The three layers take consecutive orders from the window's base, which keeps them inside the
  // 100 orders that one depth step spans.
  const int base = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), base + 1);
  EXPECT_EQ(Wnd().mResetDepth3->GetSortingOrder(), base + 2);
}

TEST_F(GroundExitSecondSureWndTest, OkHidesEveryWindowAndLeavesTheGround) {
  // A second window is opened first, so the test can tell hiding every window from closing just
  // the confirmation.
  RoomSetupWndController::Instance().ShowWnd();
  Frames(1);
  Open(3);
  Calls().clear();
  ASSERT_TRUE(widgets::Click("GroundExitSecondSureWnd/AniMove/BtnOk"));
  // The order matters: the background and the waiting cover are requested before the room is left.
  // The waiting entry has no callback suffix, so its timeout triggers nothing of the caller's.
  EXPECT_EQ(Calls(), (Strings{"sound close1", "background 2", "waiting 600 delayed", "exit room"}));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(RoomSetupWnd::Instance().isShow());
}

TEST_F(GroundExitSecondSureWndTest, CancelOnlyCloses) {
  RoomSetupWndController::Instance().ShowWnd();
  Frames(1);
  Open(21);
  Calls().clear();
  ASSERT_TRUE(widgets::Click("GroundExitSecondSureWnd/AniMove/Cancel"));
  // The exact log shows that no background, cover or room exit was requested.
  EXPECT_EQ(Calls(), Strings{"sound close1"});
  EXPECT_FALSE(Wnd().isShow());
  // Unlike OK, Cancel leaves the settings window beneath it open.
  EXPECT_TRUE(RoomSetupWnd::Instance().isShow());
}

// The function bar's menu reaches both windows through its links.
TEST_F(LeaveWindowsTest, TheFunctionBarsLinksOpenTheSettingsAndTheLeaveConfirmation) {
  GroundBaseFunctionWndLinks::Instance().ShowRoomSetupWnd();
  Frames(1);
  EXPECT_TRUE(RoomSetupWnd::Instance().isShow());
  // The settings window is still open here, so the confirmation must also open on top of another
  // window.
  GroundBaseFunctionWndLinks::Instance().ShowGroundExitWnd(1);
  Frames(1);
  EXPECT_TRUE(GroundExitSecondSureWnd::Instance().isShow());
}

}  // namespace
}  // namespace roomchattest
