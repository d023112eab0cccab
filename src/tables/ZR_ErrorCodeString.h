#pragma once
// The texts of the server error codes, by unsigned code.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_ErrorCodeString {
  std::uint32_t ErrorCode = 0;
  std::string Content_ZH;
  std::string Content_MW;

  std::uint32_t Key() const { return ErrorCode; }
  static const TableSchema<ZR_ErrorCodeString>& Schema();
};

class ZR_ErrorCodeStringManager : public UTableManager<ZR_ErrorCodeString, ZR_ErrorCodeStringManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ErrorCodeString";
  // The Burmese text of the code when both texts are set; empty when either is empty;
  // "ErrorCode:{code}" when the code is not in the table.
  std::string GetContent(std::uint32_t errorCode) const;
};
