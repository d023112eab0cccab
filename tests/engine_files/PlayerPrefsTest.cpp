/*
 * Checks the preferences kept in an SQLite file: typed values and defaults, deletion, when changes
 * reach the disk, and what happens when the file is damaged, locked or read-only. Setters and
 * deletes take effect in memory at once, and Save writes them to the file. Restart stands for the
 * end of a run: it drops the unsaved state, so the reads after it show what the file holds. Cases
 * that touch the file from outside do so while the preferences do not have it open.
 */
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolderTest.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::testing::TempFolderTest;

namespace {

class PlayerPrefsTest : public TempFolderTest {
 protected:
  // Runs a statement over a separate connection, to plant rows that the setters would not write.
  // The prefs table must already exist, so a case saves at least once before calling this. A
  // failed ASSERT leaves only this helper; the calling case goes on.
  void Sql(const std::string& statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DataPath(PlayerPrefs::FILE_NAME).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
    sqlite3_close(db);
  }
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReopen) {
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "09123456789");
  PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);
  PlayerPrefs::SetFloat("MusicVolume", 0.35f);
  // The length 18 counts 3 bytes of UTF-8, 9 characters up to the first zero byte, that zero, the
  // 4 of "tail" and the literal's own closing zero. A value cut at its first zero would come back
  // with 12 bytes.
  PlayerPrefs::SetString("Chat_1001", std::string("\xE1\x80\x80 tagged|0\0tail", 18));
  PlayerPrefs::SetInt("Min", INT32_MIN);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::exists(DataPath(PlayerPrefs::FILE_NAME)));  // beside the resource folder
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), "09123456789");
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_LANGUAGE"), 1);
  // Exact comparison is intended: a float widened to double and narrowed again is unchanged, while
  // a trip through rounded text might not be.
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString("Chat_1001"), std::string("\xE1\x80\x80 tagged|0\0tail", 18));
  EXPECT_EQ(PlayerPrefs::GetInt("Min"), INT32_MIN);
  // Overwriting with another type replaces the value.
  PlayerPrefs::SetInt("SAVEKEY_ACCOUNT", 5);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_ACCOUNT"), 5);
  // The key now holds an int, so a string read gives the default, neither "5" nor the earlier
  // text.
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT", "none"), "none");
}

TEST_F(PlayerPrefsTest, TypedDefaultsHold) {
  PlayerPrefs::SetInt("i", 7);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "text");
  struct Case {
    std::string key;
    int i;
    float f;
    std::string s;
  };
  // Read with defaults -1, -1.5 and "dflt": only the stored type gives the stored value.
  const std::vector<Case> cases = {
      {"i", 7, -1.5f, "dflt"},
      {"f", -1, 2.5f, "dflt"},
      {"s", -1, -1.5f, "text"},
      {"missing", -1, -1.5f, "dflt"},
  };
  // The defaults passed here differ from 0 and the empty string, so a getter that ignored its
  // default argument would be caught.
  for (const auto& c : cases) {
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.i) << c.key;
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.5f), c.f) << c.key;
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), c.s) << c.key;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::DeleteKey("a");
  // Deleting a key that does not exist is allowed and does not make the next Save fail.
  PlayerPrefs::DeleteKey("never there");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  PlayerPrefs::DeleteAll();
  // This is set after DeleteAll but before the same Save, so the order of changes matters: the
  // stored "b" and "c" must go while "after" stays.
  PlayerPrefs::SetInt("after", 9);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 9);
}

TEST_F(PlayerPrefsTest, OnlySaveCommits) {
  PlayerPrefs::SetInt("saved", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("unsaved", 2);
  PlayerPrefs::DeleteKey("saved");
  Restart();  // as if the process ended without a save
  // The unsaved delete is lost just like the unsaved value, so the key is back.
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, StoredRowsAreCheckedAsTheyEnter) {
  PlayerPrefs::SetInt("good", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  // 4294967296 is 2^32; cut to 32 bits it would pass as a plausible 0 instead of being dropped.
  Sql("INSERT INTO prefs VALUES('big', 0, 4294967296)");  // too wide for an int
  Sql("INSERT INTO prefs VALUES('textint', 0, 'abc')");   // an int row holding text
  Sql("INSERT INTO prefs VALUES('oddtype', 9, 1)");
  Sql("INSERT INTO prefs VALUES('nulls', 2, NULL)");
  // A bad row is skipped on its own and does not cost the good rows beside it.
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  for (const char* key : {"big", "textint", "oddtype", "nulls"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -4), -4) << key;
  }
}

TEST_F(PlayerPrefsTest, ADamagedFileIsSetAsideAndPrefsWorkAgain) {
  WriteFile(DataPath(PlayerPrefs::FILE_NAME), std::string(4096, 'x'));
  // The first access opens the file. Its 4096 bytes do not start with the SQLite header, so it is
  // not a database, yet the caller just gets the default.
  EXPECT_EQ(PlayerPrefs::GetInt("any", 3), 3);
  PlayerPrefs::SetInt("any", 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("any"), 4);
  EXPECT_TRUE(fs::exists(DataPath(std::string(PlayerPrefs::FILE_NAME) + ".bad")));
}

TEST_F(PlayerPrefsTest, NothingIsLogged) {
  std::string logged;
  // The sink captures the local string by reference, so it has to be removed again before this
  // case ends.
  engine::SetLogSink([&](engine::LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "0999111222");
  PlayerPrefs::Save();
  PlayerPrefs::GetString("SAVEKEY_ACCOUNT");
  // Reading the string as an int is a type mismatch, a path where a message naming the key or
  // value could slip in.
  PlayerPrefs::GetInt("SAVEKEY_ACCOUNT");
  engine::SetLogSink(nullptr);
  EXPECT_EQ(logged.find("0999111222"), std::string::npos);
  EXPECT_EQ(logged.find("SAVEKEY_ACCOUNT"), std::string::npos);
}

}  // namespace

namespace {

class PlayerPrefsOpenTest : public PlayerPrefsTest {
 protected:
  std::string File() const { return DataPath(PlayerPrefs::FILE_NAME); }
  // Saves a value and ends the run, leaving a file in WAL mode that holds it.
  void SaveOne() {
    PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "0911");
    PlayerPrefs::SetInt("volume", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
  }
};

// The file stays owner-only, and so does the folder it lives in.
TEST_F(PlayerPrefsOpenTest, TheFolderAndTheFileAreOwnerOnly) {
  // The folder must not exist yet, so the mode checked below is the one it gets when the
  // preferences create it.
  ASSERT_FALSE(fs::exists(DataPath("")));
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  struct stat st {};
  ASSERT_EQ(stat(DataPath("").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  for (const std::string& f : {File(), File() + "-wal", File() + "-shm"}) {
    // SQLite keeps the -wal and -shm files beside a database in WAL mode and may remove them on
    // close, so an absent one is no failure. While present they can hold the same data and need
    // the same mode.
    if (!fs::exists(f)) continue;
    ASSERT_EQ(stat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
  }
  // A file an older build left readable by others is tightened when it is opened.
  Restart();
  chmod(File().c_str(), 0644);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  ASSERT_EQ(stat(File().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Another connection holds the file locked for longer than the busy wait: the file is left
// alone, this run works from memory, and the next run reads the saved values again.
TEST_F(PlayerPrefsOpenTest, ABusyFileIsLeftAlone) {
  SaveOne();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read; the exclusive locking
  // mode shuts them out as well.
  ASSERT_EQ(
      sqlite3_exec(holder,
                   "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('held', 0, 1)",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  PlayerPrefs::SetInt("this run", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("this run"), 5);
  EXPECT_FALSE(PlayerPrefs::Save()) << "nothing can be written now";
  EXPECT_EQ(PlayerPrefs::GetInt("this run"), 5) << "the change stays in memory";
  // A locked file must not be mistaken for a damaged one, which would be moved away.
  EXPECT_FALSE(fs::exists(File() + ".bad"));
  ASSERT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(holder);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), "0911");
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
}

// In a folder that cannot be written the saved values are still read; nothing is moved.
TEST_F(PlayerPrefsOpenTest, AReadOnlyFolderStillGivesTheSavedValues) {
  SaveOne();
  const std::string before = ReadFile(File());
  // As root, permissions bind nobody: the check runs in a child with another user's rights.
  const bool asRoot = geteuid() == 0;
  if (asRoot) {
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    // The other user needs search permission on the parent folder to reach the data folder.
    ASSERT_EQ(chmod(mRoot.c_str(), 0755), 0);
    for (const auto& p : {DataPath(""), File()}) ASSERT_EQ(chown(p.c_str(), uid, gid), 0);
    // Reading and entering stay possible, but no file can be created, although SQLite normally
    // wants its -wal and -shm files beside a WAL database.
    ASSERT_EQ(chmod(DataPath("").c_str(), 0500), 0);
    // The change of user happens in a child, so this process stays root. The group is changed
    // first, because after setuid the right to do so is gone. Exit codes tell the failures apart:
    // 10 the user could not be changed, 1 the saved values were not read, 2 the change was not
    // kept in memory or Save succeeded.
    EXPECT_EXIT(
        {
          if (setgid(gid) != 0 || setuid(uid) != 0) _exit(10);
          const bool read =
              PlayerPrefs::GetString("SAVEKEY_ACCOUNT") == "0911" && PlayerPrefs::GetInt("volume") == 3;
          PlayerPrefs::SetInt("volume", 4);
          const bool kept = PlayerPrefs::GetInt("volume") == 4 && !PlayerPrefs::Save();
          _exit(read ? (kept ? 0 : 2) : 1);
        },
        ::testing::ExitedWithCode(0), "");
  } else {
    ASSERT_EQ(chmod(DataPath("").c_str(), 0500), 0);
    EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), "0911");
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
    PlayerPrefs::SetInt("volume", 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 4);
  }
  chmod(DataPath("").c_str(), 0700);
  // The bytes are compared, so even a rewrite with equal values would be noticed if it changed the
  // file.
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_FALSE(fs::exists(File() + ".bad"));
  Restart();
  // The 4 lived only in memory, so the next run sees the saved 3.
  EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
}

// A damaged file goes aside together with its log, so both can still be looked at.
TEST_F(PlayerPrefsOpenTest, ACorruptFileIsSetAsideWithItsLog) {
  SaveOne();
  WriteFile(File(), std::string(4096, 'x'));
  WriteFile(File() + "-wal", "the log of the damaged file");
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
  PlayerPrefs::SetInt("fresh", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(ReadFile(File() + ".bad"), std::string(4096, 'x'));
  // SQLite finds a log by adding "-wal" to the database name, so ".bad-wal" still belongs to the
  // ".bad" file, and the old log does not end up beside the new database.
  EXPECT_EQ(ReadFile(File() + ".bad-wal"), "the log of the damaged file");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

}  // namespace
