#pragma once
// The pearl ground's entry guide: one screen with a mermaid and an exchange button carrying a
// red point. A press on its zone closes it (or, while the seat holds fewer coins than the
// level-1 bet, opens the pearl exchange); the exchange button opens the pearl exchange at once.
// The red point shows until a red-pointed pearl-exchange button (this one or the function
// window's) is pressed on the current server day.
//
// Layout "PearlGroundGuideWnd": "Zone__" (from the root), "AniMove" with "OpenBtn" (holding
// "RedPoint") and the armature "MermaidAnimation"; names are looked up in the whole subtree.

#include <memory>

#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"

class PearlGroundGuideWnd : public Window, public ZR_Singleton<PearlGroundGuideWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_EXCHANGE = 3;
  // Per user id: the server time in ms (decimal text) of the last press of a red-pointed
  // pearl-exchange button.
  static constexpr const char* SAVE_KEY_REDPOINT = "SAVE_KEY_REDPOINT_PEARLEXCHANGEBTN_{0}";

  PearlGroundGuideWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  // True without a stamp, with one that is not a 64-bit number, or with one of another
  // server day than now.
  static bool IsShowRedPoint();
  // Stores the server time now and saves the preferences at once.
  static void SetRedPointFlag();

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2;
  engine::Ref<engine::GameObject> mRedPoint;

 private:
  void Send(int cmd);
  engine::Ref<engine::GameObject> mZone;
  engine::Ref<engine::GameObject> mOpenBtn;
};
