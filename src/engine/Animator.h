#pragma once
// Animation controller state: named states with their lengths, one layer, bool parameters
// and a playback speed. A state may carry a clip: keyframed local position, scale or alpha of
// named objects below the animator's own (or of its own), set as the state plays; a state
// without one only keeps its time. The game plays states and tests read them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Math.h"

namespace engine {

class Animator : public Cloneable<Animator> {
 public:
  // One animated value of one object: keys by time (seconds into the state), linear between
  // them, held before the first and after the last. Alpha is the x of its keys' values.
  enum class Property { Position, Scale, Alpha };
  struct Key {
    double time = 0;
    Vector3 value;
  };
  struct Curve {
    std::string path;  // below the animator's object ("MoveObj", "A/B"); "" or "." is itself
    Property property = Property::Position;
    std::vector<Key> keys;  // by time
  };
  struct State {
    std::string name;
    double length = 0;  // seconds at speed 1
    bool loop = false;
    std::vector<Curve> clip;
  };

  // Adds a state, or replaces the one of that name. A negative length counts as 0.
  void AddState(std::string name, double length, bool loop = false);
  // Gives a state its clip (its keys sorted by time); false for an unknown state.
  bool SetClip(const std::string& name, std::vector<Curve> clip);
  bool HasState(const std::string& name) const;
  const State* FindState(const std::string& name) const;
  // The state's length in seconds; 0 for an unknown state.
  double GetStateLength(const std::string& name) const;
  const std::vector<State>& GetStates() const { return mStates; }

  // The state entered whenever the animator is enabled (also on each activation).
  void SetDefaultState(std::string name) { mDefaultState = std::move(name); }
  const std::string& GetDefaultState() const { return mDefaultState; }

  // Enters a state at normalizedTime (0 = its start). Only layer 0 exists; an unknown
  // state or another layer changes nothing and gives false.
  bool Play(const std::string& stateName, int layer = 0, double normalizedTime = 0);
  const std::string& GetCurrentStateName() const { return mCurrent; }
  bool IsInState(const std::string& name) const { return !mCurrent.empty() && mCurrent == name; }
  // Seconds into the current state, and that time over the state's length.
  double GetCurrentStateTime() const { return mTime; }
  double GetNormalizedTime() const;
  // True once a state that does not loop has reached its end.
  bool IsStateFinished() const { return mFinished; }

  void SetBool(const std::string& name, bool value) { mBools[name] = value; }
  // False for a parameter never set.
  bool GetBool(const std::string& name) const;
  const std::map<std::string, bool>& GetBools() const { return mBools; }

  double GetSpeed() const { return mSpeed; }
  void SetSpeed(double speed) { mSpeed = speed; }

  // Called with the state's name when a state that does not loop reaches its end (once per play).
  EventList<const std::string&>& OnStateFinished() { return mOnStateFinished; }

  void OnEnable() override;
  void Update() override;

  // How an alpha key is written to an object (the toolkit sets its panels' and widgets'
  // alpha); without one alpha keys write nothing.
  using AlphaWriter = std::function<void(GameObject&, float)>;
  static void SetAlphaWriter(AlphaWriter writer);

 private:
  // Sets the current state's clip at its current time.
  void ApplyClip() const;

  std::vector<State> mStates;
  std::string mDefaultState;
  std::string mCurrent;
  double mTime = 0;
  bool mFinished = false;
  double mSpeed = 1;
  std::map<std::string, bool> mBools;
  EventList<const std::string&> mOnStateFinished;
};

}  // namespace engine
