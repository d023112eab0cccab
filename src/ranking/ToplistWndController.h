#pragma once
// The gold and warhead top list: two server rankings in two sheets. A fetched list is kept
// and shown again without a request while the server hour has not changed.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/WebRankActions.h"
#include "ranking/ToplistWnd.h"

class ToplistWndController : public ZR_Singleton<ToplistWndController>, public IMessageHandler {
 public:
  ToplistWndController();

  // Opens on a sheet; callback (may be null) gets an empty list on close.
  virtual void ShowWnd(EToplistType toplistType, GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnGetToplistData(EToplistType toplistType);
  void OnSheet(int sheet);
  void OnClose();
  void OnTopThree(std::uint32_t userID) { (void)userID; }
  void OnMyEditor();
  static void OnItemAddFriend(std::uint32_t userID);
  void GetGoldRank();
  void GetBulletRank();
  void GetGoldRankCallback(const GLOBAL::Params& Params);
  void GetBulletRankCallback(const GLOBAL::Params& Params);
  void RefreshTreasure(const std::vector<WebGoldRankBase>* records);
  void RefreshWarhead(const std::vector<WebBulletRankBase>* records);

  GLOBAL::Callback mCallback;
  ToplistWnd* mWindow = nullptr;
  ToplistWndUpdateMsg mMsg;
  EToplistType mCurType = EToplistType::Treasure;
  std::optional<WebResponse_GetGoldRankData> mGoldRankData;
  std::int64_t mGoldRankDataTime = 0;
  std::optional<WebResponse_GetBulletRankData> mBulletRankData;
  std::int64_t mBulletRankDataTime = 0;

 private:
  static ToplistWndController* Self();
};
