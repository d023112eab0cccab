#pragma once
// Fixture for the table managers: tables come from rows the case hands in, encoded into the
// stored form, and the log is kept for the case to read.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableParser.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

class TableTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SetLogSink([this](engine::LogLevel, std::string_view t) { mLog.emplace_back(t); });
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
  }
  void TearDown() override {
    engine::SetLogSink({});
    EngineTest::TearDown();
  }

  // Stores rows as the table of the manager M.
  template <class M, class Row>
  void Put(const std::vector<Row>& rows) {
    mTables[M::TABLE_NAME] = Row::Schema().EncodeTable(rows);
  }

  std::map<std::string, std::string> mTables;
  std::vector<std::string> mLog;
};
