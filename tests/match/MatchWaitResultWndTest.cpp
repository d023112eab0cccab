// The wait-result cover: no controls, drawn in its depth order, the open sound on each show,
// one window however often it is shown, hidden without a sound.

#include <gtest/gtest.h>

#include <sstream>

#include "MatchKit.h"
#include "fx/SoundManager.h"
#include "match/MatchWaitResultWndController.h"
#include "widgets/DumpTree.h"

namespace matchtest {
namespace {

// Shows the cover twice and hides it once, reading its state from the controller, its sounds from
// the shared call log and its structure from a text dump of the widget tree. The real controller
// is used; only the sound manager is replaced.
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

class MatchWaitResultWndTest : public MatchKit {};

TEST_F(MatchWaitResultWndTest, ShowsOnceWithItsDepthAndHidesSilently) {
  SoundManager::Install<RecSound>();
  MatchWaitResultWndController& cover = MatchWaitResultWndController::Install<MatchWaitResultWndController>();
  cover.ShowWnd();
  Step();
  ASSERT_TRUE(cover.IsShow());
  MatchWaitResultWnd& wnd = MatchWaitResultWnd::Instance();
  ASSERT_TRUE(wnd.mResetDepth1.Get());
  EXPECT_EQ(wnd.mResetDepth1->GetSortingOrder(), wnd.depth() * 100);
  // Shown again without a hide between: the sound repeats, but no second panel may appear.
  cover.ShowWnd();
  Step();
  EXPECT_TRUE(cover.IsShow());
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Take(), (std::vector<std::string>{"sound open2", "sound open2"}));
  const std::string dump = widgets::DumpTree();
  EXPECT_NE(dump.find("MatchWaitResultWnd UIPanel layer=3"), std::string::npos) << dump;
  const std::size_t first = dump.find("MatchWaitResultWnd UIPanel");
  // Searching from one past the first match finds only a further panel.
  EXPECT_EQ(dump.find("MatchWaitResultWnd UIPanel", first + 1), std::string::npos) << "one window";
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);)
    if (line.find("MatchWaitResultWnd") != std::string::npos) {
      EXPECT_EQ(line.find("UIButton"), std::string::npos) << line;
    }
  cover.HideWnd();
  Step();
  EXPECT_FALSE(cover.IsShow());
  // The earlier Take emptied the log, so any entry here would come from hiding.
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace matchtest
