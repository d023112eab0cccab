// Web records read straight from JSON text beside the same records read through a JSON tree:
// for the record the input's first two bytes choose (the reply envelope, then every reply
// record of WebRecordList.h), both refuse the same texts and read the same records; reading a
// second text into the record kept from the first gives that record again, or leaves the
// kept one exactly as it was.

#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "WebRecordList.h"

namespace {

template <class T>
std::string Dump(const T& record) {
  std::optional<std::string> text = WebDumpJson(WebToJson(record));
  FUZZ_CHECK(text.has_value());
  return *text;
}

template <class T>
std::optional<T> ReadBothWays(std::string_view text) {
  std::optional<T> tree = WebParseTree<T>(text);
  const std::optional<T> stream = WebParse<T>(text);
  FUZZ_CHECK(tree.has_value() == stream.has_value());
  if (tree) FUZZ_CHECK(Dump(*tree) == Dump(*stream));
  return tree;
}

template <class T>
void Read(std::string_view first, std::string_view second) {
  const std::optional<T> one = ReadBothWays<T>(first);
  const std::optional<T> two = ReadBothWays<T>(second);
  T kept;
  FUZZ_CHECK(WebParseInto(first, kept) == one.has_value());
  if (one) FUZZ_CHECK(Dump(kept) == Dump(*one));
  const std::string before = Dump(kept);
  FUZZ_CHECK(WebParseInto(second, kept) == two.has_value());
  FUZZ_CHECK(Dump(kept) == (two ? Dump(*two) : before));
}

using Reader = void (*)(std::string_view, std::string_view);

#define R(T) &Read<T>,
const Reader kReaders[] = {&Read<IWebResponse>, FUZZ_WEB_RECORDS(R)};
#undef R

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t which = in.Pick(std::size(kReaders));
  // The first text's length, the first text, then the second text.
  const std::size_t length = in.U16();
  const auto first = in.Take(length);
  const auto second = in.Rest();
  kReaders[which](std::string_view(reinterpret_cast<const char*>(first.data()), first.size()),
                  std::string_view(reinterpret_cast<const char*>(second.data()), second.size()));
  return 0;
}
