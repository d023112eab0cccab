#pragma once
// Fixture of the fish tests: tables from rows the case hands in, a resource folder for the path
// file, built-in fish models, the room clock set by hand, and recording stand-ins for the
// sounds, the entry effects and the managers the buffs are pushed to.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tables/TableParser.h"
#include "fx/SoundManager.h"
#include "fx/ZR_FishDeadSoundManager.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_PathManager.h"
#include "room/fish/ZR_ShoalManager.h"
#include "support/EngineTest.h"

namespace fishtest {

// One point as the path file holds it: hundredths of a scene unit, ms.
struct FilePoint {
  std::int32_t x = 0, y = 0, z = 0;
  std::uint16_t speed = 0;
  std::int32_t time = 0;
  std::uint8_t eventType = 0;
  std::uint16_t eventTime = 0;
};
struct FilePath {
  std::int32_t id = 0;
  std::int64_t fixedTime = 0;
  std::vector<FilePoint> points;
};

// The bytes of a path file with these paths (the cases on the file's layout read hand-written
// bytes instead).
std::vector<std::uint8_t> PathFileBytes(const std::vector<FilePath>& paths);
std::vector<std::uint8_t> Hex(const std::string& hex);

// Everything the recorders saw, in order.
std::vector<std::string>& Trace();

class RecSound : public SoundManager {
 public:
  void FishSound(const std::string& name) override;
};
class RecDeadSound : public ZR_FishDeadSoundManager {
 public:
  void FishDead(int fishType, bool soundFlag) override;
};
class RecEnterEffect : public ZR_FishEnterEffectManager {
 public:
  void Start(int groundID) override;
  void Clear() override;
  void FishDisapear(int fishID) override;
};
class RecFishManager : public ZR_FishManager {
 public:
  void AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) override;
  std::vector<ZR_SpeedChangeBuffInfo> mBuffs;
};
class RecShoalManager : public ZR_ShoalManager {
 public:
  void AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) override;
  std::vector<ZR_SpeedChangeBuffInfo> mBuffs;
};

class FishTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stores rows as the table of the manager M (read when M is first used).
  template <class M, class Row>
  void Put(const std::vector<Row>& rows) {
    mTables[M::TABLE_NAME] = Row::Schema().EncodeTable(rows);
  }
  // Fish 1 (type 1), 2 (type 2, with a mirrored model), 3 (type 3, no model); the path events
  // of types 1 and 2; a laugh sound; the buffs 1 to 7 (see the .cpp).
  void PutStandardTables();

  // Tables come from mTables (the entry object's resource manager puts its own source in place).
  void UseTestTables();
  // The room clock reads t from now on.
  static void At(std::int64_t t);

  // Writes the path file into the resource folder and runs the load to its end.
  void LoadPathFile(const std::vector<std::uint8_t>& bytes);
  void WriteResourceFile(const std::string& relative, const std::vector<std::uint8_t>& bytes);
  void RemoveResourceFile(const std::string& relative);
  // A built-in fish model "FishRes/NewPrefab/<name>": a collider on the root and an animator
  // with the fish's states on its first child.
  void WriteModel(const std::string& name);
  void WriteBuiltin(const std::string& relative, const std::string& text);
  void RemoveBuiltin(const std::string& relative);

  bool Logged(const std::string& line) const;
  int TraceCount(const std::string& what) const;

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  std::vector<std::string> mLog;
};

}  // namespace fishtest
