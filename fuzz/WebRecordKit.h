#pragma once
// The readers and writers of every web reply record (WebRecordList.h), compiled once in the
// web record kit (fuzz/kit/, one unit per family of records) and shared by the web harnesses
// and the seed writer, which reach them through a table of plain functions instead of
// instantiating them for every record in each of their own units.
//
//   for (const fuzzkit::WebRecordOps* ops : fuzzkit::WebRecords()) {
//     fuzzkit::WebRecord record(*ops);
//     if (record.Parse(text)) Use(record.Dump());
//   }

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fuzzkit {

// One record type's operations, on records made by make (WebRecord holds them).
struct WebRecordOps {
  void* (*make)();  // a default record
  void (*destroy)(void*);
  // Each reader replaces the record with what it read, or leaves it as it was and returns false.
  bool (*parse)(std::string_view, void*);      // WebParse: straight from the text
  bool (*parseTree)(std::string_view, void*);  // WebParseTree: through a JSON tree
  // As the client reads the reply: WebParse, or the record's own reader where it has one
  // (the charge activities: ReadActivitysData).
  bool (*readAsClient)(std::string_view, void*);
  // WebParseInto on the record itself: what it leaves there on a failure is its own rule.
  bool (*parseInto)(std::string_view, void*);
  std::optional<std::string> (*dump)(const void*);  // WebDumpJson(WebToJson(record))
  bool (*write)(const void*, std::string&);         // WebWriteJson(record, out)
};

// The reply envelope (IWebResponse).
const WebRecordOps& WebEnvelope();
// Every reply record of WebRecordList.h, in its order.
std::span<const WebRecordOps* const> WebRecords();

// A record of one type, default at first.
class WebRecord {
 public:
  explicit WebRecord(const WebRecordOps& ops) : mOps(&ops), mRecord(ops.make()) {}
  ~WebRecord() { mOps->destroy(mRecord); }
  WebRecord(const WebRecord&) = delete;
  WebRecord& operator=(const WebRecord&) = delete;

  bool Parse(std::string_view text) { return mOps->parse(text, mRecord); }
  bool ParseTree(std::string_view text) { return mOps->parseTree(text, mRecord); }
  bool ReadAsClient(std::string_view text) { return mOps->readAsClient(text, mRecord); }
  bool ParseInto(std::string_view text) { return mOps->parseInto(text, mRecord); }
  std::optional<std::string> Dump() const { return mOps->dump(mRecord); }
  bool Write(std::string& out) const { return mOps->write(mRecord, out); }

 private:
  const WebRecordOps* mOps;
  void* mRecord;
};

// The operations of record type T, defined by the kit's unit of its family.
template <class T>
const WebRecordOps& OpsOf();

}  // namespace fuzzkit
