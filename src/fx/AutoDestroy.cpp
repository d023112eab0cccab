/*
 * Fixes an end time when the component starts, then compares it with the clock on each update and
 * destroys the object once it is reached. The template kind fills in Time beforehand.
 */
#include "fx/AutoDestroy.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

void AutoDestroy::Start() { mEndTime = engine::Time::time() + Time; }

void AutoDestroy::Update() {
  if (!mDestroyEnabled || engine::Time::time() < mEndTime) return;
  engine::Destroy(&GetGameObject());
}

void AutoDestroy::RegisterKind() {
  // A repeated call returns here and registers nothing twice.
  if (widgets::FindComponentKind("AutoDestroy")) return;
  widgets::RegisterComponentKind("AutoDestroy", [](engine::GameObject& node, const nlohmann::json& props,
                                                   std::string& error) {
    AutoDestroy c;
    widgets::TemplateProps p(node, props, error);
    p.Float("Time", c.Time, 0);
    if (!p.Finish()) return false;
    node.AddComponentCopy(c);
    return true;
  });
}
