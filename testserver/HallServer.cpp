/*
 * Accepts hall clients on a loopback port and gives each its own Session, which records the
 * packets it receives and sends back what the answer callback returns. Server and sessions meet
 * only in Shared, held by shared_ptr, so a session can go on after the server object is gone.
 * Closing the server stops new connections but leaves running sessions alone.
 */
#include "testserver/HallServer.h"

#include "testserver/FramedSession.h"

namespace testserver {

namespace tcp = Narvo::Net::TCP;

struct HallServer::Shared {
  std::shared_ptr<const tcp::TCPSettings> settings;
  Options options;
  // Guards packets and the two counts. Settings and options are filled in by the HallServer
  // constructor, before any session exists, and are read without the lock.
  mutable std::mutex mutex;
  std::vector<Packet> packets;
  int validated = 0;
  int refused = 0;

  void Log(const std::string& line) const {
    if (options.log) options.log(line);
  }
};

namespace {

// A hall connection: the shared framing, with each validated peer's packet recorded and
// answered.
class Session : public FramedSession {
 public:
  Session(asio::ip::tcp::socket socket, std::shared_ptr<HallServer::Shared> shared)
      : FramedSession(std::move(socket), shared->settings, shared->options.heartbeat, shared->options.idle),
        mShared(std::move(shared)) {}

 private:
  void OnValidated() override {
    {
      std::lock_guard<std::mutex> lock(mShared->mutex);
      ++mShared->validated;
    }
    mShared->Log("hall: a client validated");
  }

  void OnPacket(HallPacket& packet) override {
    mShared->Log("hall: packet " + std::to_string(packet.mainID) + "/" + std::to_string(packet.subID) + ", " +
                 std::to_string(packet.payload.size()) + " bytes" +
                 (packet.mainID == HallServer::MDM_GP_LOBBY && packet.subID == HallServer::SUB_KICK_OUT_ROOM
                      ? " (KickOutRoom, not answered)"
                      : ""));
    std::vector<HallPacket> answers;
    // The callback sees the packet before it is moved into the record, and runs outside the lock.
    // Without a callback the packet is recorded and gets no answer.
    if (mShared->options.answer) answers = mShared->options.answer(packet);
    {
      std::lock_guard<std::mutex> lock(mShared->mutex);
      mShared->packets.push_back(std::move(packet));
    }
    // Sent after the recording, so a peer that has its answer can count on the packet being in
    // Packets already. Each answer is queued as a block of its own.
    for (const HallPacket& a : answers) Send(a.mainID, a.subID, a.payload);
  }

  void OnRefused(const std::string& why) override {
    {
      std::lock_guard<std::mutex> lock(mShared->mutex);
      ++mShared->refused;
    }
    mShared->Log("hall: closing a peer: " + why);
  }

  std::shared_ptr<HallServer::Shared> mShared;
};

}  // namespace

HallServer::HallServer(asio::io_context& io, std::shared_ptr<const tcp::TCPSettings> settings,
                       Options options)
    : mIo(io), mAcceptor(io), mShared(std::make_shared<Shared>()) {
  mShared->settings = std::move(settings);
  mShared->options = std::move(options);
}

HallServer::~HallServer() { Close(); }

bool HallServer::Listen(const std::string& address, std::uint16_t port, std::string& error) {
  if (!mShared->settings) {
    error = "the hall has no TCP settings";
    return false;
  }
  if (!ListenOnLoopback(mAcceptor, address, port, "hall", error)) return false;
  // Asks the socket for its port, because a requested port 0 makes the system choose one.
  mPort = mAcceptor.local_endpoint().port();
  Accept();
  return true;
}

void HallServer::Close() {
  asio::error_code ignored;
  mAcceptor.close(ignored);
}

void HallServer::Accept() {
  mAcceptor.async_accept([this, shared = mShared](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    if (ec) {
      // Close aborts the pending accept. The error code is tested first, so an aborted handler
      // returns without touching the server, which may be destroyed by then. After other errors
      // accepting goes on while the acceptor is open.
      if (ec == asio::error::operation_aborted || !mAcceptor.is_open()) return;
    } else {
      // No list of sessions is kept: the handlers that Start leaves pending are what hold the new
      // session.
      std::make_shared<Session>(std::move(socket), shared)->Start();
    }
    Accept();
  });
}

std::vector<HallServer::Packet> HallServer::Packets() const {
  std::lock_guard<std::mutex> lock(mShared->mutex);
  // The copy is made under the lock, so the caller gets a snapshot that later packets do not
  // change.
  return mShared->packets;
}

int HallServer::Validated() const {
  std::lock_guard<std::mutex> lock(mShared->mutex);
  return mShared->validated;
}

int HallServer::Refused() const {
  std::lock_guard<std::mutex> lock(mShared->mutex);
  return mShared->refused;
}

}  // namespace testserver
