#pragma once
// The ranking collection window: a sheet list of the ten rankings and two content panels
// (the special grounds' score rankings; the gold and warhead rankings). The window sends a
// command for every click and shows what its controller sends back.

#include "core/ZR_Singleton.h"
#include "core/ui/EGameMsg.h"
#include "core/ui/Message.h"
#include "core/ui/Window.h"

class RankingCollectionWnd : public Window, public ZR_Singleton<RankingCollectionWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr const char* LAYOUT_NAME = "RankingCollectionWnd";

  // Commands to the controller; the ranking kind travels in arg3.
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEETTYPES = 3;
  static constexpr int BUTTON_TYPE1INFO_FIRSTGOTO = 4;
  static constexpr int BUTTON_TYPE1INFO_TODAY = 5;
  static constexpr int BUTTON_TYPE1INFO_YESTERDAY = 6;
  static constexpr int BUTTON_TYPE2INFO_REGETDATA = 7;
  static constexpr int BUTTON_TIPS = 8;

  RankingCollectionWnd();

  void OnInit() override {}
  void OnDestroy() override {}

  Message mNotifyMsg;
};
