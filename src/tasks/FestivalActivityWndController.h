#pragma once
// The festival activity's controller, and the keeper of the two timed reward activities
// (reward video, cross-promotion): their last replies, their fetches and claims, and the rule
// that says when their next reward is due. The festival gift, when the server granted one,
// is shown in FestivalActivityWnd and credited locally.

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/WebTaskActions.h"
#include "windows/Message.h"

class FestivalActivityWnd;

class FestivalActivityWndController : public ZR_Singleton<FestivalActivityWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;

  class WebRequest_GetFestivalActivityData : public IWebRequestBase {
   public:
    WebRequest_GetFestivalActivityData() : IWebRequestBase(EActionID::GetFestivalActivityData) {}
  };

  // The next reward of a timed activity at a server time.
  struct NextReward {
    bool running = false;  // cached, strictly between start and end, with rewards
    int number = 0;        // the next reward's number
    bool usedUp = false;   // no such number and no daily restart
    std::int64_t due = 0;  // when it may be taken
    bool offered = false;  // due before the end and now at or after it
  };
  static NextReward NextRewardOf(const WebResponse_GetRewardVideoActivityData* data, std::int64_t now);
  static NextReward NextRewardOf(const WebResponse_GetHeroGameOpenActivityData* data, std::int64_t now);
  // The last millisecond of the server day of t.
  static std::int64_t ServerDayLastMs(std::int64_t t);

  FestivalActivityWndController();

  // Shows the festival window when a granted gift waits (fetching first when needed) and
  // answers callback when it closes; otherwise answers callback at once.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // Fetches the festival (67) behind the waiting cover; {ok}.
  virtual void GetFestivalActivityData(GLOBAL::Callback callback);
  // Drops the cached reward-video activity, fetches it and keeps it; {ok}.
  virtual void GetRewardVideoActivityData(GLOBAL::Callback callback);
  // Drops the cached cross-promotion activity, fetches it and keeps it; {ok}.
  virtual void GetHeroGameOpenActivityData(GLOBAL::Callback callback);
  // Claims the due reward (76, 78): the returned activity is kept and the reward just taken
  // credited and shown; {ok}. A failed claim keeps the cache.
  virtual void GetRewardVideoActivityReward(GLOBAL::Callback callback);
  virtual void GetHeroGameOpenActivityReward(GLOBAL::Callback callback);

  // The festival window's claim (every reward credited locally) and close.
  void GetReward();
  void OnClose();

  static std::shared_ptr<WebResponse_GetFestivalActivityData> FestivalActivityData() { return mFestivalActivityData; }
  const std::optional<WebResponse_GetRewardVideoActivityData>& RewardVideoActivityData() const {
    return mRewardVideoActivityData;
  }
  const std::optional<WebResponse_GetHeroGameOpenActivityData>& HeroGameOpenActivityData() const {
    return mHeroGameOpenActivityData;
  }

  std::optional<WebResponse_GetRewardVideoActivityData> mRewardVideoActivityData;
  std::optional<WebResponse_GetHeroGameOpenActivityData> mHeroGameOpenActivityData;
  FestivalActivityWnd* mWindow = nullptr;
  GLOBAL::Callback mCallback;

  // The last festival reply; null: fetched again when the window opens.
  static std::shared_ptr<WebResponse_GetFestivalActivityData> mFestivalActivityData;
};
