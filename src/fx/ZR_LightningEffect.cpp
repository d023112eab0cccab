/*
 * Draws the lightning of one bomb record. ShowRecord turns each recorded fish position into the
 * effect view and has CreateBall and CreateLine instantiate the templates there; both record types
 * share it. A template that cannot be loaded is logged and its object left out, while the rest is
 * still drawn.
 */
#include "fx/ZR_LightningEffect.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "fx/EffectKinds.h"
#include "fx/SoundManager.h"
#include "fx/UVChainLightning.h"
#include "room/RoomPlayPhase.h"

namespace {

const engine::GameObject* LoadTemplate(const std::string& path) {
  // The templates carry effect behaviours (AutoDestroy and the like): their kinds must be
  // known before a template is built, whichever manager started first.
  RegisterEffectKinds();
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(path);
  const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
  if (!source) GLOBAL::LogError(path + " Not Found!");
  return source;
}

engine::GameObject* Make(const char* path, engine::Vector3 pos) {
  const engine::GameObject* source = LoadTemplate(path);
  if (!source) return nullptr;
  engine::GameObject& obj = engine::Instantiate(*source);
  obj.SetPosition(pos);
  obj.SetLocalScale({1, 1, 1});
  obj.SetLocalRotation(engine::Quaternion::Identity());
  return &obj;
}

// A blank slot of the other catches: no fish in it.
template <class Catch>
bool Absent(const Catch& c) {
  // Both ids must be 0; a slot with either one set is drawn.
  return c.dwFishObjID == 0 && c.iFishID == 0;
}

}  // namespace

engine::Vector3 ZR_LightningEffect::FishPos2EffectPos(float x, float y, float z) {
  RoomPlayPhase& room = RoomPlayPhase::Instance();
  engine::Camera* fishCamera = room.FishCamera();
  engine::Camera* effectCamera = room.SceneEffectCamera();
  // With either camera missing the position is passed through unconverted.
  if (!fishCamera || !effectCamera) return {x, y, z};
  return effectCamera->ScreenToWorldPoint(fishCamera->WorldToScreenPoint({x, y, z}));
}

void ZR_LightningEffect::CreateBall(float x, float y, float z) {
  if (engine::GameObject* ball = Make(BALL_TEMPLATE, {x, y, z})) ball->SetActive(true);
}

void ZR_LightningEffect::CreateLine(engine::Vector3 start, engine::Vector3 end) {
  engine::GameObject* line = Make(LINE_TEMPLATE, start);
  if (!line) return;
  if (auto* bolt = line->GetComponent<UVChainLightning>()) bolt->StartPlay(start, end, LINE_TIME);
  line->SetActive(true);
}

template <class Record>
void ZR_LightningEffect::ShowRecord(const Record& data, std::uint16_t myChair) {
  SoundManager::Instance().PlayLightningSound();
  // Chairs pair as 0 with 1 and 2 with 3: 3 ^ 2 is 1, the same side, while 1 ^ 2 is 3, the other.
  const bool sameSide = data.wChair == myChair || (data.wChair ^ myChair) == 1;
  auto effectPos = [sameSide](const auto& c) {
    // Positions come in hundredths: 250 becomes 2.5, and then -2.5 when the record's chair is on
    // the other side, since that view is turned by half a circle.
    float x = static_cast<float>(c.iPosX) / 100;
    float y = static_cast<float>(c.iPosY) / 100;
    const float z = static_cast<float>(c.iPosZ) / 100;
    if (!sameSide) {
      x = -x;
      y = -y;
    }
    engine::Vector3 pos = FishPos2EffectPos(x, y, z);
    // Set after the conversion, so balls and bolt ends lie in one plane whatever the fish's depth.
    pos.z = 0;
    return pos;
  };
  const engine::Vector3 bomb = effectPos(data.stCatch);
  CreateBall(bomb.x, bomb.y, bomb.z);
  for (const auto& other : data.stAnotherCatch) {
    if (Absent(other)) continue;
    const engine::Vector3 pos = effectPos(other);
    CreateBall(pos.x, pos.y, pos.z);
    CreateLine(bomb, pos);
  }
}

void ZR_LightningEffect::Show(const CMD_S_Bomb& data, std::uint16_t myChair) { ShowRecord(data, myChair); }

void ZR_LightningEffect::Show(const CMD_S_Match_Bomb& data, std::uint16_t myChair) {
  ShowRecord(data, myChair);
}
