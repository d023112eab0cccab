// Writes the seed corpus of every harness: make_fuzz_seeds OUT [RESOURCES]
// OUT/<harness>/ receives real examples made with the client's own records and encoders,
// the shared TCP settings, the table sources of assets/tables, the built-in layouts and
// resource tree, and (when RESOURCES names a build's resource tree) the packed bundles.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WebRecordList.h"
#include "WireRecordList.h"
#include "update/PackageControl.h"
#include "update/ResourceList.h"
#include "tables/TableCatalog.h"
#include "foundation/GLOBAL.h"
#include "update/PackageControl.h"
#include "update/ResourceList.h"
#include "tables/TableCatalog.h"
#include "engine/TextEncoding.h"
#include "minigames/gemmaze/Game.h"
#include "net/tcp/BaseStruct.h"
#include "net/tcp/Common.h"
#include "room/fish/ZR_FishEditor.h"
#include "testserver/ResourceHost.h"
#include "testserver/TestServer.h"
#include "testserver/WebApi.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Narvo::Net::TCP::Common;

namespace {

fs::path gOut;
int gCount = 0;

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

void TcpStream() {
  auto settings = Narvo::Net::TCP::TCPSettings::LoadFile(FUZZ_SOURCE_DIR "/assets/config/tcp.json");
  if (!settings) return;
  Narvo::Net::TCP::BaseStruct::TCP_Validate validate;
  for (std::size_t i = 0; i < settings->szValidateKey.size(); ++i)
    validate.szValidateKey[i] = static_cast<char16_t>(settings->szValidateKey[i]);
  Bytes block(Narvo::Net::TCP::BaseStruct::TCP_Validate::SIZE);
  validate.Write(block.data());
  CMD_S_Fire fire;
  fire.wChair = 2;
  fire.lCurFishCoin = 123456;
  fire.iCannonLevel = 10;
  const Bytes fireBytes = *fire.ToBytes();
  Bytes stream;
  Append(stream, Common::EncodePacket(*settings, 0, 2, block));
  Append(stream, Common::EncodePacket(*settings, 0, 1, {}));
  Append(stream, Common::EncodePacket(*settings, 200, 200, fireBytes));
  // The hall as a peer feeds it: validation, heartbeat answer, a room packet and a
  // kick-out; a command before any validation; and the harness-framed form.
  Bytes hall{0};
  Append(hall, stream);
  Append(hall, Common::EncodePacket(*settings, 300, 103, Bytes{4, 3, 2, 1}));
  Write("fuzz_testserver_hall", "stream", hall);
  Bytes first{0};
  Append(first, Common::EncodePacket(*settings, 300, 103, Bytes{4, 3, 2, 1}));
  Write("fuzz_testserver_hall", "command_first", first);
  Bytes hallFramed{1};
  for (std::uint16_t v : {0, 1, 0, 300, 103, 4}) Put16(hallFramed, v);
  Append(hallFramed, Bytes{4, 3, 2, 1});
  Write("fuzz_testserver_hall", "framed", hallFramed);
  // Raw streams: whole, and cut into reads of 1, 7, 100 and 3 bytes.
  Bytes whole{0, 0};
  Append(whole, stream);
  Write("fuzz_tcp_stream", "stream_whole", whole);
  Bytes cut{0, 4};
  for (std::uint16_t n : {1, 7, 100, 3}) Put16(cut, static_cast<std::uint16_t>(n - 1));
  Append(cut, stream);
  Write("fuzz_tcp_stream", "stream_cut", cut);
  // Sizes the socket refuses: 7 and 16385.
  for (std::uint16_t size : {7, 16385}) {
    Bytes bad{0, 0, 1, 0};
    Put16(bad, size);
    Append(bad, Bytes(8, 0));
    Write("fuzz_tcp_stream", "stream_size_" + std::to_string(size), bad);
  }
  // Framed by the harness: three packets, then the same with a byte flipped.
  Bytes framed{1, 1, 0, 0xFF, 0xFF, 0};
  for (auto [main, sub, payload] :
       {std::tuple<std::uint16_t, std::uint16_t, Bytes>{0, 2, block}, {0, 1, {}}, {200, 200, fireBytes}}) {
    Put16(framed, main);
    Put16(framed, sub);
    Put16(framed, static_cast<std::uint16_t>(payload.size()));
    Append(framed, payload);
  }
  Write("fuzz_tcp_stream", "framed", framed);
  // The longest packet, twice, cut into reads that fill the receive buffer.
  Bytes full{1, 2};
  Put16(full, 16383);
  Put16(full, 9000);
  Put16(full, 0xFFFF);
  full.push_back(0);
  for (int k = 0; k < 2; ++k) {
    Put16(full, 200);
    Put16(full, 301);
    Put16(full, static_cast<std::uint16_t>(Common::SOCKET_TCP_PACKET));
    for (std::size_t n = 0; n < Common::SOCKET_TCP_PACKET; ++n)
      full.push_back(static_cast<std::uint8_t>(n * 7));
  }
  Write("fuzz_tcp_stream", "framed_full", full);
  framed[3] = 140;
  framed[4] = 0;
  framed[5] = 0x10;
  Write("fuzz_tcp_stream", "framed_flipped", framed);
}

void WireRecords() {
  std::size_t i = 0;
#define R(T)                                                      \
  {                                                               \
    Bytes seed = Index(i);                                        \
    seed.push_back(0);                                            \
    Append(seed, T{}.ToBytes().value_or(Bytes{}));                \
    Write("fuzz_wire_records", std::to_string(i) + "_" #T, seed); \
    ++i;                                                          \
  }
  FUZZ_WIRE_RECORDS(R)
#undef R
}

void WebReplies() {
  auto dump = [](const WebJson& j) { return WebDumpJson(j).value_or("{}"); };
  std::vector<std::string> data{dump(PlayerDataJson::Write(PlayerData{}))};
#define R(T) data.push_back(dump(WebToJson(T{})));
  FUZZ_WEB_RECORDS(R)
#undef R
  for (std::size_t i = 0; i < data.size(); ++i) {
    Bytes seed = Index(i);
    seed.push_back(1);
    Append(seed, Bytes(data[i].begin(), data[i].end()));
    Write("fuzz_web_reply", "data_" + std::to_string(i), seed);
  }
  // Whole envelopes: success with a record, an error with its message, a null Data.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, data.size() - 1}) {
    IWebResponse reply;
    reply.ErrorCode = 0;
    reply.Action = "1";
    reply.ServerTime = 1767225600000;
    reply.Data = data[i];
    Bytes seed = Index(i);
    seed.push_back(0);
    const std::string text = dump(reply.ToJson());
    Append(seed, Bytes(text.begin(), text.end()));
    Write("fuzz_web_reply", "envelope_" + std::to_string(i), seed);
  }
  IWebResponse error;
  error.ErrorCode = IWebResponse::KICK_OUT_CODE;
  error.Message = "kicked";
  Bytes seed = Index(0);
  seed.push_back(0);
  const std::string text = dump(error.ToJson());
  Append(seed, Bytes(text.begin(), text.end()));
  Write("fuzz_web_reply", "envelope_error", seed);
}

// The stream reader beside the tree reader: a record's default text, read again or followed by
// a second text (after the record's index and the first text's length).
void WebStream() {
  auto dump = [](const WebJson& j) { return WebDumpJson(j).value_or("{}"); };
  auto seed = [](std::size_t i, const std::string& first, const std::string& second) {
    Bytes b = Index(i);
    Append(b, Index(first.size()));
    Append(b, Bytes(first.begin(), first.end()));
    Append(b, Bytes(second.begin(), second.end()));
    return b;
  };
  std::vector<std::string> data{dump(WebToJson(IWebResponse{}))};
#define R(T) data.push_back(dump(WebToJson(T{})));
  FUZZ_WEB_RECORDS(R)
#undef R
  for (std::size_t i = 0; i < data.size(); ++i)
    Write("fuzz_web_stream", "data_" + std::to_string(i), seed(i, data[i], data[i]));
  IWebResponse reply;
  reply.Action = "17";
  reply.ServerTime = 1767225600000;
  reply.Data = R"({"Records":[{"RecordID":1,"Title":"t\u00e9"}],"TotalCount":1})";
  const std::string envelope = dump(reply.ToJson());
  Write("fuzz_web_stream", "envelope", seed(0, envelope, R"({"errorcode":5,"Data":null,"Message":"m","Data":"x"})"));
  Write("fuzz_web_stream", "envelope_bom", seed(0, "\xEF\xBB\xBF" + envelope, envelope + std::string(1, '\0') + "]"));
}

void Tables() {
  const auto& catalog = TableCatalog();
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    const fs::path source = fs::path(FUZZ_SOURCE_DIR "/assets/tables") / (catalog[i].tableName + ".tsv");
    Bytes text = ReadFile(source);
    if (text.empty()) continue;
    Bytes seed = Index(i);
    Append(seed, text);
    Write("fuzz_table_text", catalog[i].tableName, seed);
    std::string error;
    auto stored = catalog[i].compile(std::string(text.begin(), text.end()), error);
    if (!stored) continue;
    Bytes storedSeed = Index(i);
    Append(storedSeed, Bytes(stored->begin(), stored->end()));
    Write("fuzz_table_stored", catalog[i].tableName, storedSeed);
  }
}

void Bundles(const fs::path& resources) {
  std::error_code ec;
  if (!resources.empty())
    for (const auto& e : fs::recursive_directory_iterator(resources, ec))
      if (e.is_regular_file() && e.path().extension() == ".qx") {
        Bytes seed{0};
        Append(seed, ReadFile(e.path()));
        Write("fuzz_bundle", "bundle_" + e.path().stem().string(), seed);
      }
  // Single entries: the mode byte is 1 + 2 x the path's place in the harness's list.
  auto entry = [](int place, const std::string& name, Bytes content) {
    Bytes seed{static_cast<std::uint8_t>(1 + 2 * place)};
    Append(seed, content);
    Write("fuzz_bundle", "entry_" + name, seed);
  };
  entry(0, "text", Bytes{'h', 'e', 'l', 'l', 'o'});
  for (const auto& e : fs::directory_iterator(FUZZ_SOURCE_DIR "/assets/builtin/Windows", ec)) {
    entry(1, e.path().stem().string(), ReadFile(e.path()));
    break;
  }
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
            'R',  0,   0,   0,   64,   0,    0,    0,    32, 8, 6, 0,  0,   0};
  entry(3, "png", png);
  Bytes ogg{'O', 'g', 'g', 'S', 0, 2};
  Append(ogg, Bytes(8, 0));   // granule
  Append(ogg, Bytes(12, 0));  // serial, page number, checksum
  ogg.push_back(1);           // one segment
  ogg.push_back(30);          // of 30 bytes
  Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};
  Append(ogg, id);
  Append(ogg, Bytes(30 - id.size(), 0));
  Bytes last{'O', 'g', 'g', 'S', 0, 4, 0x88, 0x58, 0x01, 0, 0, 0, 0, 0};
  Append(last, Bytes(12, 0));
  last.push_back(0);
  Append(ogg, last);
  entry(4, "ogg", ogg);
  Bytes wav{'R', 'I', 'F', 'F', 44, 0, 0,    0,    'W', 'A', 'V',  'E',  'f', 'm', 't', ' ', 16, 0,
            0,   0,   1,   0,   1,  0, 0x44, 0xAC, 0,   0,   0x88, 0x58, 1,   0,   2,   0,   16, 0,
            'd', 'a', 't', 'a', 8,  0, 0,    0,    0,   0,   0,    0,    0,   0,   0,   0};
  entry(5, "wav", wav);
  const std::string stub = "{\"length\": 1.5}";
  entry(4, "audio_stub", Bytes(stub.begin(), stub.end()));
}

void ResourceLists() {
  testserver::ResourceHost host;
  std::string error;
  if (host.Load(FUZZ_SOURCE_DIR "/assets/builtin", error))
    Write("fuzz_resource_list", "builtin", host.ListBytes());
  const std::string text =
      "data/table.qx\t0123456789abcdef0123456789abcdef\t1024\t512\n"
      "data/hotfixs.qx\tfedcba9876543210fedcba9876543210\t20\t20\r\n"
      "../escape.qx\t00\t1\t1\n"
      "bad\tsize\t-1\t2\n"
      "not an entry\n"
      "data/table.qx\t11\t1\t1\r"
      "Windows/\xe1\x80\x80.prefab\t22\t3\t3\n";
  Write("fuzz_resource_list", "mixed_nobom",
        engine::TextEncoding::Encode(text, engine::TextEncodingKind::Utf16LE, false));
  Write("fuzz_resource_list", "mixed_bom",
        engine::TextEncoding::Encode(text, engine::TextEncodingKind::Utf16LE, true));
  Write("fuzz_resource_list", "mixed_be",
        engine::TextEncoding::Encode(text, engine::TextEncodingKind::Utf16BE, true));
}

void PackageControls() {
  testserver::TestServer server;
  const std::string json = server.PackageControlJson();
  using engine::TextEncoding;
  using engine::TextEncodingKind;
  Write("fuzz_package_control", "utf16le_bom", TextEncoding::Encode(json, TextEncodingKind::Utf16LE, true));
  Write("fuzz_package_control", "utf16le", TextEncoding::Encode(json, TextEncodingKind::Utf16LE, false));
  Write("fuzz_package_control", "utf16be_bom", TextEncoding::Encode(json, TextEncodingKind::Utf16BE, true));
  Write("fuzz_package_control", "utf8_bom", TextEncoding::Encode(json, TextEncodingKind::Utf8, true));
  const std::string two =
      "{\"mPackageControlInfo\":{\"com.example.fish+1200\":{\"State\":1,\"StateWord\":\"\xe1\x80\x80\","
      "\"isgooglepayopen\":true,\"AdMobUnitID\":null},\"Default\":null}}";
  Write("fuzz_package_control", "two_records", TextEncoding::Encode(two, TextEncodingKind::Utf16LE, true));
}

void Layouts() {
  std::error_code ec;
  for (const char* dir : {FUZZ_SOURCE_DIR "/assets/builtin", FUZZ_SOURCE_DIR "/assets/bundles"})
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
      if (e.is_regular_file() && e.path().extension() == ".prefab")
        Write("fuzz_layout_template", e.path().stem().string(), ReadFile(e.path()));
}

void Formats() {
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
    for (int half : {1, 0})
      for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(u >> (32 * half + 8 * k)));
    return out;
  };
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
  seed("malformed", "{0:0.00} {1 {x} {0:D2", i64(9));
}

void Texts() {
  Write("fuzz_text_encoding", "utf8_burmese",
        std::string("\xe1\x80\x99\xe1\x80\xbc\xe1\x80\x94\xe1\x80\xba"));
  Write("fuzz_text_encoding", "utf8_chinese",
        std::string("\xe7\xbd\x91\xe7\xbb\x9c\xe5\xbc\x82\xe5\xb8\xb8"));
  Write("fuzz_text_encoding", "utf16le_bom",
        engine::TextEncoding::Encode("Mail \xf0\x9f\x90\x9f", engine::TextEncodingKind::Utf16LE, true));
  Write("fuzz_text_encoding", "invalid",
        Bytes{0xC0, 0x80, 0xED, 0xA0, 0x80, 0xF4, 0x90, 0x80, 0x80, 0xFF, 'a'});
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
  Bytes config = head(2, 0);
  Append(config, Bytes(game.begin(), game.end()));
  Write("fuzz_gem_maze_control", "game_config", config);
}

void HttpRequests() {
  const std::string h = "Host: 127.0.0.1:8084\r\n";
  Write("fuzz_testserver_http", "package_control",
        "GET " + std::string(testserver::TestServer::PACKAGE_CONTROL_PATH) + " HTTP/1.1\r\n" + h + "\r\n");
  Write("fuzz_testserver_http", "resource_list", "GET /resources//MD5/Updata.ver HTTP/1.1\r\n" + h + "\r\n");
  Write("fuzz_testserver_http", "escape", "GET /resources/%2e%2e/etc/passwd?x=1 HTTP/1.1\r\n" + h + "\r\n");
  Write("fuzz_testserver_http", "policy", "GET /policy.html HTTP/1.0\r\n\r\n");
  testserver::WebRequestEnvelope envelope;
  envelope.ActionId = static_cast<EActionID>(1);
  envelope.Lang = "zh";
  envelope.ClientVersion = "12.0.0";
  envelope.MachineID = "999";
  envelope.Channel = 2;
  envelope.Data = WebJson::object();
  envelope.Data["Account"] = "visitor";
  const std::string body = WebDumpJson(envelope.ToJson()).value_or("{}");
  Write("fuzz_testserver_http", "web_api",
        "POST /api/WebService/Handle HTTP/1.1\r\n" + h + "Content-Type: application/json\r\nAuth: token\r\n" +
            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  Write("fuzz_testserver_http", "web_api_continue",
        "POST /api/WebService/Handle HTTP/1.1\r\nExpect: 100-continue\r\ncontent-length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body);
}

void CredentialStores() {
  // The file layout: "magic", a count, then per entry its name and its sealed secret with
  // their lengths. These seeds hold entries that no key of this run opens.
  Bytes file{'F', 'C', 'S', '1', 2, 0, 0, 0};
  for (const std::string name : {"password", "token"}) {
    Put16(file, static_cast<std::uint16_t>(name.size()));
    file.insert(file.end(), name.begin(), name.end());
    const std::uint32_t sealed = 12 + 6 + 16;
    Put16(file, static_cast<std::uint16_t>(sealed));
    Put16(file, 0);
    for (std::uint32_t i = 0; i < sealed; ++i) file.push_back(static_cast<std::uint8_t>(i * 13));
  }
  Write("fuzz_credential_store", "two_entries", file);
  Write("fuzz_credential_store", "empty", Bytes{});
  Write("fuzz_credential_store", "cut", Bytes(file.begin(), file.begin() + 20));
}

}  // namespace

// The test room server: a table played by two seats (births, shots with issued ids, a catch,
// a bomb, a stand-up and a new sitter), raw records, and the hall's seat requests.
void RoomTables() {
  auto u16 = [](Bytes& b, std::uint16_t v) { Put16(b, v); };
  auto u32 = [](Bytes& b, std::uint32_t v) {
    Put16(b, static_cast<std::uint16_t>(v));
    Put16(b, static_cast<std::uint16_t>(v >> 16));
  };
  Bytes play{0, 100, 1, 7, 0};
  auto advance = [&](std::uint16_t ms) {
    Append(play, Bytes{0, 0});
    u16(play, ms);
  };
  auto shot = [&](std::uint8_t chair, std::uint16_t pick, std::uint8_t level, std::uint8_t wild) {
    Append(play, Bytes{chair, 2});
    u16(play, pick);
    play.push_back(level);
    for (std::uint32_t v : {90000u, 0u, 0u}) u32(play, v);
    play.push_back(wild);
  };
  auto hit = [&](std::uint8_t chair, std::uint8_t bomb, std::uint8_t others) {
    Append(play, Bytes{chair, 3});
    u16(play, 0);
    u16(play, 0);
    for (std::uint32_t v : {100u, 200u, 0u}) u32(play, v);
    play.push_back(bomb);
    if (bomb) {
      play.push_back(others);
      for (std::uint8_t i = 0; i < others; ++i) u16(play, i);
    }
  };
  advance(600);
  advance(600);
  shot(0, 0, 3, 0);
  hit(0, 0, 0);
  shot(1, 5, 2, 1);
  hit(1, 1, 3);
  shot(0, 9, 11, 0);                   // no such level
  Append(play, Bytes{0, 6, 4});        // a cannon level
  Append(play, Bytes{1, 4});           // a stand-up
  Append(play, Bytes{2, 5, 0x10, 0});  // a new sitter
  shot(2, 1, 1, 0);
  advance(5000);
  Write("fuzz_testserver_table", "play", play);
  play[4] = 1;  // the same with stages and shoals
  advance(4000);
  shot(0, 3, 1, 0);
  hit(0, 1, 2);
  Write("fuzz_testserver_table", "play_stages", play);
  // A new sitter firing volleys of 32 until the table refills its ids (after 193 shots).
  Bytes volleys{0, 100, 0, 8, 0};
  Append(volleys, Bytes{2, 5});
  u16(volleys, 60000);  // coins for every shot
  for (std::uint16_t k = 0; k < 8; ++k) {
    Append(volleys, Bytes{2, 2});
    u16(volleys, static_cast<std::uint16_t>(32 * k));
    volleys.push_back(1);
    for (std::uint32_t v : {90000u, 0u, 0u}) u32(volleys, v);
    volleys.push_back(31 << 1);  // a volley of 32, no wild skill
  }
  Write("fuzz_testserver_table", "volleys", volleys);
  Bytes raw{0, 50, 0, 1, 0};
  for (std::uint16_t sub : {0, 1, 2, 3, 4}) {
    Append(raw, Bytes{0, 1});
    u16(raw, sub);
    raw.push_back(static_cast<std::uint8_t>(sub == 2 ? 36 : 28));
    Append(raw, Bytes(sub == 2 ? 36 : 28, 1));
  }
  Write("fuzz_testserver_table", "raw_records", raw);
  Bytes hall{1};
  // Queries, dispatches to grounds 1 and 0 (unknown), a wrong pass, a kick-out, raw bytes.
  for (std::uint8_t sub : {0, 1, 1, 1, 1, 2, 1}) {
    Append(hall, Bytes{1, sub, 1});
    hall.push_back(static_cast<std::uint8_t>(hall.size() % 6));
    hall.push_back(1);
    if (sub == 1) hall.push_back(static_cast<std::uint8_t>(hall.size() % 3));
  }
  Append(hall, Bytes{1, 1, 1, 1, 0, 0});  // a wrong pass
  Append(hall, Bytes{1, 1, 0, 5});        // raw: five bytes
  Append(hall, Bytes{1, 2, 3, 4, 5});
  Write("fuzz_testserver_table", "hall", hall);
}

// The test server's lobby content: the shipped file, an empty one, and a catalogue whose
// offer ids disagree with their keys.
void LobbyContents() {
  const Bytes shipped = ReadFile(FUZZ_SOURCE_DIR "/assets/config/testserver/lobby.json");
  Write("fuzz_testserver_lobby_content", "shipped", shipped);
  Write("fuzz_testserver_lobby_content", "empty", std::string("{}"));
  Write("fuzz_testserver_lobby_content", "offer_id",
        std::string(R"({"Exchange":{"Configs":{"2":{"ID":3}}},"RankRewards":{"13":{"RankRewards":[]}}})"));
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
    p.PointsCount = static_cast<std::int32_t>(points.size());
    p.Points = std::move(points);
    return p;
  };
  constexpr std::int32_t derived = ZR_Point::DERIVED_SPEED;
  write("derived-speeds", WebToJson(path({point({0, 0, 0}, 100), point({600, 0, 0}, derived, 3, 250),
                                          point({600, 400, 0}, 200), point({600, 400, 300}, derived)})));
  write("equal-points",
        WebToJson(path({point({5, 5, 5}, 100), point({5, 5, 5}, derived), point({5, 5, 5}, 300)})));
  write("standing", WebToJson(path({point({1, 0, 0}, 0), point({1, 0, 0}, 0)})));
}

int main(int argc, char** argv) {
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
