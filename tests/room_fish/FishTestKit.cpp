#include "room_fish/FishTestKit.h"

#include <cstdlib>
#include <fstream>

#include "tables/ZR_BuffCfg.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishLaughSoundConfig.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_PathEventCfg.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "room/ZR_ServerTimeManager.h"
#include "widgets/Toolkit.h"

namespace fs = std::filesystem;

namespace fishtest {

namespace {
template <class T>
void PutLE(std::vector<std::uint8_t>& out, T v) {
  const auto u = static_cast<std::uint64_t>(v);
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}
}  // namespace

std::vector<std::uint8_t> PathFileBytes(const std::vector<FilePath>& paths) {
  std::vector<std::uint8_t> out;
  PutLE(out, static_cast<std::int32_t>(paths.size()));
  for (const FilePath& path : paths) {
    PutLE(out, path.id);
    PutLE(out, path.fixedTime);
    PutLE(out, static_cast<std::int32_t>(path.points.size()));
    for (const FilePoint& p : path.points) {
      PutLE(out, p.x);
      PutLE(out, p.y);
      PutLE(out, p.z);
      PutLE(out, p.speed);
      PutLE(out, p.time);
      PutLE(out, p.eventType);
      PutLE(out, p.eventTime);
    }
  }
  return out;
}

std::vector<std::uint8_t> Hex(const std::string& hex) {
  std::vector<std::uint8_t> out;
  std::string digits;
  for (char c : hex)
    if (c != ' ' && c != '\n') digits += c;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::strtoul(digits.substr(i, 2).c_str(), nullptr, 16)));
  return out;
}

std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

void RecSound::FishSound(const std::string& name) { Trace().push_back("FishSound " + name); }
void RecDeadSound::FishDead(int fishType, bool) { Trace().push_back("FishDead " + std::to_string(fishType)); }
void RecEnterEffect::Start(int groundID) { Trace().push_back("EnterEffect.Start " + std::to_string(groundID)); }
void RecEnterEffect::Clear() { Trace().push_back("EnterEffect.Clear"); }
void RecEnterEffect::FishDisapear(int fishID) {
  Trace().push_back("EnterEffect.FishDisapear " + std::to_string(fishID));
}
void RecFishManager::AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) { mBuffs.push_back(buffInfo); }
void RecShoalManager::AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) { mBuffs.push_back(buffInfo); }

void FishTest::SetUp() {
  EngineTest::SetUp();
  Trace().clear();
  widgets::InstallToolkit();
  std::string pattern = (fs::temp_directory_path() / "roomfish-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  fs::create_directories(mRoot / "data");
  fs::create_directories(mRoot / "builtin");
  engine::Files::SetDataDir((mRoot / "data").string());
  engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLog.emplace_back(text); });
  UseTestTables();
  SoundManager::Install<RecSound>();
  ZR_FishDeadSoundManager::Install<RecDeadSound>();
  ZR_FishEnterEffectManager::Install<RecEnterEffect>();
  ZR_FishManager::Install<RecFishManager>();
  ZR_ShoalManager::Install<RecShoalManager>();
}

void FishTest::TearDown() {
  EngineTest::TearDown();
  engine::SetLogSink({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void FishTest::PutStandardTables() {
  auto fish = [](int id, int type, int searover, int laser) {
    ZR_FishCfg row;
    row.FishID = id;
    row.FishType = type;
    row.SearoverHit = searover;
    row.LaserGunHit = laser;
    return row;
  };
  Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{fish(1, 1, 0, 1), fish(2, 2, 1, 0), fish(3, 3, 0, 0)});
  auto type = [](int t, int inv, int minMs, int maxMs) {
    ZR_FishTypeCfg row;
    row.FishType = t;
    row.PrefabInv = inv;
    row.MinAttackTime = minMs;
    row.MaxAttackTime = maxMs;
    return row;
  };
  Put<ZR_FishTypeCfgManager>(std::vector<ZR_FishTypeCfg>{type(1, 0, 5000, 10000), type(2, 1, 3000, 3000), type(3, 0, 0, 0)});
  Put<ZR_PathEventCfgManager>(std::vector<ZR_PathEventCfg>{
      {1, 3, 400, 3}, {1, 6, 1000, 2}, {1, 7, 1500, 1}, {2, 3, 900, 4}, {2, 6, 800, 2}, {2, 7, 0, 1}});
  ZR_FishLaughSoundConfig laugh;
  laugh.FishType = 1;
  laugh.EventType = 3;
  laugh.Sound = "laugh_1";
  Put<ZR_FishLaughSoundConfigManager>(std::vector<ZR_FishLaughSoundConfig>{laugh});
  auto buff = [](int id, int buffType, int duration, std::string param) {
    ZR_BuffCfg row;
    row.BuffID = id;
    row.BuffType = buffType;
    row.Duration = duration;
    row.Param1 = std::move(param);
    return row;
  };
  // 1 stop 5 s, 2 half speed 4 s, 3 speed-up 3 s, 4 another buff type, 5 and 7 no number,
  // 6 stop 4 s.
  Put<ZR_BuffCfgManager>(std::vector<ZR_BuffCfg>{buff(1, 1, 5000, "0"), buff(2, 1, 4000, "0.5"),
                                                 buff(3, 1, 3000, "1.5"), buff(4, 2, 1000, "0.5"),
                                                 buff(5, 1, 1000, "fast"), buff(6, 1, 4000, "0"),
                                                 buff(7, 1, 1000, "NaN")});
}

void FishTest::UseTestTables() {
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
}

void FishTest::At(std::int64_t t) {
  ZR_ServerTimeManager& clock = ZR_ServerTimeManager::Instance();
  clock.SetServerTime(t);
  clock.Update();
}

void FishTest::LoadPathFile(const std::vector<std::uint8_t>& bytes) {
  WriteResourceFile(ZR_PathManager::PATH_FILE_NAME, bytes);
  engine::GameObject& host = engine::GameObject::Create("PathLoader");
  const engine::TaskId id = engine::StartTask(host, ZR_PathManager::Instance().LoadPathDataSync());
  for (int i = 0; i < 50 && engine::IsTaskRunning(id); ++i) Frames(1);
  ASSERT_FALSE(engine::IsTaskRunning(id));
  engine::DestroyImmediate(&host);
}

void FishTest::WriteResourceFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
  const fs::path path = mRoot / "data" / "Assetbundle" / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void FishTest::RemoveResourceFile(const std::string& relative) {
  std::error_code ec;
  fs::remove(mRoot / "data" / "Assetbundle" / relative, ec);
}

void FishTest::WriteModel(const std::string& name) {
  WriteBuiltin("FishRes/NewPrefab/" + name + ".prefab", R"({
  "name": "Fish", "tag": "Fish",
  "components": [{"kind": "BoxCollider", "size": [2, 1, 1]}],
  "children": [{"name": "Body", "components": [{"kind": "Animator", "defaultState": "Swim", "states": [
    {"name": "Swim", "length": 1, "loop": true}, {"name": "Attack", "length": 1.5}, {"name": "Dead", "length": 1},
    {"name": "Laugh1", "length": 0.4}, {"name": "Laugh2", "length": 0.9}]}]}]
})");
}

void FishTest::WriteBuiltin(const std::string& relative, const std::string& text) {
  const fs::path path = mRoot / "builtin" / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

void FishTest::RemoveBuiltin(const std::string& relative) {
  std::error_code ec;
  fs::remove(mRoot / "builtin" / relative, ec);
}

bool FishTest::Logged(const std::string& line) const {
  for (const std::string& l : mLog)
    if (l == line) return true;
  return false;
}

int FishTest::TraceCount(const std::string& what) const {
  int n = 0;
  for (const std::string& t : Trace())
    if (t == what) ++n;
  return n;
}

}  // namespace fishtest
