// Records written as JSON text straight into a buffer beside the same records dumped through
// a JSON tree: the bytes are the same, a text that is not UTF-8 fails both, and a failed write
// leaves the buffer as it was. The input's first two bytes choose the record (a reply envelope
// filled with the raw bytes that follow, then every reply record of WebRecordList.h read from
// the JSON text that follows).

#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "WebRecordKit.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/WebJsonText.h"

namespace {

void Check(const std::optional<std::string>& dump, bool written, const std::string& out) {
  FUZZ_CHECK(written == dump.has_value());
  FUZZ_CHECK(out == (written ? "kept" + *dump : std::string("kept")));
}

void Write(const fuzzkit::WebRecordOps& ops, std::string_view text) {
  fuzzkit::WebRecord record(ops);
  if (!record.Parse(text)) return;
  std::string out = "kept";
  const bool written = record.Write(out);
  Check(record.Dump(), written, out);
}

// Texts that never went through the reader: any bytes, valid UTF-8 or not.
void WriteEnvelope(std::string_view text) {
  IWebResponse envelope;
  const std::size_t half = text.size() / 2;
  envelope.Message = std::string(text.substr(0, half));
  envelope.Data = std::string(text.substr(half));
  envelope.ErrorCode = static_cast<std::uint32_t>(text.size());
  std::string out = "kept";
  const bool written = WebWriteJson(envelope, out);
  Check(WebDumpJson(WebToJson(envelope)), written, out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const auto records = fuzzkit::WebRecords();
  const std::size_t which = in.Pick(1 + records.size());
  const auto rest = in.Rest();
  const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
  if (which == 0)
    WriteEnvelope(text);
  else
    Write(*records[which - 1], text);
  return 0;
}
