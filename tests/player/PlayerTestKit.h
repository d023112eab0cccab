#pragma once
// Fixture of the player data store's tests: an entry object for the server time stamp, tables
// handed in by the case, the server's zone, and recording stand-ins for every window and
// manager the store calls.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"

namespace playertest {

// Every call the stand-ins saw, in order.
std::vector<std::string>& Calls();
// Installs the recording stand-ins.
void InstallRecorders();

class PlayerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stores rows as the table of the manager M and (re)reads it.
  template <class M, class Row>
  void Put(const std::vector<Row>& rows) {
    mTables[M::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    M::Instance().LoadTable();
  }
  // The constant row: the server's zone and the constants the store reads.
  void UseConstants(const ZR_ConstantConfig& row);
  // Sets the entry object's server time stamp (ms since 1970 UTC).
  void SetNow(std::int64_t stamp);
  // A fresh record in the store, already reset for the current server day.
  PlayerData& NewRecord();

  std::map<std::string, std::string> mTables;
  SceneMain* mMain = nullptr;
};

// Milliseconds since 1970 UTC of a UTC wall-clock time.
std::int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);

}  // namespace playertest
