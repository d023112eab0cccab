#pragma once
// The festival-activity window's controller. Only what the enter-game sync calls is here so
// far.

#include <memory>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebTaskActions.h"

struct WebResponse_GetFestivalActivityData;

class FestivalActivityWndController : public ZR_Singleton<FestivalActivityWndController> {
 public:
  // Shows the festival window when its activity offers a reward and calls callback when it
  // closes; otherwise calls callback at once.
  virtual void ShowWnd(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{});
  }
  // Drops the cached reward-video activity, fetches it and keeps it; {ok}.
  virtual void GetRewardVideoActivityData(GLOBAL::Callback callback);
  // Drops the cached cross-promotion activity, fetches it and keeps it; {ok}.
  virtual void GetHeroGameOpenActivityData(GLOBAL::Callback callback);

  std::optional<WebResponse_GetRewardVideoActivityData> mRewardVideoActivityData;
  std::optional<WebResponse_GetHeroGameOpenActivityData> mHeroGameOpenActivityData;

  // The last festival reply; null: fetched again when the window opens.
  static std::shared_ptr<WebResponse_GetFestivalActivityData> mFestivalActivityData;
};
