/*
 * Gathers the effect behaviours' own static registration calls in one place. A new behaviour needs
 * its call added here, since nothing in this code finds kinds by itself;
 * FishEnterEffectAutoDestroy's call returns at once when its kind is already known.
 */
#include "fx/EffectKinds.h"

#include "fx/AutoDestroy.h"
#include "fx/FishEnterEffectAutoDestroy.h"
#include "fx/ScreenPostEffectBase.h"
#include "fx/UVChainLightning.h"
#include "fx/ZR_BulletFireRecycle.h"
#include "fx/ZR_BulletNetRecycle.h"
#include "fx/ZR_DragoneMat.h"
#include "fx/ZR_MusicMatch.h"
#include "fx/ZR_UISpriteEffect.h"
#include "fx/zr_mesteriousboxwndgolddown.h"

void RegisterEffectKinds() {
  AutoDestroy::RegisterKind();
  FishEnterEffectAutoDestroy::RegisterKind();
  ZR_BulletFireRecycle::RegisterKind();
  ZR_BulletNetRecycle::RegisterKind();
  ZR_MusicMatch::RegisterKind();
  ZR_SoundMatch::RegisterKind();
  ZR_UISpriteEffect::RegisterKind();
  ScreenPostEffectBase::RegisterKinds();
  ZR_DragoneMat::RegisterKinds();
  zr_mesteriousboxwndgolddown::RegisterKind();
  UVChainLightning::RegisterKind();
}
