#pragma once
// A fresh engine plus a temporary data folder and built-in folder per case; the real home is
// never touched (XDG_DATA_HOME points into the temporary folder as well).

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "support/EngineTest.h"

extern char** environ;

namespace engine::testing {

class TempFolderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "fishfiles-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    setenv("XDG_DATA_HOME", (mRoot / "xdg").c_str(), 1);
    PointFolders();
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::error_code ec;
    std::filesystem::permissions(mRoot, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(mRoot, ec);
  }
  // Resets every piece of engine state, as a restart of the client does, and points the
  // folders at the same places again.
  void Restart() {
    ResetEverything();
    PointFolders();
  }
  void PointFolders() {
    Files::SetDataDir((mRoot / "data").string());
    Files::SetBuiltinDir((mRoot / "builtin").string());
  }

  std::string DataPath(const std::string& rel) const { return (mRoot / "data" / rel).string(); }
  std::string BuiltinPath(const std::string& rel) const { return (mRoot / "builtin" / rel).string(); }

  static void WriteFile(const std::filesystem::path& p, const std::string& content) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

  // Runs a program without a shell; its exit status.
  static int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path mRoot;
};

}  // namespace engine::testing
