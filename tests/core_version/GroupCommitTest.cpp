// Downloaded files put in place in groups on a worker while the next files download: every
// file is old or new whole, no temporary is left, and the local list is written only after
// the last group is in place.

#include <algorithm>
#include <string>
#include <vector>

#include "core_version/VersionTestSupport.h"

namespace versiontest {
namespace {

class GroupCommitTest : public VersionFlowTest {
 protected:
  // Three bundles, old on the device; the server lists new ones. Each file is a group of
  // its own (a limit of one byte), so the first two are put in place while the next download.
  void Arrange() {
    std::string oldList, newList;
    for (const auto& [name, oldBytes, newBytes] : kFiles) {
      WriteFile(Res(name), oldBytes);
      oldList += Line(name, oldBytes);
      newList += Line(name, newBytes);
    }
    WriteFile(Res("MD5/Updata.ver"), Utf16(oldList));
    ServeControl(ControlWithUpdate());
    ServeList(Utf16(newList));
    mNewList = Utf16(newList);
    mOldList = Utf16(oldList);
  }
  void BootInGroupsOfOne() {
    Boot();
    Version().mStagedBytesLimit = 1;
  }
  std::vector<std::string> FilesBelowTheResourceFolder() {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(Res("")))
      if (e.is_regular_file()) names.push_back(e.path().lexically_relative(Res("")).generic_string());
    std::sort(names.begin(), names.end());
    return names;
  }

  struct File {
    std::string name, oldBytes, newBytes;
  };
  const std::vector<File> kFiles = {
      {"a.qx", "A-v1", "A-v2-new-bytes"},
      {"b.qx", "B-v1-old", "B-v2"},
      {"ui.qx", "UI-v1-old-bytes", "UI-v2-new-and-longer"},
  };
  std::string mNewList, mOldList;
};

TEST_F(GroupCommitTest, EveryGroupIsInPlaceBeforeTheListThatVouchesForIt) {
  Arrange();
  for (const File& f : kFiles) ServeFile(f.name, f.newBytes);
  BootInGroupsOfOne();
  ASSERT_TRUE(RunToFinish());
  for (const File& f : kFiles) EXPECT_EQ(ReadFile(Res(f.name)), f.newBytes) << f.name;
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), mNewList);
  EXPECT_EQ(FilesBelowTheResourceFolder(), (std::vector<std::string>{"MD5/Updata.ver", "a.qx", "b.qx", "ui.qx"}));
}

TEST_F(GroupCommitTest, AFailureAfterEarlierGroupsLeavesEachFileWholeAndTheOldList) {
  Arrange();
  ServeFile("a.qx", kFiles[0].newBytes);
  ServeFile("b.qx", kFiles[1].newBytes);
  engine::testing::HttpTestResponse cut =
      engine::testing::HttpTestResponse::Text(200, kFiles[2].newBytes, "application/octet-stream");
  cut.cutAfter = kFiles[2].newBytes.size() / 2;
  mServer.Route("/res/ui.qx", cut);
  BootInGroupsOfOne();
  ASSERT_TRUE(RunToError());
  // The groups already on their way arrived whole; the failed file and the list stay old.
  EXPECT_EQ(ReadFile(Res("a.qx")), kFiles[0].newBytes);
  EXPECT_EQ(ReadFile(Res("b.qx")), kFiles[1].newBytes);
  EXPECT_EQ(ReadFile(Res("ui.qx")), kFiles[2].oldBytes);
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), mOldList);
  EXPECT_EQ(FilesBelowTheResourceFolder(), (std::vector<std::string>{"MD5/Updata.ver", "a.qx", "b.qx", "ui.qx"}));

  // The next start fetches what the old list does not vouch for and completes.
  ServeFile("ui.qx", kFiles[2].newBytes);
  Restart();
  ASSERT_TRUE(RunToFinish());
  for (const File& f : kFiles) EXPECT_EQ(ReadFile(Res(f.name)), f.newBytes) << f.name;
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), mNewList);
}

}  // namespace
}  // namespace versiontest
