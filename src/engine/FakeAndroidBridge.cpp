/*
 * Plays the Android side from in-memory tables: lookups hand out numbered handles, and a call on a
 * known object is logged and may set off a scripted message. A test registers static objects and
 * scripts results first; the code under test then goes from class to field to call, each step
 * using the handle the one before returned. Class and object handles come from one counter, so the
 * two kinds never share a number.
 */
#include "engine/FakeAndroidBridge.h"

#include <algorithm>
#include <memory>

namespace engine {

FakeAndroidBridge& FakeAndroidBridge::Install() {
  return static_cast<FakeAndroidBridge&>(AndroidBridge::Install(std::make_unique<FakeAndroidBridge>()));
}

AndroidObject FakeAndroidBridge::AddStaticObject(const std::string& className, const std::string& fieldName) {
  // On a fresh bridge the first call gives the class handle 1 and its object 2; a second field of
  // that class then gets 3.
  if (!mClasses.count(className)) mClasses[className] = AndroidObject{mNextId++};
  auto key = std::make_pair(className, fieldName);
  auto it = mStatics.find(key);
  if (it != mStatics.end()) return it->second;
  AndroidObject o{mNextId++};
  mStatics[key] = o;
  mObjects.insert(o.id);
  return o;
}

void FakeAndroidBridge::RemoveStaticObject(const std::string& className, const std::string& fieldName) {
  auto it = mStatics.find({className, fieldName});
  if (it == mStatics.end()) return;
  // Without the id Known refuses handles that callers still hold, while the class itself can still
  // be found.
  mObjects.erase(it->second.id);
  mStatics.erase(it);
}

void FakeAndroidBridge::ScriptAnswer(const std::string& method, Answer answer) {
  mAnswers[method].push_back(std::move(answer));
}

void FakeAndroidBridge::ScriptBool(const std::string& method, bool result) { mBools[method] = result; }

std::size_t FakeAndroidBridge::CallCount(const std::string& method) const {
  return static_cast<std::size_t>(
      std::count_if(mCalls.begin(), mCalls.end(), [&](const CallRecord& c) { return c.method == method; }));
}

AndroidObject FakeAndroidBridge::FindClass(const std::string& className) {
  mLookups.push_back(className);
  auto it = mClasses.find(className);
  return it == mClasses.end() ? AndroidObject{} : it->second;
}

AndroidObject FakeAndroidBridge::GetStaticObjectField(AndroidObject cls, const std::string& fieldName) {
  for (auto& [name, handle] : mClasses) {
    if (handle != cls) continue;
    mLookups.push_back(name + "." + fieldName);
    auto it = mStatics.find({name, fieldName});
    return it == mStatics.end() ? AndroidObject{} : it->second;
  }
  return {};
}

bool FakeAndroidBridge::Known(AndroidObject o) const { return o && mObjects.count(o.id) > 0; }

void FakeAndroidBridge::Record(AndroidObject object, const std::string& method,
                               const std::vector<AndroidValue>& args) {
  mCalls.push_back({object, method, args});
  auto it = mAnswers.find(method);
  if (it == mAnswers.end() || it->second.empty()) return;
  // The answer leaves the queue before it is sent, so each scripted one serves a single call.
  Answer a = std::move(it->second.front());
  it->second.pop_front();
  Deliver(a);
}

bool FakeAndroidBridge::Call(AndroidObject object, const std::string& method,
                             const std::vector<AndroidValue>& args) {
  // A refused call is not recorded and uses up no scripted answer. Class handles are refused too,
  // as they are never in mObjects.
  if (!Known(object)) return false;
  Record(object, method, args);
  return true;
}

std::optional<bool> FakeAndroidBridge::CallBool(AndroidObject object, const std::string& method,
                                                const std::vector<AndroidValue>& args) {
  if (!Known(object)) return std::nullopt;
  Record(object, method, args);
  auto it = mBools.find(method);
  return it == mBools.end() ? false : it->second;
}

}  // namespace engine
