// The gem maze's big-link records as the device preferences keep them: records joined with
// "|", fields with "&". The input is the stored text.
// Promises: at most 100 records, each with five non-empty fields free of the separators; the
// records written back read as the same records.

#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "minigames/GemMazeRecordWndController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::string text = in.RestString();
  using R = GemMazeRecordWndController;
  const std::vector<R::RecordInfo> records = R::ParseStored(text);
  FUZZ_CHECK(records.size() <= static_cast<std::size_t>(R::MAX_STORED));
  for (const R::RecordInfo& r : records)
    for (const std::string* f : {&r.Count, &r.GemIcon, &r.GemNum, &r.Score, &r.Time}) {
      FUZZ_CHECK(!f->empty());
      FUZZ_CHECK(f->find('|') == std::string::npos && f->find('&') == std::string::npos);
    }
  const std::vector<R::RecordInfo> again = R::ParseStored(R::JoinStored(records));
  FUZZ_CHECK(again.size() == records.size());
  for (std::size_t i = 0; i < again.size(); ++i)
    FUZZ_CHECK(again[i].Count == records[i].Count && again[i].GemIcon == records[i].GemIcon &&
               again[i].GemNum == records[i].GemNum && again[i].Score == records[i].Score &&
               again[i].Time == records[i].Time);
  return 0;
}
