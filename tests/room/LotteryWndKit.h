/*
 * Runs the lottery window and its controller against recorders, so that requests, sounds, the
 * waiting cover and popups leave text in the shared Trace. SetUp installs these and small tables.
 * A case then sets Progress, calls Open, clicks widgets by path and plays the server by hand. A
 * draw needs a fixed order: Start, ToPick, a click on a card, Result. Cases clear the Trace
 * between phases to check one at a time.
 */
#pragma once
// The in-room card lottery window at a table of the room base: the window's and the message
// box's shipped layouts, a socket that records the lottery requests, a waiting cover that
// keeps its time-out for the case to fire, recording rewards popup, fish list and music, and
// a lottery table of three tiers (types 1 to 3, needing 100, 500 and 1000) whose option k of
// type t holds item type t * 10 + k (option 3 of type 2 is cost) with the count t * 100 + k.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "AwardPlayKit.h"
#include "popups/WaitingWnd.h"
#include "rewards/LotteryWnd.h"
#include "rewards/LotteryWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/FishShowWndController.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/UIPointer.h"

namespace basetest::lottery {

using awardplay::Strings;

// Both requests report success but bring no answer; the server's side of a draw comes from Start
// and Result.
class LotterySocket : public awardplay::SpecialSocket {
 public:
  bool Request_CMD_C_LotteryStart() override {
    Rec("Socket.LotteryStart");
    return true;
  }
  bool Request_CMD_C_Lottery(const CMD_C_Lottery& cmd) override {
    Rec("Socket.Lottery:" + Num(cmd.iSelectedIndex));
    return true;
  }
};

// The two volumes differ, so a case can tell which level an audio source took.
class LotterySound : public RecSound {
 public:
  void PauseBGM() override { Rec("Sound.Pause"); }
  void UnPauseBGM() override { Rec("Sound.UnPause"); }
  void PlayWndSound(const std::string& name) override { Rec("Sound.Wnd:" + name); }
  float MusicVolume() const override { return 0.25f; }
  float SoundVolume() const override { return 0.75f; }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool delay, TimeOutCallback callback) override {
    Rec("Waiting.Show:" + Num(static_cast<std::int64_t>(timeout)) + (delay ? ",delayed" : ""));
    mTimeOut = std::move(callback);
  }
  void HideWnd() override {
    Rec("Waiting.Hide");
    // A hidden cover can no longer time out, so a set mTimeOut shows that the cover is still up.
    mTimeOut = nullptr;
  }
  TimeOutCallback mTimeOut;
};

class RecPrize : public RewardGettedWndController {
 public:
  void ShowWnd(int t1, std::int64_t n1, int t2, std::int64_t n2, int t3, std::int64_t n3, int t4,
               std::int64_t n4, int t5, std::int64_t n5, int t6, std::int64_t n6,
               GLOBAL::Callback callback) override {
    // The other ten values are joined with a bitwise or, so one nonzero among them adds ",more".
    // An exact match on Prize:35x305 thus also proves a single prize without a callback.
    Rec("Prize:" + Num(t1) + "x" + Num(n1) +
        ((t2 | t3 | t4 | t5 | t6 | n2 | n3 | n4 | n5 | n6) ? ",more" : "") + (callback ? ",callback" : ""));
  }
};

class RecFishList : public FishShowWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Rec("FishList.Show");
    mCallback = std::move(callback);
  }
  // The case calls it to play the list's return to the lottery window.
  GLOBAL::Callback mCallback;
};

class LotteryTest : public awardplay::SpecialPlayTest {
 protected:
  static constexpr int kNeedFish = 10;

  void SetUp() override {
    SpecialPlayTest::SetUp();
    namespace fs = std::filesystem;
    fs::create_directories(mRoot / "builtin/Windows");
    for (const char* name : {"LotteryWndNew", "SysMessageWnd"})
      fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows" / (std::string(name) + ".prefab"),
               mRoot / "builtin/Windows" / (std::string(name) + ".prefab"),
               fs::copy_options::overwrite_existing);
    mSocket = &RoomSocketManager::Install<LotterySocket>();
    SoundManager::Install<LotterySound>();
    mWaiting = &WaitingWndController::Install<RecWaiting>();
    RewardGettedWndController::Install<RecPrize>();
    mFishList = &FishShowWndController::Install<RecFishList>();
    LotteryWndController::Install<LotteryWndController>();
    std::vector<ZR_ConstantConfig> constants(1);
    constants[0].ID = 1;
    constants[0].LotteryNeedFishNum = kNeedFish;
    Put<ZR_ConstantConfigManager>(constants);
    // {0} is the score still missing, {1} the next tier's name and {2} the name of the tier
    // reached.
    std::vector<ZR_StringCfg> texts = {
        {.ID = 800, .Content_ZH = "", .Content_MW = "need {0} for {1}, draw {2}?"},
        {.ID = 807, .Content_ZH = "", .Content_MW = "need {0} for {1}"}};
    // Texts 801 to 806 give each of the six tabs a name, though only three tiers exist.
    for (int t = 1; t <= 6; ++t)
      texts.push_back({.ID = 800 + t, .Content_ZH = "", .Content_MW = "T" + std::to_string(t)});
    Put<ZR_StringCfgManager>(texts);
    PutTiers({100, 500, 1000});
    Trace().clear();
  }

  // Types count from 1 in the order of the needs; an empty list leaves an empty table.
  void PutTiers(const std::vector<int>& needs) {
    std::vector<ZR_LotteryConfig> rows;
    for (std::size_t i = 0; i < needs.size(); ++i) {
      const int t = static_cast<int>(i) + 1;
      ZR_LotteryConfig row;
      row.LotteryType = t;
      row.NeedCumulativeNum = needs[i];
      // The pointers aim into the local row, so it must be filled before push_back copies it.
      int* types[] = {&row.Option1ItemType, &row.Option2ItemType, &row.Option3ItemType,
                      &row.Option4ItemType, &row.Option5ItemType, &row.Option6ItemType};
      std::int64_t* nums[] = {&row.Option1ItemNum, &row.Option2ItemNum, &row.Option3ItemNum,
                              &row.Option4ItemNum, &row.Option5ItemNum, &row.Option6ItemNum};
      for (int k = 1; k <= 6; ++k) {
        *types[k - 1] = t * 10 + k;
        *nums[k - 1] = t * 100 + k;
      }
      // Must follow the loop, which would otherwise write 23 over it; the count stays 203.
      if (t == 2) *types[2] = LotteryWndController::COST_ITEM;
      rows.push_back(row);
    }
    Put<ZR_LotteryConfigManager>(rows);
  }
  // Writes the data only and asks for no redraw, so set it before Open or refresh the panel
  // afterwards.
  static void Progress(std::int32_t fish, std::int64_t score) {
    PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum = fish;
    PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum = score;
  }

  LotteryWndController& Ctl() { return LotteryWndController::Instance(); }
  LotteryWnd& Wnd() { return LotteryWnd::Instance(); }
  LotteryWnd::NormalPanel& Normal() { return Wnd().mNormalPanel; }
  LotteryWnd::DrawPanel& Draw() { return Wnd().mDrawPanel; }

  // The second of steps lets the opening finish. A failed assertion leaves this helper only, not
  // the calling case.
  void Open() {
    Ctl().ShowWnd();
    StepFor(1);
    ASSERT_TRUE(Wnd().isOpened());
  }
  // The extra frame lets a taken click show its effects before the next check.
  static bool Click(const std::string& path) {
    const bool clicked = widgets::Click(path);
    engine::Engine::Tick(kDt);
    return clicked;
  }
  static std::string Label(const engine::Ref<widgets::UILabel>& label) {
    return label.Get() ? label->GetText() : std::string("<none>");
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) {
    return go.Get() && go->GetActiveInHierarchy();
  }
  // The text of the message box on screen, or empty.
  static std::string Box() {
    engine::GameObject* content = widgets::FindUIObject("SysMessageWnd/MessageBox/NormalMsg1/Content");
    if (!content || !content->GetActiveInHierarchy()) return {};
    return content->GetComponent<widgets::UILabel>()->GetText();
  }
  // The counts the six cards show, in card order.
  Strings Cards() {
    Strings out;
    for (const auto& card : Draw().mCards) out.push_back(Active(card.mGo) ? Label(card.mNum) : "-");
    return out;
  }

  // The server's start of a draw of the type, through the room.
  void Start(int type) {
    CMD_S_LotteryStart cmd;
    cmd.wChair = awardplay::kMine;
    cmd.iLotteryType = type;
    // Going through the room also sets the player's mIsFreeLotterying, not just the window's
    // state.
    Room().S_LotteryStart(cmd);
    Step();
  }
  // Lets the cards turn (the start button) and waits for the pick state.
  void ToPick() {
    // Needs a draw fresh from Start; the extra quarter second carries the clock past the turn.
    ASSERT_TRUE(Click("LotteryWndNew/DrawPanel/Background/StartBtn"));
    StepFor(LotteryWnd::DrawPanel::TURN_SECONDS + 0.25);
    ASSERT_EQ(Draw().mStatu, LotteryWnd::DrawPanel::PICKING);
  }
  // Both indexes count from 0 while options count from 1: type 3 with result 4 wins option 5, item
  // 35 with count 305.
  void Result(int type, int selected, int result) {
    CMD_S_Lottery cmd;
    cmd.wChair = awardplay::kMine;
    cmd.iLotteryType = type;
    cmd.iSelectedIndex = selected;
    cmd.iResultIndex = result;
    cmd.lCurFishCoin = 1000;
    Room().S_Lottery(cmd);
    Step();
  }

  RecWaiting* mWaiting = nullptr;
  RecFishList* mFishList = nullptr;
};

}  // namespace basetest::lottery
