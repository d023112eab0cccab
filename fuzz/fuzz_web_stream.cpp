// Web records read straight from JSON text beside the same records read through a JSON tree:
// for the record the input's first two bytes choose (the reply envelope, then every reply
// record of WebRecordList.h), both refuse the same texts and read the same records; reading a
// second text into the record kept from the first gives that record again, or leaves the
// kept one exactly as it was.

#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "WebRecordKit.h"

namespace {

using fuzzkit::WebRecord;
using fuzzkit::WebRecordOps;

std::string Dump(const WebRecord& record) {
  std::optional<std::string> text = record.Dump();
  FUZZ_CHECK(text.has_value());
  return *text;
}

// The text read both ways; the record's dump when it reads.
std::optional<std::string> ReadBothWays(const WebRecordOps& ops, std::string_view text) {
  WebRecord tree(ops);
  WebRecord stream(ops);
  const bool treeRead = tree.ParseTree(text);
  const bool streamRead = stream.Parse(text);
  FUZZ_CHECK(treeRead == streamRead);
  if (!treeRead) return std::nullopt;
  std::string dump = Dump(tree);
  FUZZ_CHECK(dump == Dump(stream));
  return dump;
}

void Read(const WebRecordOps& ops, std::string_view first, std::string_view second) {
  const std::optional<std::string> one = ReadBothWays(ops, first);
  const std::optional<std::string> two = ReadBothWays(ops, second);
  WebRecord kept(ops);
  FUZZ_CHECK(kept.ParseInto(first) == one.has_value());
  if (one) FUZZ_CHECK(Dump(kept) == *one);
  const std::string before = Dump(kept);
  FUZZ_CHECK(kept.ParseInto(second) == two.has_value());
  FUZZ_CHECK(Dump(kept) == (two ? *two : before));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const auto records = fuzzkit::WebRecords();
  const std::size_t which = in.Pick(1 + records.size());
  // The first text's length, the first text, then the second text.
  const std::size_t length = in.U16();
  const auto first = in.Take(length);
  const auto second = in.Rest();
  Read(which == 0 ? fuzzkit::WebEnvelope() : *records[which - 1],
       std::string_view(reinterpret_cast<const char*>(first.data()), first.size()),
       std::string_view(reinterpret_cast<const char*>(second.data()), second.size()));
  return 0;
}
