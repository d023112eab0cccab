#include "roomui/GroundBaseFunctionWnd.h"

#include "engine/Time.h"
#include "fx/ZR_FishEnterEffectManager.h"

void GroundBaseFunctionWnd::BossEnterEffectPanelShow() {
  if (!IsShow()) return;
  mBossEnterEffectPanelActive = true;
  mBossEnterEffectPressCount = 0;
  mBossEnterEffectPressTime = 0;
}

void GroundBaseFunctionWnd::BossEnterEffectPanelReset() {
  if (!IsShow()) return;
  mBossEnterEffectPanelActive = false;
  mBossEnterEffectPressCount = 0;
  mBossEnterEffectPressTime = 0;
}

void GroundBaseFunctionWnd::OnBossEnterEffectPanelPress() {
  if (!mBossEnterEffectPanelActive) return;
  const double now = engine::Time::realtimeSinceStartup();
  if (now - mBossEnterEffectPressTime > BOSS_PANEL_PRESS_SECONDS) mBossEnterEffectPressCount = 0;
  mBossEnterEffectPressTime = now;
  if (++mBossEnterEffectPressCount < 2) return;
  ZR_FishEnterEffectManager::Instance().HideAllEffects();
  BossEnterEffectPanelReset();
}
