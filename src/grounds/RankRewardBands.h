#pragma once
// The limits every ground score ranking derives from its list of reward bands: the entry
// threshold and the place count come from the last band, a place's minimum and rewards from
// the first band that covers it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/GLOBAL.h"

namespace rankbands {

// The ScoreLimit of the last band; 0 without bands.
template <class Band>
std::int32_t ScoreLimit(const std::vector<Band>* bands) {
  return bands && !bands->empty() ? bands->back().ScoreLimit : 0;
}

// The MaxRank of the last band, at most GLOBAL::MaxRankRows; 0 without bands.
template <class Band>
std::int32_t NumLimit(const std::vector<Band>* bands) {
  const std::int32_t most = bands && !bands->empty() ? bands->back().MaxRank : 0;
  return std::min<std::int32_t>(most, std::max(GLOBAL::MaxRankRows, 0));
}

// The first band with MinRank <= rank <= MaxRank; null when none covers it.
template <class Band>
const Band* BandOf(const std::vector<Band>* bands, std::int32_t rank) {
  if (!bands) return nullptr;
  for (const Band& band : *bands)
    if (band.MinRank <= rank && band.MaxRank >= rank) return &band;
  return nullptr;
}

// The minimum score of a place: its band's ScoreLimit, else the entry threshold; 0 without
// bands.
template <class Band>
std::int64_t ScoreLimitOf(const std::vector<Band>* bands, std::int32_t rank) {
  if (!bands || bands->empty()) return 0;
  if (const Band* band = BandOf(bands, rank)) return band->ScoreLimit;
  return ScoreLimit(bands);
}

}  // namespace rankbands
