#include "testserver/SoakChecks.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace testserver {

namespace {

using Json = nlohmann::json;

// Action ids of the web API the checks read (the client's own numbering).
constexpr int ACTION_CASH_ORDER_REWARD = 2000;
constexpr int ACTION_EMAIL_REWARD = 2102;
constexpr int ACTION_GIVE_FRIEND_PROP = 60;
constexpr int ACTION_MALL_EXCHANGE = 1031;
constexpr int ACTION_MALL_EXCHANGE_CHECKED = 2103;

// The script's taps that send a gift and an exchange (scripts/soak.steps): one request each
// at most, so the server grants no more than these.
constexpr const char* GIFT_TAP = "fishclient: step click FriendGiveItemWnd/SecondSurePanel/MessageBox/BtnOk: done";
constexpr const char* EXCHANGE_TAP = "fishclient: step click ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn: done";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size())) ++n;
  return n;
}

std::optional<Json> ParseJson(const std::string& text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::int64_t Int(const Json& j, const char* key, std::int64_t fallback = 0) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return fallback;
  return it->get<std::int64_t>();
}

bool Bool(const Json& j, const char* key) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

std::string Str(const Json& j, const char* key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The array or object under key; an empty one when it is missing or of another kind.
const Json& Member(const Json& j, const char* key, bool array) {
  static const Json emptyArray = Json::array();
  static const Json emptyObject = Json::object();
  if (j.is_object()) {
    auto it = j.find(key);
    if (it != j.end() && (array ? it->is_array() : it->is_object())) return *it;
  }
  return array ? emptyArray : emptyObject;
}

// The counts of an items object {"type": count}; types that do not read are skipped.
std::map<int, std::int64_t> Items(const Json& items) {
  std::map<int, std::int64_t> out;
  if (!items.is_object()) return out;
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (!it.value().is_number_integer()) continue;
    try {
      out[std::stoi(it.key())] = it.value().get<std::int64_t>();
    } catch (...) {
    }
  }
  return out;
}

// One view the client wrote of its player (the script's "view" step).
struct ClientView {
  int view = 0;
  int line = 0;
  std::int64_t ms = 0;
  std::int64_t userID = -1;
  bool replaced = false;
  bool atTable = false;
  std::optional<std::string> hudCoins, lobbyCoins, lobbyDiamonds;
  int hudItem = 1;  // what the HUD's label counts: coins, or the pearl ground's pearls
  std::map<std::int64_t, std::int64_t> waiting, unanswered;
  std::map<int, std::int64_t> items;
};

std::optional<std::string> OptStr(const Json& j, const char* key) {
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::map<std::int64_t, std::int64_t> Counts(const Json& j) {
  std::map<std::int64_t, std::int64_t> out;
  for (const auto& [type, n] : Items(j)) out[type] = n;
  return out;
}

// A count as a label shows it ("1,234,567"); nullopt for any other text.
std::optional<std::int64_t> ShownCount(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  if (digits.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    const long long n = std::stoll(digits, &used);
    if (used != digits.size()) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

// Item counts by type, missing counted as 0.
using Holding = std::map<int, std::int64_t>;

Holding Minus(const Holding& a, const Holding& b) {
  Holding d;
  for (const auto& [t, n] : a) d[t] += n;
  for (const auto& [t, n] : b) d[t] -= n;
  for (auto it = d.begin(); it != d.end();) it = it->second == 0 ? d.erase(it) : std::next(it);
  return d;
}

std::string ActionName(std::int64_t action) {
  return action == 0 ? std::string("the table's play") : "action " + std::to_string(action);
}

}  // namespace

const SoakCheck* SoakReport::FirstFailure() const {
  for (const SoakCheck& c : checks)
    if (!c.passed) return &c;
  return nullptr;
}

SoakReport RunSoakChecks(const SoakInput& in) {
  SoakReport report;
  auto check = [&](const char* name, bool passed, std::string detail) {
    report.checks.push_back({name, passed, std::move(detail)});
  };
  // A check of things that must each happen once: it passes when no problem was found and
  // there was at least one; the detail is the problem, that there was none, or the count.
  auto checkOnce = [&](const char* name, const std::string& problem, int count, const char* none,
                       const std::string& counted) {
    check(name, problem.empty() && count > 0,
          !problem.empty() ? problem : count == 0 ? std::string(none) : std::to_string(count) + counted);
  };
  auto figure = [&](const std::string& name, const std::string& value) {
    report.figures.push_back(name + ": " + value);
  };
  const std::vector<std::string> clientLines = Lines(in.clientLog);

  // 1. The client was never stuck: every waiting step of the script ended within its
  // bounds, the script ran to its end, and neither sanitizer reported anything.
  {
    std::string failed;
    for (const std::string& l : clientLines)
      if (l.find("fishclient: script line ") != std::string::npos) failed = l;
    std::string sanitizer;
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
      const std::size_t at = in.clientLog.find(mark);
      if (at != std::string::npos && sanitizer.empty()) {
        const std::size_t end = in.clientLog.find('\n', at);
        sanitizer = in.clientLog.substr(at, end == std::string::npos ? std::string::npos : end - at);
      }
    }
    if (!failed.empty())
      check("no-stuck-wait", false, failed.substr(failed.find("script line ")));
    else if (!sanitizer.empty())
      check("no-stuck-wait", false, "the sanitizer reported: " + sanitizer);
    else if (in.clientExitCode != 0)
      check("no-stuck-wait", false, "fishclient ended with exit code " + std::to_string(in.clientExitCode));
    else
      check("no-stuck-wait", true, "every step ended within its bounds; the client ended with 0");
  }

  // 2. The network was faulty: faults of several kinds were injected, and the client played
  // on through them (at least two loop passes, each a full round of play).
  std::map<std::string, int> byKind;
  for (const std::string& l : Lines(in.serverLog)) {
    // "fault proxy NAME t=T s #N fault KIND: what it did"
    const std::size_t proxy = l.find("fault proxy ");
    const std::size_t hash = proxy == std::string::npos ? proxy : l.find(" #", proxy);
    const std::size_t at = hash == std::string::npos ? hash : l.find(" fault ", hash);
    if (at == std::string::npos) continue;
    const std::size_t colon = l.find(':', at + 7);
    if (colon == std::string::npos) continue;
    ++byKind[l.substr(at + 7, colon - at - 7)];
  }
  int faults = 0;
  std::string kinds;
  for (const auto& [kind, n] : byKind) {
    faults += n;
    kinds += (kinds.empty() ? "" : ", ") + kind + " " + std::to_string(n);
  }
  figure("faults injected", std::to_string(faults) + (kinds.empty() ? "" : " (" + kinds + ")"));
  std::size_t passes = 0;
  for (const std::string& l : clientLines)
    passes += l.find("fishclient: loop pass ") != std::string::npos && l.find(" ended") != std::string::npos;
  figure("loop passes", std::to_string(passes));
  // A table left for its sync again while the player sat at it: the room socket came back.
  int roomReturns = 0;
  bool playing = false;
  for (const std::string& l : clientLines) {
    if (l.find("room status Play") != std::string::npos) playing = true;
    if (l.find("room status None") != std::string::npos) playing = false;
    if (playing && (l.find("room status Sync") != std::string::npos ||
                    l.find("room status Reconnect") != std::string::npos)) {
      ++roomReturns;
      playing = false;
    }
  }
  figure("room reconnections", std::to_string(roomReturns));
  figure("game reconnections", std::to_string(Count(in.clientLog, "game status ReConnect")));
  figure("message boxes closed", std::to_string(Count(in.clientLog, "fishclient: dismissed ")));
  figure("catches shown", std::to_string(Count(in.clientLog, " caught ")));
  const std::size_t recovered = Count(in.clientLog, " recovers (");
  figure("passes recovered", std::to_string(recovered));
  check("faults-injected", faults > 0 && byKind.size() >= 2 && passes >= 2 && recovered < passes,
        std::to_string(faults) + " faults of " + std::to_string(byKind.size()) + " kinds over " +
            std::to_string(passes) + " loop passes, " + std::to_string(recovered) + " of them recovered");

  // 2b. The HUD showed the server's coins at every table: each catch-coins step came through,
  // but for a miss that sent its pass to its recovery at a table whose room socket came back
  // while the player sat at it (a shot's echo lost with the connection): a recovery must not
  // hide a HUD that counts coins the server does not.
  {
    int done = 0, explained = 0;
    std::string problem;
    bool sitting = false, returned = false;
    for (const std::string& l : clientLines) {
      if (l.find("room status Play") != std::string::npos) sitting = true;
      if (l.find("room status None") != std::string::npos) sitting = returned = false;
      if (sitting && (l.find("room status Sync") != std::string::npos ||
                      l.find("room status Reconnect") != std::string::npos))
        returned = true;
      if (l.find("fishclient: step catch-coins ") != std::string::npos && l.find(": done") != std::string::npos)
        ++done;
      const std::size_t recovers = l.find(" recovers (");
      const std::size_t step = recovers == std::string::npos ? recovers : l.find("(catch-coins ", recovers);
      if (step == std::string::npos) continue;
      if (returned) {
        ++explained;
      } else if (problem.empty()) {
        const std::size_t line = l.rfind("script line ", step);
        problem = l.substr(line == std::string::npos ? step : line) + ", with the room socket never lost at that table";
      }
    }
    figure("catch-coins", std::to_string(done) + " passed, " + std::to_string(explained) +
                              " missed after the room socket came back");
    check("catch-coins", problem.empty() && done > 0,
          !problem.empty() ? problem
          : done == 0      ? std::string("no catch-coins step came through")
                           : std::to_string(done) + " table visits' HUD coins equal the server's");
  }

  // The records and the state the remaining checks compare.
  const std::optional<Json> records = ParseJson(in.records);
  const std::optional<Json> state = in.state.empty() ? std::nullopt : ParseJson(in.state);
  const Json* account = nullptr;
  if (records && state) {
    const std::int64_t user = Int(*state, "userID", -1);
    for (const Json& a : Member(*records, "accounts", true))
      if (Int(a, "userID", -2) == user) account = &a;
  }

  // 3. The client's items equal the account's after the last sync: nothing shown that the
  // server did not grant, nothing granted that the client does not hold.
  if (!records) {
    check("items-match", false, "the server's records do not read as JSON");
  } else if (!state) {
    check("items-match", false, "the client wrote no readable state");
  } else if (!account) {
    check("items-match", false, "no account of the client's user id " + std::to_string(Int(*state, "userID", -1)));
  } else {
    const auto mine = Items(Member(*state, "items", false));
    const auto theirs = Items(Member(*account, "items", false));
    std::set<int> types;
    for (const auto& [t, n] : mine) types.insert(t);
    for (const auto& [t, n] : theirs) types.insert(t);
    std::string mismatch;
    for (int t : types) {
      const std::int64_t a = mine.count(t) ? mine.at(t) : 0;
      const std::int64_t b = theirs.count(t) ? theirs.at(t) : 0;
      if (a != b && mismatch.empty())
        mismatch = "item " + std::to_string(t) + ": the client holds " + std::to_string(a) + ", the account " +
                   std::to_string(b);
    }
    figure("coins at the end", std::to_string(theirs.count(1) ? theirs.at(1) : 0));
    check("items-match", mismatch.empty(),
          mismatch.empty() ? std::to_string(types.size()) + " item types equal" : mismatch);
  }

  // 4. The client's own view matches the server's account at the same point: each view the
  // client wrote along the way (before any sync could replace it) holds the items of the
  // account at the view's moment in the server's booking log, and its labels show what the
  // client holds (the HUD's own coin label at a table, the lobby's gold and diamond labels).
  // A difference passes only when it is exactly what bookings of requests the client names
  // as still on their way or left unanswered (since its record was last replaced) changed:
  // the booking is named, not guessed. At a table the coins and diamonds (and the pearl
  // ground's pearls, which its HUD label counts) are the table's until the player leaves (the
  // HUD's count against the server's is the catch-coins step's check), so there only the
  // other items are compared.
  if (!records) {
    check("client-matches", false, "the server's records do not read as JSON");
  } else {
    std::vector<ClientView> views;
    std::string problem;
    int lineNo = 0;
    for (const std::string& l : Lines(in.views)) {
      ++lineNo;
      if (l.empty()) continue;
      const std::optional<Json> j = ParseJson(l);
      if (!j || !j->is_object()) {
        if (problem.empty()) problem = "view line " + std::to_string(lineNo) + " does not read as JSON";
        continue;
      }
      ClientView v;
      v.view = static_cast<int>(Int(*j, "view"));
      v.line = static_cast<int>(Int(*j, "line"));
      v.ms = Int(*j, "ms");
      v.userID = Int(*j, "userID", -1);
      v.replaced = Bool(*j, "replaced");
      v.atTable = Bool(*j, "atTable");
      v.hudCoins = OptStr(*j, "hudCoins");
      v.hudItem = static_cast<int>(Int(*j, "hudItem", 1));
      v.lobbyCoins = OptStr(*j, "lobbyCoins");
      v.lobbyDiamonds = OptStr(*j, "lobbyDiamonds");
      v.waiting = Counts(Member(*j, "waiting", false));
      v.unanswered = Counts(Member(*j, "unanswered", false));
      v.items = Items(Member(*j, "items", false));
      views.push_back(std::move(v));
    }
    // The booking log of each user, in order.
    struct Booked {
      std::int64_t seq = 0, ms = 0, action = 0;
      Holding items, delta;
    };
    std::map<std::int64_t, std::vector<Booked>> bookings;
    for (const Json& b : Member(*records, "bookings", true)) {
      Booked e{Int(b, "seq"), Int(b, "ms"), Int(b, "action", -1), Items(Member(b, "items", false)), {}};
      std::vector<Booked>& list = bookings[Int(b, "userID", -1)];
      e.delta = Minus(e.items, list.empty() ? Holding() : list.back().items);
      list.push_back(std::move(e));
    }
    int explained = 0;
    // Where each view stands in its user's booking log: the index of its last booking.
    std::vector<long> at(views.size(), -1);
    for (std::size_t k = 0; k < views.size() && problem.empty(); ++k) {
      const ClientView& v = views[k];
      const std::string where = "view " + std::to_string(v.view) + " (script line " + std::to_string(v.line) + ")";
      const std::vector<Booked>& log = bookings[v.userID];
      for (std::size_t i = 0; i < log.size() && log[i].ms <= v.ms; ++i) at[k] = static_cast<long>(i);
      if (at[k] < 0) {
        problem = where + ": the server booked nothing for user " + std::to_string(v.userID) + " by then";
        break;
      }
      const Booked& server = log[static_cast<std::size_t>(at[k])];
      const std::string seq = " (booking " + std::to_string(server.seq) + ")";
      Holding mine = v.items, theirs = server.items;
      const auto tableHolds = [&](int type) { return v.atTable && (type == 1 || type == 2 || type == v.hudItem); };
      for (auto it = mine.begin(); it != mine.end();) it = tableHolds(it->first) ? mine.erase(it) : std::next(it);
      for (auto it = theirs.begin(); it != theirs.end();) it = tableHolds(it->first) ? theirs.erase(it) : std::next(it);
      // The labels show what the client holds.
      const auto label = [&](const std::optional<std::string>& text, const char* name, int type) {
        if (!text || !problem.empty()) return;
        const std::optional<std::int64_t> shown = ShownCount(*text);
        const std::int64_t held = v.items.count(type) ? v.items.at(type) : 0;
        if (!shown || *shown != held)
          problem = where + ": the " + name + " shows \"" + *text + "\", the client holds " + std::to_string(held);
      };
      label(v.hudCoins, "HUD's own coin label", v.hudItem);
      label(v.lobbyCoins, "lobby's gold label", 1);
      label(v.lobbyDiamonds, "lobby's diamond label", 2);
      if (!problem.empty()) break;
      const Holding diff = Minus(theirs, mine);
      if (diff.empty()) continue;
      // What may still be missing: bookings since the record was last replaced (the view
      // before the latest one that says so) of the actions named on their way or unanswered.
      std::size_t from = k;
      while (from > 0 && !views[from].replaced) --from;
      std::map<std::int64_t, std::int64_t> named = v.waiting;
      for (std::size_t j = from; j <= k; ++j)
        for (const auto& [action, n] : views[j].unanswered) named[action] += n;
      const long low = from == 0 ? -1 : at[from - 1];
      std::vector<const Booked*> candidates;
      for (long i = static_cast<long>(at[k]); i > low && candidates.size() < 12; --i) {
        const Booked& b = log[static_cast<std::size_t>(i)];
        if (!named.count(b.action)) continue;
        bool changes = false;
        for (const auto& [t, n] : b.delta) changes = changes || !tableHolds(t);
        if (changes) candidates.push_back(&b);
      }
      std::string because;
      for (unsigned mask = 1; mask < (1u << candidates.size()) && because.empty(); ++mask) {
        Holding sum;
        std::map<std::int64_t, std::int64_t> used;
        std::string names;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
          if (!(mask & (1u << i))) continue;
          for (const auto& [t, n] : candidates[i]->delta)
            if (!tableHolds(t)) sum[t] += n;
          ++used[candidates[i]->action];
          names += (names.empty() ? "" : ", ") + ActionName(candidates[i]->action) + " booked as " +
                   std::to_string(candidates[i]->seq);
        }
        bool fits = Minus(sum, {}) == diff;
        for (const auto& [action, n] : used) fits = fits && n <= named[action];
        if (fits) because = names;
      }
      if (!because.empty()) {
        ++explained;
        figure("client view explained", where + ": " + because);
        continue;
      }
      const auto& [type, n] = *diff.begin();
      const std::int64_t a = mine.count(type) ? mine.at(type) : 0;
      const std::int64_t b = theirs.count(type) ? theirs.at(type) : 0;
      std::string pending;
      for (const auto& [action, count] : named) pending += (pending.empty() ? "" : ", ") + ActionName(action);
      problem = where + ": item " + std::to_string(type) + ": the client holds " + std::to_string(a) +
                ", the account " + std::to_string(b) + seq +
                (pending.empty() ? ", with no request on its way or unanswered"
                                 : ", which no booking of the requests named (" + pending + ") explains");
    }
    figure("client views", std::to_string(views.size()) + ", " + std::to_string(explained) +
                               " of them by an answer on its way or lost");
    check("client-matches", problem.empty() && !views.empty(),
          !problem.empty() ? problem
          : views.empty()  ? std::string("the client wrote no view")
                           : std::to_string(views.size()) + " views equal the account at their booking");
  }

  // The granting answers of the API, in order.
  std::map<std::string, int> orderGrants;
  std::map<std::int64_t, int> mailGrants;
  int gifts = 0;
  std::map<std::int64_t, std::int64_t> giftItems;  // item type -> count granted
  std::map<std::int64_t, int> exchangeGrants;      // offer id -> granting answers
  if (records) {
    for (const Json& a : Member(*records, "answers", true)) {
      if (Int(a, "status") != 200 || Int(a, "errorCode", -1) != 0) continue;
      const Json& data = Member(a, "data", false);
      const std::int64_t action = Int(a, "action");
      if (action == ACTION_CASH_ORDER_REWARD) ++orderGrants[Str(data, "OrderInfo")];
      if (action == ACTION_EMAIL_REWARD)
        for (const Json& id : Member(data, "RecordIds", true))
          if (id.is_number_integer()) ++mailGrants[id.get<std::int64_t>()];
      if (action == ACTION_GIVE_FRIEND_PROP) {
        ++gifts;
        giftItems[Int(data, "ItemType")] += Int(data, "ItemCount");
      }
      if (action == ACTION_MALL_EXCHANGE || action == ACTION_MALL_EXCHANGE_CHECKED) ++exchangeGrants[Int(data, "ShopID")];
    }
  }

  // 4. Every order the server took is credited exactly once: paid orders are all collected
  // by the end (those whose reply was dropped too, through the unfinished-order recovery),
  // and no order was granted by two answers.
  if (account) {
    int taken = 0, collected = 0;
    std::string problem;
    for (const Json& o : Member(*account, "orders", true)) {
      ++taken;
      const std::string id = Str(o, "orderInfo");
      collected += Bool(o, "collected");
      if (Bool(o, "paid") && !Bool(o, "collected") && problem.empty())
        problem = "order " + id + " was paid but never credited";
      if (orderGrants[id] > 1 && problem.empty())
        problem = "order " + id + " was credited by " + std::to_string(orderGrants[id]) + " answers";
    }
    figure("orders taken", std::to_string(taken) + ", credited " + std::to_string(collected));
    checkOnce("orders-once", problem, taken, "the server took no order", " orders, each credited once");
  } else {
    check("orders-once", false, "no account to read the orders of");
  }

  // 5. No mail reward was granted twice or lost: each reward mail is granted by one answer at
  // most, and every one but the newest was taken (the newest may have arrived on the last
  // visit, after which the box was not opened again).
  if (account) {
    int rewardMails = 0, taken = 0;
    std::string problem;
    std::int64_t newest = -1;
    // The soak collects the system box (type 1); the friends' box it leaves alone.
    const auto collected = [](const Json& m) { return Bool(m, "hasAttachment") && Int(m, "emailType") == 1; };
    for (const Json& m : Member(*account, "mails", true))
      if (collected(m)) newest = std::max(newest, Int(m, "recordID"));
    for (const Json& m : Member(*account, "mails", true)) {
      if (!collected(m)) continue;
      ++rewardMails;
      const std::int64_t id = Int(m, "recordID");
      taken += Bool(m, "taken");
      if (mailGrants[id] > 1 && problem.empty())
        problem = "mail " + std::to_string(id) + " was granted by " + std::to_string(mailGrants[id]) + " answers";
      if (!Bool(m, "taken") && id != newest && problem.empty())
        problem = "the reward of mail " + std::to_string(id) + " was never taken";
    }
    figure("reward mails", std::to_string(rewardMails) + ", taken " + std::to_string(taken));
    checkOnce("mail-rewards-once", problem, taken, "no mail reward was taken", " mail rewards, each granted once");
  } else {
    check("mail-rewards-once", false, "no account to read the mails of");
  }

  // 6. No gift was granted twice or lost: every granting answer of a gift booked one gift
  // given by the player, with the items the request named, each such gift is in the friend's
  // records as well (what left the player reached the friend), and the server granted no more
  // gifts than the player confirmed (a request sent again would grant once more).
  if (account) {
    const std::int64_t me = Int(*account, "gameID", -1);
    std::map<std::int64_t, const Json*> byGameID;
    for (const Json& a : Member(*records, "accounts", true)) byGameID[Int(a, "gameID", -1)] = &a;
    int booked = 0;
    std::map<std::int64_t, std::int64_t> bookedItems;
    std::string problem;
    for (const Json& g : Member(*account, "gifts", true)) {
      if (Int(g, "GiverGameID", -1) != me) continue;
      ++booked;
      for (const Json& item : Member(g, "Items", true)) bookedItems[Int(item, "ItemType")] += Int(item, "ItemNum");
      const std::int64_t id = Int(g, "RecordID", -1);
      const std::int64_t getter = Int(g, "GetterGameID", -1);
      bool arrived = false;
      if (byGameID.count(getter))
        for (const Json& h : Member(*byGameID.at(getter), "gifts", true))
          arrived |= Int(h, "RecordID", -2) == id && Int(h, "GiverGameID", -1) == me;
      if (!arrived && problem.empty())
        problem = "gift " + std::to_string(id) + " left the player but is not in the records of " +
                  std::to_string(getter);
    }
    const std::size_t taps = Count(in.clientLog, GIFT_TAP);
    if (problem.empty() && booked != gifts)
      problem = std::to_string(gifts) + " gift answers granted, " + std::to_string(booked) + " gifts booked";
    if (problem.empty() && bookedItems != giftItems) problem = "the gifts booked other items than their requests named";
    if (problem.empty() && static_cast<std::size_t>(gifts) > taps)
      problem = std::to_string(gifts) + " gifts granted for " + std::to_string(taps) + " confirmations";
    figure("gifts given", std::to_string(gifts) + " of " + std::to_string(taps) + " confirmed");
    checkOnce("gifts-once", problem, gifts, "no gift was given", " gifts, each granted once and received");
  } else {
    check("gifts-once", false, "no account to read the gifts of");
  }

  // 7. No exchange was granted twice or lost: every granting answer of an exchange booked one
  // exchange record of the player for that offer and no record is without its answer, and
  // the server granted no more exchanges than the player tapped.
  if (account) {
    std::map<std::int64_t, int> booked;
    for (const Json& r : Member(*account, "exchanges", true)) ++booked[Int(r, "shopID")];
    int granted = 0;
    for (const auto& [id, n] : exchangeGrants) granted += n;
    const std::size_t taps = Count(in.clientLog, EXCHANGE_TAP);
    std::string problem;
    std::set<std::int64_t> offers;
    for (const auto& [id, n] : booked) offers.insert(id);
    for (const auto& [id, n] : exchangeGrants) offers.insert(id);
    for (std::int64_t id : offers) {
      const int a = exchangeGrants.count(id) ? exchangeGrants.at(id) : 0;
      const int b = booked.count(id) ? booked.at(id) : 0;
      if (a != b && problem.empty())
        problem = "offer " + std::to_string(id) + ": " + std::to_string(a) + " exchange answers granted, " +
                  std::to_string(b) + " exchanges booked";
    }
    if (problem.empty() && static_cast<std::size_t>(granted) > taps)
      problem = std::to_string(granted) + " exchanges granted for " + std::to_string(taps) + " taps";
    figure("exchanges", std::to_string(granted) + " of " + std::to_string(taps) + " tapped");
    checkOnce("exchanges-once", problem, granted, "no exchange was granted", " exchanges, each granted once and booked");
  } else {
    check("exchanges-once", false, "no account to read the exchanges of");
  }

  // 8. Memory stays flat: the resident memory at the end is within the bound of the one
  // after the first loop pass.
  {
    std::vector<long> kb;
    for (const std::string& l : clientLines) {
      long n = 0;
      const std::size_t at = l.find("fishclient: resident memory ");
      if (at != std::string::npos && std::sscanf(l.c_str() + at, "fishclient: resident memory %ld kB", &n) == 1)
        kb.push_back(n);
    }
    // The first line is before the loop, the second after its first pass.
    if (kb.size() < 3) {
      check("memory-flat", false, "the client printed its memory " + std::to_string(kb.size()) + " times, not 3");
    } else {
      const long first = kb[1];
      const long last = kb.back();
      figure("resident memory", std::to_string(kb[0]) + " kB before the loop, " + std::to_string(first) +
                                    " kB after its first pass, " + std::to_string(last) + " kB at the end");
      const bool flat = static_cast<double>(last) <= static_cast<double>(first) * (1.0 + in.memoryGrowth);
      char detail[160];
      std::snprintf(detail, sizeof detail, "%ld kB after the first pass, %ld kB at the end (%+.1f%%)", first, last,
                    100.0 * (static_cast<double>(last) - static_cast<double>(first)) / static_cast<double>(first));
      check("memory-flat", flat, detail);
    }
  }
  return report;
}

}  // namespace testserver
