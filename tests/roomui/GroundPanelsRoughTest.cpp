// The rough, gem-stone and magic-hunt panels of the function window: the rough pieces, keys,
// merges and pot; the gem-stone ship against the stones held; the magic gold and its slide-in.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "tables/ZR_SeaRoverConfig.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/ItemDropEffectWnd.h"
#include "grounds/RoughInfoWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/FunctionWndKit.h"
#include "roomui/GroundPanelsRough.h"
#include "tasks/GroundGuideWnd.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UISprite.h"

namespace functionwndtest {
namespace {

using W = GroundBaseFunctionWnd;
using Strings = std::vector<std::string>;
using PotData = WebResponse_GetCurRoughPotInfoData;
using KeysData = WebResponse_GetRoughPotRoleNumsData;

// All recorders write to one shared log, so a case can check the order of calls across different
// services, not just that each was made.
void Rec(std::string line) { Calls().push_back(std::move(line)); }

// The rough pot and key reads: each request is kept until the case answers it.
class RecRoughReads : public RoughInfoWndController {
 public:
  void GetCurRoughPotInfo(GLOBAL::Callback callback) override {
    Rec("pot ask");
    mPot.push_back(std::move(callback));
  }
  // The phase goes into the log line, which lets a case prove that the keys were asked for the
  // phase the pot answer carried.
  void GetRoughPotRoleNums(std::int64_t phase, GLOBAL::Callback callback) override {
    Rec("keys ask " + std::to_string(phase));
    mKeys.push_back(std::move(callback));
  }
  // Open requests, oldest first. They pile up until AnswerPot or AnswerKeys takes the front one,
  // so a case decides when, and whether, an answer arrives.
  std::vector<GLOBAL::Callback> mPot, mKeys;
};

class RecMergeEffect : public ZR_FrameForm::ItemDropEffectWnd {
 public:
  // Nothing plays here. The callback is only stored, and the merge request is not sent until
  // FinishMergeEffect runs it. A second effect would overwrite the first callback.
  void ShowRoughMergeEffect(GLOBAL::Callback callback) override {
    Rec("merge effect");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

class RecGuide : public GroundGuideWnd {
 public:
  void FirstEnterClass3GroundGuideRefreshKeyNum(std::int64_t keyNum) override {
    Rec("guide keys " + std::to_string(keyNum));
  }
};

class RoughLinks : public RecLinks {
 public:
  void UpdateRoughPotData(const WebResponse_GetCurRoughPotInfoData& data) override {
    Rec("pot data phase " + std::to_string(data.lPhase));
  }
};

// The rough room: after a merge it pushes the pieces it now holds.
class RoughRoom : public RecRoom {
 public:
  // Calls back into the window controller synchronously, while the merge answer is still being
  // handled. This reproduces the nested refresh that must not start another merge.
  void RoughMergeSuccess() override {
    Rec("room merge success");
    GroundBaseFunctionWndController::Instance().RefreshRoughInfo(
        PlayerDataGLOBAL::ItemNum(141), PlayerDataGLOBAL::ItemNum(142), PlayerDataGLOBAL::ItemNum(143));
  }
};

// Fixture that puts recorders in place of the panel's services and leaves every answer to the
// case. Time moves only through Run and Frames, so each stage between request and answer can be
// inspected.
class GroundPanelsRoughTest : public FunctionWndTest {
 protected:
  void SetUp() override {
    FunctionWndTest::SetUp();
    // Install hands back the instance now in use; the raw pointers kept here are only for reaching
    // the stored callbacks.
    mReads = &RoughInfoWndController::Install<RecRoughReads>();
    mEffect = &ZR_FrameForm::ItemDropEffectWnd::Install<RecMergeEffect>();
    GroundGuideWnd::Install<RecGuide>();
    GroundBaseFunctionWndLinks::Install<RoughLinks>();
    mRoom = std::make_unique<RoughRoom>();
    // The play phase gets a plain pointer to the room, so mRoom has to stay alive for as long as a
    // case may trigger a merge.
    RoomPlayPhase::Instance().mCurrentRoom = mRoom.get();
    // Takes the place of the real send: id and JSON are logged and the reply callback is held for
    // AnswerMerge. The hook captures the fixture, so it must not be called once the fixture is
    // gone.
    WebGLOBAL::GetHooks().SendRoomCommonLogic = [this](std::int32_t id, const std::string& json,
                                                       GLOBAL::Callback callback) {
      Rec("common logic " + std::to_string(id) + " " + json);
      mWebActions.push_back(id);
      mWebCallbacks.push_back(std::move(callback));
    };
  }

  // Plain substring search: a short name also matches longer ones, so "SummonBtn" alone would be
  // found in "SummonBtnDisable". Cases add the widget type where that matters.
  static bool Has(const std::string& dump, const std::string& line) {
    return dump.find(line) != std::string::npos;
  }
  // The calls of the rough panel's services, in order (the window's others left out).
  Strings RoughCalls() {
    // Empties the whole log, including the calls it leaves out, so each check sees only what
    // happened since the previous one. Anything dropped here cannot be asserted later.
    Strings out;
    for (std::string& call : TakeCalls())
      for (const char* prefix : {"pot ", "keys ", "merge ", "guide keys ", "common logic ", "room merge "})
        if (call.rfind(prefix, 0) == 0) {
          // The string is moved out, so the prefix loop has to stop here; going on would test a
          // moved-from string.
          out.push_back(std::move(call));
          break;
        }
    return out;
  }

  // Unchecked downcasts from the panel base to the concrete type. They hold only while the window
  // creates exactly these classes for these members.
  W::RoughInfo& Rough() { return static_cast<W::RoughInfo&>(*Wnd().mRoughInfo); }
  W::GemStoneInfo& Gem() { return static_cast<W::GemStoneInfo&>(*Wnd().mGemStoneInfo); }
  W::MagicHuntInfo& Magic() { return static_cast<W::MagicHuntInfo&>(*Wnd().mMagicHuntInfo); }

  // Builds a successful answer: the flag first, then the data. A failed one is written as {false},
  // with no data at all.
  static GLOBAL::Params Pot(std::int64_t phase, std::int64_t num) {
    auto data = std::make_shared<PotData>();
    data->lPhase = phase;
    data->RoughPotNum = num;
    return {true, data};
  }
  static GLOBAL::Params Keys(std::int64_t phase, int keys) {
    auto data = std::make_shared<KeysData>();
    data->lPhase = phase;
    // Only the number of records counts for these cases: two default records give the label X2.
    data->Records.resize(keys);
    return {true, data};
  }
  // Answers the oldest pot request still open.
  void AnswerPot(const GLOBAL::Params& params) {
    ASSERT_FALSE(mReads->mPot.empty());
    // The callback is taken out of the list before it runs, because it may issue a new request and
    // append to the same vector.
    GLOBAL::Callback callback = std::move(mReads->mPot.front());
    mReads->mPot.erase(mReads->mPot.begin());
    callback(params);
  }
  void AnswerKeys(const GLOBAL::Params& params) {
    // A failed ASSERT leaves only this helper, not the calling case, which then runs on with the
    // failure already recorded.
    ASSERT_FALSE(mReads->mKeys.empty());
    GLOBAL::Callback callback = std::move(mReads->mKeys.front());
    mReads->mKeys.erase(mReads->mKeys.begin());
    callback(params);
  }
  void FinishMergeEffect() {
    ASSERT_TRUE(mEffect->mCallback);
    GLOBAL::Callback callback = std::move(mEffect->mCallback);
    // A moved-from callback is not guaranteed to be empty, so it is cleared by hand. Finishing
    // twice without a new effect then fails the assertion above.
    mEffect->mCallback = nullptr;
    callback({});
  }
  void AnswerMerge(std::uint32_t code, const std::string& data) {
    ASSERT_FALSE(mWebCallbacks.empty());
    // Takes the newest request, unlike the pot and key helpers, which take the oldest.
    GLOBAL::Callback callback = std::move(mWebCallbacks.back());
    mWebCallbacks.pop_back();
    callback(WebGLOBAL::ReplyParams(code, data));
  }
  // Enters the rough ground holding these pieces; the pot (phase 7) and the keys answer.
  void EnterRough(std::int64_t a, std::int64_t b, std::int64_t c, int keys = 0, std::int64_t pot = 5000) {
    // The order matters. The pieces must be held before the panel reads them, and the keys are
    // only asked for once the pot has answered, so AnswerKeys would find nothing if it came first.
    // With a full set, the key answer also starts the merge effect.
    Items({{141, a}, {142, b}, {143, c}});
    Enter(3);
    AnswerPot(Pot(7, pot));
    AnswerKeys(Keys(7, keys));
  }
  std::vector<std::int64_t> Pieces() {
    return {PlayerDataGLOBAL::ItemNum(141), PlayerDataGLOBAL::ItemNum(142), PlayerDataGLOBAL::ItemNum(143)};
  }

  // Three ships with ids 1 to 3 costing 100, 300 and 500 of item 161. Call it before Enter(4),
  // which already pushes the stored ship and shows its cost.
  void Ships() {
    std::vector<ZR_SeaRoverConfig> rows(3);
    const std::int64_t costs[3] = {100, 300, 500};
    for (int i = 0; i < 3; ++i) {
      rows[i].ID = i + 1;
      rows[i].ConsumeItemType = 161;
      rows[i].ConsumeItemNum = costs[i];
    }
    Put<ZR_SeaRoverConfigManager>(rows);
  }

  RecRoughReads* mReads = nullptr;
  RecMergeEffect* mEffect = nullptr;
};

// --- rough ---

TEST_F(GroundPanelsRoughTest, EnteringAsksThePotThenTheKeysOfItsPhaseAndShowsThePieces) {
  Items({{141, 0}, {142, 5}, {143, 5}});
  Enter(3);
  EXPECT_EQ(RoughCalls(), (Strings{"pot ask"}));
  EXPECT_FALSE(Visible("RoughInfo"));  // waits for the keys
  AnswerPot(Pot(7, 5000));
  EXPECT_EQ(RoughCalls(), (Strings{"pot data phase 7", "keys ask 7"}));
  EXPECT_FALSE(Visible("RoughInfo"));
  AnswerKeys(Keys(7, 2));
  EXPECT_EQ(RoughCalls(), (Strings{"guide keys 2"}));  // 0/5/5: no merge
  ASSERT_TRUE(Visible("RoughInfo"));
  EXPECT_EQ(Text("RoughInfo/MoveObj/Rough1/ShuZi"), "[b]0[/b]");
  EXPECT_EQ(Text("RoughInfo/MoveObj/Rough2/ShuZi"), "[b]5[/b]");
  EXPECT_EQ(Text("RoughInfo/MoveObj/Keys/ShuZi"), "[b]X2[/b]");
  EXPECT_FALSE(On("RoughInfo/MoveObj/Active"));
  // The slide state is 4 right after the panel is shown and 1 once it rests at y 0, which 0.4
  // seconds is enough to reach.
  EXPECT_EQ(Rough().mSlide.mMoveStatu, 4);
  Run(0.4);
  const std::string dump = Dump();
  EXPECT_TRUE(Has(dump, "RoughInfo/MoveObj/JackpotInfo/ShuZi UILabel \"5000\"")) << dump;
  EXPECT_TRUE(Has(dump, "RoughInfo/MoveObj/Rough1/ShuZi UILabel \"0\"")) << dump;
  EXPECT_TRUE(Has(dump, "RoughInfo/MoveObj/Keys/ShuZi UILabel \"X2\"")) << dump;
  EXPECT_FALSE(Has(dump, "RoughInfo/MoveObj/Active")) << dump;
  EXPECT_FALSE(Has(dump, "KeyAddEffectInit")) << dump;
  EXPECT_EQ(Rough().mSlide.mMoveStatu, 1);
  EXPECT_EQ(Node("RoughInfo/MoveObj")->GetLocalPosition().y, 0);
  EXPECT_EQ(Wnd().GetRoughInfoJackPotText(), "5000");
  EXPECT_TRUE(mWebActions.empty());
}

// The count is the smallest of the three pieces, capped at 100. For 250/120/300 the smallest is
// 120, so 100 is sent; for 3/101/2 it is 2, although one piece alone exceeds the cap.
TEST_F(GroundPanelsRoughTest, AFullSetPlaysTheEffectThenAsksForAtMostAHundredMerges) {
  struct Case {
    std::int64_t a, b, c;
    const char* request;
  };
  const Case cases[] = {
      {1, 1, 1, "{\"Count\":1}"}, {250, 120, 300, "{\"Count\":100}"}, {3, 101, 2, "{\"Count\":2}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    EnterRough(c.a, c.b, c.c);
    // The effect starts before the guide hears of the keys, so the refresh with its merge check
    // comes first in the handling of the key answer.
    EXPECT_EQ(RoughCalls(),
              (Strings{"pot ask", "pot data phase 7", "keys ask 7", "merge effect", "guide keys 0"}));
    EXPECT_TRUE(On("RoughInfo/MoveObj/Active"));
    EXPECT_TRUE(mWebActions.empty());  // the effect plays first
    FinishMergeEffect();
    EXPECT_EQ(RoughCalls(), (Strings{std::string("common logic 1017 ") + c.request}));
    // The merge request is left unanswered, so the window is hidden and every stored callback
    // dropped. Otherwise the next round could answer a request belonging to this one.
    Ctl().HideWnd();
    mWebActions.clear();
    mWebCallbacks.clear();
    mReads->mPot.clear();
    mReads->mKeys.clear();
    TakeCalls();
  }
}

TEST_F(GroundPanelsRoughTest, MergeAnswerTakesThePiecesAddsTheKeysAndItsOwnRefreshStartsNoSecondMerge) {
  EnterRough(250, 120, 300, 1);
  FinishMergeEffect();
  TakeCalls();
  AnswerMerge(0, R"({"Count":100,"Rewards":[],"KeyNums":[11,12,13]})");
  // 100 merges take 100 of each piece: 250, 120 and 300 become 150, 20 and 200.
  EXPECT_EQ(Pieces(), (std::vector<std::int64_t>{150, 20, 200}));
  // The room recounted and pushed 150/20/200: a full set, yet no merge while this one ends.
  EXPECT_EQ(RoughCalls(), (Strings{"room merge success"}));
  EXPECT_EQ(Text("RoughInfo/MoveObj/Rough1/ShuZi"), "[b]150[/b]");
  EXPECT_EQ(Text("RoughInfo/MoveObj/Rough2/ShuZi"), "[b]20[/b]");
  // One key was held and KeyNums lists three, so the label goes to X4 and the floating text shows
  // +3. The entries are counted, not summed.
  EXPECT_EQ(Text("RoughInfo/MoveObj/Keys/ShuZi"), "[b]X4[/b]");
  EXPECT_FALSE(Rough().mMergeing);
  ASSERT_TRUE(Visible("RoughInfo/MoveObj/KeyAddEffectInit"));
  EXPECT_EQ(Text("RoughInfo/MoveObj/KeyAddEffectInit"), "[b]+3[/b]");
  Run(1.1);  // the position tween's second, in real time
  EXPECT_FALSE(Visible("RoughInfo/MoveObj/KeyAddEffectInit"));
  // The next push that still shows a full set starts one.
  Ctl().RefreshRoughInfo(150, 20, 200);
  EXPECT_EQ(RoughCalls(), (Strings{"merge effect"}));
  FinishMergeEffect();
  // The smallest of 150, 20 and 200 is 20, below the cap, so all 20 are requested.
  EXPECT_EQ(RoughCalls(), (Strings{"common logic 1017 {\"Count\":20}"}));
}

TEST_F(GroundPanelsRoughTest, MergeAnswersNeverTakeAPieceBelowZeroAndAFailureChangesNothing) {
  EnterRough(1, 1, 1);
  FinishMergeEffect();
  // The answer claims 5 merges while only one of each piece is held. The counts stop at 0 instead
  // of going to -4.
  AnswerMerge(0, R"({"Count":5,"Rewards":[],"KeyNums":[]})");
  EXPECT_EQ(Pieces(), (std::vector<std::int64_t>{0, 0, 0}));
  EXPECT_EQ(Text("RoughInfo/MoveObj/Keys/ShuZi"), "[b]X0[/b]");  // no keys, no "+0"
  EXPECT_FALSE(Visible("RoughInfo/MoveObj/KeyAddEffectInit"));

  // Refused or lost: counts stay and the next full set tries again.
  Items({{141, 2}, {142, 2}, {143, 2}});
  TakeCalls();
  Ctl().RefreshRoughInfo(2, 2, 2);
  FinishMergeEffect();
  AnswerMerge(7, "");
  EXPECT_EQ(Pieces(), (std::vector<std::int64_t>{2, 2, 2}));
  // The flag has to be cleared on refusal as well, since a merge still marked as running would
  // block the following ones.
  EXPECT_FALSE(Rough().mMergeing);
}

// One of each piece is held, so any push that was accepted would log "merge effect". Its absence
// shows that pushes are dropped both before the pot answer and between it and the key answer.
TEST_F(GroundPanelsRoughTest, PiecesPushedBeforeTheKeyAnswerAreIgnored) {
  Items({{141, 1}, {142, 1}, {143, 1}});
  Enter(3);
  Ctl().RefreshRoughInfo(1, 1, 1);
  AnswerPot(Pot(7, 5000));
  Ctl().RefreshRoughInfo(1, 1, 1);
  EXPECT_FALSE(Visible("RoughInfo"));
  EXPECT_EQ(RoughCalls(), (Strings{"pot ask", "pot data phase 7", "keys ask 7"}));
  // A failed key answer leaves the panel hidden.
  AnswerKeys({false});
  // Even after the key request has failed, a push neither shows the panel nor starts a merge.
  Ctl().RefreshRoughInfo(1, 1, 1);
  EXPECT_FALSE(Visible("RoughInfo"));
  EXPECT_TRUE(RoughCalls().empty());
}

TEST_F(GroundPanelsRoughTest, FirstPotIsSetAtOnceLaterOnesRollOverFiveSecondsAndPollsFollowEveryAnswer) {
  EnterRough(0, 0, 0, 0, 1000);
  EXPECT_EQ(Text("RoughInfo/MoveObj/JackpotInfo/ShuZi"), "1000");
  EXPECT_EQ(Rough().mJackpotMoveStatu, 0);
  TakeCalls();
  // The next poll is due five seconds after the answer: nothing at 4.9, one request by 5.1.
  Run(4.9);
  EXPECT_TRUE(RoughCalls().empty());
  Run(0.2);
  EXPECT_EQ(RoughCalls(), (Strings{"pot ask"}));
  // A failed poll still schedules the next.
  AnswerPot({false});
  Run(5.1);
  EXPECT_EQ(RoughCalls(), (Strings{"pot ask"}));
  AnswerPot(Pot(7, 100'000'007));
  EXPECT_EQ(Text("RoughInfo/MoveObj/JackpotInfo/ShuZi"), "1000");  // rolls from the figure shown
  EXPECT_EQ(Rough().mJackpotMoveStatu, 1);
  Run(2.5);
  const std::int64_t mid = std::stoll(Text("RoughInfo/MoveObj/JackpotInfo/ShuZi"));
  // Half of the five seconds has passed, so the figure should be near 50 million. The wide bounds
  // allow for frame steps and keep it between 2^25 and 2^26, where the check on multiples of 4
  // applies.
  EXPECT_GT(mid, 40'000'000);
  EXPECT_LT(mid, 60'000'000);
  EXPECT_EQ(mid % 4, 0);  // single precision: between 2^25 and 2^26 only multiples of 4
  Run(2.6);
  // Single precision cannot hold 100000007; its neighbours there are 8 apart, the nearest being
  // 100000008. The exact text therefore shows that the roll ends by writing the integer target,
  // not the last interpolated value.
  EXPECT_EQ(Text("RoughInfo/MoveObj/JackpotInfo/ShuZi"), "100000007");  // the target itself
  EXPECT_EQ(Rough().mJackpotMoveStatu, 0);
}

TEST_F(GroundPanelsRoughTest, ANewPhaseResetsTheKeysToNought) {
  EnterRough(0, 0, 0, 3);
  EXPECT_EQ(Text("RoughInfo/MoveObj/Keys/ShuZi"), "[b]X3[/b]");
  Run(5.1);
  AnswerPot(Pot(7, 6000));  // same phase
  EXPECT_EQ(Text("RoughInfo/MoveObj/Keys/ShuZi"), "[b]X3[/b]");
  Run(5.1);
  TakeCalls();
  AnswerPot(Pot(8, 10));
  // No "keys ask 8" follows: a new phase sets the count to zero locally without reading the keys
  // again.
  EXPECT_EQ(RoughCalls(), (Strings{"pot data phase 8"}));
  EXPECT_EQ(Text("RoughInfo/MoveObj/Keys/ShuZi"), "[b]X0[/b]");
  EXPECT_EQ(Rough().mPhase, 8);
  EXPECT_EQ(Rough().mRoughKeyNum, 0);
}

TEST_F(GroundPanelsRoughTest, AnswersAfterHideAreIgnoredAndNoPollFollows) {
  // Two of each piece make a full set, so an effect is already running when the window is hidden,
  // and the poll below adds an open pot request. Both are then answered late.
  EnterRough(2, 2, 2, 1);
  TakeCalls();
  Run(5.1);
  ASSERT_EQ(RoughCalls(), (Strings{"pot ask"}));
  Ctl().HideWnd();
  Frames(1);
  EXPECT_FALSE(Rough().mMergeing);
  FinishMergeEffect();
  AnswerPot(Pot(9, 1));
  EXPECT_TRUE(mWebActions.empty());
  // Longer than the five-second interval, so a poll scheduled by the late answer would show up
  // here.
  Run(6);
  EXPECT_TRUE(RoughCalls().empty());
  EXPECT_EQ(Rough().mPhase, 7);
  EXPECT_EQ(Wnd().GetRoughInfoJackPotText(), "0");  // the window is hidden
  // Back on another ground: a late key answer shows nothing.
  Enter(5);
  // Calls the handler directly, as there is no open request left. The panel itself has to notice
  // that ground 5 is not its own.
  Rough().RGetCurRoughPotRoleNumsCallback(Keys(7, 4));
  EXPECT_FALSE(Visible("RoughInfo"));
  EXPECT_TRUE(RoughCalls().empty());
}

TEST_F(GroundPanelsRoughTest, ButtonsSendCommandEighteen) {
  EnterRough(0, 0, 0);
  TakeCalls();
  Click("RoughInfo/MoveObj/OpenBtn");
  Click("RoughInfo/MoveObj/ToplistBtn");
  Click("RoughInfo/MoveObj/TipsBtn");
  // Each button hides the warhead before sending its own command. The full log is compared because
  // RoughCalls would filter these lines out.
  EXPECT_EQ(TakeCalls(), (Strings{"warhead hide", "rough info", "warhead hide", "rough toplist",
                                  "warhead hide", "ground tips 3"}));
}

// --- gem stone ---

TEST_F(GroundPanelsRoughTest, GemStoneShipFirstSlidesHiddenThenTheStonesShowIt) {
  Ships();
  Enter(4);  // the controller pushes the stored ship (1)
  // Knowing the ship is not enough to show the panel; it stays hidden until a stone count arrives,
  // though its slide state and cost label are already set.
  EXPECT_FALSE(Visible("GemStoneInfo"));
  EXPECT_EQ(Gem().mSlide.mMoveStatu, 4);
  EXPECT_EQ(Gem().mCurIndex, 1);
  EXPECT_EQ(Text("GemStoneInfo/MoveObj/ChuanBtn/Num"), "[b]100[/b]");
  // One stone short of the cost of 100, the closest value that must still leave the summon button
  // disabled.
  Ctl().RefreshGemStoneInfo2(99);
  ASSERT_TRUE(Visible("GemStoneInfo"));
  EXPECT_FALSE(On("GemStoneInfo/MoveObj/SummonBtn"));
  EXPECT_TRUE(On("GemStoneInfo/MoveObj/SummonBtnDisable"));
  EXPECT_FALSE(On("GemStoneInfo/MoveObj/Active"));
  EXPECT_EQ(Text("GemStoneInfo/MoveObj/Bar/ShuZi"), "99/100");
}

TEST_F(GroundPanelsRoughTest, GemStoneCostJustMetAndMoreThanTheCost) {
  Ships();
  Enter(4);
  struct Case {
    std::int64_t have;
    const char* label;
    double ratio;
  };
  for (const Case& c : {Case{100, "100/100", 1.0}, Case{250, "250/100", 2.5}}) {
    SCOPED_TRACE(c.have);
    Ctl().RefreshGemStoneInfo2(c.have);
    EXPECT_TRUE(On("GemStoneInfo/MoveObj/SummonBtn"));
    EXPECT_FALSE(On("GemStoneInfo/MoveObj/SummonBtnDisable"));
    EXPECT_TRUE(On("GemStoneInfo/MoveObj/Active"));
    EXPECT_EQ(Text("GemStoneInfo/MoveObj/Bar/ShuZi"), c.label);
    // The stored ratio is not capped, so 250 of 100 gives 2.5, while the progress bar itself stops
    // at 1.
    EXPECT_DOUBLE_EQ(Gem().mBarRatio, c.ratio);
    EXPECT_FLOAT_EQ(Node("GemStoneInfo/MoveObj/Bar")->GetComponent<widgets::UIProgressBar>()->GetValue(), 1);
  }
  Run(0.4);
  const std::string dump = Dump();
  EXPECT_TRUE(Has(dump, "GemStoneInfo/MoveObj/ChuanBtn/Icon UISprite JuniorShip1")) << dump;
  EXPECT_TRUE(Has(dump, "GemStoneInfo/MoveObj/SummonBtn UIButton")) << dump;
  EXPECT_FALSE(Has(dump, "SummonBtnDisable")) << dump;
  EXPECT_TRUE(Has(dump, "GemStoneInfo/MoveObj/Bar UIProgressBar fn_bar_bg value=1.00")) << dump;
  EXPECT_TRUE(Has(dump, "GemStoneInfo/MoveObj/Bar/ShuZi UILabel \"250/100\"")) << dump;
}

TEST_F(GroundPanelsRoughTest, ChangingTheShipRereadsItsCostAndSlidesNothing) {
  Ships();
  Enter(4);
  Ctl().RefreshGemStoneInfo2(250);
  Run(0.4);
  ASSERT_EQ(Gem().mSlide.mMoveStatu, 1);
  TakeCalls();
  Click("GemStoneInfo/MoveObj/ChuanChangeBtn");
  EXPECT_EQ(Gem().mCurIndex, 2);
  EXPECT_EQ(Gem().mSlide.mMoveStatu, 1);
  EXPECT_EQ(Node("GemStoneInfo/MoveObj")->GetLocalPosition().y, 0);
  EXPECT_EQ(Node("GemStoneInfo/MoveObj/ChuanBtn/Icon")->GetComponent<widgets::UISprite>()->GetSpriteName(),
            "JuniorShip2");
  EXPECT_EQ(Text("GemStoneInfo/MoveObj/ChuanBtn/Num"), "[b]300[/b]");
  // The 250 stones held are kept and compared with the new cost of 300, so a ship that could be
  // summoned for 100 no longer can.
  EXPECT_EQ(Text("GemStoneInfo/MoveObj/Bar/ShuZi"), "250/300");
  EXPECT_FALSE(On("GemStoneInfo/MoveObj/SummonBtn"));
  EXPECT_TRUE(On("GemStoneInfo/MoveObj/SummonBtnDisable"));
  EXPECT_TRUE(Visible("GemStoneInfo"));
}

TEST_F(GroundPanelsRoughTest, AShipWithoutARowChangesNothing) {
  Ships();
  Enter(4);
  Ctl().RefreshGemStoneInfo2(250);
  // No row has id 9. If the call were applied in part, the count of 1 would replace the 250 in the
  // label.
  Gem().RefreshNum(9, 1);
  EXPECT_EQ(Text("GemStoneInfo/MoveObj/Bar/ShuZi"), "250/100");
  EXPECT_TRUE(On("GemStoneInfo/MoveObj/SummonBtn"));
}

// --- magic hunt ---

TEST_F(GroundPanelsRoughTest, ASecondMagicGoldPushWithinTheSlideLetsItArrive) {
  Enter(11);
  EXPECT_FALSE(Visible("MagicHuntInfo"));
  Ctl().RefreshMagicHuntInfo(500);
  ASSERT_TRUE(Visible("MagicHuntInfo"));
  EXPECT_EQ(Magic().mSlide.mMoveStatu, 2);
  EXPECT_FLOAT_EQ(Node("MagicHuntInfo/MoveObj")->GetLocalPosition().y, 130);
  Run(0.15);
  const float half = Node("MagicHuntInfo/MoveObj")->GetLocalPosition().y;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 130);
  Ctl().RefreshMagicHuntInfo(600);
  // No time passes between the two readings, so exact equality is right: a restarted slide would
  // have jumped back to 130.
  EXPECT_EQ(Node("MagicHuntInfo/MoveObj")->GetLocalPosition().y, half);  // not restarted
  // Together 0.35 seconds since the first push, by which time the slide has arrived even though a
  // second push came on the way.
  Run(0.2);
  EXPECT_EQ(Magic().mSlide.mMoveStatu, 1);
  EXPECT_EQ(Node("MagicHuntInfo/MoveObj")->GetLocalPosition().y, 0);
  EXPECT_TRUE(Has(Dump(), "MagicHuntInfo/MoveObj/MyMagicGold/Num UILabel \"600\""));
  // Later pushes only change the label.
  Ctl().RefreshMagicHuntInfo(700);
  EXPECT_EQ(Magic().mSlide.mMoveStatu, 1);
  EXPECT_EQ(Text("MagicHuntInfo/MoveObj/MyMagicGold/Num"), "700");
}

TEST_F(GroundPanelsRoughTest, PanelsOfOtherGroundsAndTheMatchGroundStayHidden) {
  Ships();
  Enter(3);
  Ctl().RefreshMagicHuntInfo(5);
  // These calls bypass the controller, so the panels must check the current ground themselves and
  // not rely on being called only on their own.
  Magic().Refresh(5);
  Gem().RefreshNum(1, 100);
  EXPECT_FALSE(Visible("MagicHuntInfo"));
  EXPECT_FALSE(Visible("GemStoneInfo"));
  Ctl().HideWnd();
  Frames(1);
  Enter(100);
  for (W::GroundPanel* p : {Wnd().mRoughInfo.get(), Wnd().mGemStoneInfo.get(), Wnd().mMagicHuntInfo.get()})
    EXPECT_FALSE(p->mShowFlag);
  Rough().Refresh(1, 1, 1, 0);
  Gem().RefreshNum(1, 100);
  Magic().Refresh(5);
  const std::string dump = Dump();
  // The bare node names match any path containing them, so not even a child of these panels may
  // appear in the dump.
  for (const char* node : {"RoughInfo", "GemStoneInfo", "MagicHuntInfo"})
    EXPECT_FALSE(Has(dump, node)) << dump;
}

TEST_F(GroundPanelsRoughTest, TheCountDownRunsOnTheThreeGrounds) {
  Ships();
  for (int ground : {3, 4, 11}) {
    SCOPED_TRACE(ground);
    Enter(ground);
    // No pot answer, stone count or magic gold has come, so the panels are still hidden. The
    // countdown label is written all the same.
    Frames(1);
    // The expected text comes from the window's own function, so the case checks where the
    // countdown appears, not its value.
    const std::string text = W::ToplistLessTimeText();
    const char* path = ground == 3   ? "RoughInfo/MoveObj/ToplistBtn/Time"
                       : ground == 4 ? "GemStoneInfo/MoveObj/ToplistBtn/Time"
                                     : "MagicHuntInfo/MoveObj/ToplistBtn/Time";
    EXPECT_EQ(Text(path), text);
    Ctl().HideWnd();
    Frames(1);
  }
}

}  // namespace
}  // namespace functionwndtest
