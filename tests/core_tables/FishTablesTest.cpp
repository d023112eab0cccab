// The fish and room tables: special plays, model paths, kinds, sounds, error texts, path events.

#include <gtest/gtest.h>

#include "TableTest.h"
#include "tables/ZR_ErrorCodeString.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishKindCfg.h"
#include "tables/ZR_FishLaughSoundConfig.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_PathEventCfg.h"
#include "fx/BigTurntableManager.h"
#include "fx/SoundManager.h"
#include "room/RoomPlayPhase.h"

namespace {

// Fields beyond these three keep the row type's defaults, so a test that needs another one, such
// as BigTurntableID, sets it on the returned copy.
ZR_FishCfg Fish(int id, int play, int param = 0) {
  ZR_FishCfg f;
  f.FishID = id;
  f.SpecialPlay = play;
  f.SpecialPlayParam = param;
  return f;
}

// The flags come in the order inverted shoal, shoal, inverted. Type(7, 0, 0, 1) is therefore a
// type whose only extra model is the inverted one.
ZR_FishTypeCfg Type(int type, int shoalInv, int shoal, int inv) {
  ZR_FishTypeCfg t;
  t.FishType = type;
  t.PrefabShoalInv = shoalInv;
  t.PrefabShoal = shoal;
  t.PrefabInv = inv;
  return t;
}

// Takes the place of the installed sound manager and keeps the names in call order, so a test can
// tell which sound was asked for and that no other was.
struct RecordingSound : SoundManager {
  std::vector<std::string> played;
  void FishSound(const std::string& name) override { played.push_back(name); }
};

// Stores the arguments of each Show call, which lets the test check both how often the turntable
// was shown and with which values.
struct RecordingTurntable : BigTurntableManager {
  struct Shown {
    int id;
    std::uint16_t chair, mychair;
    std::int64_t num;
    int itemType;
    float delay;
  };
  std::vector<Shown> shown;
  void Show(int id, std::uint16_t chair, std::uint16_t mychair, std::int64_t num, int itemType,
            float delay) override {
    shown.push_back({id, chair, mychair, num, itemType, delay});
  }
};

using FishTablesTest = TableTest;

}  // namespace

TEST_F(FishTablesTest, SpecialPlaysAnswerFromTheFishRow) {
  // One row per special play: 7 carries a radius of 300 in its parameter, 8 carries kind 4, 1 and
  // 2 carry none, and 0 is a fish without a special play.
  Put<ZR_FishCfgManager>(
      std::vector<ZR_FishCfg>{Fish(1, 7, 300), Fish(2, 8, 4), Fish(3, 1), Fish(4, 2), Fish(5, 0)});
  const auto& m = ZR_FishCfgManager::Instance();
  struct Case {
    int fishID;
    bool bomb, kind, laser, dice;
    int radius, kindID;
  };
  const Case cases[] = {
      {1, true, false, false, false, 300, 0}, {2, false, true, false, false, 0, 4},
      {3, false, false, true, false, 0, 0},   {4, false, false, false, true, 0, 0},
      {5, false, false, false, false, 0, 0},  {99, false, false, false, false, 0, 0},  // not in the table
  };
  for (const Case& c : cases) {
    // Both start at -1 so that a lookup which left its output alone would be noticed. Fish 3 is
    // neither a bomb nor a kind, yet both values must come back as 0.
    int radius = -1, kindID = -1;
    EXPECT_EQ(m.IsBomb(c.fishID, radius), c.bomb) << c.fishID;
    EXPECT_EQ(radius, c.radius) << c.fishID;
    EXPECT_EQ(m.IsKind(c.fishID, kindID), c.kind) << c.fishID;
    EXPECT_EQ(kindID, c.kindID) << c.fishID;
    EXPECT_EQ(m.IsLaser(c.fishID), c.laser) << c.fishID;
    EXPECT_EQ(m.IsDice(c.fishID), c.dice) << c.fishID;
  }
  // The overloads that take a row accept null: they answer false, and the radius is still written
  // as 0.
  int radius = -1;
  EXPECT_FALSE(ZR_FishCfgManager::IsBomb(nullptr, radius));
  EXPECT_EQ(radius, 0);
  EXPECT_FALSE(ZR_FishCfgManager::IsBoss(nullptr));
  EXPECT_EQ(m.BigTurntableID(99), 0);
}

TEST_F(FishTablesTest, BigTurntableShowsInTheCoinOfTheGroundBeingPlayed) {
  // The special play stays 0 here. What makes this fish show a turntable is its BigTurntableID,
  // not its play code.
  ZR_FishCfg boss = Fish(15, 0);
  boss.BigTurntableID = 3;
  Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{boss, Fish(1, 0)});
  ZR_GroundCfg pearl;
  pearl.GroundID = 21;
  pearl.CoinItemType = 6;
  auto& turntable = BigTurntableManager::Install<RecordingTurntable>();
  // The play phase holds a pointer to this local row. ShowBigTurntable takes no item type from its
  // caller; the 6 expected below comes from the CoinItemType of this ground.
  RoomPlayPhase::Instance().mGroundCfg = &pearl;

  // The fish id 15 is exchanged for its turntable id 3, while the chair and the amount pass
  // through unchanged.
  ZR_FishCfgManager::ShowBigTurntable(15, 2, 0, 5000, 1.5f);
  ZR_FishCfgManager::ShowBigTurntable(1, 2, 0, 5000, 0);   // no turntable for this fish
  ZR_FishCfgManager::ShowBigTurntable(77, 2, 0, 5000, 0);  // not in the table: logged
  // An ASSERT, because the checks that follow index the first entry and would read past an empty
  // vector.
  ASSERT_EQ(turntable.shown.size(), 1u);
  EXPECT_EQ(turntable.shown[0].id, 3);
  EXPECT_EQ(turntable.shown[0].chair, 2);
  EXPECT_EQ(turntable.shown[0].num, 5000);
  EXPECT_EQ(turntable.shown[0].itemType, 6);
  EXPECT_EQ(turntable.shown[0].delay, 0.0f) << "the caller's delay is not used";
  // One log line for three calls: fish 1 is found and has no turntable, which is an ordinary case
  // and stays silent. Only the unknown id 77 is logged.
  EXPECT_EQ(mLog, (std::vector<std::string>{"ZR_FishCfg Not Found! fishID:77"}));
  // The play phase is a singleton that lives on after this test, while pearl ends with it, so the
  // pointer is taken back.
  RoomPlayPhase::Instance().mGroundCfg = nullptr;
}

TEST_F(FishTablesTest, ModelPathPicksTheVariantThatExists) {
  // Type 2 stands in the table twice, at positions 1 and 3. Lookup by type finds the later row,
  // while GetTypeIndex below answers with the earlier position.
  Put<ZR_FishTypeCfgManager>(
      std::vector<ZR_FishTypeCfg>{Type(1, 1, 1, 1), Type(2, 0, 0, 1), Type(3, 0, 1, 0), Type(2, 0, 0, 0)});
  struct Case {
    int type;
    bool inv, shoal;
    const char* path;
  };
  // Type 1 has every variant, so each request gets exactly its own path. Type 3 has only the shoal
  // model: asking for the inverted shoal falls back to 3_Shoal, and asking for the inverted single
  // fish falls back to the plain model.
  const Case cases[] = {
      {1, true, true, "FishRes/NewPrefab/1_Shoal_Inv"}, {1, false, true, "FishRes/NewPrefab/1_Shoal"},
      {1, true, false, "FishRes/NewPrefab/1_Inv"},      {1, false, false, "FishRes/NewPrefab/1"},
      {3, true, true, "FishRes/NewPrefab/3_Shoal"},     {3, true, false, "FishRes/NewPrefab/3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZR_FishTypeCfgManager::GetGroundFishTemplateName(c.type, c.inv, c.shoal), c.path) << c.path;
  // The later row of type 2 (no inverted model) is the one looked up.
  EXPECT_EQ(ZR_FishTypeCfgManager::GetGroundFishTemplateName(2, true, true), "FishRes/NewPrefab/2");
  EXPECT_EQ(ZR_FishTypeCfgManager::GetGroundFishTemplateName(9, false, false), std::nullopt);
  EXPECT_EQ(mLog.back(), "ZR_FishTypeCfg Not Found!fishType:9");

  // The path starts with a different text to show that it is filled in even when no object comes
  // back.
  std::string path = "old";
  EXPECT_EQ(ZR_FishTypeCfgManager::GetGroundFishObj(1, false, false, path), nullptr)
      << "the pool holds nothing";
  EXPECT_EQ(path, "FishRes/NewPrefab/1");

  const auto& m = ZR_FishTypeCfgManager::Instance();
  // Positions count from 0 in table order, here types 1, 2, 3, 2. An unknown type also gives 0,
  // which is a valid position too, so the result alone does not tell that a type is absent.
  EXPECT_EQ(m.GetTypeIndex(2), 1) << "the first row of the type";
  EXPECT_EQ(m.GetTypeIndex(3), 2);
  EXPECT_EQ(m.GetTypeIndex(9), 0);
  EXPECT_EQ(m.GetTypeFromIndex(2), 3);
  // Four rows make 3 the last valid index. One past the end and a negative index both give type 0.
  EXPECT_EQ(m.GetTypeFromIndex(4), 0);
  EXPECT_EQ(m.GetTypeFromIndex(-1), 0);
}

TEST_F(FishTablesTest, ShoalRequestWithOnlyAnInvertedModel) {
  // With neither shoal model present, a request for the inverted shoal keeps the inversion and
  // drops the shoal, rather than going straight to the plain model.
  Put<ZR_FishTypeCfgManager>(std::vector<ZR_FishTypeCfg>{Type(7, 0, 0, 1)});
  EXPECT_EQ(ZR_FishTypeCfgManager::GetGroundFishTemplateName(7, true, true), "FishRes/NewPrefab/7_Inv");
}

TEST_F(FishTablesTest, KindGroupsCountFromOne) {
  auto kind = [](int k, int fish) {
    ZR_FishKindCfg r;
    r.KindID = k;
    r.FishID = fish;
    return r;
  };
  // The five rows form three groups, numbered in order of first appearance and not by kind id: 5
  // is group 1, 8 is group 2 and 2 is group 3.
  Put<ZR_FishKindCfgManager>(
      std::vector<ZR_FishKindCfg>{kind(5, 1), kind(5, 2), kind(8, 3), kind(2, 4), kind(2, 6)});
  const auto& m = ZR_FishKindCfgManager::Instance();
  EXPECT_EQ(m.GetIndex(5), 1);
  EXPECT_EQ(m.GetIndex(2), 3);
  EXPECT_EQ(m.GetKindID(3), 2);
  // Because groups count from one, 0 is free to mean "none" in both directions.
  EXPECT_EQ(m.GetIndex(9), 0);
  EXPECT_EQ(m.GetKindID(0), 0);
  EXPECT_EQ(m.GetKindID(4), 0) << "past the last group";
  ASSERT_NE(m.GetCollection(2), nullptr);
  EXPECT_EQ(m.GetCollection(2)->size(), 2u);
}

TEST_F(FishTablesTest, LaughSoundPlaysTheFirstMatchingNonEmptySound) {
  auto row = [](int type, int event, const char* sound) {
    ZR_FishLaughSoundConfig r;
    r.FishType = type;
    r.EventType = event;
    r.Sound = sound;
    return r;
  };
  // Two rows share type 15 and event 1, so the order in the table decides which one plays.
  Put<ZR_FishLaughSoundConfigManager>(std::vector<ZR_FishLaughSoundConfig>{
      row(15, 1, "laugh_a"), row(15, 1, "laugh_b"), row(15, 2, ""), row(16, 1, "mermaid")});
  auto& sound = SoundManager::Install<RecordingSound>();
  const auto& m = ZR_FishLaughSoundConfigManager::Instance();
  // The result tells whether a sound was played, not whether a row was found: event 2 has a row,
  // but its sound is empty.
  EXPECT_TRUE(m.PlaySound(15, 1));
  EXPECT_FALSE(m.PlaySound(15, 2)) << "an empty sound";
  EXPECT_FALSE(m.PlaySound(15, 3)) << "no such event";
  EXPECT_FALSE(m.PlaySound(17, 1)) << "no such fish type";
  EXPECT_EQ(sound.played, (std::vector<std::string>{"laugh_a"}));
}

TEST_F(FishTablesTest, ErrorCodeTextNeedsBothLanguages) {
  auto row = [](std::uint32_t code, const char* zh, const char* mw) {
    ZR_ErrorCodeString r;
    r.ErrorCode = code;
    r.Content_ZH = zh;
    r.Content_MW = mw;
    return r;
  };
  // Code 3000000000 is above 2147483647, the largest signed 32-bit value, so the lookup has to
  // keep codes unsigned to find it.
  Put<ZR_ErrorCodeStringManager>(std::vector<ZR_ErrorCodeString>{row(1, "中", "mw"), row(2, "", "mw only"),
                                                                 row(3000000000u, "中", "big")});
  const auto& m = ZR_ErrorCodeStringManager::Instance();
  EXPECT_EQ(m.GetContent(1), "mw");
  // The row exists and has a Content_MW text, but its Content_ZH is empty, and that gives empty
  // text. The "ErrorCode:" form is kept for codes without a row.
  EXPECT_EQ(m.GetContent(2), "");
  EXPECT_EQ(m.GetContent(3000000000u), "big");
  EXPECT_EQ(m.GetContent(4000000000u), "ErrorCode:4000000000");
}

TEST_F(FishTablesTest, PathEventStandingTimeOfTheFirstMatchingRow) {
  auto row = [](int type, int event, int standing) {
    ZR_PathEventCfg r;
    r.FishType = type;
    r.EventType = event;
    r.StandingTime = standing;
    return r;
  };
  // Type 1 with event 6 appears twice with different times. The earlier row wins, so 1000 is
  // expected and not 2000.
  Put<ZR_PathEventCfgManager>(
      std::vector<ZR_PathEventCfg>{row(1, 6, 1000), row(1, 6, 2000), row(1, 7, 1500)});
  const auto& m = ZR_PathEventCfgManager::Instance();
  EXPECT_EQ(m.GetStandingTime(1, 6), 1000);
  EXPECT_EQ(m.GetStandingTime(1, 7), 1500);
  // A missing event and a missing type both read as a standing time of 0. A caller that must tell
  // this from a real 0 can use GetItem, which gives null.
  EXPECT_EQ(m.GetStandingTime(1, 3), 0);
  EXPECT_EQ(m.GetStandingTime(2, 6), 0);
  EXPECT_EQ(m.GetItem(2, 6), nullptr);
}
