#pragma once
// A network ping: one echo request sent when it starts; done once the echo came back, with
// the round-trip time in milliseconds. A ping that gets no answer is never done.
//
// The system ping uses an unprivileged ICMP datagram socket; where the system allows none,
// or the address is not a numeric IPv4 one, the ping never finishes. Tests install a starter.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Ping {
 public:
  virtual ~Ping() = default;
  virtual bool isDone() = 0;
  // The round trip in milliseconds once done; -1 before.
  virtual int time() const = 0;

  // Starts a ping to a numeric IPv4 address.
  static std::unique_ptr<Ping> Start(const std::string& ip);
  using Starter = std::function<std::unique_ptr<Ping>(const std::string& ip)>;
  // Replaces how pings start (tests); an empty starter puts the system one back.
  static void SetStarter(Starter starter);
};

}  // namespace engine
