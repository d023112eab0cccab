#pragma once
// Animation controller state: named states with their lengths, one layer, bool parameters
// and a playback speed. Nothing is drawn; the game plays states and tests read them.

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"

namespace engine {

class Animator : public Cloneable<Animator> {
 public:
  struct State {
    std::string name;
    double length = 0;  // seconds at speed 1
    bool loop = false;
  };

  // Adds a state, or replaces the one of that name. A negative length counts as 0.
  void AddState(std::string name, double length, bool loop = false);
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

 private:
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
