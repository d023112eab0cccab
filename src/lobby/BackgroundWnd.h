#pragma once
// The full-screen background window behind the login, loading and lobby windows. Style 1 is
// the start-up and login look (with the festival logo when it is wanted), style 2 the lobby's.
//
// Layout "BackgroundWnd": "Texture1" (the style-1 picture), "Texture2" (the style-2 picture)
// and "Texture1Node" (shown with style 1, the parent of the festival logo).

#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Math.h"
#include "engine/Object.h"

class BackgroundWndUpdateMsg : public Message {
 public:
  BackgroundWndUpdateMsg();
  // Clears the two update flags; the values stay.
  void Reset();

  bool updateWnd = false;  // apply style
  int style = 0;
  bool updateLogoEffect = false;  // create the logo named mLogoEffectName
  std::string mLogoEffectName;
};

class BackgroundWnd : public Window, public ZR_Singleton<BackgroundWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;
  static constexpr const char* LOGO_NOT_FOUND = " Not Found!";

  BackgroundWnd();

  void OnInit() override;
  void OnDestroy() override;
  // The root takes the screen-fit scale.
  void OnShow() override;
  // Only a BackgroundWndUpdateMsg: the style, then the logo.
  void OnRefresh() override;

  // The screen-fit scale of full-screen pictures, from the application's screen size: set at
  // start-up and again whenever the size changes (FitScreen).
  static engine::Vector3 mWndScale;
  // Recomputes mWndScale when the application's screen size differs from the one it was
  // last computed for. The entry object calls it at start and every frame.
  static void FitScreen();
  // Forgets the size last fitted for: the next FitScreen computes afresh.
  static void FitScreenReset();
  // (1, 1, 1) stretched in x by aspect / (16:9) on screens at least 16:9 wide, else in y by
  // (16:9) / aspect.
  static engine::Vector3 ScreenFitScale(int width, int height);
  static constexpr float DESIGN_ASPECT = 1.7777778f;
  // The festival switch from the package-control record: the login phase then loads the
  // festival bundle and the lobby background shows the festival effect.
  static bool IS_SHOW_FESTIVALEFFECT;

  engine::Ref<engine::GameObject> mTexture1;
  engine::Ref<engine::GameObject> mTexture2;
  engine::Ref<engine::GameObject> mTexture1Node;
  engine::Ref<engine::GameObject> mTexture1FestivalEffect;  // the logo once made

 private:
  void ApplyStyle(int style);
  void CreateLogo(const std::string& name);

  static int sFitWidth;  // the screen size mWndScale was computed for; 0: not yet
  static int sFitHeight;
};
