// The HTTP reply as the web sender reads it: the body is parsed as the reply envelope, and
// its Data text as the reply record of the action, chosen by the input's first two bytes
// (the client knows the record from the request it sent). A record that reads must write
// JSON that reads back, as the client keeps some replies and sends records on.

#include <optional>
#include <string>

#include "FuzzInput.h"
#include "WebRecordList.h"

namespace {

template <class T>
void ReadBack(const T& record) {
  const std::optional<std::string> text = WebDumpJson(WebToJson(record));
  FUZZ_CHECK(text.has_value());
  FUZZ_CHECK(WebParse<T>(*text).has_value());
}

template <class T>
void Read(const std::string& data) {
  if (std::optional<T> record = WebParse<T>(data)) ReadBack(*record);
}

// The charge activities read explicit nulls as absent members (a pass after the record).
template <>
void Read<ActivitysData>(const std::string& data) {
  if (std::optional<ActivitysData> record = ReadActivitysData(std::string_view(data))) ReadBack(*record);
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

using Reader = void (*)(const std::string&);

#define R(T) &Read<T>,
const Reader kReaders[] = {&ReadPlayer, FUZZ_WEB_RECORDS(R)};
#undef R

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::size_t which = in.Pick(std::size(kReaders));
  // Odd: the rest is the Data text itself, so that the records are reached without the
  // escaping of a text inside the envelope.
  const bool dataOnly = in.Byte() & 1;
  const std::string body = in.RestString();
  if (dataOnly) {
    kReaders[which](body);
    return 0;
  }
  std::optional<IWebResponse> envelope = WebParse<IWebResponse>(body);
  if (!envelope) return 0;
  ReadBack(*envelope);
  if (envelope->Data && !envelope->Data->empty()) kReaders[which](*envelope->Data);
  return 0;
}
