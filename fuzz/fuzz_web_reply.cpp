// The HTTP reply as the web sender reads it: the body is parsed as the reply envelope, and
// its Data text as the reply record of the action, chosen by the input's first two bytes
// (the client knows the record from the request it sent). A record that reads must write
// JSON that reads back, as the client keeps some replies and sends records on.

#include <optional>
#include <string>

#include "FuzzInput.h"
#include "WebRecordKit.h"
#include "net/web/IWebRequestBase.h"
#include "player/PlayerDataJson.h"

namespace {

using fuzzkit::WebRecord;

void ReadBack(const WebRecord& record, const fuzzkit::WebRecordOps& ops) {
  const std::optional<std::string> text = record.Dump();
  FUZZ_CHECK(text.has_value());
  WebRecord again(ops);
  FUZZ_CHECK(again.Parse(*text));
}

// A record as the client reads it (the charge activities with their own reader).
void Read(const fuzzkit::WebRecordOps& ops, const std::string& data) {
  WebRecord record(ops);
  if (record.ReadAsClient(data)) ReadBack(record, ops);
}

// The player record travels inside the login and sync replies as a JSON value.
void ReadPlayer(const std::string& data) {
  std::optional<PlayerJson> json = PlayerDataJson::ParseJson(data);
  if (!json) return;
  std::optional<PlayerData> record = PlayerDataJson::Read<PlayerData>(*json);
  if (!record) return;
  const std::optional<std::string> text = WebDumpJson(PlayerDataJson::Write(*record));
  FUZZ_CHECK(text.has_value());
  std::optional<PlayerJson> again = PlayerDataJson::ParseJson(*text);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(PlayerDataJson::Read<PlayerData>(*again).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const auto records = fuzzkit::WebRecords();
  const std::size_t which = in.Pick(1 + records.size());
  auto read = [&](const std::string& text) {
    if (which == 0)
      ReadPlayer(text);
    else
      Read(*records[which - 1], text);
  };
  // Odd: the rest is the Data text itself, so that the records are reached without the
  // escaping of a text inside the envelope.
  const bool dataOnly = in.Byte() & 1;
  const std::string body = in.RestString();
  if (dataOnly) {
    read(body);
    return 0;
  }
  std::optional<IWebResponse> envelope = WebParse<IWebResponse>(body);
  if (!envelope) return 0;
  const std::optional<std::string> text = WebDumpJson(WebToJson(*envelope));
  FUZZ_CHECK(text.has_value());
  FUZZ_CHECK(WebParse<IWebResponse>(*text).has_value());
  if (envelope->Data && !envelope->Data->empty()) read(*envelope->Data);
  return 0;
}
