// The fish editor's JSON files as the fish test scene reads them: a group, a shoal and a path
// record from the same text, and the path converted or refused: every speed, position and
// rotation a finite number and the times never going back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "room/fish/ZR_FishEditor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)WebParse<ZR_FishGroup>(text);
  (void)WebParse<ZR_FishShoal>(text);
  const std::optional<ZR_Path> path = WebParse<ZR_Path>(text);
  if (!path) return 0;
  // A refused path (no speed to start from, a speed below -1, a time past the point's field)
  // converts nothing.
  const std::optional<ZR_PathData> converted = ZR_FishEditor::ConvertPath(*path);
  if (!converted) return 0;
  FUZZ_CHECK(converted->mPointDatas.size() == path->Points.size());
  std::int64_t last = 0;
  for (const ZR_PathPointData& p : converted->mPointDatas) {
    FUZZ_CHECK(std::isfinite(p.speed) && p.speed >= 0);
    FUZZ_CHECK(std::isfinite(p.pos.x) && std::isfinite(p.pos.y) && std::isfinite(p.pos.z));
    FUZZ_CHECK(!std::isnan(p.rot.x) && !std::isnan(p.rot.y) && !std::isnan(p.rot.z) && !std::isnan(p.rot.w));
    FUZZ_CHECK(p.time >= last);
    last = p.time;
  }
  return 0;
}
