/*
 * Holds the records of three activities and hands out their rewards. The festival gift has a
 * window: ShowWnd fetches its record if needed, the window's messages lead to GetReward, which
 * credits the items, and to OnClose, which answers the opener. The reward-video and hero-game
 * activities share Fetch, which stores the reply of a fetch or claim, and NextRewardOf works out
 * from such a record which reward comes next and when. Replies are asynchronous and are dropped
 * when the login session has changed.
 */
#include "tasks/FestivalActivityWndController.h"

#include <functional>
#include <utility>

#include "engine/Registry.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "tasks/FestivalActivityWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

std::shared_ptr<WebResponse_GetFestivalActivityData> FestivalActivityWndController::mFestivalActivityData;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FestivalActivityWnd);
constexpr std::int64_t DAY_MS = 86400000;

// The comma expression registers the reset while static objects are constructed and then yields
// true. It clears the static festival record alone; the two other records are ordinary members.
[[maybe_unused]] const bool kFestivalReset =
    (engine::Registry::AddReset("FestivalActivityWndController",
                                [] { FestivalActivityWndController::mFestivalActivityData.reset(); }),
     true);

// One fetch or claim whose reply record goes into the controller's member `slot`; each
// request answers its own caller once.
template <class Reply>
void Fetch(const IWebRequest& request, std::optional<Reply> FestivalActivityWndController::*slot, bool clearFirst,
           GLOBAL::Callback callback, std::function<void(const Reply&)> onOk) {
  // Plain fetches clear the slot first, so old data is not taken for fresh while waiting. Claims
  // keep it, and a claim with an unreadable reply leaves the last good record in place.
  if (clearFirst) (FestivalActivityWndController::Instance().*slot).reset();
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      request,
      [session, slot, callback, onOk](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !FestivalActivityWndController::HasInstance()) return;
        std::optional<Reply> data = WebReplyRecord::Read<Reply>(Params);
        const bool ok = data.has_value();
        if (ok) {
          // Stored before onOk and callback run, so whatever they trigger can read the new record.
          FestivalActivityWndController::Instance().*slot = *data;
          if (onOk) onOk(*data);
        }
        if (callback) callback(GLOBAL::Params{ok});
      },
      true);
}

// The reward just taken (the list of key RewardedCount) credited and shown.
template <class Reply>
void CreditTaken(const Reply& data) {
  // After a claim, RewardedCount already includes the reward just taken: a reply with count 3
  // credits the list under key 3. A missing or empty list credits and shows nothing.
  auto it = data.RewardItems.find(data.RewardedCount);
  if (it == data.RewardItems.end() || it->second.empty()) return;
  PlayerDataGLOBAL::SetRewardInPlayerData(it->second);
  RewardGettedWndController::Instance().ShowWnd(it->second, nullptr);
}

// Works out the next reward as of now. Both end points of the activity period are excluded;
// outside it, or without data or rewards, the default result goes back.
template <class Reply>
FestivalActivityWndController::NextReward Next(const Reply* data, std::int64_t now) {
  FestivalActivityWndController::NextReward out;
  if (!data || !(data->StartTimestamp < now && now < data->EndTimestamp) || data->RewardItems.empty()) return out;
  out.running = true;
  // With RewardedCount 2 the next number is 3. When rewards reset daily and the last one was taken
  // on another day, counting starts again at 1.
  out.number = SaturatingAdd(data->RewardedCount, 1);
  if (!GLOBAL::IsSameDay(data->LastRewardTimestamp, now) && data->IsResetEveryDay) out.number = 1;
  if (data->RewardItems.count(out.number)) {
    // The interval is in seconds and the stamps in milliseconds: a last reward at 1,000,000 with
    // an interval of 300 is due at 1,300,000. The saturating steps hold huge values at the 64-bit
    // end instead of overflowing.
    out.due = SaturatingAdd(data->LastRewardTimestamp, SaturatingMul(data->TimeInterval, std::int64_t{1000}));
  } else if (!data->IsResetEveryDay) {
    out.usedUp = true;
    return out;
  } else {
    // Today's list is used up, so the wait runs to the end of the server's day, after which the
    // number is 1 again.
    out.due = FestivalActivityWndController::ServerDayLastMs(now);
  }
  out.offered = out.due < data->EndTimestamp && now >= out.due;
  return out;
}

}  // namespace

std::int64_t FestivalActivityWndController::ServerDayLastMs(std::int64_t t) {
  // The day boundary of the server's zone: midnight there, one day on, less a millisecond.
  // Worked out in 128 bits, then held at the 64-bit ends: a stamp may sit at either end.
  const __int128 zone = GLOBAL::s_lTimeZone;
  const __int128 local = t + zone;
  // Integer division rounds toward zero, so negative times need the second form to round down:
  // local = -1 gives day -1, not 0. At t = 0 with a zone of 28,800,000 the day is 0 and the result
  // is 57,599,999.
  const __int128 day = local >= 0 ? local / DAY_MS : (local + 1) / DAY_MS - 1;
  return ClampToInt64((day + 1) * DAY_MS - zone - 1);
}

FestivalActivityWndController::NextReward FestivalActivityWndController::NextRewardOf(
    const WebResponse_GetRewardVideoActivityData* data, std::int64_t now) {
  return Next(data, now);
}

FestivalActivityWndController::NextReward FestivalActivityWndController::NextRewardOf(
    const WebResponse_GetHeroGameOpenActivityData* data, std::int64_t now) {
  return Next(data, now);
}

FestivalActivityWndController::FestivalActivityWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FestivalActivityWnd::Instance();
}

void FestivalActivityWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FestivalActivityWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case FestivalActivityWnd::BUTTON_GET:
      GetReward();
      break;
    default:
      break;
  }
}

void FestivalActivityWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  // The fetch answers with a second ShowWnd only when IsGet is set, and that call takes the
  // showing branch below, so the two cannot loop.
  auto fetch = [this] {
    GetFestivalActivityData([](const GLOBAL::Params&) {
      if (!HasInstance()) return;
      FestivalActivityWndController& self = Instance();
      if (mFestivalActivityData && mFestivalActivityData->IsGet)
        self.ShowWnd(self.mCallback);
      else if (GLOBAL::Callback cb = self.mCallback)
        cb(GLOBAL::Params{});
    });
  };
  if (!mFestivalActivityData) {
    fetch();
    return;
  }
  if (mFestivalActivityData->IsGet) {
    mWindow->Show();
    SoundManager::Instance().PlayWndSound_Open2();
    // Cleared once shown, so another ShowWnd on the same record does not play the gift again.
    mFestivalActivityData->IsGet = false;
    return;
  }
  // No gift is waiting in this record, but its last reward lies on another day, so the server is
  // asked again.
  if (!GLOBAL::IsSameDay(mFestivalActivityData->LastRewardTimestamp, PlayerDataGLOBAL::ServerTimeStamp())) {
    fetch();
    return;
  }
  if (GLOBAL::Callback cb = mCallback) cb(GLOBAL::Params{});
}

void FestivalActivityWndController::HideWnd() { mWindow->Hide(); }

void FestivalActivityWndController::GetFestivalActivityData(GLOBAL::Callback callback) {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  mFestivalActivityData.reset();
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetFestivalActivityData(),
      [session, callback](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session)) return;
        std::optional<WebResponse_GetFestivalActivityData> data =
            WebReplyRecord::Read<WebResponse_GetFestivalActivityData>(Params);
        if (data) mFestivalActivityData = std::make_shared<WebResponse_GetFestivalActivityData>(std::move(*data));
        if (callback) callback(GLOBAL::Params{mFestivalActivityData != nullptr});
        WaitingWndController::Instance().HideWnd();
      },
      true);
}

void FestivalActivityWndController::GetRewardVideoActivityData(GLOBAL::Callback callback) {
  Fetch<WebResponse_GetRewardVideoActivityData>(
      WebRequest_GetRewardVideoActivityData(), &FestivalActivityWndController::mRewardVideoActivityData, true,
      std::move(callback), [](const WebResponse_GetRewardVideoActivityData&) {
        MainWndController::Instance().RefreshRewardVideo();
      });
}

void FestivalActivityWndController::GetHeroGameOpenActivityData(GLOBAL::Callback callback) {
  Fetch<WebResponse_GetHeroGameOpenActivityData>(
      WebRequest_GetHeroGameOpenActivityData(), &FestivalActivityWndController::mHeroGameOpenActivityData, true,
      std::move(callback), [](const WebResponse_GetHeroGameOpenActivityData&) {
        MainWndController::Instance().RefreshHeroGameOpen();
      });
}

void FestivalActivityWndController::GetRewardVideoActivityReward(GLOBAL::Callback callback) {
  Fetch<WebResponse_GetRewardVideoActivityData>(
      WebRequest_GetRewardVideoActivityReward(), &FestivalActivityWndController::mRewardVideoActivityData, false,
      std::move(callback), [](const WebResponse_GetRewardVideoActivityData& data) {
        CreditTaken(data);
        MainWndController::Instance().RefreshRewardVideo();
      });
}

void FestivalActivityWndController::GetHeroGameOpenActivityReward(GLOBAL::Callback callback) {
  Fetch<WebResponse_GetHeroGameOpenActivityData>(
      WebRequest_GetHeroGameOpenActivityReward(), &FestivalActivityWndController::mHeroGameOpenActivityData, false,
      std::move(callback), [](const WebResponse_GetHeroGameOpenActivityData& data) {
        CreditTaken(data);
        MainWndController::Instance().RefreshHeroGameOpen();
      });
}

void FestivalActivityWndController::GetReward() {
  if (!mFestivalActivityData) return;
  for (const RewardItemBase& r : mFestivalActivityData->RewardItems) PlayerDataGLOBAL::AddItemNum(r.ItemType, r.ItemNum, false);
  mFestivalActivityData->IsGet = false;
  MainWndController::Instance().RefreshBase();
}

void FestivalActivityWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
  // Called through a copy, because the callback may open the window again and replace mCallback
  // while it runs.
  if (GLOBAL::Callback cb = mCallback) cb(GLOBAL::Params{});
  MainWndController::Instance().OnFacebookShare(false);
}
