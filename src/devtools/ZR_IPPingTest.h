#pragma once
// A network diagnosis overlay: pings an address over and over, a second after each answer,
// and shows the last round trip in a red label at the top left of the screen.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ping.h"

class ZR_IPPingTest : public engine::Cloneable<ZR_IPPingTest> {
 public:
  ZR_IPPingTest() = default;
  ZR_IPPingTest(const ZR_IPPingTest& other) : engine::Cloneable<ZR_IPPingTest>(other), mIP(other.mIP) {}

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Starts a new ping to mIP.
  void SendPing();
  // The overlay's text: "ping: " + the last time + "ms".
  std::string LabelText() const;

  std::string mIP;       // set in the scene
  float mDelayTime = 0;  // ms of the last completed ping

 private:
  std::unique_ptr<engine::Ping> mPing;
  double mNextPingTime = -1;  // engine frame time of the scheduled ping; -1 none
};
