// The notice board against a document host on loopback: the fetch behind the waiting cover,
// the text encodings, the sheets and rows of the shipped layout, the one fetch per run, and
// the failures that leave no board, no button and no cover.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "popups/WaitingWndController.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/TextEncoding.h"
#include "engine/WebRequest.h"
#include "fx/SoundManager.h"
#include "lobby/NoticeWndController.h"
#include "player/LanguageChooseWnd.h"
#include "player/LoginWnd.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace noticetest {
namespace {

namespace fs = std::filesystem;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

// Both the route on the test server and the address built in SetUp use this path, so a request
// reaches the body that a case serves.
constexpr const char* kPath = "/notice/notice.json";

// Keeps the sound names in playing order and never calls the base, so nothing sounds and a case
// can compare the whole list.
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { mPlayed.push_back(SoundName); }
  std::vector<std::string> mPlayed;
};

// A document of n sheets; sheet i has i + 1 rows, row j of Line j + 1.
std::string Document(int sheets, bool isUnicode = true) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < sheets; ++i) {
    nlohmann::json rows = nlohmann::json::array();
    for (int j = 0; j <= i; ++j) rows.push_back({{"Content", "S" + std::to_string(i) + "R" + std::to_string(j)}, {"Line", j + 1}});
    list.push_back({{"Sheet", "Tab" + std::to_string(i)}, {"ContentTitle", "Title" + std::to_string(i)}, {"ContentInfos", rows}});
  }
  return nlohmann::json{{"SheetInfos", list}, {"IsUnicode", isUnicode}}.dump();
}

// Built from the iterator range and not from a C string, because UTF-16 text is full of zero bytes
// that would cut it short.
std::string Bytes(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }
// No byte order mark by default, which is the form the controller expects when nothing in the body
// says otherwise.
std::string Utf16LE(const std::string& text, bool bom = false) {
  return Bytes(engine::TextEncoding::Encode(text, engine::TextEncodingKind::Utf16LE, bom));
}

// A version flow that stands still: nothing of the start-up update shows while the case runs.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

class NoticeWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    ASSERT_TRUE(mServer.Started());
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char templ[] = "/tmp/notice-test-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    mRoot = templ;
    engine::Files::SetDataDir(mRoot.string());
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    mSound = &SoundManager::Install<RecSound>();
    // Installed ahead of SceneMain so that the frame below already updates the version flow that
    // does nothing.
    ZR_VersionManager::Install<StillVersion>();
    GLOBAL::ShowSplashCompeny = false;
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    ASSERT_NE(SceneMain::Instance(), nullptr);
    // Answers every table request with no text, so the cases do not depend on table files.
    TableParser::SetSource([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    // The entry object's start-up made the board due once.
    ASSERT_TRUE(NoticeWndController::mFirstFlag);
    GLOBAL::NoticeInfoURL = mServer.Url(kPath);
    mSound->mPlayed.clear();
  }
  // The time-out and the table source are static and outlive the fixture. The failure cases
  // shorten the time-out to 0.3, which would otherwise carry over into later tests.
  void TearDown() override {
    EngineTest::TearDown();
    engine::WebRequest::SetInactivityTimeout(engine::WebRequest::DEFAULT_INACTIVITY_TIMEOUT);
    TableParser::SetSource({});
    // With an error code remove_all reports a failure instead of throwing, so a leftover directory
    // does not fail the case.
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  NoticeWndController& Ctl() { return NoticeWndController::Instance(); }
  NoticeWnd& Wnd() { return NoticeWnd::Instance(); }
  bool Covered() { return WaitingWndController::Instance().IsShow(); }

  // Frames until pred holds; false when the bound passes first.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 3000ms) {
    // The bound is real time while each tick advances the engine by 1/60 s after only about a
    // millisecond of sleep, so animations run faster than the clock on the wall. The condition is
    // tested before the bound, so one that already holds needs no frame at all.
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      // Gives the loopback answer real time to arrive instead of spinning through frames.
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // The login window shows the board: the fetch runs to its end.
  bool ShowAndFetch() {
    // True says only that the fetch has ended, whether well or badly; the failure cases rely on
    // this too. Callers must check separately that the board is up.
    Ctl().ShowWnd();
    return RunUntil([this] { return Ctl().mGetNoticInfoFinished; });
  }
  void Serve(std::string body) { mServer.Route(kPath, HttpTestResponse::Text(200, std::move(body), "application/json")); }

  // The window can keep hidden buttons in its list, so only active ones count. The pointers are
  // borrowed from the window and hold only as long as its items do.
  std::vector<NoticeWnd::SheetItem*> ShownSheets() {
    std::vector<NoticeWnd::SheetItem*> out;
    for (auto& s : Wnd().mSheetItems)
      if (s->mGo && s->mGo->GetActiveSelf()) out.push_back(s.get());
    return out;
  }
  std::vector<NoticeWnd::ContentItemInfo*> ShownRows() {
    std::vector<NoticeWnd::ContentItemInfo*> out;
    for (auto& r : Wnd().mContentItemInfos)
      if (r->mGo && r->mGo->GetActiveSelf()) out.push_back(r.get());
    return out;
  }
  // Gives the index only when exactly one shown button is lit. None lit or two lit both give -1,
  // so comparing with a real index also proves that the selection is unique.
  int Selected() {
    int selected = -1, count = 0;
    for (NoticeWnd::SheetItem* s : ShownSheets())
      if (s->mSelected->GetActiveSelf()) {
        selected = s->mIndex;
        ++count;
        EXPECT_FALSE(s->mNormal->GetActiveSelf());
      }
    return count == 1 ? selected : -1;
  }

  // GoogleTest makes a new fixture for each case, so the request count starts at zero every time.
  HttpTestServer mServer;
  fs::path mRoot;
  // Borrowed from the installed SoundManager; the fixture does not own it.
  RecSound* mSound = nullptr;
};

TEST_F(NoticeWndTest, TheBodyIsUtf16LittleEndianUnlessAByteOrderMarkChooses) {
  const std::string doc = Document(2);
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"UTF-16 LE without a mark", Utf16LE(doc)},
      {"UTF-16 LE with its mark", Utf16LE(doc, true)},
      {"UTF-8 with its mark", Bytes(engine::TextEncoding::Encode(doc, engine::TextEncodingKind::Utf8, true))},
      {"UTF-16 BE with its mark", Bytes(engine::TextEncoding::Encode(doc, engine::TextEncodingKind::Utf16BE, true))},
  };
  for (const Case& c : cases) {
    // The parser takes raw bytes, so the encoding is decided inside it and not by the caller.
    std::vector<std::uint8_t> bytes(c.body.begin(), c.body.end());
    std::shared_ptr<NoticeInfos> parsed = NoticeWndController::ParseNoticeInfos(bytes);
    ASSERT_TRUE(parsed) << c.what;
    ASSERT_EQ(parsed->SheetInfos.size(), 2u) << c.what;
    EXPECT_EQ(parsed->SheetInfos[1].ContentTitle, "Title1") << c.what;
    // Reaches the second row of the second sheet, whose Line is j + 1 = 2, to show that the nested
    // lists survive each encoding as well.
    EXPECT_EQ(parsed->SheetInfos[1].ContentInfos[1].Line, 2) << c.what;
  }
  // UTF-8 without a mark is read as UTF-16 and does not parse.
  std::vector<std::uint8_t> plain(doc.begin(), doc.end());
  EXPECT_FALSE(NoticeWndController::ParseNoticeInfos(plain));
}

TEST_F(NoticeWndTest, TheFirstLoginShowFetchesBehindTheCoverAndOpensTheBoard) {
  Serve(Utf16LE(Document(3)));
  Ctl().ShowWnd();
  // The flag drops as soon as ShowWnd is called, not when the answer arrives, so a second show
  // during the fetch would not count as the first.
  EXPECT_FALSE(NoticeWndController::mFirstFlag);
  EXPECT_TRUE(Covered());
  EXPECT_FALSE(Wnd().isShow());
  ASSERT_TRUE(RunUntil([this] { return Ctl().mGetNoticInfoFinished; }));
  EXPECT_FALSE(Covered());
  ASSERT_TRUE(Wnd().isShow());
  // One sound in the whole run: neither the cover nor the fetch adds one of its own.
  EXPECT_THAT(mSound->mPlayed, ::testing::ElementsAre("open2"));
  EXPECT_TRUE(Ctl().HasNoticeSheet());
  ASSERT_EQ(ShownSheets().size(), 3u);
  EXPECT_EQ(ShownSheets()[2]->mNormalLabel->GetText(), "Tab2");
  EXPECT_EQ(Selected(), 0);
  EXPECT_EQ(Wnd().mContentTitle->GetText(), "Title0");
  ASSERT_EQ(ShownRows().size(), 1u);
  EXPECT_EQ(ShownRows()[0]->mLabel->GetText(), "S0R0");
  // Sorting: the root at depth x 100, the scroll view one above.
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), Wnd().depth() * 100);
  EXPECT_EQ(Wnd().mResetDepth2->GetSortingOrder(), Wnd().depth() * 100 + 1);
  EXPECT_EQ(mServer.RequestCount(), 1u);
  EXPECT_EQ(mServer.Requests()[0].method, "GET");
}

// Two sheets more than there are buttons, so the limit of six is what is measured here.
TEST_F(NoticeWndTest, EightSheetsShowSixButtons88Apart) {
  Serve(Utf16LE(Document(8)));
  ASSERT_TRUE(ShowAndFetch());
  ASSERT_TRUE(Wnd().isShow());
  std::vector<NoticeWnd::SheetItem*> sheets = ShownSheets();
  ASSERT_EQ(sheets.size(), 6u);
  const engine::Vector3 first = sheets[0]->mGo->GetLocalPosition();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(sheets[i]->mIndex, i);
    EXPECT_EQ(sheets[i]->mGo->GetParent(), sheets[0]->mGo->GetParent());
    // The step is taken from the first button and not from the one before, so errors cannot add up
    // unseen: button 5 must lie 5 x 88 = 440 below button 0.
    EXPECT_FLOAT_EQ(sheets[i]->mGo->GetLocalPosition().y, first.y - 88.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(sheets[i]->mGo->GetLocalPosition().x, first.x);
  }
  // A click on the sixth button selects it; out-of-range and repeated indices change nothing.
  Wnd().OnClickSheetBtn(*sheets[5]->mNormal.Get());
  EXPECT_EQ(Ctl().mSheetSelect, 5);
  EXPECT_EQ(Selected(), 5);
  EXPECT_EQ(Wnd().mContentTitle->GetText(), "Title5");
  // Sheet 5 of the document has 5 + 1 rows.
  EXPECT_EQ(ShownRows().size(), 6u);
  // Eight sheets have indices 0 to 7, so 8 is the first one past the end and -1 the last one
  // before the start.
  Ctl().OnSheet(8);
  Ctl().OnSheet(-1);
  EXPECT_EQ(Ctl().mSheetSelect, 5);
}

TEST_F(NoticeWndTest, RowsStackByTheHeightOfTheRowAbove) {
  Serve(Utf16LE(Document(4)));
  ASSERT_TRUE(ShowAndFetch());
  Ctl().OnSheet(3);
  std::vector<NoticeWnd::ContentItemInfo*> rows = ShownRows();
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t j = 0; j < rows.size(); ++j) {
    EXPECT_EQ(rows[j]->mLabel->GetHeight(), 30 * static_cast<int>(j + 1));
    EXPECT_EQ(rows[j]->mUIWidget->GetHeight(), rows[j]->mLabel->GetHeight());
    if (j > 0) {
      EXPECT_FLOAT_EQ(rows[j]->mGo->GetLocalPosition().y,
                      rows[j - 1]->mGo->GetLocalPosition().y - static_cast<float>(30 * j));
    }
  }
  // Back to a sheet with fewer rows: the rest hide and the list is at its top.
  Wnd().mContentScrollViewPanel->GetGameObject().SetLocalPosition({0, 120, 0});
  // Going from four rows to two checks that rows left over from the longer sheet are hidden, and
  // that the 120 scrolled by hand above is taken back.
  Ctl().OnSheet(1);
  EXPECT_EQ(ShownRows().size(), 2u);
  EXPECT_EQ(Wnd().mContentScrollViewPanel->GetGameObject().GetLocalPosition().y, 0);
}

TEST_F(NoticeWndTest, FontsAndDepthsFollowTheDocument) {
  for (bool unicode : {true, false}) {
    const std::string text = Utf16LE(Document(2, unicode));
    // The parsed document and the finished flag are planted by hand, so ShowWnd opens the board
    // from the cache and no server route is needed.
    NoticeWndController::mNoticeInfos = NoticeWndController::ParseNoticeInfos({text.begin(), text.end()});
    Ctl().mGetNoticInfoFinished = true;
    // ShowWnd uses the flag up, so it is raised again for the second round of the loop.
    NoticeWndController::mFirstFlag = true;
    Ctl().ShowWnd();
    ASSERT_TRUE(Wnd().isShow());
    const std::string font = LanguageChooseWndController::SystemFontName(unicode ? 0 : 1);
    const int depth = unicode ? 101 : 100;
    // Covers both looks of a sheet button, the title and a row; two sheets are enough because the
    // button checked is the second one.
    for (widgets::UILabel* l : {ShownSheets()[1]->mNormalLabel.Get(), ShownSheets()[1]->mSelectedLabel.Get(),
                                Wnd().mContentTitle.Get(), ShownRows()[0]->mLabel.Get()}) {
      EXPECT_EQ(l->GetFont(), font) << unicode;
      EXPECT_EQ(l->GetDepth(), depth) << unicode;
    }
  }
}

TEST_F(NoticeWndTest, TheLoginWindowShownAgainDoesNotOpenItButTheNoticeButtonDoesAtOnce) {
  Serve(Utf16LE(Document(3)));
  LoginWnd::Instance().Show();
  ASSERT_TRUE(ShowAndFetch());
  ASSERT_TRUE(Wnd().isShow());
  // Picks a sheet other than the first, so that the later check on sheet 2 can tell a remembered
  // choice from a reset to 0.
  Ctl().OnSheet(2);
  // The close button: hidden, "close1", and the login window's notice button refreshed.
  RunUntil([this] { return Wnd().isOpened(); });
  ASSERT_TRUE(widgets::Click("NoticeWndNew/AniMove/CloseBtn"));
  RunUntil([this] { return !Wnd().isShow(); }, 1000ms);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mSound->mPlayed.back(), "close1");
  EXPECT_TRUE(LoginWnd::Instance().mNoticeBtn->GetActiveSelf());

  mSound->mPlayed.clear();
  Ctl().ShowWnd();  // the login window shows again
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(mSound->mPlayed.empty());

  // The notice button: the cached document at once, on the sheet last chosen, no second fetch.
  ASSERT_TRUE(widgets::Click("LoginWnd/NoticeBtn/NoticeBtn"));
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_FALSE(Covered());
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Wnd().mContentTitle->GetText(), "Title2");
  // A wrongly started second fetch would need some frames to reach the server, so the count is
  // read only after ten.
  Frames(10);
  EXPECT_EQ(mServer.RequestCount(), 1u);
}

TEST_F(NoticeWndTest, TheButtonPressedDuringTheFetchKeepsTheBoardClosed) {
  mServer.Route(kPath, [] {
    HttpTestResponse r = HttpTestResponse::Text(200, Utf16LE(Document(1)), "application/json");
    // The body is one part that is held back until Release, which keeps the fetch under way for as
    // long as the case needs.
    r.parts = {{r.body, 0ms, true}};
    return r;
  }());
  Ctl().ShowWnd();
  // Only once the server has the request is it certain that the flag below changes in mid-fetch.
  ASSERT_TRUE(RunUntil([this] { return mServer.RequestCount() > 0; }));
  // Stands for the notice button pressed while the answer is held. With the flag up again when the
  // fetch ends, the document is kept and the cover goes, but the board does not open.
  NoticeWndController::mFirstFlag = true;
  mServer.Release();
  ASSERT_TRUE(RunUntil([this] { return Ctl().mGetNoticInfoFinished; }));
  EXPECT_TRUE(Ctl().HasNoticeSheet());
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(Covered());
}

struct Failure {
  // Used as the name of the parameterised case, so it may hold only letters, digits and
  // underscores.
  const char* what;
  // A function, so that each response is built when its case runs.
  std::function<HttpTestResponse()> response;
};

class NoticeWndFailure : public NoticeWndTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(NoticeWndFailure, LeavesNoBoardNoButtonAndNoCover) {
  // A host that never answers is ended by the engine's own time-out, as every request is.
  engine::WebRequest::SetInactivityTimeout(0.3);
  mServer.Route(kPath, GetParam().response());
  LoginWnd::Instance().Show();
  ASSERT_TRUE(ShowAndFetch());
  // The cover goes (after its closing animation, once the spinner had come up).
  EXPECT_TRUE(RunUntil([this] { return !Covered(); }, 1000ms));
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_FALSE(NoticeWndController::mNoticeInfos);
  EXPECT_FALSE(Ctl().HasNoticeSheet());
  EXPECT_FALSE(LoginWnd::Instance().mNoticeBtn->GetActiveSelf());
  // No second fetch in the run.
  NoticeWndController::mFirstFlag = true;
  Ctl().ShowWnd();
  Frames(5);
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mServer.RequestCount(), 1u);
}

// The five cases fail at different stages. The 500 answer carries a body that would parse, so its
// status alone must reject it; "{}" parses but has no list, the next has an empty list, and "[1,2"
// does not parse at all.
INSTANTIATE_TEST_SUITE_P(
    Bodies, NoticeWndFailure,
    ::testing::Values(
        Failure{"HttpError", [] { return HttpTestResponse::Text(500, Utf16LE(Document(2))); }},
        Failure{"SilentHost",
                [] {
                  HttpTestResponse r;
                  r.neverAnswer = true;
                  return r;
                }},
        Failure{"EmptyDocument", [] { return HttpTestResponse::Text(200, Utf16LE("{}")); }},
        Failure{"NoSheets", [] { return HttpTestResponse::Text(200, Utf16LE(R"({"SheetInfos":[],"IsUnicode":true})")); }},
        Failure{"NotADocument", [] { return HttpTestResponse::Text(200, Utf16LE("[1,2")); }}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.what); });

TEST_F(NoticeWndTest, WithoutAnAddressNothingIsFetched) {
  // SetUp has filled in the address, so it must be emptied to reach this path.
  GLOBAL::NoticeInfoURL.clear();
  Ctl().ShowWnd();
  Frames(5);
  EXPECT_FALSE(Covered());
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mServer.RequestCount(), 0u);
  // The first show is used up even though no request was made.
  EXPECT_FALSE(NoticeWndController::mFirstFlag);
}

}  // namespace
}  // namespace noticetest
