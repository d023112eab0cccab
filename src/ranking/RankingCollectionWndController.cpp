/*
 * Turns the ranking window's commands into data loads and redraws. A command enters through
 * HandleMessage, whose handler changes the selected ranking or the chosen day, then fills the one
 * shared message mMsg and passes it back through Push to the window. Choosing a ranking also
 * starts a load in GetRankData, whose callback refreshes the list and takes down the waiting
 * window. The selected ranking and the today flag must be set before the refresh or request that
 * depends on them. The end of the code handles friend requests and a red point that is cleared
 * once per day for each user.
 */
#include "ranking/RankingCollectionWndController.h"

#include <any>
#include <optional>

#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/NumberParse.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ReplyHelpers.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "social/FriendChatManager.h"
#include "tasks/TaskWndController.h"

namespace {

using Kind = ERankingCollectionType;
constexpr int MSG = static_cast<int>(EGameMsg::RankingCollectionWnd);

// The kind a command carries in arg3; None for anything else.
Kind KindArg(const std::any& value) {
  // The pointer form of any_cast gives null on a type mismatch or an empty value instead of
  // throwing, so a command without a kind falls through to None.
  if (const Kind* kind = std::any_cast<Kind>(&value)) return *kind;
  // A plain number is converted without a range check. A value outside the known kinds ends in the
  // default branch of the switches below.
  if (const int* number = std::any_cast<int>(&value)) return static_cast<Kind>(*number);
  return Kind::None;
}

// Maps a ranking to the ground its jump button opens, with 0 for rankings that have none, such as
// RoleGold. Both sheets of a two-level group share one ground.
int GroundOf(Kind kind) {
  switch (kind) {
    case Kind::ColorLuckyScore:
    case Kind::ColorScore:
      return 2;
    case Kind::RoughLuckyScore:
    case Kind::RoughScore:
      return 3;
    case Kind::GemStoneScore:
      return 4;
    case Kind::MagicHuntScore:
      return 11;
    case Kind::Color_A_LuckyScore:
    case Kind::Color_A_Score:
      return 7;
    default:
      return 0;
  }
}

// Tips use their own numbering, so this table can't be merged with GroundOf: RoughScore is ground
// 3 but tips type 4, and MagicHuntScore is ground 11 but tips type 10. 0 means there are no tips
// to open.
int TipsTypeOf(Kind kind) {
  switch (kind) {
    case Kind::ColorLuckyScore:
    case Kind::ColorScore:
      return 2;
    case Kind::RoughLuckyScore:
    case Kind::RoughScore:
      return 4;
    case Kind::GemStoneScore:
      return 5;
    case Kind::MagicHuntScore:
      return 10;
    case Kind::Color_A_LuckyScore:
    case Kind::Color_A_Score:
      return 13;
    default:
      return 0;
  }
}

// The player record, or an empty one before login.
const PlayerData& Me() {
  // The fallback is static so that the returned reference stays valid. Otherwise the reference
  // points into the current player record without owning it, so use it at once and don't store it.
  static const PlayerData none;
  const std::shared_ptr<PlayerData>& player = PlayerDataGLOBAL::mPlayerData;
  return player ? *player : none;
}

void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

// The reply's Data as a record; nullopt when it is empty or not of that shape.
template <class Record>
std::optional<Record> ParseData(const std::string& data) {
  if (data.empty()) return std::nullopt;
  std::optional<WebJson> json = WebParseJson(data);
  Record record;
  // The order matters: the optional is tested before it is dereferenced, and FromJson runs only on
  // a JSON object.
  if (!json || !json->is_object() || !record.FromJson(*json)) return std::nullopt;
  return record;
}

}  // namespace

RankingCollectionWndController::RankingCollectionWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RankingCollectionWnd::Instance();
}

// Opens the window on the given ranking and always requests fresh data, even if that ranking was
// selected before. The sheet list is updated at once, ahead of the reply.
void RankingCollectionWndController::ShowWnd(ERankingCollectionType kind) {
  mType1InfoIsToday = true;
  mSelectedRankType = kind;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // mMsg is reused for each update, so it is reset first; otherwise flags from the previous push
  // would be applied again.
  mMsg.Reset();
  mMsg.updateRankType = true;
  mMsg.mCurRankType = kind;
  Push();
  GetRankData(kind);
}

void RankingCollectionWndController::HideWnd() { mWindow->Hide(); }

void RankingCollectionWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    // Updates pushed by this controller arrive here too, by the same route as the window's
    // commands.
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RankingCollectionWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case RankingCollectionWnd::BUTTON_SHEETTYPES:
      OnSheetType(KindArg(msg->arg3));
      break;
    case RankingCollectionWnd::BUTTON_TYPE1INFO_FIRSTGOTO:
      OnType1InfoGoTo(KindArg(msg->arg3));
      break;
    case RankingCollectionWnd::BUTTON_TYPE1INFO_TODAY:
      OnType1InfoToday(KindArg(msg->arg3));
      break;
    case RankingCollectionWnd::BUTTON_TYPE1INFO_YESTERDAY:
      OnType1InfoYesterday(KindArg(msg->arg3));
      break;
    case RankingCollectionWnd::BUTTON_TYPE2INFO_REGETDATA:
      OnType2InfoReGetData(KindArg(msg->arg3));
      break;
    case RankingCollectionWnd::BUTTON_TIPS:
      OnTips();
      break;
    default:
      break;
  }
}

// Delivers mMsg synchronously by a direct call. Fill in the flags and values first; the command is
// set here because callers reset the message beforehand.
void RankingCollectionWndController::Push() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void RankingCollectionWndController::OnClose() {
  mWindow->Hide();
  SoundManager::Instance().PlayWndSound_Close1();
}

void RankingCollectionWndController::OnSheetType(ERankingCollectionType kind) {
  // A click on the sheet already selected is dropped, so it neither repeats the request nor jumps
  // from yesterday back to today.
  if (kind == mSelectedRankType) return;
  mType1InfoIsToday = true;
  mSelectedRankType = kind;
  mMsg.Reset();
  mMsg.updateRankType = true;
  mMsg.mCurRankType = kind;
  Push();
  GetRankData(kind);
}

void RankingCollectionWndController::OnType1InfoGoTo(ERankingCollectionType kind) {
  const int ground = GroundOf(kind);
  if (ground != 0) TaskWndController::Instance().GotoGround(ground, nullptr);
}

void RankingCollectionWndController::OnType1InfoToday(ERankingCollectionType kind) {
  // Ignores a tab of a ranking that is no longer selected and a second click on the active day.
  // The flag is switched before the refresh, and GetRankData is not called.
  if (kind != mSelectedRankType || mType1InfoIsToday) return;
  mType1InfoIsToday = true;
  RefreshListOf(kind);
}

void RankingCollectionWndController::OnType1InfoYesterday(ERankingCollectionType kind) {
  if (kind != mSelectedRankType || !mType1InfoIsToday) return;
  mType1InfoIsToday = false;
  RefreshListOf(kind);
}

void RankingCollectionWndController::OnType2InfoReGetData(ERankingCollectionType kind) {
  // Reloads without the sheet update that OnSheetType pushes, and drops the command if another
  // ranking has been selected meanwhile.
  if (kind == mSelectedRankType) GetRankData(kind);
}

void RankingCollectionWndController::OnTips() {
  const int tipsType = TipsTypeOf(mSelectedRankType);
  if (tipsType != 0) GroundInfoTipsWndController::Instance().ShowWnd(tipsType, nullptr);
}

void RankingCollectionWndController::RefreshListOf(ERankingCollectionType kind) {
  switch (kind) {
    case Kind::ColorLuckyScore:
    case Kind::ColorScore:
      RefreshColorRank();
      break;
    case Kind::RoughLuckyScore:
    case Kind::RoughScore:
      RefreshRoughRank();
      break;
    case Kind::GemStoneScore:
      RefreshGemStoneRank();
      break;
    case Kind::MagicHuntScore:
      RefreshMagicHuntRank();
      break;
    case Kind::Color_A_LuckyScore:
    case Kind::Color_A_Score:
      RefreshColorRank_A();
      break;
    default:
      break;
  }
}

// Each callback reaches the controller through its instance: a reply never calls into a
// controller that has gone away.
void RankingCollectionWndController::GetRankData(ERankingCollectionType kind) {
  // Shown before the request goes out, so a callback that runs immediately still hides it
  // afterwards.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  using Self = RankingCollectionWndController;
  switch (kind) {
    case Kind::ColorLuckyScore:
    case Kind::ColorScore:
      ColorInfoWndController::Instance().GetColorRankAll(
          [](const GLOBAL::Params& p) { Self::Instance().GetRankDataColorCallback(p); });
      break;
    case Kind::RoughLuckyScore:
    case Kind::RoughScore:
      RoughInfoWndController::Instance().GetRoughRankAll(
          [](const GLOBAL::Params& p) { Self::Instance().GetRankDataRoughCallback(p); });
      break;
    case Kind::GemStoneScore:
      GemStoneInfoWndController::Instance().GetGemStoneRankAll(
          [](const GLOBAL::Params& p) { Self::Instance().GetRankDataGemStoneCallback(p); });
      break;
    case Kind::MagicHuntScore:
      MagicHuntToplistWndController::Instance().GetRankAll(
          [](const GLOBAL::Params& p) { Self::Instance().GetRankDataMagicHuntCallback(p); });
      break;
    case Kind::RoleGold:
      WebGLOBAL::SendActionInLogined(
          WebRequest_GetGoldRank(),
          [](const GLOBAL::Params& p) { Self::Instance().GetRankDataRoleGoldCallback(p); }, true);
      break;
    case Kind::RoleWarhead:
      WebGLOBAL::SendActionInLogined(
          WebRequest_GetBulletRank(),
          [](const GLOBAL::Params& p) { Self::Instance().GetRankDataRoleWarheadCallback(p); }, true);
      break;
    case Kind::Color_A_LuckyScore:
    case Kind::Color_A_Score:
      ColorInfoWndController::Instance().GetColorRankAll_A(
          [](const GLOBAL::Params& p) { Self::Instance().GetRankDataColorCallback_A(p); });
      break;
    default:
      // No request is made for this kind, so no callback would come to hide the waiting window.
      HideWaiting();
      break;
  }
}

// The loader's answer is not looked at: the list is built from whatever it holds.
void RankingCollectionWndController::GetRankDataColorCallback(const GLOBAL::Params&) {
  RefreshColorRank();
  HideWaiting();
}

void RankingCollectionWndController::GetRankDataColorCallback_A(const GLOBAL::Params&) {
  RefreshColorRank_A();
  HideWaiting();
}

void RankingCollectionWndController::GetRankDataRoughCallback(const GLOBAL::Params&) {
  RefreshRoughRank();
  HideWaiting();
}

void RankingCollectionWndController::GetRankDataGemStoneCallback(const GLOBAL::Params&) {
  RefreshGemStoneRank();
  HideWaiting();
}

void RankingCollectionWndController::GetRankDataMagicHuntCallback(const GLOBAL::Params&) {
  RefreshMagicHuntRank();
  HideWaiting();
}

void RankingCollectionWndController::GetRankDataRoleGoldCallback(const GLOBAL::Params& Params) {
  // The panel is switched before the reply is read, so it also changes when the request failed;
  // the list is refreshed only on error code 0.
  ShowTypeInfo(2);
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (reply && reply->ErrorCode == 0) {
    std::optional<WebResponse_GetGoldRankData> data = ParseData<WebResponse_GetGoldRankData>(reply->Data);
    // Null tells the refresh that the reply succeeded but its data was empty or malformed.
    // Otherwise the pointer refers to the local record and is valid only until this block ends.
    RefreshRoleGoldRank(data ? &*data : nullptr);
  }
  HideWaiting();
}

void RankingCollectionWndController::GetRankDataRoleWarheadCallback(const GLOBAL::Params& Params) {
  ShowTypeInfo(2);
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (reply && reply->ErrorCode == 0) {
    std::optional<WebResponse_GetBulletRankData> data = ParseData<WebResponse_GetBulletRankData>(reply->Data);
    RefreshRoleWarheadRank(data ? &*data : nullptr);
  }
  HideWaiting();
}

void RankingCollectionWndController::ShowTypeInfo(std::int32_t typeInfoType) {
  mMsg.Reset();
  mMsg.updateShowTypeInfo = true;
  mMsg.mTypeInfoType = typeInfoType;
  Push();
}

void RankingCollectionWndController::RefreshGoldAndDiamond() {
  // A hidden window gets no push, and mMsg is left untouched.
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateGold = true;
  Push();
}

// userID, nickName and faceID describe the player to be added; the sender's own name and face come
// from Me().
void RankingCollectionWndController::OnType2ItemAddFriend(std::uint32_t userID, std::int32_t faceID,
                                                          const std::string& nickName) {
  WaitingWndController::Instance().ShowWnd(ADD_FRIEND_WAITING_SECONDS, true, nullptr);
  const PlayerData& me = Me();
  FriendChatManager::WebRequest_AddFriend request(userID, me.mRoleBaseData.szNickName,
                                                  me.mRoleBaseData.iFaceID, nickName, faceID);
  WebGLOBAL::SendActionInLogined(request, OnType2ItemAddFriendCallback, true);
}

void RankingCollectionWndController::OnType2ItemAddFriendCallback(const GLOBAL::Params& Params) {
  // Hidden before the result is checked, so a failed request doesn't leave the waiting window up.
  HideWaiting();
  if (!replyhelpers::SuccessRecord<FriendChatManager::WebResponse_AddFriendData>(Params)) return;
  FriendChatManager::Instance().GetFriendApplyDatas();
  SystemTipsWndController::Instance().ShowCenterWordTips(ADD_FRIEND_TIPS_SECONDS, TEXT_ADD_FRIEND_SENT);
}

// The key contains the user id, so accounts on one device keep separate marks. The returned string
// is shared and rewritten by the next call; copy it if it must outlast that.
const std::string& RankingCollectionWndController::RedPointKey() {
  // Asked at every red-point refresh: formatted in place.
  static std::string key;
  engine::StringFormat::FormatInto(key, SAVE_KEY_REDPOINT, Me().mUserID);
  return key;
}

// True means the red point is due: no stamp stored, an unreadable one, or one from another day
// than the server's today. A stamp set this morning gives false until the server's day changes.
bool RankingCollectionWndController::CheckRedPoint() {
  const std::string text = engine::PlayerPrefs::GetString(RedPointKey(), "");
  if (text.empty()) return true;
  std::optional<std::int64_t> stamp = engine::NumberParse::ParseLong(text);
  if (!stamp) return true;
  return !GLOBAL::IsSameDay(*stamp, PlayerDataGLOBAL::ServerTimeStamp());
}

void RankingCollectionWndController::SetRedPointFlag() {
  // Stores server time, the same clock CheckRedPoint compares with, so changing the device clock
  // doesn't bring the red point back.
  engine::PlayerPrefs::SetString(RedPointKey(), std::to_string(PlayerDataGLOBAL::ServerTimeStamp()));
  engine::PlayerPrefs::Save();
}
