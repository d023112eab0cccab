// Seeds of the client's own files and texts: tables, bundles, layouts, formats, text
// encodings, the gem maze's control, credential stores and the fish editor's files.

#include "MakeSeeds.h"

#include <string>

#include "engine/TextEncoding.h"
#include "foundation/GLOBAL.h"
#include "minigames/gemmaze/Game.h"
#include "net/web/WebJson.h"
#include "room/fish/ZR_FishEditor.h"
#include "tables/TableCatalog.h"

namespace seeds {

namespace fs = std::filesystem;

// A catalogue table yields up to two seeds, its source text and its compiled form, both led by the
// table's place in the catalogue. The place is i and not a count of written seeds, so a skipped
// table does not shift the others.
void Tables() {
  const auto& catalog = TableCatalog();
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    const fs::path source = fs::path(FUZZ_SOURCE_DIR "/assets/tables") / (catalog[i].tableName + ".tsv");
    Bytes text = ReadFile(source);
    // ReadFile gives no bytes for a file it cannot open, so a table without a source is passed
    // over like an empty one.
    if (text.empty()) continue;
    Bytes seed = Index(i);
    Append(seed, text);
    Write("fuzz_table_text", catalog[i].tableName, seed);
    std::string error;
    // The text seed is already written here, so a source that does not compile still leaves that
    // one.
    auto stored = catalog[i].compile(std::string(text.begin(), text.end()), error);
    if (!stored) continue;
    Bytes storedSeed = Index(i);
    Append(storedSeed, Bytes(stored->begin(), stored->end()));
    Write("fuzz_table_stored", catalog[i].tableName, storedSeed);
  }
}

void Bundles(const fs::path& resources) {
  std::error_code ec;
  // main passes an empty path when RESOURCES is not given; then only the single entries below are
  // written.
  if (!resources.empty())
    for (const auto& e : fs::recursive_directory_iterator(resources, ec))
      if (e.is_regular_file() && e.path().extension() == ".qx") {
        Bytes seed{0};
        Append(seed, ReadFile(e.path()));
        Write("fuzz_bundle", "bundle_" + e.path().stem().string(), seed);
      }
  // Single entries: the mode byte is 1 + 2 x the path's place in the harness's list.
  auto entry = [](int place, const std::string& name, Bytes content) {
    // The low bit tells an entry from a whole bundle, whose mode byte is 0: place 0 gives 1, place
    // 3 gives 7, place 5 gives 11.
    Bytes seed{static_cast<std::uint8_t>(1 + 2 * place)};
    Append(seed, content);
    Write("fuzz_bundle", "entry_" + name, seed);
  };
  entry(0, "text", Bytes{'h', 'e', 'l', 'l', 'o'});
  for (const auto& e : fs::directory_iterator(FUZZ_SOURCE_DIR "/assets/builtin/Windows", ec)) {
    entry(1, e.path().stem().string(), ReadFile(e.path()));
    // One file is enough. Directory order is unspecified, so which one it is may differ between
    // machines.
    break;
  }
  // The PNG signature and an IHDR chunk of 13 data bytes (64 x 32, 8 bits, RGBA), ending before
  // the chunk's checksum.
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
            'R',  0,   0,   0,   64,   0,    0,    0,    32, 8, 6, 0,  0,   0};
  entry(3, "png", png);
  Bytes ogg{'O', 'g', 'g', 'S', 0, 2};
  Append(ogg, Bytes(8, 0));   // granule
  Append(ogg, Bytes(12, 0));  // serial, page number, checksum
  ogg.push_back(1);           // one segment
  ogg.push_back(30);          // of 30 bytes
  // The start of a Vorbis identification header: version 0, 2 channels, 44100 Hz (0xAC44). These
  // are 16 bytes, so 14 zeros fill the 30 that the segment table announces.
  Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
  Append(ogg, id);
  Append(ogg, Bytes(30 - id.size(), 0));
  // The closing page, with the end-of-stream flag 4 and no segments. Its granule position is
  // 0x15888 = 88200 samples, which makes 2 seconds at 44100 Hz.
  Bytes last{'O', 'g', 'g', 'S', 0, 4, 0x88, 0x58, 0x01, 0, 0, 0, 0, 0};
  Append(last, Bytes(12, 0));
  last.push_back(0);
  Append(ogg, last);
  entry(4, "ogg", ogg);
  // Mono 16-bit PCM with four silent samples. The sizes must agree when one is changed: 44 = 4
  // (WAVE) + 24 (fmt chunk) + 16 (data chunk), and the byte rate 88200 = 44100 x 2.
  Bytes wav{'R', 'I', 'F', 'F', 44, 0, 0,    0,    'W', 'A', 'V',  'E',  'f', 'm', 't', ' ', 16, 0,
            0,   0,   1,   0,   1,  0, 0x44, 0xAC, 0,   0,   0x88, 0x58, 1,   0,   2,   0,   16, 0,
            'd', 'a', 't', 'a', 8,  0, 0,    0,    0,   0,   0,    0,    0,   0,   0,   0};
  entry(5, "wav", wav);
  const std::string stub = "{\"length\": 1.5}";
  // Uses the same place as the Ogg entry, but with JSON text where audio bytes would be.
  entry(4, "audio_stub", Bytes(stub.begin(), stub.end()));
}

void Layouts() {
  std::error_code ec;
  // Seeds from both trees share one folder and are named by stem alone, so of two templates with
  // the same stem the one read later remains.
  for (const char* dir : {FUZZ_SOURCE_DIR "/assets/builtin", FUZZ_SOURCE_DIR "/assets/bundles"})
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
      if (e.is_regular_file() && e.path().extension() == ".prefab")
        Write("fuzz_layout_template", e.path().stem().string(), ReadFile(e.path()));
}

void Formats() {
  // A seed is the pattern, a zero byte that ends it, then the arguments back to back in index
  // order, each led by a type byte.
  auto seed = [](const std::string& name, const std::string& pattern, const Bytes& args) {
    Bytes b(pattern.begin(), pattern.end());
    b.push_back(0);
    Append(b, args);
    Write("fuzz_string_format", name, b);
  };
  auto i64 = [](std::int64_t v) {
    Bytes b{0};
    const auto u = static_cast<std::uint64_t>(v);
    for (int k : {4, 5, 6, 7, 0, 1, 2, 3}) b.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
    // U32 reads little-endian halves: high word first, then low.
    Bytes out{0};
    // For 1234567 (0x12D687) the type byte 0 is followed by 00 00 00 00 and then 87 D6 12 00.
    for (int half : {1, 0})
      for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(u >> (32 * half + 8 * k)));
    return out;
  };
  // Text carries no length; the closing zero ends it, so s must not hold a zero byte itself.
  auto text = [](const std::string& s) {
    Bytes b{5};
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
    return b;
  };
  Bytes two = i64(1234567);
  Append(two, text("\xe1\x80\x80\xe1\x80\x81"));
  seed("plain", "{0}", i64(42));
  seed("d2", "{0:D2}:{1:D2}", [&] {
    Bytes b = i64(5);
    Append(b, i64(7));
    return b;
  }());
  seed("n0", "{0:N0} gold, {1}", two);
  seed("aligned", "[{0,8}] [{0,-8}] {{0}}", i64(-3));
  Bytes real{2};
  Append(real, Bytes{0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18});
  seed("real", "{0:F2} {0:G} {0:R} {0:N3}", real);
  // One argument meets an index beyond it, a name in place of an index and a brace that is still
  // open at the end.
  seed("malformed", "{0:0.00} {1 {x} {0:D2", i64(9));
}

void Texts() {
  Write("fuzz_text_encoding", "utf8_burmese",
        std::string("\xe1\x80\x99\xe1\x80\xbc\xe1\x80\x94\xe1\x80\xba"));
  Write("fuzz_text_encoding", "utf8_chinese",
        std::string("\xe7\xbd\x91\xe7\xbb\x9c\xe5\xbc\x82\xe5\xb8\xb8"));
  Write("fuzz_text_encoding", "utf16le_bom",
        engine::TextEncoding::Encode("Mail \xf0\x9f\x90\x9f", engine::TextEncodingKind::Utf16LE, true));
  // In turn an overlong zero, an encoded surrogate (U+D800), a value above U+10FFFF and a byte
  // UTF-8 never uses, then a valid letter to resume at.
  Write("fuzz_text_encoding", "invalid",
        Bytes{0xC0, 0x80, 0xED, 0xA0, 0x80, 0xF4, 0x90, 0x80, 0x80, 0xFF, 'a'});
  // As UTF-16LE: a high surrogate before a letter, a low one on its own, then the valid pair D83D
  // DC1F (U+1F41F).
  Write("fuzz_text_encoding", "lone_surrogates",
        Bytes{0x00, 0xD8, 'a', 0, 0x00, 0xDC, 0x3D, 0xD8, 0x1F, 0xDC});
}

// The gem maze's control text, its plain form and the game configuration (fuzz_gem_maze_control):
// a mode byte, four seed bytes and a bomb count, then the input.
void GemMazeControls() {
  if (!GLOBAL::LoadSettings(FUZZ_SOURCE_DIR "/assets/config/global.json")) return;
  const std::string ctrl =
      R"({"Boom":2000,"Green":4000,"Blue":1400,"Yellow":1400,"Red":1400,"Purple":1400,"Block":400,)"
      R"("MaxRewardCount":8,"MaxBoomCount":3,"WinRewards":[10,20,30,20,20]})";
  auto head = [](std::uint8_t mode, std::uint8_t boom) { return Bytes{mode, 7, 0, 0, 0, boom}; };
  // When encryption yields nothing, only this seed is dropped; the plain forms below are still
  // written.
  if (auto text = GemMazeBase::Logic::Game::EncryptString(ctrl)) {
    Bytes b = head(0, 3);
    Append(b, Bytes(text->begin(), text->end()));
    Write("fuzz_gem_maze_control", "control_text", b);
  }
  Bytes plain = head(1, 20);
  Append(plain, engine::TextEncoding::Encode(ctrl, engine::TextEncodingKind::Utf16LE, true));
  Write("fuzz_gem_maze_control", "plain_utf16le_bom", plain);
  Bytes noBom = head(1, 31);
  Append(noBom, engine::TextEncoding::Encode(ctrl, engine::TextEncodingKind::Utf16LE, false));
  Write("fuzz_gem_maze_control", "plain_utf16le", noBom);
  const std::string game =
      R"({"Boom5X5":15,"Boom6X6":30,"BoomWin":45,"RewardMinLink":4,"RewardMaxLink":15,)"
      R"("Reward":{"Green":{"4":200,"15":3000},"3":{"4":300},"Yellow":{"4":500},"5":{"4":800},"Purple":{"4":1500}},)"
      R"("WinRewards":[{"ItemType":1,"Param":100}],"Bets":[100,1000]})";
  // Mode 2 takes its JSON as UTF-8 bytes, unlike the UTF-16 of the plain control text.
  Bytes config = head(2, 0);
  Append(config, Bytes(game.begin(), game.end()));
  Write("fuzz_gem_maze_control", "game_config", config);
}

void CredentialStores() {
  // The file layout: "magic", a count, then per entry its name and its sealed secret with
  // their lengths. These seeds hold entries that no key of this run opens.
  Bytes file{'F', 'C', 'S', '1', 2, 0, 0, 0};
  for (const std::string name : {"password", "token"}) {
    Put16(file, static_cast<std::uint16_t>(name.size()));
    file.insert(file.end(), name.begin(), name.end());
    const std::uint32_t sealed = 12 + 6 + 16;
    // The secret's length takes four bytes, low half first: 34 becomes 22 00 00 00.
    Put16(file, static_cast<std::uint16_t>(sealed));
    Put16(file, 0);
    for (std::uint32_t i = 0; i < sealed; ++i) file.push_back(static_cast<std::uint8_t>(i * 13));
  }
  Write("fuzz_credential_store", "two_entries", file);
  Write("fuzz_credential_store", "empty", Bytes{});
  // The header takes 8 bytes and the first name with its length 10, so a cut at 20 falls in the
  // middle of the first secret's length.
  Write("fuzz_credential_store", "cut", Bytes(file.begin(), file.begin() + 20));
}

// The fish editor's files: a group and a shoal naming their files as the editor writes them,
// and paths with speeds derived from their neighbours, equal points and a standing fish.
void FishEditorFiles() {
  auto write = [](const std::string& name, const WebJson& json) {
    Write("fuzz_fish_editor", name, WebDumpJson(json).value_or("{}"));
  };
  ZR_FishGroup group;
  group.groupID = 12;
  group.groupName = "g";
  ZR_GroupFishData fish;
  fish.fishIDIndex = 2;
  fish.pathName = "D:/e/FishEditorTable/Paths/p1.json";
  fish.offset = ZR_Pos(1, 2, 3);
  fish.timeScale = 0.5f;
  group.fishDatas.push_back(fish);
  write("group", WebToJson(group));

  ZR_FishShoal shoal;
  shoal.shoalID = 1;
  shoal.shoalName = "s";
  shoal.endTime = 1000;
  shoal.totalTime = 1000;
  // Refers to the group by the name "g", the groupName given above.
  ZR_ShoalGroupData entry(ZR_FishEditor::GroupFile("g"));
  entry.endTime = 500;
  entry.bornTime = 250;
  shoal.groupDatas.push_back(entry);
  write("shoal", WebToJson(shoal));

  auto point = [](ZR_Pos pos, std::int32_t speed, std::int32_t eventType = 0, std::int32_t eventTime = 0) {
    ZR_Point p;
    p.Pos = pos;
    p.Speed = speed;
    p.EventType = eventType;
    p.EventTime = eventTime;
    return p;
  };
  auto path = [](std::vector<ZR_Point> points) {
    ZR_Path p;
    // The count must be taken before the move below, which leaves points without its contents.
    p.PointsCount = static_cast<std::int32_t>(points.size());
    p.Points = std::move(points);
    return p;
  };
  constexpr std::int32_t derived = ZR_Point::DERIVED_SPEED;
  // The first derived speed lies between 100 and 200 and its point carries an event; the last has
  // a neighbour on one side only.
  write("derived-speeds", WebToJson(path({point({0, 0, 0}, 100), point({600, 0, 0}, derived, 3, 250),
                                          point({600, 400, 0}, 200), point({600, 400, 300}, derived)})));
  // Both segments have zero length while the middle speed is still to be derived.
  write("equal-points",
        WebToJson(path({point({5, 5, 5}, 100), point({5, 5, 5}, derived), point({5, 5, 5}, 300)})));
  write("standing", WebToJson(path({point({1, 0, 0}, 0), point({1, 0, 0}, 0)})));
}

}  // namespace seeds
