#pragma once
// The offline novice tutorial: one scripted table before the first real ground, played
// entirely on the client. It fakes the start data a room server would send, makes the
// tutorial room current, drives it and the fish and bullet managers every frame, spawns the
// tutorial's fish groups on fixed timers, numbers fish and bullets itself and keeps a firing
// gate the guide window opens and closes.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "tables/ZR_GroupCfg.h"

class NoviceGuideManager : public ManagerBase<NoviceGuideManager> {
 public:
  // A group's rows in table order, copied when read; null until read.
  using GroupRows = std::shared_ptr<const std::vector<ZR_GroupCfg>>;

  static constexpr int TIMER_COUNT = 7;
  static constexpr int FIRST_SMALL_GROUP = 1050;  // timer k spawns group 1049 + k
  static constexpr int BIG_FISH_GROUP = 1057;
  static constexpr int GROUND_ROW = 0;
  static constexpr int BACKGROUND_STYLE = 2;
  static constexpr float WAITING_SECONDS = 100;
  static constexpr std::int64_t START_COINS = 1000;
  static constexpr int GOLD_ITEM = 1;
  static constexpr int LOCK_CARD_ITEM = 11;
  // Seconds between two spawns of each timer's group.
  static constexpr std::array<float, TIMER_COUNT> SPAWN_INTERVALS{30, 5, 20, 10, 30, 8, 10};

  // Idle.
  void Initialize() override;
  // Idle, the groups dropped (read again by the next Start), firing off, the timers stopped.
  void Clear() override;
  // Loading: waits for the tutorial room, then fakes the start data and enters it. Running:
  // drives the room, fish, bullets and big turntables, then the spawn timers.
  void Update() override;
  // Begins the tutorial: clears the table's managers, shows the cover and loads the room.
  virtual void Start();
  // With the gate open the tutorial seat fires the next bullet id, which advances whether or
  // not the seat fired; with the gate closed nothing happens.
  virtual void Fire(bool resetAngle);
  // The scripted level-up: the gold fly, the room's level-up logic, the seat's level-up.
  virtual void CannonLevelUp();
  // Spawns the big fish's group once.
  virtual void ProduceBigFish();
  // Closes the firing gate.
  virtual void Finish() { mFireFlag = false; }

  std::int32_t mStatu = 0;  // 0 idle, 1 loading the tutorial room, 2 running
  GroupRows mBigFishGroupCfgs;
  std::uint32_t mFishID = 0;
  bool mFireFlag = false;
  std::uint32_t mBulletID = 1;
  // The small-fish groups, their timers (1 running) and their next spawn times, by timer.
  std::array<GroupRows, TIMER_COUNT> mSmallFishGroupCfgs{};
  std::array<std::int32_t, TIMER_COUNT> mTimerStatu{};
  std::array<float, TIMER_COUNT> mTimerEndTime{};

 private:
  static GroupRows ReadGroup(int groupID);
  void SpawnGroup(const GroupRows& rows);
  void FakeStartData();
};
