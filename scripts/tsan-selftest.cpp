// The planted race of `scripts/tsan --selftest`: two threads of our own write one plain int
// with nothing ordering them. ThreadSanitizer must report it under the suppressions that
// render_tests runs with; a suppression that hid it would hide races on the client's data.
#include <cstdio>
#include <thread>

namespace {
int gPlanted = 0;

void Bump() {
  for (int i = 0; i < 1000; ++i) gPlanted = gPlanted + 1;
}
}  // namespace

int main() {
  std::thread first(Bump);
  std::thread second(Bump);
  first.join();
  second.join();
  std::printf("planted race ran: %d\n", gPlanted);
  return 0;
}
