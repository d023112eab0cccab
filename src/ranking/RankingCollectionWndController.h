#pragma once
// The ranking collection's controller: opens the window on a ranking, fetches it behind the
// waiting cover (score rankings through the special grounds' loaders, gold and warhead
// rankings over HTTP), builds the panel messages and answers the window's commands. It also
// sends the friend requests of the gold and warhead rows and keeps the once-a-day red point
// of the lobby's rank button.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "engine/DateTime.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"
#include "ranking/RankingCollectionWnd.h"
#include "ranking/RankingCollectionWndUpdateMsg.h"

class RankingCollectionWndController : public ZR_Singleton<RankingCollectionWndController>,
                                       public IMessageHandler {
 public:
  using ERankingCollectionType = ::ERankingCollectionType;

  static constexpr float WAITING_SECONDS = 1000;
  static constexpr float ADD_FRIEND_WAITING_SECONDS = 100;
  static constexpr int TEXT_ADD_FRIEND_SENT = 9710;
  static constexpr float ADD_FRIEND_TIPS_SECONDS = 2.0f;
  static constexpr const char* SAVE_KEY_REDPOINT = "SAVE_KEY_REDPOINT_MAINWND_RANKBTN_{0}";

  RankingCollectionWndController();

  // Opens the window on that kind and fetches it.
  virtual void ShowWnd(ERankingCollectionType kind);
  // Hides the window, no sound.
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnClose();
  void OnSheetType(ERankingCollectionType kind);
  void OnType1InfoGoTo(ERankingCollectionType kind);
  void OnType1InfoToday(ERankingCollectionType kind);
  void OnType1InfoYesterday(ERankingCollectionType kind);
  void OnType2InfoReGetData(ERankingCollectionType kind);
  void OnTips();

  // Shows the waiting cover and starts the fetch of that kind.
  void GetRankData(ERankingCollectionType kind);
  void GetRankDataColorCallback(const GLOBAL::Params& Params);
  void GetRankDataColorCallback_A(const GLOBAL::Params& Params);
  void GetRankDataRoughCallback(const GLOBAL::Params& Params);
  void GetRankDataGemStoneCallback(const GLOBAL::Params& Params);
  void GetRankDataMagicHuntCallback(const GLOBAL::Params& Params);
  void GetRankDataRoleGoldCallback(const GLOBAL::Params& Params);
  void GetRankDataRoleWarheadCallback(const GLOBAL::Params& Params);

  // The score panel's list of the selected kind's ground (the lucky-score list unless the
  // score list is selected); today's loaded list takes the player's current score in place.
  void RefreshColorRank();
  void RefreshColorRank_A();
  void RefreshRoughRank();
  void RefreshGemStoneRank();
  void RefreshMagicHuntRank();
  // The gold and warhead rows; rankData may be missing.
  void RefreshRoleGoldRank(const WebResponse_GetGoldRankData* rankData);
  void RefreshRoleWarheadRank(const WebResponse_GetBulletRankData* rankData);

  // Redraws the window's gold and diamond while it is shown.
  virtual void RefreshGoldAndDiamond();

  static void OnType2ItemAddFriend(std::uint32_t userID, std::int32_t faceID, const std::string& nickName);
  static void OnType2ItemAddFriendCallback(const GLOBAL::Params& Params);

  // Whether the lobby's rank button shows its red point: not yet opened on this server day.
  static bool CheckRedPoint();
  // Marks the collection opened now.
  static void SetRedPointFlag();
  // Formatted into a text kept for the calls to come; valid until the next call.
  static const std::string& RedPointKey();

  // Whole seconds from a server date-time to the next full hour, rounded up (1 to 3600).
  static std::int64_t SecondsToNextHour(const engine::DateTime& now);

  RankingCollectionWnd* mWindow = nullptr;
  RankingCollectionWndUpdateMsg mMsg;
  ERankingCollectionType mSelectedRankType = ERankingCollectionType::None;
  bool mType1InfoIsToday = true;

 private:
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;
  // What one score ranking reads: its lists and the look-ups of its configuration.
  struct ScoreRanking {
    ERankingCollectionType kind;
    EGroundScoreRankType scoreType;
    std::int32_t additionPercent;
    RankData* today;
    const RankData* yesterday;
    std::function<std::int32_t()> threshold;
    std::function<std::int32_t()> places;
    std::function<std::int64_t(std::int32_t)> minimum;
    std::function<const std::vector<Http_RewardItemBase>*(std::int32_t)> rewards;
  };
  void RefreshScoreRank(const ScoreRanking& ranking);
  // Resets the message and pushes the panel switch.
  void ShowTypeInfo(std::int32_t typeInfoType);
  void Push();
  // Runs the list routine of a score kind.
  void RefreshListOf(ERankingCollectionType kind);
};
