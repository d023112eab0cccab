// The room classes of the grounds: which class each room kind gets, the join replay once per
// entry, the item counters of the colour, rough and gem-stone grounds against drops and
// landed flights, ground 1's shot counter and the pirate-ship play of ground 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "FireKit.h"
#include "RoomBaseFakes.h"
#include "RoomBaseKit.h"
#include "tables/ZR_SeaRoverConfig.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ClassicsGround1Room.h"
#include "room/ClassicsGround2Room.h"
#include "room/ClassicsGround2Room_A.h"
#include "room/ClassicsGround3Room.h"
#include "room/ClassicsGround4Room.h"
#include "room/ClassicsGround5Room.h"
#include "room/ClassicsGround6Room.h"
#include "room/ClassicsRoom.h"
#include "grounds/MagicHuntGroundRoom.h"
#include "room/MatchGroundRoom.h"
#include "room/PearlGroundRoom.h"
#include "room/ZR_BulletManager.h"
#include "tasks/GroundGuideWnd.h"

namespace basetest {
namespace {

using Strings = std::vector<std::string>;

// Joins the values with commas for a trace line. The separator goes in front of each value except
// the first, so {3, 240, 300} becomes "3,240,300" and an empty list gives an empty string.
std::string Nums(std::initializer_list<std::int64_t> values) {
  std::string out;
  for (std::int64_t v : values) out += (out.empty() ? "" : ",") + Num(v);
  return out;
}

// The function window's refreshes the rooms push, besides the base's recordings.
class RecGroundFunction : public RecFunction {
 public:
  void FishChange() override { Rec("Function.FishChange"); }
  void RefreshNoviceTaskInfo() override { Rec("Function.RefreshNoviceTaskInfo"); }
  void RefreshMyCostInfo() override { Rec("Function.RefreshMyCostInfo"); }
  void RefreshColorSummonInfo() override { Rec("Function.RefreshColorSummonInfo"); }
  void RefreshColorSummonInfo_A() override { Rec("Function.RefreshColorSummonInfo_A"); }
  // The arguments follow a colon in the order received. Panels cuts the name off at that colon,
  // and CounterRoomsTest::Line builds the same text, so the separators must stay alike in all
  // three places.
  void RefreshColorInfo(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                        std::int64_t e) override {
    Rec("Function.RefreshColorInfo:" + Nums({a, b, c, d, e}));
  }
  void RefreshColorInfo_A(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                          std::int64_t e) override {
    Rec("Function.RefreshColorInfo_A:" + Nums({a, b, c, d, e}));
  }
  void RefreshRoughInfo(std::int64_t a, std::int64_t b, std::int64_t c) override {
    Rec("Function.RefreshRoughInfo:" + Nums({a, b, c}));
  }
  void RefreshGemStoneInfo2(std::int64_t n) override { Rec("Function.RefreshGemStoneInfo2:" + Num(n)); }
  void RefreshMagicHuntInfo(std::int64_t n) override { Rec("Function.RefreshMagicHuntInfo:" + Num(n)); }
};

// Records which first-entry guide a colour room asks for and answers false. The counter tests tell
// the two colour grounds apart by these two names.
class RecGuide : public GroundGuideWnd {
 public:
  bool ShowFirstEnterClassic2GroundGuide() override {
    Rec("Guide.Classic2");
    return false;
  }
  bool ShowFirstEnterClassic2GroundGuide_A() override {
    Rec("Guide.Classic2_A");
    return false;
  }
};

class RecPirate : public HaiDaoChuanEffectManager {
 public:
  void Start() override { Rec("Pirate.Start"); }
  void Update() override { Rec("Pirate.Update"); }
  void Clear() override { Rec("Pirate.Clear"); }
  // Records the seat first and the ship's index second, so "Pirate.Show:2,5" reads as seat 2,
  // index 5.
  void ShowEffect(std::uint16_t chair, int index) override {
    Rec("Pirate.Show:" + Num(chair) + "," + Num(index));
  }
};

// The phase choosing the rooms as the client does.
class RealPhase : public RoomPlayPhase {
 public:
  // Hands out the room chosen for a kind without switching to it, so a test can ask repeatedly and
  // leave the current room alone.
  IBaseRoom* Of(EGameRoom kind) { return RoomOf(kind); }
};

// Shared ground for the room tests: it installs the recording windows and the real room choice,
// and Use puts one room in play without its loading. The counter and pirate fixtures build on it.
class GroundRoomsTest : public RoomBaseTest {
 protected:
  static constexpr std::uint16_t kMyChair = 1;
  static constexpr std::uint16_t kOther = 2;

  void SetUp() override {
    RoomBaseTest::SetUp();
    // Real() casts the phase singleton to this type, so the install has to come before a test uses
    // Real() or Use().
    RoomPlayPhase::Install<RealPhase>();
    GroundBaseFunctionWndController::Install<RecGroundFunction>();
    GroundGuideWnd::Install<RecGuide>();
    HaiDaoChuanEffectManager::Install<RecPirate>();
    PutCannonLevels(10);
    PutCannonTypes({1});
    for (int i = 1; i <= 4; ++i)
      WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab",
                   R"({"name": "Seat", "children": [{"name": "Cannon"}]})");
    for (int floor = 1; floor <= 21; ++floor)
      WriteBuiltin("floor" + std::to_string(floor) + ".prefab", R"({"name": "Floor"})");
  }

  // The cast is unchecked and holds because SetUp installed a RealPhase. A test that installs
  // another phase must not call this or Use.
  RealPhase& Real() { return static_cast<RealPhase&>(RoomPlayPhase::Instance()); }

  // The room of the kind made current on its ground, seen from kMyChair.
  BaseRoom& Use(EGameRoom kind) {
    // The kind's number serves as both arguments of the ground row, so the lookup by the same
    // number below finds that row.
    const int type = static_cast<int>(kind);
    // Pass a kind that has a BaseRoom behind it. EGameRoom::None yields a null pointer, and the
    // expectation records a failure without ending the function.
    auto* room = dynamic_cast<BaseRoom*>(Real().Of(kind));
    EXPECT_NE(room, nullptr);
    // The table has to hold the new row before the phase looks it up a few lines down.
    Put<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{Ground(type, type)});
    RoomPlayPhase& phase = Phase();
    phase.mGroundID = type;
    phase.mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(type);
    phase.mMyChairID = kMyChair;
    phase.mTableID = kTable;
    phase.mCurrentRoom = room;
    // Sets the playing state by hand. SwitchRoom would leave the phase in WAIT_ROOM with loading
    // still to run, which the counter tests have no need of.
    phase.mStatus = RoomPlayPhase::PlayStatus::PLAY_ROOM;
    // The room is given its table, seat and ground row separately from the phase. A test that
    // changes the row afterwards has to set it in both, as the guide's shot test does.
    room->tableID(kTable);
    room->myChairID(kMyChair);
    room->groundCfg(Ground(type, type));
    return *room;
  }

  // The trace entries of the function window's ground panels (the base's own pushes left out).
  static Strings Panels() {
    // Works as a filter: a refresh added to the recorders stays out of every Panels() result until
    // its name is listed here. Names are matched whole, which keeps RefreshColorInfo apart from
    // RefreshColorInfo_A.
    static const std::set<std::string> names = {"Function.FishChange",
                                                "Function.RefreshNoviceTaskInfo",
                                                "Function.RefreshMyCostInfo",
                                                "Function.RefreshColorSummonInfo",
                                                "Function.RefreshColorSummonInfo_A",
                                                "Function.RefreshColorInfo",
                                                "Function.RefreshColorInfo_A",
                                                "Function.RefreshRoughInfo",
                                                "Function.RefreshGemStoneInfo2",
                                                "Function.RefreshMagicHuntInfo",
                                                "Guide.Classic2",
                                                "Guide.Classic2_A"};
    Strings out;
    // The name is the text before the first colon. An entry without arguments has no colon, so
    // find returns npos and substr keeps the whole entry.
    for (const std::string& t : Trace())
      if (names.count(t.substr(0, t.find(':')))) out.push_back(t);
    return out;
  }

  // Items are sent in the order given, without merging: the same type may appear twice and a count
  // of 0 is passed on, which the tests use as edge cases.
  static CMD_S_DropItem Drop(std::uint16_t chair, std::vector<std::pair<int, std::int64_t>> items) {
    CMD_S_DropItem cmd;
    cmd.wChair = chair;
    cmd.dwFishObjID = 77;
    for (auto [type, count] : items) {
      tagItemData item;
      item.iItemType = type;
      item.iCount = count;
      cmd.stItem.push_back(item);
    }
    return cmd;
  }
  // The order is seat, item type, count, held as uint16, int and int64. The malformed landings in
  // the counter tests depart from this shape on purpose.
  static GLOBAL::Params Landing(std::uint16_t chair, int type, std::int64_t count) {
    return {chair, type, count};
  }
};

TEST_F(GroundRoomsTest, EachRoomKindHasItsOwnRoomOnce) {
  struct Case {
    EGameRoom kind;
    IBaseRoom* room;
  };
  // Each kind is paired with the singleton it must yield, compared by address. None must yield no
  // room at all.
  const std::vector<Case> cases = {
      {EGameRoom::ClassicsGround1, &ClassicsGround1Room::Instance()},
      {EGameRoom::ClassicsGround2, &ClassicsGround2Room::Instance()},
      {EGameRoom::ClassicsGround3, &ClassicsGround3Room::Instance()},
      {EGameRoom::ClassicsGround4, &ClassicsGround4Room::Instance()},
      {EGameRoom::ClassicsGround5, &ClassicsGround5Room::Instance()},
      {EGameRoom::ClassicsGround6, &ClassicsGround6Room::Instance()},
      {EGameRoom::ClassicsGround2_A, &ClassicsGround2Room_A::Instance()},
      {EGameRoom::PearlGround, &PearlGroundRoom::Instance()},
      {EGameRoom::MatchGround, &MatchGroundRoom::Instance()},
      {EGameRoom::MagicHuntGround, &MagicHuntGroundRoom::Instance()},
      {EGameRoom::None, nullptr},
  };
  // Collects the addresses met so far. An insert that reports false means an earlier kind already
  // returned the same room.
  std::set<IBaseRoom*> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(Real().Of(c.kind), c.room);
    // Asking twice must give the same object, since a room keeps its counters between visits and a
    // second instance would split them.
    EXPECT_EQ(Real().Of(c.kind), Real().Of(c.kind));
    if (c.room) {
      EXPECT_TRUE(seen.insert(c.room).second) << "a room shared by two kinds";
    }
  }
  // The plain classic room is never chosen.
  EXPECT_FALSE(seen.count(&ClassicsRoom::Instance()));
}

TEST_F(GroundRoomsTest, SwitchRoomMakesTheKindsRoomCurrentAndLoading) {
  Put<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{Ground(3, 3)});
  Phase().mGroundID = 3;
  Phase().mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(3);
  Phase().SwitchRoom(EGameRoom::ClassicsGround3);
  EXPECT_EQ(Phase().mCurrentRoom, &ClassicsGround3Room::Instance());
  EXPECT_EQ(Phase().mStatus, RoomPlayPhase::PlayStatus::WAIT_ROOM);
  EXPECT_EQ(Phase().NowRoomType(), EGameRoom::ClassicsGround3);
  // The test sets the row on the phase alone, so the room's own row is expected to come from the
  // switch.
  EXPECT_EQ(ClassicsGround3Room::Instance().groundCfg().GroundID, 3);
}

TEST_F(GroundRoomsTest, EveryEnterReplaysTheJoinSyncOnce) {
  for (EGameRoom kind : {EGameRoom::ClassicsGround1, EGameRoom::ClassicsGround2, EGameRoom::ClassicsGround3,
                         EGameRoom::ClassicsGround4, EGameRoom::ClassicsGround5, EGameRoom::ClassicsGround6,
                         EGameRoom::ClassicsGround2_A, EGameRoom::PearlGround, EGameRoom::MagicHuntGround}) {
    SCOPED_TRACE(static_cast<int>(kind));
    BaseRoom& room = Use(kind);
    // The rooms are singletons, so the second visit meets whatever the first left behind. A replay
    // hooked up again on each entry without being released would show as two FishChange entries
    // here.
    for (int visit = 0; visit < 2; ++visit) {
      Trace().clear();
      room.Enter();
      Step();
      EXPECT_EQ(TraceOf("Function.FishChange").size(), 1u);
      // The replay comes after the base entry's last step.
      const auto show = std::find(Trace().begin(), Trace().end(), "Function.GroundStart");
      const auto replay = std::find(Trace().begin(), Trace().end(), "Function.FishChange");
      EXPECT_LT(show, replay);
    }
  }
}

// The four counter rooms, each with its counted items and panel.
struct CounterGround {
  const char* name;
  EGameRoom kind;
  // The order here is the order of the panel's arguments and of the amounts that caches returns.
  // All three are matched by position.
  std::vector<int> items;
  std::string refresh;
  std::string summon;  // colour rooms only
  std::string guide;   // colour rooms only
  // A function rather than stored values, because the held amounts change during a test and have
  // to be read from the room at each check.
  std::function<std::vector<std::int64_t>()> caches;
  // True where a day change empties the held amounts and refreshes the panel, false where it
  // leaves both alone.
  bool zeroesOnDayCross;
};

// Builds the table the counter tests loop over. Row order matters, as the rough merge test takes
// its ground by index 2; put new rows after that one.
std::vector<CounterGround> CounterGrounds() {
  return {
      {"colour",
       EGameRoom::ClassicsGround2,
       {121, 122, 123, 124, 125},
       "Function.RefreshColorInfo",
       "Function.RefreshColorSummonInfo",
       "Guide.Classic2",
       [] {
         auto& r = ClassicsGround2Room::Instance();
         return std::vector<std::int64_t>{r.mCacheColor1Num, r.mCacheColor2Num, r.mCacheColor3Num,
                                          r.mCacheColor4Num, r.mCacheColor5Num};
       },
       true},
      {"colour A",
       EGameRoom::ClassicsGround2_A,
       {221, 222, 223, 224, 225},
       "Function.RefreshColorInfo_A",
       "Function.RefreshColorSummonInfo_A",
       "Guide.Classic2_A",
       [] {
         auto& r = ClassicsGround2Room_A::Instance();
         return std::vector<std::int64_t>{r.mCacheColor1Num, r.mCacheColor2Num, r.mCacheColor3Num,
                                          r.mCacheColor4Num, r.mCacheColor5Num};
       },
       true},
      {"rough",
       EGameRoom::ClassicsGround3,
       {141, 142, 143},
       "Function.RefreshRoughInfo",
       "",
       "",
       [] {
         auto& r = ClassicsGround3Room::Instance();
         return std::vector<std::int64_t>{r.mCacheRough1Num, r.mCacheRough2Num, r.mCacheRough3Num};
       },
       false},
      {"gem stone",
       EGameRoom::ClassicsGround4,
       {161},
       "Function.RefreshGemStoneInfo2",
       "",
       "",
       [] { return std::vector<std::int64_t>{ClassicsGround4Room::Instance().mCacheGemStoneNum}; },
       false},
      {"magic hunt",
       EGameRoom::MagicHuntGround,
       {5},
       "Function.RefreshMagicHuntInfo",
       "",
       "",
       [] { return std::vector<std::int64_t>{MagicHuntGroundRoom::Instance().mCacheMagicGoldNum}; },
       false},
  };
}

class CounterRoomsTest : public GroundRoomsTest {
 protected:
  // The panel line with each counted item's store count minus the given caches.
  static std::string Line(const CounterGround& g, const std::vector<std::int64_t>& caches) {
    std::string out = g.refresh + ":";
    for (std::size_t i = 0; i < g.items.size(); ++i)
      out += (i ? "," : "") + Num(PlayerDataGLOBAL::ItemNum(g.items[i]) - caches[i]);
    return out;
  }
  static std::vector<std::int64_t> Zeros(const CounterGround& g) {
    return std::vector<std::int64_t>(g.items.size(), 0);
  }
  // The store counts 100, 200, ... and the room entered.
  BaseRoom& EnterWithStock(const CounterGround& g) {
    // The stock is set before the entry because the entry pushes the first refresh from it.
    // Different amounts per item, such as 100, 200 and 300 for the rough ground, make swapped
    // arguments visible.
    for (std::size_t i = 0; i < g.items.size(); ++i)
      PlayerDataGLOBAL::SetItemNum(g.items[i], 100 * static_cast<std::int64_t>(i + 1));
    BaseRoom& room = Use(g.kind);
    room.Enter();
    Step();
    return room;
  }
};

TEST_F(CounterRoomsTest, EnterShowsTheStoreWithNothingInFlight) {
  for (const CounterGround& g : CounterGrounds()) {
    SCOPED_TRACE(g.name);
    // Cleared before the entry rather than after it, since the entry's own pushes are what is
    // checked here.
    Trace().clear();
    EnterWithStock(g);
    EXPECT_EQ(g.caches(), Zeros(g));
    // The whole list is compared, so the replay must come first, the item line must come once, and
    // no guide or summon refresh may appear on entry.
    EXPECT_EQ(Panels(), (Strings{"Function.FishChange", Line(g, Zeros(g))}));
  }
}

TEST_F(CounterRoomsTest, AnOwnDropIsShownOnlyAsItsFlightsLand) {
  for (const CounterGround& g : CounterGrounds()) {
    SCOPED_TRACE(g.name);
    BaseRoom& room = EnterWithStock(g);
    Trace().clear();
    const int first = g.items.front();
    const int last = g.items.back();
    // Two of the first item, one uncounted skill card, none of the last at a count of 0.
    room.S_DropItem(Drop(kMyChair, {{first, 30}, {11, 4}, {first, 5}, {last, 0}}));
    std::vector<std::int64_t> held = Zeros(g);
    // Both stacks of the first item add up, 30 + 5, while the zero count adds nothing. On the
    // gem-stone and magic hunt grounds first and last are the same item, so the total is still 35.
    held.front() = 35;
    EXPECT_EQ(g.caches(), held);
    // No refresh at the drop; a colour room shows its first-entry guide.
    EXPECT_EQ(Panels(), g.guide.empty() ? Strings{} : Strings{g.guide});

    Trace().clear();
    room.ItemFlyFinishedCallback(Landing(kMyChair, first, 30));
    // Of the 35 held, 30 have landed and 5 remain. The panel rises by the landed part: a store of
    // 135 gem stones now shows as 130 instead of 100.
    held.front() = 5;
    EXPECT_EQ(g.caches(), held);
    EXPECT_EQ(Panels(), (Strings{Line(g, held)}));

    // Landings that change nothing: an uncounted type, another seat's, a malformed list.
    Trace().clear();
    room.ItemFlyFinishedCallback(Landing(kMyChair, 11, 4));
    room.ItemFlyFinishedCallback(Landing(kOther, first, 5));
    // One list has text where the seat belongs and the other ends after the seat. Both must be
    // ignored before any held amount is touched.
    room.ItemFlyFinishedCallback(GLOBAL::Params{std::string("1"), first, std::int64_t{5}});
    room.ItemFlyFinishedCallback(GLOBAL::Params{kMyChair});
    EXPECT_EQ(g.caches(), held);
    EXPECT_EQ(Panels(), Strings{});

    // A landing larger than what is held leaves nothing held, never less.
    room.ItemFlyFinishedCallback(Landing(kMyChair, first, 500));
    EXPECT_EQ(g.caches(), Zeros(g));
    EXPECT_EQ(Panels(), (Strings{Line(g, Zeros(g))}));
  }
}

TEST_F(CounterRoomsTest, AnotherSeatsDropChangesNoCounter) {
  for (const CounterGround& g : CounterGrounds()) {
    SCOPED_TRACE(g.name);
    BaseRoom& room = EnterWithStock(g);
    PlayerDataGLOBAL::SetItemNum(g.items.front(), 999);  // the store moved; the drop is not mine
    Trace().clear();
    // Landings of other seats are ignored, so an amount held for this drop would not be released
    // by its own flight and the panel would stay 30 short.
    room.S_DropItem(Drop(kOther, {{g.items.front(), 30}}));
    EXPECT_EQ(g.caches(), Zeros(g));
    EXPECT_EQ(Panels(), Strings{});
  }
}

TEST_F(CounterRoomsTest, CommonLogicRereadsAndKeepsWhatFlies) {
  for (const CounterGround& g : CounterGrounds()) {
    SCOPED_TRACE(g.name);
    BaseRoom& room = EnterWithStock(g);
    room.S_DropItem(Drop(kMyChair, {{g.items.back(), 7}}));
    // Overwrites the store after the drop, so the refresh has to read it anew. With 7 still held,
    // the last item must show 993.
    PlayerDataGLOBAL::SetItemNum(g.items.back(), 1000);
    Trace().clear();
    room.S_CommonLogic(CMD_S_CommonLogic{});
    std::vector<std::int64_t> held = Zeros(g);
    held.back() = 7;
    EXPECT_EQ(g.caches(), held);
    Strings expected;
    // The colour rooms push the summon and cost panels before the item line. The comparison is by
    // order, so this sequence is part of what is checked.
    if (!g.summon.empty()) expected = {g.summon, "Function.RefreshMyCostInfo"};
    expected.push_back(Line(g, held));
    EXPECT_EQ(Panels(), expected);
  }
}

TEST_F(CounterRoomsTest, ADayChangeClearsTheColourCachesOnly) {
  for (const CounterGround& g : CounterGrounds()) {
    SCOPED_TRACE(g.name);
    BaseRoom& room = EnterWithStock(g);
    room.S_DropItem(Drop(kMyChair, {{g.items.front(), 9}}));
    Trace().clear();
    room.DayCross();
    if (g.zeroesOnDayCross) {
      // The 9 dropped items are still under way, yet the panel shows the full store at once. Their
      // later landing finds nothing held and changes no amount.
      EXPECT_EQ(g.caches(), Zeros(g));
      EXPECT_EQ(Panels(), (Strings{Line(g, Zeros(g))}));
    } else {
      // These grounds keep the 9 held across the day change and push no refresh, so the flight
      // still releases them when it lands.
      EXPECT_EQ(g.caches().front(), 9);
      EXPECT_EQ(Panels(), Strings{});
    }
  }
}

TEST_F(CounterRoomsTest, ARoughMergeRereadsAndKeepsTheCaches) {
  const CounterGround g = CounterGrounds()[2];
  BaseRoom& room = EnterWithStock(g);
  room.S_DropItem(Drop(kMyChair, {{142, 20}}));
  // The store is changed by hand to stand for the merge's result, because RoughMergeSuccess is
  // expected to reread the counts rather than work them out.
  PlayerDataGLOBAL::SetItemNum(141, 3);  // the merge spent rough 1 and made rough 2
  PlayerDataGLOBAL::SetItemNum(142, 260);
  Trace().clear();
  room.RoughMergeSuccess();
  EXPECT_EQ(g.caches(), (std::vector<std::int64_t>{0, 20, 0}));
  // Written out instead of built with Line, which checks the subtraction independently: 3 - 0, 260
  // - 20 and an untouched 300.
  EXPECT_EQ(Panels(), (Strings{"Function.RefreshRoughInfo:3,240,300"}));
}

TEST_F(CounterRoomsTest, MagicGoldIsShownAsItsFlightsLandAndEachVisitStartsWithTheStore) {
  auto& room = static_cast<MagicHuntGroundRoom&>(Use(EGameRoom::MagicHuntGround));
  PlayerDataGLOBAL::SetItemNum(5, 100);
  room.Enter();
  Step();
  // Two drops before either lands: the store holds both at once, the panel neither.
  Trace().clear();
  room.S_DropItem(Drop(kMyChair, {{5, 20}}));
  room.S_DropItem(Drop(kMyChair, {{5, 30}, {2, 7}}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(5), 150);
  // The room's own number follows the store, 100 + 20 + 30, and the 50 in flight are kept beside
  // it. A second drop must add to the held amount, since replacing it would lose the first 20.
  EXPECT_EQ(room.mMagicGoldNum, 150);
  EXPECT_EQ(room.mCacheMagicGoldNum, 50);
  EXPECT_EQ(Panels(), Strings{});
  room.ItemFlyFinishedCallback(Landing(kMyChair, 5, 20));
  room.ItemFlyFinishedCallback(Landing(kMyChair, 2, 7));  // diamonds: not counted here
  room.ItemFlyFinishedCallback(Landing(kMyChair, 5, 30));
  // The first landing leaves 30 held, so 150 - 30 gives 120; the last one leaves none and gives
  // 150. The diamonds between them add no line.
  EXPECT_EQ(Panels(), (Strings{"Function.RefreshMagicHuntInfo:120", "Function.RefreshMagicHuntInfo:150"}));

  // A new visit with 500 in the store shows 500 though a flight of the last one is under way;
  // that flight's landing then leaves nothing held, never less.
  room.S_DropItem(Drop(kMyChair, {{5, 30}}));
  PlayerDataGLOBAL::SetItemNum(5, 500);
  Trace().clear();
  room.Enter();
  Step();
  EXPECT_EQ(room.mCacheMagicGoldNum, 0);
  EXPECT_EQ(Panels(), (Strings{"Function.FishChange", "Function.RefreshMagicHuntInfo:500"}));
  Trace().clear();
  room.ItemFlyFinishedCallback(Landing(kMyChair, 5, 30));
  EXPECT_EQ(room.mCacheMagicGoldNum, 0);
  // A landing of the counted item refreshes the panel even when nothing was held, so one line
  // appears with the amount unchanged.
  EXPECT_EQ(Panels(), (Strings{"Function.RefreshMagicHuntInfo:500"}));
}

TEST_F(GroundRoomsTest, GroundOneCountsOwnShotsAfterTheDayCheck) {
  ClassicsGround1Room& room = static_cast<ClassicsGround1Room&>(Use(EGameRoom::ClassicsGround1));
  TaskData_New& task = PlayerDataGLOBAL::mPlayerData->mTaskData;
  task.lGroundFire = 41;
  // Any value other than 0 would do: it lets the test see whether the daily reset has run.
  task.lDayLiveness = 8;
  // The two times are in milliseconds and lie over 1,100 days apart, so they fall on different
  // days in every time zone.
  mMain->SetServerTimeStamp(1'800'000'000'000);
  PlayerDataGLOBAL::mPlayerData->mFreshDayTime = 1'700'000'000'000;  // the last reset lies on another day
  Trace().clear();
  CMD_S_Fire other;
  other.wChair = kOther;
  // Another seat's shot must neither count nor set off the day check, so the liveness of 8
  // survives it.
  room.S_Fire(other);
  EXPECT_EQ(task.lGroundFire, 41);
  EXPECT_EQ(task.lDayLiveness, 8);
  EXPECT_EQ(Panels(), Strings{});

  CMD_S_Fire mine;
  mine.wChair = kMyChair;
  room.S_Fire(mine);
  // The reset clears the day's liveness but not the ground's shot count, which goes on from 41 to
  // 42 instead of starting again at 1.
  EXPECT_EQ(task.lGroundFire, 42);
  EXPECT_EQ(task.lDayLiveness, 0) << "the day check ran first";
  EXPECT_EQ(Panels(), (Strings{"Function.RefreshNoviceTaskInfo"}));
  room.S_Fire(mine);
  EXPECT_EQ(task.lGroundFire, 43);

  Trace().clear();
  room.S_CommonLogic(CMD_S_CommonLogic{});
  EXPECT_EQ(Panels(), (Strings{"Function.RefreshMyCostInfo"}));
  // The guide's shot with an empty own seat fires nothing and keeps the counter.
  room.Fire();
  EXPECT_EQ(task.lGroundFire, 43);
}

TEST_F(GroundRoomsTest, GroundOnesGuideShotFiresTheOwnSeat) {
  auto& socket = RoomSocketManager::Install<RecRoomSocket>();
  socket.SetStatus(RoomSocketManager::EStatus::Playing);
  ClassicsGround1Room& room = static_cast<ClassicsGround1Room&>(Use(EGameRoom::ClassicsGround1));
  // Replaces the row that Use put in, so the table, the phase and the room are all given the new
  // one before the entry.
  ZR_GroundCfg row = Ground(1, 1);
  row.MaxPlayerBullet = 20;
  Put<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{row});
  Phase().mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(1);
  room.groundCfg(row);
  PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = 10;
  PutGameScene();
  // Seats the own player before the entry. This is the difference from the previous test, where
  // the own seat was empty and the same call fired nothing.
  AddHead(kMe, kTable, kMyChair, US_PLAYING, "me|1");
  room.Enter();
  Step();
  // Hands the bullet manager one id before the shot, so the own seat has a bullet to fire.
  CMD_S_BulletID ids;
  ids.bAdd = true;
  ids.dwCache[0] = 41;
  ZR_BulletManager::Instance().AddMyBulletIDs(ids);
  room.Fire();
  // An assertion rather than an expectation, because the next line reads the first record and must
  // not run when nothing was sent.
  ASSERT_EQ(socket.mSent.size(), 1u);
  EXPECT_EQ(socket.mSent[0].what, "Fire");
}

class PirateRoomTest : public GroundRoomsTest {
 protected:
  void SetUp() override {
    GroundRoomsTest::SetUp();
    // The single price row: a ship with this ID costs 30 of item 161. Other IDs have no row, which
    // the test of own starts relies on.
    ZR_SeaRoverConfig row;
    row.ID = 2;
    row.ConsumeItemType = 161;
    row.ConsumeItemNum = 30;
    Put<ZR_SeaRoverConfigManager>(std::vector<ZR_SeaRoverConfig>{row});
    PlayerDataGLOBAL::SetItemNum(161, 100);
  }
  // The index counts from 0 while the rows count from 1, so index 1 is paid by the row with ID 2.
  static CMD_S_SeaRoverStart Start(std::uint16_t chair, std::uint16_t index) {
    CMD_S_SeaRoverStart cmd;
    cmd.wChair = chair;
    cmd.wIndex = index;
    return cmd;
  }
};

TEST_F(PirateRoomTest, AnOwnStartPaysItsRowOnly) {
  BaseRoom& room = Use(EGameRoom::ClassicsGround4);
  room.Enter();
  Step();
  room.S_DropItem(Drop(kMyChair, {{161, 10}}));
  Trace().clear();
  // Index 1 does have a price row, so the seat alone decides that nothing is paid. The next call
  // is the reverse case, the own seat with no row to pay from.
  room.S_SeaRoverStart(Start(kOther, 1));    // another seat's ship
  room.S_SeaRoverStart(Start(kMyChair, 4));  // no row 5
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(161), 110);  // the drop went to the store
  EXPECT_EQ(Panels(), Strings{});
  // The price comes off the store including the drop: 110 - 30 leaves 80. The held 10 are not
  // touched by the payment.
  room.S_SeaRoverStart(Start(kMyChair, 1));  // row 2
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(161), 80);
  // The dropped 10 still fly: the panel shows the store less them.
  EXPECT_EQ(Panels(), (Strings{"Function.RefreshGemStoneInfo2:70"}));
  // Every start reached the base's ship effect.
  EXPECT_EQ(TraceOf("Pirate.Show"), (Strings{"Pirate.Show:2,2", "Pirate.Show:1,5", "Pirate.Show:1,2"}));
}

TEST_F(PirateRoomTest, TheShipsStartBeforeLoadingRunAfterTheUpdateAndGoBeforeTheLeave) {
  Put<ZR_GroundCfgManager>(std::vector<ZR_GroundCfg>{Ground(4, 4)});
  Phase().mGroundID = 4;
  Phase().mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(4);
  Trace().clear();
  Phase().SwitchRoom(EGameRoom::ClassicsGround4);
  BaseRoom& room = ClassicsGround4Room::Instance();
  EXPECT_EQ(TraceOf("Pirate."), (Strings{"Pirate.Start"}));
  EXPECT_GT(room.loadProgress(), 0) << "the base loading routine runs after the start";
  // Lets the loading go on for a while to make sure that it does not start the ships a second
  // time.
  StepFor(1);
  EXPECT_EQ(TraceOf("Pirate.Start").size(), 1u);

  Trace().clear();
  room.Update();
  ASSERT_FALSE(Trace().empty());
  // The ships come last in the frame, after the base room's own updates; the robots' single entry
  // shows that the base update ran too.
  EXPECT_EQ(Trace().back(), "Pirate.Update");
  EXPECT_EQ(TraceOf("Robot.Update").size(), 1u);

  Trace().clear();
  Phase().SwitchRoom(EGameRoom::None);
  const auto clear = std::find(Trace().begin(), Trace().end(), "Pirate.Clear");
  const auto hide = std::find(Trace().begin(), Trace().end(), "HUD.Hide");
  // Both entries must exist before their order means anything: a missing HUD.Hide would be the end
  // iterator and let the comparison below pass.
  ASSERT_NE(clear, Trace().end());
  ASSERT_NE(hide, Trace().end());
  EXPECT_LT(clear, hide);
}

}  // namespace
}  // namespace basetest
