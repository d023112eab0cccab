#include "engine/MoviePlayer.h"

#include <cmath>
#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct MovieState {
  std::map<std::string, double> lengths;
  std::string current;
  double length = 0;
  double elapsed = 0;
  bool playing = false;
  Color background = Color::Black();
  MovieControlMode controls = MovieControlMode::Full;
  int playCount = 0;
  int pumpId = -1;
};

MovieState& State();

EventList<const std::string&>& Finished() {
  static EventList<const std::string&> finished;
  return finished;
}

void EndMovie() {
  MovieState& s = State();
  if (!s.playing) return;
  std::string name = s.current;
  s.playing = false;
  s.current.clear();
  s.elapsed = 0;
  s.length = 0;
  Finished().Invoke(name);
}

void Pump() {
  MovieState& s = State();
  if (!s.playing) return;
  s.elapsed += Time::unscaledDeltaTime();
  if (s.elapsed >= s.length - 1e-9) EndMovie();
}

MovieState& State() {
  static MovieState state;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::AddReset("engine.MoviePlayer", [] {
      if (state.pumpId >= 0) Engine::RemovePump(state.pumpId);
      state = MovieState{};
      Finished().Clear();
    });
  }
  return state;
}

}  // namespace

void MoviePlayer::RegisterMovie(std::string name, double lengthSeconds) {
  State().lengths[std::move(name)] = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0;
}

bool MoviePlayer::HasMovie(const std::string& name) { return State().lengths.count(name) > 0; }

bool MoviePlayer::PlayFullScreenMovie(const std::string& name, Color background, MovieControlMode controls) {
  MovieState& s = State();
  auto it = s.lengths.find(name);
  if (it == s.lengths.end()) {
    LogWarning("movie not found: " + name);
    return false;
  }
  EndMovie();
  s.current = name;
  s.length = it->second;
  s.elapsed = 0;
  s.playing = true;
  s.background = background;
  s.controls = controls;
  ++s.playCount;
  if (s.pumpId < 0) s.pumpId = Engine::AddPump("engine.MoviePlayer", Pump);
  return true;
}

void MoviePlayer::Stop() { EndMovie(); }
bool MoviePlayer::IsPlaying() { return State().playing; }
const std::string& MoviePlayer::GetCurrentMovie() { return State().current; }
Color MoviePlayer::GetBackgroundColor() { return State().background; }
MovieControlMode MoviePlayer::GetControlMode() { return State().controls; }
double MoviePlayer::GetElapsed() { return State().elapsed; }
int MoviePlayer::GetPlayCount() { return State().playCount; }
int MoviePlayer::AddOnFinished(FinishedHandler handler) {
  State();
  return Finished().Add(std::move(handler));
}
bool MoviePlayer::RemoveOnFinished(int id) { return Finished().Remove(id); }

}  // namespace engine
