// The rough jackpot opening window on its shipped layout and the phase watch behind it, fed
// through the in-room function window's links: which pot replies read the history, which row
// is announced, the centred lines, and the close by click or after 5 s of real time.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughPotOpenWnd.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "support/EngineTest.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"

namespace {

using Strings = std::vector<std::string>;

// One list shared by the recorders below. It is static and outlives a case, so the fixture empties
// it before and after.
Strings& Calls() {
  static Strings calls;
  return calls;
}

// The history read, held until the case answers it.
class RecRoughInfo : public RoughInfoWndController {
 public:
  // Records the read and sends nothing. The callbacks queue up in the order asked, so a case
  // decides when a reply comes and what happens before it.
  void GetRoughPotHistoryReward(GLOBAL::Callback callback) override {
    Calls().push_back("history read");
    mPending.push_back(std::move(callback));
  }
  std::vector<GLOBAL::Callback> mPending;
};

class RecSound : public SoundManager {
 public:
  // Writes the name down without calling the base, which leaves the opening and closing sounds as
  // checkable entries.
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

// No reward is set, so the window's amount cannot come from the row.
WebRoughPotHistoryRewardBase Row(std::int64_t phase, const std::string& name, std::int32_t key) {
  WebRoughPotHistoryRewardBase row;
  row.lPhase = phase;
  row.szNickName = name;
  row.iRewardNum = key;
  row.dwUserID = 77;
  return row;
}

class RoughPotOpenWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    MessageManager::Instance().Initialize();
    WindowManager::Instance().Initialize();
    ZR_ConstantConfig constants;
    constants.ID = 1;
    constants.RoughPotOpenRewardItemNum = 250000;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
    // Looks tables up in mTables when they are loaded, so the constants have to be encoded before
    // and loaded after this call.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_ConstantConfigManager::Instance().LoadTable();
    // Put in place of the real controller before a phase is fed, so that the history reads end up
    // in mPending.
    mInfo = &RoughInfoWndController::Install<RecRoughInfo>();
    SoundManager::Install<RecSound>();
    Calls().clear();
  }
  void TearDown() override {
    // The base is torn down first, so that entries recorded on the way out are dropped too.
    EngineTest::TearDown();
    Calls().clear();
  }

  // One frame is an engine tick followed by the window manager's update; cases that look at the
  // window's content run at least one after it is shown.
  static void Step(double dt) {
    engine::Engine::Tick(dt);
    WindowManager::Instance().Update();
  }
  // Rounds to the nearest frame: 4.9 s at 0.05 s is 98 frames.
  static void Run(double seconds, double dt = 0.05) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) Step(dt);
  }
  // Hands over a pot reply the way the in-room function window would get it. The phase is what the
  // cases vary; the pot number just follows from it.
  static void Feed(std::int64_t phase) {
    WebResponse_GetCurRoughPotInfoData data;
    data.lPhase = phase;
    data.RoughPotNum = 1000 * phase;
    GroundBaseFunctionWndLinks::Instance().UpdateRoughPotData(data);
  }
  static void Clear() { GroundBaseFunctionWndLinks::Instance().ClearRoughPotData(); }
  // Answers the oldest pending history read.
  void Answer(bool ok, std::vector<WebRoughPotHistoryRewardBase> rows) {
    ASSERT_FALSE(mInfo->mPending.empty());
    // The callback is taken out of the queue before it runs, so a new read started from inside it
    // cannot disturb the entry being answered.
    GLOBAL::Callback callback = std::move(mInfo->mPending.front());
    mInfo->mPending.erase(mInfo->mPending.begin());
    if (!ok) {
      // A failed read passes the flag alone, without a data parameter.
      callback(GLOBAL::Params{false});
      return;
    }
    auto data = std::make_shared<WebResponse_GetRoughPotHistoryRewardData>();
    data->Records = std::move(rows);
    callback(GLOBAL::Params{true, data});
  }
  static bool Shown() { return RoughPotOpenWnd::Instance().isShow(); }
  static widgets::UILabel* Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject("RoughPotOpenWnd/AniMove/" + path);
    return go ? go->GetComponent<widgets::UILabel>() : nullptr;
  }
  // A missing object gives a position no layout would have, so a wrong path fails the comparison.
  static float X(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject("RoughPotOpenWnd/AniMove/" + path);
    return go ? go->GetLocalPosition().x : -99999;
  }

  std::map<std::string, std::string> mTables;
  RecRoughInfo* mInfo = nullptr;
};

TEST_F(RoughPotOpenWndTest, OnlyANewPhaseAfterTheFirstReplyReadsTheHistoryAndItsEndedPhaseIsShown) {
  Clear();
  // The first reply just sets the known phase and the second repeats it, so neither reads the
  // history. The step to 6 does, and the row wanted is that of phase 5, which has ended.
  Feed(5);
  Feed(5);
  EXPECT_TRUE(Calls().empty());
  Feed(6);
  EXPECT_EQ(Calls(), (Strings{"history read"}));
  Calls().clear();
  // The first row of phase 5 in reply order.
  Answer(true, {Row(4, "Old|0", 1), Row(5, "Ann|0", 7), Row(5, "Bob|0", 9)});
  Step(0.05);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  EXPECT_EQ(RoughPotOpenWndController::Instance().mOpenRewardData.szNickName, "Ann|0");
  // Key 7 appears as 100007 in this window.
  EXPECT_EQ(Label("Tips/RewardNum")->GetText(), "100007");
  // The same phase again starts no second read.
  Feed(6);
  EXPECT_TRUE(mInfo->mPending.empty());
}

TEST_F(RoughPotOpenWndTest, AfterTheFunctionWindowShowsAgainTheFirstReplyOnlyArms) {
  Feed(5);
  Feed(6);
  // Answered with no rows, to empty the queue for the checks below.
  Answer(true, {});
  Clear();  // hidden
  Clear();  // shown again
  // The cleared watch has forgotten phase 6, so 9 counts as a first reply although it is higher.
  // The step to 10 reads again.
  Feed(9);
  EXPECT_TRUE(mInfo->mPending.empty());
  Feed(10);
  EXPECT_EQ(mInfo->mPending.size(), 1u);
}

TEST_F(RoughPotOpenWndTest, NothingIsAnnouncedWithoutTheEndedPhasesRow) {
  struct Case {
    const char* name;
    bool ok;
    std::vector<WebRoughPotHistoryRewardBase> rows;
    bool clearedBefore;
  };
  const Case cases[] = {
      {"failed read", false, {}, false},
      {"no rows", true, {}, false},
      {"only older phases", true, {Row(3, "A|0", 1)}, false},
      {"watch cleared before the reply", true, {Row(5, "A|0", 1)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets phase 6 from the round before. Without it, going back to 5 would be a change of
    // phase and not a first reply.
    Clear();
    Feed(5);
    Feed(6);
    // The row of phase 5 is in this reply, so the cleared watch alone keeps the window shut.
    if (c.clearedBefore) Clear();
    Answer(c.ok, c.rows);
    Step(0.05);
    EXPECT_FALSE(Shown());
    // The new phase is kept: it is never announced later.
    if (!c.clearedBefore) {
      Feed(6);
      EXPECT_TRUE(mInfo->mPending.empty());
    }
  }
}

TEST_F(RoughPotOpenWndTest, TheLinesAreCentredAndTheRewardIsTheConfiguredAmount) {
  RoughPotOpenWndController::Instance().ShowWnd(Row(5, "Ann|0", 7));
  Step(0.05);
  const int widths[] = {Label("Tips/Label1")->GetWidth(), Label("Tips/NickName")->GetWidth(),
                        Label("Tips/Label2")->GetWidth(), Label("Tips/RewardNum")->GetWidth()};
  // The four labels form one line centred on 0, each starting where the last one ends. With widths
  // 60, 40, 30 and 71 the sum is 201, its integer half 100, and the positions are -100, -40, 0 and
  // 30. Halving the sum before negating it matches whole-pixel placement.
  int x = -((widths[0] + widths[1] + widths[2] + widths[3]) / 2);
  const char* names[] = {"Tips/Label1", "Tips/NickName", "Tips/Label2", "Tips/RewardNum"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(X(names[i]), static_cast<float>(x)) << names[i];
    x += widths[i];
  }
  EXPECT_GT(widths[1], 0);
  EXPECT_EQ(Label("RewardItemNum/Num")->GetText(), "250000");  // no digit groups
  const int icon = widgets::FindUIObject("RoughPotOpenWnd/AniMove/RewardItemNum/GoldIcon")
                       ->GetComponent<widgets::UIWidget>()
                       ->GetWidth();
  // The same centring for the icon and the number beside it.
  const int iconX = -((icon + Label("RewardItemNum/Num")->GetWidth()) / 2);
  EXPECT_EQ(X("RewardItemNum/GoldIcon"), static_cast<float>(iconX));
  EXPECT_EQ(X("RewardItemNum/Num"), static_cast<float>(iconX + icon));
  // The nested depth object has to follow the window's own depth, at a hundred orders for each
  // step.
  EXPECT_EQ(RoughPotOpenWnd::Instance().mResetDepth1.Get()->GetSortingOrder(),
            RoughPotOpenWnd::Instance().depth() * 100);
}

TEST_F(RoughPotOpenWndTest, ItClosesAfterFiveSecondsOfRealTimeWhateverTheGameClock) {
  // At this scale 5.1 s of real time is about 1 s of game time, so a timer on the game clock would
  // still be far from closing.
  engine::Time::SetTimeScale(0.2);
  RoughPotOpenWndController::Instance().ShowWnd(Row(5, "Ann|0", 7));
  Calls().clear();
  Run(4.9);
  EXPECT_TRUE(Shown());
  // Crosses the limit: 4.9 s before and 5.1 s now.
  Run(0.2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
  // The scale is global, so it is put back for whatever runs next.
  engine::Time::SetTimeScale(1);
}

TEST_F(RoughPotOpenWndTest, AClickClosesItOnce) {
  RoughPotOpenWndController::Instance().ShowWnd(Row(5, "Ann|0", 7));
  Step(0.05);
  Calls().clear();
  ASSERT_TRUE(widgets::Click("RoughPotOpenWnd/Zone__"));
  EXPECT_FALSE(Shown());
  RoughPotOpenWnd::Instance().Close();  // a second click
  // Runs beyond the five seconds, so a timer still alive after the click would show as a second
  // closing sound.
  Run(6);
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
}

}  // namespace
