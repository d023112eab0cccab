// The fault proxy between a peer and a port: each kind of fault on the packets of the
// client's framing and on HTTP answers, the spec it reads, and its stop. A scripted upstream
// on loopback sends known bytes; the test's socket reads what the proxy lets through. Every
// wait is bounded.

#include <poll.h>

// A standard header first: asio chooses its aligned allocation by a macro of the standard
// library's, and every unit must choose alike (blocks pass between units and libraries).
#include <cstdlib>
#include <asio.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testserver/FaultProxy.h"

namespace {

using testserver::FaultKind;
using testserver::FaultProxy;
using testserver::FaultSpec;
using Bytes = std::vector<std::uint8_t>;

// A packet of the framing: kind 0x05 (mapped), any check code, its size, then the body.
Bytes Packet(std::uint16_t main, std::uint16_t sub, std::size_t body, std::uint8_t fill) {
  const std::size_t size = 8 + body;
  Bytes p = {0x05, 0x00, static_cast<std::uint8_t>(size & 0xff), static_cast<std::uint8_t>(size >> 8),
             static_cast<std::uint8_t>(main & 0xff), static_cast<std::uint8_t>(main >> 8),
             static_cast<std::uint8_t>(sub & 0xff), static_cast<std::uint8_t>(sub >> 8)};
  p.insert(p.end(), body, fill);
  return p;
}

Bytes Join(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

const std::string kAnswer =
    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 26\r\n\r\nabcdefghijklmnopqrstuvwxyz";

// The proxy and a scripted upstream on one I/O thread. The upstream sends `script` to each
// connection (at once, or as a web server does, once the request's first bytes came), then
// echoes what it reads, and closes after the script when asked.
class Rig {
 public:
  ~Rig() { Stop(); }
  void Start(FaultProxy::Framing framing, const std::string& spec, Bytes script, bool closeAfter,
             bool answerAfterRequest = false) {
    std::string error;
    auto parsed = FaultSpec::Parse(spec, error);
    ASSERT_TRUE(parsed) << error;
    mScript = std::move(script);
    mCloseAfter = closeAfter;
    mAnswerAfterRequest = answerAfterRequest;
    mUpstream.open(asio::ip::tcp::v4());
    mUpstream.bind({asio::ip::make_address_v4("127.0.0.1"), 0});
    mUpstream.listen();
    AcceptUpstream();
    FaultProxy::Options o;
    o.name = "test";
    o.framing = framing;
    o.upstreamPort = mUpstream.local_endpoint().port();
    o.spec = *parsed;
    o.log = [this](const std::string& line) {
      std::lock_guard<std::mutex> lock(mMutex);
      mLog.push_back(line);
    };
    mProxy = std::make_shared<FaultProxy>(mIo, o);
    ASSERT_TRUE(mProxy->Listen(0, error)) << error;
    mThread = std::thread([this] { mIo.run(); });
  }

  void Stop() {
    if (mProxy) asio::post(mIo, [this] {
        mProxy->Close();
        asio::error_code ignored;
        mUpstream.close(ignored);
        for (auto& s : mServed) s->close(ignored);
        mWork.reset();
      });
    else
      mWork.reset();
    if (mThread.joinable()) mThread.join();
  }

  void AcceptUpstream() {
    mUpstream.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket s) {
      if (ec) return;
      auto socket = std::make_shared<asio::ip::tcp::socket>(std::move(s));
      mServed.push_back(socket);
      if (mAnswerAfterRequest)
        ReadThenAnswer(socket);
      else
        Answer(socket);
      AcceptUpstream();
    });
  }

  void Answer(std::shared_ptr<asio::ip::tcp::socket> socket) {
    asio::async_write(*socket, asio::buffer(mScript), [this, socket](const asio::error_code& wec, std::size_t) {
      if (wec) return;
      if (mCloseAfter) {
        asio::error_code ignored;
        socket->shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
      }
      Echo(socket);
    });
  }

  // Reads what comes next, keeps it, then goes on with then(buffer, count).
  template <class Then>
  void ReadSome(std::shared_ptr<asio::ip::tcp::socket> socket, Then then) {
    auto buf = std::make_shared<std::array<std::uint8_t, 4096>>();
    socket->async_read_some(asio::buffer(*buf), [this, socket, buf, then](const asio::error_code& ec, std::size_t n) {
      if (ec) return;
      {
        std::lock_guard<std::mutex> lock(mMutex);
        mUpstreamGot.insert(mUpstreamGot.end(), buf->begin(), buf->begin() + n);
      }
      then(buf, n);
    });
  }

  void ReadThenAnswer(std::shared_ptr<asio::ip::tcp::socket> socket) {
    ReadSome(socket, [this, socket](auto, std::size_t) { Answer(socket); });
  }

  void Echo(std::shared_ptr<asio::ip::tcp::socket> socket) {
    ReadSome(socket, [this, socket](std::shared_ptr<std::array<std::uint8_t, 4096>> buf, std::size_t n) {
      if (mCloseAfter) return Echo(socket);
      asio::async_write(*socket, asio::buffer(buf->data(), n),
                        [this, socket, buf](const asio::error_code& wec, std::size_t) {
                          if (!wec) Echo(socket);
                        });
    });
  }

  // A blocking client through the proxy.
  struct Client {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    bool Connect(std::uint16_t port) {
      asio::error_code ec;
      socket.connect({asio::ip::make_address_v4("127.0.0.1"), port}, ec);
      return !ec;
    }
    void Send(const Bytes& bytes) {
      asio::error_code ec;
      asio::write(socket, asio::buffer(bytes), ec);
    }
    // Reads until the peer closes, `want` bytes came, or nothing came for `quiet`.
    // ended tells whether the peer closed.
    Bytes Read(std::size_t want, bool& ended, std::chrono::milliseconds quiet = std::chrono::seconds(10)) {
      Bytes got;
      ended = false;
      while (got.size() < want) {
        pollfd p{socket.native_handle(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(quiet.count())) <= 0) break;
        std::array<std::uint8_t, 4096> buf;
        asio::error_code ec;
        const std::size_t n = socket.read_some(asio::buffer(buf), ec);
        if (ec) {
          ended = true;
          break;
        }
        got.insert(got.end(), buf.begin(), buf.begin() + n);
      }
      return got;
    }
  };

  // The proxy's counts, read on its thread.
  FaultProxy::Tally Counts() {
    std::promise<FaultProxy::Tally> p;
    auto f = p.get_future();
    asio::post(mIo, [&] { p.set_value(mProxy->Counts()); });
    return f.get();
  }
  std::vector<std::string> Log() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mLog;
  }
  std::size_t LogCount(const std::string& part) {
    std::size_t n = 0;
    for (const std::string& l : Log()) n += l.find(part) != std::string::npos;
    return n;
  }

  asio::io_context mIo;
  asio::executor_work_guard<asio::io_context::executor_type> mWork{mIo.get_executor()};
  asio::ip::tcp::acceptor mUpstream{mIo};
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> mServed;
  std::shared_ptr<FaultProxy> mProxy;
  std::thread mThread;
  Bytes mScript;
  bool mCloseAfter = false;
  bool mAnswerAfterRequest = false;
  std::mutex mMutex;
  std::vector<std::string> mLog;
  Bytes mUpstreamGot;
};

class FaultProxyTest : public ::testing::Test, public Rig {
 protected:
  void TearDown() override { Stop(); }
};

const std::vector<Bytes> kPackets = {Packet(0, 1, 0, 0), Packet(100, 4, 40, 0xAA), Packet(200, 7, 300, 0x55)};

TEST_F(FaultProxyTest, WithoutFaultsBothDirectionsPassUntouched) {
  Start(FaultProxy::Framing::Packets, "seed=3", Join(kPackets), false);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  EXPECT_EQ(c.Read(Join(kPackets).size(), ended), Join(kPackets));
  const Bytes sent = Join({Packet(1, 2, 10, 0x11), Packet(3, 4, 0, 0)});
  c.Send(sent);
  EXPECT_EQ(c.Read(sent.size(), ended), sent);  // echoed back through the proxy
  EXPECT_EQ(Counts().Faults(), 0);
  EXPECT_EQ(Counts().connections, 1);
}

// Delay and stall hold the stream and then send all of it, in order.
TEST_F(FaultProxyTest, DelayedPacketsArriveWholeAndInOrder) {
  Start(FaultProxy::Framing::Packets, "seed=5,delay=1,delay-ms=30", Join(kPackets), true);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  EXPECT_EQ(c.Read(SIZE_MAX, ended), Join(kPackets));
  EXPECT_TRUE(ended);
  EXPECT_EQ(Counts().delay, 3);
  EXPECT_EQ(LogCount("#1 fault delay: holds an answer of 48 bytes for 30 ms"), 1u);
}

TEST_F(FaultProxyTest, AStallSendsNothingForItsTimeThenGoesOn) {
  Start(FaultProxy::Framing::Packets, "seed=5,stall=1,stall-ms=40", Join(kPackets), true);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  EXPECT_EQ(c.Read(SIZE_MAX, ended), Join(kPackets));
  EXPECT_EQ(Counts().stall, 3);
  EXPECT_EQ(LogCount("fault stall: sends nothing for 40 ms"), 3u);
}

// A dropped packet leaves the stream whole: the next packet follows at a packet boundary.
TEST_F(FaultProxyTest, DroppedPacketsVanishAndTheStreamStaysFramed) {
  Start(FaultProxy::Framing::Packets, "seed=9,drop=0.5", Join(kPackets), true);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  const Bytes got = c.Read(SIZE_MAX, ended);
  EXPECT_TRUE(ended);
  const int drops = Counts().drop;
  EXPECT_EQ(static_cast<int>(LogCount("fault drop: drops a packet of")), drops);
  // What came is the packets that were not dropped, each whole.
  std::size_t pos = 0;
  int whole = 0;
  while (pos + 8 <= got.size()) {
    const std::size_t size = testserver::PacketLength(got.data() + pos);
    ASSERT_GT(size, 0u);
    pos += size;
    ++whole;
  }
  EXPECT_EQ(pos, got.size());
  EXPECT_EQ(whole + drops, 3);
}

// A cut sends part of a packet, inside its head or its body, and closes the connection.
TEST(FaultProxyCutTest, ACutEndsTheConnectionInsideTheHeadOrTheBody) {
  int inHead = 0, inBody = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    Rig r;
    const Bytes big = Packet(100, 4, 300, 0x77);
    r.Start(FaultProxy::Framing::Packets, "cut=1,seed=" + std::to_string(seed), big, false);
    Rig::Client c;
    ASSERT_TRUE(c.Connect(r.mProxy->Port()));
    bool ended = false;
    const Bytes got = c.Read(SIZE_MAX, ended);
    ASSERT_TRUE(ended) << "seed " << seed;
    ASSERT_GE(got.size(), 1u);
    ASSERT_LT(got.size(), big.size());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), big.begin()));
    EXPECT_NE(got.size(), 8u);  // never at the boundary between head and body
    const std::string where = got.size() < 8 ? "(mid-head)" : "(mid-body)";
    (got.size() < 8 ? inHead : inBody)++;
    EXPECT_EQ(r.LogCount("fault cut: cuts at byte " + std::to_string(got.size()) + " of 308 " + where), 1u);
  }
  EXPECT_GT(inHead, 0);
  EXPECT_GT(inBody, 0);
}

TEST_F(FaultProxyTest, ADroppedHttpAnswerClosesTheConnectionWithoutIt) {
  Start(FaultProxy::Framing::Http, "seed=1,drop=1", Text(kAnswer), true, /*answerAfterRequest=*/true);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  c.Send(Text("POST /api HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"));
  bool ended = false;
  EXPECT_TRUE(c.Read(SIZE_MAX, ended).empty());
  EXPECT_TRUE(ended);
  EXPECT_EQ(Counts().drop, 1);
  EXPECT_EQ(LogCount("#1 fault drop: drops an answer of " + std::to_string(kAnswer.size()) + " bytes and closes"), 1u);
  // The request itself reached the server: the server acted, only its answer was lost.
  std::lock_guard<std::mutex> lock(mMutex);
  EXPECT_EQ(std::string(mUpstreamGot.begin(), mUpstreamGot.end()),
            "POST /api HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
}

TEST_F(FaultProxyTest, ACutHttpAnswerIsAPrefixOfIt) {
  Start(FaultProxy::Framing::Http, "seed=4,cut=1", Text(kAnswer), false);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  const Bytes got = c.Read(SIZE_MAX, ended);
  EXPECT_TRUE(ended);
  ASSERT_GE(got.size(), 1u);
  ASSERT_LT(got.size(), kAnswer.size());
  EXPECT_EQ(std::string(got.begin(), got.end()), kAnswer.substr(0, got.size()));
  EXPECT_EQ(Counts().cut, 1);
}

// An answer without a Content-Length ends with the connection and still meets its fault.
TEST_F(FaultProxyTest, AnAnswerEndedByTheCloseIsOneUnit) {
  Start(FaultProxy::Framing::Http, "seed=4,delay=1,delay-ms=10", Text("HTTP/1.0 200 OK\r\n\r\nbody to the end"),
        true);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  EXPECT_EQ(c.Read(SIZE_MAX, ended), Text("HTTP/1.0 200 OK\r\n\r\nbody to the end"));
  EXPECT_EQ(Counts().delay, 1);
}

TEST_F(FaultProxyTest, ARefusalResetsTheConnectionAndRefusesNewOnesForItsTime) {
  Start(FaultProxy::Framing::Packets, "seed=2,refuse=1,refuse-ms=60000", Join(kPackets), false);
  {
    Client c;
    ASSERT_TRUE(c.Connect(mProxy->Port()));
    bool ended = false;
    EXPECT_TRUE(c.Read(SIZE_MAX, ended).empty());
    EXPECT_TRUE(ended);
  }
  // Nothing listens now (once the proxy's thread is past the reset): the connect itself is
  // refused.
  EXPECT_EQ(Counts().refuse, 1);
  for (int i = 0; i < 2; ++i) {
    Client c;
    EXPECT_FALSE(c.Connect(mProxy->Port()));
  }
  const FaultProxy::Tally t = Counts();
  EXPECT_EQ(t.refuse, 1);
  EXPECT_EQ(t.refused, 1);
  EXPECT_EQ(LogCount("#1 fault refuse: resets this connection and refuses new ones for 60000 ms"), 1u);
}

// After its time the proxy listens on the same port again and forwards as before.
TEST_F(FaultProxyTest, AfterARefusalTheSamePortAnswersAgain) {
  Start(FaultProxy::Framing::Packets, "seed=2,refuse=0.5,refuse-ms=50", Join(kPackets), false);
  int refusals = 0;
  int served = 0;
  // Bounded: each try either is served, reset, or refused; the proxy reopens between.
  for (int i = 0; i < 400 && served < 3; ++i) {
    Client c;
    if (!c.Connect(mProxy->Port())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    bool ended = false;
    const Bytes got = c.Read(Join(kPackets).size(), ended);
    if (got == Join(kPackets)) {
      ++served;
    } else {
      ++refusals;
    }
  }
  EXPECT_EQ(served, 3);
  EXPECT_EQ(Counts().refuse, refusals);
  EXPECT_GE(LogCount("listens again"), static_cast<std::size_t>(refusals > 0 ? 1 : 0));
}

// Closing the proxy ends its connections, even one in a long stall, and its timers.
TEST_F(FaultProxyTest, CloseEndsAStalledConnection) {
  Start(FaultProxy::Framing::Packets, "seed=1,stall=1,stall-ms=600000", Join(kPackets), false);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  EXPECT_TRUE(c.Read(1, ended, std::chrono::milliseconds(200)).empty());
  EXPECT_FALSE(ended);
  asio::post(mIo, [this] { mProxy->Close(); });
  EXPECT_TRUE(c.Read(SIZE_MAX, ended).empty());
  EXPECT_TRUE(ended);
}

// Bytes that are not the framing pass through untouched rather than being cut apart.
TEST_F(FaultProxyTest, AStreamThatIsNotTheFramingPassesThrough) {
  const Bytes junk = {0x05, 0, 3, 0, 1, 2, 3, 4, 9, 9, 9};  // a size below the head's own
  Start(FaultProxy::Framing::Packets, "seed=1,drop=1", junk, true);
  Client c;
  ASSERT_TRUE(c.Connect(mProxy->Port()));
  bool ended = false;
  EXPECT_EQ(c.Read(SIZE_MAX, ended), junk);
  EXPECT_EQ(Counts().drop, 0);
}

struct SpecCase {
  const char* text;
  bool ok;
  const char* describe;  // the parsed spec as Describe writes it, or a part of the error
};

TEST(FaultSpecTest, ParsesRatesTimesAndSeedAndRefusesTheRest) {
  const SpecCase cases[] = {
      {"", true, "seed=1,delay=0,cut=0,stall=0,drop=0,refuse=0,delay-ms=400,stall-ms=8000,refuse-ms=2000"},
      {"seed=7,delay=0.02,cut=0.003,stall=0.001,drop=0.003,refuse=0.01", true,
       "seed=7,delay=0.02,cut=0.003,stall=0.001,drop=0.003,refuse=0.01,delay-ms=400,stall-ms=8000,refuse-ms=2000"},
      {"rate=0.1,drop=0,delay-ms=5,stall-ms=6,refuse-ms=7", true,
       "seed=1,delay=0.1,cut=0.1,stall=0.1,drop=0,refuse=0.1,delay-ms=5,stall-ms=6,refuse-ms=7"},
      {"seed=18446744073709551615", true,
       "seed=18446744073709551615,delay=0,cut=0,stall=0,drop=0,refuse=0,delay-ms=400,stall-ms=8000,refuse-ms=2000"},
      {"delay=1.5", false, "delay takes a rate from 0 to 1"},
      {"cut=-0.1", false, "cut takes a rate"},
      {"drop=nan", false, "drop takes a rate"},
      {"delay=0.5,cut=0.6", false, "add up to more than 1"},
      {"stall-ms=600001", false, "stall-ms takes milliseconds"},
      {"seed=12x", false, "seed takes a whole number"},
      {"lag=1", false, "unknown fault key \"lag\""},
      {"delay", false, "is not key=value"},
      {"delay=0.1,,cut=0.1", false, "an empty item"},
  };
  for (const SpecCase& c : cases) {
    std::string error;
    const auto spec = FaultSpec::Parse(c.text, error);
    ASSERT_EQ(spec.has_value(), c.ok) << c.text << ": " << error;
    if (c.ok)
      EXPECT_EQ(spec->Describe(), c.describe) << c.text;
    else
      EXPECT_NE(error.find(c.describe), std::string::npos) << c.text << ": " << error;
  }
}

TEST(FaultSpecTest, AnswerLengthsFollowTheHeadAndContentLength) {
  EXPECT_EQ(testserver::HttpAnswerLength(kAnswer), kAnswer.size());
  EXPECT_EQ(testserver::HttpAnswerLength(kAnswer.substr(0, kAnswer.size() - 1)), 0u);
  EXPECT_EQ(testserver::HttpAnswerLength("HTTP/1.1 200 OK\r\ncontent-length:  0 \r\n\r\nnext"), 40u);
  EXPECT_EQ(testserver::HttpAnswerLength("HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\nab"), 0u);
  EXPECT_EQ(testserver::HttpAnswerLength("HTTP/1.1 200 OK\r\n\r\nab"), 0u);  // ends with the close
  const Bytes p = Packet(1, 2, 3, 0);
  EXPECT_EQ(testserver::PacketLength(p.data()), 11u);
  const std::uint8_t tooSmall[8] = {5, 0, 7, 0, 0, 0, 0, 0};
  EXPECT_EQ(testserver::PacketLength(tooSmall), 0u);
}

}  // namespace
