// The share reward: the day's gate, the device's share and the web server's reward.

#include <any>
#include <cstdint>
#include <limits>
#include <optional>

#include "foundation/GameEntry.h"
#include "tables/ZR_FacebookShareRewardConfig.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/PlayerDataGLOBAL.h"

namespace {

constexpr std::int64_t MS_PER_MINUTE = 60000;
constexpr float CENTER_TIPS_SECONDS = 2.0f;

void Answer(const GLOBAL::Params& params) {
  // A copy: the callback may start another share, which replaces the stored one.
  GLOBAL::Callback callback = PlayerDataGLOBAL::mFacebookShareCallback;
  if (callback) callback(params);
}

void Fail(int code) {
  Answer(GLOBAL::Params{false, code});
  WaitingWndController::Instance().HideWnd();
}

}  // namespace

std::string PlayerDataGLOBAL::FacebookShareURL() {
  return GLOBAL::FacebookShareURLFormat + GLOBAL::URL_DYNAMIC_TIME();
}

void PlayerDataGLOBAL::FacebookShare(bool check, GLOBAL::Callback callback) {
  mFacebookShareCallback = std::move(callback);
  FreshDayTimeCrossDeal();
  if (check) {
    const FacebookShareData share = mPlayerData ? mPlayerData->mFacebookShareData : FacebookShareData{};
    const auto* rows = ZR_FacebookShareRewardConfigManager::Instance().GetAllItem();
    const std::int64_t rowCount = rows ? static_cast<std::int64_t>(rows->size()) : 0;
    if (share.iSharedCount >= rowCount) {
      Answer(GLOBAL::Params{false, 1});
      return;
    }
    if (share.iSharedCount >= 1) {
      const ZR_FacebookShareRewardConfig* row =
          ZR_FacebookShareRewardConfigManager::Instance().GetItem(share.iSharedCount);
      // Minutes to ms in 64 bits: a large cooling time must not wrap into a short one.
      const std::int64_t cooling = row ? static_cast<std::int64_t>(row->CoolingTime) * MS_PER_MINUTE : 0;
      // The time since the last rewarded share, stopped at the ends of 64 bits: a stamp from
      // the server far from now must not wrap into a short (or negative) time.
      std::int64_t since = 0;
      if (__builtin_sub_overflow(ServerTimeStamp(), share.lLastShareTime, &since))
        since = share.lLastShareTime < 0 ? std::numeric_limits<std::int64_t>::max()
                                         : std::numeric_limits<std::int64_t>::min();
      if (since < cooling) {
        Answer(GLOBAL::Params{false, 2});
        return;
      }
    }
    WaitingWndController::Instance().ShowWnd(FACEBOOKSHARE_WAITING_SECONDS, true, nullptr);
  }
  GameEntry* main = GameEntry::Instance();
  if (!main) {
    Fail(7);
    return;
  }
  main->JX_FacebookShare(
      [](const GLOBAL::Params& Params) { PlayerDataGLOBAL::JX_FacebookShareCallback(Params); },
      FacebookShareURL());
}

void PlayerDataGLOBAL::JX_FacebookShareCallback(const GLOBAL::Params& Params) {
  const int* code = Params.empty() ? nullptr : std::any_cast<int>(&Params[0]);
  const std::string* token = Params.size() > 1 ? std::any_cast<std::string>(&Params[1]) : nullptr;
  if (!code || *code != 0 || !token) {
    Fail(7);
    return;
  }
  WebRequest_FacebookShare request(*token);
  WebGLOBAL::SendCommonLogic2(
      static_cast<std::int32_t>(EActionID::FacebookShare), request, request.Data,
      [](const GLOBAL::Params& reply) { PlayerDataGLOBAL::FacebookShareCallback(reply); });
}

void PlayerDataGLOBAL::FacebookShareCallback(const GLOBAL::Params& Params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply) {
    Fail(6);
    return;
  }
  if (reply->ErrorCode != 0) {
    SystemTipsWndController::Instance().ShowCenterWordTips(CENTER_TIPS_SECONDS, TEXT_SHARE_REFUSED);
    Fail(5);
    return;
  }
  std::optional<WebResponse_FacebookShareData> data = WebParse<WebResponse_FacebookShareData>(reply->Data);
  if (!data) {
    // A success whose record cannot be read grants nothing the client could show.
    Fail(6);
    return;
  }
  if (std::shared_ptr<PlayerData> record = mPlayerData) {
    record->mFacebookShareData.iSharedCount = data->SharedCount;
    record->mFacebookShareData.lLastShareTime = data->LastShareTime;
  }
  if (!data->Rewards.empty()) SetRewardInPlayerData(data->Rewards);
  Answer(GLOBAL::Params{true, data->Rewards});
  WaitingWndController::Instance().HideWnd();
}
