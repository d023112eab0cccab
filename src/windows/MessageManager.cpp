/*
 * Keeps one raw handler pointer per packed major and minor key and calls it from within
 * SendMessage. Initialize has to run before the first registration, and a handler's destructor
 * takes its own entries out again.
 */
#include "windows/MessageManager.h"

IMessageHandler::~IMessageHandler() {
  // A handler may be destroyed when there is no manager; then it has no entry to remove.
  if (MessageManager::HasInstance()) MessageManager::Instance().Forget(this);
}

MessageManager::~MessageManager() = default;

void MessageManager::Initialize() {
  mMsgHandlerMap = std::make_unique<std::unordered_map<std::int32_t, IMessageHandler*>>();
}

bool MessageManager::RegisterHandler(IMessageHandler* handler, int major, int minor) {
  if (!handler || !mMsgHandlerMap) return false;
  (*mMsgHandlerMap)[Key(major, minor)] = handler;
  return true;
}

bool MessageManager::SendMessage(Message* msg) {
  if (!msg) return false;
  DispatchMessage(msg);
  return true;
}

void MessageManager::DispatchMessage(Message* msg) {
  if (!msg || !mMsgHandlerMap) return;
  auto it = mMsgHandlerMap->find(Key(msg->major, msg->minor));
  if (it == mMsgHandlerMap->end()) return;
  IMessageHandler* handler = it->second;  // the map may change inside the handler
  handler->HandleMessage(msg);
}

void MessageManager::Forget(const IMessageHandler* handler) {
  if (!mMsgHandlerMap) return;
  // One handler may stand under several keys, so the whole map is walked.
  for (auto it = mMsgHandlerMap->begin(); it != mMsgHandlerMap->end();)
    it = it->second == handler ? mMsgHandlerMap->erase(it) : std::next(it);
}
