/*
 * Times a net on the real clock: activation sets the end, Update waits for it, then hides the net
 * and hands it to ZR_BulletNetEffectManager for reuse. With ShowTime 0.5, a net enabled at 20.0
 * goes back at the first Update from 20.5 on.
 */
#include "fx/ZR_BulletNetRecycle.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/ZR_BulletNetEffectManager.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

void ZR_BulletNetRecycle::OnEnable() { mEndTime = engine::Time::realtimeSinceStartup() + ShowTime; }

void ZR_BulletNetRecycle::Start() { mEndTime = engine::Time::realtimeSinceStartup() + ShowTime; }

void ZR_BulletNetRecycle::Update() {
  if (engine::Time::realtimeSinceStartup() < mEndTime) return;
  engine::GameObject& obj = GetGameObject();
  // Hidden here because Recycle returns early for a nameless object, which would otherwise stay in
  // view.
  obj.SetActive(false);
  ZR_BulletNetEffectManager::Instance().Recycle(&obj);
}

void ZR_BulletNetRecycle::RegisterKind() {
  if (widgets::FindComponentKind("ZR_BulletNetRecycle")) return;
  widgets::RegisterComponentKind("ZR_BulletNetRecycle", [](engine::GameObject& node, const nlohmann::json& props,
                                                           std::string& error) {
    ZR_BulletNetRecycle c;
    widgets::TemplateProps p(node, props, error);
    p.Float("ShowTime", c.ShowTime, 0);
    if (!p.Finish()) return false;
    node.AddComponentCopy(c);
    return true;
  });
}
