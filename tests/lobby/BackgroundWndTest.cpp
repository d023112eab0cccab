/*
 * Tests the lobby background through its controller: how the root is scaled to the screen, when a
 * style change reaches the window and how the festival logo is made. The fixture installs a
 * counting subclass of the window and starts each case hidden with the count at zero, so
 * mRefreshes tells how many updates got through. It works on a private copy of the built-in
 * assets, which lets a case add a prefab, and it gathers the engine's log lines for searching.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/LobbyKit.h"

namespace {

// Counts the updates the window applies.
class CountingBackground : public BackgroundWnd {
 public:
  void OnRefresh() override {
    ++mRefreshes;
    BackgroundWnd::OnRefresh();
  }
  int mRefreshes = 0;
};

class BackgroundWndTest : public lobbytest::LobbyTest {
 protected:
  // A built-in folder of its own, so that a case can add the festival logo to it.
  void BeforeStart() override {
    mBuiltin = mRoot / "builtin";
    std::filesystem::copy(std::string(FISH_SOURCE_DIR) + "/assets/builtin", mBuiltin,
                          std::filesystem::copy_options::recursive);
    engine::Files::SetBuiltinDir(mBuiltin.string());
    mWnd = &BackgroundWnd::Install<CountingBackground>();
  }
  void SetUp() override {
    LobbyTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it is checked here before
    // the lobby is used.
    if (HasFatalFailure()) return;
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
    // The start-up splash showed the background; each case starts with it hidden.
    Ctl().HideWnd();
    Frames(1);
    // Reset last, so that updates from the start-up and from the hiding above don't count.
    mWnd->mRefreshes = 0;
  }
  void TearDown() override {
    // The sink holds this fixture's address and must not outlive it, or a later log line would be
    // written to a dead mLogs.
    engine::SetLogSink({});
    LobbyTest::TearDown();
  }
  BackgroundWndController& Ctl() { return BackgroundWndController::Instance(); }
  bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->GetActiveSelf(); }
  void AddLogo() {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the logo is loaded.
    std::ofstream(mBuiltin / "FestivalEffect.prefab")
        << R"({"name": "FestivalEffect", "components": [{"kind": "UISprite", "sprite": "logo", "width": 200, "height": 100}]})";
  }
  bool Logged(const std::string& text) const {
    for (const auto& l : mLogs)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path mBuiltin;
  CountingBackground* mWnd = nullptr;
  std::vector<std::string> mLogs;
};

TEST_F(BackgroundWndTest, TheRootIsStretchedAlongOneAxisToFitTheScreen) {
  struct Case {
    int width, height;
    // The expected values follow from a 16:9 picture: 1024 wide needs a height of 576, and 768 /
    // 576 = 1.3333; 720 high needs a width of 1280, and 1440 / 1280 = 1.125.
    float x, y;
  } cases[] = {{1024, 768, 1, 1.3333334f}, {1440, 720, 1.125f, 1}, {1280, 720, 1, 1}, {1920, 1080, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Application::screenWidth = c.width;
    engine::Application::screenHeight = c.height;
    Frames(1);
    Ctl().ShowWnd(2);
    Frames(1);
    const engine::Vector3 scale = mWnd->wndNode()->GetLocalScale();
    EXPECT_NEAR(scale.x, c.x, 1e-5f);
    EXPECT_NEAR(scale.y, c.y, 1e-5f);
    EXPECT_EQ(scale.z, 1);
    Ctl().HideWnd();
    Frames(1);
  }
}

TEST_F(BackgroundWndTest, TheSameStyleSendsNothingUntilTheBackgroundWasHidden) {
  EXPECT_EQ(BackgroundWndController::Install<BackgroundWndController>().mStyle, -1);
  Ctl().ShowWnd(2);
  Ctl().ShowWnd(2);
  // The second call asks for the style already held in mStyle, so one update goes out for two
  // calls.
  EXPECT_EQ(mWnd->mRefreshes, 1);
  EXPECT_EQ(Ctl().mStyle, 2);
  EXPECT_TRUE(Active(mWnd->mTexture2));
  EXPECT_FALSE(Active(mWnd->mTexture1));
  EXPECT_FALSE(Active(mWnd->mTexture1Node));

  Ctl().HideWnd();
  Frames(1);
  // Hiding sets the style back to -1, which is why showing style 2 again below counts as a change.
  EXPECT_EQ(Ctl().mStyle, -1);
  EXPECT_FALSE(mWnd->isShow());
  // An update for the hidden window is dropped.
  BackgroundWndUpdateMsg msg;
  msg.updateWnd = true;
  msg.style = 1;
  // Sent directly, past the style check in ShowWnd, so it is the hidden window that has to turn it
  // away.
  Ctl().HandleMessage(&msg);
  EXPECT_EQ(mWnd->mRefreshes, 1);

  Ctl().ShowWnd(2);
  EXPECT_EQ(mWnd->mRefreshes, 2);
  EXPECT_TRUE(mWnd->isShow());
  Ctl().ShowWnd(1);
  EXPECT_EQ(mWnd->mRefreshes, 3);
  EXPECT_TRUE(Active(mWnd->mTexture1));
  EXPECT_TRUE(Active(mWnd->mTexture1Node));
  EXPECT_FALSE(Active(mWnd->mTexture2));
}

TEST_F(BackgroundWndTest, TheFestivalLogoIsMadeOnceAndKeepsTheFirstPictureHidden) {
  Ctl().ShowWnd(1);
  // Without the festival switch nothing is asked.
  Ctl().CreateLogoEffect();
  EXPECT_EQ(mWnd->mRefreshes, 1);

  // A missing logo is only logged.
  BackgroundWnd::IS_SHOW_FESTIVALEFFECT = true;
  Ctl().CreateLogoEffect();
  EXPECT_TRUE(Logged("FestivalEffect Not Found!"));
  EXPECT_FALSE(mWnd->mTexture1FestivalEffect);
  EXPECT_TRUE(Active(mWnd->mTexture1));

  AddLogo();
  // The earlier failed attempt must not be remembered: the same call succeeds once the prefab
  // exists.
  Ctl().CreateLogoEffect();
  engine::GameObject* logo = mWnd->mTexture1FestivalEffect.Get();
  ASSERT_NE(logo, nullptr);
  // Under this node the logo appears and disappears with style 1, while the plain picture stays
  // hidden in both styles.
  EXPECT_EQ(logo->GetParent(), mWnd->mTexture1Node.Get());
  EXPECT_EQ(logo->GetLocalPosition().x, 0);
  EXPECT_EQ(logo->GetLocalScale().x, 1);
  EXPECT_FALSE(Active(mWnd->mTexture1));

  for (int style : {2, 1}) {
    SCOPED_TRACE(style);
    Ctl().ShowWnd(style);
    EXPECT_EQ(Active(mWnd->mTexture1Node), style == 1);
    EXPECT_FALSE(Active(mWnd->mTexture1));
    EXPECT_EQ(Active(mWnd->mTexture2), style == 2);
    EXPECT_EQ(mWnd->mTexture1FestivalEffect.Get(), logo);
  }
  Ctl().CreateLogoEffect();
  EXPECT_EQ(mWnd->mTexture1FestivalEffect.Get(), logo);
  // A repeated call must add no second child.
  EXPECT_EQ(mWnd->mTexture1Node->GetChildCount(), 1u);
}

}  // namespace
