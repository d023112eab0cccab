/*
 * Decides which ranking the window shows and where its data comes from. Opening the window or
 * changing the tab sets mCurType and leads to OnGetToplistData, which uses a reply kept from the
 * current server hour or requests a new one. Replies are stored with their server time and then
 * turned by RefreshTreasure or RefreshWarhead into mMsg, which goes through HandleMessage to the
 * window. The window's clicks arrive at the same HandleMessage.
 */
#include "ranking/ToplistWndController.h"

#include <utility>

#include "net/web/WebReplyRecord.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/SignatureChangeWnd.h"
#include "ranking/RankingCollectionWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ToplistWnd);
constexpr int ITEM_GOLD = 1;
constexpr int ITEM_WARHEAD2 = 102;
constexpr int ITEM_WARHEAD3 = 103;
constexpr int ITEM_WARHEAD4 = 104;

const PlayerData& Me() {
  // Stands in while there is no player data. It is static so that the returned reference, and the
  // name reference taken from it, stay valid.
  static const PlayerData none;
  const std::shared_ptr<PlayerData>& player = PlayerDataGLOBAL::mPlayerData;
  return player ? *player : none;
}

std::string Count(std::int64_t n) {
  return engine::StringFormat::Format("X{0}", {GLOBAL::NumToShowString(n)});
}
std::string Plain(std::int64_t n) { return "X" + std::to_string(n); }

// The same server hour (year, month, day and hour in the server zone).
bool SameHour(std::int64_t then) {
  // Compares clock hours, not a span of 60 minutes: 10:05 and 10:55 match, 10:59 and 11:01 do not.
  const engine::DateTime a = GLOBAL::ToServerTime(then);
  const engine::DateTime b = GLOBAL::ToServerTime(PlayerDataGLOBAL::ServerTimeStamp());
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day() && a.Hour() == b.Hour();
}

std::int64_t LessRankTime() {
  // Counts to the same hour change at which SameHour stops accepting a stored reply.
  return RankingCollectionWndController::SecondsToNextHour(
      GLOBAL::ToServerTime(PlayerDataGLOBAL::ServerTimeStamp()));
}

}  // namespace

ToplistWndController::ToplistWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ToplistWnd::Instance();
}

// Gives null when there is no controller, so a late web reply does not create one through
// Instance().
ToplistWndController* ToplistWndController::Self() { return HasInstance() ? &Instance() : nullptr; }

void ToplistWndController::ShowWnd(EToplistType toplistType, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  // Must be set before data is asked for, since both refreshes drop a list that is not the current
  // type.
  mCurType = toplistType;
  mCallback = std::move(callback);
  // Shown before the data call: OnShow empties the window, while a stored reply is refreshed
  // within that very call.
  mWindow->Show();
  OnGetToplistData(mCurType);
}

void ToplistWndController::HideWnd() { mWindow->Hide(); }

void ToplistWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      // Hands over the message by pointer; it is the controller's mMsg, which lives on and is
      // refilled by later refreshes.
      mWindow->SetUpdateMsg(msg);
      break;
    case ToplistWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ToplistWnd::BUTTON_SHEET:
      OnSheet(msg->arg1);
      break;
    case ToplistWnd::BUTTON_TOPTHREE: {
      // The pointer form of any_cast gives null instead of throwing when arg3 is empty or of
      // another type; the id then becomes 0.
      const std::uint32_t* id = std::any_cast<std::uint32_t>(&msg->arg3);
      OnTopThree(id ? *id : 0);
      break;
    }
    case ToplistWnd::BUTTON_MYEDITOR:
      OnMyEditor();
      break;
    case ToplistWnd::BUTTON_ITEMADDFRIEND: {
      const std::uint32_t* id = std::any_cast<std::uint32_t>(&msg->arg3);
      OnItemAddFriend(id ? *id : 0);
      break;
    }
    default:
      break;
  }
}

void ToplistWndController::OnSheet(int sheet) {
  const auto type = static_cast<EToplistType>(sheet);
  // Choosing the list already current starts neither a refresh nor a request.
  if (type == mCurType) return;
  mCurType = type;
  OnGetToplistData(mCurType);
}

void ToplistWndController::OnGetToplistData(EToplistType toplistType) {
  if (toplistType == EToplistType::Warhead) {
    // Each list keeps its own reply and time, so switching back and forth within an hour causes no
    // new request once both have arrived. A type other than the two does nothing.
    if (mBulletRankData && SameHour(mBulletRankDataTime))
      RefreshWarhead(&mBulletRankData->Records);
    else
      GetBulletRank();
  } else if (toplistType == EToplistType::Treasure) {
    if (mGoldRankData && SameHour(mGoldRankDataTime))
      RefreshTreasure(&mGoldRankData->Records);
    else
      GetGoldRank();
  }
}

void ToplistWndController::OnClose() {
  // With a callback the close sound is left to it. It runs before the window is hidden.
  if (mCallback)
    mCallback(GLOBAL::Params{});
  else
    SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}

void ToplistWndController::OnMyEditor() { SignatureChangeWndController::Instance().ShowWnd(nullptr); }

void ToplistWndController::OnItemAddFriend(std::uint32_t userID) {
  (void)userID;
  // The id has no effect: a click on any row only brings up the notice.
  GLOBAL::ShowFunctionNotOpenTips();
}

void ToplistWndController::GetGoldRank() {
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetGoldRank(),
      [](const GLOBAL::Params& Params) {
        // The reply may come after the controller is gone, so the lambda captures no this and asks
        // Self() when it runs.
        if (ToplistWndController* self = Self()) self->GetGoldRankCallback(Params);
      },
      true);
}

void ToplistWndController::GetBulletRank() {
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetBulletRank(),
      [](const GLOBAL::Params& Params) {
        if (ToplistWndController* self = Self()) self->GetBulletRankCallback(Params);
      },
      true);
}

void ToplistWndController::GetGoldRankCallback(const GLOBAL::Params& Params) {
  // A failure changes nothing: the sender has shown it.
  std::optional<WebResponse_GetGoldRankData> data = WebReplyRecord::Read<WebResponse_GetGoldRankData>(Params);
  if (!data) return;
  mGoldRankData = std::move(*data);
  // Stamped with the time of arrival, which SameHour later compares with the current server time.
  mGoldRankDataTime = PlayerDataGLOBAL::ServerTimeStamp();
  // If the player has changed tabs meanwhile, the refresh returns at once, but the stored reply is
  // ready for the way back.
  RefreshTreasure(&mGoldRankData->Records);
}

void ToplistWndController::GetBulletRankCallback(const GLOBAL::Params& Params) {
  std::optional<WebResponse_GetBulletRankData> data =
      WebReplyRecord::Read<WebResponse_GetBulletRankData>(Params);
  if (!data) return;
  mBulletRankData = std::move(*data);
  mBulletRankDataTime = PlayerDataGLOBAL::ServerTimeStamp();
  // Points into the stored reply, so the data must be moved into place first.
  RefreshWarhead(&mBulletRankData->Records);
}

void ToplistWndController::RefreshTreasure(const std::vector<WebGoldRankBase>* records) {
  // Keeps a slow reply from overwriting the other tab.
  if (mCurType != EToplistType::Treasure) return;
  mMsg.mItemNum = 0;
  // mMsg is reused, and the window runs a pass for each flag set, so a flag left from the other
  // list would draw that one too.
  mMsg.updateWarhead = false;
  mMsg.updateTreasure = false;
  const std::uint32_t me = PlayerDataGLOBAL::UserID();
  const std::string& myName = Me().mRoleBaseData.szNickName;
  const std::string myIcon = PlayerDataGLOBAL::GetMyHeadIcon();
  // Stays -1 if the player is not among the records; the window then shows the text for no rank.
  int r = -1;
  int n = 0;
  if (records) {
    for (const WebGoldRankBase& record : *records) {
      // Slots are reused and only added when short: after 50 records, a reply of 30 overwrites the
      // first 30 and leaves the other 20, which mItemNum excludes.
      if (static_cast<int>(mMsg.mTreasureInfos.size()) <= n) mMsg.mTreasureInfos.emplace_back();
      ToplistWndUpdateMsg::TreasureInfo& info = mMsg.mTreasureInfos[n];
      info.UserID = record.UserID;
      // The treasure rank is the position in the reply, so the third record has rank 3.
      info.Rank = n + 1;
      if (record.UserID == me) {
        // The player's own row takes name and icon from the local data, so it matches the own line
        // below the list.
        info.Name = myName;
        info.Icon = myIcon;
        r = n + 1;
      } else {
        info.Name = record.Nickname;
        info.Icon = PlayerDataGLOBAL::GetHeadIcon(record.FaceID);
      }
      info.Value1 = Count(record.Gold);
      ++n;
    }
  }
  mMsg.mItemNum = n;
  mMsg.mMyTreasureInfo.UserID = me;
  mMsg.mMyTreasureInfo.Name = myName;
  mMsg.mMyTreasureInfo.Icon = myIcon;
  mMsg.mMyTreasureInfo.Rank = r;
  // The own amount is the current one from the player's items, while the rows may be from earlier
  // in the hour.
  mMsg.mMyTreasureInfo.Value1 = Count(PlayerDataGLOBAL::ItemNum(ITEM_GOLD));
  mMsg.mLessRankTime = LessRankTime();
  // Raised only once the content is complete, just before the message is passed on.
  mMsg.updateTreasure = true;
  HandleMessage(&mMsg);
}

// Works like RefreshTreasure, with three values per row and a rank that comes with the record.
void ToplistWndController::RefreshWarhead(const std::vector<WebBulletRankBase>* records) {
  if (mCurType != EToplistType::Warhead) return;
  mMsg.mItemNum = 0;
  mMsg.updateWarhead = false;
  mMsg.updateTreasure = false;
  const std::uint32_t me = PlayerDataGLOBAL::UserID();
  const std::string& myName = Me().mRoleBaseData.szNickName;
  const std::string myIcon = PlayerDataGLOBAL::GetMyHeadIcon();
  int r = -1;
  int n = 0;
  if (records) {
    for (const WebBulletRankBase& record : *records) {
      if (static_cast<int>(mMsg.mWarheadInfos.size()) <= n) mMsg.mWarheadInfos.emplace_back();
      ToplistWndUpdateMsg::WarheadInfo& info = mMsg.mWarheadInfos[n];
      info.UserID = record.UserID;
      // The rank is taken from Link as sent and not counted, so it need not equal the row's
      // position.
      info.Rank = record.Link;
      if (record.UserID == me) {
        info.Name = myName;
        info.Icon = myIcon;
        r = record.Link;
      } else {
        info.Name = record.Nickname;
        info.Icon = PlayerDataGLOBAL::GetHeadIcon(record.FaceID);
      }
      info.Value1 = Count(record.Bullet1);
      info.Value2 = Count(record.Bullet2);
      info.Value3 = Count(record.Bullet3);
      ++n;
    }
  }
  mMsg.mItemNum = n;
  ToplistWndUpdateMsg::WarheadInfo& mine = mMsg.mMyWarheadInfo;
  mine.UserID = me;
  mine.Name = myName;
  mine.Icon = myIcon;
  mine.Rank = r;
  // Digit groups when not ranked, the plain number when in the list.
  auto own = [r](std::int64_t v) { return r == -1 ? Count(v) : Plain(v); };
  // The own values run down the item ids: 104, 103, then 102. For a ranked player an amount of 12
  // shows as "X12".
  mine.Value1 = own(PlayerDataGLOBAL::ItemNum(ITEM_WARHEAD4));
  mine.Value2 = own(PlayerDataGLOBAL::ItemNum(ITEM_WARHEAD3));
  mine.Value3 = own(PlayerDataGLOBAL::ItemNum(ITEM_WARHEAD2));
  mMsg.mLessRankTime = LessRankTime();
  mMsg.updateWarhead = true;
  HandleMessage(&mMsg);
}
