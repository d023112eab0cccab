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

TEST_F(GooglePayTablesTest, ADiamondPackNamesItsProductThroughItsPayRow) {
  EXPECT_EQ(GooglePayProduct::GetPayID(static_cast<int>(ECashPay::Diamond), 2), 2);
  EXPECT_EQ(GooglePayProduct::GetProductID(static_cast<int>(ECashPay::Diamond), 2), "diamond_550");
  EXPECT_EQ(GooglePayProduct::GetProductID(static_cast<int>(ECashPay::Diamond), 999), "")
      << "no such shop row";
  EXPECT_EQ(GooglePayProduct::GetProductID(static_cast<int>(ECashPay::DailyGift), 7), "dailygift_7");
}
