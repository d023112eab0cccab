#pragma once
// The slots of the chest windows from six (type, count) pairs: a pair counts when its type and
// count are at least 1; type 200000 is the cannon of type count (skipped when the cannon table
// has no row for it), any other type an item. plainCount writes "X{count}" for every item, else
// the item type's own count text.

#include <array>
#include <cstdint>
#include <string>

#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/StringFormat.h"

namespace chestslots {

struct Pair {
  int type = 0;
  std::int64_t num = 0;
};

template <class Info, std::size_t N>
int Fill(std::array<Info, N>& out, const std::array<Pair, 6>& pairs, bool plainCount) {
  int n = 0;
  for (const Pair& p : pairs) {
    if (n >= static_cast<int>(N)) break;
    if (p.type < 1 || p.num < 1) continue;
    Info& info = out[static_cast<std::size_t>(n)];
    if (p.type == static_cast<int>(EItemType::Cannon)) {
      const int cannonType = static_cast<int>(static_cast<std::uint32_t>(p.num));
      const ZR_CannonTypeConfig* row = ZR_CannonTypeConfigManager::Instance().GetItem(cannonType);
      if (!row) continue;
      info.ID = row->CannonType;
      info.IconType = 2;
      info.Icon = ZR_CannonTypeConfigManager::GetIcon(row->CannonType);
      info.Num.clear();
    } else {
      info.ID = p.type;
      info.IconType = 1;
      info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(p.type);
      info.Num = plainCount ? engine::StringFormat::Format("X{0}", p.num)
                            : ZR_ItemTypeConfigManager::GetNumString(p.type, p.num, false, false);
    }
    ++n;
  }
  return n;
}

}  // namespace chestslots
