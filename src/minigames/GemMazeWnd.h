#pragma once
// The gem maze window (id 117, layer 3): balance, level, bet and start buttons, the board with
// its bomb-progress stones, and the animation of every replayed step; after each animation it
// sends the matching "finished" command to its controller (major 115).

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"

class GemMazeWnd : public Window, public ZR_Singleton<GemMazeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_RULE = 3;
  static constexpr int BUTTON_RECORD = 4;
  static constexpr int BUTTON_START = 5;
  static constexpr int BUTTON_AUTOSTART = 6;
  static constexpr int BUTTON_CHOOSEBET = 7;
  static constexpr int BUTTON_AUTOSTART_CANCLE = 8;
  static constexpr int BUTTON_GAMEDEMOLISH_FINISH = 9;
  static constexpr int BUTTON_GAMESTART_FINISH = 10;
  static constexpr int BUTTON_GAMERANDDROP_FINISH = 11;
  static constexpr int BUTTON_GAMEPRESSDROP_FINISH = 12;
  static constexpr int BUTTON_GAMELINK_FINISH = 13;
  static constexpr int BUTTON_SHOWWINEFFECT_FINISH1 = 14;
  static constexpr int BUTTON_SHOWWINEFFECT_FINISH2 = 15;
  static constexpr int BUTTON_CLEARGEMS_FINISH = 16;
  static constexpr int BUTTON_UNLOCK_FINISH = 17;
  static constexpr int BUTTON_PASSEFFECTOPEN = 18;
  static constexpr int BUTTON_CLEARGEMS_FINISH_IN_ROUNDSTART = 19;
  static constexpr int BETNUMCHOOSE_PANEL_ID = 2;

  GemMazeWnd();

  void OnInit() override {}
  void OnDestroy() override {}

  Message mNotifyMsg;
};
