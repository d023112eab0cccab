#pragma once
// Emission state of a particle system, with the renderer's sorting order and material. It
// restarts from its beginning each time it becomes active when it plays on awake, runs on
// game time for its duration and then stops unless it loops. Nothing is drawn.

#include "engine/Renderer.h"

namespace engine {

class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
 public:
  double GetDuration() const { return mDuration; }
  void SetDuration(double seconds) { mDuration = seconds > 0 ? seconds : 0; }
  bool GetLoop() const { return mLoop; }
  void SetLoop(bool loop) { mLoop = loop; }
  bool GetPlayOnAwake() const { return mPlayOnAwake; }
  void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }
  // The size particles are born with.
  float GetStartSize() const { return mStartSize; }
  void SetStartSize(float size) { mStartSize = size; }

  // Starts from the beginning.
  void Play();
  void Stop();
  bool IsPlaying() const { return mPlaying; }
  // Seconds into the current cycle; plays so far (each start counts).
  double GetTime() const { return mTime; }
  int GetPlayCount() const { return mPlayCount; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  double mDuration = 5;
  bool mLoop = false;
  bool mPlayOnAwake = true;
  float mStartSize = 1;
  bool mPlaying = false;
  double mTime = 0;
  int mPlayCount = 0;
};

}  // namespace engine
