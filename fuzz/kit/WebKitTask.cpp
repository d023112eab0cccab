// The web record kit: the operations of the task records.

#include "WebRecordOps.h"

FUZZ_WEB_RECORDS_TASK(FUZZ_KIT_INSTANTIATE)
