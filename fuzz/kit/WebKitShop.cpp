// The web record kit: the operations of the shop records.

#include "WebRecordOps.h"

FUZZ_WEB_RECORDS_SHOP(FUZZ_KIT_INSTANTIATE)
