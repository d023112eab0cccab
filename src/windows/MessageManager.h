#pragma once
// Synchronous delivery of UI messages to the handlers registered by major and minor id.
// Handlers are the window controllers; they register once, when they are first created, and
// stay registered for the life of the process (last registration of a key wins).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"

class MessageManager : public ManagerBase<MessageManager> {
 public:
  ~MessageManager() override;

  // Creates the empty handler map; registrations before it fail.
  void Initialize() override;

  // False for a null handler or before Initialize; otherwise replaces whatever was
  // registered under the key and returns true.
  bool RegisterHandler(IMessageHandler* handler, int major, int minor);
  // False for a null message; otherwise delivers it (when a handler has its key) and
  // returns true.
  bool SendMessage(Message* msg);
  // Calls the handler of the message's key before returning; nothing when there is none.
  // Re-entrant: a handler may send further messages.
  void DispatchMessage(Message* msg);

  // minor + major x 65536, in 32-bit arithmetic.
  static std::int32_t Key(int major, int minor) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(minor) +
                                     static_cast<std::uint32_t>(major) * 65536u);
  }

  // Absent before Initialize.
  std::unique_ptr<std::unordered_map<std::int32_t, IMessageHandler*>> mMsgHandlerMap;

 private:
  friend class IMessageHandler;
  // Drops every registration of a handler that is being destroyed.
  void Forget(const IMessageHandler* handler);
};
