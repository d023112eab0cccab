/*
 * Gives a muzzle-fire object a real-time deadline on activation; the first Update at or past it
 * hides the object and hands it to the fire pool, where its name is the key.
 */
#include "fx/ZR_BulletFireRecycle.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/ZR_BulletFireEffectManager.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

// Renewed on every activation: a reused object would otherwise keep its expired deadline and
// vanish on its next Update.
void ZR_BulletFireRecycle::OnEnable() { mEndTime = engine::Time::realtimeSinceStartup() + ShowTime; }

void ZR_BulletFireRecycle::Start() { mEndTime = engine::Time::realtimeSinceStartup() + ShowTime; }

void ZR_BulletFireRecycle::Update() {
  if (engine::Time::realtimeSinceStartup() < mEndTime) return;
  engine::GameObject& obj = GetGameObject();
  obj.SetActive(false);
  ZR_BulletFireEffectManager::Instance().Recycle(&obj);
}

void ZR_BulletFireRecycle::RegisterKind() {
  if (widgets::FindComponentKind("ZR_BulletFireRecycle")) return;
  widgets::RegisterComponentKind("ZR_BulletFireRecycle", [](engine::GameObject& node, const nlohmann::json& props,
                                                           std::string& error) {
    ZR_BulletFireRecycle c;
    widgets::TemplateProps p(node, props, error);
    p.Float("ShowTime", c.ShowTime, 0);
    // Bad properties fail the registration callback before any component is added to the node.
    if (!p.Finish()) return false;
    node.AddComponentCopy(c);
    return true;
  });
}
