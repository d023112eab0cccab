#pragma once
// Full-screen movie playback. The movies the build ships are registered with their
// lengths; a movie plays on real time over everything and ends after its length (or when
// stopped). Nothing is shown.

#include <functional>
#include <string>

#include "engine/EventList.h"
#include "engine/Math.h"

namespace engine {

enum class MovieControlMode { Full, Minimal, CancelOnInput, Hidden };

class MoviePlayer {
 public:
  // Makes a movie known by its name (e.g. its file name) with its length in seconds.
  static void RegisterMovie(std::string name, double lengthSeconds);
  static bool HasMovie(const std::string& name);

  // Starts a registered movie; a movie still playing ends first. False, and nothing plays,
  // for a movie that is not known.
  static bool PlayFullScreenMovie(const std::string& name, Color background = Color::Black(),
                                  MovieControlMode controls = MovieControlMode::Full);
  // Ends the movie at once (its finished event still fires).
  static void Stop();

  static bool IsPlaying();
  // The playing movie's name, background, control mode and seconds played.
  static const std::string& GetCurrentMovie();
  static Color GetBackgroundColor();
  static MovieControlMode GetControlMode();
  static double GetElapsed();
  // Every movie that has started, counting from the last reset.
  static int GetPlayCount();

  // Called with the movie's name when it ends, by itself or by Stop.
  using FinishedHandler = std::function<void(const std::string&)>;
  static int AddOnFinished(FinishedHandler handler);
  static bool RemoveOnFinished(int id);
};

}  // namespace engine
