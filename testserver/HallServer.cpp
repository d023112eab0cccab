#include "testserver/HallServer.h"

#include <array>
#include <deque>

#include "net/tcp/BaseStruct.h"

namespace testserver {

namespace tcp = Narvo::Net::TCP;

struct HallServer::Shared {
  std::shared_ptr<const tcp::TCPSettings> settings;
  Options options;
  mutable std::mutex mutex;
  std::vector<Packet> packets;
  int validated = 0;
  int refused = 0;

  void Log(const std::string& line) const {
    if (options.log) options.log(line);
  }
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(asio::ip::tcp::socket socket, std::shared_ptr<HallServer::Shared> shared)
      : mSocket(std::move(socket)),
        mHeartbeat(mSocket.get_executor()),
        mIdle(mSocket.get_executor()),
        mShared(std::move(shared)) {}

  void Start() {
    ArmIdle();
    ReadHead();
  }

 private:
  void ArmIdle() {
    mIdle.expires_after(mShared->options.idle);
    mIdle.async_wait([self = shared_from_this()](const asio::error_code& ec) {
      if (!ec) self->Refuse("idle past its deadline");
    });
  }

  void ArmHeartbeat() {
    mHeartbeat.expires_after(mShared->options.heartbeat);
    mHeartbeat.async_wait([self = shared_from_this()](const asio::error_code& ec) {
      if (ec || self->mClosed) return;
      self->Send(tcp::Common::MDM_KN_COMMAND, tcp::Common::SUB_KN_DETECT_SOCKET, {});
      self->ArmHeartbeat();
    });
  }

  void ReadHead() {
    asio::async_read(mSocket, asio::buffer(mHead),
                     [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                       if (ec) return self->End();
                       self->OnHead();
                     });
  }

  void OnHead() {
    std::string why;
    const std::size_t size = HallPacketSize(mHead.data(), why);
    if (size == 0) return Refuse(why);
    mPacket.assign(mHead.begin(), mHead.end());
    mPacket.resize(size);
    if (size == tcp::Common::SOCKET_TCP_HEAD) return OnPacket();
    asio::async_read(
        mSocket,
        asio::buffer(mPacket.data() + tcp::Common::SOCKET_TCP_HEAD, size - tcp::Common::SOCKET_TCP_HEAD),
        [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
          if (ec) return self->End();
          self->OnPacket();
        });
  }

  void OnPacket() {
    HallStep step = ReadHallPacket(*mShared->settings, mPacket, mValidated);
    switch (step.kind) {
      case HallStep::Kind::Refuse:
        return Refuse(step.why);
      case HallStep::Kind::Validated:
        ArmIdle();
        mValidated = true;
        {
          std::lock_guard<std::mutex> lock(mShared->mutex);
          ++mShared->validated;
        }
        mShared->Log("hall: a client validated");
        ArmHeartbeat();
        return ReadHead();
      case HallStep::Kind::Heartbeat:
        ArmIdle();
        return ReadHead();  // the answer to a heartbeat
      case HallStep::Kind::Packet:
        break;
    }
    ArmIdle();
    HallServer::Packet& packet = step.packet;
    mShared->Log("hall: packet " + std::to_string(packet.mainID) + "/" + std::to_string(packet.subID) + ", " +
                 std::to_string(packet.payload.size()) + " bytes" +
                 (packet.mainID == HallServer::MDM_GP_LOBBY && packet.subID == HallServer::SUB_KICK_OUT_ROOM
                      ? " (KickOutRoom, not answered)"
                      : ""));
    std::vector<HallPacket> answers;
    if (mShared->options.answer) answers = mShared->options.answer(packet);
    {
      std::lock_guard<std::mutex> lock(mShared->mutex);
      mShared->packets.push_back(std::move(packet));
    }
    for (HallPacket& a : answers) Send(a.mainID, a.subID, std::move(a.payload));
    ReadHead();
  }

  void Send(std::uint16_t mainID, std::uint16_t subID, std::vector<std::uint8_t> payload) {
    mOut.push_back(tcp::Common::EncodePacket(*mShared->settings, mainID, subID, payload));
    if (mOut.size() == 1) WriteNext();
  }

  void WriteNext() {
    if (mOut.empty() || mClosed) return;
    asio::async_write(mSocket, asio::buffer(mOut.front()),
                      [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                        if (ec) return self->End();
                        self->mOut.pop_front();
                        self->WriteNext();
                      });
  }

  void Refuse(const std::string& why) {
    if (mClosed) return;
    {
      std::lock_guard<std::mutex> lock(mShared->mutex);
      ++mShared->refused;
    }
    mShared->Log("hall: closing a peer: " + why);
    End();
  }

  void End() {
    if (mClosed) return;
    mClosed = true;
    asio::error_code ignored;
    mSocket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    mSocket.close(ignored);
    mHeartbeat.cancel();
    mIdle.cancel();
  }

  asio::ip::tcp::socket mSocket;
  asio::steady_timer mHeartbeat;
  asio::steady_timer mIdle;
  std::shared_ptr<HallServer::Shared> mShared;
  std::array<std::uint8_t, tcp::Common::SOCKET_TCP_HEAD> mHead{};
  std::vector<std::uint8_t> mPacket;
  std::deque<std::vector<std::uint8_t>> mOut;
  bool mValidated = false;
  bool mClosed = false;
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
  asio::error_code ec;
  const asio::ip::address addr = asio::ip::make_address(address, ec);
  if (ec || !addr.is_loopback()) {
    error = "the hall listens on a loopback address only";
    return false;
  }
  const asio::ip::tcp::endpoint endpoint(addr, port);
  mAcceptor.open(endpoint.protocol(), ec);
  if (!ec) mAcceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) mAcceptor.bind(endpoint, ec);
  if (!ec) mAcceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "hall: cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
    asio::error_code ignored;
    mAcceptor.close(ignored);
    return false;
  }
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
      if (ec == asio::error::operation_aborted || !mAcceptor.is_open()) return;
    } else {
      std::make_shared<Session>(std::move(socket), shared)->Start();
    }
    Accept();
  });
}

std::vector<HallServer::Packet> HallServer::Packets() const {
  std::lock_guard<std::mutex> lock(mShared->mutex);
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
