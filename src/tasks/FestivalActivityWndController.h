#pragma once
// The festival-activity window's controller. Only what the enter-game sync calls is here so
// far.

#include <memory>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

struct WebResponse_GetFestivalActivityData;

class FestivalActivityWndController : public ZR_Singleton<FestivalActivityWndController> {
 public:
  // Drops the cached reward-video activity and fetches it; {ok}.
  virtual void GetRewardVideoActivityData(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }
  // Drops the cached cross-promotion activity and fetches it; {ok}.
  virtual void GetHeroGameOpenActivityData(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }

  // The last festival reply; null: fetched again when the window opens.
  static std::shared_ptr<WebResponse_GetFestivalActivityData> mFestivalActivityData;
};
