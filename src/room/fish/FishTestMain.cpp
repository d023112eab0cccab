/*
 * Drives a test scene for fish, shoals and buffs: Start sets up the managers and tables, Update
 * runs them each frame, and OnCommand carries out the buttons. A shoal can be played in two ways.
 * The buttons hand a shoal id to ZR_ShoalManager, which runs on the room clock in milliseconds.
 * T_StartShoalTest instead reads a shoal file into T_ShoalData, and UpdateShoalTest plays it on
 * the engine's game time in seconds.
 */
#include "room/fish/FishTestMain.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_BuffCfg.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishLaughSoundConfig.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_PathEventCfg.h"
#include "tables/ZR_ShoalCfg.h"
#include "engine/Time.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_ShoalManager.h"

Main* Main::mInstance = nullptr;

namespace {

float GameTime() { return static_cast<float>(engine::Time::time()); }
std::int64_t Now() { return ZR_ServerTimeManager::Instance().CurServerTime(); }

}  // namespace

Main::~Main() {
  // Only the current instance clears the pointer, so destroying an older Main leaves a newer one
  // registered.
  if (mInstance == this) mInstance = nullptr;
}

// The constants' names do not follow the commands, so this switch is the place that tells which
// button sits where.
Main::Rect Main::ButtonRect(ECommand command) {
  switch (command) {
    case ECommand::CreateFish: return CREATEFISH_BTN_RECT;
    case ECommand::CreateFishInv: return CREATEFISH_INV_BTN_RECT;
    case ECommand::StartShoal: return CLEARALLFISH_BTN_RECT;
    case ECommand::StartShoalInv: return CLEARALLFISH_INV_BTN_RECT;
    case ECommand::Stop: return CREATEBUFF_BTN_RECT;
    case ECommand::PauseBuff: return CREATEFISH_BTN_RECT2;
    case ECommand::SlowBuff: return CLEARALLFISH_BTN_RECT2;
    case ECommand::FastBuff: return CREATEBUFF_BTN_RECT2;
  }
  return {};
}

const char* Main::ButtonLabel(ECommand command) {
  switch (command) {
    case ECommand::CreateFish: return "鱼群测试";
    case ECommand::CreateFishInv: return "鱼群测试34号位";
    case ECommand::StartShoal: return "鱼阵测试";
    case ECommand::StartShoalInv: return "鱼阵测试34号位";
    case ECommand::Stop: return "停止鱼阵测试";
    case ECommand::PauseBuff: return "产生暂停Buff";
    case ECommand::SlowBuff: return "产生减速Buff";
    case ECommand::FastBuff: return "产生加速Buff";
  }
  return "";
}

bool Main::Start(engine::GameObject& scene) {
  mInstance = this;
  mShoalRoot.Reset(scene.FindDeep(SHOAL_ROOT));
  // Without the root no manager is initialised, so the caller must not go on to Update after a
  // false.
  if (!mShoalRoot) {
    GLOBAL::LogError("Main: the scene has no node \"ShoalRoot\"");
    return false;
  }
  ZR_ServerTimeManager::Instance().Initialize();
  ZR_FishManager::Instance().Initialize();
  ZR_BuffManager::Instance().Initialize();
  ZR_ShoalManager::Instance().Initialize();
  // The tables the fish read; each loads on first use.
  ZR_PathEventCfgManager::Instance();
  ZR_FishLaughSoundConfigManager::Instance();
  ZR_BuffCfgManager::Instance();
  ZR_GroupCfgManager::Instance();
  ZR_FishCfgManager::Instance();
  ZR_FishTypeCfgManager::Instance();
  ZR_ShoalCfgManager::Instance();
  // Must follow the clock's Initialize, which zeroes the base. CurServerTime still reads 0 until
  // the first Update.
  ZR_ServerTimeManager::Instance().SetServerTime(START_SERVER_TIME);
  return true;
}

void Main::Update() {
  // The clock goes first, so that whatever reads CurServerTime later in the frame sees this
  // frame's time.
  ZR_ServerTimeManager::Instance().Update();
  ZR_FishManager::Instance().Update();
  ZR_ShoalManager::Instance().UpdateForTest();
  UpdateShoalTest();
}

void Main::OnQuit() {
  ZR_ServerTimeManager::Instance().Clear();
  ZR_FishManager::Instance().Clear();
  ZR_BuffManager::Instance().Clear();
  ZR_ShoalManager::Instance().Clear();
}

void Main::OnCommand(ECommand command) {
  switch (command) {
    case ECommand::CreateFish: CreateFishFromGroupFile(false); break;
    case ECommand::CreateFishInv: CreateFishFromGroupFile(true); break;
    case ECommand::StartShoal: ZR_ShoalManager::Instance().StartShoal(T_ShoalID, 1, Now(), false); break;
    case ECommand::StartShoalInv: ZR_ShoalManager::Instance().StartShoal(T_ShoalID, 1, Now(), true); break;
    case ECommand::Stop:
      ZR_ShoalManager::Instance().Reset();
      ZR_FishManager::Instance().Clear();
      // Also ends a shoal played from a file, which ZR_ShoalManager knows nothing of.
      T_ShoalFlag = false;
      ZR_FishManager::Instance().Clear();
      break;
    case ECommand::PauseBuff: ZR_BuffManager::Instance().AddBuff(1, Now()); break;
    case ECommand::SlowBuff: ZR_BuffManager::Instance().AddBuff(2, Now()); break;
    case ECommand::FastBuff: ZR_BuffManager::Instance().AddBuff(3, Now()); break;
  }
}

// The file supplies only the group id and the number of fish here; the manager is given the id and
// not the data read.
void Main::CreateFishFromGroupFile(bool inverted) {
  const std::string file = ZR_FishEditor::GroupFile(T_GroupName);
  ZR_FishEditor::ReadError error = ZR_FishEditor::ReadError::None;
  std::optional<ZR_FishGroup> group = ZR_FishEditor::Read<ZR_FishGroup>(file, error);
  if (!group) {
    GLOBAL::LogError((error == ZR_FishEditor::ReadError::Missing ? "没有找到鱼群文件：" : "鱼群文件解析出错！") + file);
    return;
  }
  ZR_FishManager::Instance().CreateFishForGroupTest(static_cast<std::uint32_t>(T_ServerIndex), group->groupID, Now(),
                                                    false, inverted);
  // Moves the index past this group, one for each fish in the file: from 10, a group of 5 leaves
  // 15 for the next call.
  T_ServerIndex += static_cast<std::int32_t>(group->fishDatas.size());
}

// Creates no fish: it reads the group and each fish's path and counts the paths that convert. An
// empty groupPath means the group named by T_GroupName. An unreadable path is logged and skipped,
// so 5 fish with one bad path return 4 and move T_ServerIndex by 4.
int Main::T_GroupTest(const std::string& groupPath) {
  const std::string file = groupPath.empty() ? ZR_FishEditor::GroupFile(T_GroupName) : groupPath;
  ZR_FishEditor::ReadError error = ZR_FishEditor::ReadError::None;
  std::optional<ZR_FishGroup> group = ZR_FishEditor::Read<ZR_FishGroup>(file, error);
  if (!group) {
    GLOBAL::LogError((error == ZR_FishEditor::ReadError::Missing ? "没有找到鱼群文件：" : "鱼群文件解析出错！") + file);
    return 0;
  }
  int converted = 0;
  for (const ZR_GroupFishData& fish : group->fishDatas) {
    std::optional<ZR_Path> path = ZR_FishEditor::Read<ZR_Path>(fish.pathName, error);
    // A path whose points give no timed path is as unreadable as broken JSON.
    if (!path || !ZR_FishEditor::ConvertPath(*path)) {
      GLOBAL::LogError("路径文件解析出错：" + fish.pathName);
      continue;
    }
    ++T_ServerIndex;
    ++converted;
  }
  return converted;
}

bool Main::T_StartShoalTest() {
  const std::string file = ZR_FishEditor::ShoalFile(T_ShoalName);
  ZR_FishEditor::ReadError error = ZR_FishEditor::ReadError::None;
  std::optional<ZR_FishShoal> shoal = ZR_FishEditor::Read<ZR_FishShoal>(file, error);
  // A failed read returns before any state changes, so a test already running goes on.
  if (!shoal) {
    GLOBAL::LogError((error == ZR_FishEditor::ReadError::Missing ? "没有找到鱼阵文件：" : "鱼群文件解析出错！") + file);
    return false;
  }
  T_ShoalData = std::move(*shoal);
  const float now = GameTime();
  T_ShoalEndTime = now + static_cast<float>(T_ShoalData.endTime) / 1000.0f;
  // The file's times are milliseconds from the shoal's start and are overwritten with absolute
  // game time in seconds. Started at 10, an entry from 2000 to 5000 runs from 12 to 15. A restart
  // must therefore read the file again, as this method does.
  for (ZR_ShoalGroupData& entry : T_ShoalData.groupDatas) {
    entry.beginTime = now + entry.beginTime / 1000.0f;
    entry.endTime = now + entry.endTime / 1000.0f;
  }
  T_ShoalFlag = true;
  return true;
}

void Main::T_StopShoalTest() {
  T_ShoalFlag = false;
  ZR_FishManager::Instance().Clear();
}

void Main::UpdateShoalTest() {
  if (!T_ShoalFlag) return;
  const float now = GameTime();
  // The shoal's end is checked before its groups, so nothing more is played on the frame that
  // reaches it.
  if (now >= T_ShoalEndTime) {
    T_ShoalFlag = false;
    return;
  }
  for (ZR_ShoalGroupData& entry : T_ShoalData.groupDatas) {
    if (entry.beginTime <= now && now < entry.endTime) {
      T_GroupTest(entry.groupPath);
      // beginTime doubles as the next due time. With a begin of 12, an end of 15 and a bornTime of
      // 1000, the group is due at 12, 13 and 14, but not at 15, as the end is excluded. An entry
      // plays at most once a frame, so after a long frame it catches up one step per frame. The
      // time moves on even when the group could not be read.
      entry.beginTime += static_cast<float>(entry.bornTime) / 1000.0f;
    }
  }
}
