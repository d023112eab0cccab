/*
 * Turns the button commands of the mail window into mailbox requests, and the mail data held by
 * MailManager into messages that tell the window what to redraw. Commands enter through
 * HandleMessage; replies arrive later in callbacks, which look the controller up again before
 * touching it. All drawing shares one message, mMsg: a method resets it, fills one part, sets that
 * part's update flag and pushes it. The open sheet and the inner friend tab are remembered here,
 * and the list refreshes check them, so a late reply does not draw over a sheet the player has
 * left.
 */
#include "social/MailWndController.h"

#include <algorithm>
#include <any>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "foundation/GLOBAL.h"
#include "net/web/WebReplyRecord.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_SigninConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/NumberParse.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "social/MailManager.h"

namespace {

// The text of a string id; empty when it has none.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(""); }

// The text of a string id used as a format with the arguments.
template <class... Args>
std::string Fmt(int id, const Args&... args) {
  return engine::StringFormat::Format(Text(id), args...);
}

// Bars are dropped with nothing put in their place: "A|B" becomes "AB". std::remove only moves the
// kept characters forward, so the erase is needed to cut off the leftover tail.
std::string WithoutBars(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
  return text;
}

// Ground-score rank texts by the rank kind (show parameter): title and content ids.
int GroundScoreTitleId(int showParam) {
  // The ids cannot be computed as 955 + showParam: kind 6 would give 961, which MailTitle uses for
  // the rough pot mail. Kind 5 has no case and takes the default text, as does an unknown kind.
  switch (showParam) {
    case 0: return 955;
    case 1: return 956;
    case 2: return 957;
    case 3: return 958;
    case 4: return 959;
    case 6: return 965;
    case 7: return 966;
    default: return 960;
  }
}

// Covers the same kinds as GroundScoreTitleId, so a new kind needs a case in both. Here too a
// plain offset would go wrong: 975 + 6 is 981, the rough pot content.
int GroundScoreContentId(int showParam) {
  switch (showParam) {
    case 0: return 975;
    case 1: return 976;
    case 2: return 977;
    case 3: return 978;
    case 4: return 979;
    case 6: return 989;
    case 7: return 990;
    default: return 980;
  }
}

// A piece of a match-rank content: a server time (ms) above 0 in the server zone.
std::string MatchTime(std::string_view piece, const char* pattern) {
  // Text that is no number, zero and negative times all give an empty string, so the sentence
  // built around it is still formatted, just without that time.
  const std::optional<std::int64_t> ms = engine::NumberParse::ParseLong(piece);
  if (!ms || *ms <= 0) return {};
  return GLOBAL::ToServerTime(*ms).ToString(pattern);
}

}  // namespace

// Used for the list rows and for the opened mail, so both show the same title. What showParam and
// title mean depends on the show type: some texts need neither, some format one of them in.
std::string MailWndController::MailTitle(int showType, int showParam, const std::string& title) {
  switch (static_cast<EMailShowType>(showType)) {
    case EMailShowType::MonthCardDayReward: return Text(950);
    case EMailShowType::RoleLevelUpReward: return Fmt(962, title);
    case EMailShowType::SignIn7DayReward: return Fmt(951, showParam);
    case EMailShowType::SignInMonthReward: return Text(952);
    case EMailShowType::FriendGift: return Text(953);
    case EMailShowType::ClassicCannonLevelUpReward: return Text(954);
    // These titles come from the server as finished text and pass through without a string id.
    case EMailShowType::PlatformSend:
    case EMailShowType::LuckyTreasureReward:
    case EMailShowType::LuckyTreasurePass: return title;
    case EMailShowType::GroundScoreRankReward: return Fmt(GroundScoreTitleId(showParam), title);
    case EMailShowType::RoughPotOpenReward: return Fmt(961, title);
    case EMailShowType::ChargeAccumulativeReward: return Fmt(962, title);
    case EMailShowType::DailyGiftReward: return Fmt(963, title);
    case EMailShowType::MatchRankReward: return Fmt(964, WithoutBars(title));
  }
  // The switch has no default, so a show type outside the enum ends up here and is treated like a
  // level-up or charge reward: its own title formatted into text 962.
  return Fmt(962, title);
}

// Builds the body text and reports through contentType how it is to be shown. The value is set to
// plain text first, so only the kinds that carry ready server lines need to change it.
std::string MailWndController::MailContent(int showType, int showParam, const std::string& title,
                                           const std::string& content, int& contentType) {
  contentType = CONTENT_TYPE_TEXT;
  switch (static_cast<EMailShowType>(showType)) {
    case EMailShowType::MonthCardDayReward: return Text(970);
    case EMailShowType::SignIn7DayReward: {
      // Here showParam is the key of a sign-in table row, and the day number shown comes from that
      // row. MailTitle formats the same value directly. Without a row the text says 5.
      const ZR_SigninConfig* row = ZR_SigninConfigManager::Instance().GetItem(showParam);
      return Fmt(971, row ? row->DayNum : 5);
    }
    case EMailShowType::SignInMonthReward: return Fmt(972, showParam);
    case EMailShowType::FriendGift:
      // For a friend gift showParam is the item type. The amount is fixed text, so an item without
      // a name still leaves "X1".
      return Fmt(973, ZR_ItemTypeConfigManager::GetItemName(showParam, false, false).value_or("") + "X1");
    case EMailShowType::ClassicCannonLevelUpReward: {
      // The level's row supplies the coin amount; 100 stands in when the table has no such row.
      const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(showParam);
      return Fmt(974, row ? row->Coin : 100);
    }
    case EMailShowType::PlatformSend:
    case EMailShowType::LuckyTreasureReward:
    case EMailShowType::LuckyTreasurePass:
      // Tells the detail panel that this is text from the server and not one of the string table
      // texts.
      contentType = CONTENT_TYPE_SERVER_LINES;
      return content;
    case EMailShowType::GroundScoreRankReward:
      // The content is expected to be a bare number; anything that does not parse is shown as 1.
      return Fmt(GroundScoreContentId(showParam), engine::NumberParse::ParseInt(content).value_or(1));
    case EMailShowType::RoughPotOpenReward: return Fmt(981, content);
    case EMailShowType::DailyGiftReward: return Fmt(983, showParam, content);
    case EMailShowType::MatchRankReward: {
      std::string start, end;
      // The content holds start and end times split by bars. For "a|b|c" the first bar is at 1, so
      // the start is "a", the rest is "b|c" and the end is "b". With no bar, the whole text is the
      // start and the end stays empty. Empty content leaves both empty.
      if (!content.empty()) {
        const std::string_view text(content);
        const std::size_t bar = text.find('|');
        start = MatchTime(text.substr(0, bar), "yyyy.MM.dd HH:mm");
        if (bar != std::string_view::npos) {
          const std::string_view rest = text.substr(bar + 1);
          end = MatchTime(rest.substr(0, rest.find('|')), "HH:mm");
        }
      }
      return Fmt(984, start, end, WithoutBars(title));
    }
    // Named only to leave the switch: they share the general text 982 below with show types the
    // enum does not know.
    case EMailShowType::RoleLevelUpReward:
    case EMailShowType::ChargeAccumulativeReward: break;
  }
  return Fmt(982, content);
}

// --- the window -------------------------------------------------------------------------------

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MailWnd);

// Reply callbacks capture no pointer to the controller and ask here instead. A reply that comes
// after the controller is gone then finds null and does nothing.
MailWndController* Self() { return MailWndController::HasInstance() ? &MailWndController::Instance() : nullptr; }

// Null when there is no manager; callers treat that as an empty mailbox or skip the action.
MailManager* Mails() { return MailManager::HasInstance() ? &MailManager::Instance() : nullptr; }

const WebResponse_GetEmailListData* SystemList() {
  MailManager* mails = Mails();
  return mails ? mails->GetEmailListData(MailManager::EMAIL_TYPE_SYSTEM) : nullptr;
}

// True only for an attachment not yet collected. A mail without an attachment does not wait, so it
// counts as finished and may be deleted.
bool Waits(const WebMailBase& mail) { return mail.HasAttachment && !mail.AttachmentGetted; }

std::string ServerDate(std::int64_t ms, const char* pattern) { return GLOBAL::ToServerTime(ms).ToString(pattern); }

// Every request that shows this must hide it in its reply callback, before any early return there.
void ShowWaiting() { WaitingWndController::Instance().ShowWnd(MailWndController::WAITING_SECONDS, true, nullptr); }

void HideWaiting() { WaitingWndController::Instance().HideWnd(); }

void MessageBox(int textId) { SysMessageWndController::Instance().ShowNormalMsg1(textId, nullptr, true, nullptr); }

// The next entry of a list that is grown as needed and never shrunk.
template <class T>
T& Entry(std::vector<T>& list, std::size_t index) {
  // Growing may move the elements, so a returned reference is good only until the next call on the
  // same list. Since old entries can remain behind the filled ones, readers must go by the
  // separate item count and not by the vector's size.
  if (index >= list.size()) list.resize(index + 1);
  return list[index];
}

}  // namespace

MailWndController::MailWndController() {
  // From here on the button commands that the window sends under this message id reach
  // HandleMessage.
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MailWnd::Instance();
}

// A direct call, not a trip through MessageManager, so the update is handed on before Push
// returns.
void MailWndController::Push() { HandleMessage(&mMsg); }

void MailWndController::HandleMessage(Message* msg) {
  // The pointer form of any_cast gives null instead of throwing when arg3 holds something else,
  // such as a SheetType or nothing. The id is then empty, which the cases below either do not use
  // or fail to parse.
  const std::string* id = std::any_cast<std::string>(&msg->arg3);
  const std::string mailID = id ? *id : std::string();
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MailWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case MailWnd::BUTTON_SHEET:
      // A message whose arg3 is not a SheetType is ignored.
      if (const SheetType* sheet = std::any_cast<SheetType>(&msg->arg3)) OnSheet(*sheet);
      break;
    case MailWnd::BUTTON_SYSTEMMAILLIST_GETALL:
      GetAllSystemRewards();
      break;
    case MailWnd::BUTTON_SYSTEMMAILLIST_DELALL:
      DeleteAllSystemMails();
      break;
    case MailWnd::BUTTON_SYSTEMMAILLIST_ITEM:
      OpenSystemMail(mailID);
      break;
    case MailWnd::BUTTON_SYSTEMMAIDETAIL_GET:
      // An id that is not a number sends nothing. The braces make a list of one, so a single mail
      // takes the same path as collecting them all.
      if (std::optional<std::int64_t> n = engine::NumberParse::ParseLong(mailID)) GetReward({*n});
      break;
    case MailWnd::BUTTON_SYSTEMMAIDETAIL_DEL:
      if (std::optional<std::int64_t> n = engine::NumberParse::ParseLong(mailID))
        DeleteSystemMails({*n}, TEXT_DELETED_ONE);
      break;
    case MailWnd::BUTTON_FRIENDMAIL_SHEET:
      // The inner tab travels as a plain number in arg1, unlike the outer sheet in arg3, so
      // OnFriendSheet has to check its range.
      OnFriendSheet(msg->arg1);
      break;
    case MailWnd::BUTTON_FRIENDMAILLIST_DELALL:
      DeleteAllFriendMails();
      break;
    case MailWnd::BUTTON_FRIENDMAILLIST_GETALL:
      GetAllFriendRewards();
      break;
    case MailWnd::BUTTON_FRIENDRECORD_DELALL:
      ClearRecords();
      break;
    case MailWnd::BUTTON_FRIENDMAILLIST_ITEM:
      OpenFriendMail(mailID);
      break;
    case MailWnd::BUTTON_FRIENDMAILDETAIL_GET:
      // The flag marks a collect from the detail panel, which decides how that panel and the lists
      // are updated afterwards.
      if (std::optional<std::int64_t> n = engine::NumberParse::ParseLong(mailID)) GetFriendReward({*n}, true);
      break;
    case MailWnd::BUTTON_FRIENDMAILDETAIL_DEL:
      if (std::optional<std::int64_t> n = engine::NumberParse::ParseLong(mailID))
        DeleteFriendMails({*n}, TEXT_FRIEND_DELETED_ONE, true);
      break;
    default:
      break;
  }
}

void MailWndController::ShowWnd(int sheetType, GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  // Any number other than SHEET_FRIENDMAIL opens the system sheet. The friend sheet starts on its
  // mail list, whatever tab was open last time.
  mSheetType = sheetType == SHEET_FRIENDMAIL ? SheetType::FriendMailList : SheetType::SystemMailList;
  mFriendSheetType = FriendSheetType::MailList;
  mCallback = std::move(callback);
  // Showing comes first because RefreshRedPoint gives up while the window is hidden. The sheet is
  // then selected before its content is filled in.
  mWindow->Show();
  DrawSheet();
  // The system sheet asks the server for a fresh list; the friend sheet is drawn from what
  // MailManager already holds.
  if (mSheetType == SheetType::SystemMailList)
    ReloadSystemList();
  else
    RefreshFriendSheet();
  RefreshRedPoint();
}

void MailWndController::HideWnd() { mWindow->Hide(); }

void MailWndController::RefreshRedPoint() {
  // Callable at any time: with the window hidden there is nothing to draw. Without a manager both
  // red dots are switched off.
  if (!mWindow || !mWindow->isShow()) return;
  MailManager* mails = Mails();
  mMsg.Reset();
  mMsg.mSheet1RedPoint = mails && mails->CheckSysMailRedPoint();
  mMsg.mSheet2RedPoint = mails && mails->CheckFriendMailRedPoint();
  mMsg.updateSheetRedPoint = true;
  Push();
}

void MailWndController::OnClose() {
  if (mCallback) {
    // Called through a copy, because the callback may open the window again, and ShowWnd would
    // replace mCallback while it is still running.
    const GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    // Played only when no callback was given; otherwise any closing sound is up to the callback.
    SoundManager::Instance().PlayWndSound_Close1();
  }
  HideWnd();
}

void MailWndController::OnSheet(SheetType sheet) {
  // A click on the open tab neither reloads nor resets the inner friend tab.
  if (sheet == mSheetType) return;
  mSheetType = sheet;
  DrawSheet();
  if (sheet == SheetType::SystemMailList) {
    ReloadSystemList();
    return;
  }
  mFriendSheetType = FriendSheetType::MailList;
  if (MailManager* mails = Mails())
    mails->GetWebMailInfo(MailManager::EMAIL_TYPE_FRIEND, [](const GLOBAL::Params&) {
      // The sheet is checked again when the list arrives, since the player may have switched back
      // in the meantime.
      if (MailWndController* self = Self(); self && self->mSheetType == SheetType::FriendMailList)
        self->RefreshFriendSheet();
    });
}

// Only selects the sheet; the caller fills in its content afterwards.
void MailWndController::DrawSheet() {
  mMsg.Reset();
  mMsg.mSheetType = mSheetType;
  mMsg.updateSheet = true;
  Push();
}

void MailWndController::ReloadSystemList() {
  MailManager* mails = Mails();
  if (!mails) return;
  mails->GetWebMailInfo(MailManager::EMAIL_TYPE_SYSTEM, [](const GLOBAL::Params&) {
    // A reply that arrives after a switch to the friend sheet draws nothing; the next switch back
    // asks again.
    if (MailWndController* self = Self(); self && self->mSheetType == SheetType::SystemMailList)
      self->RefreshSystemMailList();
  });
}

// Follows collecting or deleting system mails. Only the system list is fetched again; the friend
// list is redrawn from the data at hand. RefreshSystemMailList checks the open sheet itself, so
// the callback need not.
void MailWndController::ReloadAfterChange() {
  MailManager* mails = Mails();
  if (!mails) return;
  mails->GetWebMailInfo(MailManager::EMAIL_TYPE_SYSTEM, [](const GLOBAL::Params&) {
    MailWndController* self = Self();
    if (!self) return;
    self->RefreshSystemMailList();
    if (self->mFriendSheetType == FriendSheetType::MailList) self->RefreshFriendMailList(true);
  });
}

void MailWndController::RefreshSystemMailList() {
  // Protects callers that may arrive from a reply while the friend sheet is open.
  if (mSheetType != SheetType::SystemMailList) return;
  mMsg.Reset();
  SystemMailListPanelUpdateMsg& list = mMsg.mSystemMailListPanelUpdateMsg;
  std::size_t rows = 0;
  bool anyWaiting = false;
  bool anyFinished = false;
  if (MailManager* mails = Mails(); mails && mails->mEmailListDatas) {
    auto it = mails->mEmailListDatas->find(MailManager::EMAIL_TYPE_SYSTEM);
    if (it != mails->mEmailListDatas->end()) {
      std::vector<WebMailBase>& records = it->second.Records;
      // Newest first. This sorts the manager's own records in place, not a copy, and mails with
      // equal times may come out in either order.
      std::sort(records.begin(), records.end(),
                [](const WebMailBase& a, const WebMailBase& b) { return a.SendTime > b.SendTime; });
      for (const WebMailBase& mail : records) {
        // The row is filled completely before the next call to Entry, which may move the list.
        SystemMailListPanelItemInfo& row = Entry(list.mItemInfos, rows++);
        row.ID = std::to_string(mail.RecordID);
        row.OpenFlag = mail.IsRead;
        row.AccessoryFlag = mail.HasAttachment;
        row.AccessoryGetted = mail.AttachmentGetted;
        row.Desc = MailTitle(mail.ShowType, static_cast<std::int32_t>(mail.ShowParam), mail.Title);
        row.Day = ServerDate(mail.SendTime, "yyyy-MM-dd");
        (Waits(mail) ? anyWaiting : anyFinished) = true;
      }
    }
  }
  list.mItemNum = static_cast<std::int32_t>(rows);
  // Both flags are true when there is nothing to do. One waiting mail and two finished ones give
  // false and false; an empty list gives true and true. Finished here ignores whether the mail was
  // read.
  list.mGetAllFlag = !anyWaiting;
  list.mDelAllFlag = !anyFinished;
  list.updateAll = true;
  Push();
}

void MailWndController::OpenSystemMail(const std::string& id) {
  // The panel opens empty at once and is filled when the detail arrives. If the id does not parse
  // or no readable reply comes, it stays empty.
  mWindow->ShowSystemMailDetailPanel(true);
  const std::optional<std::int64_t> recordID = engine::NumberParse::ParseLong(id);
  if (!recordID) return;  // not one of our rows
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetEmail(*recordID, MailManager::EMAIL_TYPE_SYSTEM),
      [](const GLOBAL::Params& params) {
        std::optional<WebResponse_GetEmailData> reply = WebReplyRecord::Read<WebResponse_GetEmailData>(params);
        if (MailWndController* self = Self(); self && reply) self->ShowSystemMailDetail(reply->WebMailDetail);
      },
      true);
  // Read at once, without waiting for the detail; the server marks it read with the detail.
  mMsg.Reset();
  // Changes the one row instead of redrawing the list. The id must be the same text that
  // RefreshSystemMailList put into the row.
  mMsg.mSystemMailListPanelUpdateMsg.updateRead = true;
  mMsg.mSystemMailListPanelUpdateMsg.mMailID = id;
  Push();
  // The manager's record has to change as well, because the next full redraw takes the read state
  // from there.
  if (MailManager* mails = Mails()) mails->SetSystemEmailRead(*recordID);
}

void MailWndController::ShowSystemMailDetail(const WebMailDetail& mail) {
  mMsg.Reset();
  SystemMailDetailPanelUpdateMsg& detail = mMsg.mSystemMailDetailPanelUpdateMsg;
  const std::int32_t showParam = static_cast<std::int32_t>(mail.ShowParam);
  detail.mMailID = std::to_string(mail.RecordID);
  detail.mTitle = MailTitle(mail.ShowType, showParam, mail.Title);
  detail.mTime = ServerDate(mail.SendTime, "yyy-MM-dd");
  int contentType = CONTENT_TYPE_TEXT;
  detail.mContent = MailContent(mail.ShowType, showParam, mail.Title, mail.Content, contentType);
  detail.mContentType = contentType;
  // Decides between collecting and deleting, by the same test as the list and the bulk actions.
  detail.mIsCanGet = Waits(mail);
  std::size_t filled = 0;
  for (const RewardItemBase& item : mail.Items) {
    // A count of 0 still gets a slot here, while the friend detail and the collected rewards leave
    // it out.
    if (item.ItemType <= 0 || item.ItemNum < 0) continue;
    SystemMailDetailPanelItemInfo& entry = Entry(detail.mItemInfos, filled++);
    // For a cannon, ItemNum is the key of a cannon type row and not an amount, so no number is
    // shown. With no row the slot keeps id 0, an empty icon and the ordinary icon type 1.
    if (item.ItemType == ITEM_TYPE_CANNON) {
      const ZR_CannonTypeConfig* row =
          ZR_CannonTypeConfigManager::Instance().GetItem(static_cast<std::int32_t>(item.ItemNum));
      entry.ID = row ? row->CannonType : 0;
      entry.Icon = row ? ZR_CannonTypeConfigManager::GetIcon(row->CannonType) : std::string();
      entry.Num.clear();
      entry.IconType = row ? 2 : 1;
    } else {
      entry.ID = item.ItemType;
      entry.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(item.ItemType);
      entry.Num = ZR_ItemTypeConfigManager::GetNumString(item.ItemType, item.ItemNum, false, false);
      entry.IconType = 1;
    }
  }
  // Counts the slots really filled, not the items in the mail, so skipped items do not matter. The
  // comparison also ensures at least one slot, which keeps filled - 1 in range.
  if (filled > PRESENTED_AFTER && mail.ShowType == static_cast<int>(EMailShowType::MonthCardDayReward))
    detail.mItemInfos[filled - 1].Presented = true;
  // The panel must stop at this count, since the list may hold older entries behind it.
  detail.mItemNum = static_cast<std::int32_t>(filled);
  detail.updateAll = true;
  Push();
}

// --- collecting -----------------------------------------------------------------------------

std::vector<RewardItemBase> MailWndController::KeptRewards(const WebResponse_GetEmailRewardData& reply) {
  // Flattens the rewards of all mails in the reply into one list, without merging. Entries of an
  // unexpected shape are passed over one by one, so a malformed mail does not cost the player the
  // others.
  std::vector<RewardItemBase> kept;
  for (const auto& [recordID, detail] : reply.EmailItems) {
    (void)recordID;
    if (!detail.is_object()) continue;
    auto rewards = detail.find("Rewards");
    if (rewards == detail.end() || !rewards->is_array()) continue;
    for (const WebJson& item : *rewards) {
      RewardItemBase reward;
      if (item.is_null() || !WebFromJson(item, reward)) continue;
      // Zero and negative amounts are dropped, so what is booked is positive.
      if (reward.ItemType <= 0 || reward.ItemNum <= 0) continue;
      kept.push_back(reward);
    }
  }
  return kept;
}

std::vector<RewardItemBase> MailWndController::MergeRewards(const std::vector<RewardItemBase>& rewards) {
  // A cannon's count is its cannon type, not an amount: cannons merge only with the same
  // cannon type, and their counts are never added.
  std::map<std::pair<std::int32_t, std::int64_t>, RewardItemBase> merged;
  for (const RewardItemBase& r : rewards) {
    // Repeats the test from KeptRewards, so the sums below can rely on positive amounts for any
    // caller.
    if (r.ItemType <= 0 || r.ItemNum <= 0) continue;
    const bool cannon = r.ItemType == static_cast<std::int32_t>(EItemType::Cannon);
    // Ordinary items use the key (type, 0), so 10 and 20 of one item meet in one entry of 30.
    // Cannons with counts 3 and 4 get two keys and stay apart. A new key stores the whole reward;
    // for a known key try_emplace leaves the entry as it is.
    auto [it, added] = merged.try_emplace({r.ItemType, cannon ? r.ItemNum : 0}, r);
    if (added) continue;
    if (cannon) {
      // A repeated cannon adds only its bind flag; the entry is bound if any of its parts was.
      it->second.BindFlag = it->second.BindFlag || r.BindFlag;
      continue;
    }
    RewardItemBase& m = it->second;
    // The room left is compared before adding, because the sum itself could overflow. Both amounts
    // are positive, so the subtraction cannot, and a sum that is too large stops at the maximum.
    m.ItemNum = r.ItemNum > std::numeric_limits<std::int64_t>::max() - m.ItemNum
                    ? std::numeric_limits<std::int64_t>::max()
                    : m.ItemNum + r.ItemNum;
    m.BindFlag = m.BindFlag || r.BindFlag;
  }
  std::vector<RewardItemBase> out;
  // The map's order decides the result: by item type, and cannons among themselves by cannon type,
  // not the order of the reply.
  for (const auto& [type, r] : merged) out.push_back(r);
  return out;
}

// Serves one mail or many. Callers make sure that the list is not empty; the waiting window stays
// up until GetRewardCallback.
void MailWndController::GetReward(std::vector<std::int64_t> ids) {
  ShowWaiting();
  WebRequest_GetEmailReward request(MailManager::EMAIL_TYPE_SYSTEM, std::move(ids));
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& params) {
                               if (MailWndController* self = Self()) self->GetRewardCallback(params);
                             });
}

void MailWndController::GetRewardCallback(const GLOBAL::Params& params) {
  // Comes before the reply is read, so a failed request also releases the player.
  HideWaiting();
  if (std::optional<WebResponse_GetEmailRewardData> reply = WebReplyRecord::Read<WebResponse_GetEmailRewardData>(params)) {
    // A reply for the friend mailbox leaves this sheet's panel and list untouched.
    if (reply->EmailType != MailManager::EMAIL_TYPE_SYSTEM) return;
    // Each reward is booked with its own bind flag; only the popup shows them merged.
    const std::vector<RewardItemBase> kept = KeptRewards(*reply);
    const std::vector<RewardItemBase> merged = MergeRewards(kept);
    // With nothing usable in the reply, nothing is booked and no popup appears, but the window is
    // still updated below.
    if (!merged.empty()) {
      PlayerDataGLOBAL::SetRewardInPlayerData(kept);
      RewardGettedWndController::Instance().ShowWnd(merged, nullptr);
    }
  }
  // Also reached when the reply could not be read: the panel closes and the list is fetched again,
  // so the rows follow the server's state.
  mWindow->ShowSystemMailDetailPanel(false);
  ReloadAfterChange();
}

void MailWndController::GetAllSystemRewards() {
  const WebResponse_GetEmailListData* list = SystemList();
  if (!list) return;
  std::vector<std::int64_t> ids;
  for (const WebMailBase& mail : list->Records)
    if (Waits(mail)) ids.push_back(mail.RecordID);
  // With nothing waiting, no request goes out and no waiting window appears.
  if (ids.empty()) return;
  GetReward(std::move(ids));
}

// --- deleting -------------------------------------------------------------------------------

void MailWndController::DeleteSystemMails(std::vector<std::int64_t> ids, int doneText) {
  // The waiting window is closed in the callback even if the controller is gone or the reply is
  // unreadable. In those cases no success message is shown and the open mail stays on screen.
  ShowWaiting();
  WebGLOBAL::SendActionInLogined(
      WebRequest_DeleteEmail(MailManager::EMAIL_TYPE_SYSTEM, std::move(ids)),
      [doneText](const GLOBAL::Params& params) {
        HideWaiting();
        std::optional<WebResponse_DeleteEmailData> reply = WebReplyRecord::Read<WebResponse_DeleteEmailData>(params);
        MailWndController* self = Self();
        if (!self || !reply || reply->EmailType != MailManager::EMAIL_TYPE_SYSTEM) return;
        MessageBox(doneText);
        self->mWindow->ShowSystemMailDetailPanel(false);
        self->ReloadAfterChange();
      },
      true);
}

void MailWndController::DeleteAllSystemMails() {
  const WebResponse_GetEmailListData* list = SystemList();
  // An empty mailbox ends silently; the message below is for mails that exist but may not be
  // deleted.
  if (!list || list->Records.empty()) return;
  std::vector<std::int64_t> ids;
  // Only mails that are read and have nothing left to collect. An unread mail without an
  // attachment stays, and so does a read one whose attachment still waits.
  for (const WebMailBase& mail : list->Records)
    if (mail.IsRead && !Waits(mail)) ids.push_back(mail.RecordID);
  if (ids.empty()) {
    MessageBox(TEXT_NOTHING_TO_DELETE);
    return;
  }
  DeleteSystemMails(std::move(ids), TEXT_DELETED_ALL);
}

// --- the friend sheet -------------------------------------------------------------------------

namespace {

const WebResponse_GetEmailListData* FriendList() {
  MailManager* mails = Mails();
  return mails ? mails->GetEmailListData(MailManager::EMAIL_TYPE_FRIEND) : nullptr;
}

// 0 when there is no player data yet.
std::uint32_t OwnGameID() {
  return PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID : 0;
}

// The action runs only when the player agrees; a refusal does nothing. It is moved into the
// handler because the answer comes after this function has returned.
void Confirm(int textId, std::function<void()> onOK) {
  SysMessageWndController::Instance().ShowNormalMsg1(
      textId,
      [onOK = std::move(onOK)](bool OK, std::shared_ptr<GLOBAL::Params>) {
        if (OK) onOK();
      },
      true, nullptr);
}

}  // namespace

// Selects the inner tab first, then calls both refreshes. Each returns at once unless its own tab
// is open, so only one of them draws.
void MailWndController::RefreshFriendSheet() {
  if (mSheetType != SheetType::FriendMailList) return;
  mMsg.Reset();
  mMsg.mFriendMailListPanelUpdateMsg.mSheet = mFriendSheetType;
  mMsg.mFriendMailListPanelUpdateMsg.updateSheet = true;
  Push();
  RefreshFriendMailList(true);
  RefreshFriendRecord();
}

void MailWndController::RefreshFriendMailList(bool resetPosition) {
  // Checks only the inner tab, not the outer sheet, so it can also refresh the friend list while
  // system mail is shown, as ReloadAfterChange does.
  if (mFriendSheetType != FriendSheetType::MailList) return;
  mMsg.Reset();
  FriendMailListPanelUpdateMsg& list = mMsg.mFriendMailListPanelUpdateMsg;
  std::size_t rows = 0;
  bool anyWaiting = false;
  bool anyFinished = false;
  if (MailManager* mails = Mails(); mails && mails->mEmailListDatas) {
    auto it = mails->mEmailListDatas->find(MailManager::EMAIL_TYPE_FRIEND);
    if (it != mails->mEmailListDatas->end()) {
      std::vector<WebMailBase>& records = it->second.Records;
      // Sorted in place in the manager's data, newest first, as for system mail.
      std::sort(records.begin(), records.end(),
                [](const WebMailBase& a, const WebMailBase& b) { return a.SendTime > b.SendTime; });
      for (const WebMailBase& mail : records) {
        SystemMailListPanelItemInfo& row = Entry(list.mSheet1DataItemInfos, rows++);
        row.ID = std::to_string(mail.RecordID);
        row.OpenFlag = mail.IsRead;
        row.AccessoryFlag = mail.HasAttachment;
        row.AccessoryGetted = mail.AttachmentGetted;
        // Friend rows show the sender's name in both fields; MailTitle is used only once the mail
        // is opened.
        row.Desc = mail.SendNickname;
        row.NickName = mail.SendNickname;
        row.Day = ServerDate(mail.SendTime, "yyyy-MM-dd");
        (Waits(mail) ? anyWaiting : anyFinished) = true;
      }
    }
  }
  list.mSheet1DataGetAllFlag = !anyWaiting;
  list.mSheet1DataDelAllFlag = !anyFinished;
  // False keeps the scroll position, for instance when a row has only turned to read.
  list.mSheet1DataResetPos = resetPosition;
  list.mSheet1DataItemNum = static_cast<std::int32_t>(rows);
  list.updateSheet1Data = true;
  Push();
}

void MailWndController::RefreshFriendRecord() {
  if (mFriendSheetType != FriendSheetType::Record) return;
  mMsg.Reset();
  FriendMailListPanelUpdateMsg& list = mMsg.mFriendMailListPanelUpdateMsg;
  std::size_t rows = 0;
  MailManager* mails = Mails();
  if (mails && mails->mWebResponse_GetGiveOrGetListData) {
    const std::uint32_t me = OwnGameID();
    for (const WebGiveOrGetBase& record : mails->mWebResponse_GetGiveOrGetListData->Records) {
      // The log has a fixed number of rows. Records beyond it are left out, in the order the
      // manager holds them, since they are not sorted here.
      if (rows >= RECORD_ROWS) break;
      FriendMailListPanelRecordInfo& row = list.mSheet2DataItemInfos[rows++];
      row.RecordID = std::to_string(record.RecordID);
      // The row names the other player. If the own id is 7, a gift from 7 to 9 shows 9 as given,
      // and a gift from 9 to 7 shows 9 as received.
      row.IsMeGive = record.GiverGameID == me;
      row.UserID = std::to_string(row.IsMeGive ? record.GetterGameID : record.GiverGameID);
      row.NickName = row.IsMeGive ? record.GetterNickName : record.GiverNickName;
      // The names are appended one by one, so text from an earlier fill has to go first.
      row.ItemName.clear();
      for (std::size_t i = 0; i < record.Items.size(); ++i) {
        const RewardItemBase& item = record.Items[i];
        // Items without a valid type or amount are left out of the text; the others are written as
        // name, "x" and amount.
        if (item.ItemType < 1 || item.ItemNum < 1) continue;
        if (i > 0) row.ItemName += ' ';
        row.ItemName += engine::StringFormat::Format(
            "{0}x{1}", ZR_ItemTypeConfigManager::GetItemName(item.ItemType, false, false).value_or(""),
            item.ItemNum);
      }
      row.Time = ServerDate(record.Time, "yyyy-MM-dd HH:mm:ss");
    }
  }
  list.mSheet2DataItemNum = static_cast<std::int32_t>(rows);
  list.updateSheet2Data = true;
  Push();
}

void MailWndController::OnFriendSheet(int sheet) {
  // The number comes from a message and is cast to the enum only after this test, so
  // mFriendSheetType holds nothing but the two known tabs.
  if (sheet != static_cast<int>(FriendSheetType::MailList) && sheet != static_cast<int>(FriendSheetType::Record))
    return;
  const FriendSheetType type = static_cast<FriendSheetType>(sheet);
  if (type == mFriendSheetType) return;
  mFriendSheetType = type;
  // Drawn from the data at hand; switching the inner tab sends no request.
  RefreshFriendSheet();
}

void MailWndController::OpenFriendMail(const std::string& id) {
  mWindow->ShowFriendMailDetailPanel(true);
  const std::optional<std::int64_t> recordID = engine::NumberParse::ParseLong(id);
  if (!recordID) return;  // not one of our rows
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetEmail(*recordID, MailManager::EMAIL_TYPE_FRIEND),
      [](const GLOBAL::Params& params) {
        std::optional<WebResponse_GetEmailData> reply = WebReplyRecord::Read<WebResponse_GetEmailData>(params);
        if (MailWndController* self = Self(); self && reply) self->ShowFriendMailDetail(reply->WebMailDetail);
      },
      true);
  // Marked read before the redraw, because RefreshFriendMailList takes the read state from the
  // manager's records. Neither step waits for the detail to arrive, and the list keeps its scroll
  // position.
  if (MailManager* mails = Mails()) mails->SetFriendEmailRead(*recordID);
  RefreshFriendMailList(false);
}

void MailWndController::ShowFriendMailDetail(const WebMailDetail& mail) {
  mMsg.Reset();
  FriendMailDetailPanelUpdateMsg& detail = mMsg.mFriendMailDetailPanelUpdateMsg;
  const std::int32_t showParam = static_cast<std::int32_t>(mail.ShowParam);
  detail.mMailID = std::to_string(mail.RecordID);
  detail.mTitle = MailTitle(mail.ShowType, showParam, mail.Title);
  detail.mNickName = mail.SendNickname;
  detail.mTime = ServerDate(mail.SendTime, "yyy-MM-dd");
  detail.mIsCanGet = Waits(mail);
  std::size_t filled = 0;
  for (const RewardItemBase& item : mail.Items) {
    // Only positive amounts get a slot, and there is no special case for cannons as in the system
    // detail.
    if (item.ItemType <= 0 || item.ItemNum <= 0) continue;
    SystemMailDetailPanelItemInfo& entry = Entry(detail.mItemInfos, filled++);
    entry.ID = item.ItemType;
    entry.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(item.ItemType);
    entry.Num = ZR_ItemTypeConfigManager::GetNumString(item.ItemType, item.ItemNum, false, false);
    entry.IconType = 1;
  }
  detail.mItemNum = static_cast<std::int32_t>(filled);
  // MailContent needs somewhere to store the type, but the friend panel is sent only the text.
  int contentType = CONTENT_TYPE_TEXT;
  detail.mContent = MailContent(mail.ShowType, showParam, mail.Title, mail.Content, contentType);
  detail.updateAll = true;
  Push();
}

// The single flag travels with the request, because the reply does not say whether it came from
// the detail panel or from collecting all.
void MailWndController::GetFriendReward(std::vector<std::int64_t> ids, bool single) {
  ShowWaiting();
  WebRequest_GetEmailReward request(MailManager::EMAIL_TYPE_FRIEND, std::move(ids));
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [single](const GLOBAL::Params& params) {
                               if (MailWndController* self = Self()) self->GetFriendRewardCallback(params, single);
                             });
}

void MailWndController::BookFriendRewards(const WebResponse_GetEmailRewardData& reply) {
  if (reply.EmailItems.empty()) return;
  if (MailManager* mails = Mails()) {
    // The manager takes in the collected mails even if no reward below proves usable. The give and
    // receive log is then asked for again without a callback, so its arrival draws nothing here.
    mails->GetFriendMailsRewardSuccess(reply);
    mails->GetGiveOrGetRecord(nullptr);
  }
  // Each reward is booked with its own bind flag; only the popup shows them merged.
  const std::vector<RewardItemBase> kept = KeptRewards(reply);
  const std::vector<RewardItemBase> merged = MergeRewards(kept);
  if (merged.empty()) return;
  PlayerDataGLOBAL::SetRewardInPlayerData(kept);
  RewardGettedWndController::Instance().ShowWnd(merged, nullptr);
}

void MailWndController::GetFriendRewardCallback(const GLOBAL::Params& params, bool single) {
  HideWaiting();
  std::optional<WebResponse_GetEmailRewardData> reply = WebReplyRecord::Read<WebResponse_GetEmailRewardData>(params);
  if (!reply) {
    // Without a readable reply, collecting all leaves the window as it is. A single collect closes
    // the detail and reloads the list, so the mail's state comes from the server again.
    if (!single) return;
    mWindow->ShowFriendMailDetailPanel(false);
    ReloadFriendList(true, true);
    return;
  }
  if (reply->EmailType != MailManager::EMAIL_TYPE_FRIEND) return;
  BookFriendRewards(*reply);
  if (single) {
    // The detail stays open after a single collect and is only switched to its collected look,
    // whereas the system sheet closes it.
    mMsg.Reset();
    mMsg.mFriendMailDetailPanelUpdateMsg.updateGetted = true;
    Push();
  }
  // A single collect also refreshes the system list and scrolls the friend list back; collecting
  // all does neither.
  ReloadFriendList(single, single);
}

void MailWndController::ReloadFriendList(bool afterSingleCollect, bool resetPosition) {
  MailManager* mails = Mails();
  if (!mails) return;
  mails->GetWebMailInfo(MailManager::EMAIL_TYPE_FRIEND, [afterSingleCollect, resetPosition](const GLOBAL::Params&) {
    MailWndController* self = Self();
    if (!self) return;
    // Has an effect only if the player has moved to the system sheet by then; otherwise it returns
    // at once.
    if (afterSingleCollect) self->RefreshSystemMailList();
    self->RefreshFriendMailList(resetPosition);
  });
}

void MailWndController::GetAllFriendRewards() {
  const WebResponse_GetEmailListData* list = FriendList();
  if (!list) return;
  std::vector<std::int64_t> ids;
  for (const WebMailBase& mail : list->Records)
    if (Waits(mail)) ids.push_back(mail.RecordID);
  if (ids.empty()) return;
  GetFriendReward(std::move(ids), false);
}

// hideDetail is true when the delete came from the opened mail, whose panel must close, and false
// for deleting from the list.
void MailWndController::DeleteFriendMails(std::vector<std::int64_t> ids, int doneText, bool hideDetail) {
  ShowWaiting();
  WebGLOBAL::SendActionInLogined(
      WebRequest_DeleteEmail(MailManager::EMAIL_TYPE_FRIEND, std::move(ids)),
      [doneText, hideDetail](const GLOBAL::Params& params) {
        HideWaiting();
        std::optional<WebResponse_DeleteEmailData> reply = WebReplyRecord::Read<WebResponse_DeleteEmailData>(params);
        MailWndController* self = Self();
        // Without a matching reply there is no success message, and the list and detail stay as
        // they were.
        if (!self || !reply || reply->EmailType != MailManager::EMAIL_TYPE_FRIEND) return;
        MessageBox(doneText);
        if (hideDetail) self->mWindow->ShowFriendMailDetailPanel(false);
        self->ReloadFriendList(false, true);
      },
      true);
}

void MailWndController::DeleteAllFriendMails() {
  Confirm(TEXT_FRIEND_DELETE_ALL_ASK, [] {
    MailWndController* self = Self();
    // The list is read after the player agrees, not before the question, since the mailbox may
    // change while the dialog is open.
    const WebResponse_GetEmailListData* list = FriendList();
    if (!self || !list) return;
    std::vector<std::int64_t> ids;
    // Unread mails are included here, unlike in DeleteAllSystemMails; only mails with an
    // attachment still waiting are kept.
    for (const WebMailBase& mail : list->Records)
      if (!Waits(mail)) ids.push_back(mail.RecordID);
    if (ids.empty()) return;
    self->DeleteFriendMails(std::move(ids), TEXT_FRIEND_DELETED_ALL, false);
  });
}

void MailWndController::ClearRecords() {
  Confirm(TEXT_CLEAR_RECORDS_ASK, [] {
    // Dropping the local log first lets the refresh draw zero rows at once. If another tab is open
    // by then, the refresh does nothing, and the log is empty when the player returns to it.
    if (MailManager* mails = Mails()) mails->mWebResponse_GetGiveOrGetListData.reset();
    if (MailWndController* self = Self()) self->RefreshFriendRecord();
    // The server's log goes too; no answer is awaited.
    WebGLOBAL::SendActionInLogined(WebRequest_DelGiveOrGetList(), nullptr, true);
  });
}
