#pragma once
// A scriptable Android side for tests: it records every lookup and call, answers bool
// calls as scripted, and sends scripted answer messages when a method is called. Answers
// reach their receivers on the main thread, from the next frame's pump.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/AndroidBridge.h"

namespace engine {

class FakeAndroidBridge : public AndroidBridge {
 public:
  struct CallRecord {
    AndroidObject object;
    std::string method;
    std::vector<AndroidValue> args;
  };
  struct Answer {
    std::string objectName;
    std::string method;
    std::string message;
  };

  // Creates a fake, installs it and returns it (the registry reset puts the desktop host back).
  static FakeAndroidBridge& Install();

  // Makes a static object field readable (FindClass of the class, then the field, give a
  // handle) and returns the object's handle.
  AndroidObject AddStaticObject(const std::string& className, const std::string& fieldName);
  void RemoveStaticObject(const std::string& className, const std::string& fieldName);

  // When method is called next, answer is sent; several answers for one method are used in
  // the order scripted, one per call.
  void ScriptAnswer(const std::string& method, Answer answer);
  // The result of the next calls of a bool method (until scripted again); unscripted bool
  // methods answer false.
  void ScriptBool(const std::string& method, bool result);
  // Sends an answer now, as the Android side would on its own.
  void Deliver(const Answer& answer) { SendMessage(answer.objectName, answer.method, answer.message); }

  const std::vector<CallRecord>& Calls() const { return mCalls; }
  std::size_t CallCount(const std::string& method) const;
  // "class" and "class.field" lookups, in order.
  const std::vector<std::string>& Lookups() const { return mLookups; }

  AndroidObject FindClass(const std::string& className) override;
  AndroidObject GetStaticObjectField(AndroidObject cls, const std::string& fieldName) override;
  bool Call(AndroidObject object, const std::string& method, const std::vector<AndroidValue>& args) override;
  std::optional<bool> CallBool(AndroidObject object, const std::string& method,
                               const std::vector<AndroidValue>& args) override;

 private:
  bool Known(AndroidObject o) const;
  void Record(AndroidObject object, const std::string& method, const std::vector<AndroidValue>& args);

  std::uint64_t mNextId = 1;
  std::map<std::string, AndroidObject> mClasses;
  std::map<std::pair<std::string, std::string>, AndroidObject> mStatics;
  std::set<std::uint64_t> mObjects;
  std::map<std::string, std::deque<Answer>> mAnswers;
  std::map<std::string, bool> mBools;
  std::vector<CallRecord> mCalls;
  std::vector<std::string> mLookups;
};

}  // namespace engine
