/*
 * Turns events of the window into sounds and volume settings. Two private fields, the last second
 * reported and the time of the last gold sound, filter repeated calls. The registered kind adds
 * the component to the node and loads its clips from the template's paths.
 */
#include "fx/zr_mesteriousboxwndgolddown.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

void zr_mesteriousboxwndgolddown::CountDownChanged(int second) {
  if (second == mShownSecond) return;
  mShownSecond = second;
  // Seconds above 5 are remembered but stay silent, so a count from 7 is first heard at 5.
  if (second >= 1 && second <= 5)
    SoundManager::Instance().PlayUISound(mCountDown);
  else if (second <= 0)
    SoundManager::Instance().PlayUISound(mCountDownEnd);
}

void zr_mesteriousboxwndgolddown::GoldRainStarted() {
  const double now = engine::Time::time();
  // The stored time starts at minus infinity, so the first call plays. With MinProduceTime 2,
  // calls at 10.0, 11.5 and 12.0 s play at 10.0 and 12.0, because a refused call leaves the stored
  // time alone.
  if (now - mGoldDownTime < MinProduceTime) return;
  mGoldDownTime = now;
  SoundManager::Instance().PlayUISound(mGoldDown);
}

void zr_mesteriousboxwndgolddown::WindowShown() {
  const float volume = SoundManager::Instance().mMusicVolume;
  if (engine::AudioSource* s = mBeginMusic.Get()) s->SetVolume(volume);
  if (engine::AudioSource* s = mBgMusic.Get()) s->SetVolume(volume);
}

void zr_mesteriousboxwndgolddown::RegisterKind() {
  if (widgets::FindComponentKind("zr_mesteriousboxwndgolddown")) return;
  widgets::RegisterComponentKind("zr_mesteriousboxwndgolddown", [](engine::GameObject& node,
                                                                   const nlohmann::json& props, std::string& error) {
    auto& c = node.AddComponent<zr_mesteriousboxwndgolddown>();
    widgets::TemplateProps p(node, props, error);
    std::string countDownEnd, countDown, goldDown;
    p.Float("MinProduceTime", c.MinProduceTime, 0).String("mCountDownEnd", countDownEnd);
    p.String("mCountDown", countDown).String("mGoldDown", goldDown);
    p.Ref("mBeginMusic", c.mBeginMusic).Ref("mBgMusic", c.mBgMusic);
    auto clip = [](const std::string& path) {
      return path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
    };
    c.mCountDownEnd = clip(countDownEnd);
    c.mCountDown = clip(countDown);
    c.mGoldDown = clip(goldDown);
    return p.Finish();
  });
}
