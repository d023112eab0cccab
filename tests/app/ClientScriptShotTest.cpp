// The script's picture step: "shot FILE" hands the file name to the program's picture writer
// and goes on; a picture that cannot be written, or a run that takes none, fails the script
// with the reason; the step needs its file name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientScript.h"
#include "support/EngineTest.h"

namespace {

class ShotStepTest : public engine::testing::EngineTest {
 protected:
  // Runs the script to its end (a few frames at most).
  static void Run(ClientScript& script) {
    for (int i = 0; i < 10 && script.Advance(); ++i) Frames(1);
  }
};

TEST_F(ShotStepTest, TheFileNamesGoToTheWriterInTheirOrder) {
  std::string error;
  auto script = ClientScript::Parse("shot 01-login.png\nwait 1\nshot sub dir/02 lobby.png\n", error);
  ASSERT_TRUE(script) << error;
  std::vector<std::string> written;
  ClientScript::World world;
  world.shot = [&](const std::string& file, std::string&) {
    written.push_back(file);
    return true;
  };
  script->SetWorld(world);
  Run(*script);
  EXPECT_FALSE(script->Failed()) << script->Error();
  EXPECT_TRUE(script->Done());
  EXPECT_EQ(written, (std::vector<std::string>{"01-login.png", "sub dir/02 lobby.png"}));
}

TEST_F(ShotStepTest, APictureNotWrittenOrNotTakenFailsTheScriptWithTheReason) {
  struct Case {
    bool writer;
    const char* reason;
  };
  for (const Case& c : {Case{true, "cannot write /x/a.png: out of memory"}, Case{false, "this run takes no pictures"}}) {
    std::string error;
    auto script = ClientScript::Parse("shot a.png\nwait 5\n", error);
    ASSERT_TRUE(script) << error;
    ClientScript::World world;
    if (c.writer)
      world.shot = [](const std::string&, std::string& why) {
        why = "cannot write /x/a.png: out of memory";
        return false;
      };
    script->SetWorld(world);
    Run(*script);
    EXPECT_TRUE(script->Failed());
    EXPECT_NE(script->Error().find("line 1 (shot a.png)"), std::string::npos) << script->Error();
    EXPECT_NE(script->Error().find(c.reason), std::string::npos) << script->Error();
  }
}

TEST_F(ShotStepTest, TheStepNeedsAFileName) {
  std::string error;
  EXPECT_FALSE(ClientScript::Parse("wait 1\nshot\n", error));
  EXPECT_EQ(error, "line 2: \"shot\" needs an argument");
}

}  // namespace
