#pragma once
// The bridge to the app's Android side: classes and static fields read by name, instance
// methods called by name with plain arguments, and answers that come back as text messages
// to a named receiver (the entry object), delivered on the main thread by the engine's pump.
//
// The installed host decides what the calls reach. The desktop host has no Android side:
// every lookup gives a null object and every call reports that it could not be made, so
// callers take their own "not available" answer path. Tests install FakeAndroidBridge.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A plain argument of a call to the Android side.
using AndroidValue = std::variant<bool, int, std::string>;

// A handle of a class or object on the Android side; null when there is none.
struct AndroidObject {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AndroidObject&) const = default;
};

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  // The installed host (the desktop host unless another was installed).
  static AndroidBridge& Current();
  // Installs a host; null puts the desktop host back. Returns the installed host.
  static AndroidBridge& Install(std::unique_ptr<AndroidBridge> host);

  virtual AndroidObject FindClass(const std::string& className) = 0;
  virtual AndroidObject GetStaticObjectField(AndroidObject cls, const std::string& fieldName) = 0;
  // Calls a method that returns nothing; false when it could not be called.
  virtual bool Call(AndroidObject object, const std::string& method,
                    const std::vector<AndroidValue>& args) = 0;
  // Calls a method that returns a bool; empty when it could not be called.
  virtual std::optional<bool> CallBool(AndroidObject object, const std::string& method,
                                       const std::vector<AndroidValue>& args) = 0;

  // Answers. A receiver gets the method name and the text of each message sent to its name.
  using Receiver = std::function<void(const std::string& method, const std::string& message)>;
  static void SetReceiver(const std::string& objectName, Receiver receiver);
  static void RemoveReceiver(const std::string& objectName);
  // Queues a message for a receiver; safe from any thread. Messages are delivered in order
  // by the next frame's pump; one without a receiver by then is dropped.
  static void SendMessage(const std::string& objectName, const std::string& method,
                          const std::string& message);
  static std::size_t PendingMessageCount();
  // Delivers the queued messages now (the pump's work; main thread only).
  static void DeliverMessages();
};

// The host of a desktop build: no Android side.
class DesktopAndroidBridge : public AndroidBridge {
 public:
  AndroidObject FindClass(const std::string&) override { return {}; }
  AndroidObject GetStaticObjectField(AndroidObject, const std::string&) override { return {}; }
  bool Call(AndroidObject, const std::string&, const std::vector<AndroidValue>&) override { return false; }
  std::optional<bool> CallBool(AndroidObject, const std::string&, const std::vector<AndroidValue>&) override {
    return std::nullopt;
  }
};

}  // namespace engine
