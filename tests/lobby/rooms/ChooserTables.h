#pragma once
// The ground rows of the chooser cases, apart from the kit: the ground rows and the web
// records each declare their own ground-type enumeration.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace roomstest {

struct GroundNeed {
  int id = 0;
  int cannon = 0;
  int itemType = 0;
  std::int64_t itemNum = 0;
  int vip = 0;
  int unlock = 0;
};

// Encodes the rows and loads the ground table.
void LoadGrounds(std::map<std::string, std::string>& tables, const std::vector<GroundNeed>& grounds);

}  // namespace roomstest
