/*
 * Checks how a player name carries its language as a tag after a bar, such as "Mya|0", and how the
 * player picks that language in a window. The tag functions are called directly and judged by the
 * string they return, the language they write out and what the label then shows. The window cases
 * open it through its controller, run frames by hand, click by object path and read marks, sounds
 * and callback answers. Both halves meet in the stored preference SAVEKEY_LANGUAGE, which SureBtn
 * writes and ToString reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "player/BuiltinWndKit.h"
#include "player/LanguageChooseWnd.h"
#include "support/EngineTest.h"
#include "widgets/DumpTree.h"
#include "widgets/FontMetrics.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace {

namespace fs = std::filesystem;
using Controller = LanguageChooseWndController;

// The shipped built-in layouts, the message and window managers started as the entry object
// starts them, a text table with the window's two texts and a recording sound manager.
class LanguageTest : public builtinwnd::BuiltinWndTest {
 protected:
  void SetUp() override {
    BuiltinWndTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the rest would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    std::vector<ZR_StringCfg> texts = {{2600, "选择输入语言", "Choose your language"}, {2601, "确定", "OK"}};
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
  }

  // Each step advances engine time by 0.05 s and then updates the window manager, so Run(5) covers
  // 0.25 s of simulated time.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::Engine::Tick(0.05);
      WindowManager::Instance().Update();
    }
  }

  widgets::UILabel& NewLabel() { return engine::GameObject::Create("Name").AddComponent<widgets::UILabel>(); }
  LanguageChooseWnd& Wnd() { return LanguageChooseWnd::Instance(); }
  // Looks at activity through the parents, so the answer is also false while the window is hidden
  // or the pointer is empty. A false result tells something about the mark itself only while the
  // window shows.
  bool Ticked(int n) {
    engine::GameObject* tick = (n == 1 ? Wnd().mTick1 : Wnd().mTick2).Get();
    return tick && tick->GetActiveInHierarchy();
  }
};

TEST_F(LanguageTest, ToStringTagsWithTheChosenLanguageOrZero) {
  // Starting from -1, which neither language uses, proves that the out parameter is written.
  int language = -1;
  EXPECT_EQ(Controller::ToString("Mya", language), "Mya|0");
  EXPECT_EQ(language, 0);
  language = -1;
  // An empty name gets no tag, yet the language is still written out.
  EXPECT_EQ(Controller::ToString("", language), "");
  EXPECT_EQ(language, 0);
  engine::PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);
  EXPECT_EQ(Controller::ToString("Mya", language), "Mya|1");
  EXPECT_EQ(language, 1);
}

TEST_F(LanguageTest, GetStringGivesTheTextBeforeTheBarAndTheLanguageAfterIt) {
  struct Case {
    std::string input, text;
    int language;
  };
  // The fallback is 1: for a missing, empty or unreadable number, for a second bar, and for a
  // number too large for a 32-bit int. With "|0" the name is empty but the tag still counts, so
  // the language is 0.
  const Case cases[] = {
      {"Mya|0", "Mya", 0}, {"Mya", "Mya", 1},  {"Mya|x", "Mya", 1}, {"a|1|7", "a", 1},
      {"", "", 1},         {"Mya|", "Mya", 1}, {"|0", "", 0},       {"Mya|99999999999", "Mya", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    int language = -1;
    EXPECT_EQ(Controller::GetString(c.input, language), c.text);
    EXPECT_EQ(language, c.language);
  }
}

TEST_F(LanguageTest, SetNickNamePicksTheFontAndDepthOfTheLanguageAndShowsTheNameAsTyped) {
  struct Case {
    std::string name;
    bool bold;
    std::string printed, font;
    int depth;
  };
  // A tag of 0 selects Unicode_New at depth 101; 1, no tag or an unreadable tag selects Zawgyi-One
  // at depth 100. The last two names contain markup that must come out as plain characters.
  const Case cases[] = {
      {"Mya|0", true, "Mya", "Unicode_New", 101},
      {"Mya|1", false, "Mya", "Zawgyi-One", 100},
      {"Mya", true, "Mya", "Zawgyi-One", 100},  // no tag: the Zawgyi font
      {"Mya|x", false, "Mya", "Zawgyi-One", 100},
      {"[ff0000]x|0", true, "[ff0000]x", "Unicode_New", 101},
      {"[-][/b][i]Ko|1", true, "[-][/b][i]Ko", "Zawgyi-One", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new label for each case, so a font or depth left by the case before cannot satisfy the
    // checks.
    widgets::UILabel& label = NewLabel();
    Controller::SetNickName(c.name, &label, c.bold);
    EXPECT_EQ(label.GetPrintedText(), c.printed);
    EXPECT_EQ(label.GetFont(), c.font);
    EXPECT_EQ(label.GetDepth(), c.depth);
    // Bold when asked, every character of the name; never coloured or slanted by it.
    for (const widgets::Glyph& g : label.ComputeLayout().glyphs) {
      // Checked glyph by glyph because the printed text alone would not show it: in "[-][/b][i]Ko"
      // a working [/b] would end the bold and a working [i] would slant what follows.
      EXPECT_EQ(g.bold, c.bold);
      EXPECT_FALSE(g.colored || g.italic);
    }
  }
  widgets::UILabel& label = NewLabel();
  Controller::SetNickName("Mya|0", &label, true);
  EXPECT_EQ(label.GetText(), "[b]Mya[/b]");  // the bold markup stays markup
  // The label's own text as the name: shown as typed, markup and all.
  Controller::SetNickName(label.GetText(), &label, true);
  EXPECT_EQ(label.GetPrintedText(), "[b]Mya[/b]");
  // With no label there is nothing to compare; the case passes if the call returns.
  Controller::SetNickName("Mya|0", nullptr, true);
}

TEST_F(LanguageTest, SetNameSetsTheDepthOnlyAndShowsTheTextAsTyped) {
  widgets::UILabel& label = NewLabel();
  // Neither "Other" nor 7 is a value the languages give, so finding them later means SetName left
  // them alone. The empty name keeps depth 7, while "Mya|0" moves it to 101.
  label.SetFont("Other");
  label.SetDepth(7);
  Controller::SetName("", &label);
  EXPECT_EQ(label.GetPrintedText(), "");
  EXPECT_EQ(label.GetDepth(), 7);
  Controller::SetName("Mya|0", &label);
  EXPECT_EQ(label.GetPrintedText(), "Mya");
  EXPECT_EQ(label.GetDepth(), 101);
  Controller::SetName("[b]Hi[/b] [00ff00]you|x", &label);
  EXPECT_EQ(label.GetPrintedText(), "[b]Hi[/b] [00ff00]you");
  EXPECT_EQ(label.GetDepth(), 100);
  Controller::SetName("Mya", &label);
  EXPECT_EQ(label.GetDepth(), 100);
  EXPECT_EQ(label.GetFont(), "Other");
  Controller::SetName("Mya|0", nullptr);
}

// First start: nothing chosen yet, so the first choice is marked; the player looks at the
// other one, comes back and confirms.
TEST_F(LanguageTest, FirstStartShowsTheWindowAndSureWithTheFirstChoiceStoresZeroAndCallsBack) {
  ASSERT_FALSE(engine::PlayerPrefs::HasKey("SAVEKEY_LANGUAGE"));
  std::vector<std::size_t> answers;
  // Storing the size of each parameter list records two things at once: how often the callback ran
  // and that it got an empty list.
  Controller::Instance().ShowWnd([&](const GLOBAL::Params& params) { answers.push_back(params.size()); });
  EXPECT_EQ(mSound->mPlayed, std::vector<std::string>{"open2"});
  EXPECT_TRUE(Wnd().isShow());
  Run(5);  // the scale tween ends
  EXPECT_EQ(Wnd().wndNode()->GetLocalScale(), engine::Vector3(1, 1, 1));
  // The title and the OK label come from the text table of SetUp. Tick1 is listed and Tick2 is
  // not, since with nothing stored the first choice is marked.
  EXPECT_EQ(widgets::DumpTree(),
            "LanguageChooseWnd UIPanel layer=3\n"
            "  LanguageChooseWnd/Frame UISprite msgbox_frame\n"
            "  LanguageChooseWnd/Title UILabel \"Choose your language\"\n"
            "  LanguageChooseWnd/Sheet1Btn UISprite lang_sheet\n"
            "    LanguageChooseWnd/Sheet1Btn/Name UILabel \"Unicode\"\n"
            "    LanguageChooseWnd/Sheet1Btn/Tick1 UISprite tick\n"
            "  LanguageChooseWnd/Sheet2Btn UISprite lang_sheet\n"
            "    LanguageChooseWnd/Sheet2Btn/Name UILabel \"Zawgyi\"\n"
            "  LanguageChooseWnd/SureBtn UIButton btn_ok\n"
            "    LanguageChooseWnd/SureBtn/Label UILabel \"OK\"\n");

  ASSERT_TRUE(widgets::Click("LanguageChooseWnd/Sheet2Btn"));
  EXPECT_TRUE(Ticked(2));
  EXPECT_FALSE(Ticked(1));
  ASSERT_TRUE(widgets::Click("LanguageChooseWnd/Sheet1Btn"));
  EXPECT_TRUE(Ticked(1));
  EXPECT_FALSE(Ticked(2));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVEKEY_LANGUAGE"));  // nothing stored before "SureBtn"

  ASSERT_TRUE(widgets::Click("LanguageChooseWnd/SureBtn"));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("SAVEKEY_LANGUAGE"));
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVEKEY_LANGUAGE", -1), 0);
  EXPECT_EQ(answers, std::vector<std::size_t>{0});  // once, with an empty list
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(mSound->mPlayed, std::vector<std::string>{"open2"});  // a callback instead of the close sound
}

TEST_F(LanguageTest, AStoredChoiceIsMarkedAndSureWithoutACallbackPlaysTheCloseSound) {
  engine::PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);
  Controller::Instance().ShowWnd(nullptr);
  Run(5);
  EXPECT_TRUE(Ticked(2));
  EXPECT_FALSE(Ticked(1));
  ASSERT_TRUE(widgets::Click("LanguageChooseWnd/SureBtn"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVEKEY_LANGUAGE", -1), 1);
  EXPECT_FALSE(Wnd().isShow());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(mSound->mPlayed, (std::vector<std::string>{"open2", "close1"}));

  // Opened again, Unicode chosen this time; a callback that opens the window again is safe.
  int calls = 0;
  Controller::Instance().ShowWnd([&](const GLOBAL::Params&) {
    // The counter limits the reopening to the first answer. The inner call passes nullptr, so the
    // reopened window has no callback left to run.
    if (++calls == 1) Controller::Instance().ShowWnd(nullptr);
  });
  Run(5);
  EXPECT_TRUE(Ticked(2));
  ASSERT_TRUE(widgets::Click("LanguageChooseWnd/Sheet1Btn"));
  ASSERT_TRUE(widgets::Click("LanguageChooseWnd/SureBtn"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVEKEY_LANGUAGE", -1), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Wnd().isShow());  // shown again by the callback
  EXPECT_TRUE(Ticked(1));
}

// Shown again while it shows: it comes above the window shown since, stands on the window
// stack once, and the new callback is the one answered.
TEST_F(LanguageTest, ShownAgainWhileShownComesAboveTheWindowShownSince) {
  int first = 0, second = 0;
  Controller::Instance().ShowWnd([&](const GLOBAL::Params&) { ++first; });
  Run(5);
  RoleInfoTipsWndController::Instance().ShowWnd(1, "a later tip");
  WindowManager& wm = WindowManager::Instance();
  ASSERT_EQ(wm.mCurrentWnd, &RoleInfoTipsWnd::Instance());
  Controller::Instance().ShowWnd([&](const GLOBAL::Params&) { ++second; });
  Run(5);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(wm.mCurrentWnd, &Wnd());
  // The current window is held in mCurrentWnd and not in the list, so a count of 1 here would mean
  // an entry left over from the first showing.
  EXPECT_EQ(std::count(wm.mActiveWndList.begin(), wm.mActiveWndList.end(), &Wnd()), 0);
  EXPECT_EQ(mSound->mPlayed.back(), "open2");
  RoleInfoTipsWndController::Instance().HideWnd();
  ASSERT_TRUE(widgets::Click("LanguageChooseWnd/SureBtn"));
  // The second ShowWnd replaced the callback, so the first one must stay silent even though its
  // window was never confirmed.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(Wnd().isShow());
}

}  // namespace
