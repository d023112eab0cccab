/*
 * Picks limit values for integer fields by hashing and puts them into outgoing wire payloads and
 * JSON replies. WriteWirePayload and RawJsonReply ask ActiveExtremeNumbers for the mode on each
 * call and send the data unedited when it returns null. Draws keep no state: seed, record name and
 * position alone decide them, so the order of replies does not matter.
 */
#include "testserver/ExtremeNumbers.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace testserver {
namespace {

// Points into gMode, so a pointer got from ActiveExtremeNumbers is good only until the next
// SetExtremeNumbers.
std::atomic<const ExtremeNumbers*> gActive{nullptr};
std::optional<ExtremeNumbers> gMode;

// The SplitMix64 step. The added constant keeps 0 from mapping to 0, which matters for position 0.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// 64-bit FNV-1a, which gives the same hash in every run; std::hash does not promise that.
std::uint64_t Fnv(std::string_view text) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ULL;
  return h;
}

// Two draws for a field: whether it is replaced, and by which value.
struct Draw {
  bool replaced;
  std::uint64_t pick;
};

Draw DrawFor(const ExtremeNumbers& mode, std::string_view record, std::size_t position) {
  const std::uint64_t h = Mix(mode.seed ^ Mix(Fnv(record) ^ Mix(position)));
  // The top 53 bits scaled to [0, 1), so a share of 1 replaces every field and 0 none. The share
  // does not enter the hash: raising it keeps the earlier replacements and adds more.
  const double unit = static_cast<double>(h >> 11) * 0x1.0p-53;
  return {unit < mode.share, Mix(h)};
}

}  // namespace

std::optional<ExtremeNumbers> ExtremeNumbers::Parse(std::string_view text, std::string& error) {
  ExtremeNumbers mode;
  // Without a comma, substr takes the whole text and the share keeps its default; "7," fails on
  // the empty share.
  const std::size_t comma = text.find(',');
  const std::string_view seed = text.substr(0, comma);
  const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), mode.seed);
  if (seed.empty() || ec != std::errc() || end != seed.data() + seed.size()) {
    error = "the seed is a whole number";
    return std::nullopt;
  }
  if (comma != std::string_view::npos) {
    const std::string share(text.substr(comma + 1));
    char* stop = nullptr;
    mode.share = std::strtod(share.c_str(), &stop);
    // NaN would pass both range comparisons, hence isfinite.
    if (share.empty() || !stop || *stop || !std::isfinite(mode.share) || mode.share < 0 || mode.share > 1) {
      error = "the share is a number from 0 to 1";
      return std::nullopt;
    }
  }
  return mode;
}

std::optional<std::int64_t> ExtremeNumbers::Signed(std::string_view record, std::size_t position, int bits) const {
  const Draw d = DrawFor(*this, record, position);
  if (!d.replaced) return std::nullopt;
  if (bits >= 64) {
    static constexpr std::int64_t kValues[] = {std::numeric_limits<std::int64_t>::max(),
                                               std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(),
                                               std::numeric_limits<std::int32_t>::min(), 0, -1};
    return kValues[d.pick % std::size(kValues)];
  }
  // For 8 bits the choices are 127, -128, 0 and -1.
  const std::int64_t max = (std::int64_t{1} << (bits - 1)) - 1;
  const std::int64_t values[] = {max, -max - 1, 0, -1};
  return values[d.pick % std::size(values)];
}

std::optional<std::uint64_t> ExtremeNumbers::Unsigned(std::string_view record, std::size_t position, int bits) const {
  const Draw d = DrawFor(*this, record, position);
  if (!d.replaced) return std::nullopt;
  // Shifting a 64-bit value by 64 is undefined, so full width is handled apart. Up to 32 bits the
  // first two choices coincide: 16 bits draws 65535 twice as often as 0.
  const std::uint64_t max = bits >= 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1;
  const std::uint64_t values[] = {max, std::min<std::uint64_t>(max, std::numeric_limits<std::uint32_t>::max()), 0};
  return values[d.pick % std::size(values)];
}

void SetExtremeNumbers(std::optional<ExtremeNumbers> mode) {
  gActive.store(nullptr);
  gMode = mode;
  if (gMode) gActive.store(&*gMode);
}

const ExtremeNumbers* ActiveExtremeNumbers() { return gActive.load(std::memory_order_acquire); }

void ExtremeNetEdit::Signed(const char* record, std::size_t position, int bits, std::int64_t& value) const {
  if (auto n = mMode.Signed(record, position, bits)) value = *n;
}

void ExtremeNetEdit::Unsigned(const char* record, std::size_t position, int bits, std::uint64_t& value) const {
  if (auto n = mMode.Unsigned(record, position, bits)) value = *n;
}

bool WriteWirePayload(const ZR_INetCmdBase& record, ZR_NetBytes& out) {
  if (const ExtremeNumbers* mode = ActiveExtremeNumbers()) return record.WriteEditedBytes(ExtremeNetEdit(*mode), out);
  return record.WriteBytes(out);
}

ZR_NetBytes WirePayload(const ZR_INetCmdBase& record) {
  ZR_NetBytes out;
  if (!WriteWirePayload(record, out)) out.clear();
  return out;
}

void EditJsonIntegers(const ExtremeNumbers& mode, std::string_view record, WebJson& value) {
  std::size_t position = 0;
  auto walk = [&](auto& self, WebJson& v) -> void {
    if (v.is_number_integer()) {
      if (auto n = mode.Signed(record, position, 32)) v = *n;
      // Counts kept integers too, so positions do not depend on the share.
      ++position;
    } else if (v.is_array() || v.is_object()) {
      for (auto& e : v) self(self, e);
    }
  };
  walk(walk, value);
}

std::string RawJsonReply(std::string_view record, WebJson value) {
  if (const ExtremeNumbers* mode = ActiveExtremeNumbers()) EditJsonIntegers(*mode, record, value);
  return WebDumpJson(value).value_or("{}");
}

}  // namespace testserver
