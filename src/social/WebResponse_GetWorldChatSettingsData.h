#pragma once
// The world-chat settings reply: what each VIP level may send, and today's send count.

#include <cstdint>
#include <map>

#include "net/web/WebJson.h"

// The world-chat settings of one VIP level.
struct WebWorldChatSettingBase : WebRecord<WebWorldChatSettingBase> {
  std::int32_t FreeCount = 0;   // free world messages per day
  std::int64_t DiamondNum = 0;  // diamonds per message beyond the free ones
  bool AllowSend = false;       // players of this VIP level may send
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("FreeCount", r.FreeCount).Field("DiamondNum", r.DiamondNum).Field("AllowSend", r.AllowSend);
  }
};

struct WebResponse_GetWorldChatSettingsData : WebRecord<WebResponse_GetWorldChatSettingsData> {
  std::map<std::int32_t, WebWorldChatSettingBase> Settings;  // by VIP level (decimal member names)
  std::int32_t SendCount = 0;                                // world-chat messages sent today
  std::int64_t SendCountTimestamp = 0;                       // server stamp (ms) of that count
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Settings", r.Settings).Field("SendCount", r.SendCount).Field("SendCountTimestamp", r.SendCountTimestamp);
  }
};
