// The desktop window on an X server of the test's own (Xvfb): it shows the frame, a mouse
// click at a button's pixel reaches the button through the toolkit's pointer, a drag that
// leaves the button is no click, the keys type into the selected input, and closing it asks
// the application to quit. Without a display it refuses to open, and the client says so.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "render/DesktopWindow.h"
#include "render/WhiteSprite.h"
#include "render/XvfbDisplay.h"
#include "support/EngineTest.h"
#include "widgets/UIButton.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIInput.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

namespace {

using engine::GameObject;

// Drives a real SDL window from a scene with one button and checks both the pixels it shows and
// the input that reaches the widgets. SetUp builds a camera, a panel and a button whose listener
// counts clicks in mClicks. The tests queue clicks or raw SDL events, and Run then passes them
// through HandleEvents, the engine tick and Present. The application's quit flag is shared state,
// so it is cleared before and after each test.
class DesktopWindowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::quitRequested = false;
    rendertest::InstallWhiteSprite();
    GameObject& root = GameObject::Create("WindowLayer1");
    engine::Camera& cam = GameObject::Create("Camera", &root).AddComponent<engine::Camera>();
    cam.SetupForUI();
    // The camera sees this one layer only, so whatever is to be drawn must be on it.
    cam.mCullingMask = 1u << widgets::EngineLayerOf(1);
    GameObject& wnd = GameObject::Create("TestWnd", &root);
    wnd.AddComponent<widgets::UIPanel>();
    mButton = &GameObject::Create("OkBtn", &wnd);
    // UI units run y up from the centre, so on the 1280 x 720 design the button's centre is at
    // (640 + 200, 360 + 100) = (840, 460) from the top left.
    mButton->SetLocalPosition({200, -100, 0});
    auto& sprite = mButton->AddComponent<widgets::UISprite>();
    sprite.mWidth = 160;
    sprite.mHeight = 60;
    sprite.mColor = engine::Color(0, 0.8f, 0);
    sprite.mSpriteName = rendertest::kWhite;
    // The same size as the sprite: the area that takes clicks reaches 80 units to either side of
    // the centre and 30 above and below.
    mButton->AddComponent<engine::BoxCollider>().SetSize({160, 60, 0});
    mButton->AddComponent<widgets::UIButton>();
    widgets::UIEventListener::Get(*mButton).mOnClick = [this](GameObject&) { ++mClicks; };
    // Comes last because it walks the children present at the call; one created later would need
    // its layer set itself.
    root.SetLayerRecursively(widgets::EngineLayerOf(1));
  }
  void TearDown() override {
    engine::Application::quitRequested = false;
    EngineTest::TearDown();
  }
  // Frames with the window's events and pictures, as the client runs them.
  void Run(render::DesktopWindow& window, int frames) {
    // Events go first so that the tick works on this frame's input, and Present then shows the
    // result.
    for (int i = 0; i < frames; ++i) {
      window.HandleEvents();
      engine::Engine::Tick(1.0 / 60);
      window.Present();
    }
  }

  GameObject* mButton = nullptr;
  int mClicks = 0;
};

TEST_F(DesktopWindowTest, AClickAtTheButtonsPixelReachesItAndTheWindowShowsTheFrame) {
  // Declared before the window, so it is destroyed after it and the X server outlives its client.
  rendertest::XvfbDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start: is the xvfb package installed?";
  std::string error;
  // Half the design size: window pixels map onto the screen scaled.
  auto window = render::DesktopWindow::Open(640, 360, "test", error);
  ASSERT_TRUE(window) << error;
  Run(*window, 3);
  const auto centre = widgets::UIPointer::ScreenPointOf(*mButton);
  ASSERT_TRUE(centre);
  const engine::Vector2 at = window->WindowPointOf(*centre);
  // The window is half the design size: 840 becomes 420, and 460 becomes 230 on the next line.
  EXPECT_NEAR(at.x, (640 + 200) / 2.0, 1);
  EXPECT_NEAR(at.y, (360 + 100) / 2.0, 1);
  const auto shown = window->ShownAt(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_EQ(shown.r, 0);
  // The sprite's green of 0.8 is 0.8 * 255 = 204.
  EXPECT_NEAR(shown.g, 204, 3);
  EXPECT_EQ(window->ShownAt(20, 20).g, 0);

  window->PushClick(static_cast<int>(at.x), static_cast<int>(at.y));
  Run(*window, 2);
  EXPECT_EQ(mClicks, 1);
  // A click beside it reaches nothing.
  window->PushClick(static_cast<int>(at.x) + 60, static_cast<int>(at.y));
  // At half scale 60 window pixels are 120 design units, beyond the button's half width of 80.
  Run(*window, 2);
  EXPECT_EQ(mClicks, 1);
  EXPECT_FALSE(window->Closed());
}

TEST_F(DesktopWindowTest, APressDraggedOffTheButtonIsNoClickAndKeysTypeIntoTheSelectedInput) {
  rendertest::XvfbDisplay display;
  ASSERT_FALSE(display.Name().empty());
  std::string error;
  auto window = render::DesktopWindow::Open(1280, 720, "test", error);
  ASSERT_TRUE(window) << error;
  Run(*window, 2);
  const engine::Vector2 at = window->WindowPointOf(*widgets::UIPointer::ScreenPointOf(*mButton));
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(at.x);
  e.button.y = static_cast<int>(at.y);
  SDL_PushEvent(&e);
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  // 840 + 300 = 1140 is far off the button yet still inside the 1280-pixel window.
  m.motion.x = static_cast<int>(at.x) + 300;
  m.motion.y = static_cast<int>(at.y);
  SDL_PushEvent(&m);
  // The release copies the press, keeping its button and y; only the type and x differ.
  SDL_Event u = e;
  u.type = SDL_MOUSEBUTTONUP;
  u.button.x = m.motion.x;
  SDL_PushEvent(&u);
  Run(*window, 2);
  EXPECT_EQ(mClicks, 0);
  // A release away from the button must still let the pointer go.
  EXPECT_FALSE(widgets::UIPointer::IsDown());

  widgets::UIInput& input = mButton->AddComponent<widgets::UIInput>();
  input.SetSelected(true);
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::snprintf(t.text.text, sizeof t.text.text, "%s", "Abc");
  SDL_PushEvent(&t);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&k);
  // Both events are queued in order: the text makes "Abc", then the backspace takes off the "c".
  Run(*window, 1);
  EXPECT_EQ(input.GetValue(), "Ab");

  // Closing the window quits the application.
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  // Called directly instead of through Run, because its return value is what reports the close.
  EXPECT_FALSE(window->HandleEvents());
  EXPECT_TRUE(window->Closed());
  EXPECT_TRUE(engine::Application::quitRequested);
}

TEST_F(DesktopWindowTest, WithoutADisplayTheWindowAndTheClientSaySoAndFail) {
  const char* old = std::getenv("DISPLAY");
  // Copied because changing the environment may invalidate the pointer getenv returned; afterwards
  // old serves only as a null test.
  const std::string saved = old ? old : "";
  const char* oldWayland = std::getenv("WAYLAND_DISPLAY");
  const std::string savedWayland = oldWayland ? oldWayland : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  std::string error;
  EXPECT_FALSE(render::DesktopWindow::Open(640, 360, "test", error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;

  const std::filesystem::path data = std::filesystem::temp_directory_path() / "fish-window-nodisplay";
  // Standard error is merged into standard output, the only stream popen reads here.
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + FISH_BINARY_DIR +
                              "/fishclient --window --frames 2 --data-dir " + data.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string out;
  char buf[256];
  while (std::fgets(buf, sizeof buf, pipe)) out += buf;
  const int status = ::pclose(pipe);
  // The exit code has a meaning only if the process ended normally, so this is asserted first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(out.find("--window: there is no display"), std::string::npos) << out;
  std::filesystem::remove_all(data);
  // Restored only if it was set before: a variable that was absent stays absent instead of
  // becoming empty.
  if (old) ::setenv("DISPLAY", saved.c_str(), 1);
  if (oldWayland) ::setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
