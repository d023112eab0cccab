/*
 * Builds a seat's lock mark from a layout template on the first Show, then moves, turns and
 * stretches that same object on later calls. Hide only switches it off, while Destroy drops it, so
 * that the next Show builds a new one.
 */
#include "room/ZR_SkillLockEffect.h"

#include <cmath>

#include "foundation/GLOBAL.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"

namespace {

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The mark's position under its parent at the world point, on depth 0.
engine::Vector3 LocalFlat(engine::GameObject& root, engine::Vector3 world) {
  // The root itself is moved to convert the point into its parent's space, so the last call
  // decides where the mark stands.
  root.SetPosition(world);
  engine::Vector3 local = root.GetLocalPosition();
  local.z = 0;
  root.SetLocalPosition(local);
  return local;
}

}  // namespace

engine::Color ZR_SkillLockEffect::GetIconColor(std::uint16_t chair) {
  switch (chair) {
    case 0:
      return Rgb(238, 104, 221);
    case 1:
      return Rgb(71, 157, 241);
    case 2:
      return Rgb(214, 178, 45);
    default:
      return Rgb(0, 156, 94);
  }
}

engine::Color ZR_SkillLockEffect::GetLineColor(std::uint16_t chair) {
  switch (chair) {
    case 0:
      return Rgb(255, 174, 246);
    case 1:
      return Rgb(109, 255, 253);
    case 2:
      return Rgb(255, 254, 182);
    default:
      return Rgb(80, 253, 204);
  }
}

// The chair and parent count only when the mark is built; later calls use just the two points and
// the angle.
float ZR_SkillLockEffect::Show(std::uint16_t chair, engine::Vector3 startPos, engine::Vector3 endPos,
                               float angle, engine::GameObject* parent) {
  if (!mLineObj) {
    if (mRoot) engine::Destroy(mRoot.Get());
    mRoot = nullptr;
    auto asset = engine::Resources::Load<engine::LayoutTemplate>(TEMPLATE);
    const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
    // Nothing is kept when the template is missing, so the next Show tries to load it again.
    if (!source) {
      GLOBAL::LogError(std::string(TEMPLATE) + " Not Found!");
      return angle;
    }
    engine::GameObject& root = engine::Instantiate(*source);
    root.SetParent(parent, false);
    root.SetLocalScale({1, 1, 1});
    root.SetLocalEulerAngles({0, 0, 0});
    mRoot = &root;
    mLineObj = root.FindChild("Line");
    engine::GameObject* sprite = mLineObj ? mLineObj->FindChild("Sprite") : nullptr;
    mLineSprite = sprite ? sprite->GetComponent<widgets::UISprite>() : nullptr;
    // The mark's sprite sits under an intermediate child of the root.
    for (const auto& child : root.GetChildren()) {
      // The line gets its own colour below, so its branch is not searched for the mark's sprite.
      if (child.get() == mLineObj.Get()) continue;
      if (engine::GameObject* texture = child->FindChild("Texture"))
        if (auto* mark = texture->GetComponent<widgets::UISprite>()) {
          mark->SetColor(GetIconColor(chair));
          break;
        }
    }
    if (mLineSprite) mLineSprite->SetColor(GetLineColor(chair));
    if (!mLineObj) GLOBAL::LogError(std::string(TEMPLATE) + " has no Line");
  }
  if (!mRoot) return angle;
  // The order matters: the end is converted last, which leaves the mark on the fish and not on the
  // cannon.
  const engine::Vector3 start = LocalFlat(*mRoot, startPos);
  const engine::Vector3 end = LocalFlat(*mRoot, endPos);
  mRoot->SetLocalScale({SCALE, SCALE, SCALE});
  if (mLineObj) {
    const engine::Vector3 e = mLineObj->GetLocalEulerAngles();
    // Only z follows the aim; the template's own x and y turns stay.
    mLineObj->SetLocalEulerAngles({e.x, e.y, angle});
  }
  if (mLineSprite) {
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    // The factor 4 undoes SCALE, so the two must change together. From (0, 0) to (30, 40) the
    // distance is 50 and the width 200, which the root's scale of 0.25 brings back to 50.
    mLineSprite->SetWidth(static_cast<int>(4 * std::sqrt(dx * dx + dy * dy + dz * dz)));
  }
  if (!mRoot->GetActiveSelf()) mRoot->SetActive(true);
  return angle;
}

void ZR_SkillLockEffect::Hide() {
  if (mRoot) mRoot->SetActive(false);
}

void ZR_SkillLockEffect::Destroy() {
  if (mRoot) engine::Destroy(mRoot.Get());
  mRoot = nullptr;
  mLineObj = nullptr;
  mLineSprite = nullptr;
}
