#pragma once
// Playback state of one audio source. A clip is known by its name and its length in
// seconds; playback runs on real time (game time scale does not slow sound) and ends after
// the clip's length unless it loops. Nothing is heard.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
 public:
  struct OneShot {
    std::string clip;
    double length = 0;
    float volumeScale = 1;
    double time = 0;
  };

  // The clip is named and timed; a negative length counts as 0. Changing it stops playback.
  void SetClip(std::string name, double length);
  void ClearClip();
  bool HasClip() const { return mHasClip; }
  const std::string& GetClipName() const { return mClipName; }
  double GetClipLength() const { return mClipLength; }

  float GetVolume() const { return mVolume; }
  void SetVolume(float volume);  // clamped to 0..1
  bool GetLoop() const { return mLoop; }
  void SetLoop(bool loop) { mLoop = loop; }
  // Starts the clip each time the source is enabled in an active object.
  bool GetPlayOnAwake() const { return mPlayOnAwake; }
  void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }

  // Plays the clip from its start. Nothing without a clip, or while the source is disabled
  // or its object inactive (as on the target engines).
  void Play();
  // Plays a clip once over whatever plays, at volume × volumeScale; same conditions as Play.
  void PlayOneShot(std::string_view clip, double length, float volumeScale = 1);
  // Stops the clip and every one-shot; the clip starts again from its beginning.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();

  // True while the clip or a one-shot sounds.
  bool IsPlaying() const { return mClipPlaying || !mOneShots.empty(); }
  bool IsClipPlaying() const { return mClipPlaying; }
  bool IsPaused() const { return mPaused; }
  // Seconds into the clip.
  double GetTime() const { return mTime; }
  const std::vector<OneShot>& GetOneShots() const { return mOneShots; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::string mClipName;
  double mClipLength = 0;
  bool mHasClip = false;
  float mVolume = 1;
  bool mLoop = false;
  bool mPlayOnAwake = false;
  bool mClipPlaying = false;
  bool mPaused = false;
  double mTime = 0;
  std::vector<OneShot> mOneShots;
  // The names of one-shots that ended, kept for the next ones (a table plays one a catch).
  std::vector<std::string> mSpareClipNames;

  void EndOneShots(std::size_t keep);
};

}  // namespace engine
