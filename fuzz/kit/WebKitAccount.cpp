// The web record kit: the operations of the account records, the configuration reply and the
// reply envelope.

#include "WebRecordOps.h"

FUZZ_WEB_RECORDS_ACCOUNT(FUZZ_KIT_INSTANTIATE)
FUZZ_KIT_INSTANTIATE(IWebResponse)
