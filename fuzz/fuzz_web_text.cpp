// Records written as JSON text straight into a buffer beside the same records dumped through
// a JSON tree: the bytes are the same, a text that is not UTF-8 fails both, and a failed write
// leaves the buffer as it was. The input's first two bytes choose the record (a reply envelope
// filled with the raw bytes that follow, then every reply record of WebRecordList.h read from
// the JSON text that follows).

#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "WebRecordList.h"
#include "net/web/WebJsonText.h"

namespace {

template <class T>
void WriteBothWays(const T& record) {
  const std::optional<std::string> dump = WebDumpJson(WebToJson(record));
  std::string out = "kept";
  const bool written = WebWriteJson(record, out);
  FUZZ_CHECK(written == dump.has_value());
  FUZZ_CHECK(out == (written ? "kept" + *dump : std::string("kept")));
}

template <class T>
void Write(std::string_view text) {
  if (std::optional<T> record = WebParse<T>(text)) WriteBothWays(*record);
}

// Texts that never went through the reader: any bytes, valid UTF-8 or not.
void WriteEnvelope(std::string_view text) {
  IWebResponse envelope;
  const std::size_t half = text.size() / 2;
  envelope.Message = std::string(text.substr(0, half));
  envelope.Data = std::string(text.substr(half));
  envelope.ErrorCode = static_cast<std::uint32_t>(text.size());
  WriteBothWays(envelope);
}

using Writer = void (*)(std::string_view);

#define R(T) &Write<T>,
const Writer kWriters[] = {&WriteEnvelope, FUZZ_WEB_RECORDS(R)};
#undef R

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t which = in.Pick(std::size(kWriters));
  const auto rest = in.Rest();
  kWriters[which](std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
  return 0;
}
