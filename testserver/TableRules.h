#pragma once
// The table rules read from the client's own tables (the managers of core/tables, loaded
// from the resource tree the client uses): shot prices as the client prices them, group
// members, catch multiples and bomb kinds. A group swims as long as its last member: that
// member's delay, then its cycles of its path, each as long as the client counts one (the
// path file's times scaled by the member's time scale, plus the pauses of the path events).
// A member whose path is not in the file swims for its delay plus fallbackPathMs.

#include <cstdint>
#include <memory>
#include <vector>

#include "room/fish/ZR_PathManager.h"
#include "testserver/TableState.h"

namespace testserver {

TableRules ClientTableRules(std::shared_ptr<const ZR_PathManager::PathTable> paths,
                            std::int64_t fallbackPathMs);

// The same rules copied out of the tables now, on the calling thread: the copy never touches
// the table managers again, so a server thread may use it while the client (in the same
// process) reloads its tables. Prices are kept for the given ground types.
TableRules SnapshotTableRules(const TableRules& rules, const std::vector<std::int32_t>& groundTypes);

}  // namespace testserver
