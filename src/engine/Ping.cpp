#include "engine/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <utility>

#include "engine/Registry.h"

namespace engine {
namespace {

class SystemPing : public Ping {
 public:
  explicit SystemPing(const std::string& ip) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, ip.c_str(), &to.sin_addr) != 1) return;
    mSocket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (mSocket < 0) return;
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    echo.un.echo.sequence = htons(1);  // the kernel fills in the id and the checksum
    mSent = std::chrono::steady_clock::now();
    if (sendto(mSocket, &echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0)
      Close();
  }
  ~SystemPing() override { Close(); }

  bool isDone() override {
    if (mTime >= 0) return true;
    if (mSocket < 0) return false;
    unsigned char reply[256];
    while (true) {
      ssize_t n = recv(mSocket, reply, sizeof reply, MSG_DONTWAIT);
      if (n < 0) return false;
      if (static_cast<std::size_t>(n) >= sizeof(icmphdr) && reply[0] == ICMP_ECHOREPLY) {
        auto elapsed = std::chrono::steady_clock::now() - mSent;
        mTime = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        Close();
        return true;
      }
    }
  }
  int time() const override { return mTime; }

 private:
  void Close() {
    if (mSocket >= 0) close(mSocket);
    mSocket = -1;
  }
  int mSocket = -1;
  int mTime = -1;
  std::chrono::steady_clock::time_point mSent;
};

Ping::Starter& StarterSlot() {
  static Ping::Starter starter;
  return starter;
}

[[maybe_unused]] const bool kPingReset =
    (Registry::AddReset("engine.Ping", [] { StarterSlot() = nullptr; }), true);

}  // namespace

std::unique_ptr<Ping> Ping::Start(const std::string& ip) {
  if (StarterSlot()) return StarterSlot()(ip);
  return std::make_unique<SystemPing>(ip);
}

void Ping::SetStarter(Starter starter) { StarterSlot() = std::move(starter); }

}  // namespace engine
