/*
 * Relays loopback connections to a real server port and injects seeded faults into what the server
 * answers. FaultProxy accepts connections and makes a Link for each; the Link forwards client
 * bytes unchanged, while CutUnits splits server bytes into whole answers or packets, draws a fault
 * for each, and Pump plays them to the client in order. The proxy owns its links through mLinks,
 * links refer back to it weakly, and pending handlers keep their link alive. Nothing is locked, so
 * the handlers must run one at a time.
 */
#include "testserver/FaultProxy.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

#include "net/tcp/BaseStruct.h"
#include "net/tcp/Common.h"

namespace testserver {

namespace tcp = Narvo::Net::TCP;

namespace {

// The whole text must be a number, so "0.5x" fails, and NaN is stopped by isfinite because it
// would pass both comparisons. On failure out keeps its old value.
bool ParseRate(std::string_view value, double& out) {
  const std::string text(value);
  char* end = nullptr;
  const double r = std::strtod(text.c_str(), &end);
  if (text.empty() || !end || *end || !std::isfinite(r) || r < 0 || r > 1) return false;
  out = r;
  return true;
}

// from_chars reads no minus sign into an unsigned type and reports overflow through ec, so "-1"
// and numbers too big for 64 bits both fail.
bool ParseWhole(std::string_view value, std::uint64_t max, std::uint64_t& out) {
  std::uint64_t n = 0;
  const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || n > max) return false;
  out = n;
  return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The Content-Length of an answer's head; nullopt when it names none (or a bad one).
std::optional<std::size_t> ContentLength(std::string_view head) {
  // Starting at the first line break skips the status line. The blank line that ends the head
  // gives an empty line without a colon, and the loop then stops.
  std::size_t pos = head.find("\r\n");
  while (pos != std::string_view::npos && pos + 2 < head.size()) {
    const std::size_t start = pos + 2;
    const std::size_t end = head.find("\r\n", start);
    if (end == std::string_view::npos) break;
    const std::string_view line = head.substr(start, end - start);
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && EqualsNoCase(line.substr(0, colon), "Content-Length")) {
      std::string_view value = line.substr(colon + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
      std::uint64_t n = 0;
      // A length above MAX_UNIT counts as none, so the answer is not waited for by its length.
      if (!ParseWhole(value, FaultProxy::MAX_UNIT, n)) return std::nullopt;
      return static_cast<std::size_t>(n);
    }
    pos = end;
  }
  return std::nullopt;
}

}  // namespace

std::optional<FaultSpec> FaultSpec::Parse(std::string_view text, std::string& error) {
  FaultSpec spec;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t comma = text.find(',', pos);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view item = text.substr(pos, comma - pos);
    pos = comma + 1;
    // One trailing comma is accepted, an empty item elsewhere is not. For "seed=3," the second
    // round has pos 7, equal to the size, so the item is empty and comma equals the size: the loop
    // ends. An empty text gives the defaults in the same way.
    if (item.empty()) {
      if (comma == text.size()) break;
      error = "an empty item in the fault spec";
      return std::nullopt;
    }
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      error = "\"" + std::string(item) + "\" is not key=value";
      return std::nullopt;
    }
    const std::string_view key = item.substr(0, eq);
    const std::string_view value = item.substr(eq + 1);
    // A key resolves to a rate field, a time field or neither; "rate" and "seed" have no single
    // field here and are handled by name below.
    double* rate = key == "delay" ? &spec.delay
                   : key == "cut"   ? &spec.cut
                   : key == "stall" ? &spec.stall
                   : key == "drop"  ? &spec.drop
                   : key == "refuse" ? &spec.refuse
                                     : nullptr;
    std::chrono::milliseconds* time = key == "delay-ms"    ? &spec.delayTime
                                      : key == "stall-ms"  ? &spec.stallTime
                                      : key == "refuse-ms" ? &spec.refuseTime
                                                           : nullptr;
    if (rate || key == "rate") {
      double r = 0;
      if (!ParseRate(value, r)) {
        error = std::string(key) + " takes a rate from 0 to 1";
        return std::nullopt;
      }
      if (rate) {
        *rate = r;
      } else {
        // Items apply from left to right, so "rate=0.1,cut=0" leaves cut at 0 while
        // "cut=0,rate=0.1" ends with 0.1. Through the sum check below, a common rate can be at
        // most 0.25 unless later items lower some of the four.
        spec.delay = spec.cut = spec.stall = spec.drop = spec.refuse = r;
      }
    } else if (time) {
      std::uint64_t ms = 0;
      if (!ParseWhole(value, 600000, ms)) {
        error = std::string(key) + " takes milliseconds from 0 to 600000";
        return std::nullopt;
      }
      *time = std::chrono::milliseconds(ms);
    } else if (key == "seed") {
      std::uint64_t seed = 0;
      if (!ParseWhole(value, UINT64_MAX, seed)) {
        error = "seed takes a whole number";
        return std::nullopt;
      }
      spec.seed = seed;
    } else {
      error = "unknown fault key \"" + std::string(key) + "\"";
      return std::nullopt;
    }
    if (comma == text.size()) break;
  }
  // These four share the single random number in Draw, so together they cannot exceed 1; the small
  // margin allows for rounding in the sum. The refuse rate is left out because Accept draws it
  // separately, once for each connection.
  if (spec.delay + spec.cut + spec.stall + spec.drop > 1.0 + 1e-9) {
    error = "the rates of delay, cut, stall and drop add up to more than 1";
    return std::nullopt;
  }
  return spec;
}

// Uses the keys that Parse reads, so the text can be given back as a spec to repeat a run.
std::string FaultSpec::Describe() const {
  // Rates in their shortest form that reads back as the same number.
  const auto rate = [](double r) {
    char text[32];
    // to_chars writes no terminator, so the string is built up to res.ptr. The shortest form of a
    // double fits in 32 characters.
    const auto res = std::to_chars(text, text + sizeof text, r);
    return std::string(text, res.ptr);
  };
  return "seed=" + std::to_string(seed) + ",delay=" + rate(delay) + ",cut=" + rate(cut) + ",stall=" + rate(stall) +
         ",drop=" + rate(drop) + ",refuse=" + rate(refuse) + ",delay-ms=" + std::to_string(delayTime.count()) +
         ",stall-ms=" + std::to_string(stallTime.count()) + ",refuse-ms=" + std::to_string(refuseTime.count());
}

const char* FaultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::Delay:
      return "delay";
    case FaultKind::Cut:
      return "cut";
    case FaultKind::Stall:
      return "stall";
    case FaultKind::Drop:
      return "drop";
    case FaultKind::Refuse:
      return "refuse";
  }
  return "?";
}

// Counts the blank line as part of the head; 0 means that the head is not complete yet.
std::size_t HttpHeadLength(std::string_view bytes) {
  const std::size_t end = bytes.find("\r\n\r\n");
  return end == std::string_view::npos ? 0 : end + 4;
}

// Returns 0 while the head or body is incomplete, and also when the head gives no usable
// Content-Length, so CutUnits keeps such an answer until the server closes or MAX_UNIT is reached.
// With a 100-byte head and a Content-Length of 20 it returns 120 once 120 bytes are there; bytes
// beyond that stay for the next answer.
std::size_t HttpAnswerLength(std::string_view bytes) {
  const std::size_t head = HttpHeadLength(bytes);
  if (head == 0) return 0;
  const std::optional<std::size_t> body = ContentLength(bytes.substr(0, head));
  if (!body || bytes.size() - head < *body) return 0;
  return head + *body;
}

// The caller must have at least SOCKET_TCP_HEAD bytes at head. The size field counts the head
// itself, and 0 stands for a size outside the allowed range, which CutUnits takes as a sign that
// the stream is not packet framing.
std::size_t PacketLength(const std::uint8_t* head) {
  const auto h = tcp::BaseStruct::TCP_Head::Read(head);
  const std::size_t size = h.CmdInfo.m_wPacketSize;
  if (size < tcp::Common::SOCKET_TCP_HEAD || size > tcp::Common::SOCKET_TCP_BUFFER) return 0;
  return size;
}

// One client connection and its connection to the real port.
class FaultProxy::Link : public std::enable_shared_from_this<FaultProxy::Link> {
 public:
  // The executor is read from mClient, since client has been moved from by then; mClient must
  // therefore stay declared before mUpstream and mTimer. The weak pointer avoids a cycle with the
  // proxy's mLinks.
  Link(std::weak_ptr<FaultProxy> proxy, asio::ip::tcp::socket client, int id, Framing framing)
      : mProxy(std::move(proxy)),
        mClient(std::move(client)),
        mUpstream(mClient.get_executor()),
        mTimer(mClient.get_executor()),
        mId(id),
        mFraming(framing) {}

  void Start(std::uint16_t upstreamPort) {
    // Each pending operation holds self, so the link outlives its removal from mLinks until the
    // last handler has run.
    auto self = shared_from_this();
    const asio::ip::tcp::endpoint to(asio::ip::make_address_v4("127.0.0.1"), upstreamPort);
    mUpstream.async_connect(to, [self](const asio::error_code& ec) {
      // When the real port cannot be reached, the client's connection is closed as well. Until the
      // connect succeeds, nothing is read from the client.
      if (ec || self->mClosed) return self->Close();
      self->ReadClient();
      self->ReadUpstream();
    });
  }

  void Close() {
    // Handlers of both directions may get here for one link, so only the first call acts. Closing
    // the sockets makes pending operations complete with an error, and their handlers then find
    // mClosed set.
    if (mClosed) return;
    mClosed = true;
    asio::error_code ignored;
    mTimer.cancel();
    mClient.close(ignored);
    mUpstream.close(ignored);
    if (auto proxy = mProxy.lock()) proxy->mLinks.erase(shared_from_this());
  }

 private:
  struct Unit {
    std::vector<std::uint8_t> bytes;
    std::size_t head = 0;  // the length of its head
    // Cleared once a delay or stall has begun, so that the next Pump sends the unit.
    std::optional<FaultKind> fault;
  };

  // Client to server: forwarded as it comes, one read and one write at a time.
  void ReadClient() {
    auto self = shared_from_this();
    mClient.async_read_some(asio::buffer(mFromClient), [self](const asio::error_code& ec, std::size_t n) {
      // The end of the client's stream arrives as an error too, so a client that shuts down only
      // its sending side ends both directions.
      if (ec || self->mClosed) return self->Close();
      asio::async_write(self->mUpstream, asio::buffer(self->mFromClient.data(), n),
                        [self](const asio::error_code& wec, std::size_t) {
                          if (wec || self->mClosed) return self->Close();
                          // The next read waits for the write, because both use mFromClient and an
                          // earlier read would overwrite bytes still being sent.
                          self->ReadClient();
                        });
    });
  }

  void ReadUpstream() {
    // Called after each read and after each write to the client; mReading keeps a second read from
    // sharing mFromUpstream.
    if (mReading || mUpstreamEnded || mClosed) return;
    if (mPendingBytes >= MAX_PENDING) return;  // resumed once the queue drains
    mReading = true;
    auto self = shared_from_this();
    mUpstream.async_read_some(asio::buffer(mFromUpstream), [self](const asio::error_code& ec, std::size_t n) {
      self->mReading = false;
      if (self->mClosed) return;
      if (ec) {
        // The link is not closed yet: units already queued still go out, and Pump closes once the
        // queue is empty.
        self->mUpstreamEnded = true;
        self->CutUnits(true);
      } else {
        self->mRaw.insert(self->mRaw.end(), self->mFromUpstream.begin(), self->mFromUpstream.begin() + n);
        // Counts bytes from their arrival, in mRaw as well as in the queue; Done takes them off
        // when their unit leaves.
        self->mPendingBytes += n;
        self->CutUnits(false);
      }
      self->Pump();
      self->ReadUpstream();
    });
  }

  // Moves the complete units of mRaw to the queue, each with its draw.
  void CutUnits(bool ended) {
    // A length of 0 means that no complete unit is there yet. Each round queues a unit, switches
    // to pass-through and tries again, or returns to wait for more bytes.
    for (;;) {
      std::size_t length = 0;
      std::size_t head = 0;
      bool faultable = !mPassThrough;
      if (mPassThrough) {
        length = mRaw.size();
      } else if (mFraming == Framing::Packets) {
        if (mRaw.size() >= tcp::Common::SOCKET_TCP_HEAD) {
          length = PacketLength(mRaw.data());
          head = tcp::Common::SOCKET_TCP_HEAD;
          if (length == 0) {
            // Not the framing: what follows passes as it comes.
            mPassThrough = true;
            continue;
          }
          if (mRaw.size() < length) length = 0;
        }
      } else {
        const std::string_view text(reinterpret_cast<const char*>(mRaw.data()), mRaw.size());
        head = HttpHeadLength(text);
        length = HttpAnswerLength(text);
      }
      // Bounds what is held for an answer whose end cannot be found. From here on the link
      // forwards bytes as they come and draws no more faults.
      if (length == 0 && mRaw.size() >= MAX_UNIT) {
        mPassThrough = true;
        continue;
      }
      if (length == 0 && ended && !mRaw.empty()) {
        // The rest of the stream, as the server closed it (an answer ended by the close).
        length = mRaw.size();
        // A packet broken off by the server is forwarded without a fault. For HTTP the close can
        // be the regular end of an answer, so that rest may still get one.
        if (mFraming == Framing::Packets) faultable = false;
      }
      if (length == 0) return;
      Unit unit;
      unit.bytes.assign(mRaw.begin(), mRaw.begin() + static_cast<std::ptrdiff_t>(length));
      unit.head = std::min(head, length);
      mRaw.erase(mRaw.begin(), mRaw.begin() + static_cast<std::ptrdiff_t>(length));
      // Links share the proxy's generator, so the fault a unit gets depends on the order in which
      // the units of all connections are cut, not on the seed alone.
      if (faultable)
        if (auto proxy = mProxy.lock()) unit.fault = proxy->Draw();
      mQueue.push_back(std::move(unit));
      if (mRaw.empty()) return;
    }
  }

  // Writes the queue's front unit to the client, meeting its fault first.
  void Pump() {
    // mWriting covers timer waits as well as writes. It keeps the front unit in place until its
    // handler has run and holds later units behind it, so order is kept.
    if (mWriting || mClosed) return;
    if (mQueue.empty()) {
      if (mUpstreamEnded) Close();
      return;
    }
    Unit& unit = mQueue.front();
    auto proxy = mProxy.lock();
    if (!proxy) return Close();
    auto self = shared_from_this();
    const std::string size = std::to_string(unit.bytes.size());
    // Delay and stall work alike here, by holding the unit and then sending it whole; they differ
    // in the waiting time, the tally and the log text.
    if (unit.fault == FaultKind::Delay || unit.fault == FaultKind::Stall) {
      const bool delay = unit.fault == FaultKind::Delay;
      const auto wait = delay ? proxy->mOptions.spec.delayTime : proxy->mOptions.spec.stallTime;
      proxy->Note(*unit.fault, mId,
                  (delay ? "holds an answer of " + size + " bytes for " : "sends nothing for ") +
                      std::to_string(wait.count()) + " ms");
      // Without this reset the Pump after the wait would meet the same fault again and never send
      // the unit.
      unit.fault.reset();
      mWriting = true;
      mTimer.expires_after(wait);
      mTimer.async_wait([self](const asio::error_code& ec) {
        self->mWriting = false;
        if (ec || self->mClosed) return;
        self->Pump();
      });
      return;
    }
    if (unit.fault == FaultKind::Drop) {
      const bool http = mFraming == Framing::Http;
      proxy->Note(FaultKind::Drop, mId,
                  http ? "drops an answer of " + size + " bytes and closes" : "drops a packet of " + size + " bytes");
      // Destroys the unit, so nothing may use it after this; the size was copied to a string
      // earlier.
      Done(unit);
      // After a lost HTTP answer the client would take the next one for its reply, so the
      // connection ends. Packets are removed whole, which leaves the client in step with the
      // framing.
      if (http) return Close();
      return Pump();
    }
    std::size_t send = unit.bytes.size();
    bool closeAfter = false;
    // A single byte cannot be cut short and is sent whole, with the connection left open.
    if (unit.fault == FaultKind::Cut && unit.bytes.size() >= 2) {
      // Inside the head, or inside the body when there is one to cut.
      const std::size_t head = std::max<std::size_t>(unit.head, 1);
      // With a head of 100 bytes in a unit of 120, the body has 20. A cut in the head sends 1 to
      // 99 bytes, one in the body 101 to 119, so at least one byte goes out and at least one is
      // missing.
      const std::size_t body = unit.bytes.size() - std::min(head, unit.bytes.size());
      const bool inHead = body < 2 || proxy->Below(2) == 0;
      if (inHead) {
        send = head >= 2 ? 1 + proxy->Below(head - 1) : 1;
      } else {
        send = head + 1 + proxy->Below(body - 1);
      }
      closeAfter = true;
      proxy->Note(FaultKind::Cut, mId,
                  "cuts at byte " + std::to_string(send) + " of " + size + (inHead ? " (mid-head)" : " (mid-body)"));
    }
    mWriting = true;
    // The buffer refers to the front unit's own bytes, so the unit may be popped only in the
    // handler.
    asio::async_write(mClient, asio::buffer(unit.bytes.data(), send),
                      [self, closeAfter](const asio::error_code& ec, std::size_t) {
                        self->mWriting = false;
                        if (ec || self->mClosed) return self->Close();
                        self->Done(self->mQueue.front());
                        // Closing waits for the write to complete, so the part before the cut has
                        // been handed to the socket first.
                        if (closeAfter) return self->Close();
                        self->Pump();
                        // Reading may have paused at MAX_PENDING, and the unit just removed can
                        // have made room again.
                        self->ReadUpstream();
                      });
  }

  void Done(Unit& unit) {
    mPendingBytes -= std::min(mPendingBytes, unit.bytes.size());
    mQueue.pop_front();
  }

  std::weak_ptr<FaultProxy> mProxy;
  asio::ip::tcp::socket mClient;
  asio::ip::tcp::socket mUpstream;
  asio::steady_timer mTimer;
  int mId;
  Framing mFraming;
  std::array<std::uint8_t, 16 * 1024> mFromClient{};
  std::array<std::uint8_t, 16 * 1024> mFromUpstream{};
  std::vector<std::uint8_t> mRaw;
  // A deque keeps references to its elements valid on push_back, so CutUnits can append while the
  // front unit is being written.
  std::deque<Unit> mQueue;
  std::size_t mPendingBytes = 0;
  bool mReading = false;
  bool mWriting = false;
  bool mUpstreamEnded = false;
  bool mPassThrough = false;
  bool mClosed = false;
};

// Seeds from mOptions because options has been moved from. Folding in the name character by
// character lets the same seed and name start the same sequence again.
FaultProxy::FaultProxy(asio::io_context& io, Options options)
    : mIo(io), mAcceptor(io), mOptions(std::move(options)), mRandom(mOptions.spec.seed) {
  // Each proxy of one seed draws its own sequence.
  for (char c : mOptions.name) mRandom.seed(mRandom() ^ static_cast<unsigned char>(c));
  mStarted = std::chrono::steady_clock::now();
}

FaultProxy::~FaultProxy() {
  asio::error_code ignored;
  mAcceptor.close(ignored);
}

// The proxy must already be owned by a shared_ptr, since Accept and the timers reach it through
// weak_from_this. Port 0 lets the system choose; mPort keeps the port actually bound so that
// Reopen returns to the same one.
bool FaultProxy::Listen(std::uint16_t port, std::string& error) {
  if (!Bind(port, error)) return false;
  mPort = mAcceptor.local_endpoint().port();
  mStarted = std::chrono::steady_clock::now();
  Accept();
  return true;
}

bool FaultProxy::Bind(std::uint16_t port, std::string& error) {
  asio::error_code ec;
  const asio::ip::tcp::endpoint at(asio::ip::make_address_v4("127.0.0.1"), port);
  mAcceptor.open(at.protocol(), ec);
  // Lets Reopen bind the port again although earlier connections on it may still linger in the
  // system.
  if (!ec) mAcceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) mAcceptor.bind(at, ec);
  if (!ec) mAcceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "the " + mOptions.name + " fault proxy cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
            ec.message();
    asio::error_code ignored;
    // Closed again after a failure, so that a later Bind can open the acceptor afresh.
    mAcceptor.close(ignored);
    return false;
  }
  return true;
}

void FaultProxy::Close() {
  // Set before anything is cancelled, so handlers that still run neither accept nor reopen.
  mClosed = true;
  asio::error_code ignored;
  mAcceptor.close(ignored);
  if (mReopen) mReopen->cancel();
  const auto links = mLinks;  // each Close erases itself
  for (const auto& link : links) link->Close();
  mLinks.clear();
}

void FaultProxy::Accept() {
  // A weak pointer, so that a pending accept does not keep the proxy alive.
  std::weak_ptr<FaultProxy> weak = weak_from_this();
  mAcceptor.async_accept([weak](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    auto self = weak.lock();
    if (!self || self->mClosed) return;
    if (ec) {
      // An aborted accept means the acceptor was closed, by Refuse or Close; accepting again is
      // then left to Reopen. After other errors it goes on at once.
      if (ec != asio::error::operation_aborted) self->Accept();
      return;
    }
    const int id = self->mNextConnection++;
    ++self->mTally.connections;
    std::uniform_real_distribution<double> unit(0, 1);
    // With refusals off no random number is taken, so the fault sequence is the same as without
    // this step.
    if (self->mOptions.spec.refuse > 0 && unit(self->mRandom) < self->mOptions.spec.refuse) {
      // This connection is reset, and for the refusal's time nothing listens: a connect is
      // refused by the peer's system, as when a server is down.
      self->Note(FaultKind::Refuse, id,
                 "resets this connection and refuses new ones for " +
                     std::to_string(self->mOptions.spec.refuseTime.count()) + " ms");
      ++self->mTally.refused;
      asio::error_code ignored;
      // Lingering with a time of 0 makes close send a reset instead of the normal end of stream.
      socket.set_option(asio::socket_base::linger(true, 0), ignored);
      socket.close(ignored);
      self->Refuse();
      // Returns without a new Accept, as the acceptor is now closed; Reopen starts it again. Links
      // already running are not touched.
      return;
    }
    auto link = std::make_shared<Link>(weak, std::move(socket), id, self->mOptions.framing);
    self->mLinks.insert(link);
    link->Start(self->mOptions.upstreamPort);
    self->Accept();
  });
}

void FaultProxy::Refuse() {
  asio::error_code ignored;
  mAcceptor.close(ignored);
  if (!mReopen) mReopen.emplace(mIo);
  mReopen->expires_after(mOptions.spec.refuseTime);
  std::weak_ptr<FaultProxy> weak = weak_from_this();
  mReopen->async_wait([weak](const asio::error_code& ec) {
    auto self = weak.lock();
    if (ec || !self || self->mClosed) return;
    self->Reopen(0);
  });
}

// The first try comes right after the refusal time, then up to 50 more at 100 ms intervals, about
// 5 seconds in all.
void FaultProxy::Reopen(int attempt) {
  std::string error;
  if (Bind(mPort, error)) {
    Log("listens again");
    Accept();
    return;
  }
  // The port is taken meanwhile: a few more tries, then the proxy stays shut and says so.
  if (attempt >= 50) {
    Log("cannot listen again: " + error);
    return;
  }
  mReopen->expires_after(std::chrono::milliseconds(100));
  std::weak_ptr<FaultProxy> weak = weak_from_this();
  mReopen->async_wait([weak, attempt](const asio::error_code& ec) {
    auto self = weak.lock();
    if (ec || !self || self->mClosed) return;
    self->Reopen(attempt + 1);
  });
}

std::optional<FaultKind> FaultProxy::Draw() {
  const FaultSpec& s = mOptions.spec;
  if (s.delay + s.cut + s.stall + s.drop <= 0) return std::nullopt;
  std::uniform_real_distribution<double> unit(0, 1);
  // One number in [0, 1) is walked through the rates laid end to end. With delay 0.1 and cut 0.2,
  // a draw of 0.25 leaves 0.15 after delay and falls below 0 at cut, so the unit is cut. A draw
  // beyond the sum of the rates means no fault.
  double r = unit(mRandom);
  if ((r -= s.delay) < 0) return FaultKind::Delay;
  if ((r -= s.cut) < 0) return FaultKind::Cut;
  if ((r -= s.stall) < 0) return FaultKind::Stall;
  if ((r -= s.drop) < 0) return FaultKind::Drop;
  return std::nullopt;
}

// A whole number from 0 to n - 1. The early return also keeps n - 1 from wrapping round when n is
// 0.
std::size_t FaultProxy::Below(std::size_t n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(mRandom);
}

void FaultProxy::Log(const std::string& what) {
  if (!mOptions.log) return;
  const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - mStarted).count();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", t);
  mOptions.log("fault proxy " + mOptions.name + " t=" + stamp + " s " + what);
}

// Counts the fault before logging, so the tally is kept even when no log function is set.
void FaultProxy::Note(FaultKind kind, int connection, const std::string& detail) {
  switch (kind) {
    case FaultKind::Delay:
      ++mTally.delay;
      break;
    case FaultKind::Cut:
      ++mTally.cut;
      break;
    case FaultKind::Stall:
      ++mTally.stall;
      break;
    case FaultKind::Drop:
      ++mTally.drop;
      break;
    case FaultKind::Refuse:
      ++mTally.refuse;
      break;
  }
  Log("#" + std::to_string(connection) + " fault " + FaultKindName(kind) + ": " + detail);
}

}  // namespace testserver
