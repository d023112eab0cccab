// The web record kit: the operations of the rank records.

#include "WebRecordOps.h"

FUZZ_WEB_RECORDS_RANK(FUZZ_KIT_INSTANTIATE)
