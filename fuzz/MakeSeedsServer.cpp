// Seeds of what the test server reads: its resource lists, package control, HTTP requests,
// room tables and lobby content.

#include "MakeSeeds.h"

#include <string>

#include "engine/TextEncoding.h"
#include "net/web/WebJson.h"
#include "testserver/ResourceHost.h"
#include "testserver/TestServer.h"
#include "testserver/WebApi.h"

namespace seeds {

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

}  // namespace seeds
