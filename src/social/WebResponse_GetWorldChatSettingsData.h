#pragma once
// The world-chat settings reply. Only the members the daily reset touches are here so far.

#include <cstdint>

struct WebResponse_GetWorldChatSettingsData {
  std::int32_t SendCount = 0;           // world-chat messages sent today
  std::int64_t SendCountTimestamp = 0;  // server stamp (ms) of that count
};
