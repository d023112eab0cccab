/*
 * Runs the wave between two game stages. Init has to come first, because it takes the camera and
 * the own chair that Show works with. Show builds the wave, releases the bullet locks, sends the
 * fish off and plays the sound. From then on Update refreshes the front's screen position until
 * Clear destroys the wave.
 */
#include "fx/InterimManager.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "fx/EffectKinds.h"
#include "fx/SoundManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_FishManager.h"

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

}  // namespace

void InterimManager::Init(engine::Camera* sceneUIEffectCamera, engine::Camera* fishCamera) {
  Clear();
  mSceneUIEffectCamera.Reset(sceneUIEffectCamera);
  mFishCamera.Reset(fishCamera);
  mMyChairID = RoomPlayPhase::Instance().mMyChairID;
}

void InterimManager::Clear() {
  if (engine::GameObject* wave = mEffectTran.Get()) engine::DestroyImmediate(wave);
  mEffectTran.Reset(nullptr);
  mEffectFontTran.Reset(nullptr);
  mIsShow = false;
}

// Without a front or a camera the last position stays as it was.
void InterimManager::TakeFrontPos() {
  engine::GameObject* front = mEffectFontTran.Get();
  engine::Camera* camera = mSceneUIEffectCamera.Get();
  if (front && camera) mEffectFontScreenPos = camera->WorldToScreenPoint(front->GetPosition());
}

void InterimManager::Show() {
  // A wave still showing from an earlier stage change would stay on the table for good.
  Clear();
  // Set before the template is loaded, so the flag holds even when the wave is not found; the
  // locks, the fish and the sound are handled in that case too.
  mIsShow = true;
  // Chairs 0 and 1 get the right-to-left wave, chairs 2 and 3 the other. The same flag goes to
  // AllFishEscap, which keeps the fish in step with the wave chosen here.
  const bool toLeft = mMyChairID < 2;
  const std::string path = std::string(FOLDER) + (toLeft ? WAVE_RIGHT_TO_LEFT : WAVE_LEFT_TO_RIGHT);
  if (const engine::GameObject* source = LoadTemplate(path)) {
    engine::GameObject& wave = engine::Instantiate(*source);
    wave.SetPosition({0, 0, 0});
    wave.SetLocalScale({1, 1, 1});
    mEffectTran.Reset(&wave);
    mEffectFontTran.Reset(wave.GetChild(0));
    // Taken at once, so that nobody reads the previous wave's position before the next Update.
    TakeFrontPos();
  }
  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  for (std::uint16_t chair = 0; chair < 4; ++chair) bullets.UnLockLockBullet(chair);
  ZR_FishManager::Instance().AllFishEscap(toLeft);
  if (const engine::GameObject* source = LoadTemplate(SOUND_TEMPLATE)) {
    engine::GameObject& sound = engine::Instantiate(*source);
    sound.SetLocalPosition({1, 1, 1});
    if (engine::GameObject* child = sound.FindDeep("Sound"))
      if (auto* audio = child->GetComponent<engine::AudioSource>())
        audio->SetVolume(SoundManager::Instance().mSoundVolume);
    sound.SetActive(true);
  }
}

void InterimManager::Update() {
  if (mIsShow && mEffectTran && mEffectFontTran) TakeFrontPos();
}
