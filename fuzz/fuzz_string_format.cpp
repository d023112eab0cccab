// The composite formatter with a format and arguments from outside (texts of the tables,
// messages of the server filled with numbers and names): the input is the format, a zero
// byte, then the arguments, each a kind byte and its value. Formatting never throws, and
// each value's own ToString with the placeholder's format text never does either.

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/StringFormat.h"
#include "engine/TextEncoding.h"

namespace {

engine::FormatArg NextArg(FuzzInput& in) {
  switch (in.Byte() % 6) {
    case 0:
      return engine::FormatArg(static_cast<std::int64_t>(in.U32()) << 32 | in.U32());
    case 1:
      return engine::FormatArg(static_cast<std::uint64_t>(in.U32()) << 32 | in.U32());
    case 2:
      return engine::FormatArg(std::bit_cast<double>(static_cast<std::uint64_t>(in.U32()) << 32 | in.U32()));
    case 3:
      return engine::FormatArg(std::bit_cast<float>(in.U32()));
    case 4:
      return engine::FormatArg(in.Byte() & 1 ? true : false);
    default:
      return engine::FormatArg(std::string(in.TakeUntil(0)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::string pattern(in.TakeUntil(0));
  std::vector<engine::FormatArg> args;
  while (!in.Empty() && args.size() < 12) args.push_back(NextArg(in));
  const std::string out =
      engine::StringFormat::Format(pattern, std::span<const engine::FormatArg>(args.data(), args.size()));
  // Whatever the placeholders say, the result never exceeds what their widths allow.
  FUZZ_CHECK(out.size() <= pattern.size() * (engine::StringFormat::MAX_WIDTH + 400) + 64);
  for (const auto& arg : args) {
    (void)engine::StringFormat::ToString(arg, pattern.substr(0, 8));
    (void)engine::StringFormat::ToString(arg);
  }
  return 0;
}
