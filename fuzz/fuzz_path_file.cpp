// The fish path file "NormalPathData" as the login phase reads it: both tables are filled from
// the bytes, every path taken has points, and a walk along each stays within its points.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzInput.h"
#include "room/fish/ZR_PathManager.h"

namespace {

void Walk(const ZR_PathData& path) {
  const std::int64_t cycle = path.OneCycleTime(0, 1.0f);
  for (const float t : {0.0f, static_cast<float>(cycle) / 2, static_cast<float>(cycle), -1.0f}) {
    int lastIndex = 0;
    float lastTime = 0;
    engine::Vector3 pos;
    engine::Quaternion rot;
    float speed = 0;
    int eventID = 0;
    path.GetPosRotSpeed(0, t, lastIndex, lastTime, pos, rot, speed, eventID, 1.0f);
    FUZZ_CHECK(lastIndex >= 0 && static_cast<std::size_t>(lastIndex) < path.mPointDatas.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZR_PathManager::PathTable normal;
  ZR_PathManager::PathTable inverted;
  ZR_PathManager::ParsePathFile(std::span<const std::uint8_t>(data, size), normal, inverted);
  FUZZ_CHECK(normal.size() == inverted.size());
  for (const auto* table : {&normal, &inverted}) {
    for (const auto& [id, path] : *table) {
      FUZZ_CHECK(path && path->mPathID == id && !path->mPointDatas.empty());
      Walk(*path);
    }
  }
  return 0;
}
