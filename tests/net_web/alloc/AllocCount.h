#pragma once
// This program's own operator new counts the calls made on the thread that asks, while it
// asks: the allocation tests of the web path measure their steady state with it.

#include <utility>

namespace alloccount {

// Starts counting this thread's allocations from zero.
void Start();
// Stops counting; the allocations counted since Start.
long Stop();
// The allocations counted so far.
long Count();

// The allocations made while f runs.
template <class F>
long During(F&& f) {
  Start();
  std::forward<F>(f)();
  return Stop();
}

// Counts this thread's allocations while it lives.
class Counted {
 public:
  Counted() { Start(); }
  ~Counted() { Stop(); }
  long Count() const { return alloccount::Count(); }
};

}  // namespace alloccount
