/*
 * Expands one list of row names twice, first to declare each table's entry function and then to
 * call them all while building the catalogue. The list order is therefore the catalogue order. A
 * new table needs both a line in the list and its own FISH_TABLE_CATALOG_ENTRY; with only the list
 * line, the program does not link.
 */
#include "tables/TableCatalog.h"

// Each table's entry is made in the table's own source file (FISH_TABLE_CATALOG_ENTRY), so the
// row templates are instantiated one table per translation unit instead of all here.

// The login phase reads its tables in this order; the last six are read by their users.
#define FISH_TABLE_CATALOG(X) \
  X(BundleLinked) \
  X(ZR_BuffCfg) \
  X(ZR_FishCfg) \
  X(ZR_FishTypeCfg) \
  X(ZR_GroupCfg) \
  X(ZR_PathEventCfg) \
  X(ZR_FishLaughSoundConfig) \
  X(ZR_ShoalCfg) \
  X(ZR_ItemTypeConfig) \
  X(ZR_FishShowCfg) \
  X(ZR_StringCfg) \
  X(ZR_ShopCannonConfig) \
  X(ZR_ShopDiamondConfig) \
  X(ZR_ShopGiftConfig) \
  X(ZR_ShopGoldConfig) \
  X(ZR_ShopItemConfig) \
  X(ZR_PayBaseConfig) \
  X(ZR_CannonTypeConfig) \
  X(ZR_VIPLevelConfig) \
  X(ZR_SkillConfig) \
  X(ZR_PlayerLevelConfig) \
  X(ZR_CannonLevelConfig) \
  X(ZR_ConstantConfig) \
  X(ZR_SigninConfig) \
  X(ZR_ChargeGiftConfig) \
  X(ZR_EasyUpGiftConfig) \
  X(ZR_MonthCardConfig) \
  X(ZR_LotteryConfig) \
  X(ZR_TaskConfig) \
  X(ZR_GroundCfg) \
  X(ZR_ItemToFishCoinConfig) \
  X(ZR_GroundShowConfig) \
  X(ZR_BigTurntableConfig) \
  X(ZR_SourceOfCostConfig) \
  X(ZR_GroundUnLockConfig) \
  X(ZR_BulletFieldRoomWndCfg) \
  X(ZR_MagicGoldExchangeConfig) \
  X(ZR_MagicHuntGiftConfig) \
  X(ZR_PearlGroundCannonLevelConfig) \
  X(ZR_PearlExchangeConfig) \
  X(ZR_BossSummonConfig) \
  X(ZR_ColorExchangeConfig) \
  X(ZR_ColorGiftConfig) \
  X(ZR_ColorExchangeConfig_A) \
  X(ZR_ColorGiftConfig_A) \
  X(ZR_RoughGiftConfig) \
  X(ZR_RoughKeyConfig) \
  X(ZR_GemStoneGiftConfig) \
  X(ZR_SeaRoverConfig) \
  X(ZR_FishEnterEffectConfig) \
  X(ZR_GroundFishTypeConfig) \
  X(ZR_NoviceGuideConfig) \
  X(ZR_ErrorCodeString) \
  X(ZR_CannonLevelTipsConfig) \
  X(ZR_GroundMusicConfig) \
  X(ZR_VIPPrivilegesConfig) \
  X(ZR_FacebookShareRewardConfig) \
  X(ZR_FacebookShareContentConfig) \
  X(ZR_ShopMatchTicketConfig) \
  X(ZR_GroundFaceConfig) \
  X(ZR_FastChatConfig) \
  X(ZR_FishKindCfg) \
  X(ZR_GroupConfig) \
  X(ZR_MermaidPlayConfig) \
  X(ZR_Address1Config) \
  X(ZR_Address2Config) \
  X(ZR_Address3Config)

// The signature must match the function that FISH_TABLE_CATALOG_ENTRY defines. For BundleLinked
// this declares BundleLinked_CatalogEntry().
#define FISH_DECLARE_ENTRY(Row) TableCatalogEntry Row##_CatalogEntry();
FISH_TABLE_CATALOG(FISH_DECLARE_ENTRY)
#undef FISH_DECLARE_ENTRY

const std::vector<TableCatalogEntry>& TableCatalog() {
// The comma belongs to the expansion, and a braced list accepts the one left after the last entry.
#define FISH_CALL_ENTRY(Row) Row##_CatalogEntry(),
  // Built on the first call and kept until the program ends, so references and pointers to its
  // entries stay valid.
  static const std::vector<TableCatalogEntry> catalog{FISH_TABLE_CATALOG(FISH_CALL_ENTRY)};
#undef FISH_CALL_ENTRY
  return catalog;
}

// Compares the manager's TABLE_NAME, not the row class: "BundleLink" finds the first entry, while
// "BundleLinked" does not match it. The match is exact, including case, and an unknown name gives
// null.
const TableCatalogEntry* FindTableCatalogEntry(std::string_view tableName) {
  for (auto& e : TableCatalog())
    if (e.tableName == tableName) return &e;
  return nullptr;
}
