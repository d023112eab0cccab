// Faults of a resource download: the transfer is cut halfway, the bytes arrive corrupted
// from the middle on, or an earlier run ended while it wrote the file. The old file stays
// as it was, nothing half-written is left in the resource folder, and the next start of the
// client completes the update.

#include <algorithm>
#include <string>
#include <vector>

#include "core_version/VersionTestSupport.h"

namespace versiontest {
namespace {

const std::string kOld = "BUNDLE-v1-old-bytes-0123456789";
const std::string kNew = "BUNDLE-v2-new-bytes-9876543210-and-more";

class DownloadFaultTest : public VersionFlowTest {
 protected:
  // The device holds the old bundle and its list; the server lists the new one.
  void Arrange() {
    WriteFile(Res("ui.qx"), kOld);
    WriteFile(Res("MD5/Updata.ver"), Utf16(Line("ui.qx", kOld)));
    ServeControl(ControlWithUpdate());
    ServeList(Utf16(Line("ui.qx", kNew)));
  }
  void ExpectOldIntact() {
    EXPECT_EQ(ReadFile(Res("ui.qx")), kOld);
    EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), Utf16(Line("ui.qx", kOld)));
    // Nothing beside the file: no part of the new bytes under any name.
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(Res("")))
      if (e.is_regular_file()) names.push_back(e.path().lexically_relative(Res("")).generic_string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"MD5/Updata.ver", "ui.qx"}));
  }
  // The next start of the client, with the server mended.
  void NextRunCompletes() {
    ServeFile("ui.qx", kNew);
    Restart();
    ASSERT_TRUE(RunToFinish());
    EXPECT_EQ(ReadFile(Res("ui.qx")), kNew);
    EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), Utf16(Line("ui.qx", kNew)));
  }
};

TEST_F(DownloadFaultTest, ATransferCutHalfwayKeepsTheOldFileAndTheNextRunCompletes) {
  Arrange();
  engine::testing::HttpTestResponse cut =
      engine::testing::HttpTestResponse::Text(200, kNew, "application/octet-stream");
  cut.cutAfter = kNew.size() / 2;
  mServer.Route("/res/ui.qx", cut);
  Boot();
  ASSERT_TRUE(RunToError());
  ExpectOldIntact();
  NextRunCompletes();
}

TEST_F(DownloadFaultTest, BytesCorruptedFromTheMiddleKeepTheOldFileAndTheNextRunCompletes) {
  Arrange();
  std::string corrupt = kNew;
  for (std::size_t i = corrupt.size() / 2; i < corrupt.size(); ++i)
    corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
  ServeFile("ui.qx", corrupt);
  Boot();
  ASSERT_TRUE(RunToError());
  ExpectOldIntact();
  NextRunCompletes();
}

TEST_F(DownloadFaultTest, AWriteEndedBeforeItsRenameLeavesTheOldFileAndTheNextRunClearsItsTemporary) {
  Arrange();
  // What a run that ended between the temporary file and the rename leaves behind.
  WriteFile(Res(".ui.qx.tmp-Ab12Cd"), kNew.substr(0, 10));
  NextRunCompletes();
  EXPECT_FALSE(fs::exists(Res(".ui.qx.tmp-Ab12Cd")));
}

// Files of one update are put in place together: a later file that fails leaves the earlier
// ones old as well, with nothing of their new bytes beside them.
TEST_F(DownloadFaultTest, AFailureAfterAnotherFileArrivedKeepsBothOldFilesAndNoTemporary) {
  const std::string oldA = "A-v1", newA = "A-v2-new";
  WriteFile(Res("a.qx"), oldA);
  WriteFile(Res("ui.qx"), kOld);
  WriteFile(Res("MD5/Updata.ver"), Utf16(Line("a.qx", oldA) + Line("ui.qx", kOld)));
  ServeControl(ControlWithUpdate());
  ServeList(Utf16(Line("a.qx", newA) + Line("ui.qx", kNew)));
  ServeFile("a.qx", newA);
  engine::testing::HttpTestResponse cut =
      engine::testing::HttpTestResponse::Text(200, kNew, "application/octet-stream");
  cut.cutAfter = kNew.size() / 2;
  mServer.Route("/res/ui.qx", cut);
  Boot();
  ASSERT_TRUE(RunToError());
  EXPECT_EQ(ReadFile(Res("a.qx")), oldA);
  EXPECT_EQ(ReadFile(Res("ui.qx")), kOld);
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(Res("")))
    if (e.is_regular_file()) names.push_back(e.path().lexically_relative(Res("")).generic_string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"MD5/Updata.ver", "a.qx", "ui.qx"}));
  ServeFile("ui.qx", kNew);
  Restart();
  ASSERT_TRUE(RunToFinish());
  EXPECT_EQ(ReadFile(Res("a.qx")), newA);
  EXPECT_EQ(ReadFile(Res("ui.qx")), kNew);
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), Utf16(Line("a.qx", newA) + Line("ui.qx", kNew)));
}

}  // namespace
}  // namespace versiontest
