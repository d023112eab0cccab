#pragma once
// Runs the TCP client service once per frame and owns the per-socket handlers.

#include "core/ZR_Singleton.h"

class NetworkManager : public ManagerBase<NetworkManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
};
