// pathc: compiles the fish paths from their text form into the path file "NormalPathData".
//
//   pathc input.tsv NormalPathData
//
// The text form has one record per line, fields separated by tabs; "#" starts a comment line:
//   path   <id> <fixed time ms>
//   point  <x> <y> <z> <speed> <time ms> <event type> <event time ms>
// Positions and speed are hundredths of a scene unit; points belong to the path above them.
// The file: the path count (int32), then per path its id (int32), fixed time (int64) and point
// count (int32), then per point x, y, z (int32), speed (uint16), time (int32), event type
// (uint8) and event time (uint16); little-endian, no padding.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Point {
  std::int64_t v[7] = {};
};
struct Path {
  std::int64_t id = 0;
  std::int64_t fixedTime = 0;
  std::vector<Point> points;
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t'))
    if (!cell.empty()) cells.push_back(cell);
  return cells;
}

bool ParseInt(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

template <class T>
void Put(std::vector<char>& out, std::int64_t value) {
  const auto u = static_cast<std::uint64_t>(static_cast<T>(value));
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pathc input.tsv NormalPathData\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pathc: cannot read %s\n", argv[1]);
    return 1;
  }
  constexpr std::int64_t I32_MIN = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t I32_MAX = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
  // x, y, z, speed, time, event type, event time
  const std::int64_t pointMin[7] = {I32_MIN, I32_MIN, I32_MIN, 0, I32_MIN, 0, 0};
  const std::int64_t pointMax[7] = {I32_MAX, I32_MAX, I32_MAX, 0xFFFF, I32_MAX, 0xFF, 0xFFFF};

  std::vector<Path> paths;
  std::string line;
  int lineNo = 0;
  auto fail = [&](const char* why) {
    std::fprintf(stderr, "pathc: %s:%d: %s\n", argv[1], lineNo, why);
    return 1;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Split(line);
    if (cells.empty()) continue;
    if (cells[0] == "path") {
      Path path;
      if (cells.size() != 3 || !ParseInt(cells[1], I32_MIN, I32_MAX, path.id) ||
          !ParseInt(cells[2], I64_MIN, I64_MAX, path.fixedTime))
        return fail("a path line is: path <id> <fixed time>");
      for (const Path& p : paths)
        if (p.id == path.id) return fail("path id used twice");
      paths.push_back(path);
    } else if (cells[0] == "point") {
      if (paths.empty()) return fail("a point before any path");
      Point point;
      if (cells.size() != 8) return fail("a point line is: point <x> <y> <z> <speed> <time> <event type> <event time>");
      for (int i = 0; i < 7; ++i)
        if (!ParseInt(cells[i + 1], pointMin[i], pointMax[i], point.v[i])) return fail("a point field out of range");
      paths.back().points.push_back(point);
    } else {
      return fail("a line starts with \"path\" or \"point\"");
    }
  }
  for (const Path& p : paths)
    if (p.points.empty()) return fail("a path without points");

  std::vector<char> out;
  Put<std::int32_t>(out, static_cast<std::int64_t>(paths.size()));
  for (const Path& p : paths) {
    Put<std::int32_t>(out, p.id);
    Put<std::int64_t>(out, p.fixedTime);
    Put<std::int32_t>(out, static_cast<std::int64_t>(p.points.size()));
    for (const Point& pt : p.points) {
      Put<std::int32_t>(out, pt.v[0]);
      Put<std::int32_t>(out, pt.v[1]);
      Put<std::int32_t>(out, pt.v[2]);
      Put<std::uint16_t>(out, pt.v[3]);
      Put<std::int32_t>(out, pt.v[4]);
      Put<std::uint8_t>(out, pt.v[5]);
      Put<std::uint16_t>(out, pt.v[6]);
    }
  }
  const std::string tmp = std::string(argv[2]) + ".tmp";
  {
    std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
      std::fprintf(stderr, "pathc: cannot write %s\n", argv[2]);
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "pathc: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
