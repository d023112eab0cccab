// The protected credential store's file as the client finds it on disk (damaged, cut,
// written by another version): the input is the store file; the entry is read, replaced
// and deleted as at login. A file that does not parse reads as absent and is replaced
// whole; nothing in it is ever trusted.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "engine/CredentialStore.h"
#include "engine/Files.h"

namespace {

// A folder of this process, removed when it ends.
struct Folder {
  Folder() {
    // Memory-backed when there is one: every write of the store is synced.
    const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    path = base + "/fishclient-fuzz-credentials-" + std::to_string(::getpid());
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

const std::string& DataDir() {
  static const Folder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Files::SetDataDir(DataDir());
  const std::string path = DataDir() + "/" + engine::CredentialStore::STORE_FILE;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Only the client's own key opens an entry: whatever the file holds, nothing reads.
  (void)engine::CredentialStore::Get("password");
  FUZZ_CHECK(engine::CredentialStore::Set("password", "secret"));
  FUZZ_CHECK(engine::CredentialStore::Get("password") == std::optional<std::string>("secret"));
  FUZZ_CHECK(engine::CredentialStore::Delete("password"));
  FUZZ_CHECK(!engine::CredentialStore::Get("password").has_value());
  return 0;
}
