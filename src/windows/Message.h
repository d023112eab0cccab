#pragma once
// The record windows and controllers exchange over the message bus, and the one operation
// every window controller implements.
//
// A window sends its controller a notify message (major = its family's EGameMsg, cmd = the
// action's number from 1 up); the controller answers with its update message (a class
// derived from Message, cmd 0), which the window reads in its refresh.

#include <any>
#include <cstdint>

class Message {
 public:
  Message() = default;
  virtual ~Message() = default;
  Message(const Message&) = default;
  Message& operator=(const Message&) = default;

  std::int32_t major = 0;  // the receiver: the EGameMsg of a window family
  std::int32_t minor = 0;  // sub-receiver; 0 in every use
  std::int32_t cmd = 0;    // command number; 0 = update the window
  std::int32_t arg1 = 0;
  std::int32_t arg2 = 0;
  std::any arg3;  // texts, records, lists
  std::any arg4;
  std::any arg5;
};

class IMessageHandler {
 public:
  // The bus forgets a handler that goes away, so it never calls a dead one.
  virtual ~IMessageHandler();
  // Runs before the sender's SendMessage returns; msg is never null.
  virtual void HandleMessage(Message* msg) = 0;

 protected:
  IMessageHandler() = default;
  IMessageHandler(const IMessageHandler&) = delete;
  IMessageHandler& operator=(const IMessageHandler&) = delete;
};
