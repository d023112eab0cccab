#pragma once
// The pearl small game's first-entry guide over the lobby: step 1 points at the lobby's
// bullet-field button, step 2 at the bullet-field room's pearl small-game entry, whose card
// prints the chooser's own pearl and VIP limits. PearlSmallGameGuideWndController shows it.
//
// Layout "PearlSmallGameGuideWnd": "Mask__"; "Step1" with "Finger" (panel) and the target
// "BulletField"; "Step2" with "Finger" (panel) and the target "Item3"/"Button", holding the
// panel "UpPanel" and, under "JingBiPaoDengJi", "CoinLimitDesc", "CannonLevelDesc" and
// "SingleDesc".

#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/StepGuideWnd.h"
#include "widgets/UIPanel.h"

class PearlSmallGameGuideWnd : public StepGuideWnd, public ZR_Singleton<PearlSmallGameGuideWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;

  PearlSmallGameGuideWnd();

  engine::Ref<widgets::UIPanel> mResetDepth1;  // the root panel
  engine::Ref<widgets::UIPanel> mResetDepth2;  // "Step1"/"Finger"
  engine::Ref<widgets::UIPanel> mResetDepth6;  // "Step2"/"Finger"
  engine::Ref<widgets::UIPanel> mResetDepth7;  // "Step2"/"Item3"/"Button"/"UpPanel"

 protected:
  void OnStep1Action() override;
  void OnStep2Action() override;
  void InitContent() override;
  void DestroyContent() override;
  void ResetDepths(int base) override;
};
