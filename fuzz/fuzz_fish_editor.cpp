// The fish editor's JSON files as the fish test scene reads them: a group, a shoal and a path
// record from the same text, and the path converted: every speed and rotation a number and the
// times never going back.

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
  const ZR_PathData converted = ZR_FishEditor::ConvertPath(*path);
  FUZZ_CHECK(converted.mPointDatas.size() == path->Points.size());
  std::int64_t last = 0;
  for (const ZR_PathPointData& p : converted.mPointDatas) {
    FUZZ_CHECK(!std::isnan(p.speed));
    FUZZ_CHECK(!std::isnan(p.rot.x) && !std::isnan(p.rot.y) && !std::isnan(p.rot.z) && !std::isnan(p.rot.w));
    FUZZ_CHECK(p.time >= last);
    last = p.time;
  }
  return 0;
}
