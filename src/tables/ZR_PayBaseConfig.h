/*
 * Declares the payment item row, keyed by PayID, and its manager, whose constants mark where each
 * kind of goods begins in the PayID numbering.
 */
#pragma once
// The priced payment items; Price is in hundredths of the currency unit.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"
#include "tables/EThirdPayType.h"  // the channel a row is paid through

struct ZR_PayBaseConfig {
  int PayID = 0;
  // A Price of 250 stands for 2.50 units; being an int, it needs no rounding until it is shown.
  int Price = 0;
  int ThirdPayType = 0;
  std::string Remark;
  std::string RecordName;
  std::string GooglePayPurchasingID;

  int Key() const { return PayID; }
  static const TableSchema<ZR_PayBaseConfig>& Schema();
};

class ZR_PayBaseConfigManager : public TableManager<ZR_PayBaseConfig, ZR_PayBaseConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_PayBaseConfig";
  // The first payment item of each kind of goods.
  static constexpr int PAYID_DIAMONDSHOP_STARTID = 1;
  // Each start also bounds the range before it: diamond ids 1 to 50 fit below 51, and a
  // fifty-first would land among the gifts.
  static constexpr int PAYID_GIFTSHOP_STARTID = 51;
  static constexpr int PAYID_EASYUPGIFT_STARTID = 101;
  static constexpr int PAYID_CHARGEGIFT_STARTID = 151;
  static constexpr int PAYID_CANNONSHOP_STARTID = 201;
  static constexpr int PAYID_MONTHCARD_ID = 301;
  static constexpr int PAYID_MAGICHUNTGIFT_STARTID = 351;
  static constexpr int PAYID_COLORGIFT_STARTID = 401;
  // Leaves only ids 401 to 410 for the first colour gift range.
  static constexpr int PAYID_COLORGIFT_STARTID_A = 411;
  static constexpr int PAYID_ROUGHGIFT_STARTID = 451;
  static constexpr int PAYID_GEMSTONEGIFT_STARTID = 501;
  static constexpr int PAYID_GOLDSHOP_STARTID = 601;
  static constexpr int PAYID_NOVICETASKGIFT_ID = 701;
  static constexpr int PAYID_MATCHTICKETSHOP_STARTID = 801;
  // Diamonds, cannons and gold each have a further start from here on, so one kind of goods can
  // occupy two separate id ranges.
  static constexpr int PAYID_DIAMONDSHOP_STARTID3 = 1001;
  static constexpr int PAYID_CANNONSHOP_STARTID3 = 2001;
  static constexpr int PAYID_GOLDSHOP_STARTID3 = 3001;
};
