// Faults of the disk under the preferences, the credential store and the resource files: a
// write that fails part-way (the file size limit stands in for a full disk), and a process
// that ends in the middle of a write (between the temporary file and the rename, or between
// two writes of a database commit). The previous value always stays readable.
//
// The interruption is a forked child that writes and is ended by an armed fault at the
// chosen call; this program's rename and pwrite forward to the kernel unless a fault is
// armed, so every other case runs as usual.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>

#include "TempFolderTest.h"
#include "engine/CredentialStore.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"

namespace {

constexpr int kEnded = 77;  // the exit status of a child ended by its fault
// Calls of each kind still allowed before the process ends; negative: no fault armed.
std::atomic<int> gRenamesLeft{-1};
std::atomic<int> gPwritesLeft{-1};

void Countdown(std::atomic<int>& left) {
  if (left.load() < 0) return;
  if (left.fetch_sub(1) == 0) ::_exit(kEnded);
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  Countdown(gRenamesLeft);
  return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}
extern "C" ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
  Countdown(gPwritesLeft);
  return ::syscall(SYS_pwrite64, fd, buf, n, offset);
}
extern "C" ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t offset) {
  Countdown(gPwritesLeft);
  return ::syscall(SYS_pwrite64, fd, buf, n, offset);
}

namespace {

namespace fs = std::filesystem;
using engine::CredentialStore;
using engine::Files;
using engine::PlayerPrefs;
using engine::testing::TempFolderTest;

class DiskFaultTest : public TempFolderTest {
 protected:
  // Runs write in a child process whose fault is armed after prepare: the child's exit
  // status (kEnded when the fault ended it, 0 when the write finished first).
  static int InChild(std::atomic<int>& fault, int allowedCalls, const std::function<void()>& write,
                     const std::function<void()>& prepare = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (prepare) prepare();
      fault = allowedCalls;
      write();
      ::_exit(0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  // Runs write with the file size limit set to limit bytes (as a disk that fills up).
  static void WithSizeLimit(rlim_t limit, const std::function<void()>& write) {
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    write();
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);
  }

  std::vector<std::string> Listing(const std::string& folder) {
    return Files::ListFiles(folder).value_or(std::vector<std::string>{});
  }
};

// --- resource files (the atomic file write) -----------------------------------------------

TEST_F(DiskFaultTest, AResourceFileEndedBeforeItsRenameKeepsTheOldFileAndTheNextWriteTakes) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/ui.qx", Bytes("old bundle")));
  EXPECT_EQ(InChild(gRenamesLeft, 0, [] { Files::WriteAllBytes("Assetbundle/ui.qx", Bytes("new bundle")); }),
            kEnded);
  Restart();
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/ui.qx"), Bytes("old bundle"));
  // The ended write left its temporary beside the file, under a hidden name of its own.
  const auto left = Listing("Assetbundle");
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[1], "ui.qx");
  EXPECT_EQ(left[0].rfind(".ui.qx.tmp-", 0), 0u) << left[0];
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/ui.qx", Bytes("new bundle")));
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/ui.qx"), Bytes("new bundle"));
}

TEST_F(DiskFaultTest, AResourceFileOnAFullDiskKeepsTheOldFile) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/data/table.qx", Bytes("old table")));
  bool ok = true;
  WithSizeLimit(1024, [&] {
    ok = Files::WriteAllBytes("Assetbundle/data/table.qx", std::vector<std::uint8_t>(50000, 7));
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/data/table.qx"), Bytes("old table"));
  EXPECT_EQ(Listing("Assetbundle"), std::vector<std::string>{"data/table.qx"});
}

// --- a group of staged files ------------------------------------------------------------

TEST_F(DiskFaultTest, StagedFilesStayAsideUntilTheirCommitAndDiscardedOnesLeaveNothing) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/a.qx", Bytes("old a")));
  std::vector<Files::StagedFile> staged;
  for (const char* name : {"Assetbundle/a.qx", "Assetbundle/data/b.qx"}) {
    auto f = Files::StageWrite(name, Bytes(std::string("new ") + name));
    ASSERT_TRUE(f);
    staged.push_back(*f);
  }
  // Nothing is in place before the commit.
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/a.qx"), Bytes("old a"));
  EXPECT_FALSE(Files::Exists("Assetbundle/data/b.qx"));
  ASSERT_TRUE(Files::CommitStaged(staged));
  EXPECT_TRUE(staged.empty());
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/a.qx"), Bytes("new Assetbundle/a.qx"));
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/data/b.qx"), Bytes("new Assetbundle/data/b.qx"));
  EXPECT_EQ(Listing("Assetbundle"), (std::vector<std::string>{"a.qx", "data/b.qx"}));

  auto again = Files::StageWrite("Assetbundle/a.qx", Bytes("newer a"));
  ASSERT_TRUE(again);
  staged.push_back(*again);
  Files::DiscardStaged(staged);
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/a.qx"), Bytes("new Assetbundle/a.qx"));
  EXPECT_EQ(Listing("Assetbundle"), (std::vector<std::string>{"a.qx", "data/b.qx"}));
  // A target outside the data folder is refused before anything is written.
  EXPECT_FALSE(Files::StageWrite("../outside.qx", Bytes("x")));
}

TEST_F(DiskFaultTest, ACommitEndedBetweenItsRenamesLeavesEachFileOldOrNewWhole) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/a.qx", Bytes("old a")));
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/b.qx", Bytes("old b")));
  EXPECT_EQ(InChild(gRenamesLeft, 1,
                    [] {
                      std::vector<Files::StagedFile> staged;
                      for (const char* name : {"Assetbundle/a.qx", "Assetbundle/b.qx"})
                        if (auto f = Files::StageWrite(name, Bytes("new"))) staged.push_back(*f);
                      Files::CommitStaged(staged);
                    }),
            kEnded);
  Restart();
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/a.qx"), Bytes("new"));
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/b.qx"), Bytes("old b"));
}

TEST_F(DiskFaultTest, AStagedFileOnAFullDiskIsRefusedAndLeavesNothing) {
  ASSERT_TRUE(Files::WriteAllBytes("Assetbundle/data/table.qx", Bytes("old table")));
  std::optional<Files::StagedFile> staged;
  WithSizeLimit(1024, [&] { staged = Files::StageWrite("Assetbundle/data/table.qx", std::vector<std::uint8_t>(50000, 7)); });
  EXPECT_FALSE(staged);
  EXPECT_EQ(Files::ReadAllBytes("Assetbundle/data/table.qx"), Bytes("old table"));
  EXPECT_EQ(Listing("Assetbundle"), std::vector<std::string>{"data/table.qx"});
}

// --- the credential store -----------------------------------------------------------------

TEST_F(DiskFaultTest, ACredentialEndedBeforeItsRenameReadsAsTheOldOne) {
  ASSERT_TRUE(CredentialStore::Set("password", "old secret"));
  EXPECT_EQ(InChild(gRenamesLeft, 0, [] { CredentialStore::Set("password", "new secret"); }), kEnded);
  Restart();
  EXPECT_EQ(CredentialStore::Get("password"), std::optional<std::string>("old secret"));
  ASSERT_TRUE(CredentialStore::Set("password", "new secret"));
  EXPECT_EQ(CredentialStore::Get("password"), std::optional<std::string>("new secret"));
}

TEST_F(DiskFaultTest, TheFirstCredentialEndedBeforeTheKeyIsInPlaceReadsAsAbsentAndCanBeSetAgain) {
  EXPECT_EQ(InChild(gRenamesLeft, 0, [] { CredentialStore::Set("password", "first"); }), kEnded);
  Restart();
  EXPECT_FALSE(CredentialStore::Get("password").has_value());
  ASSERT_TRUE(CredentialStore::Set("password", "first"));
  EXPECT_EQ(CredentialStore::Get("password"), std::optional<std::string>("first"));
}

TEST_F(DiskFaultTest, ACredentialOnAFullDiskFailsAndTheOldOneStays) {
  ASSERT_TRUE(CredentialStore::Set("password", "old secret"));
  bool ok = true;
  WithSizeLimit(256, [&] { ok = CredentialStore::Set("password", std::string(4096, 's')); });
  EXPECT_FALSE(ok);
  Restart();
  EXPECT_EQ(CredentialStore::Get("password"), std::optional<std::string>("old secret"));
}

// --- the preferences (one database transaction per save) ----------------------------------

TEST_F(DiskFaultTest, PreferencesEndedPartWayThroughASaveHoldTheOldOrTheNewValuesWhole) {
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "old account");
  PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();  // this process holds no connection while a child writes
  bool endedAtLeastOnce = false;
  for (int allowed = 0; allowed < 6; ++allowed) {
    const int status = InChild(
        gPwritesLeft, allowed,
        [] {
          PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "new account");
          PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 2);
          PlayerPrefs::SetString("Chat_1001", std::string(3000, 'c'));
          PlayerPrefs::Save();
        },
        [] { (void)PlayerPrefs::HasKey("any"); });  // the database is open before the fault is armed
    ASSERT_TRUE(status == kEnded || status == 0) << status;
    endedAtLeastOnce = endedAtLeastOnce || status == kEnded;
    Restart();
    const std::string account = PlayerPrefs::GetString("SAVEKEY_ACCOUNT");
    if (account == "old account") {
      EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_LANGUAGE"), 1) << allowed;
      EXPECT_FALSE(PlayerPrefs::HasKey("Chat_1001")) << allowed;
    } else {
      EXPECT_EQ(account, "new account") << allowed;
      EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_LANGUAGE"), 2) << allowed;
      EXPECT_EQ(PlayerPrefs::GetString("Chat_1001"), std::string(3000, 'c')) << allowed;
    }
    if (allowed == 0) {
      EXPECT_EQ(account, "old account");
    }
    // Back to the old values for the next round.
    PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "old account");
    PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);
    PlayerPrefs::DeleteKey("Chat_1001");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
  }
  EXPECT_TRUE(endedAtLeastOnce);
}

TEST_F(DiskFaultTest, PreferencesOnAFullDiskFailToSaveKeepTheOldValuesAndSaveLater) {
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "old account");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "new account");
  PlayerPrefs::SetString("Chat_1001", std::string(200000, 'c'));
  bool ok = true;
  WithSizeLimit(static_cast<rlim_t>(fs::file_size(DataPath(PlayerPrefs::FILE_NAME))) + 4096,
                [&] { ok = PlayerPrefs::Save(); });
  EXPECT_FALSE(ok);
  // The changes are kept in memory and the next save writes them.
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), "new account");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), "new account");
  EXPECT_EQ(PlayerPrefs::GetString("Chat_1001").size(), 200000u);
}

TEST_F(DiskFaultTest, PreferencesOnAFullDiskLeaveTheSavedValuesReadable) {
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "old account");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "new account");
  PlayerPrefs::SetString("Chat_1001", std::string(200000, 'c'));
  WithSizeLimit(static_cast<rlim_t>(fs::file_size(DataPath(PlayerPrefs::FILE_NAME))) + 4096,
                [] { PlayerPrefs::Save(); });
  Restart();  // the client ends before it could save again
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), "old account");
  EXPECT_FALSE(PlayerPrefs::HasKey("Chat_1001"));
}

}  // namespace
