/*
 * Gives the box gifts of five grounds one common shape, so that callers need only a ground number
 * from 1 to 5 and a gift id. Find reads the ground's own table and converts the entry to a Row;
 * the other functions map the same number to the table name, the player's bought list, the payment
 * kind and the order check. The number is the only link between these switches, so a new ground
 * needs a case in each of them.
 */
#include "vip/GroundBoxGiftRows.h"

#include <algorithm>

#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayResidualWndController.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_RoughGiftConfig.h"

namespace GroundBoxGiftRows {

namespace {

using Item = Row::Item;

// The amount of a bonus is a percentage, not a count; the true flag tells it from the rewards made
// below.
Item Bonus(EItemType type, int percent) { return Item{static_cast<int>(type), percent, true}; }
Item Reward(int type, std::int64_t num) { return Item{type, num, false}; }

// A template because the gift tables have separate row types that share these column names. The
// percentages keep the order WayPay, CodaPay, KBZPay, BluePlanet, OKDollar, GooglePay.
template <class T>
void Common(Row& out, const T& r) {
  out.ShopID = r.ShopID;
  out.Percents = {r.WayPayGoldPercent,   r.CodaPayGoldPercent,  r.KBZPayGoldPercent,
                  r.BluePlanetGoldPercent, r.OKDollarGoldPercent, r.GooglePayGoldPercent};
}

// Appends in the order given and passes on only type and amount, so the bonus flag does not reach
// the popup list.
void Popup(Row& out, std::initializer_list<Item> items) {
  for (const Item& i : items) out.Popup.emplace_back(i.ItemType, i.Amount);
}

// Serves grounds 1 and 5, which differ only in their table and in the two bonus types passed in.
Row Colour(const ZR_ColorGiftConfig& r, EItemType score, EItemType exchange) {
  Row out;
  Common(out, r);
  const Item s = Bonus(score, r.ScoreAddition), x = Bonus(exchange, r.RewardAddition);
  const Item r1 = Reward(r.Reward1ItemType, r.Reward1ItemNum), r2 = Reward(r.Reward2ItemType, r.Reward2ItemNum),
             r3 = Reward(r.Reward3ItemType, r.Reward3ItemNum);
  Popup(out, {s, x, r1, r2, r3});
  // Items has six places whose position counts, so an unused one is filled with nullopt instead of
  // being left out. Here only the sixth is empty.
  out.Items = {s, x, r1, r2, r3, std::nullopt};
  return out;
}

Row Rough(const ZR_RoughGiftConfig& r) {
  Row out;
  Common(out, r);
  const Item s = Bonus(EItemType::RoughScore, r.ScoreAddition), k = Bonus(EItemType::KillMermaid, r.KillAddition);
  const Item r1 = Reward(r.Reward1ItemType, r.Reward1ItemNum), r2 = Reward(r.Reward2ItemType, r.Reward2ItemNum);
  Popup(out, {s, k, r1, r2});
  // The two lists differ on purpose in order: the popup names the score bonus first, the items
  // start with the kill bonus.
  out.Items = {k, s, r1, r2, std::nullopt, std::nullopt};
  return out;
}

Row GemStone(const ZR_GemStoneGiftConfig& r) {
  Row out;
  Common(out, r);
  const Item s = Bonus(EItemType::GemStoneScore, r.ScoreAddition), k = Bonus(EItemType::KillPirate, r.KillAddition);
  const Item r1 = Reward(r.Reward1ItemType, r.Reward1ItemNum);
  Popup(out, {s, k, r1});
  // The third place stays empty and the single reward takes the fourth, so the reward must not be
  // moved up to close the gap. As for the rough gift, the popup has the two bonuses the other way
  // round.
  out.Items = {k, s, std::nullopt, r1, std::nullopt, std::nullopt};
  return out;
}

// The only kind that fills all six places; popup and items share one order, bonuses first.
Row MagicHunt(const ZR_MagicHuntGiftConfig& r) {
  Row out;
  Common(out, r);
  const Item k = Bonus(EItemType::KillMagicFish, r.KillAddition),
             x = Bonus(EItemType::MagicGoldExchange, r.RewardAddition),
             s = Bonus(EItemType::MagicGoldScore, r.ScoreAddition);
  const Item r1 = Reward(r.Reward1ItemType, r.Reward1ItemNum), r2 = Reward(r.Reward2ItemType, r.Reward2ItemNum),
             r3 = Reward(r.Reward3ItemType, r.Reward3ItemNum);
  Popup(out, {k, x, s, r1, r2, r3});
  out.Items = {k, x, s, r1, r2, r3};
  return out;
}

}  // namespace

// An unknown ground and an id missing from its table both give nullopt. The row is built anew on
// each call.
std::optional<Row> Find(int ground, int id) {
  switch (ground) {
    case 1:
      if (const auto* r = ZR_ColorGiftConfigManager::Instance().GetItem(id))
        return Colour(*r, EItemType::ColorScore, EItemType::ColorExchange);
      break;
    case 2:
      if (const auto* r = ZR_RoughGiftConfigManager::Instance().GetItem(id)) return Rough(*r);
      break;
    case 3:
      if (const auto* r = ZR_GemStoneGiftConfigManager::Instance().GetItem(id)) return GemStone(*r);
      break;
    case 4:
      if (const auto* r = ZR_MagicHuntGiftConfigManager::Instance().GetItem(id)) return MagicHunt(*r);
      break;
    case 5:
      if (const auto* r = ZR_ColorGiftConfigManager_A::Instance().GetItem(id))
        return Colour(*r, EItemType::Color_A_Score, EItemType::Color_A_Exchange);
      break;
    default:
      break;
  }
  return std::nullopt;
}

// An unknown ground gives an empty string.
std::string TableName(int ground) {
  switch (ground) {
    case 1:
      return ZR_ColorGiftConfigManager::TABLE_NAME;
    case 2:
      return ZR_RoughGiftConfigManager::TABLE_NAME;
    case 3:
      return ZR_GemStoneGiftConfigManager::TABLE_NAME;
    case 4:
      return ZR_MagicHuntGiftConfigManager::TABLE_NAME;
    case 5:
      return ZR_ColorGiftConfigManager_A::TABLE_NAME;
    default:
      return {};
  }
}

// Points into the current player's data, so the caller does not own the list and must not keep it
// beyond that data. Null before there is player data, or for an unknown ground.
RoleBoxGiftBase* BoughtList(int ground) {
  PlayerData* p = PlayerDataGLOBAL::mPlayerData.get();
  if (!p) return nullptr;
  switch (ground) {
    case 1:
      return &p->mRoleColorBoxGift;
    case 2:
      return &p->mRoleRoughBoxGift;
    case 3:
      return &p->mRoleGemStoneBoxGift;
    case 4:
      return &p->mRoleMagicHuntBoxGift;
    case 5:
      return &p->mRoleColor_A_BoxGift;
    default:
      return nullptr;
  }
}

// Without a list the answer is false, so "not bought" can also mean that no player data exists
// yet.
bool Bought(int ground, int id) {
  const RoleBoxGiftBase* list = BoughtList(ground);
  return list && std::find(list->iBuyedIDs.begin(), list->iBuyedIDs.end(), id) != list->iBuyedIDs.end();
}

ECashPay Kind(int ground) {
  switch (ground) {
    case 1:
      return ECashPay::ColorBoxGift;
    case 2:
      return ECashPay::RoughBoxGift;
    case 3:
      return ECashPay::GemStoneBoxGift;
    case 4:
      return ECashPay::MagicHuntBoxGift;
    // Ground 5 has no case of its own, so any number outside 1 ... 4 ends up here. Unlike the
    // other switches this one cannot signal an unknown ground; callers have to pass a valid one.
    default:
      return ECashPay::Color_A_BoxGift;
  }
}

// An unknown ground can never be ordered. The id is handed on unchanged to the check for that
// ground's gifts.
bool CheckOrderCanGet(int ground, int id) {
  switch (ground) {
    case 1:
      return CashPayResidualWndController::CheckOrderCanGet_ColorBoxGift(id);
    case 2:
      return CashPayResidualWndController::CheckOrderCanGet_RoughBoxGift(id);
    case 3:
      return CashPayResidualWndController::CheckOrderCanGet_GemStoneBoxGift(id);
    case 4:
      return CashPayResidualWndController::CheckOrderCanGet_MagicHuntBoxGift(id);
    case 5:
      return CashPayResidualWndController::CheckOrderCanGet_ColorBoxGift_A(id);
    default:
      return false;
  }
}

}  // namespace GroundBoxGiftRows
