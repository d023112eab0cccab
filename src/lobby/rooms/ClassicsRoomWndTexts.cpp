// The entry texts of the cards: what each ground takes to play, from its ground row. Apart
// from the window's other code because the ground rows and the web records each declare their
// own ground-type enumeration.

#include <optional>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_StringCfg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "lobby/rooms/ClassicsRoomWnd.h"

namespace {

constexpr const char* ENTRY_DESC = "UpPanel/JingBiPaoDengJi";
constexpr const char* COIN_LIMIT_DESC = "CoinLimitDesc";
constexpr const char* CANNON_LEVEL_DESC = "CannonLevelDesc";
constexpr const char* SINGLE_DESC = "SingleDesc";

widgets::UILabel* LabelAt(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = parent ? parent->Find(name) : nullptr;
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

void SetShown(widgets::UILabel* label, bool shown) {
  if (label) label->GetGameObject().SetActive(shown);
}

// A table text with one number (commas every three digits); empty when the text is missing.
std::string NumText(int textID, std::int64_t num) {
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(textID);
  if (!pattern) return std::string();
  return engine::StringFormat::Format(*pattern, {GLOBAL::NumToShowString(num)});
}

}  // namespace

void ClassicsRoomWnd::FillEntryTexts(engine::GameObject* card, int groundID) {
  engine::GameObject* desc = card ? card->Find(ENTRY_DESC) : nullptr;
  widgets::UILabel* coinLimit = LabelAt(desc, COIN_LIMIT_DESC);
  widgets::UILabel* cannonLevel = LabelAt(desc, CANNON_LEVEL_DESC);
  widgets::UILabel* single = LabelAt(desc, SINGLE_DESC);
  SetShown(coinLimit, false);
  SetShown(cannonLevel, false);
  SetShown(single, false);
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
  if (!row) return;
  if (row->GroundID == 1) {
    SetShown(single, true);  // the layout's own text
    return;
  }
  const bool needCannon = row->NeedCannonLV > 0;
  const bool needItem = row->NeedItemType >= 1 && row->NeedItemNum >= 1;
  const auto bet = [row] { return ZR_CannonLevelConfigManager::Instance().GetCoin(row->NeedCannonLV); };
  if (needCannon && needItem) {
    if (coinLimit) coinLimit->SetText(NumText(TEXT_ITEM_NUM, row->NeedItemNum));
    if (cannonLevel) cannonLevel->SetText(NumText(TEXT_CANNON_LEVEL, bet()));
    SetShown(coinLimit, true);
    SetShown(cannonLevel, true);
  } else if (needCannon) {
    if (single) single->SetText(NumText(TEXT_CANNON_LEVEL, bet()));
    SetShown(single, true);
  } else if (needItem) {
    if (single) single->SetText(NumText(TEXT_ITEM_NUM, row->NeedItemNum));
    SetShown(single, true);
  }
}
