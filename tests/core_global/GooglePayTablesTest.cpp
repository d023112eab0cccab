// Purchases resolve their Google Play product through the shipped shop and pay tables.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/GooglePayProduct.h"
#include "tables/TableParser.h"
#include "support/EngineTest.h"

namespace {

class GooglePayTablesTest : public engine::testing::EngineTest {
 protected:
  // Tables are read from the build's output on request, so the build must have produced them
  // before these cases run. A table without a file is reported as absent through nullopt.
  void SetUp() override {
    EngineTest::SetUp();
    // The built-in tables the build compiled from assets/tables.
    TableParser::SetSource([](const std::string& name) -> std::optional<std::string> {
      std::ifstream in(std::string(FISH_BINARY_DIR) + "/builtin/tables/" + name + ".bytes", std::ios::binary);
      if (!in) return std::nullopt;
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    });
  }
};

}  // namespace

// The kind picks the shop table, the shop row gives the pay id, and the pay row gives the product:
// Diamond 2 leads to pay row 2 and "diamond_550". A shop id without a row ends in an empty name.
TEST_F(GooglePayTablesTest, ADiamondPackNamesItsProductThroughItsPayRow) {
  EXPECT_EQ(GooglePayProduct::GetPayID(static_cast<int>(ECashPay::Diamond), 2), 2);
  EXPECT_EQ(GooglePayProduct::GetProductID(static_cast<int>(ECashPay::Diamond), 2), "diamond_550");
  EXPECT_EQ(GooglePayProduct::GetProductID(static_cast<int>(ECashPay::Diamond), 999), "")
      << "no such shop row";
  EXPECT_EQ(GooglePayProduct::GetProductID(static_cast<int>(ECashPay::DailyGift), 7), "dailygift_7");
}

TEST_F(GooglePayTablesTest, TheGroundBoxGiftsNameTheirProductsThroughTheirPayRows) {
  // All four kinds use shop ids 1 and 2, so an id alone is ambiguous; a lookup that ignored the
  // kind would return another box's product.
  const struct {
    ECashPay kind;
    int shopID;
    const char* product;
  } cases[] = {
      {ECashPay::ColorBoxGift, 1, "colorgift_1"},     {ECashPay::ColorBoxGift, 2, "colorgift_2"},
      {ECashPay::RoughBoxGift, 1, "roughgift_1"},     {ECashPay::RoughBoxGift, 2, "roughgift_2"},
      {ECashPay::GemStoneBoxGift, 1, "gemstonegift_1"}, {ECashPay::GemStoneBoxGift, 2, "gemstonegift_2"},
      {ECashPay::MagicHuntBoxGift, 1, "magichuntgift_1"}, {ECashPay::MagicHuntBoxGift, 2, "magichuntgift_2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GooglePayProduct::GetProductID(static_cast<int>(c.kind), c.shopID), c.product)
        << static_cast<int>(c.kind) << " shop " << c.shopID;
}
