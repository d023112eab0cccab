// fishtestserver: a local stand-in for the client's servers on 127.0.0.1, for tests and the
// demo. It serves the package-control file, the build's resource tree with its resource
// list, the web API with its accounts, the hall and the room server, until SIGINT or
// SIGTERM, or until --seconds have passed.

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "testserver/ExtremeNumbers.h"
#include "testserver/TestServer.h"

namespace {

// Turns the command line into server settings, starts the server, runs its loop until a signal or
// the deadline stops it, and then reports the fault counts and writes the records. The order in
// main matters: the signals are blocked before the server starts, and the signal read and the
// timer are set up on the server's loop before it runs. Bad options end the program with 2, a
// failed start or a failed write of the records with 1. The numbers are long because ParseNumber
// fills them; main narrows them once their ranges are checked.
struct Options {
  long port = testserver::TestServer::DEFAULT_PORT;
  long hallPort = 0;
  long roomPort = 0;
  long seconds = -1;  // run until a signal
  std::string resources;
  bool quiet = false;
  long inviteType = 0;
  std::set<std::string> inviteCodes;
  bool noviceGuide = false;
  long houseSeats = 0;
  std::optional<testserver::FaultSpec> faults;
  bool payAtOnce = false;
  bool mailOnEmptyBox = false;
  bool activities = false;
  // -1 means the option was not given, since 0 is a level that can be asked for.
  long boundPlayersVIP = -1;
  std::string records;
  std::optional<testserver::ExtremeNumbers> extreme;
};

// The defaults and limits in this text are typed out by hand, so a change to one in Options or
// ParseOptions has to be made here as well.
void PrintHelp() {
  std::puts(
      "usage: fishtestserver [options]\n"
      "  --port N        listen on 127.0.0.1:N (default 8084; 0 picks a free port)\n"
      "  --hall-port N   the hall listens on 127.0.0.1:N (default 0: a free port)\n"
      "  --room-port N   the room server listens on 127.0.0.1:N (default 0: a free port)\n"
      "  --resources DIR host the resource tree DIR (default: resources beside the program)\n"
      "  --seconds N     stop after N seconds\n"
      "  --invite-type N the package-control record's invitation-code type (default 0: none)\n"
      "  --invite-code C an invitation code the web API accepts (may be given again)\n"
      "  --novice-guide  new accounts start before the novice tutorial\n"
      "  --house-seats N every table starts with N of its chairs (at most 3) taken by players\n"
      "                  without a connection\n"
      "  --faults SPEC   put a faulty network between the client and the web API, the hall\n"
      "                  and the room server (off by default; loopback only), e.g.\n"
      "                  seed=7,delay=0.02,cut=0.003,stall=0.001,drop=0.003,refuse=0.01\n"
      "                  rates from 0 to 1: delay, cut, stall and drop per HTTP answer or\n"
      "                  per packet the server sends, refuse per new connection; rate=R\n"
      "                  sets all five; delay-ms, stall-ms, refuse-ms how long each lasts\n"
      "                  (400, 8000, 2000). Every fault is printed, also with --quiet\n"
      "  --pay-at-once   every cash order is paid the moment it is made\n"
      "  --activities    the charge activities and the festival of the lobby content start\n"
      "                  with the server (without it, none runs)\n"
      "  --mail-refill   a reward mail arrives whenever a player opens a box with no reward\n"
      "                  left to take\n"
      "  --bound-players VIP  new visitors' accounts start as bound phones of at least\n"
      "                  that VIP level and as friends of the content's partner, so the\n"
      "                  friend gifts and the exchanges are open to them\n"
      "  --records FILE  on stopping, write the players' accounts (items, orders, mails,\n"
      "                  gifts, exchanges) and the counts of faults as JSON to FILE\n"
      "  --extreme-numbers SEED[,SHARE]  replace the integer fields of the replies (web,\n"
      "                  hall, room) by limit values of their types, drawn from SEED; SHARE\n"
      "                  (0 to 1, default 1) is the part of the fields replaced\n"
      "  --quiet         print nothing but errors\n"
      "  --help          show this text");
}

// Accepts a whole decimal number from 0 to max and leaves out unchanged on failure, so the default
// survives. An empty text stops strtol at its first character, "12x" stops it before the end, and
// a number too large for long is clamped to the largest long, which is above the limits used here.
bool ParseNumber(const char* text, long max, long& out) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (!end || *end || end == text || n < 0 || n > max) return false;
  out = n;
  return true;
}

// Walks the arguments once. An option with a value is matched only if another argument follows, so
// "--port" as the last word ends in the unknown option message. The next argument is taken as the
// value whatever it looks like. A repeated option overwrites the earlier value, except that
// invitation codes add up in a set.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      PrintHelp();
      // Leaves at once with success, so whatever follows --help is not looked at, but a bad option
      // before it has already failed.
      std::exit(0);
    } else if (a == "--port" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 65535, o.port)) {
        std::fprintf(stderr, "fishtestserver: --port takes a port number\n");
        return false;
      }
    } else if (a == "--hall-port" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 65535, o.hallPort)) {
        std::fprintf(stderr, "fishtestserver: --hall-port takes a port number\n");
        return false;
      }
    } else if (a == "--room-port" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 65535, o.roomPort)) {
        std::fprintf(stderr, "fishtestserver: --room-port takes a port number\n");
        return false;
      }
    } else if (a == "--seconds" && i + 1 < argc) {
      // The limit is seven days, 604800 seconds. 0 is accepted and lets the deadline expire as
      // soon as the loop runs.
      if (!ParseNumber(argv[++i], 7 * 24 * 3600, o.seconds)) {
        std::fprintf(stderr, "fishtestserver: --seconds takes a whole number of seconds\n");
        return false;
      }
    } else if (a == "--invite-type" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 1000000, o.inviteType)) {
        std::fprintf(stderr, "fishtestserver: --invite-type takes a whole number\n");
        return false;
      }
    } else if (a == "--invite-code" && i + 1 < argc) {
      o.inviteCodes.insert(argv[++i]);
    } else if (a == "--resources" && i + 1 < argc) {
      o.resources = argv[++i];
    } else if (a == "--house-seats" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 3, o.houseSeats)) {
        std::fprintf(stderr, "fishtestserver: --house-seats takes 0 to 3\n");
        return false;
      }
    } else if (a == "--faults" && i + 1 < argc) {
      std::string why;
      o.faults = testserver::FaultSpec::Parse(argv[++i], why);
      if (!o.faults) {
        std::fprintf(stderr, "fishtestserver: --faults: %s\n", why.c_str());
        return false;
      }
    } else if (a == "--activities") {
      o.activities = true;
    } else if (a == "--mail-refill") {
      o.mailOnEmptyBox = true;
    } else if (a == "--bound-players" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 100, o.boundPlayersVIP)) {
        std::fprintf(stderr, "fishtestserver: --bound-players takes a VIP level\n");
        return false;
      }
    } else if (a == "--pay-at-once") {
      o.payAtOnce = true;
    } else if (a == "--records" && i + 1 < argc) {
      o.records = argv[++i];
    } else if (a == "--extreme-numbers" && i + 1 < argc) {
      std::string why;
      o.extreme = testserver::ExtremeNumbers::Parse(argv[++i], why);
      if (!o.extreme) {
        std::fprintf(stderr, "fishtestserver: --extreme-numbers: %s\n", why.c_str());
        return false;
      }
    } else if (a == "--novice-guide") {
      o.noviceGuide = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else {
      std::fprintf(stderr, "fishtestserver: unknown option %s (see --help)\n", a.c_str());
      return false;
    }
  }
  return true;
}

std::filesystem::path DefaultResources() {
  std::error_code ec;
  // The link names the running program, so /opt/t/fishtestserver gives /opt/t/resources whatever
  // the working directory is. If the link cannot be read, the error code form does not throw, and
  // the fallback is relative to the working directory.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("resources") : exe.parent_path() / "resources";
}

void Print(const std::string& line) {
  std::printf("fishtestserver: %s\n", line.c_str());
  // Output to a pipe or a file is buffered in blocks; the flush lets a script waiting for the
  // "listening on" line see it at once.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseOptions(argc, argv, opt)) return 2;

  // Declared before the signal descriptor and the timer, so it is destroyed after them: both must
  // be gone before the loop they belong to.
  testserver::TestServer server;
  testserver::TestServer::Options so;
  // The casts lose nothing, because ParseOptions has already held the given ports to 65535 and the
  // other numbers to their own limits.
  so.port = static_cast<std::uint16_t>(opt.port);
  so.hallPort = static_cast<std::uint16_t>(opt.hallPort);
  so.roomPort = static_cast<std::uint16_t>(opt.roomPort);
  so.inviteType = static_cast<int>(opt.inviteType);
  so.web.inviteCodes = opt.inviteCodes;
  so.web.noviceGuide = opt.noviceGuide;
  so.room.houseSeats = static_cast<int>(opt.houseSeats);
  so.resources = opt.resources.empty() ? DefaultResources() : std::filesystem::path(opt.resources);
  if (!opt.quiet) so.log = Print;
  so.faults = opt.faults;
  so.web.payAtOnce = opt.payAtOnce;
  so.web.mailOnEmptyBox = opt.mailOnEmptyBox;
  so.web.activitiesOn = opt.activities;
  // Without the option the server's own default stays in place, rather than a level of -1.
  if (opt.boundPlayersVIP >= 0) so.web.boundPlayersVIP = static_cast<std::int32_t>(opt.boundPlayersVIP);
  // Set regardless of --quiet, as the help text promises that every fault is printed.
  so.faultLog = Print;
  // Done before Start, so that the choice stands before the first reply can be made. Without the
  // option an empty optional is passed.
  testserver::SetExtremeNumbers(opt.extreme);
  // SIGINT and SIGTERM are blocked in every thread (the server's threads inherit the mask) and
  // read from a signal descriptor on the server's loop: no handler runs at an arbitrary point of
  // some thread, and a signal sent during the start waits until the loop runs.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::string error;
  if (!server.Start(so, error)) {
    std::fprintf(stderr, "fishtestserver: %s\n", error.c_str());
    return 1;
  }

  // A signal descriptor delivers only signals that are blocked, hence the same set as in the mask
  // above. Non-blocking mode suits the asynchronous reads, and close-on-exec keeps the descriptor
  // out of programs started from here.
  const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK);
  if (signalFd < 0) {
    std::fprintf(stderr, "fishtestserver: cannot wait for SIGINT and SIGTERM\n");
    return 1;
  }
  // Takes over the descriptor and closes it when destroyed, so there is no close call for it.
  asio::posix::stream_descriptor signals(server.Io(), signalFd);
  // The read fills this after async_read_some has returned, so it has to live as long as the read
  // is pending.
  signalfd_siginfo received{};
  // A named std::function, so that the handler can start the read again by calling it. It is
  // captured by reference and must outlive the pending read.
  std::function<void()> waitForSignal = [&] {
    signals.async_read_some(asio::buffer(&received, sizeof received), [&](const asio::error_code& ec, std::size_t n) {
      // Cancelling the read also ends up here, and must not count as a signal.
      if (ec) return;
      // Anything but one full record is no usable signal, so the read starts afresh. After a full
      // record it is not started again: one signal is enough to stop.
      if (n != sizeof received) return waitForSignal();
      const int signal = static_cast<int>(received.ssi_signo);
      if (!opt.quiet) Print(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
      server.Stop();
    });
  };
  waitForSignal();
  asio::steady_timer deadline(server.Io());
  // Without --seconds the timer is never armed, and the cancel after the loop finds nothing to do.
  if (opt.seconds >= 0) {
    deadline.expires_after(std::chrono::seconds(opt.seconds));
    deadline.async_wait([&](const asio::error_code& ec) {
      if (ec) return;
      if (!opt.quiet) Print("stopping after " + std::to_string(opt.seconds) + " s");
      server.Stop();
    });
  }

  // This line and the next are printed even with --quiet, so that a log shows the seeds needed to
  // repeat a run.
  if (opt.faults) Print("faults on: " + opt.faults->Describe());
  if (opt.extreme)
    Print("extreme numbers on: seed " + std::to_string(opt.extreme->seed) + ", share " +
          std::to_string(opt.extreme->share));
  if (!opt.quiet) {
    // The ports come from the server and not from the options, where 0 only asks for a free one.
    Print("listening on " + server.Url("") + ", hall on 127.0.0.1:" + std::to_string(server.HallPort()) +
          ", room on 127.0.0.1:" + std::to_string(server.RoomPort()) + ", hosting " +
          std::to_string(server.Resources().List().Count()) + " resource files from " +
          so.resources.string());
  }
  // Alone in its process the server reads the client's tables from the bundle it hosts, so
  // that shots are priced and fish are born; without them the tables play no fish.
  if (!server.LoadHostedTables(error))
    std::fprintf(stderr, "fishtestserver: %s; shots are not priced and no fish are born\n", error.c_str());
  // Holds the main thread while the loop runs. The counts and records below are taken after it
  // returns, when the run is over.
  server.Run();
  // The wait that did not end the run may still be pending. Both are cancelled, and both handlers
  // return on the error code without calling Stop again.
  signals.cancel();
  deadline.cancel();
  for (const auto& [name, t] : server.FaultCounts())
    Print("faults " + name + ": " + std::to_string(t.connections) + " connections, delay " +
          std::to_string(t.delay) + ", cut " + std::to_string(t.cut) + ", stall " + std::to_string(t.stall) +
          ", drop " + std::to_string(t.drop) + ", refuse " + std::to_string(t.refuse) + " (" +
          std::to_string(t.refused) + " connections refused)");
  // The fault counts go into the same document as the accounts, under "faults" with one object per
  // name, so a single file describes the whole run.
  if (!opt.records.empty()) {
    WebJson doc = server.Web().RecordsJson();
    WebJson faults = WebJson::object();
    for (const auto& [name, t] : server.FaultCounts())
      faults[name] = {{"connections", t.connections}, {"delay", t.delay}, {"cut", t.cut}, {"stall", t.stall},
                      {"drop", t.drop}, {"refuse", t.refuse}, {"refused", t.refused}};
    doc["faults"] = std::move(faults);
    std::FILE* f = std::fopen(opt.records.c_str(), "w");
    const std::string text = doc.dump(1) + "\n";
    // The order of the tests keeps a null file away from fputs. fclose is checked too, because
    // buffered text may be written only then, and a full disk would show up there.
    if (!f || std::fputs(text.c_str(), f) < 0 || std::fclose(f) != 0) {
      std::fprintf(stderr, "fishtestserver: cannot write the records to %s\n", opt.records.c_str());
      return 1;
    }
  }
  if (!opt.quiet) Print("stopped");
  return 0;
}
