/*
 * Shows one of two full-screen pictures, and on demand a logo in place of the first. An update
 * message reaches OnRefresh, which applies the style before the logo, so a message that carries
 * both ends with the first picture hidden. FitScreen only computes the shared scale; it touches no
 * object, and OnShow is where the window's root takes it.
 */
#include "lobby/BackgroundWnd.h"

#include <memory>

#include "foundation/GLOBAL.h"
#include "windows/EGameMsg.h"
#include "resources/ResourceManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Registry.h"

engine::Vector3 BackgroundWnd::mWndScale = engine::Vector3::One();
bool BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;
int BackgroundWnd::sFitWidth = 0;
int BackgroundWnd::sFitHeight = 0;

namespace {
// The constant exists for its initializer: evaluating it registers the reset, and the comma
// operator then yields true as the value.
[[maybe_unused]] const bool kBackgroundWndReset =
    (engine::Registry::AddReset("BackgroundWnd",
                                [] {
                                  BackgroundWnd::mWndScale = engine::Vector3::One();
                                  BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;
                                  // Goes with the scale put back to one: if the old size were
                                  // still remembered, FitScreen would return early on an unchanged
                                  // screen and leave the scale at (1, 1, 1).
                                  BackgroundWnd::FitScreenReset();
                                }),
     true);

constexpr const char* TEXTURE1 = "Texture1";
constexpr const char* TEXTURE2 = "Texture2";
constexpr const char* TEXTURE1_NODE = "Texture1Node";

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

bool IsActive(const engine::Ref<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g && g->GetActiveSelf();
}
}  // namespace

// --- BackgroundWndUpdateMsg ---

BackgroundWndUpdateMsg::BackgroundWndUpdateMsg() { major = static_cast<int>(EGameMsg::BackgroundWnd); }

void BackgroundWndUpdateMsg::Reset() {
  updateWnd = false;
  updateLogoEffect = false;
}

// --- BackgroundWnd ---

BackgroundWnd::BackgroundWnd() : Window("BackgroundWnd", EWindowId::BackgroundWnd) { SetLayer(WINDOW_LAYER); }

// One axis is stretched and neither falls below 1. A 2400 by 1080 screen has aspect 2.222 and
// gives x = 1.25; 1024 by 768 has aspect 1.333 and gives y = 1.333. A size of zero or less returns
// the unscaled vector, which also avoids the division by zero.
engine::Vector3 BackgroundWnd::ScreenFitScale(int width, int height) {
  engine::Vector3 scale = engine::Vector3::One();
  if (width <= 0 || height <= 0) return scale;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  if (aspect >= DESIGN_ASPECT)
    scale.x = aspect / DESIGN_ASPECT;
  else
    scale.y = DESIGN_ASPECT / aspect;
  return scale;
}

void BackgroundWnd::FitScreen() {
  const int width = engine::Application::screenWidth;
  const int height = engine::Application::screenHeight;
  if (width == sFitWidth && height == sFitHeight) return;
  sFitWidth = width;
  sFitHeight = height;
  mWndScale = ScreenFitScale(width, height);
}

void BackgroundWnd::FitScreenReset() {
  sFitWidth = 0;
  sFitHeight = 0;
}

void BackgroundWnd::OnInit() {
  FitScreen();
  mTexture1.Reset(Child(TEXTURE1));
  mTexture2.Reset(Child(TEXTURE2));
  mTexture1Node.Reset(Child(TEXTURE1_NODE));
}

void BackgroundWnd::OnDestroy() {
  mTexture1.Reset();
  mTexture2.Reset();
  mTexture1Node.Reset();
  mTexture1FestivalEffect.Reset();
}

void BackgroundWnd::OnShow() {
  if (engine::GameObject* root = wndNode()) root->SetLocalScale(mWndScale);
}

void BackgroundWnd::OnRefresh() {
  auto* msg = dynamic_cast<BackgroundWndUpdateMsg*>(updateMsg());
  if (!msg) return;
  if (msg->updateWnd) ApplyStyle(msg->style);
  if (msg->updateLogoEffect) CreateLogo(msg->mLogoEffectName);
}

void BackgroundWnd::ApplyStyle(int style) {
  if (style == 1) {
    // Picture and logo exclude each other: once the logo exists the picture stays off and only the
    // node holding the logo is shown.
    if (!IsActive(mTexture1)) {
      SetActive(mTexture1Node, true);
      SetActive(mTexture1, !mTexture1FestivalEffect);
    }
    SetActive(mTexture2, false);
    return;
  }
  // Every style other than 1 lands here, not just 2.
  SetActive(mTexture1Node, false);
  SetActive(mTexture1, false);
  if (!IsActive(mTexture2)) SetActive(mTexture2, true);
}

void BackgroundWnd::CreateLogo(const std::string& name) {
  // The logo is made once and kept, so a later call with another name only hides the picture
  // again.
  if (!mTexture1FestivalEffect) {
    std::shared_ptr<engine::LayoutTemplate> logo = ResourceManager::Instance().Load<engine::LayoutTemplate>(name);
    const engine::GameObject* original = logo ? logo->GetTemplate() : nullptr;
    if (!original) {
      // Leaving here keeps the first picture as it is, so a missing layout costs the logo but not
      // the background.
      GLOBAL::LogError(name + LOGO_NOT_FOUND);
      return;
    }
    engine::GameObject& copy = engine::Instantiate(*original, mTexture1Node.Get(), false);
    copy.SetLocalPosition({0, 0, 0});
    copy.SetLocalScale(engine::Vector3::One());
    mTexture1FestivalEffect.Reset(&copy);
  }
  SetActive(mTexture1, false);
}
