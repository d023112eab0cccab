// The marquee on the manual real-time clock against a scripted loopback server: the system
// schedule and its replacement, the player channel's filters and queue, the label motion,
// and a reply that comes after Clear.

#include <chrono>
#include <cmath>
#include <thread>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "lobby/BroadCastTest.h"
#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "shop/ExchangeWndController.h"
#include "widgets/UILabel.h"

namespace broadcasttest {
namespace {

using namespace std::chrono_literals;

// The reply holds one record. As the cases below show, `interval` is the seconds between copies
// and `frequency` the number of copies, with 0 giving thirty.
std::string SystemReply(const std::string& content, int interval, int frequency) {
  nlohmann::json r = {{"BroadcastType", 1}, {"Content", content}, {"IntervalTime", interval}, {"Frequency", frequency}};
  return nlohmann::json{{"Records", {r}}}.dump();
}

// `ageMs` is taken from the server's time, so a larger value means an older record: 61000 is 61
// seconds old. The nickname is passed with a suffix such as "|0", which the label leaves out.
nlohmann::json Record(std::uint32_t user, const std::string& nick, int type, std::vector<std::string> params,
                      std::int64_t ageMs = 0, nlohmann::json rewards = nlohmann::json::array()) {
  return {{"UserID", user},          {"Nickname", nick},         {"BroadCastType", type},
          {"Params", params},        {"AddTime", kServerNow - ageMs}, {"Rewards", rewards}};
}

// The extra braces make a list holding one object, so Gold(20) is a single reward that a label
// shows as "20 Gold".
nlohmann::json Gold(std::int64_t n) { return nlohmann::json::array({{{"ItemType", 1}, {"ItemNum", n}}}); }

std::string NormalReply(std::vector<nlohmann::json> records) {
  return nlohmann::json{{"Records", records}}.dump();
}

// Labels stay in the list after they finish, with state 0, so the size of the list doesn't tell
// how many are on screen.
int Moving(const std::vector<std::unique_ptr<LabelMoveEffect>>& labels) {
  int n = 0;
  for (const auto& l : labels) n += l->mState != 0;
  return n;
}

using BroadCastSystem = BroadCastTest;

TEST_F(BroadCastSystem, FrequencyZeroRepeatsThirtyTimesAndTheNextReplyReplacesTheRest) {
  ScriptSystem(SystemReply("Hello", 20, 0));
  Mgr().Start();
  const double t0 = Now();
  // One step is enough for both channels to poll, get their reply and start the first copy.
  Step(0.05);
  EXPECT_EQ(SystemPolls(), 1);
  EXPECT_EQ(NormalPolls(), 1);
  ASSERT_EQ(SystemLabels().size(), 1u);
  EXPECT_EQ(SystemLabels()[0]->mState, 1);
  EXPECT_EQ(TextOf(*SystemLabels()[0]), "Hello");
  EXPECT_TRUE(SystemShown());
  // The first copy runs; 29 wait, 20 s apart.
  const auto& queue = Mgr().mSystemBroadCastsRecords;
  ASSERT_EQ(queue.size(), 29u);
  for (std::size_t j = 0; j < queue.size(); ++j)
    EXPECT_NEAR(queue[j].StartTimeStamp, t0 + 0.05 + 20.0 * static_cast<double>(j + 1), 1e-6);

  // The second copy starts at +20 s.
  Run(19.9);
  // The clock stands at 0.05 + 19.9 = 19.95 s and the second copy is due at 20.05 s. The next 0.2
  // s carries it past that moment.
  EXPECT_EQ(queue.size(), 29u);
  Run(0.2);
  EXPECT_EQ(queue.size(), 28u);

  // The next poll goes 60 s after the reply; its record replaces every copy still waiting.
  ScriptSystem(SystemReply("Bye", 20, 2));
  // This ends at 59.95 s, just short of the poll due 60 s after the first reply; the 0.3 s that
  // follow cross it.
  Run(39.8);
  EXPECT_EQ(SystemPolls(), 1);
  Run(0.3);
  EXPECT_EQ(SystemPolls(), 2);
  ASSERT_FALSE(queue.empty());
  for (std::size_t j = 0; j < queue.size(); ++j) EXPECT_EQ(queue[j].Content, "Bye");
  // The new reply asks for two copies. The bound leaves open whether the first of them has already
  // left the queue.
  EXPECT_LE(queue.size(), 2u);
}

TEST_F(BroadCastSystem, AReplyFiveSecondsIntoACopySchedulesTheNewOneFifteenSecondsLater) {
  // Copies at +0 and +55 s; the poll at +60 s finds the second copy 5 s on its way.
  ScriptSystem(SystemReply("First", 55, 2));
  Mgr().Start();
  Step(0.05);
  // Set after the first poll was answered, so it is the second poll that gets this reply.
  ScriptSystem(SystemReply("Second", 20, 3));
  Run(59.9);
  ASSERT_EQ(SystemPolls(), 1);
  Run(0.15);
  ASSERT_EQ(SystemPolls(), 2);
  const auto& queue = Mgr().mSystemBroadCastsRecords;
  // Three copies were asked for and three wait: none starts at once, because the last copy began
  // less than one new interval ago.
  ASSERT_EQ(queue.size(), 3u);
  // The wait is the new interval less the time already run, 20 - 5 = 15 s. The clock has moved a
  // little past the reply by now, and the tolerance of 0.11 takes that in.
  EXPECT_NEAR(queue[0].StartTimeStamp - Now(), 15.0, 0.11);
  EXPECT_NEAR(queue[1].StartTimeStamp - queue[0].StartTimeStamp, 20.0, 1e-6);
  EXPECT_EQ(queue[0].Content, "Second");
  // It starts when it is due.
  Run(14.8);
  // About 74.9 s on the clock, with the copy due near 75.05 s; the last 0.3 s passes it.
  EXPECT_EQ(queue.size(), 3u);
  Run(0.3);
  EXPECT_EQ(queue.size(), 2u);
}

TEST_F(BroadCastSystem, ACopyDueWhileAnotherMovesRunsOnASecondLabel) {
  ScriptSystem(SystemReply("Again", 1, 3));
  Mgr().Start();
  Step(0.05);
  // A copy takes several seconds to cross, so with an interval of 1 s the second falls due while
  // the first is still moving. The third is due a second later, which is why two labels are
  // expected and not three.
  Run(1.0);
  EXPECT_EQ(SystemLabels().size(), 2u);
  EXPECT_EQ(Moving(SystemLabels()), 2);
  // The new label is a copy of the first one, under the same parent.
  EXPECT_EQ(SystemLabels()[1]->mGo->GetParent(), SystemLabels()[0]->mGo->GetParent());
  EXPECT_EQ(TextOf(*SystemLabels()[1]), "Again");
}

TEST_F(BroadCastSystem, ALabelOfWidthZeroCrossesIn586Hundredths) {
  ScriptSystem(SystemReply("", 100, 1));
  Mgr().Start();
  Step(0.01);
  // The reference stays good while the label list grows, since the list holds pointers to the
  // labels and not the labels themselves.
  LabelMoveEffect& label = *SystemLabels()[0];
  ASSERT_EQ(label.mState, 1);
  EXPECT_FLOAT_EQ(label.mStateStartPos.x, 293);
  EXPECT_FLOAT_EQ(label.mStateEndPos.x, -293);
  // The path from 293 to -293 is 586 units, and 5.86 s for it means 100 units a second. An empty
  // text adds no width to the distance.
  EXPECT_NEAR(label.mStateMoveTime, 5.86, 1e-6);
  Run(2.93, 0.01);
  // Half the time brings the label to the middle. At 100 units a second a step of 0.01 s moves it
  // one unit, hence the tolerance of just over 1.
  EXPECT_NEAR(label.mGo->GetLocalPosition().x, 0, 1.01);
  Run(2.91, 0.01);
  // 2.93 + 2.91 = 5.84 s, still under 5.86 s; the 0.03 s below ends the crossing at 5.87 s.
  EXPECT_NE(label.mState, 0);
  EXPECT_TRUE(SystemShown());
  Run(0.03, 0.01);
  EXPECT_EQ(label.mState, 0);
  EXPECT_FALSE(label.mGo->GetActiveSelf());
  EXPECT_FALSE(SystemShown()) << "the channel hides with its last label";
}

TEST_F(BroadCastSystem, OnlyTheFirstEntryCountsAndOnlyWhenItIsARecord) {
  const std::string hi = R"({"BroadcastType":1,"Content":"Hi","IntervalTime":5,"Frequency":1})";
  // The cases with a good first entry ignore what comes after it, and those with a bad first entry
  // don't fall through to the good one behind it.
  const struct {
    std::string records;
    std::string shown;  // empty: nothing is shown
  } cases[] = {
      {"[" + hi + "]", "Hi"},
      {"[" + hi + ",5]", "Hi"},
      {"[" + hi + R"(,{"Content":7}])", "Hi"},
      {"[" + hi + ",null]", "Hi"},
      {"[null," + hi + "]", ""},
      {"[5," + hi + "]", ""},
      {R"([{"Content":7}])", ""},
      {R"([{"Content":"Bad","Frequency":"x"},)" + hi + "]", ""},
      {"[]", ""},
      {"null", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    ScriptSystem(R"({"Records":)" + c.records + "}");
    // Start has to poll anew after the Clear that ended the previous case, or the second "Hi"
    // would not appear.
    Mgr().Start();
    Step(0.05);
    ASSERT_EQ(SystemPolls() > 0, true);
    // A label from an earlier case may still be in the list, so its state decides whether
    // something is shown, not its presence.
    const bool shown = !SystemLabels().empty() && SystemLabels()[0]->mState != 0;
    EXPECT_EQ(shown, !c.shown.empty());
    if (shown) EXPECT_EQ(TextOf(*SystemLabels()[0]), c.shown);
    // With a frequency of 1 the only copy starts at once and leaves nothing to wait; a refused
    // reply leaves nothing either.
    EXPECT_TRUE(Mgr().mSystemBroadCastsRecords.empty());
    Mgr().Clear();
  }
}

TEST_F(BroadCastSystem, PollsInFlightHoldTheirChannelForAThousandSeconds) {
  // The server keeps the requests open, so no reply can set the time of the next poll.
  Hold(true);
  Mgr().Start();
  Step(0.05);
  // Requests reach the server in real time and not on the manual clock, so their arrival has to be
  // waited for.
  ASSERT_TRUE(WaitPolls(2));
  Run(999, 1.0);
  EXPECT_EQ(SystemPolls() + NormalPolls(), 2);
  // The clock goes from 999.05 s to 1000.55 s and so passes the thousand seconds counted from the
  // first polls; both channels then ask once more.
  Run(1.5, 0.5);
  ASSERT_TRUE(WaitPolls(4));
  EXPECT_EQ(SystemPolls(), 2);
  EXPECT_EQ(NormalPolls(), 2);
}

TEST_F(BroadCastSystem, AReplyAfterClearIsNotHeard) {
  ScriptSystem(SystemReply("Late", 20, 3));
  ScriptNormal(NormalReply({Record(5, "A|0", 13, {"1"}, 0, Gold(1))}));
  Hold(true);
  Mgr().Start();
  Step(0.05);
  ASSERT_TRUE(WaitPolls(2));
  // Read while the requests are open. A reply that was still heard would set these to a new poll
  // time, so the comparison at the end would notice it.
  const double sys = Mgr().mSystemBroadCastNextGetTime;
  const double normal = Mgr().mNormalBroadCastNextGetTime;
  Mgr().Clear();
  // Released only after Clear, which makes the replies late ones.
  mServer.Release();
  const auto end = std::chrono::steady_clock::now() + 3s;
  while (engine::WebRequest::ActiveCount() > 0 && std::chrono::steady_clock::now() < end) {
    // A tick of zero lets replies be delivered while the manual clock stands still, so passing
    // time can't change what is checked. The limit of three seconds is real time.
    engine::Engine::Tick(0);
    std::this_thread::sleep_for(200us);
  }
  // Two more frames give a wrongly accepted reply the chance to show before the checks.
  Frames(2, 0);
  EXPECT_EQ(Mgr().mSystemBroadCastNextGetTime, sys);
  EXPECT_EQ(Mgr().mNormalBroadCastNextGetTime, normal);
  EXPECT_TRUE(Mgr().mSystemBroadCastsRecords.empty());
  EXPECT_EQ(Moving(SystemLabels()) + Moving(NormalLabels()), 0);
}

using BroadCastPlayer = BroadCastTest;

TEST_F(BroadCastPlayer, ARecordOlderThanAMinuteIsDropped) {
  // The two ages lie one second to either side of the limit, so this pins it to a minute.
  ScriptNormal(NormalReply({Record(5, "Old|0", 13, {"1"}, 61000, Gold(10)),
                            Record(6, "Fresh|0", 13, {"2"}, 59000, Gold(20))}));
  Mgr().Start();
  Step(0.05);
  ASSERT_EQ(Moving(NormalLabels()), 1);
  // The prefix, the nickname and the second text follow each other without a space; the spaces
  // come from the template itself.
  EXPECT_EQ(TextOf(*NormalLabels()[0]), "WINFreshT13 2 20 Gold");
  EXPECT_TRUE(Mgr().mNormalBroadCastsRecords.empty());
  EXPECT_TRUE(NormalShown());
}

TEST_F(BroadCastPlayer, TheOwnSlotWinIsShownOnceFromTheLocalRecord) {
  Texts({{104000, "WIN"}, {104093, "Slot {0}"}});
  // Slot wins are filtered by the item type the slot window is open on; 1 is gold here.
  mKingKong->mShownType = 1;
  Mgr().Start();
  Step(0.05);
  // The player's own win goes in directly and starts to move without waiting for a poll or a step.
  // The text shows the second number, 800.
  Mgr().AddNormalBroadCastRecordsForKingKongPrize(8000, 800, 1);
  ASSERT_EQ(Moving(NormalLabels()), 1);
  EXPECT_EQ(TextOf(*NormalLabels()[0]), "WINMeSlot 800");
  // The same win from the server is the player's own: dropped; another player's is queued.
  ScriptNormal(NormalReply({Record(kMe, "Me|0", 12, {"8000", "800", "1"}), Record(5, "Ann|0", 12, {"9000", "900", "1"}),
                            Record(6, "Bo|0", 12, {"9000", "900", "6"}), Record(7, "Cy|0", 12, {"x", "900", "1"})}));
  Run(30.05);
  ASSERT_EQ(NormalPolls(), 2);
  // Ann's record may still wait or may already run, so both places are added up. The player's own
  // label has to have finished by now for the sum to be one.
  ASSERT_EQ(Mgr().mNormalBroadCastsRecords.size() + static_cast<std::size_t>(Moving(NormalLabels())), 1u);
  bool seen = false;
  for (const auto& l : NormalLabels())
    if (l->mState != 0) seen = seen || TextOf(*l) == "WINAnnSlot 900";
  for (const auto& r : Mgr().mNormalBroadCastsRecords) seen = seen || r.UserID == 5;
  EXPECT_TRUE(seen);
}

TEST_F(BroadCastPlayer, AGemMazeWinOfAnotherPlayerShowsOnlyWithThatWindowOnTheSameItemType) {
  Texts({{104000, "WIN"}, {104092, "Gem {0} {1} {2}"}, {104096, "Pearl {0} {1} {2}"}});
  const std::vector<std::string> pearl = {"3", "5", "1200", "6"};
  struct Case {
    int shown;
    std::uint32_t user;
    std::vector<std::string> params;
    bool passes;
  } cases[] = {
      {0, 5, pearl, false},                  // window closed
      {1, 5, pearl, false},                  // open on gold
      {6, 5, pearl, true},                   // open on pearl
      {6, kMe, pearl, false},                // the player's own
      {1, 5, {"3", "5", "1200"}, true},      // no item type: gold
      {1, 5, {"3", "5", "1200", "x"}, true}, // not a number: gold
  };
  for (const Case& c : cases) {
    // The window's state is set before the record is added, because the filter is applied on
    // adding.
    mGemMaze->mShownType = c.shown;
    WebDtoBroadCastInfo r;
    r.UserID = c.user;
    r.BroadCastType = EBroadCastType::GemMazeBigReward;
    r.Params = c.params;
    r.AddTime = kServerNow;
    // Stops the label of the case before, which would otherwise be counted in this one.
    Mgr().Clear();
    Mgr().AddNormalBroadCastRecords({r});
    // A record that passes starts its label within the call above, so no step is needed before
    // counting.
    EXPECT_EQ(Moving(NormalLabels()), c.passes ? 1 : 0) << c.shown << " " << c.user << " " << c.params.size();
  }
}

TEST_F(BroadCastPlayer, RecordsFollowFiftyUnitsApartAndALaterReplyReplacesTheQueue) {
  ScriptNormal(NormalReply({Record(5, "A|0", 13, {"1"}, 0, Gold(1)), Record(6, "B|0", 13, {"2"}, 0, Gold(2)),
                            Record(7, "C|0", 13, {"3"}, 0, Gold(3))}));
  Mgr().Start();
  // Small steps keep the overshoot of a label's start within about one unit, which the tolerance
  // below relies on.
  Step(0.01);
  ASSERT_EQ(Moving(NormalLabels()), 1);
  EXPECT_EQ(Mgr().mNormalBroadCastsRecords.size(), 2u);
  // Each label starts when the one before it has 50 units of space behind it.
  for (std::size_t next = 1; next <= 2; ++next) {
    // The guard turns a label that never starts into a failure after 3000 steps, or 30 s on the
    // manual clock, where the loop would otherwise never end.
    int guard = 0;
    while (NormalLabels().size() <= next || NormalLabels()[next]->mState == 0) {
      ASSERT_LT(++guard, 3000);
      Step(0.01);
    }
    const LabelMoveEffect& before = *NormalLabels()[next - 1];
    const LabelMoveEffect& after = *NormalLabels()[next];
    // In state 1 a label still holds the next one back; in state 2 the next may follow.
    EXPECT_EQ(before.mState, 2);
    EXPECT_FLOAT_EQ(after.mGo->GetLocalPosition().x, 293);
    // The new label starts at 293, so the right end of the one before it should be near 243.
    EXPECT_NEAR(after.mGo->GetLocalPosition().x - RightEnd(before), 50, 1.01);
  }
  EXPECT_EQ(TextOf(*NormalLabels()[2]), "WINCT13 3 3 Gold");
  EXPECT_TRUE(Mgr().mNormalBroadCastsRecords.empty());
}

TEST_F(BroadCastPlayer, ALaterReplyReplacesTheWaitingRecords) {
  // A long text keeps the first label in its first phase past the next poll.
  Texts({{104000, "WIN"}, {104100, std::string(400, 'w') + " {0} {1} {2}"}, {100001, "Gold"}});
  ScriptNormal(NormalReply({Record(5, "A|0", 13, {"1"}, 0, Gold(1)), Record(6, "B|0", 13, {"2"}, 0, Gold(2)),
                            Record(7, "C|0", 13, {"3"}, 0, Gold(3))}));
  // Replies are handed out in the order they were scripted: the first poll gets A, B and C, and
  // the poll 30 s later gets D, E and F.
  ScriptNormal(NormalReply({Record(8, "D|0", 13, {"4"}, 0, Gold(4)), Record(9, "E|0", 13, {"5"}, 0, Gold(5)),
                            Record(10, "F|0", 13, {"6"}, 0, Gold(6))}));
  Mgr().Start();
  Step(0.05);
  // Checks the premise: at 100 units a second, 30 s moves the label 3000 units, and its right end
  // must still be outside after that.
  ASSERT_GT(RightEnd(*NormalLabels()[0]) - 293, 30 * 100) << "the text is not long enough for this case";
  Run(30.05);
  ASSERT_EQ(NormalPolls(), 2);
  EXPECT_EQ(NormalLabels()[0]->mState, 1);
  const auto& queue = Mgr().mNormalBroadCastsRecords;
  // The first label still blocks the channel, so B and C never started and none of D, E and F has
  // either. Three waiting records therefore mean that the old ones were replaced and not added to.
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0].Nickname, "D|0");
  EXPECT_EQ(queue[2].Nickname, "F|0");
}

TEST_F(BroadCastPlayer, ARecordThatGivesNoTextIsSkipped) {
  Texts({{104000, "WIN"}, {104001, "T1 {0} {1} {2} {3}{4}{5}"}, {104100, "T13 {0} {1} {2}"}, {100001, "Gold"}});
  // The first record is of type 1, which needs two parameters and gets one, so it has no text. It
  // must not hold up the channel: the second starts in its place at once.
  ScriptNormal(NormalReply({Record(5, "A|0", 1, {"1"}, 0, Gold(1)), Record(6, "B|0", 13, {"2"}, 0, Gold(2))}));
  Mgr().Start();
  Step(0.05);
  ASSERT_EQ(Moving(NormalLabels()), 1);
  EXPECT_EQ(TextOf(*NormalLabels()[0]), "WINBT13 2 2 Gold");
  EXPECT_TRUE(Mgr().mNormalBroadCastsRecords.empty());
}

TEST_F(BroadCastPlayer, ValuesThatLookLikePlaceholdersOrMarkupAreShownAsTyped) {
  Texts({{104000, "WIN"}, {104022, "Got {0}{1}{2}"}, {104031, "Lot {0} {1} {2}{3}{4}"}, {801, "L1"}, {100001, "Gold"}});
  Http_ExchangeConfigs configs;
  configs.Configs[7].ID = 7;
  // The name looks like placeholders on purpose. It would be altered if text already filled in
  // were searched for placeholders again.
  configs.Configs[7].Name = "{0}{1}";
  configs.Configs[7].ConsumeItem = Http_ItemBase(4, 10);
  ExchangeWndController::mHttp_ExchangeConfigs = configs;
  ScriptNormal(NormalReply({Record(5, "{0}[ff0000]x|0", 3, {"7"}, 0), Record(6, "B|0", 4, {"{0}"}, 0, Gold(5))}));
  Mgr().Start();
  Step(0.01);
  ASSERT_EQ(Moving(NormalLabels()), 1);
  const LabelMoveEffect& label = *NormalLabels()[0];
  // The colour code comes out as plain characters, so a nickname can't change how the label is
  // drawn.
  EXPECT_EQ(label.mNickName->GetPrintedText(), "{0}[ff0000]x");
  // The name goes into the first slot and the other two are filled with nothing, which leaves the
  // name's own braces untouched.
  EXPECT_EQ(label.mLabel2->GetText(), "Got {0}{1}");
  // The lottery's kind is not a number: the text of any other value.
  int guard = 0;
  // The second record waits for the first to make room, so the clock is stepped until it moves,
  // for at most 50 s.
  while (NormalLabels().size() < 2 || NormalLabels()[1]->mState == 0) {
    ASSERT_LT(++guard, 5000);
    Step(0.01);
  }
  EXPECT_EQ(NormalLabels()[1]->mLabel2->GetText(), "Lot L1 5 Gold");
}

TEST_F(BroadCastPlayer, ClearHidesEverythingAndKeepsThePollTimes) {
  ScriptNormal(NormalReply({Record(5, "A|0", 13, {"1"}, 0, Gold(1)), Record(6, "B|0", 13, {"2"}, 0, Gold(2))}));
  ScriptSystem(SystemReply("Hi", 20, 3));
  Mgr().Start();
  Step(0.05);
  // Taken before Clear, to show that stopping leaves the poll times alone.
  const double sys = Mgr().mSystemBroadCastNextGetTime;
  const double normal = Mgr().mNormalBroadCastNextGetTime;
  Mgr().Clear();
  EXPECT_EQ(Moving(NormalLabels()) + Moving(SystemLabels()), 0);
  EXPECT_FALSE(NormalShown());
  EXPECT_FALSE(SystemShown());
  EXPECT_TRUE(Mgr().mNormalBroadCastsRecords.empty());
  EXPECT_TRUE(Mgr().mSystemBroadCastsRecords.empty());
  EXPECT_EQ(Mgr().mSystemBroadCastNextGetTime, sys);
  EXPECT_EQ(Mgr().mNormalBroadCastNextGetTime, normal);
  // 100 s would carry a running system channel past its poll at 60 s, so a count still at 1 shows
  // that it has stopped.
  Run(100, 1.0);
  EXPECT_EQ(SystemPolls(), 1) << "a stopped marquee does not poll";
}

// --- the second text ---

class BroadCastText : public BroadCastTest {
 protected:
  void SetUp() override {
    BroadCastTest::SetUp();
    // Each template has its own tag, such as T3c and T3r, so the finished text shows which one was
    // chosen as well as what was filled in.
    Texts({{104001, "T1 {0} {1} {2} {3}{4}{5}"},
           {104011, "T2 {0} {1} {2} {3}{4}{5}"},
           {104021, "T3c {0}{1}{2}"},
           {104022, "T3r {0}{1}{2}"},
           {104031, "T4 {0} {1} {2}{3}{4}"},
           {104041, "T5 {0} {1} {2}{3}{4}"},
           {104051, "T6 {0} {1} {2} {3}{4}{5}"},
           {104061, "T7 {0} {1} {2}{3}{4}"},
           {104071, "T8 {0} {1} {2} {3}{4}{5}"},
           {104081, "T9 {0} {1} {2} {3}{4}{5}"},
           {104091, "T10 {0}"},
           {104092, "T11g {0} {1} {2}"},
           {104096, "T11p {0} {1} {2}"},
           {104093, "T12g1 {0}"},
           {104094, "T12g2 {0}"},
           {104095, "T12g3 {0}"},
           {104097, "T12p1 {0}"},
           {104098, "T12p2 {0}"},
           {104099, "T12p3 {0}"},
           {104100, "T13 {0} {1} {2}"},
           {801, "L1"},
           {802, "L2"},
           {103001, "Novice"},
           {103003, "Jack"},
           {103004, "Stone"},
           {103007, "Magic"},
           {103101, "Lose"},
           {103102, "Win"},
           {103103, "Other"},
           {103205, "Five"},
           {103206, "NotFive"},
           {100001, "Gold"},
           {100002, "Diamond"}});
    Http_ExchangeConfigs configs;
    auto row = [&](int id, const char* name, int consume) {
      configs.Configs[id].ID = id;
      configs.Configs[id].Name = name;
      configs.Configs[id].ConsumeItem = Http_ItemBase(consume, 1);
    };
    // The consume type chooses the exchange text: 4 gives T3r, 3 gives T3c and another value, as
    // in row 9, gives no text.
    row(7, "Phone", 4);
    row(8, "Card", 3);
    row(9, "Odd", 1);
    // The configurations are static and one test below resets them, so they are filled again
    // before each test.
    ExchangeWndController::mHttp_ExchangeConfigs = configs;
  }
};

TEST_F(BroadCastText, EachTypeFillsItsTemplateInItsOrder) {
  const std::vector<RewardItemBase> gold = {RewardItemBase(1, 500, false)};
  // Two rewards bring out the joined form of types 5 and 6, "500Gold、3Diamond", where amount and
  // name stand together; the other types put a space between them.
  const std::vector<RewardItemBase> two = {RewardItemBase(1, 500, false), RewardItemBase(2, 3, false)};
  const std::vector<RewardItemBase> none;
  struct Case {
    int type;
    std::vector<std::string> params;
    std::vector<RewardItemBase> rewards;
    // nullopt means that the record is to be skipped, which differs from a text with an empty
    // part, such as "T5 Stone Lose " with its closing space.
    std::optional<std::string> text;
  } cases[] = {
      {1, {"1", "10"}, gold, "T1 Novice Shark 500 Gold"},
      {1, {"1"}, gold, std::nullopt},  // no fish
      {1, {"1", "10"}, none, std::nullopt},  // no reward
      {1, {"one", "10"}, gold, std::nullopt},  // not a number
      {2, {"2", "10"}, gold, "T2 Diamond Shark 500 Gold"},
      {3, {"7"}, none, "T3r Phone"},
      {3, {"8"}, none, "T3c Card"},
      {3, {"9"}, none, std::nullopt},  // another consume type
      {3, {"70"}, none, std::nullopt},  // no such row
      {4, {"2"}, gold, "T4 L2 500 Gold"},
      {4, {"9"}, gold, "T4 L1 500 Gold"},
      {5, {"1"}, two, "T5 Stone Win 500Gold、3Diamond"},
      {5, {"0"}, none, "T5 Stone Lose "},
      {6, {"x", "7", "5"}, gold, "T6 Stone Other Five 500Gold"},
      {6, {"x", "0", "4"}, two, "T6 Stone Lose NotFive 500Gold、3Diamond"},
      {6, {"x", "0"}, two, std::nullopt},
      {7, {}, {RewardItemBase(2, 3, false)}, "T7 Magic 3 Diamond"},
      {8, {"0", "2"}, gold, "T8 Jack Diamond 500 Gold"},
      {9, {"0", "10"}, gold, "T9 Jack Shark 500 Gold"},
      {10, {}, none, "T10 8888"},
      {11, {"3", "5", "1200"}, none, "T11g 3 5 1200"},
      {11, {"3", "5", "1200", "6"}, none, "T11p 3 5 1200"},
      {11, {"3", "5", "1200", "1"}, none, "T11g 3 5 1200"},
      {11, {"3", "5"}, none, std::nullopt},
      {12, {"8000", "800"}, none, "T12g1 800"},
      {12, {"16000", "1600", "1"}, none, "T12g2 1600"},
      {12, {"32000", "3200"}, none, "T12g3 3200"},
      {12, {"8000", "800", "6"}, none, "T12p1 800"},
      {12, {"16000", "1600", "6"}, none, "T12p2 1600"},
      {12, {"32000", "9000000000", "6"}, none, "T12p3 9000000000"},
      {12, {"8000"}, none, std::nullopt},
      {13, {"4"}, {RewardItemBase(1, 1234567, false)}, "T13 4 1,234,567 Gold"},
      {13, {"4"}, none, std::nullopt},
      {14, {"4"}, gold, std::nullopt},
  };
  // For type 12 the first parameter picks the level (8000, 16000 or 32000), the third the item
  // type, gold if absent, and the second is printed. The 9000000000 is there because it doesn't
  // fit in 32 bits.
  for (const Case& c : cases) {
    // The function is static and takes all its input as arguments or from the static tables, so no
    // marquee has to run here.
    EXPECT_EQ(ZR_BroadCastManager::GetNormalBroadCastLabel2(static_cast<EBroadCastType>(c.type), c.params, c.rewards),
              c.text)
        << "type " << c.type << " with " << c.params.size() << " parameters";
  }
}

TEST_F(BroadCastText, ATemplateWithoutTextGivesNone) {
  // Replaces the whole table of SetUp, so the template for this type has no text although its
  // parameter and reward are valid.
  Texts({{100001, "Gold"}});
  EXPECT_EQ(ZR_BroadCastManager::GetNormalBroadCastLabel2(EBroadCastType::LuckyTreasureReward, {"4"},
                                                          {RewardItemBase(1, 5, false)}),
            std::nullopt);
  // With no configurations loaded at all, the lookup must end in no text just as an unknown row
  // does.
  ExchangeWndController::mHttp_ExchangeConfigs.reset();
  EXPECT_EQ(ZR_BroadCastManager::GetNormalBroadCastLabel2(EBroadCastType::MallExchange, {"7"}, {}), std::nullopt);
}

}  // namespace
}  // namespace broadcasttest
