/*
 * Keeps item counters in step with drops that have been announced but have not landed yet. AddDrop
 * adds a drop to its counter's cache, ReadLanding decodes the callback of an arriving item, and
 * Land takes that amount out again. ReRead and ZeroCaches reset the two numbers separately. The
 * counters only point to these numbers, so both pointers must be valid although the span is const.
 */
#include "room/RoomItemCounter.h"

#include <algorithm>
#include <any>

#include "player/PlayerDataGLOBAL.h"

namespace {

// An integral element of a callback list, whichever integer type its sender used.
template <class T>
std::optional<T> Integral(const GLOBAL::Params& params, std::size_t index) {
  if (index >= params.size()) return std::nullopt;
  const std::any& a = params[index];
  // The pointer form of any_cast gives null on another type instead of throwing, and it matches
  // exact types only, so each accepted type needs its own line.
  if (const auto* v = std::any_cast<std::uint16_t>(&a)) return static_cast<T>(*v);
  if (const auto* v = std::any_cast<std::int16_t>(&a)) return static_cast<T>(*v);
  if (const auto* v = std::any_cast<std::int32_t>(&a)) return static_cast<T>(*v);
  if (const auto* v = std::any_cast<std::uint32_t>(&a)) return static_cast<T>(*v);
  if (const auto* v = std::any_cast<std::int64_t>(&a)) return static_cast<T>(*v);
  return std::nullopt;
}

const RoomItemCounter* Find(std::span<const RoomItemCounter> counters, int itemType) {
  for (const RoomItemCounter& c : counters)
    if (c.mItemType == itemType) return &c;
  return nullptr;
}

}  // namespace

std::optional<RoomItemCounter::Landing> RoomItemCounter::ReadLanding(const GLOBAL::Params& params) {
  const auto chair = Integral<std::uint16_t>(params, 0);
  const auto itemType = Integral<int>(params, 1);
  const auto count = Integral<std::int64_t>(params, 2);
  // Tests whether the values are present, not whether they are nonzero: chair 0 is a valid
  // landing.
  if (!chair || !itemType || !count) return std::nullopt;
  return Landing{*chair, *itemType, *count};
}

void RoomItemCounter::ReRead(std::span<const RoomItemCounter> counters) {
  for (const RoomItemCounter& c : counters) *c.mNum = PlayerDataGLOBAL::ItemNum(c.mItemType);
}

void RoomItemCounter::ZeroCaches(std::span<const RoomItemCounter> counters) {
  for (const RoomItemCounter& c : counters) *c.mCache = 0;
}

void RoomItemCounter::AddDrop(std::span<const RoomItemCounter> counters, const CMD_S_DropItem& cmd) {
  for (const tagItemData& item : cmd.stItem) {
    // The room base neither stores nor flies an item without a positive count: holding one
    // back would keep the shown number off until the next entry.
    if (item.iCount < 1) continue;
    if (const RoomItemCounter* c = Find(counters, item.iItemType)) *c->mCache += item.iCount;
  }
}

bool RoomItemCounter::Land(std::span<const RoomItemCounter> counters, const Landing& landing) {
  const RoomItemCounter* c = Find(counters, landing.itemType);
  // False tells the caller that no counter shows this item. Otherwise the cache shrinks but stops
  // at 0: from 5, a landing of 3 leaves 2 and one of 8 leaves 0.
  if (!c) return false;
  *c->mCache = std::max<std::int64_t>(*c->mCache - landing.count, 0);
  return true;
}
