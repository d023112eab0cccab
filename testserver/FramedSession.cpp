/*
 * Runs one framed connection as a chain of asynchronous steps: ReadHead, OnHead and OnWhole take
 * in one packet and start the next read, while Flush and WriteNext drain a queue of blocks one
 * write at a time. Beside them run an idle deadline, pushed back by each accepted packet, and a
 * heartbeat that starts after validation. Pending handlers hold a shared_ptr to the session, so a
 * shared_ptr must own it before Start is called. The paths that close a session meet in End, which
 * stops the socket and both timers.
 */
#include "testserver/FramedSession.h"

namespace testserver {

namespace tcp = Narvo::Net::TCP;

FramedSession::FramedSession(asio::ip::tcp::socket socket, std::shared_ptr<const tcp::TCPSettings> settings,
                             std::chrono::milliseconds heartbeat, std::chrono::milliseconds idle)
    : mSocket(std::move(socket)),
      mHeartbeatTimer(mSocket.get_executor()),
      mIdleTimer(mSocket.get_executor()),
      mSettings(std::move(settings)),
      mHeartbeat(heartbeat),
      mIdle(idle) {}

void FramedSession::Start() {
  ArmIdle();
  ReadHead();
}

void FramedSession::Queue(std::uint16_t mainID, std::uint16_t subID, const std::vector<std::uint8_t>& payload) {
  if (mClosed) return;
  const auto packet = tcp::Common::EncodePacket(*mSettings, mainID, subID, payload);
  mPending.insert(mPending.end(), packet.begin(), packet.end());
}

void FramedSession::Flush() {
  if (mPending.empty() || mClosed) return;
  mOut.push_back(std::move(mPending));
  mPending.clear();
  // A size of 1 means the queue was empty and no write is running. With more, the handler of the
  // running write gets to this block in its turn, so two writes never mix on the socket.
  if (mOut.size() == 1) WriteNext();
}

void FramedSession::CloseAfterWrites() {
  mCloseWhenSent = true;
  Flush();
  // With nothing in flight no write handler would come to see mCloseWhenSent, so the session ends
  // here.
  if (mOut.empty()) End();
}

void FramedSession::ArmIdle() {
  // A new expiry cancels the wait still pending; its handler gets an error and does nothing, so
  // arming again simply restarts the deadline.
  mIdleTimer.expires_after(mIdle);
  mIdleTimer.async_wait([self = shared_from_this()](const asio::error_code& ec) {
    if (!ec) self->Refuse("idle past its deadline");
  });
}

void FramedSession::ArmHeartbeat() {
  mHeartbeatTimer.expires_after(mHeartbeat);
  mHeartbeatTimer.async_wait([self = shared_from_this()](const asio::error_code& ec) {
    if (ec || self->mClosed) return;
    self->Send(tcp::Common::MDM_KN_COMMAND, tcp::Common::SUB_KN_DETECT_SOCKET, {});
    self->ArmHeartbeat();
  });
}

void FramedSession::ReadHead() {
  asio::async_read(mSocket, asio::buffer(mHead), [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
    if (ec) return self->End();
    self->OnHead();
  });
}

void FramedSession::OnHead() {
  std::string why;
  const std::size_t size = HallPacketSize(mHead.data(), why);
  if (size == 0) return Refuse(why);
  mPacket.assign(mHead.begin(), mHead.end());
  // Keeps the head and makes room behind it: for a size of 20, the 8 head bytes stay and the next
  // read fills the other 12.
  mPacket.resize(size);
  if (size == tcp::Common::SOCKET_TCP_HEAD) return OnWhole();
  asio::async_read(
      mSocket, asio::buffer(mPacket.data() + tcp::Common::SOCKET_TCP_HEAD, size - tcp::Common::SOCKET_TCP_HEAD),
      [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
        if (ec) return self->End();
        self->OnWhole();
      });
}

void FramedSession::OnWhole() {
  HallStep step = ReadHallPacket(*mSettings, mPacket, mValidated);
  switch (step.kind) {
    case HallStep::Kind::Refuse:
      return Refuse(step.why);
    case HallStep::Kind::Validated:
      mValidated = true;
      ArmIdle();
      OnValidated();
      ArmHeartbeat();
      return ReadHead();
    case HallStep::Kind::Heartbeat:
      ArmIdle();  // the answer to a heartbeat
      return ReadHead();
    case HallStep::Kind::Packet:
      break;
  }
  ArmIdle();
  OnPacket(step.packet);
  // OnPacket may have ended the session, and then no further read may start.
  if (!mClosed) ReadHead();
}

void FramedSession::WriteNext() {
  if (mOut.empty() || mClosed) return;
  asio::async_write(mSocket, asio::buffer(mOut.front()),
                    [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                      if (ec) return self->End();
                      // The block stays in the queue until now because asio::buffer only points at
                      // its bytes.
                      self->mOut.pop_front();
                      if (self->mOut.empty() && self->mCloseWhenSent) return self->End();
                      self->WriteNext();
                    });
}

void FramedSession::Refuse(const std::string& why) {
  if (mClosed) return;
  OnRefused(why);
  End();
}

void FramedSession::End() {
  if (mClosed) return;
  // mClosed is still false here, so an OnEnd override must not call End or Refuse, which would
  // enter OnEnd again.
  OnEnd();
  mClosed = true;
  asio::error_code ignored;
  mSocket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  // Closing makes pending reads and writes finish with an error; their handlers call End again,
  // which returns at once.
  mSocket.close(ignored);
  mHeartbeatTimer.cancel();
  mIdleTimer.cancel();
}

bool ListenOnLoopback(asio::ip::tcp::acceptor& acceptor, const std::string& address, std::uint16_t port,
                      const char* who, std::string& error) {
  asio::error_code ec;
  const asio::ip::address addr = asio::ip::make_address(address, ec);
  if (ec || !addr.is_loopback()) {
    error = std::string("the ") + who + " listens on a loopback address only";
    return false;
  }
  const asio::ip::tcp::endpoint endpoint(addr, port);
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = std::string(who) + ": cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message();
    asio::error_code ignored;
    acceptor.close(ignored);
    return false;
  }
  return true;
}

}  // namespace testserver
