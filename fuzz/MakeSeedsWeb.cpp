// Seeds of the web replies: every record of WebRecordList.h, through the web record kit.

#include "MakeSeeds.h"

#include <string>
#include <vector>

#include "WebRecordKit.h"
#include "net/web/IWebRequestBase.h"
#include "player/PlayerDataJson.h"

namespace seeds {

void WebReplies() {
  auto dump = [](const WebJson& j) { return WebDumpJson(j).value_or("{}"); };
  std::vector<std::string> data{dump(PlayerDataJson::Write(PlayerData{}))};
  for (const fuzzkit::WebRecordOps* ops : fuzzkit::WebRecords())
    data.push_back(fuzzkit::WebRecord(*ops).Dump().value_or("{}"));
  for (std::size_t i = 0; i < data.size(); ++i) {
    Bytes seed = Index(i);
    seed.push_back(1);
    Append(seed, Bytes(data[i].begin(), data[i].end()));
    Write("fuzz_web_reply", "data_" + std::to_string(i), seed);
  }
  // Whole envelopes: success with a record, an error with its message, a null Data.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, data.size() - 1}) {
    IWebResponse reply;
    reply.ErrorCode = 0;
    reply.Action = "1";
    reply.ServerTime = 1767225600000;
    reply.Data = data[i];
    Bytes seed = Index(i);
    seed.push_back(0);
    const std::string text = dump(reply.ToJson());
    Append(seed, Bytes(text.begin(), text.end()));
    Write("fuzz_web_reply", "envelope_" + std::to_string(i), seed);
  }
  IWebResponse error;
  error.ErrorCode = IWebResponse::KICK_OUT_CODE;
  error.Message = "kicked";
  Bytes seed = Index(0);
  seed.push_back(0);
  const std::string text = dump(error.ToJson());
  Append(seed, Bytes(text.begin(), text.end()));
  Write("fuzz_web_reply", "envelope_error", seed);
}

// The stream reader beside the tree reader: a record's default text, read again or followed by
// a second text (after the record's index and the first text's length).
void WebStream() {
  auto dump = [](const WebJson& j) { return WebDumpJson(j).value_or("{}"); };
  auto seed = [](std::size_t i, const std::string& first, const std::string& second) {
    Bytes b = Index(i);
    Append(b, Index(first.size()));
    Append(b, Bytes(first.begin(), first.end()));
    Append(b, Bytes(second.begin(), second.end()));
    return b;
  };
  std::vector<std::string> data{dump(WebToJson(IWebResponse{}))};
  for (const fuzzkit::WebRecordOps* ops : fuzzkit::WebRecords())
    data.push_back(fuzzkit::WebRecord(*ops).Dump().value_or("{}"));
  for (std::size_t i = 0; i < data.size(); ++i)
    Write("fuzz_web_stream", "data_" + std::to_string(i), seed(i, data[i], data[i]));
  IWebResponse reply;
  reply.Action = "17";
  reply.ServerTime = 1767225600000;
  reply.Data = R"({"Records":[{"RecordID":1,"Title":"t\u00e9"}],"TotalCount":1})";
  const std::string envelope = dump(reply.ToJson());
  Write("fuzz_web_stream", "envelope", seed(0, envelope, R"({"errorcode":5,"Data":null,"Message":"m","Data":"x"})"));
  Write("fuzz_web_stream", "envelope_bom", seed(0, "\xEF\xBB\xBF" + envelope, envelope + std::string(1, '\0') + "]"));
}

}  // namespace seeds
