/*
 * Describes one row of the ground-show table to the table code by pairing column names with the
 * struct's members. Schema() holds the whole mapping, and the closing macro names the row struct
 * together with its manager for the table catalog.
 */
#include "tables/ZR_GroundShowConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_GroundShowConfig>& ZR_GroundShowConfig::Schema() {
  using R = ZR_GroundShowConfig;
  // The local static is built on the first call and later calls return the same object, so callers
  // may keep the reference. The compiler checks the member pointers but not the strings, so a
  // mistyped column name still builds.
  static const TableSchema<R> schema{
      {"ShowID", &R::ShowID},
      {"GroundID", &R::GroundID},
      {"OpenFlag", &R::OpenFlag},
      {"NormalSmallIcon", &R::NormalSmallIcon},
      {"SelectSmallIcon", &R::SelectSmallIcon},
      {"SheetDesc", &R::SheetDesc},
      {"Reward1", &R::Reward1},
      {"Reward2", &R::Reward2},
      {"Reward3", &R::Reward3},
      {"Reward4", &R::Reward4},
      {"Fish1Icon", &R::Fish1Icon},
      {"Fish1Desc", &R::Fish1Desc},
      {"Fish2Icon", &R::Fish2Icon},
      {"Fish2Desc", &R::Fish2Desc},
      {"Fish3Icon", &R::Fish3Icon},
      {"Fish3Desc", &R::Fish3Desc},
      {"Fish4Icon", &R::Fish4Icon},
      {"Fish4Desc", &R::Fish4Desc},
      {"Fish5Icon", &R::Fish5Icon},
      {"Fish5Desc", &R::Fish5Desc},
      {"Fish6Icon", &R::Fish6Icon},
      {"Fish6Desc", &R::Fish6Desc},
      {"Fish7Icon", &R::Fish7Icon},
      {"Fish7Desc", &R::Fish7Desc},
      {"Fish8Icon", &R::Fish8Icon},
      {"Fish8Desc", &R::Fish8Desc},
      {"SpecailDescLine1", &R::SpecailDescLine1},
      {"SpecailDescLine2", &R::SpecailDescLine2},
      {"SpecailDescLine3", &R::SpecailDescLine3},
      {"SpecailDescLine4", &R::SpecailDescLine4},
      {"SpecailDescLine5", &R::SpecailDescLine5},
      {"SpecailDescLine6", &R::SpecailDescLine6},
  };
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_GroundShowConfig, ZR_GroundShowConfigManager)
