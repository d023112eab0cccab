/*
 * Steps a sprite through a list of names on the frame clock. OnEnable rewinds to the first name
 * and sets a deadline, and Update moves one name on once the deadline has passed. The registered
 * kind fills a component from template properties and copies it onto the node.
 */
#include "fx/ZR_UISpriteEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

void ZR_UISpriteEffect::Awake() {
  mPlayingFlag = false;
  mSprite.Reset(GetGameObject().GetComponent<widgets::UISprite>());
}

void ZR_UISpriteEffect::OnEnable() {
  // The negated test also refuses a NaN rate, and a rate above zero keeps the division below
  // valid.
  if (mSprites.empty() || !(mFrame > 0)) {
    mPlayingFlag = false;
    return;
  }
  if (!mSprite) mSprite.Reset(GetGameObject().GetComponent<widgets::UISprite>());
  mPlayingIndex = 0;
  mPlayingFlag = true;
  mDistanceTime = 1.0 / mFrame;
  mChangeTime = engine::Time::time() + mDistanceTime;
  if (widgets::UISprite* sprite = mSprite.Get()) sprite->SetSpriteName(mSprites[0]);
}

void ZR_UISpriteEffect::Update() {
  if (!mPlayingFlag || engine::Time::time() < mChangeTime) return;
  // The deadline counts from now, so a long frame delays names instead of skipping them: at mFrame
  // 10, a stall of 0.35 s still moves one name on.
  mChangeTime = engine::Time::time() + mDistanceTime;
  if (++mPlayingIndex >= static_cast<int>(mSprites.size())) mPlayingIndex = 0;
  if (widgets::UISprite* sprite = mSprite.Get()) sprite->SetSpriteName(mSprites[mPlayingIndex]);
}

void ZR_UISpriteEffect::RegisterKind() {
  if (widgets::FindComponentKind("ZR_UISpriteEffect")) return;
  widgets::RegisterComponentKind("ZR_UISpriteEffect", [](engine::GameObject& node, const nlohmann::json& props,
                                                         std::string& error) {
    ZR_UISpriteEffect c;
    widgets::TemplateProps p(node, props, error);
    p.Float("mFrame", c.mFrame);
    if (const nlohmann::json* list = p.Json("mSprites")) {
      bool ok = list->is_array();
      for (std::size_t i = 0; ok && i < list->size(); ++i) {
        ok = (*list)[i].is_string();
        if (ok) c.mSprites.push_back((*list)[i].get<std::string>());
      }
      if (!ok) p.Fail("mSprites", "expected a list of sprite names");
    }
    if (!p.Finish()) return false;
    node.AddComponentCopy(c);
    return true;
  });
}
