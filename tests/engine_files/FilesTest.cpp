/*
 * Checks how engine::Files resolves, reads, writes, lists and deletes paths in real folders on
 * disk, and how the device id is kept there. Relative paths resolve against the data folder; the
 * built-in folder is a second root that can be read but not written. After a call that must fail,
 * the cases also look at the disk itself, through ReadFile, std::filesystem or Entries, so a
 * refusal that still changed something is noticed. Some cases alter state of the whole process,
 * such as the file size limit or environment variables, and put it back before they end.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "TempFolderTest.h"
#include "engine/DeviceId.h"

namespace fs = std::filesystem;
using engine::DeviceId;
using engine::Files;
using engine::testing::TempFolderTest;

namespace {

class FilesTest : public TempFolderTest {
 protected:
  // Names of the files in a folder, hidden temporaries included.
  static std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // A directory iterator gives entries in no fixed order; sorting lets callers compare against a
    // literal list.
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(FilesTest, PathsInsideTheFoldersResolveAndEscapesAreRefused) {
  const std::string data = Files::GetDataDir();
  const std::string builtin = Files::GetBuiltinDir();
  struct Case {
    std::string path;
    bool allowBuiltin;
    std::string expected;  // empty: refused
  };
  // The third path loses "." and the doubled slash, and "x/.." cancels out, which leaves
  // Assetbundle/data/table.qx. The "-sibling" path begins with the same characters as the data
  // folder, so a bare prefix comparison would accept it; the match has to end at a path separator.
  // The last path is built with an explicit length of 3, because otherwise the string would stop
  // at its zero byte and become plain "a".
  const std::vector<Case> cases = {
      {"prefs.db", true, data + "/prefs.db"},
      {"Assetbundle/data/table.qx", true, data + "/Assetbundle/data/table.qx"},
      {"Assetbundle/./data//x/../table.qx", true, data + "/Assetbundle/data/table.qx"},
      {data + "/Assetbundle/ui.qx", true, data + "/Assetbundle/ui.qx"},
      {"file://" + data + "/Assetbundle/ui.qx", true, data + "/Assetbundle/ui.qx"},
      {"file:///" + data + "/Assetbundle/ui.qx", true, data + "/Assetbundle/ui.qx"},
      {builtin + "/MD5/Updata.ver", true, builtin + "/MD5/Updata.ver"},
      {"file://" + builtin + "/MD5/Updata.ver", true, builtin + "/MD5/Updata.ver"},
      {builtin + "/MD5/Updata.ver", false, ""},
      {"../escape.txt", true, ""},
      {"Assetbundle/../../escape.txt", true, ""},
      {data + "/../data-sibling/x", true, ""},
      {data + "-sibling/x", true, ""},
      {builtin + "/../../etc/passwd", true, ""},
      {"/etc/passwd", true, ""},
      {"file:///etc/passwd", true, ""},
      {"file://host/share/x", true, ""},
      {"", true, ""},
      {std::string("a\0b", 3), true, ""},
  };
  for (const auto& c : cases) {
    auto r = Files::Resolve(c.path, c.allowBuiltin);
    if (c.expected.empty())
      EXPECT_FALSE(r) << c.path << " resolved to " << r.value_or("");
    else
      EXPECT_EQ(r.value_or("<refused>"), c.expected) << c.path;
  }
}

TEST_F(FilesTest, RefusedPathsTouchNothing) {
  // The file really exists one level above the data folder, so the failures below come from the
  // refusal and not from a missing target.
  WriteFile(mRoot / "outside.txt", "keep");
  EXPECT_FALSE(Files::WriteAllBytes("../outside.txt", Bytes("changed")));
  EXPECT_FALSE(Files::Delete("../outside.txt"));
  EXPECT_FALSE(Files::ReadAllBytes("../outside.txt"));
  EXPECT_FALSE(Files::Exists("../outside.txt"));
  EXPECT_FALSE(Files::FileLength("../outside.txt"));
  EXPECT_FALSE(Files::CreateDirectory("../made"));
  EXPECT_FALSE(Files::ListFiles(".."));
  EXPECT_EQ(ReadFile(mRoot / "outside.txt"), "keep");
  EXPECT_FALSE(fs::exists(mRoot / "made"));
  // The built-in folder is read-only to the client.
  WriteFile(BuiltinPath("MD5/Updata.ver"), "list");
  EXPECT_FALSE(Files::WriteAllBytes(BuiltinPath("MD5/Updata.ver"), Bytes("x")));
  EXPECT_FALSE(Files::Delete(BuiltinPath("MD5/Updata.ver")));
  EXPECT_EQ(ReadFile(BuiltinPath("MD5/Updata.ver")), "list");
}

// By its text "link/x.txt" lies inside the data folder, so normalising the path is not enough: the
// link has to be followed to see where it leads.
TEST_F(FilesTest, SymbolicLinkOutOfTheFolderIsRefused) {
  WriteFile(mRoot / "secret" / "x.txt", "outside");
  // The data folder may not exist yet, and a link cannot be made in a missing folder.
  fs::create_directories(DataPath(""));
  fs::create_directory_symlink(mRoot / "secret", DataPath("link"));
  EXPECT_FALSE(Files::ReadAllBytes("link/x.txt"));
  EXPECT_FALSE(Files::WriteAllBytes("link/y.txt", Bytes("y")));
  EXPECT_FALSE(fs::exists(mRoot / "secret" / "y.txt"));
  // Listing the data folder does not follow the link either.
  WriteFile(DataPath("own.txt"), "1");
  EXPECT_EQ(Files::ListFiles(Files::GetDataDir()).value(), std::vector<std::string>{"own.txt"});
}

TEST_F(FilesTest, WriteReadDeleteAndList) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/data/table.qx", Bytes("table")));
  ASSERT_TRUE(Files::WriteAllText(Files::ResourceRoot() + "MD5/Updata.ver", "list"));
  // An empty file is a valid result: below it reads as a value with no bytes, while a missing file
  // and a folder read as no value.
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/ui.qx", {}));
  EXPECT_EQ(Files::ResourceRoot(), Files::GetDataDir() + "/Assetbundle/");
  EXPECT_TRUE(Files::Exists("Assetbundle/data/table.qx"));
  EXPECT_FALSE(Files::Exists("Assetbundle/data"));
  EXPECT_TRUE(Files::DirectoryExists("Assetbundle/data"));
  EXPECT_EQ(Files::ReadAllBytes("file://" + DataPath("Assetbundle/data/table.qx")).value(), Bytes("table"));
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/ui.qx").value(), Bytes(""));
  EXPECT_EQ(Files::FileLength("Assetbundle/data/table.qx").value(), 5);
  EXPECT_FALSE(Files::FileLength("Assetbundle/missing.qx"));
  EXPECT_FALSE(Files::ReadAllBytes("Assetbundle/missing.qx"));
  EXPECT_FALSE(Files::ReadAllBytes("Assetbundle/data"));

  // Listing goes into subfolders, gives paths relative to the listed folder and sorts by byte
  // value, so the capital "M" comes before "data" and "ui.qx".
  EXPECT_EQ(Files::ListFiles(Files::ResourceRoot()).value(),
            (std::vector<std::string>{"MD5/Updata.ver", "data/table.qx", "ui.qx"}));
  EXPECT_FALSE(Files::ListFiles("Assetbundle/missing"));

  EXPECT_TRUE(Files::Delete("Assetbundle/ui.qx"));
  EXPECT_FALSE(Files::Exists("Assetbundle/ui.qx"));
  EXPECT_TRUE(Files::Delete("Assetbundle/ui.qx"));  // already gone
  EXPECT_FALSE(Files::Delete("Assetbundle/data"));  // a folder is not a file
  EXPECT_TRUE(Files::CreateDirectory("Assetbundle/empty/inner"));
  EXPECT_TRUE(Files::DirectoryExists("Assetbundle/empty/inner"));
  // Only files are listed: the folders "empty" and "empty/inner" exist but do not appear.
  EXPECT_EQ(Files::ListFiles("Assetbundle").value(),
            (std::vector<std::string>{"MD5/Updata.ver", "data/table.qx"}));
}

TEST_F(FilesTest, ReplacingKeepsOnlyTheNewFile) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/ui.qx", Bytes("old content")));
  // The new content is shorter than the old, so writing over the old bytes without truncating
  // would leave a visible tail.
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/ui.qx", Bytes("new")));
  EXPECT_EQ(ReadFile(DataPath("Assetbundle/ui.qx")), "new");
  EXPECT_EQ(Entries(DataPath("Assetbundle")), std::vector<std::string>{"ui.qx"});  // no temporary left
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/ui.qx", Bytes("old content")));
  // A real failure part-way through the write: the file size limit is hit (disk full alike).
  struct sigaction ignore {
  }, previous{};
  // By default SIGXFSZ ends the process; when it is ignored, the write over the limit returns an
  // error instead.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so a process without
  // privileges may raise the soft one again afterwards. Each write below asks for 100000 bytes and
  // can place at most 4096.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool ok = Files::WriteAllBytes("Assetbundle/ui.qx", std::vector<std::uint8_t>(100000, 'n'));
  const bool okNew = Files::WriteAllBytes("Assetbundle/fresh.qx", std::vector<std::uint8_t>(100000, 'n'));
  // The limit holds for the whole process, so it is lifted before the checks run.
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(ok);
  EXPECT_FALSE(okNew);
  EXPECT_EQ(ReadFile(DataPath("Assetbundle/ui.qx")), "old content");
  EXPECT_FALSE(fs::exists(DataPath("Assetbundle/fresh.qx")));  // none rather than a part
  // The listing includes hidden names, so a temporary left by either failed write would show up
  // here.
  EXPECT_EQ(Entries(DataPath("Assetbundle")), std::vector<std::string>{"ui.qx"});
}

TEST_F(FilesTest, FailedRenameLeavesWhatWasThere) {
  // The target is a folder with content: the replace cannot happen, and nothing is lost.
  WriteFile(DataPath("Assetbundle/ui.qx/inner.txt"), "inner");
  EXPECT_FALSE(Files::WriteAllBytes("Assetbundle/ui.qx", Bytes("file")));
  EXPECT_EQ(ReadFile(DataPath("Assetbundle/ui.qx/inner.txt")), "inner");
  EXPECT_EQ(Entries(DataPath("Assetbundle")), std::vector<std::string>{"ui.qx"});
  // A read-only folder: the temporary cannot even be made.
  if (geteuid() != 0) {
    ASSERT_TRUE(Files::WriteAllBytes("ro/a.txt", Bytes("old")));
    // The folder can be read and entered but takes no new entries. The file a.txt keeps its own
    // mode, so opening it and writing in place could still succeed; the expected failure shows
    // that a write goes through a new file in the folder. Root is excluded above because these
    // permissions do not bind it.
    fs::permissions(DataPath("ro"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(Files::WriteAllBytes("ro/a.txt", Bytes("new")));
    // The write permission has to return before anything in this folder can be removed.
    fs::permissions(DataPath("ro"), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(DataPath("ro/a.txt")), "old");
  }
}

TEST_F(FilesTest, DefaultFoldersFollowTheEnvironment) {
  // A bare reset forgets the folders the fixture set (ResetEverything keeps the case's).
  const char* xdg = getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may no longer be valid once setenv or
  // unsetenv has run.
  const std::string savedXdg = xdg ? xdg : "";
  engine::Registry::ResetAll();
  setenv("XDG_DATA_HOME", (mRoot / "xdg").c_str(), 1);
  EXPECT_EQ(Files::GetDataDir(), (mRoot / "xdg" / "fishclient").string());
  // Resets again so that nothing remembered from the first lookup can answer the second one.
  engine::Registry::ResetAll();
  const char* home = getenv("HOME");
  std::string savedHome = home ? home : "";
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (mRoot / "home").c_str(), 1);
  EXPECT_EQ(Files::GetDataDir(), (mRoot / "home" / ".local/share/fishclient").string());
  if (home)
    setenv("HOME", savedHome.c_str(), 1);
  else
    unsetenv("HOME");
  // If the variable was not set at the start, nothing is needed: the unsetenv above already left
  // it that way.
  if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  // The built-in folder sits beside the running binary.
  EXPECT_EQ(Files::GetBuiltinDir(), (fs::read_symlink("/proc/self/exe").parent_path() / "builtin").string());
  // The bare resets dropped the case's folders, so they are set again here.
  PointFolders();
}

TEST_F(FilesTest, DeviceIdIsStableAndKeptBesideTheResourceFolder) {
  const std::string id = DeviceId::Get();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_TRUE(fs::exists(DataPath(DeviceId::FILE_NAME)));
  // Restarting drops what is held in memory, so the equal id has to come from the file.
  Restart();
  EXPECT_EQ(DeviceId::Get(), id);
  // Another installation gets another id.
  fs::remove_all(DataPath(""));
  Restart();
  EXPECT_NE(DeviceId::Get(), id);
  // A damaged file is replaced by a valid id.
  WriteFile(DataPath(DeviceId::FILE_NAME), "../../not an id");
  Restart();
  // The damaged text has 15 characters, some of them outside the hex digits, so returning it
  // unchanged would fail both checks below.
  const std::string fresh = DeviceId::Get();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_EQ(fresh.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
