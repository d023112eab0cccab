#pragma once
// The slot machine window (id 127, layer 3). This stand-in only shows and hides and keeps the
// updates its controller sends; the reels and win display come later.

#include <array>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"

class KingKongMainWnd : public Window, public ZR_Singleton<KingKongMainWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SPIN = 3;  // arg1 the bet index, arg3 the bet amount (int64)
  static constexpr std::array<const char*, 11> ICON_NAME_STR = {
      "Ten", "Jack", "Queen", "King", "Ace", "Death mask", "Dagger", "Kong Statue", "Explorer", "Adventurer",
      "King Kong"};

  KingKongMainWnd();
  void Show() override { mStatus = WND_SHOW; }
  void Hide() override { mStatus = WND_HIDE; }
  void OnInit() override {}
  void OnDestroy() override {}

  Message mNotifyMsg;
};
