#pragma once
// The table rules read from the client's own tables (the managers of core/tables, loaded
// from the resource tree the client uses): shot prices as the client prices them, group
// members, catch multiples and bomb kinds. A group swims for its longest member delay plus
// pathMs; the test table does not walk the path file itself.

#include <cstdint>

#include "testserver/TableState.h"

namespace testserver {

TableRules ClientTableRules(std::int64_t pathMs);

}  // namespace testserver
