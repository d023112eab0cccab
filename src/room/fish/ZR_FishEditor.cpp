#include "room/fish/ZR_FishEditor.h"

#include <cmath>
#include <limits>

#include "engine/Files.h"

std::optional<std::string> ZR_FishEditor::EditorPath(std::string_view path) {
  const std::size_t at = path.find(ROOT);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string& data = engine::Files::GetDataDir();
  std::optional<std::string> resolved =
      engine::Files::Resolve(data + std::string(path.substr(at)), /*allowBuiltin=*/false);
  if (!resolved) return std::nullopt;
  // Only files below the editor folder: "/FishEditorTable/../x" resolves elsewhere.
  const std::string folder = data + ROOT + "/";
  if (resolved->size() <= folder.size() || resolved->compare(0, folder.size(), folder) != 0) return std::nullopt;
  return resolved;
}

std::optional<std::string> ZR_FishEditor::ReadText(std::string_view path) {
  std::optional<std::string> file = EditorPath(path);
  if (!file) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(*file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

namespace {

float Distance(const ZR_Pos& a, const ZR_Pos& b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

std::optional<ZR_PathData> ZR_FishEditor::ConvertPath(const ZR_Path& editor) {
  const std::vector<ZR_Point>& p = editor.Points;
  const std::size_t n = p.size();
  ZR_PathData path;
  path.mPathID = 1;
  if (n == 0) return path;
  // The first point sets the speed the others start from; below -1 no speed means anything; a
  // position beyond the float range has no place.
  if (p[0].Speed == ZR_Point::DERIVED_SPEED) return std::nullopt;
  for (const ZR_Point& point : p)
    if (point.Speed < ZR_Point::DERIVED_SPEED || !std::isfinite(point.Pos.x) || !std::isfinite(point.Pos.y) ||
        !std::isfinite(point.Pos.z))
      return std::nullopt;

  std::vector<float> dist(n, 0.0f);
  for (std::size_t k = 1; k < n; ++k) dist[k] = dist[k - 1] + Distance(p[k - 1].Pos, p[k].Pos);
  // Two points so far apart that their distance is beyond the float range: no length either.
  if (!std::isfinite(dist[n - 1])) return std::nullopt;

  std::vector<float> speed(n, 0.0f);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (p[k].Speed != ZR_Point::DERIVED_SPEED) {
      speed[k] = static_cast<float>(p[k].Speed);
      continue;
    }
    std::size_t a = 0;
    for (std::size_t i = k; i-- > 0;)
      if (p[i].Speed != ZR_Point::DERIVED_SPEED) {
        a = i;
        break;
      }
    std::size_t b = n - 1;
    for (std::size_t i = k + 1; i < n; ++i)
      if (p[i].Speed != ZR_Point::DERIVED_SPEED) {
        b = i;
        break;
      }
    const float va = std::max(static_cast<float>(p[a].Speed), 0.0f);
    const float vb = p[b].Speed < 0 ? va : static_cast<float>(p[b].Speed);
    const float before = k > 0 ? speed[k - 1] : 0.0f;
    const float leg = k > 0 ? dist[k] - dist[k - 1] : 0.0f;
    const float span = dist[b] - dist[a];
    // Equal points give a zero span: no acceleration then, rather than a division by zero.
    const float gain = span > 0 ? (vb * vb - va * va) / (2 * span) * 2 * leg : 0.0f;
    const float square = gain + before * before;
    // A deceleration below zero speed keeps the speed before, never the root of a negative.
    speed[k] = square >= 0 ? std::sqrt(square) : before;
  }
  if (p[n - 1].Speed != ZR_Point::DERIVED_SPEED) {
    speed[n - 1] = static_cast<float>(p[n - 1].Speed);
  } else {
    for (std::size_t i = n - 1; i-- > 0;)
      if (p[i].Speed != ZR_Point::DERIVED_SPEED) {
        speed[n - 1] = static_cast<float>(p[i].Speed);
        break;
      }
  }

  // The largest millisecond count a point's time holds: 2^63 itself is one past it.
  const double timeLimit = std::ldexp(1.0, std::numeric_limits<std::int64_t>::digits);
  double time = 0;
  path.mPointDatas.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0) {
      const double mean = static_cast<double>(speed[k]) + speed[k - 1];
      // Two standing points (both speeds 0) add no time rather than an infinite one.
      if (mean > 0) time += (static_cast<double>(dist[k]) - dist[k - 1]) * 2.0 / mean;
    }
    // A leg too long for its speeds gives a time of more milliseconds than a point holds (or
    // none at all): the file is refused like unreadable JSON.
    const double ms = std::trunc(time * 1000);
    if (!std::isfinite(speed[k]) || !std::isfinite(ms) || ms < 0 || ms >= timeLimit) return std::nullopt;
    ZR_PathPointData& out = path.mPointDatas[k];
    out.pos = {p[k].Pos.x, p[k].Pos.y, p[k].Pos.z};
    out.speed = speed[k];
    out.time = static_cast<std::int64_t>(ms);
    out.eventType = p[k].EventType;
    out.eventTime = p[k].EventTime;
  }
  path.ComputeRotations();
  return path;
}
