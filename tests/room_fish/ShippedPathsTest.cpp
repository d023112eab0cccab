// The path file the build puts into the resource tree, against the built tables.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tables/TableParser.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_GroupConfig.h"
#include "room/fish/ZR_PathManager.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::uint8_t> ReadBuilt(const std::string& relative) {
  std::ifstream in(std::string(FISH_BINARY_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedPathsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TableParser::SetSource([](const std::string& name) -> std::optional<std::string> {
      const std::vector<std::uint8_t> bytes = ReadBuilt("builtin/tables/" + name + ".bytes");
      if (bytes.empty()) return std::nullopt;
      return std::string(bytes.begin(), bytes.end());
    });
  }
};

TEST_F(ShippedPathsTest, EveryPathTheGroupTablesNameIsInTheFile) {
  const std::vector<std::uint8_t> file = ReadBuilt("resources/NormalPathData");
  ASSERT_FALSE(file.empty());
  ZR_PathManager::PathTable normal, inverted;
  ASSERT_TRUE(ZR_PathManager::ParsePathFile(file, normal, inverted));
  for (const auto& [id, path] : normal) EXPECT_GE(path->mPointDatas.size(), 2u) << id;

  const auto* fishRows = ZR_GroupCfgManager::Instance().TableData();
  const auto* groupRows = ZR_GroupConfigManager::Instance().GetAllItem();
  ASSERT_TRUE(fishRows && !fishRows->empty());
  ASSERT_TRUE(groupRows && !groupRows->empty());
  for (const ZR_GroupCfg& row : *fishRows) {
    EXPECT_TRUE(normal.count(row.PathID)) << "group " << row.GroupID << " fish path " << row.PathID;
    EXPECT_TRUE(inverted.count(row.PathID)) << row.PathID;
  }
  for (const ZR_GroupConfig& row : *groupRows) {
    EXPECT_TRUE(normal.count(row.PathID)) << "group " << row.GroupID << " path " << row.PathID;
    EXPECT_TRUE(inverted.count(row.PathID)) << row.PathID;
  }
}

}  // namespace
