#pragma once
// The slot machine's first-use guide over the lobby: step 1 points at the lobby's small-game
// button, step 2 at the small-game room's slot-machine entry, whose card prints the slot
// machine's gold and cannon-level limits. It has no close button and no update message;
// KingKongGuideWndController shows it and hides it on command 2.
//
// Layout "KingKongGuideWnd": "Mask__"; "Step1" with "Finger" (panel) and the target
// "SmallGame" (holding the panel "WenZi" and the animations "Seaweed" and "crab"); "Step2"
// with "Finger" (panel) and the target "Item2"/"Button" (holding the panel "UpPanel", the
// animation "JueSeDongHua1" and, under "JingBiPaoDengJi", "CoinLimitDesc", "CannonLevelDesc"
// and "SingleDesc").

#include <cstdint>
#include <string>

#include "engine/Armature.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/StepGuideWnd.h"
#include "widgets/UIPanel.h"

class KingKongGuideWnd : public StepGuideWnd, public ZR_Singleton<KingKongGuideWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int TEXT_CANNON_LEVEL = 601;
  static constexpr int TEXT_GOLD_NUM = 602;

  KingKongGuideWnd();

  struct LimitTexts {
    std::string coinLimit, cannonLevel, single;
  };
  // The card's texts for gold limit g (below 1: none) and cannon level c (below 2: none).
  static LimitTexts TextsFor(std::int64_t g, int c);

  engine::Ref<widgets::UIPanel> mResetDepth1;   // the root panel
  engine::Ref<widgets::UIPanel> mResetDepth2;   // "Step1"/"Finger"
  engine::Ref<widgets::UIPanel> mResetDepth3;   // "Step1"/"SmallGame"/"WenZi"
  engine::Ref<engine::Armature> mResetDepth4;   // "Step1"/"SmallGame"/"Seaweed"
  engine::Ref<engine::Armature> mResetDepth5;   // "Step1"/"SmallGame"/"crab"
  engine::Ref<widgets::UIPanel> mResetDepth6;   // "Step2"/"Finger"
  engine::Ref<widgets::UIPanel> mResetDepth7;   // "Step2"/"Item2"/"Button"/"UpPanel"
  engine::Ref<engine::Armature> mResetDepth8;   // "Step2"/"Item2"/"Button"/"JueSeDongHua1"

 protected:
  void OnStep1Action() override;
  void OnStep2Action() override;
  void InitContent() override;
  void DestroyContent() override;
  void ResetDepths(int base) override;
};
