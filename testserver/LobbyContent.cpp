/*
 * Turns a JSON file into a checked LobbyContent and answers lookups in it. Load reads the whole
 * file and hands the text to Parse, which fills the record, then checks the exchange catalogue and
 * the rank rewards, the parts still held as raw JSON. The first failure ends the parse with a
 * reason in error and no content, so a caller gets no half-checked object. The Find methods search
 * the filled lists linearly.
 */
#include "testserver/LobbyContent.h"

#include <fstream>
#include <sstream>

namespace testserver {

// Resolves the running program through Linux's /proc link, so the result does not depend on the
// working directory. If the link cannot be read, the path stays relative and the working directory
// decides.
std::filesystem::path LobbyContent::DefaultPath() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path rel = std::filesystem::path("config") / "testserver" / "lobby.json";
  return ec ? rel : exe.parent_path() / rel;
}

std::optional<LobbyContent> LobbyContent::Load(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<LobbyContent> content = Parse(text.str(), error);
  // Parse knows only the text, so the path is put before its reason here.
  if (!content) error = path.string() + ": " + error;
  return content;
}

std::optional<LobbyContent> LobbyContent::Parse(std::string_view text, std::string& error) {
  std::optional<WebJson> json = WebParseJson(text);
  if (!json || !json->is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  LobbyContent content;
  if (!WebFromJson(*json, content)) {
    error = "a member has the wrong type";
    return std::nullopt;
  }
  // The catalogue as the client reads it, then its offers in the document's order.
  if (!content.Exchange.is_null()) {
    // Decoded only as a check of the whole catalogue; the offers are then read one by one from the
    // raw JSON.
    Http_ExchangeConfigs configs;
    if (!WebFromJson(content.Exchange, configs)) {
      error = "Exchange is not an exchange catalogue";
      return std::nullopt;
    }
    const WebJson* list = WebJsonReader::FindMember(content.Exchange, "Configs");
    if (list && list->is_object()) {
      for (const auto& [key, value] : list->items()) {
        Http_ExchangeConfig offer;
        WebFromJson(value, offer);
        const std::int32_t id = std::atoi(key.c_str());
        // An offer's key must repeat its ID: key "7" with ID 7 passes, with ID 8 the load fails.
        if (offer.ID != id) {
          error = "exchange offer " + key + " names ID " + std::to_string(offer.ID);
          return std::nullopt;
        }
        content.mOffers.push_back(offer);
      }
    }
  }
  for (const auto& [id, config] : content.RankRewards) {
    // Starts false, so an id that no case below handles is refused like a record that does not
    // decode.
    bool ok = false;
    switch (static_cast<EConfigID>(id)) {
      case EConfigID::S_ColorScoreRankRewardConfigs:
      case EConfigID::S_Color_A_ScoreRankRewardConfigs: {
        // Decoded into a temporary and dropped: RankRewards keeps the raw JSON, and only the
        // result counts.
        Http_ColorScoreRankRewardConfigs r;
        ok = WebFromJson(config, r);
        break;
      }
      case EConfigID::S_ColorLuckyScoreRankRewardConfigs:
      case EConfigID::S_Color_A_LuckyScoreRankRewardConfigs: {
        Http_ColorLuckyScoreRankRewardConfigs r;
        ok = WebFromJson(config, r);
        break;
      }
      case EConfigID::S_RoughScoreRankRewardConfigs: {
        Http_RoughScoreRankRewardConfigs r;
        ok = WebFromJson(config, r);
        break;
      }
      case EConfigID::S_RoughLuckyScoreRankRewardConfigs: {
        Http_RoughLuckyScoreRankRewardConfigs r;
        ok = WebFromJson(config, r);
        break;
      }
      case EConfigID::S_GemStoneScoreRankRewardConfigs: {
        Http_GemStoneScoreRankRewardConfigs r;
        ok = WebFromJson(config, r);
        break;
      }
      case EConfigID::S_MagicHuntGroundRankRewardConfigs: {
        Http_MagicHuntGroundRankRewardConfigs r;
        ok = WebFromJson(config, r);
        break;
      }
      default:
        break;
    }
    if (!ok) {
      error = "RankRewards " + std::to_string(id) + " is not a rank-reward configuration of that id";
      return std::nullopt;
    }
  }
  return content;
}

std::vector<Http_ExchangeConfig> LobbyContent::ExchangeOffers() const { return mOffers; }

// The pointer refers into mOffers, so it must not outlive this object or a change to that list;
// null when no offer has the id.
const Http_ExchangeConfig* LobbyContent::FindOffer(std::int32_t id) const {
  for (const Http_ExchangeConfig& offer : mOffers)
    if (offer.ID == id) return &offer;
  return nullptr;
}

// Both numbers must match, since a ShopID may recur under another PayType; the first match in file
// order wins.
const LobbyCashGoods* LobbyContent::FindCashGoods(std::int32_t payType, std::int32_t shopID) const {
  for (const LobbyCashGoods& goods : CashGoods)
    if (goods.PayType == payType && goods.ShopID == shopID) return &goods;
  return nullptr;
}

const LobbyShopItem* LobbyContent::FindShopItem(std::int32_t shopID) const {
  for (const LobbyShopItem& item : ShopItems)
    if (item.ShopID == shopID) return &item;
  return nullptr;
}

}  // namespace testserver
