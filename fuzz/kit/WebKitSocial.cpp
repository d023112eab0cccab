// The web record kit: the operations of the social records.

#include "WebRecordOps.h"

FUZZ_WEB_RECORDS_SOCIAL(FUZZ_KIT_INSTANTIATE)
