#pragma once
// A faulty network between the client and one of the test server's ports, on loopback only.
// The proxy listens where the client connects and forwards every connection to the real
// port. What the server sends back is cut into units (a whole HTTP answer; one packet of the
// client's TCP framing, whose 8-byte head names its size) and each unit may meet one fault,
// drawn from the seeded generator at the spec's rates:
//   delay   the unit (and what follows it) is held for delay-ms, then sent
//   cut     the unit is sent up to a random byte inside its head or its body, then both
//           sides of the connection are closed
//   stall   nothing more is sent to the client for stall-ms, the connection kept open
//   drop    the unit is never sent (an HTTP answer: the connection is closed without it; a
//           packet: the stream goes on with the next one)
// and each new connection may start a refusal: it is reset, and for refuse-ms nothing listens
// on the port (a connect is refused by the system), then the proxy listens there again.
// Every fault is logged with the time since the proxy started, the proxy's name and the
// connection's number. What the client sends is forwarded as it comes.
//
// Everything runs on the io_context it is given; Close() ends the listener and every
// connection and cancels every timer. A unit larger than MAX_UNIT passes through untouched.

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace testserver {

// What --faults names: the rates (each 0 to 1: per HTTP answer, per packet, and for refuse
// per new connection), how long each fault lasts, and the generator's seed.
//   seed=N,delay=R,cut=R,stall=R,drop=R,refuse=R,rate=R,delay-ms=N,stall-ms=N,refuse-ms=N
// rate=R sets the five rates at once; later keys win. The rates of one unit add up to at most 1.
struct FaultSpec {
  std::uint64_t seed = 1;
  double delay = 0, cut = 0, stall = 0, drop = 0, refuse = 0;
  std::chrono::milliseconds delayTime{400};
  std::chrono::milliseconds stallTime{8000};
  std::chrono::milliseconds refuseTime{2000};

  // Nullopt with the reason for a malformed spec (unknown key, bad number, rate out of range).
  static std::optional<FaultSpec> Parse(std::string_view text, std::string& error);
  bool Any() const { return delay + cut + stall + drop + refuse > 0; }
  std::string Describe() const;
};

enum class FaultKind { Delay, Cut, Stall, Drop, Refuse };
const char* FaultKindName(FaultKind kind);

class FaultProxy : public std::enable_shared_from_this<FaultProxy> {
 public:
  enum class Framing { Http, Packets };
  static constexpr std::size_t MAX_UNIT = 64 * 1024 * 1024;
  // Bytes read from a side but not yet written to the other, past which reading pauses.
  static constexpr std::size_t MAX_PENDING = 4 * 1024 * 1024;

  struct Options {
    std::string name;  // in the log: "web", "hall", "room"
    Framing framing = Framing::Packets;
    std::uint16_t upstreamPort = 0;  // the real port on 127.0.0.1
    FaultSpec spec;
    std::function<void(const std::string&)> log;
  };

  struct Tally {
    int connections = 0;
    int delay = 0, cut = 0, stall = 0, drop = 0, refuse = 0;
    int refused = 0;  // connections reset as a refusal began
    int Faults() const { return delay + cut + stall + drop + refuse; }
  };

  FaultProxy(asio::io_context& io, Options options);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  // Binds 127.0.0.1:port (0: a free port) and accepts; false with the reason.
  bool Listen(std::uint16_t port, std::string& error);
  std::uint16_t Port() const { return mPort; }
  // Ends the listener, every connection and every timer; safe to call again (I/O thread, or
  // before the io_context runs).
  void Close();
  Tally Counts() const { return mTally; }
  const std::string& Name() const { return mOptions.name; }

  class Link;

 private:
  friend class Link;
  void Accept();
  bool Bind(std::uint16_t port, std::string& error);
  // A refusal: the listener closes, and opens again on its port after the refusal's time.
  void Refuse();
  void Reopen(int attempt);
  // One draw for a unit of a connection: the fault it meets, if any.
  std::optional<FaultKind> Draw();
  void Note(FaultKind kind, int connection, const std::string& detail);
  void Log(const std::string& what);
  std::size_t Below(std::size_t n);  // a uniform draw in [0, n)

  asio::io_context& mIo;
  asio::ip::tcp::acceptor mAcceptor;
  Options mOptions;
  std::mt19937_64 mRandom;
  std::chrono::steady_clock::time_point mStarted;
  std::optional<asio::steady_timer> mReopen;
  std::set<std::shared_ptr<Link>> mLinks;
  std::uint16_t mPort = 0;
  int mNextConnection = 1;
  bool mClosed = false;
  Tally mTally;
};

// Where a unit of the server's stream ends: the HTTP answer's head length (after its blank
// line; 0 while incomplete), a packet's size from its head (0 when the head is not one).
std::size_t HttpHeadLength(std::string_view bytes);
// The whole answer's length by its Content-Length; 0 while incomplete or without one (such
// an answer ends with the connection).
std::size_t HttpAnswerLength(std::string_view bytes);
std::size_t PacketLength(const std::uint8_t* head);

}  // namespace testserver
