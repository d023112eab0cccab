/*
 * Holds the installed host, the named receivers and a queue of text messages in one shared state.
 * SendMessage only queues; the frame pump calls DeliverMessages, which takes the whole queue and
 * hands each message to the receiver registered under its name. The mutex covers the queue alone,
 * so hosts and receivers must be changed on the thread that delivers.
 */
#include "engine/AndroidBridge.h"

#include <deque>
#include <map>
#include <mutex>

#include "engine/FramePump.h"
#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {

namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::string text;
};

struct BridgeState {
  std::unique_ptr<AndroidBridge> host = std::make_unique<DesktopAndroidBridge>();
  std::map<std::string, AndroidBridge::Receiver> receivers;
  detail::FramePump pump{"android bridge", [] { AndroidBridge::DeliverMessages(); }};
  std::mutex queueMutex;
  std::deque<Message> queue;
};

// Allocated once and not deleted, so it remains usable while other statics are destroyed at exit.
// A registry reset empties this same object instead of replacing it.
BridgeState& State() {
  static BridgeState* state = [] {
    auto* s = new BridgeState();
    Registry::AddReset("engine.AndroidBridge", [] {
      BridgeState& st = State();
      st.host = std::make_unique<DesktopAndroidBridge>();
      st.receivers.clear();
      st.pump.Remove();
      std::lock_guard<std::mutex> lock(st.queueMutex);
      st.queue.clear();
    });
    return s;
  }();
  return *state;
}

}  // namespace

AndroidBridge& AndroidBridge::Current() { return *State().host; }

AndroidBridge& AndroidBridge::Install(std::unique_ptr<AndroidBridge> host) {
  BridgeState& st = State();
  st.host = host ? std::move(host) : std::make_unique<DesktopAndroidBridge>();
  st.pump.Ensure();
  return *st.host;
}

void AndroidBridge::SetReceiver(const std::string& objectName, Receiver receiver) {
  BridgeState& st = State();
  st.receivers[objectName] = std::move(receiver);
  st.pump.Ensure();
}

void AndroidBridge::RemoveReceiver(const std::string& objectName) { State().receivers.erase(objectName); }

void AndroidBridge::SendMessage(const std::string& objectName, const std::string& method,
                                const std::string& message) {
  BridgeState& st = State();
  std::lock_guard<std::mutex> lock(st.queueMutex);
  st.queue.push_back({objectName, method, message});
}

std::size_t AndroidBridge::PendingMessageCount() {
  BridgeState& st = State();
  std::lock_guard<std::mutex> lock(st.queueMutex);
  return st.queue.size();
}

void AndroidBridge::DeliverMessages() {
  BridgeState& st = State();
  {
    // Most frames bring nothing: an empty queue costs no batch (a deque allocates even empty).
    std::lock_guard<std::mutex> lock(st.queueMutex);
    if (st.queue.empty()) return;
  }
  std::deque<Message> batch;
  {
    std::lock_guard<std::mutex> lock(st.queueMutex);
    // Swapping under the lock lets handlers run without it; a handler that calls SendMessage would
    // otherwise lock the same mutex twice.
    batch.swap(st.queue);
  }
  // Messages sent while these are handled wait for the next frame.
  for (Message& m : batch) {
    // Looked up per message, so a receiver removed by one message no longer gets the rest of the
    // batch.
    auto it = st.receivers.find(m.objectName);
    if (it == st.receivers.end() || !it->second) {
      LogWarning("android bridge: no receiver " + m.objectName + " for " + m.method);
      continue;
    }
    Receiver receiver = it->second;  // the receiver may replace or remove itself
    receiver(m.method, m.text);
  }
}

}  // namespace engine
