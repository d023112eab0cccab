#pragma once
// The mermaid play window's update: the configuration row to play and the seed that orders
// its three values.

#include <cstdint>

#include "windows/Message.h"

class MermaidPlayWndUpdateMsg : public Message {
 public:
  MermaidPlayWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  std::int32_t mID = 0;
  std::int64_t mRandSeed = 0;
};
