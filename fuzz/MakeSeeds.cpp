// Writes the seed corpus of every harness: make_fuzz_seeds OUT [RESOURCES]
// OUT/<harness>/ receives real examples made with the client's own records and encoders,
// the shared TCP settings, the table sources of assets/tables, the built-in layouts and
// resource tree, and (when RESOURCES names a build's resource tree) the packed bundles.
// Each family of seeds is written by a unit of its own (MakeSeeds.h).

#include "MakeSeeds.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace seeds {

namespace {
fs::path gOut;
int gCount = 0;
}  // namespace

void Write(const std::string& harness, const std::string& name, const Bytes& bytes) {
  const fs::path dir = gOut / harness;
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ++gCount;
}
void Write(const std::string& harness, const std::string& name, const std::string& text) {
  Write(harness, name, Bytes(text.begin(), text.end()));
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
Bytes Index(std::size_t i) { return Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)}; }

}  // namespace seeds

int main(int argc, char** argv) {
  using namespace seeds;
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds OUT [RESOURCES]\n");
    return 2;
  }
  gOut = argv[1];
  TcpStream();
  WireRecords();
  WebReplies();
  WebStream();
  Tables();
  Bundles(argc > 2 ? fs::path(argv[2]) : fs::path());
  ResourceLists();
  PackageControls();
  Layouts();
  Formats();
  Texts();
  GemMazeControls();
  HttpRequests();
  CredentialStores();
  RoomTables();
  LobbyContents();
  FishEditorFiles();
  std::printf("%d seeds written to %s\n", gCount, gOut.c_str());
  return 0;
}
