/*
 * Feeds the start-up update bad input at each stage and checks where the flow stops, what it asks
 * and what stays on disk. A test sets the routes of the loopback server, boots the entry object,
 * runs frames until a box or state appears, then answers through the callback recorded with the
 * box. Routes must be in place before Boot or Answer, since the fetches follow from those calls.
 * Request counts and the files under Res() show which steps ran again after an answer.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "popups/SysMessageWnd.h"
#include "core_version/VersionTestSupport.h"
#include "engine/Engine.h"
#include "engine/StringFormat.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace versiontest {
namespace {

using VM = ZR_VersionManager;

// --- the package-control file ------------------------------------------------------------

struct ControlFailure {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  // Runs after SetUp and before Boot. That order lets a case change mControlURL, which Boot copies
  // into GLOBAL::mPackageControlURL.
  std::function<void(VersionFlowTest&)> arrange;
  bool mask;
};

// The parameter is an index into ControlFailures(), not the case itself.
class PackageControlFailure : public VersionFlowTest, public ::testing::WithParamInterface<int> {};

// The table is built on the first call and then kept, so the name generator and the test bodies
// read the same rows.
const std::vector<ControlFailure>& ControlFailures() {
  static const std::vector<ControlFailure> cases = {
      {"NotJson", [](VersionFlowTest& t) { t.ServeControl("{\"mPackageControlInfo\":"); }, true},
      {"WrongType",
       [](VersionFlowTest& t) { t.ServeControl(R"({"mPackageControlInfo":{"Default":{"State":"3"}}})"); },
       true},
      {"NotFound", [](VersionFlowTest& t) { t.ServeControl("{}", 404); }, true},
      {"HostUnreachable", [](VersionFlowTest& t) { t.mControlURL = "http://127.0.0.1:1/pc.json"; }, true},
      {"NoNetwork",
       [](VersionFlowTest&) {
         engine::DeviceServices::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
       },
       false},
  };
  return cases;
}

TEST_P(PackageControlFailure, ShowsTheNetworkErrorAndOkFetchesAgain) {
  const ControlFailure& c = ControlFailures()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(c.name);
  c.arrange(*this);
  Boot();
  ASSERT_TRUE(RunToError());
  ASSERT_EQ(mBoxes.size(), 1u);
  EXPECT_EQ(mBoxes[0].content, VM::TIPS_NETWORK_ERROR);
  EXPECT_EQ(mBoxes[0].mask, c.mask);
  EXPECT_EQ(Version().mLoadWnd->GetTips(), VM::TIPS_NETWORK_ERROR);
  // Nothing moves on while the box is open.
  Frames(30);
  EXPECT_EQ(State(), Status::Error);
  // A failed control fetch must stop the flow before a local list is written.
  EXPECT_FALSE(fs::exists(Res("MD5/Updata.ver")));

  // The host is mended; OK runs the whole check again.
  GLOBAL::mPackageControlURL = mServer.Url(kControlPath);
  // Every case gets all the repairs, whichever part it broke. The address above is set in GLOBAL
  // directly because mControlURL is read again only by Boot.
  engine::DeviceServices::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ServeControl(R"({"mPackageControlInfo":{"Default":{"State":0}}})");
  Answer(true);
  ASSERT_TRUE(RunToFinish());
  // Answered boxes stay in mBoxes, so a count of 1 means the second check asked nothing.
  EXPECT_EQ(mBoxes.size(), 1u);
}

// Range excludes its end: 0 to 4, one index for each of the five rows. A sixth row needs 6 here or
// it does not run, while a larger end would index past the table.
INSTANTIATE_TEST_SUITE_P(Cases, PackageControlFailure, ::testing::Range(0, 5), [](const auto& info) {
  return std::string(ControlFailures()[static_cast<std::size_t>(info.param)].name);
});

TEST_F(VersionFlowTest, ClosingTheErrorBoxLeavesTheFlowInError) {
  ServeControl("not json");
  Boot();
  ASSERT_TRUE(RunToError());
  // Answer leaves the box in mBoxes, so the later Answer(true) calls this same callback a second
  // time.
  Answer(false);
  Frames(60);
  EXPECT_EQ(State(), Status::Error);
  EXPECT_EQ(mMain->GameStatus(), EGameStatus::CheckVersion);
  EXPECT_EQ(Version().mLoadWnd->GetTips(), VM::TIPS_NETWORK_ERROR);
  EXPECT_EQ(mServer.RequestCount(), 1u);
  // A late second answer to the same box does nothing either.
  Answer(true);
  Frames(5);
  EXPECT_EQ(State(), Status::Error);
}

TEST_F(VersionFlowTest, MaintenanceShowsItsTextAndEveryAnswerFetchesAgainUntilTheServiceOpens) {
  ServeControl(R"({"mPackageControlInfo":{"Default":{"State":3,"StateWord":"closed for works \u1000"}}})");
  Boot();
  ASSERT_TRUE(RunToBox(1));
  EXPECT_EQ(mBoxes[0].content, "closed for works \xE1\x80\x80");
  EXPECT_TRUE(mBoxes[0].mask);
  // Maintenance is a question in Waiting, not an Error, and even the closing answer below fetches
  // again.
  EXPECT_EQ(State(), Status::Waiting);
  Answer(false);
  ASSERT_TRUE(RunToBox(2));
  EXPECT_EQ(mBoxes[1].content, "closed for works \xE1\x80\x80");
  EXPECT_EQ(mServer.RequestCount(), 2u);

  // Open again; a new-version address is not looked at by the re-check.
  ServeControl(
      R"({"mPackageControlInfo":{"Default":{"State":0,"NewVersionURL":"http://example.invalid/app"}}})");
  Answer(true);
  ASSERT_TRUE(RunToFinish());
  EXPECT_EQ(mBoxes.size(), 2u);
  EXPECT_EQ(mServer.RequestCount(), 3u);
}

TEST_F(VersionFlowTest, ANewVersionIsAskedForCloseAsksAgainAndOkQuits) {
  engine::DeviceServices::SetBrowserOpener("/bin/true");  // a browser that opens the address
  ServeControl(R"({"mPackageControlInfo":{"Default":{"NewVersionURL":"http://example.invalid/app.apk"}}})");
  Boot();
  ASSERT_TRUE(RunToBox(1));
  EXPECT_EQ(mBoxes[0].content, VM::TIPS_NEW_VERSION);
  EXPECT_TRUE(mBoxes[0].mask);
  Answer(false);
  ASSERT_TRUE(RunToBox(2));
  // Closing the question repeats the control fetch, unlike a failed opening of the address, which
  // asks again without one.
  EXPECT_EQ(mServer.RequestCount(), 2u);
  EXPECT_FALSE(engine::Application::quitRequested);
  Answer(true);
  // No frame runs between the answer and this check, so the quit request must be made inside the
  // callback.
  EXPECT_TRUE(engine::Application::quitRequested);
  EXPECT_EQ(State(), Status::Waiting);
  engine::Application::quitRequested = false;
}

// OK on the new-version question quits only once the address was opened: a browser that
// cannot be started, or an address that is not a web address, leaves the client running and
// the question is asked again.
TEST_F(VersionFlowTest, ANewVersionAddressThatCannotBeOpenedDoesNotQuit) {
  for (const char* url : {"http://example.invalid/app.apk", "file:///data/app.apk"}) {
    SCOPED_TRACE(url);
    ServeControl(std::string(R"({"mPackageControlInfo":{"Default":{"NewVersionURL":")") + url + R"("}}})");
    // Restart clears mBoxes, so the box numbers start from 1 in each round. It also sets the
    // missing browser program again, which is what makes the http address fail.
    Restart();
    ASSERT_TRUE(RunToBox(1));
    // The server's count runs on across rounds, so it is compared with a value taken here rather
    // than with a fixed number.
    const std::size_t fetched = mServer.RequestCount();
    Answer(true);
    EXPECT_FALSE(engine::Application::quitRequested);
    EXPECT_TRUE(LogHas(std::string("New version address not opened: ") + url));
    ASSERT_TRUE(RunToBox(2));
    EXPECT_EQ(mBoxes[1].content, VM::TIPS_NEW_VERSION);
    EXPECT_EQ(mServer.RequestCount(), fetched) << "asked again without a new fetch";
    Frames(5);
    EXPECT_FALSE(engine::Application::quitRequested);
  }
}

// Without a message-box hook the window framework's own box asks: the flow is never left
// waiting on a question nobody sees.
TEST_F(VersionFlowTest, WithoutAMessageBoxHookTheFrameworksBoxAsks) {
  ServeControl("not json");
  Boot();
  ZR_VersionManager::GetHooks().ShowNormalMsg1 = nullptr;  // the entry object installed one
  // RunToError would not end here, because it also waits for an entry in mBoxes and the recording
  // hook is gone.
  ASSERT_TRUE(RunUntil([this] { return State() == Status::Error; }));
  SysMessageWndController& box = SysMessageWndController::Instance();
  EXPECT_TRUE(box.mCallback);
  EXPECT_EQ(box.mMsg.content, VM::TIPS_NETWORK_ERROR);
  // Its answer reaches the flow: OK runs the check again.
  ServeControl(R"({"mPackageControlInfo":{"Default":{"State":0}}})");
  box.OnOK();
  ASSERT_TRUE(RunToFinish());
}

// --- the resource list -------------------------------------------------------------------

TEST_F(VersionFlowTest, AServerListThatCannotBeHadOrNamesNothingStopsBeforeAnyFileIsTouched) {
  WriteFile(Res("mine.qx"), "mine");
  WriteFile(Res("MD5/Updata.ver"), Utf16(Line("mine.qx", "mine")));
  ServeControl(ControlWithUpdate());
  mServer.Route("/res/MD5/Updata.ver", engine::testing::HttpTestResponse::Text(404, "gone"));
  Boot();
  ASSERT_TRUE(RunToError());
  EXPECT_EQ(mBoxes.back().content, VM::TIPS_NETWORK_ERROR);
  EXPECT_TRUE(mBoxes.back().mask);

  // OK repeats the check; a list without a single entry is no better.
  ServeList(Utf16("\n"));
  Answer(true);
  // The first box is still in mBoxes, so RunToError could hold at once on the old failure. Waiting
  // for a second box proves the new list was judged.
  ASSERT_TRUE(RunToBox(2));
  EXPECT_EQ(State(), Status::Error);
  EXPECT_EQ(mBoxes.back().content, VM::TIPS_NETWORK_ERROR);
  EXPECT_EQ(ReadFile(Res("mine.qx")), "mine");

  ServeList(Utf16(Line("mine.qx", "mine")));
  Answer(true);
  ASSERT_TRUE(RunToFinish());
  EXPECT_EQ(ReadFile(Res("mine.qx")), "mine");
}

TEST_F(VersionFlowTest, EntriesThatLeaveTheResourceFolderAreNeitherFetchedNorWrittenNorDeleted) {
  // This is the file the relative entries point at: Res() is data/Assetbundle, so "../escape.qx"
  // and "a/../../escape.qx" both resolve to data/escape.qx.
  WriteFile(mRoot / "data" / "escape.qx", "outside");
  WriteFile(Res("ok.qx"), "ok");
  WriteFile(Res("MD5/Updata.ver"), Utf16(Line("ok.qx", "ok")));
  ServeControl(ControlWithUpdate());
  ServeList(Utf16(Line("../escape.qx", "evil") + Line("/tmp/abs.qx", "evil") +
                  Line("a/../../escape.qx", "evil") + Line("x\\..\\..\\escape.qx", "evil") +
                  Line("ok.qx", "ok") + Line("fresh.qx", "fresh")));
  ServeFile("fresh.qx", "fresh");
  // Answers a fetch of a refused name with the very bytes its entry lists, so size and MD5 would
  // match and a wrongly accepted entry would show up as changed content.
  mServer.SetHandler([](const engine::testing::HttpTestRequest&) {
    return engine::testing::HttpTestResponse::Text(200, "evil");
  });
  Boot();
  ASSERT_TRUE(RunToFinish());
  EXPECT_EQ(ReadFile(mRoot / "data" / "escape.qx"), "outside");
  EXPECT_EQ(ReadFile(Res("fresh.qx")), "fresh");
  EXPECT_EQ(ReadFile(Res("ok.qx")), "ok");
  // ok.qx is absent because its local entry already matches the server's.
  EXPECT_THAT(RequestedPaths(), ElementsAre(kControlPath, "/res/MD5/Updata.ver", "/res/fresh.qx"));
  // The local list records only the entries that were taken.
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), Utf16(Line("ok.qx", "ok") + Line("fresh.qx", "fresh")));
  EXPECT_TRUE(LogHas("leaves the resource folder"));
}

// --- downloads ---------------------------------------------------------------------------

struct DownloadFailure {
  const char* name;
  int status;
  std::string served;  // what the host sends for changed.qx
  std::string listed;  // what the server list describes
};

class DownloadFailureTest : public VersionFlowTest, public ::testing::WithParamInterface<DownloadFailure> {};

TEST_P(DownloadFailureTest, KeepsTheOldFileReportsTheFailureAndOkFetchesAgain) {
  const DownloadFailure& c = GetParam();
  const std::string oldBytes = "CHANGED-v1";
  WriteFile(Res("changed.qx"), oldBytes);
  const std::string localList = Utf16(Line("changed.qx", oldBytes));
  WriteFile(Res("MD5/Updata.ver"), localList);
  ServeControl(ControlWithUpdate());
  // first.qx is listed ahead of the failing file, so the failure comes in a list that also holds a
  // good download.
  ServeList(Utf16(Line("first.qx", "first") + Line("changed.qx", c.listed)));
  ServeFile("first.qx", "first");
  ServeFile("changed.qx", c.served, c.status);
  Boot();
  ASSERT_TRUE(RunToError());
  ASSERT_EQ(mBoxes.size(), 1u);
  // The box shows the progress text as it stood; the tips line the error with number 2.
  const std::string total = std::to_string(1 + 5 + c.listed.size());
  const std::string head = engine::StringFormat::Format(VM::TIPS_DOWNLOAD, "", "");
  EXPECT_EQ(mBoxes[0].content.substr(0, head.size() - 1), head.substr(0, head.size() - 1));
  // The total is both listed sizes plus 1: 1 + 5 + 10 = 16 for Md5Mismatch, so the text ends in
  // "/16", and 17 for SizeMismatch.
  EXPECT_TRUE(mBoxes[0].content.ends_with("/" + total)) << mBoxes[0].content;
  EXPECT_TRUE(mBoxes[0].mask);
  EXPECT_EQ(Version().mLoadWnd->GetTips(), std::string(VM::TIPS_RESOURCE_ERROR) + "2");
  EXPECT_EQ(ReadFile(Res("changed.qx")), oldBytes);
  // The local list must stay as it was while a file is outstanding; otherwise it would describe
  // bytes the device does not have.
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), localList);
  EXPECT_TRUE(LogHas("Download of " + SourceURL() + "changed.qx failed"));

  // Mended; OK runs the download state again, against the same list.
  ServeFile("changed.qx", c.listed);
  Answer(true);
  ASSERT_TRUE(RunToFinish());
  EXPECT_EQ(ReadFile(Res("changed.qx")), c.listed);
  std::vector<std::string> paths = RequestedPaths();
  // One request failed and one followed OK, so the flow does not retry by itself.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/res/changed.qx"), 2);
}

// Md5Mismatch serves 10 bytes where 10 are listed, so the digest alone gives it away. SizeMismatch
// serves 10 where 11 are listed.
INSTANTIATE_TEST_SUITE_P(Cases, DownloadFailureTest,
                         ::testing::Values(DownloadFailure{"Md5Mismatch", 200, "CHANGED-vX", "CHANGED-v2"},
                                           DownloadFailure{"SizeMismatch", 200, "CHANGED-v2", "CHANGED-v2+"},
                                           DownloadFailure{"NotFound", 404, "gone", "CHANGED-v2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace versiontest
