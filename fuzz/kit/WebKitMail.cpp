// The web record kit: the operations of the mail records.

#include "WebRecordOps.h"

FUZZ_WEB_RECORDS_MAIL(FUZZ_KIT_INSTANTIATE)
