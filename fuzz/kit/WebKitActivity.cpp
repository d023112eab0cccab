// The web record kit: the operations of the activity records.

#include "WebRecordOps.h"

FUZZ_WEB_RECORDS_ACTIVITY(FUZZ_KIT_INSTANTIATE)
