/*
 * Connects the six columns of a payment item, three of them text, with its members and lists the
 * table in the catalog.
 */
#include "tables/ZR_PayBaseConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_PayBaseConfig>& ZR_PayBaseConfig::Schema() {
  using R = ZR_PayBaseConfig;
  static const TableSchema<R> schema{
      {"PayID", &R::PayID},
      {"Price", &R::Price},
      {"ThirdPayType", &R::ThirdPayType},
      {"Remark", &R::Remark},
      {"RecordName", &R::RecordName},
      {"GooglePayPurchasingID", &R::GooglePayPurchasingID},
  };
  // Every call hands out the same schema object.
  return schema;
}

FISH_TABLE_CATALOG_ENTRY(ZR_PayBaseConfig, ZR_PayBaseConfigManager)
