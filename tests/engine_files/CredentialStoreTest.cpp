#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolderTest.h"
#include "engine/CredentialStore.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using engine::CredentialStore;
using engine::testing::TempFolderTest;

namespace {

class CredentialStoreTest : public TempFolderTest {
 protected:
  std::string StorePath() const { return DataPath(CredentialStore::STORE_FILE); }
  std::string KeyPath() const { return DataPath(CredentialStore::KEY_FILE); }
};

TEST_F(CredentialStoreTest, ReadsBackWhatItWrote) {
  EXPECT_FALSE(CredentialStore::Get("SAVEKEY_PASSWORD"));
  ASSERT_TRUE(CredentialStore::Set("SAVEKEY_PASSWORD", "hunter2-secret"));
  ASSERT_TRUE(CredentialStore::Set("other", std::string("bin\0ary", 7)));
  ASSERT_TRUE(CredentialStore::Set("empty", ""));
  Restart();
  EXPECT_EQ(CredentialStore::Get("SAVEKEY_PASSWORD").value_or("<absent>"), "hunter2-secret");
  EXPECT_EQ(CredentialStore::Get("other").value_or("<absent>"), std::string("bin\0ary", 7));
  EXPECT_EQ(CredentialStore::Get("empty").value_or("<absent>"), "");
  ASSERT_TRUE(CredentialStore::Set("SAVEKEY_PASSWORD", "changed"));
  EXPECT_EQ(CredentialStore::Get("SAVEKEY_PASSWORD").value_or("<absent>"), "changed");
  EXPECT_TRUE(CredentialStore::Delete("SAVEKEY_PASSWORD"));
  EXPECT_FALSE(CredentialStore::Get("SAVEKEY_PASSWORD"));
  EXPECT_TRUE(CredentialStore::Delete("SAVEKEY_PASSWORD"));
  EXPECT_EQ(CredentialStore::Get("other").value_or("<absent>"), std::string("bin\0ary", 7));
  EXPECT_FALSE(CredentialStore::Set("", "x"));
}

TEST_F(CredentialStoreTest, EncryptedAtRestWithAnOwnerOnlyKeyApart) {
  ASSERT_TRUE(CredentialStore::Set("SAVEKEY_PASSWORD", "hunter2-secret"));
  const std::string store = ReadFile(StorePath());
  EXPECT_EQ(store.find("hunter2"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat(KeyPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);
  ASSERT_EQ(stat(StorePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_EQ(store.find(ReadFile(KeyPath())), std::string::npos);
  // Neither lives in the resource folder, which the resource update clears.
  EXPECT_FALSE(fs::exists(DataPath("Assetbundle")));
  // Two installs have two keys: the same secret seals differently.
  const std::string firstKey = ReadFile(KeyPath());
  fs::remove_all(DataPath(""));
  Restart();
  ASSERT_TRUE(CredentialStore::Set("SAVEKEY_PASSWORD", "hunter2-secret"));
  EXPECT_NE(ReadFile(KeyPath()), firstKey);
}

TEST_F(CredentialStoreTest, AnyFlippedByteReadsAsAbsent) {
  ASSERT_TRUE(CredentialStore::Set("SAVEKEY_PASSWORD", "hunter2-secret"));
  const std::string clean = ReadFile(StorePath());
  for (std::size_t i = 0; i < clean.size(); ++i) {
    std::string damaged = clean;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
    WriteFile(StorePath(), damaged);
    EXPECT_FALSE(CredentialStore::Get("SAVEKEY_PASSWORD")) << "byte " << i;
  }
  WriteFile(StorePath(), clean + "x");  // trailing bytes
  EXPECT_FALSE(CredentialStore::Get("SAVEKEY_PASSWORD"));
  WriteFile(StorePath(), clean.substr(0, clean.size() - 1));  // cut short
  EXPECT_FALSE(CredentialStore::Get("SAVEKEY_PASSWORD"));
  WriteFile(StorePath(), clean);
  EXPECT_EQ(CredentialStore::Get("SAVEKEY_PASSWORD").value_or("<absent>"), "hunter2-secret");
}

TEST_F(CredentialStoreTest, AWrongOrMissingKeyReadsAsAbsent) {
  ASSERT_TRUE(CredentialStore::Set("a", "alpha"));
  std::string key = ReadFile(KeyPath());
  key[0] = static_cast<char>(key[0] ^ 0x80);
  WriteFile(KeyPath(), key);
  chmod(KeyPath().c_str(), 0600);
  EXPECT_FALSE(CredentialStore::Get("a"));
  fs::remove(KeyPath());
  EXPECT_FALSE(CredentialStore::Get("a"));
  // A new secret makes a new key; the entry that no longer opens is dropped.
  ASSERT_TRUE(CredentialStore::Set("b", "bravo"));
  EXPECT_EQ(CredentialStore::Get("b").value_or("<absent>"), "bravo");
  EXPECT_FALSE(CredentialStore::Get("a"));
}

TEST_F(CredentialStoreTest, EntriesCannotBeSwappedBetweenNames) {
  ASSERT_TRUE(CredentialStore::Set("aaaa", "first"));
  ASSERT_TRUE(CredentialStore::Set("bbbb", "second"));
  std::string store = ReadFile(StorePath());
  // Rename entry "aaaa" to "bbbb" and "bbbb" to "aaaa" in place: their seals no longer fit.
  auto a = store.find("aaaa"), b = store.find("bbbb");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  store.replace(a, 4, "bbbb");
  store.replace(b, 4, "aaaa");
  WriteFile(StorePath(), store);
  EXPECT_FALSE(CredentialStore::Get("aaaa"));
  EXPECT_FALSE(CredentialStore::Get("bbbb"));
}

TEST_F(CredentialStoreTest, NothingIsLogged) {
  std::string logged;
  engine::SetLogSink([&](engine::LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
  CredentialStore::Set("SAVEKEY_PASSWORD", "hunter2-secret");
  CredentialStore::Get("SAVEKEY_PASSWORD");
  WriteFile(StorePath(), "garbage");
  CredentialStore::Get("SAVEKEY_PASSWORD");
  CredentialStore::Set("SAVEKEY_PASSWORD", "hunter2-secret");
  engine::SetLogSink(nullptr);
  EXPECT_EQ(logged.find("hunter2"), std::string::npos);
  EXPECT_EQ(logged.find("SAVEKEY_PASSWORD"), std::string::npos);
}

}  // namespace

namespace {

// While no file can be opened (the process is out of descriptors for a moment), Set fails
// and changes nothing: afterwards every stored secret is still there, under the same key.
TEST_F(CredentialStoreTest, AKeyThatCannotBeOpenedForAMomentKeepsTheSecrets) {
  ASSERT_TRUE(CredentialStore::Set("SAVEKEY_PASSWORD", "hunter2-secret"));
  ASSERT_TRUE(CredentialStore::Set("other", "kept too"));
  const std::string key = ReadFile(KeyPath());
  const std::string store = ReadFile(StorePath());

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  const int lowest = dup(0);  // the next descriptor a successful open would get
  ASSERT_GE(lowest, 0);
  close(lowest);
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(lowest);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  const bool stored = CredentialStore::Set("SAVEKEY_PASSWORD", "new one");
  const bool deleted = CredentialStore::Delete("other");
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);

  EXPECT_FALSE(stored);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(ReadFile(KeyPath()), key);
  EXPECT_EQ(ReadFile(StorePath()), store);
  EXPECT_EQ(CredentialStore::Get("SAVEKEY_PASSWORD").value_or("<absent>"), "hunter2-secret");
  EXPECT_EQ(CredentialStore::Get("other").value_or("<absent>"), "kept too");
}

// Something other than a key file where the key belongs is never replaced either; a key
// file that is whole but not a key (nothing sealed with it can be opened) is.
TEST_F(CredentialStoreTest, OnlyAMissingOrDamagedKeyIsReplaced) {
  ASSERT_TRUE(CredentialStore::Set("a", "alpha"));
  const std::string key = ReadFile(KeyPath());
  fs::remove(KeyPath());
  fs::create_directory(KeyPath());
  EXPECT_FALSE(CredentialStore::Set("b", "bravo"));
  fs::remove(KeyPath());
  WriteFile(KeyPath(), key);
  EXPECT_EQ(CredentialStore::Get("a").value_or("<absent>"), "alpha");

  WriteFile(KeyPath(), "short");
  ASSERT_TRUE(CredentialStore::Set("b", "bravo"));
  EXPECT_EQ(ReadFile(KeyPath()).size(), 32u);
  EXPECT_EQ(CredentialStore::Get("b").value_or("<absent>"), "bravo");
}

}  // namespace
