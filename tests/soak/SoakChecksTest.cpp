// The soak's checks on small fixtures: a run that passes, and one broken thing at a time,
// each named as the first failed check with what it found. The fixture's player gave one
// gift and received one (only what it gave counts), and made one exchange on two taps. Its
// views: at the table, back in the lobby, after the purchase, the mail, the gift, and after
// the exchange, whose answer was still on its way (the account has booked it, the client
// not yet).

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testserver/SoakChecks.h"

namespace {

using testserver::RunSoakChecks;
using testserver::SoakInput;
using Json = nlohmann::json;

// Built anew on each call, so a case can edit its own copy and leave the next one whole. The
// player is the account with user id 10001, the scripted one its friend. Gift 11 stands in the
// records of both, because gifts-once looks it up on the friend's side too; gift 13 went the other
// way and must not raise the count of gifts given.
Json Records() {
  // The entries depend on each other. O1 has two answers but one with errorCode 0, so it was
  // credited once; the refused gift of 99 does not count either. Reward mails are 3, 7 and 9: mail
  // 4 has no attachment, mail 8 another emailType, and 9, the newest, may stay untaken. A
  // booking's items are whole holdings, not changes, so booking 7 agrees with the account's own
  // items. The broken cases reach orders, mails, answers and bookings by index: an entry put in
  // the middle shifts them.
  return Json::parse(R"({
    "accounts": [{
      "account": "machine-1", "userID": 10001, "gameID": 20001,
      "items": {"1": 512000, "2": 9, "5": 1},
      "orders": [
        {"orderInfo": "O1", "payType": 2, "shopID": 1, "paid": true, "collected": true, "rewards": []},
        {"orderInfo": "O2", "payType": 2, "shopID": 1, "paid": true, "collected": true, "rewards": []}],
      "mails": [
        {"recordID": 3, "emailType": 1, "hasAttachment": true, "taken": true, "items": []},
        {"recordID": 4, "emailType": 1, "hasAttachment": false, "taken": false, "items": []},
        {"recordID": 7, "emailType": 1, "hasAttachment": true, "taken": true, "items": []},
        {"recordID": 8, "emailType": 2, "hasAttachment": true, "taken": false, "items": []},
        {"recordID": 9, "emailType": 1, "hasAttachment": true, "taken": false, "items": []}],
      "gifts": [
        {"RecordID": 11, "GiverGameID": 20001, "GetterGameID": 30001, "Items": [{"ItemType": 101, "ItemNum": 1, "BindFlag": false}]},
        {"RecordID": 13, "GiverGameID": 30001, "GetterGameID": 20001, "Items": [{"ItemType": 101, "ItemNum": 4, "BindFlag": false}]}],
      "exchanged": {"1": 1},
      "exchanges": [{"recordID": 12, "shopID": 1, "orderNo": "TS1000012"}]},
     {"account": "partner", "userID": 30001, "gameID": 30001, "scripted": true, "items": {},
      "orders": [], "mails": [], "exchanged": {}, "exchanges": [],
      "gifts": [
        {"RecordID": 11, "GiverGameID": 20001, "GetterGameID": 30001, "Items": [{"ItemType": 101, "ItemNum": 1, "BindFlag": false}]},
        {"RecordID": 13, "GiverGameID": 30001, "GetterGameID": 20001, "Items": [{"ItemType": 101, "ItemNum": 4, "BindFlag": false}]}]}],
    "answers": [
      {"action": 2000, "errorCode": 0, "status": 200, "data": {"OrderInfo": "O1"}},
      {"action": 2000, "errorCode": 1034, "status": 200, "data": {"OrderInfo": "O1"}},
      {"action": 2000, "errorCode": 0, "status": 200, "data": {"OrderInfo": "O2"}},
      {"action": 2102, "errorCode": 0, "status": 200, "data": {"EmailType": 1, "RecordIds": [3]}},
      {"action": 2102, "errorCode": 0, "status": 200, "data": {"EmailType": 1, "RecordIds": [7]}},
      {"action": 60, "errorCode": 0, "status": 200, "data": {"FriendID": 30001, "ItemType": 101, "ItemCount": 1}},
      {"action": 60, "errorCode": 1004, "status": 200, "data": {"FriendID": 30001, "ItemType": 101, "ItemCount": 99}},
      {"action": 1031, "errorCode": 0, "status": 200, "data": {"ShopID": 1}}],
    "bookings": [
      {"seq": 1, "ms": 1000, "userID": 10001, "action": 1, "items": {"1": 500000, "2": 9, "5": 1}},
      {"seq": 2, "ms": 1200, "userID": 30001, "action": 1, "items": {"1": 10}},
      {"seq": 3, "ms": 2000, "userID": 10001, "action": 0, "items": {"1": 510000, "2": 9, "5": 1}},
      {"seq": 4, "ms": 3000, "userID": 10001, "action": 2000, "items": {"1": 511000, "2": 9, "5": 1}},
      {"seq": 5, "ms": 4000, "userID": 10001, "action": 2102, "items": {"1": 513000, "2": 12, "5": 1, "101": 1}},
      {"seq": 6, "ms": 5000, "userID": 10001, "action": 60, "items": {"1": 513000, "2": 12, "5": 1, "101": 0}},
      {"seq": 7, "ms": 6000, "userID": 10001, "action": 1031, "items": {"1": 512000, "2": 9, "5": 1, "101": 0}}],
    "faults": {}
  })");
}

// Agrees with the player's account item by item. Item 101 is missing here although the last
// booking lists it as 0: a missing item counts as 0, which is also how the case that lacks item 5
// gets its "holds 0".
const char* kState = R"({"userID": 10001, "gameID": 20001, "items": {"1": 512000, "2": 9, "5": 1}})";

// One line a view: {"view", "line", "ms", ...}; the moment and the items vary.
std::string View(int n, int line, int ms, const char* rest) {
  return "{\"view\": " + std::to_string(n) + ", \"line\": " + std::to_string(line) + ", \"ms\": " +
         std::to_string(ms) + ", \"userID\": 10001, " + rest + "}\n";
}

// Each view comes 500 ms after a booking of the player and is compared with the player's latest
// one by then. View 3 at 3500 meets booking 4 of 3000, both with 511000 coins. View 1 at 1500
// meets booking 1, not booking 2 of 1200, which is the friend's.
std::string Views() {
  // Two views differ from their booking and still pass. View 1 holds 505300 coins against 500000
  // booked, since coins are not held against the booking at the table; its HUD label must still
  // equal what the client holds. View 6 holds 513000 and 12, the amounts of booking 6, while
  // booking 7 already says 512000 and 9: the waiting action 1031 is the one booking 7 names, so it
  // explains the gap.
  return View(1, 40, 1500,
              R"("replaced": true, "atTable": true, "hudCoins": "505,300", "items": {"1": 505300, "2": 9, "5": 1})") +
         View(2, 48, 2500,
              R"("replaced": false, "lobbyCoins": "510,000", "lobbyDiamonds": "9", "items": {"1": 510000, "2": 9, "5": 1})") +
         View(3, 62, 3500, R"("items": {"1": 511000, "2": 9, "5": 1})") +
         View(4, 72, 4500, R"("items": {"1": 513000, "2": 12, "5": 1, "101": 1})") +
         View(5, 86, 5500, R"("items": {"1": 513000, "2": 12, "5": 1})") +
         View(6, 99, 6500, R"("waiting": {"1031": 1}, "items": {"1": 513000, "2": 12, "5": 1})");
}

// The expected figures are read off these lines. Play followed by Sync, with no None between, is
// the one room reconnection. The memory baseline is the second print, not the first: 109000
// against 100000 is +9% and passes, while the broken case's 111000 is +11.0% and fails. One
// confirmation tap covers the one gift given, and two exchange taps are more than enough for one
// exchange.
const char* kClientLog =
    "fishclient: resident memory 90000 kB\n"
    "fishclient: frame 900, chair 0 caught fish 3 (kind 1) for 2 coins, its coins 500301\n"
    "fishclient: frame 940, room status Play\n"
    "fishclient: step catch-coins 5: done\n"
    "fishclient: frame 950, room status Sync\n"
    "fishclient: dismissed SysMessageWnd/MessageBox/NormalMsg1/BtnOk, time 1\n"
    "fishclient: resident memory 100000 kB\n"
    "fishclient: step click FriendGiveItemWnd/SecondSurePanel/MessageBox/BtnOk: done\n"
    "fishclient: step click ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn: done\n"
    "fishclient: loop pass 1 ended, 70.0 s of 120\n"
    "fishclient: step click ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn: done\n"
    "fishclient: resident memory 104000 kB\n"
    "fishclient: loop pass 2 ended, 140.0 s of 120\n"
    "fishclient: resident memory 109000 kB\n";

// The fault count comes from these lines: the records' "faults" object is empty, and clearing this
// log gives "0 faults". The wording after "#" is what the fault proxy logs, so a change of its
// messages has to be followed here. Three proxies with one fault each add up to 3, and kinds that
// never struck are left out of the figure.
const char* kServerLog =
    "fishtestserver: fault proxy room t=20.924 s #1 fault delay: holds an answer of 8 bytes for 400 ms\n"
    "fishtestserver: fault proxy web t=86.186 s #74 fault drop: drops an answer of 120 bytes and closes\n"
    "fishtestserver: fault proxy hall t=90.000 s #3 fault cut: cuts at byte 3 of 20 (mid-head)\n";

// The common start of the tests: each takes its own copy and changes one thing. The exit code
// keeps its default, which has to count as a good end for this input to pass.
SoakInput Passing() {
  SoakInput in;
  // The checks take the records as text, so edits are made on the parsed JSON and written out
  // again; the last test can then hand in text that is no JSON at all.
  in.records = Records().dump();
  in.state = kState;
  in.views = Views();
  in.clientLog = kClientLog;
  in.serverLog = kServerLog;
  return in;
}

TEST(SoakChecksTest, AHealthyRunPassesEveryCheckWithItsFigures) {
  const testserver::SoakReport report = RunSoakChecks(Passing());
  // Goes over all checks before asking for the first failure, so a broken fixture shows every
  // check it upsets and not just one.
  for (const auto& c : report.checks) EXPECT_TRUE(c.passed) << c.name << ": " << c.detail;
  EXPECT_EQ(report.FirstFailure(), nullptr);
  // Ten is also the number of different check names in the broken cases below. A new check changes
  // this count and wants a broken case of its own.
  ASSERT_EQ(report.checks.size(), 10u);
  // Compares whole lines, so a changed word or number in a figure fails, unlike the broken cases,
  // which look for a part of the detail.
  const auto has = [&](const std::string& line) {
    for (const auto& f : report.figures)
      if (f == line) return true;
    return false;
  };
  EXPECT_TRUE(has("faults injected: 3 (cut 1, delay 1, drop 1)"));
  EXPECT_TRUE(has("loop passes: 2"));
  EXPECT_TRUE(has("room reconnections: 1"));
  EXPECT_TRUE(has("catch-coins: 1 passed, 0 missed after the room socket came back"));
  EXPECT_TRUE(has("client views: 6, 1 of them by an answer on its way or lost"));
  // View 6 is the one explained view counted in the line above: its waiting action 1031 matches
  // the action of booking 7.
  EXPECT_TRUE(has("client view explained: view 6 (script line 99): action 1031 booked as 7"));
  EXPECT_TRUE(has("orders taken: 2, credited 2"));
  EXPECT_TRUE(has("reward mails: 3, taken 2"));
  EXPECT_TRUE(has("gifts given: 1 of 1 confirmed"));
  // Fewer exchanges than taps is no failure, as a tap may bring no grant; more exchanges than taps
  // is.
  EXPECT_TRUE(has("exchanges: 1 of 2 tapped"));
  EXPECT_TRUE(has("resident memory: 90000 kB before the loop, 100000 kB after its first pass, 109000 kB at the end"));
}

// A catch-coins miss at a table whose room socket came back while the player sat at it (the
// fixture's table went back to its sync) is the lost connection's: its pass recovers and the
// check passes, naming it. The same miss at the next table, the socket never lost there, fails
// (the broken cases below).
TEST(SoakChecksTest, ACatchCoinsMissAfterTheRoomSocketCameBackIsExplained) {
  SoakInput in = Passing();
  // These lines follow the fixture's "room status Sync" of frame 950. Sync then Play, with no None
  // between, means the player is still at the same table after the socket came back, so the miss
  // is put down to the lost connection. One recovered pass of two also leaves faults-injected
  // content.
  in.clientLog += "fishclient: frame 960, room status Play\n"
                  "fishclient: loop pass 2 recovers (1 so far) after script line 123 (catch-coins 5): the HUD's "
                  "own coin label shows 703,673, the server's count after the last catch is 703674\n";
  const testserver::SoakReport report = RunSoakChecks(in);
  // The streamed message is evaluated only when the expectation fails, so the null pointer of a
  // passing run is never dereferenced.
  EXPECT_EQ(report.FirstFailure(), nullptr) << report.FirstFailure()->name << ": " << report.FirstFailure()->detail;
  bool named = false;
  // The one passed is the fixture's own catch-coins step; the miss is counted beside it and does
  // not replace it.
  for (const auto& f : report.figures) named = named || f == "catch-coins: 1 passed, 1 missed after the room socket came back";
  EXPECT_TRUE(named);
}

// One way to spoil the passing input, with the check that has to report it first. Checks after
// that one may fail as well; the test does not look at them.
struct BrokenCase {
  const char* what;
  // A std::function, because the table mixes plain lambdas with those made by the helpers
  // `records` and `view`, which carry captures.
  std::function<void(SoakInput&)> breakIt;
  const char* check;
  const char* detail;  // a part of the failed check's detail
};

TEST(SoakChecksTest, EachBrokenThingIsNamedAsTheFirstFailedCheck) {
  // Turns an edit of the JSON into an edit of the input. The inner lambda keeps `edit` by copy: it
  // runs in the loop at the end of the test, long after the argument passed here is gone.
  const auto records = [](const std::function<void(Json&)>& edit) {
    return [edit](SoakInput& in) {
      Json r = Records();
      edit(r);
      in.records = r.dump();
    };
  };
  // The view of that number replaced by one with these fields.
  const auto view = [](int n, const char* rest) {
    // Keeps `rest` as a bare pointer, so it has to be a string literal or something else that
    // outlives the table.
    return [n, rest](SoakInput& in) {
      std::string out;
      int i = 0;
      for (std::size_t pos = 0; pos < in.views.size();) {
        // Takes the line with its newline, so the copied lines join up again unchanged. Each line
        // must end in one: without it, npos + 1 wraps to 0 and the loop would start over.
        const std::size_t end = in.views.find('\n', pos) + 1;
        const std::string line = in.views.substr(pos, end - pos);
        const int line_no[] = {40, 48, 62, 72, 86, 99};
        const int ms[] = {1500, 2500, 3500, 4500, 5500, 6500};
        // `i` counts from 1, like the view numbers. The comparison binds tighter than the choice,
        // so the new view is taken when the count reaches n and the old line otherwise.
        out += ++i == n ? View(n, line_no[n - 1], ms[n - 1], rest) : line;
        pos = end;
      }
      in.views = out;
    };
  };
  // The cases stand in groups by check. Among the views, an open request excuses only its own
  // booking: waiting action 60 does not explain booking 7, which is action 1031, and a lost 1031
  // does not explain 514000, which is neither the 513000 before that booking nor the 512000 after
  // it. On the pearl ground hudItem names the item that the label counts, so 505,300 is held
  // against the 700 of item 6.
  const BrokenCase cases[] = {
      {"a step ran out of time",
       [](SoakInput& in) {
         // With both a stuck step and a bad exit code, the detail has to name the script line,
         // which says more; the next case has the exit code alone.
         in.clientLog += "fishclient: script line 67 (ground 21): not reached within 7200 frames and 120 s\n";
         in.clientExitCode = 1;
       },
       "no-stuck-wait", "script line 67 (ground 21)"},
      {"the client ended badly", [](SoakInput& in) { in.clientExitCode = 143; }, "no-stuck-wait", "exit code 143"},
      {"the sanitizer spoke",
       [](SoakInput& in) { in.clientLog += "==1==ERROR: LeakSanitizer: detected memory leaks\n"; },
       "no-stuck-wait", "LeakSanitizer"},
      {"no faults", [](SoakInput& in) { in.serverLog.clear(); }, "faults-injected", "0 faults"},
      {"one loop pass only",
       [](SoakInput& in) {
         // Replaces the whole log, so the catch-coins step, the taps and all but one memory print
         // go too. The check on faults and passes must still be the first one named.
         in.clientLog = "fishclient: resident memory 1 kB\nfishclient: loop pass 1 ended, 200.0 s of 120\n";
       },
       "faults-injected", "over 1 loop passes"},
      {"every pass recovered",
       [](SoakInput& in) {
         // Passes 1 and 2 are the fixture's only ones, so none is left that ran through without
         // recovering.
         in.clientLog += "fishclient: loop pass 1 recovers (1 so far) after script line 40 (find X): ...\n"
                         "fishclient: loop pass 2 recovers (2 so far) after script line 40 (find X): ...\n";
       },
       "faults-injected", "2 of them recovered"},
      {"a HUD miss hidden by its pass's recovery",
       [](SoakInput& in) {
         // None and then Play is a new table, and the earlier Sync does not carry over to it. This
         // miss therefore fails although the message is the one that the test above accepts, and
         // although another catch-coins step passed.
         in.clientLog += "fishclient: frame 2000, room status None\nfishclient: frame 2100, room status Play\n"
                         "fishclient: loop pass 2 recovers (1 so far) after script line 123 (catch-coins 5): the "
                         "HUD's own coin label shows 703,673, the server's count after the last catch is 703674\n";
       },
       "catch-coins", "script line 123 (catch-coins 5): the HUD's own coin label shows 703,673"},
      {"no catch-coins step came through",
       [](SoakInput& in) {
         // The text must match a line of kClientLog exactly: if find returned npos, erase would
         // throw.
         const std::string done = "fishclient: step catch-coins 5: done\n";
         in.clientLog.erase(in.clientLog.find(done), done.size());
       },
       "catch-coins", "no catch-coins step came through"},
      {"the client holds more coins",
       [](SoakInput& in) { in.state = R"({"userID": 10001, "items": {"1": 512100, "2": 9, "5": 1}})"; },
       "items-match", "item 1: the client holds 512100, the account 512000"},
      {"the client lacks an item",
       [](SoakInput& in) { in.state = R"({"userID": 10001, "items": {"1": 512000, "2": 9}})"; }, "items-match",
       "item 5: the client holds 0, the account 1"},
      {"no state", [](SoakInput& in) { in.state.clear(); }, "items-match", "no readable state"},
      {"another user", [](SoakInput& in) { in.state = R"({"userID": 5, "items": {}})"; }, "items-match",
       "no account of the client's user id 5"},
      {"coins credited twice on the client only", view(3, R"("items": {"1": 512000, "2": 9, "5": 1})"),
       "client-matches", "view 3 (script line 62): item 1: the client holds 512000, the account 511000 (booking 4)"},
      {"a purchase shown but never granted",
       records([](Json& r) {
         // Index 3 is the booking with seq 4. Without it the latest one before view 3 is booking 3
         // with 510000, against the 511000 that the client shows.
         r["bookings"].erase(3);  // the order's reward was never booked
       }),
       "client-matches", "view 3 (script line 62): item 1: the client holds 511000, the account 510000 (booking 3)"},
      {"an item given away but still held",
       view(5, R"("items": {"1": 513000, "2": 12, "5": 1, "101": 1})"), "client-matches",
       "view 5 (script line 86): item 101: the client holds 1, the account 0 (booking 6), with no request"},
      {"a difference that the request on its way does not explain",
       view(6, R"("waiting": {"60": 1}, "items": {"1": 513000, "2": 12, "5": 1})"), "client-matches",
       "item 1: the client holds 513000, the account 512000 (booking 7), which no booking of the requests named "
       "(action 60) explains"},
      {"a lost answer explains only what it booked",
       view(6, R"("unanswered": {"1031": 1}, "items": {"1": 514000, "2": 12, "5": 1})"), "client-matches",
       "item 1: the client holds 514000, the account 512000"},
      {"the lobby's label shows other coins than the client holds",
       view(2, R"("lobbyCoins": "510,100", "items": {"1": 510000, "2": 9, "5": 1})"), "client-matches",
       "view 2 (script line 48): the lobby's gold label shows \"510,100\", the client holds 510000"},
      {"the HUD's label shows other coins than the client holds",
       view(1, R"("replaced": true, "atTable": true, "hudCoins": "505,000", "items": {"1": 505300, "2": 9, "5": 1})"),
       "client-matches", "the HUD's own coin label shows \"505,000\", the client holds 505300"},
      {"the pearl ground's HUD label counts pearls",
       view(1, R"("atTable": true, "hudItem": 6, "hudCoins": "505,300", "items": {"1": 505300, "2": 9, "5": 1, "6": 700})"),
       "client-matches", "the HUD's own coin label shows \"505,300\", the client holds 700"},
      {"at the table the other items still count",
       view(1, R"("atTable": true, "items": {"1": 1, "2": 1, "5": 2})"), "client-matches",
       "view 1 (script line 40): item 5: the client holds 2, the account 1 (booking 1)"},
      {"a view before the server booked anything", records([](Json& r) { r["bookings"][0]["ms"] = 1600; }),
       "client-matches", "view 1 (script line 40): the server booked nothing for user 10001 by then"},
      {"no views", [](SoakInput& in) { in.views.clear(); }, "client-matches", "the client wrote no view"},
      {"a view that does not read", [](SoakInput& in) { in.views += "{\n"; }, "client-matches",
       "view line 7 does not read as JSON"},
      {"a paid order left uncredited", records([](Json& r) { r["accounts"][0]["orders"][1]["collected"] = false; }),
       "orders-once", "order O2 was paid but never credited"},
      {"an order credited twice",
       records([](Json& r) {
         // A second answer with errorCode 0 for O2 is what makes the double credit. The repeated
         // answer for O1 in the fixture has another code and does no harm.
         r["answers"].push_back({{"action", 2000}, {"errorCode", 0}, {"status", 200}, {"data", {{"OrderInfo", "O2"}}}});
       }),
       "orders-once", "order O2 was credited by 2 answers"},
      {"no order at all", records([](Json& r) { r["accounts"][0]["orders"] = Json::array(); }), "orders-once",
       "the server took no order"},
      {"a mail granted twice",
       records([](Json& r) {
         // The braces around 3 make a JSON array of one number, the same form as RecordIds in the
         // fixture.
         r["answers"].push_back(
             {{"action", 2102}, {"errorCode", 0}, {"status", 200}, {"data", {{"EmailType", 1}, {"RecordIds", {3}}}}});
       }),
       "mail-rewards-once", "mail 3 was granted by 2 answers"},
      {"an older mail's reward lost", records([](Json& r) { r["accounts"][0]["mails"][2]["taken"] = false; }),
       "mail-rewards-once", "the reward of mail 7 was never taken"},
      {"a gift granted twice for one confirmation",
       records([](Json& r) {
         // Copied out first, so the new id below goes to the copy and gift 11 stays as it was.
         Json gift = r["accounts"][0]["gifts"][0];
         gift["RecordID"] = 21;
         // The second gift goes into both accounts and gets its own granted answer. Answers,
         // bookings and the friend's records then agree at 2 each, and the single confirmation tap
         // is all that is left to contradict them.
         r["accounts"][0]["gifts"].push_back(gift);
         r["accounts"][1]["gifts"].push_back(gift);
         r["answers"].push_back(
             {{"action", 60}, {"errorCode", 0}, {"status", 200}, {"data", {{"FriendID", 30001}, {"ItemType", 101}, {"ItemCount", 1}}}});
       }),
       "gifts-once", "2 gifts granted for 1 confirmations"},
      {"a gift that never reached the friend",
       records([](Json& r) { r["accounts"][1]["gifts"].erase(0); }), "gifts-once",
       "gift 11 left the player but is not in the records of 30001"},
      {"a gift granted but not booked",
       records([](Json& r) { r["accounts"][0]["gifts"].erase(0); }), "gifts-once", "1 gift answers granted, 0 gifts booked"},
      {"a gift booked with other items",
       records([](Json& r) { r["accounts"][0]["gifts"][0]["Items"][0]["ItemNum"] = 2; }), "gifts-once",
       "other items than their requests named"},
      {"no gift at all",
       records([](Json& r) {
         r["accounts"][0]["gifts"].erase(0);
         // Index 5 is the granted gift answer; the refused one after it stays. With both sides at
         // 0 the check finds no mismatch and reports that no gift was given.
         r["answers"].erase(5);
       }),
       "gifts-once", "no gift was given"},
      {"an exchange granted twice for its taps",
       records([](Json& r) {
         // Adds a record and an answer in each round, so the two sides stay level and only the
         // taps are exceeded: 1 + 2 = 3 exchanges for 2 taps.
         for (int i = 0; i < 2; ++i) {
           r["accounts"][0]["exchanges"].push_back({{"recordID", 30 + i}, {"shopID", 1}, {"orderNo", "x"}});
           r["answers"].push_back({{"action", 2103}, {"errorCode", 0}, {"status", 200}, {"data", {{"ShopID", 1}}}});
         }
       }),
       "exchanges-once", "3 exchanges granted for 2 taps"},
      {"an exchange granted without its record",
       records([](Json& r) {
         // Two granted answers stay within the two taps, so the failure is about the missing
         // record.
         r["answers"].push_back({{"action", 1031}, {"errorCode", 0}, {"status", 200}, {"data", {{"ShopID", 1}}}});
       }),
       "exchanges-once", "offer 1: 2 exchange answers granted, 1 exchanges booked"},
      {"an exchange booked without its answer",
       records([](Json& r) { r["accounts"][0]["exchanges"].push_back({{"recordID", 40}, {"shopID", 3}, {"orderNo", "y"}}); }),
       "exchanges-once", "offer 3: 0 exchange answers granted, 1 exchanges booked"},
      {"no exchange at all",
       records([](Json& r) {
         // The record and its answer, the last one at index 7, go together. The bookings stay, so
         // view 6 is still explained and client-matches passes.
         r["accounts"][0]["exchanges"] = Json::array();
         r["answers"].erase(7);
       }),
       "exchanges-once", "no exchange was granted"},
      {"memory grew",
       [](SoakInput& in) { in.clientLog += "fishclient: resident memory 111000 kB\n"; }, "memory-flat",
       "100000 kB after the first pass, 111000 kB at the end (+11.0%)"},
      {"memory never printed after the loop",
       [](SoakInput& in) {
         // Keeps what the other checks read from the log: two passes, a catch-coins step, the
         // gift's confirmation and one exchange tap for the one exchange. Only the memory prints
         // are too few.
         in.clientLog = "fishclient: resident memory 1 kB\nfishclient: loop pass 1 ended\nfishclient: loop pass 2 ended\n"
                        "fishclient: step catch-coins 5: done\n"
                        "fishclient: step click FriendGiveItemWnd/SecondSurePanel/MessageBox/BtnOk: done\n"
                        "fishclient: step click ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn: done\n";
       },
       "memory-flat", "printed its memory 1 times"},
  };
  for (const BrokenCase& c : cases) {
    // A fresh input for each case, so breakages never add up.
    SoakInput in = Passing();
    c.breakIt(in);
    const testserver::SoakReport report = RunSoakChecks(in);
    const testserver::SoakCheck* failed = report.FirstFailure();
    // Has to be an ASSERT, since the lines below dereference the pointer; a case that breaks
    // nothing ends the test here.
    ASSERT_NE(failed, nullptr) << c.what;
    EXPECT_EQ(failed->name, c.check) << c.what << ": " << failed->detail;
    EXPECT_NE(failed->detail.find(c.detail), std::string::npos) << c.what << ": " << failed->detail;
  }
}

TEST(SoakChecksTest, RecordsThatDoNotReadFailWithoutCrashing) {
  // From unreadable text over a wrong top level to wrong types deeper down. The last one has the
  // right user id, so the account is found and its fields are then of the wrong kinds.
  for (const char* records : {"", "{", "[]", R"({"accounts": 5})", R"({"accounts": [{"userID": "x"}]})", R"({"accounts": [{"userID": 10001, "items": 3, "orders": {}, "mails": 1}]})"}) {
    SoakInput in = Passing();
    in.records = records;
    const testserver::SoakReport report = RunSoakChecks(in);
    ASSERT_NE(report.FirstFailure(), nullptr) << records;
    // The logs are still the passing ones, so the checks fed by them hold, and items-match is the
    // first to need the records.
    EXPECT_EQ(report.FirstFailure()->name, "items-match") << records;
  }
}

}  // namespace
