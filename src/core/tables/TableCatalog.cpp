/*
 * Builds one list of table descriptions, so that code which knows a table only by its name can
 * still work with its row type. Entry turns a row type and its manager into a record of plain
 * functions: text to encoded bytes, bytes to a row count, the field names, and a load request.
 * TableCatalog keeps these records in one vector made on first use, and FindTableCatalogEntry
 * searches that vector by name. Building the list loads no table; a manager is asked for its
 * instance when an entry's load is called.
 */
#include "core/tables/TableCatalog.h"

#include "core/tables/BundleLinked.h"
#include "core/tables/ZR_Address1Config.h"
#include "core/tables/ZR_Address2Config.h"
#include "core/tables/ZR_Address3Config.h"
#include "core/tables/ZR_BigTurntableConfig.h"
#include "core/tables/ZR_BossSummonConfig.h"
#include "core/tables/ZR_BuffCfg.h"
#include "core/tables/ZR_BulletFieldRoomWndCfg.h"
#include "core/tables/ZR_CannonLevelConfig.h"
#include "core/tables/ZR_CannonLevelTipsConfig.h"
#include "core/tables/ZR_CannonTypeConfig.h"
#include "core/tables/ZR_ChargeGiftConfig.h"
#include "core/tables/ZR_ColorExchangeConfig.h"
#include "core/tables/ZR_ColorExchangeConfig_A.h"
#include "core/tables/ZR_ColorGiftConfig.h"
#include "core/tables/ZR_ColorGiftConfig_A.h"
#include "core/tables/ZR_ConstantConfig.h"
#include "core/tables/ZR_EasyUpGiftConfig.h"
#include "core/tables/ZR_ErrorCodeString.h"
#include "core/tables/ZR_FacebookShareContentConfig.h"
#include "core/tables/ZR_FacebookShareRewardConfig.h"
#include "core/tables/ZR_FastChatConfig.h"
#include "core/tables/ZR_FishCfg.h"
#include "core/tables/ZR_FishEnterEffectConfig.h"
#include "core/tables/ZR_FishKindCfg.h"
#include "core/tables/ZR_FishLaughSoundConfig.h"
#include "core/tables/ZR_FishShowCfg.h"
#include "core/tables/ZR_FishTypeCfg.h"
#include "core/tables/ZR_GemStoneGiftConfig.h"
#include "core/tables/ZR_GroundCfg.h"
#include "core/tables/ZR_GroundFaceConfig.h"
#include "core/tables/ZR_GroundFishTypeConfig.h"
#include "core/tables/ZR_GroundMusicConfig.h"
#include "core/tables/ZR_GroundShowConfig.h"
#include "core/tables/ZR_GroundUnLockConfig.h"
#include "core/tables/ZR_GroupCfg.h"
#include "core/tables/ZR_GroupConfig.h"
#include "core/tables/ZR_ItemToFishCoinConfig.h"
#include "core/tables/ZR_ItemTypeConfig.h"
#include "core/tables/ZR_LotteryConfig.h"
#include "core/tables/ZR_MagicGoldExchangeConfig.h"
#include "core/tables/ZR_MagicHuntGiftConfig.h"
#include "core/tables/ZR_MermaidPlayConfig.h"
#include "core/tables/ZR_MonthCardConfig.h"
#include "core/tables/ZR_NoviceGuideConfig.h"
#include "core/tables/ZR_PathEventCfg.h"
#include "core/tables/ZR_PayBaseConfig.h"
#include "core/tables/ZR_PearlExchangeConfig.h"
#include "core/tables/ZR_PearlGroundCannonLevelConfig.h"
#include "core/tables/ZR_PlayerLevelConfig.h"
#include "core/tables/ZR_RoughGiftConfig.h"
#include "core/tables/ZR_RoughKeyConfig.h"
#include "core/tables/ZR_SeaRoverConfig.h"
#include "core/tables/ZR_ShoalCfg.h"
#include "core/tables/ZR_ShopCannonConfig.h"
#include "core/tables/ZR_ShopDiamondConfig.h"
#include "core/tables/ZR_ShopGiftConfig.h"
#include "core/tables/ZR_ShopGoldConfig.h"
#include "core/tables/ZR_ShopItemConfig.h"
#include "core/tables/ZR_ShopMatchTicketConfig.h"
#include "core/tables/ZR_SigninConfig.h"
#include "core/tables/ZR_SkillConfig.h"
#include "core/tables/ZR_SourceOfCostConfig.h"
#include "core/tables/ZR_StringCfg.h"
#include "core/tables/ZR_TaskConfig.h"
#include "core/tables/ZR_VIPLevelConfig.h"
#include "core/tables/ZR_VIPPrivilegesConfig.h"

namespace {

// Row and Manager are separate parameters because one name does not always follow from the other:
// ZR_BuffCfg goes with ZR_BuffCfgManager, but ZR_ColorExchangeConfig_A goes with
// ZR_ColorExchangeConfigManager_A. The two must belong to the same table. The name and the load
// request come from Manager while parsing, encoding and the field names come from Row, and nothing
// in this template compares them.
template <class Row, class Manager>
TableCatalogEntry Entry() {
  // The lambdas below capture nothing; the types are fixed when the template is instantiated. An
  // entry can therefore be copied into the catalog's vector and used long after this call has
  // returned.
  TableCatalogEntry e;
  e.tableName = Manager::TABLE_NAME;
  // Two steps, text to rows and rows to bytes, and only the first can report failure here. The
  // parser receives the caller's error string, so on an empty result that is the place to look for
  // the reason. The bytes are returned as an owning string.
  e.compile = [](std::string_view text, std::string& error) -> std::optional<std::string> {
    auto rows = TableParser::ParseText<Row>(text, &error);
    if (!rows) return std::nullopt;
    return Row::Schema().EncodeTable(*rows);
  };
  // Decodes the whole table just to count it, so the cost grows with the table. An empty result
  // means the bytes could not be decoded, which differs from 0, a table that decoded but has no
  // rows. Three decoded rows give 3.
  e.countRows = [](std::string_view bytes) -> std::optional<std::size_t> {
    auto rows = Row::Schema().DecodeTable(bytes);
    if (!rows) return std::nullopt;
    return rows->size();
  };
  // Names come from the same schema that encodes and decodes the rows, so a column added there
  // appears here as well. No table data is needed. Each call builds a new vector that the caller
  // owns.
  e.fieldNames = [] {
    std::vector<std::string> names;
    for (auto& f : Row::Schema().Fields()) names.push_back(f.name);
    return names;
  };
  // The call is made for its effect and the returned reference is dropped. How the rows are read
  // is left to the manager.
  e.load = [] { (void)Manager::Instance(); };
  return e;
}

}  // namespace

// A function-local static is built on the first call, and C++ makes other threads wait while that
// happens. It also lets code that runs during static initialisation call this without depending on
// the order of source files. A new table needs its include above and an entry here; without the
// entry, a lookup by its name gives null.
const std::vector<TableCatalogEntry>& TableCatalog() {
  // The login phase reads its tables in this order; the last six are read by their users.
  static const std::vector<TableCatalogEntry> catalog{
      Entry<BundleLinked, BundleLinkedManager>(),
      Entry<ZR_BuffCfg, ZR_BuffCfgManager>(),
      Entry<ZR_FishCfg, ZR_FishCfgManager>(),
      Entry<ZR_FishTypeCfg, ZR_FishTypeCfgManager>(),
      Entry<ZR_GroupCfg, ZR_GroupCfgManager>(),
      Entry<ZR_PathEventCfg, ZR_PathEventCfgManager>(),
      Entry<ZR_FishLaughSoundConfig, ZR_FishLaughSoundConfigManager>(),
      Entry<ZR_ShoalCfg, ZR_ShoalCfgManager>(),
      Entry<ZR_ItemTypeConfig, ZR_ItemTypeConfigManager>(),
      Entry<ZR_FishShowCfg, ZR_FishShowCfgManager>(),
      Entry<ZR_StringCfg, ZR_StringCfgManager>(),
      Entry<ZR_ShopCannonConfig, ZR_ShopCannonConfigManager>(),
      Entry<ZR_ShopDiamondConfig, ZR_ShopDiamondConfigManager>(),
      Entry<ZR_ShopGiftConfig, ZR_ShopGiftConfigManager>(),
      Entry<ZR_ShopGoldConfig, ZR_ShopGoldConfigManager>(),
      Entry<ZR_ShopItemConfig, ZR_ShopItemConfigManager>(),
      Entry<ZR_PayBaseConfig, ZR_PayBaseConfigManager>(),
      Entry<ZR_CannonTypeConfig, ZR_CannonTypeConfigManager>(),
      Entry<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager>(),
      Entry<ZR_SkillConfig, ZR_SkillConfigManager>(),
      Entry<ZR_PlayerLevelConfig, ZR_PlayerLevelConfigManager>(),
      Entry<ZR_CannonLevelConfig, ZR_CannonLevelConfigManager>(),
      Entry<ZR_ConstantConfig, ZR_ConstantConfigManager>(),
      Entry<ZR_SigninConfig, ZR_SigninConfigManager>(),
      Entry<ZR_ChargeGiftConfig, ZR_ChargeGiftConfigManager>(),
      Entry<ZR_EasyUpGiftConfig, ZR_EasyUpGiftConfigManager>(),
      Entry<ZR_MonthCardConfig, ZR_MonthCardConfigManager>(),
      Entry<ZR_LotteryConfig, ZR_LotteryConfigManager>(),
      Entry<ZR_TaskConfig, ZR_TaskConfigManager>(),
      Entry<ZR_GroundCfg, ZR_GroundCfgManager>(),
      Entry<ZR_ItemToFishCoinConfig, ZR_ItemToFishCoinConfigManager>(),
      Entry<ZR_GroundShowConfig, ZR_GroundShowConfigManager>(),
      Entry<ZR_BigTurntableConfig, ZR_BigTurntableConfigManager>(),
      Entry<ZR_SourceOfCostConfig, ZR_SourceOfCostConfigManager>(),
      Entry<ZR_GroundUnLockConfig, ZR_GroundUnLockConfigManager>(),
      Entry<ZR_BulletFieldRoomWndCfg, ZR_BulletFieldRoomWndCfgManager>(),
      Entry<ZR_MagicGoldExchangeConfig, ZR_MagicGoldExchangeConfigManager>(),
      Entry<ZR_MagicHuntGiftConfig, ZR_MagicHuntGiftConfigManager>(),
      Entry<ZR_PearlGroundCannonLevelConfig, ZR_PearlGroundCannonLevelConfigManager>(),
      Entry<ZR_PearlExchangeConfig, ZR_PearlExchangeConfigManager>(),
      Entry<ZR_BossSummonConfig, ZR_BossSummonConfigManager>(),
      Entry<ZR_ColorExchangeConfig, ZR_ColorExchangeConfigManager>(),
      Entry<ZR_ColorGiftConfig, ZR_ColorGiftConfigManager>(),
      Entry<ZR_ColorExchangeConfig_A, ZR_ColorExchangeConfigManager_A>(),
      Entry<ZR_ColorGiftConfig_A, ZR_ColorGiftConfigManager_A>(),
      Entry<ZR_RoughGiftConfig, ZR_RoughGiftConfigManager>(),
      Entry<ZR_RoughKeyConfig, ZR_RoughKeyConfigManager>(),
      Entry<ZR_GemStoneGiftConfig, ZR_GemStoneGiftConfigManager>(),
      Entry<ZR_SeaRoverConfig, ZR_SeaRoverConfigManager>(),
      Entry<ZR_FishEnterEffectConfig, ZR_FishEnterEffectConfigManager>(),
      Entry<ZR_GroundFishTypeConfig, ZR_GroundFishTypeConfigManager>(),
      Entry<ZR_NoviceGuideConfig, ZR_NoviceGuideConfigManager>(),
      Entry<ZR_ErrorCodeString, ZR_ErrorCodeStringManager>(),
      Entry<ZR_CannonLevelTipsConfig, ZR_CannonLevelTipsConfigManager>(),
      Entry<ZR_GroundMusicConfig, ZR_GroundMusicConfigManager>(),
      Entry<ZR_VIPPrivilegesConfig, ZR_VIPPrivilegesConfigManager>(),
      Entry<ZR_FacebookShareRewardConfig, ZR_FacebookShareRewardConfigManager>(),
      Entry<ZR_FacebookShareContentConfig, ZR_FacebookShareContentConfigManager>(),
      Entry<ZR_ShopMatchTicketConfig, ZR_ShopMatchTicketConfigManager>(),
      Entry<ZR_GroundFaceConfig, ZR_GroundFaceConfigManager>(),
      Entry<ZR_FastChatConfig, ZR_FastChatConfigManager>(),
      Entry<ZR_FishKindCfg, ZR_FishKindCfgManager>(),
      Entry<ZR_GroupConfig, ZR_GroupConfigManager>(),
      Entry<ZR_MermaidPlayConfig, ZR_MermaidPlayConfigManager>(),
      Entry<ZR_Address1Config, ZR_Address1ConfigManager>(),
      Entry<ZR_Address2Config, ZR_Address2ConfigManager>(),
      Entry<ZR_Address3Config, ZR_Address3ConfigManager>(),
  };
  // Callers share this one constant vector. It does not grow after construction, so pointers to
  // its elements stay valid while the program runs.
  return catalog;
}

// Compares whole names, with upper and lower case distinct, and gives null for a name the catalog
// lacks, so callers must check the result. The pointer refers to the catalog's own entry and must
// not be deleted.
const TableCatalogEntry* FindTableCatalogEntry(std::string_view tableName) {
  // The loop variable has to be a reference: with a copy, the address returned would point to a
  // local that is already gone. The scan stops at the first match, so a repeated name would hide
  // the later entry.
  for (auto& e : TableCatalog())
    if (e.tableName == tableName) return &e;
  return nullptr;
}
