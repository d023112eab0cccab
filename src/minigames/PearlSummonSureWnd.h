#pragma once
// The pearl boss summon's confirmation: the question, a do-not-ask-again tick, cancel and
// sure. PearlSummonSureWndController shows it and stores the tick per user.
//
// Layout "PearlSummonSureWnd": "AniMove" with the label "Content", "TickBtn" (its mark
// "Flag") with the caption "BuZaiTiShi", "CancelBtn" (caption "QuXiaoWenZi") and "SureBtn"
// (caption "QueRenWenZi").

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"

class PearlSummonSureWnd : public Window, public ZR_Singleton<PearlSummonSureWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CANCEL = 1;
  static constexpr int BUTTON_SURE = 2;
  static constexpr int TEXT_CONTENT = 3701;
  static constexpr int TEXT_TICK = 3702;
  static constexpr int TEXT_CANCEL = 3703;
  static constexpr int TEXT_SURE = 3704;

  PearlSummonSureWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  bool Ticked() const;

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mTickFlag;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  std::shared_ptr<ZR_Button> mTickBtn, mCancelBtn, mSureBtn;

 private:
  void OnClickSure();
};
