#include "social/MailWndController.h"

#include <algorithm>

#include "core/GLOBAL.h"
#include "core/tables/ZR_CannonLevelConfig.h"
#include "core/tables/ZR_ItemTypeConfig.h"
#include "core/tables/ZR_SigninConfig.h"
#include "core/tables/ZR_StringCfg.h"
#include "engine/NumberParse.h"
#include "engine/StringFormat.h"

namespace {

// The text of a string id; empty when it has none.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(""); }

// The text of a string id used as a format with the arguments.
template <class... Args>
std::string Fmt(int id, const Args&... args) {
  return engine::StringFormat::Format(Text(id), args...);
}

std::string WithoutBars(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
  return text;
}

// Ground-score rank texts by the rank kind (show parameter): title and content ids.
int GroundScoreTitleId(int showParam) {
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
  const std::optional<std::int64_t> ms = engine::NumberParse::ParseLong(piece);
  if (!ms || *ms <= 0) return {};
  return GLOBAL::ToServerTime(*ms).ToString(pattern);
}

}  // namespace

std::string MailWndController::MailTitle(int showType, int showParam, const std::string& title) {
  switch (static_cast<EMailShowType>(showType)) {
    case EMailShowType::MonthCardDayReward: return Text(950);
    case EMailShowType::RoleLevelUpReward: return Fmt(962, title);
    case EMailShowType::SignIn7DayReward: return Fmt(951, showParam);
    case EMailShowType::SignInMonthReward: return Text(952);
    case EMailShowType::FriendGift: return Text(953);
    case EMailShowType::ClassicCannonLevelUpReward: return Text(954);
    case EMailShowType::PlatformSend:
    case EMailShowType::LuckyTreasureReward:
    case EMailShowType::LuckyTreasurePass: return title;
    case EMailShowType::GroundScoreRankReward: return Fmt(GroundScoreTitleId(showParam), title);
    case EMailShowType::RoughPotOpenReward: return Fmt(961, title);
    case EMailShowType::ChargeAccumulativeReward: return Fmt(962, title);
    case EMailShowType::DailyGiftReward: return Fmt(963, title);
    case EMailShowType::MatchRankReward: return Fmt(964, WithoutBars(title));
  }
  return Fmt(962, title);
}

std::string MailWndController::MailContent(int showType, int showParam, const std::string& title,
                                           const std::string& content, int& contentType) {
  contentType = CONTENT_TYPE_TEXT;
  switch (static_cast<EMailShowType>(showType)) {
    case EMailShowType::MonthCardDayReward: return Text(970);
    case EMailShowType::SignIn7DayReward: {
      const ZR_SigninConfig* row = ZR_SigninConfigManager::Instance().GetItem(showParam);
      return Fmt(971, row ? row->DayNum : 5);
    }
    case EMailShowType::SignInMonthReward: return Fmt(972, showParam);
    case EMailShowType::FriendGift:
      return Fmt(973, ZR_ItemTypeConfigManager::GetItemName(showParam, false, false).value_or("") + "X1");
    case EMailShowType::ClassicCannonLevelUpReward: {
      const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(showParam);
      return Fmt(974, row ? row->Coin : 100);
    }
    case EMailShowType::PlatformSend:
    case EMailShowType::LuckyTreasureReward:
    case EMailShowType::LuckyTreasurePass:
      contentType = CONTENT_TYPE_SERVER_LINES;
      return content;
    case EMailShowType::GroundScoreRankReward:
      return Fmt(GroundScoreContentId(showParam), engine::NumberParse::ParseInt(content).value_or(1));
    case EMailShowType::RoughPotOpenReward: return Fmt(981, content);
    case EMailShowType::DailyGiftReward: return Fmt(983, showParam, content);
    case EMailShowType::MatchRankReward: {
      std::string start, end;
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
    case EMailShowType::RoleLevelUpReward:
    case EMailShowType::ChargeAccumulativeReward: break;
  }
  return Fmt(982, content);
}
