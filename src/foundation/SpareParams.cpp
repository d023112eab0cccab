/*
 * Keeps a last-in, first-out stock of emptied lists: Give clears a list but keeps its capacity,
 * and Take or TakeOut hands it out again.
 */
#include "foundation/SpareParams.h"

#include <utility>
#include <vector>

namespace spareparams {
namespace {

constexpr std::size_t MAX_SPARE = 64;

std::vector<GLOBAL::Params>& Spare() {
  static auto* spare = new std::vector<GLOBAL::Params>();  // never destroyed: holders outlive exit order
  return *spare;
}

}  // namespace

GLOBAL::Params Take() {
  auto& spare = Spare();
  if (spare.empty()) return {};
  GLOBAL::Params out = std::move(spare.back());
  spare.pop_back();
  return out;
}

GLOBAL::Params TakeOut(GLOBAL::Params& from) {
  GLOBAL::Params out = std::move(from);
  // The move leaves from with unspecified contents, so it gets a list known to be empty.
  from = Take();
  return out;
}

void Give(GLOBAL::Params&& params) {
  auto& spare = Spare();
  if (spare.size() >= MAX_SPARE || params.capacity() == 0) return;
  params.clear();
  spare.push_back(std::move(params));
}

}  // namespace spareparams
