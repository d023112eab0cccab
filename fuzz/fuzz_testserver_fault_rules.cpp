// The fault proxy's readers: the --faults rules an operator writes, and the lengths it cuts
// the server's stream into (an HTTP answer's head and Content-Length, a packet's head). The
// first byte picks the reader; the rest is its input. Rules that parse must describe
// themselves as rules that parse to the same thing.

#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "testserver/FaultProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t mode = in.Byte() % 3;
  const auto rest = in.Take(in.Remaining());
  const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
  if (mode == 0) {
    std::string error;
    const auto rules = testserver::FaultSpec::Parse(text, error);
    if (rules) {
      const auto again = testserver::FaultSpec::Parse(rules->Describe(), error);
      if (!again || again->Describe() != rules->Describe()) __builtin_trap();
    }
  } else if (mode == 1) {
    const std::size_t head = testserver::HttpHeadLength(text);
    const std::size_t whole = testserver::HttpAnswerLength(text);
    if (head > text.size() || whole > text.size() || (whole != 0 && whole < head)) __builtin_trap();
  } else if (rest.size() >= 8) {
    const std::size_t n = testserver::PacketLength(rest.data());
    if (n != 0 && n < 8) __builtin_trap();
  }
  return 0;
}
