// The web API's lobby: the notice document, and the lobby content file's own checks.

#include "testserver/LobbyApiKit.h"

namespace testservertest {
namespace {

using namespace lobbyapi;

TEST_F(LobbyApiTest, TheNoticeDocumentIsUtf16JsonAndNamedOnlyWhenATestSaysSo) {
  // Each call fetches and decodes the control document afresh, so the second expectation sees the
  // address that SetNoticeURL put in between.
  auto control = [&] {
    RawReply r = Get(Port(), TestServer::PACKAGE_CONTROL_PATH);
    std::vector<std::uint8_t> bytes(r.body.begin(), r.body.end());
    return json::parse(engine::TextEncoding::DecodeWithBom(bytes, engine::TextEncodingKind::Utf8));
  };
  EXPECT_EQ(control()["mPackageControlInfo"]["Default"]["NoticeURL"], "");
  mServer->SetNoticeURL(mServer->Url(TestServer::NOTICE_PATH));
  EXPECT_EQ(control()["mPackageControlInfo"]["Default"]["NoticeURL"], mServer->Url(TestServer::NOTICE_PATH));
  RawReply notice = Get(Port(), TestServer::NOTICE_PATH);
  ASSERT_EQ(notice.status, 200);
  // Four bytes are the least that hold the two-byte mark and one UTF-16 code unit. This must stay
  // an assertion: substr(2, 2) throws on a body shorter than two bytes.
  ASSERT_GE(notice.body.size(), 4u);
  EXPECT_EQ(notice.body.substr(0, 2), std::string("\xFF\xFE"));
  EXPECT_EQ(notice.body.substr(2, 2), Utf16("{"));
  std::vector<std::uint8_t> bytes(notice.body.begin(), notice.body.end());
  auto doc =
      WebParse<NoticeInfos>(engine::TextEncoding::DecodeWithBom(bytes, engine::TextEncodingKind::Utf16LE));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->SheetInfos.size(), 1u);
  EXPECT_EQ(doc->SheetInfos[0].ContentTitle, "Harbour notice");
}

TEST(LobbyContentTest, AFileThatDoesNotReadAsTheClientsRecordsIsRefused) {
  struct Case {
    const char* name;
    const char* text;
    bool ok;
  };
  // Neighbouring cases differ in one respect, so each refusal has one cause. Id 13 with a number
  // for RankRewards fails while the same id with an empty array passes, which pins the shape; id
  // 19 fails even with an empty object, which pins the id.
  const Case cases[] = {
      {"empty object", "{}", true},
      {"not JSON", "{", false},
      {"wrong member type", R"({"Mails": 3})", false},
      {"offer id differs from its key", R"({"Exchange": {"Configs": {"2": {"ID": 3}}}})", false},
      {"offer of the wrong shape", R"({"Exchange": {"Configs": {"2": {"ID": "two"}}}})", false},
      {"rank rewards of an id not asked for", R"({"RankRewards": {"19": {}}})", false},
      {"rank rewards of the wrong shape", R"({"RankRewards": {"13": {"RankRewards": 5}}})", false},
      {"rank rewards", R"({"RankRewards": {"13": {"RankRewards": []}}})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that one case's message cannot turn up in the next one's output.
    // It is printed only when the outcome differs from ok.
    std::string error;
    EXPECT_EQ(testserver::LobbyContent::Parse(c.text, error).has_value(), c.ok) << error;
  }
}

}  // namespace
}  // namespace testservertest
