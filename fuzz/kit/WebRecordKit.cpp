// The web record kit's table: every record's operations, in the order of WebRecordList.h. The
// operations themselves are instantiated by the family units beside this one.

#include "WebRecordKit.h"

#include <iterator>

#include "WebRecordList.h"

namespace fuzzkit {

const WebRecordOps& WebEnvelope() { return OpsOf<IWebResponse>(); }

std::span<const WebRecordOps* const> WebRecords() {
#define R(T) &OpsOf<T>(),
  static const WebRecordOps* const records[] = {FUZZ_WEB_RECORDS(R)};
#undef R
  return records;
}

}  // namespace fuzzkit
