/*
 * Describes a chat row's two columns once, on the first Schema() call.
 */
#include "core/tables/ZR_FastChatConfig.h"

const TableSchema<ZR_FastChatConfig>& ZR_FastChatConfig::Schema() {
  using R = ZR_FastChatConfig;
  static const TableSchema<R> schema{
      {"ID", &R::ID},
      {"Content", &R::Content},
  };
  return schema;
}
