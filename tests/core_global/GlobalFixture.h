#pragma once
// A fresh engine with a temporary data folder per case, and the engine's log captured.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

namespace globaltest {

class GlobalFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "fishglobal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    std::filesystem::create_directories(mRoot / "data");
    engine::Files::SetDataDir((mRoot / "data").string());
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::SetLogSink({});
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
  }
  // Whether some log line holds the text.
  bool Logged(std::string_view text) const {
    for (const auto& l : mLogs)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path mRoot;
  std::vector<std::string> mLogs;
};

}  // namespace globaltest
