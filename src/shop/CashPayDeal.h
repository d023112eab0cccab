#pragma once
// The cash-payment flow.

class CashPayDeal {
 public:
  // Per-frame hook while playing.
  static void Update() {}
};
