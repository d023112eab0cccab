#include <sqlite3.h>

#include "TempFolderTest.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::testing::TempFolderTest;

namespace {

class PlayerPrefsTest : public TempFolderTest {
 protected:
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
  PlayerPrefs::SetString("Chat_1001", std::string("\xE1\x80\x80 tagged|0\0tail", 18));
  PlayerPrefs::SetInt("Min", INT32_MIN);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::exists(DataPath(PlayerPrefs::FILE_NAME)));  // beside the resource folder
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_ACCOUNT"), "09123456789");
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_LANGUAGE"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString("Chat_1001"), std::string("\xE1\x80\x80 tagged|0\0tail", 18));
  EXPECT_EQ(PlayerPrefs::GetInt("Min"), INT32_MIN);
  // Overwriting with another type replaces the value.
  PlayerPrefs::SetInt("SAVEKEY_ACCOUNT", 5);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_ACCOUNT"), 5);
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
  PlayerPrefs::DeleteKey("never there");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  PlayerPrefs::DeleteAll();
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
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, StoredRowsAreCheckedAsTheyEnter) {
  PlayerPrefs::SetInt("good", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  Sql("INSERT INTO prefs VALUES('big', 0, 4294967296)");  // too wide for an int
  Sql("INSERT INTO prefs VALUES('textint', 0, 'abc')");   // an int row holding text
  Sql("INSERT INTO prefs VALUES('oddtype', 9, 1)");
  Sql("INSERT INTO prefs VALUES('nulls', 2, NULL)");
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
  for (const char* key : {"big", "textint", "oddtype", "nulls"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -4), -4) << key;
  }
}

TEST_F(PlayerPrefsTest, ADamagedFileIsSetAsideAndPrefsWorkAgain) {
  WriteFile(DataPath(PlayerPrefs::FILE_NAME), std::string(4096, 'x'));
  EXPECT_EQ(PlayerPrefs::GetInt("any", 3), 3);
  PlayerPrefs::SetInt("any", 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("any"), 4);
  EXPECT_TRUE(fs::exists(DataPath(std::string(PlayerPrefs::FILE_NAME) + ".bad")));
}

TEST_F(PlayerPrefsTest, NothingIsLogged) {
  std::string logged;
  engine::SetLogSink([&](engine::LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
  PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "0999111222");
  PlayerPrefs::Save();
  PlayerPrefs::GetString("SAVEKEY_ACCOUNT");
  PlayerPrefs::GetInt("SAVEKEY_ACCOUNT");
  engine::SetLogSink(nullptr);
  EXPECT_EQ(logged.find("0999111222"), std::string::npos);
  EXPECT_EQ(logged.find("SAVEKEY_ACCOUNT"), std::string::npos);
}

}  // namespace
