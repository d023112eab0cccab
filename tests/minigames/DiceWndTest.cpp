// The dice window on the manual clock with a recording room socket: the opening, the choice's
// count-down and time-out, the guess and its shake, results during and after the shake, the
// win and loss timelines, Again, the closes with and without a held reward, the wait bound for
// a lost bet, the button light, the labels and the music held while the window shows.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Armature.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "minigames/DiceWndController.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayPhase.h"
#include "support/ClientKit.h"
#include "support/EngineTest.h"
#include "tables/ZR_ConstantConfig.h"
#include "update/ZR_VersionManager.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

Strings& Calls() {
  static Strings calls;
  return calls;
}

class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

class RecSound : public SoundManager {
 public:
  void PauseBGM() override { Calls().push_back("PauseBGM"); }
  void UnPauseBGM() override {
    Calls().push_back(std::string("UnPauseBGM") + (DiceWndController::Instance().IsShow() ? " shown" : ""));
  }
  void PlayWndSound(const std::string& name) override { Calls().push_back("Sound:" + name); }
  float MusicVolume() const override { return 0.25f; }
  float SoundVolume() const override { return mSound; }
  float mSound = 0.75f;
};

class RecPhase : public RoomPlayPhase {
 public:
  void DiceFinished() override {
    Calls().push_back(std::string("DiceFinished") + (DiceWndController::Instance().IsShow() ? " shown" : ""));
  }
};

class RecSocket : public RoomSocketManager {
 public:
  bool Request_CMD_C_DiceFish_Bet(std::int32_t betType) override {
    Calls().push_back("Bet:" + std::to_string(betType));
    return true;
  }
};

class DiceWndTest : public engine::testing::EngineTest {
 protected:
  static constexpr double kDt = 1.0 / 64;  // exact in binary

  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    widgets::InstallToolkit();
    mRoot = clientkit::MakeDataDir("fishdice-");
    fs::create_directories(mRoot / "builtin/Windows");
    fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows/DiceWnd.prefab",
             mRoot / "builtin/Windows/DiceWnd.prefab", fs::copy_options::overwrite_existing);
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    GLOBAL::ShowSplashCompeny = false;
    SetMaxDiceCount(3);
    ZR_VersionManager::Install<StillVersion>();
    mSound = &SoundManager::Install<RecSound>();
    RoomPlayPhase::Install<RecPhase>();
    RoomSocketManager::Install<RecSocket>();
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Step();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::SetLogSink({});
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  void SetMaxDiceCount(int n) {
    ZR_ConstantConfig row;
    row.ID = 1;
    row.MaxDiceCount = n;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({row});
    clientkit::ServeTables(mTables);  // the entry object's start-up points the parser elsewhere
    ZR_ConstantConfigManager::Instance().LoadTable();
  }

  static void Step() { engine::Engine::Tick(kDt); }
  // Frames until `seconds` more of the frame clock have passed.
  static void StepFor(double seconds) {
    const double end = engine::Time::time() + seconds - kDt / 2;
    while (engine::Time::time() < end) Step();
  }
  static DiceWndController& Ctl() { return DiceWndController::Instance(); }
  static DiceWnd& W() { return DiceWnd::Instance(); }
  static int State() { return W().mWndAniStatu; }
  static std::string Text(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l.Get()->GetText() : "?"; }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->GetActiveSelf(); }
  static bool Enabled(const engine::Ref<engine::BoxCollider>& c) { return c.Get() && c.Get()->IsEnabled(); }
  static std::string Face() { return W().mDiceIcon.Get()->GetSpriteName(); }
  static std::string Anim() { return W().mWndAniCon.Get()->GetCurrentStateName(); }
  static Strings Take() { return clientkit::Take(Calls()); }
  static Strings Bets() {
    Strings out;
    for (const std::string& c : Calls())
      if (c.rfind("Bet:", 0) == 0) out.push_back(c);
    return out;
  }

  // Opens the game as the room does, with a counting callback, and lets the intro run out.
  void Open(std::int64_t start = 400, int face = 3) {
    Ctl().ShowWnd(start, 1, face, [this](const GLOBAL::Params& p) {
      ++mCallbacks;
      mCallbackArgs = p.size();
    });
    StepFor(DiceWnd::INTRO_SECONDS);
    ASSERT_EQ(State(), DiceWnd::STATE_CHOICE);
  }
  static CMD_S_DiceFish_Bet Result(int result, std::int64_t value, int count) {
    CMD_S_DiceFish_Bet r;
    r.iBetType = 1;
    r.iBetResult = result;
    r.lBetValue = value;
    r.iBetCount = count;
    return r;
  }
  static bool ClickPanel2(const std::string& path) { return widgets::Click("DiceWnd/Panel2/" + path); }

  fs::path mRoot;
  std::map<std::string, std::string> mTables;
  RecSound* mSound = nullptr;
  int mCallbacks = 0;
  std::size_t mCallbackArgs = 99;
};

// The reward label's text of the system, two spaces before the number.
std::string Reward(std::int64_t n) {
  return "\xE1\x80\xB1\xE1\x80\x98\xE1\x80\xAC\xE1\x80\x94\xE1\x80\x95\xE1\x80\xB9\xE1\x80\x85\xE1\x80\xB9  " +
         std::to_string(n);
}

TEST_F(DiceWndTest, ShowingFillsTheOpeningLabelsHoldsTheMusicAndTheGuns) {
  Ctl().ShowWnd(1234567, 1, 5);
  EXPECT_TRUE(Ctl().IsShow());
  EXPECT_FALSE(RoomPlayPhase::CanIFire());
  EXPECT_EQ(Ctl().mChooseResult, -1);
  EXPECT_EQ(Text(W().mRewardLabel), Reward(1234567));  // plain digits
  EXPECT_EQ(Text(W().mCurRoundLabel), "1/3");
  EXPECT_EQ(Face(), "resulticon_5");
  EXPECT_EQ(Take(), (Strings{"Sound:open2", "PauseBGM"}));
  // The music sources take the music volume, the count-down and button the sound volume.
  DiceWnd::SoundControl& s = W().mSoundControl;
  for (auto* a : {&s.mBg, &s.mShake, &s.mWin, &s.mLose}) EXPECT_FLOAT_EQ(a->Get()->GetVolume(), 0.25f);
  for (auto* a : {&s.mCountDown, &s.mBtn}) EXPECT_FLOAT_EQ(a->Get()->GetVolume(), 0.75f);
  // Drawing orders from the window's depth.
  const int d = W().depth() * 100;
  engine::GameObject* root = W().wndNode();
  auto panelOrder = [root](const char* name) {
    return Panel::FindChildObj(name, root, true)->GetComponent<widgets::UIPanel>()->GetSortingOrder();
  };
  auto armOrder = [root](const char* name) {
    return Panel::FindChildObj(name, root, true)->GetComponent<engine::Armature>()->GetSortingOrder();
  };
  auto fxOrder = [root](const char* name) {
    return Panel::FindChildObj(name, root, true)->GetComponent<engine::Renderer>()->GetSortingOrder();
  };
  EXPECT_EQ(root->GetComponent<widgets::UIPanel>()->GetSortingOrder(), d);
  EXPECT_EQ(armOrder("06HaiCao"), d + 1);
  EXPECT_EQ(armOrder("03ShangHu"), d + 2);
  EXPECT_EQ(panelOrder("Panel1"), d + 4);
  EXPECT_EQ(armOrder("05ShanHu2"), d + 5);
  EXPECT_EQ(armOrder("Magician"), d + 6);
  EXPECT_EQ(panelOrder("Panel2"), d + 7);
  EXPECT_EQ(armOrder("BlueButton1"), d + 8);
  EXPECT_EQ(panelOrder("TipsPanel"), d + 9);
  EXPECT_EQ(panelOrder("WinEffect"), d + 10);
  EXPECT_EQ(fxOrder("JJY_baojinbi (4)"), d + 11);
  EXPECT_EQ(panelOrder("Ying_UI"), d + 12);
  EXPECT_EQ(panelOrder("Shu_UI"), d + 15);
  EXPECT_EQ(fxOrder("jiujijin_jinbifaguang_2"), d + 15);
}

TEST_F(DiceWndTest, TheChoiceCountsDownAndTicksAtThreeSecondsAndLess) {
  Ctl().ShowWnd(400, 1, 3);
  // A long tick clip, so that every play stays listed.
  W().mSoundControl.mCountDown.Get()->SetClip("tick", 100);
  StepFor(1.4);
  EXPECT_EQ(State(), DiceWnd::STATE_INTRO);
  EXPECT_FALSE(Active(W().mCoundDown));
  StepFor(0.1);
  EXPECT_EQ(State(), DiceWnd::STATE_CHOICE);
  EXPECT_TRUE(Active(W().mCoundDown));
  EXPECT_EQ(Text(W().mCountDownLabel), "15S");
  StepFor(0.5);
  EXPECT_EQ(Text(W().mCountDownLabel), "15S");  // the ceiling of 14.5
  StepFor(0.55);
  EXPECT_EQ(Text(W().mCountDownLabel), "14S");
  EXPECT_TRUE(W().mSoundControl.mCountDown.Get()->GetOneShots().empty());
  StepFor(11);
  EXPECT_EQ(Text(W().mCountDownLabel), "3S");
  EXPECT_EQ(W().mSoundControl.mCountDown.Get()->GetOneShots().size(), 1u);
  StepFor(1);
  EXPECT_EQ(Text(W().mCountDownLabel), "2S");
  EXPECT_EQ(W().mSoundControl.mCountDown.Get()->GetOneShots().size(), 2u);
  // Without sound volume the tick stays silent.
  mSound->mSound = 0;
  StepFor(1);
  EXPECT_EQ(Text(W().mCountDownLabel), "1S");
  EXPECT_EQ(W().mSoundControl.mCountDown.Get()->GetOneShots().size(), 2u);
}

TEST_F(DiceWndTest, TheChoicesTimeOutActsAsAClosePress) {
  struct Case {
    int maxCount;
    Strings bets;  // what the time-out sends
  };
  // A reward held and rounds left: a cash-out; the last round: a plain close.
  for (const Case& c : std::vector<Case>{{3, {"Bet:0"}}, {1, {}}}) {
    SCOPED_TRACE(c.maxCount);
    SetMaxDiceCount(c.maxCount);
    mCallbacks = 0;
    Open();
    Take();
    StepFor(DiceWnd::CHOICE_SECONDS - 0.1);
    EXPECT_TRUE(Ctl().IsShow());
    StepFor(0.15);
    EXPECT_FALSE(Ctl().IsShow());
    EXPECT_FALSE(Active(W().mCoundDown));
    EXPECT_EQ(Bets(), c.bets);
    EXPECT_EQ(mCallbacks, 1);
    EXPECT_EQ(mCallbackArgs, 0u);
    // The music resumes only once the window is gone, and the seat's play ends.
    Strings tail(Calls().end() - 3, Calls().end());
    EXPECT_EQ(tail, (Strings{"Sound:close1", "UnPauseBGM", "DiceFinished"}));
    EXPECT_TRUE(RoomPlayPhase::CanIFire());
  }
}

TEST_F(DiceWndTest, CloseDuringTheFirstChoiceCashesOutTheStartingReward) {
  Open();
  Take();
  // Before the choice (intro) and while shaking, closes do nothing: checked by the other cases.
  ASSERT_TRUE(ClickPanel2("CloseBtn"));
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(Take(), (Strings{"Bet:0", "Sound:close1", "UnPauseBGM", "DiceFinished"}));
  EXPECT_EQ(mCallbacks, 1);
}

TEST_F(DiceWndTest, AGuessShakesSendsOnceAndIgnoresASecondPress) {
  Open();
  Take();
  ASSERT_TRUE(ClickPanel2("ShuLiYouAnNiu/UpBtn"));
  EXPECT_EQ(State(), DiceWnd::STATE_SHAKE);
  EXPECT_EQ(Anim(), "Shake1");
  EXPECT_EQ(Ctl().mChooseResult, 1);
  EXPECT_EQ(Take(), (Strings{"Bet:1"}));
  EXPECT_EQ(W().mSoundControl.mBtn.Get()->GetOneShots().size(), 1u);
  EXPECT_FALSE(Active(W().mCoundDown));
  EXPECT_FALSE(W().mBtnLightEffect.mShowFlag);
  EXPECT_FALSE(Enabled(W().mShuLiYouBtnCollider));
  EXPECT_FALSE(Enabled(W().mDiShangPaoBtnCollider));
  // A second guess, now or by a direct call, and a close while shaking do nothing.
  EXPECT_FALSE(ClickPanel2("DiShangPaoAnNiu/UpBtn"));
  W().OnClickGuess(2);
  W().OnClickClose();
  EXPECT_EQ(Take(), Strings{});
  EXPECT_EQ(Anim(), "Shake1");
  EXPECT_TRUE(Ctl().IsShow());
}

TEST_F(DiceWndTest, AResultDuringTheShakeWaitsForItsEndOneAfterIsPlayedAtOnce) {
  // During the shake: kept, played when the 1.5 s end.
  Open();
  ClickPanel2("DiShangPaoAnNiu/UpBtn");
  StepFor(0.5);
  Ctl().SetBetResult(Result(1, 400, 0));
  EXPECT_EQ(State(), DiceWnd::STATE_SHAKE);
  EXPECT_EQ(Anim(), "Shake2");
  StepFor(1.0);
  EXPECT_EQ(State(), DiceWnd::STATE_WIN);
  EXPECT_EQ(Anim(), "Win2");
  EXPECT_EQ(W().mResultScore, 800);
  EXPECT_EQ(W().mResultRound, 1);
  const int face = Face().back() - '0';
  EXPECT_GE(face, 1);
  EXPECT_LE(face, 3);

  // After the shake: the window waits in 91 and plays the result as it comes.
  Ctl().HideWnd();
  Open();
  ClickPanel2("ShuLiYouAnNiu/UpBtn");
  StepFor(DiceWnd::SHAKE_SECONDS);
  EXPECT_EQ(State(), DiceWnd::STATE_WAIT_RESULT);
  Ctl().SetBetResult(Result(7, 400, 0));  // no such result: still waiting
  EXPECT_EQ(State(), DiceWnd::STATE_WAIT_RESULT);
  Ctl().SetBetResult(Result(2, 400, 0));
  EXPECT_EQ(State(), DiceWnd::STATE_LOSE);
  EXPECT_EQ(Anim(), "Lose1");
  const int lost = Face().back() - '0';
  EXPECT_GE(lost, 1);
  EXPECT_LE(lost, 3);
}

// The reward is twice the bet and the round one on, held at the ends of their types: the
// server's value may be anything its field holds.
TEST_F(DiceWndTest, AResultsRewardDoublesTheBetAndItsRoundCountsOnHeldAtTheLimits) {
  constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();
  constexpr int I32_MAX = std::numeric_limits<std::int32_t>::max();
  struct Case {
    int result;
    std::int64_t value;
    int count;
    std::int64_t score;
    int round;
  };
  for (const Case& c : std::vector<Case>{{1, 400, 0, 800, 1},
                                         {2, 1234567, 1, 2469134, 2},
                                         {1, I64_MAX, I32_MAX, I64_MAX, I32_MAX},
                                         {2, I64_MIN, 0, I64_MIN, 1}}) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.count));
    Ctl().HideWnd();
    Open();
    ClickPanel2("ShuLiYouAnNiu/UpBtn");
    StepFor(DiceWnd::SHAKE_SECONDS);
    Ctl().SetBetResult(Result(c.result, c.value, c.count));
    EXPECT_EQ(W().mResultScore, c.score);
    EXPECT_EQ(W().mResultRound, c.round);
    EXPECT_EQ(Text(W().mWinEffectNum1), GLOBAL::NumToShowString(c.score / 2));
  }
}

TEST_F(DiceWndTest, TheFacesFitTheGuessAndTheResult) {
  struct Case {
    int guess, result;
    const char* anim;
    int low, high;
  };
  for (const Case& c : std::vector<Case>{
           {1, 1, "Win1", 4, 6}, {2, 1, "Win2", 1, 3}, {1, 2, "Lose1", 1, 3}, {2, 2, "Lose2", 4, 6}}) {
    SCOPED_TRACE(c.anim);
    for (int i = 0; i < 8; ++i) {
      Ctl().HideWnd();
      Open();
      W().OnClickGuess(c.guess);
      StepFor(DiceWnd::SHAKE_SECONDS);
      Ctl().SetBetResult(Result(c.result, 100, 0));
      EXPECT_EQ(Anim(), c.anim);
      const int face = Face().back() - '0';
      EXPECT_GE(face, c.low);
      EXPECT_LE(face, c.high);
    }
  }
}

TEST_F(DiceWndTest, AResultForAHiddenWindowIsIgnored) {
  Ctl().SetBetResult(Result(1, 400, 0));
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(Calls(), Strings{});
}

TEST_F(DiceWndTest, AWinWithRoundsLeftShowsItsRewardAndRestartsByItself) {
  Open(400);
  ClickPanel2("ShuLiYouAnNiu/UpBtn");
  Ctl().SetBetResult(Result(1, 1234567, 0));
  StepFor(DiceWnd::SHAKE_SECONDS);
  ASSERT_EQ(State(), DiceWnd::STATE_WIN);
  // The first win label shows half the reward, grouped; Again can act.
  EXPECT_EQ(Text(W().mWinEffectNum1), "1,234,567");
  EXPECT_TRUE(Enabled(W().mAgainBtnCollider));
  EXPECT_FALSE(Active(W().mAgainBtnCover));
  const int w1 = W().mWinEffectNum1.Get()->GetWidth();
  const int w2 = W().mWinEffectNum2.Get()->GetWidth();
  EXPECT_FLOAT_EQ(W().mWinEffectNum1.Get()->GetGameObject().GetLocalPosition().x,
                  static_cast<float>(w1 - (w1 + w2) / 2));
  EXPECT_FLOAT_EQ(W().mWinEffectNum2.Get()->GetGameObject().GetLocalPosition().x,
                  static_cast<float>(w1 - (w1 + w2) / 2));
  EXPECT_EQ(Text(W().mRewardLabel), Reward(400));
  StepFor(DiceWnd::WIN_SECONDS);
  EXPECT_EQ(State(), DiceWnd::STATE_WIN_SHOWN);
  EXPECT_EQ(Text(W().mRewardLabel), Reward(2469134));
  StepFor(2.15 + 0.02);
  EXPECT_EQ(State(), DiceWnd::STATE_WIN_NEXT);
  Take();
  StepFor(4.9);
  EXPECT_EQ(State(), DiceWnd::STATE_WIN_NEXT);
  StepFor(0.1);
  // Again by itself: round 2, both guesses on, the intro of 0.95 s.
  EXPECT_EQ(State(), DiceWnd::STATE_INTRO);
  EXPECT_EQ(Anim(), "Again");
  EXPECT_EQ(Text(W().mCurRoundLabel), "2/3");
  EXPECT_TRUE(Enabled(W().mShuLiYouBtnCollider));
  EXPECT_TRUE(Enabled(W().mDiShangPaoBtnCollider));
  EXPECT_EQ(Take(), (Strings{"Sound:close2"}));
  StepFor(0.95 + 0.02);
  EXPECT_EQ(State(), DiceWnd::STATE_CHOICE);
  // A close now, with the doubled reward held and a round left, cashes out.
  ClickPanel2("ExitBtn/ExitBtn");
  EXPECT_EQ(Bets(), (Strings{"Bet:0"}));
  EXPECT_FALSE(Ctl().IsShow());
}

TEST_F(DiceWndTest, AgainActsOnlyAfterAWinWithRoundsLeftAndOnce) {
  Open();
  // Before any result: covered.
  W().OnClickAgain();
  EXPECT_EQ(W().mResultRound, 1);
  ClickPanel2("ShuLiYouAnNiu/UpBtn");
  W().OnClickAgain();
  EXPECT_EQ(W().mResultRound, 1);
  // After a loss: covered.
  StepFor(DiceWnd::SHAKE_SECONDS);
  Ctl().SetBetResult(Result(2, 400, 0));
  EXPECT_TRUE(Active(W().mAgainBtnCover));
  ClickPanel2("AgainBtn/AgainBtn");
  W().OnClickAgain();
  EXPECT_EQ(W().mResultRound, 1);
  EXPECT_EQ(State(), DiceWnd::STATE_LOSE);

  // After a win with rounds left: one press starts the next round, a second does nothing.
  Ctl().HideWnd();
  Open();
  ClickPanel2("ShuLiYouAnNiu/UpBtn");
  StepFor(DiceWnd::SHAKE_SECONDS);
  Ctl().SetBetResult(Result(1, 400, 0));
  ASSERT_TRUE(ClickPanel2("AgainBtn/AgainBtn"));
  EXPECT_EQ(W().mResultRound, 2);
  EXPECT_EQ(State(), DiceWnd::STATE_INTRO);
  W().OnClickAgain();
  EXPECT_EQ(W().mResultRound, 2);
}

TEST_F(DiceWndTest, TheLastRoundsWinClosesFiveSecondsIntoItsLastStateWithoutABet) {
  SetMaxDiceCount(2);
  Open();
  ClickPanel2("ShuLiYouAnNiu/UpBtn");
  StepFor(DiceWnd::SHAKE_SECONDS);
  Ctl().SetBetResult(Result(1, 400, 0));
  ASSERT_TRUE(ClickPanel2("AgainBtn/AgainBtn"));
  StepFor(DiceWnd::AGAIN_INTRO_SECONDS + 0.02);
  ClickPanel2("DiShangPaoAnNiu/UpBtn");
  StepFor(DiceWnd::SHAKE_SECONDS);
  Take();
  Ctl().SetBetResult(Result(1, 800, 1));
  EXPECT_EQ(W().mResultRound, 2);
  EXPECT_TRUE(Active(W().mAgainBtnCover));
  EXPECT_FALSE(Enabled(W().mAgainBtnCollider));
  StepFor(DiceWnd::WIN_SECONDS + 2.15 + 0.02);
  EXPECT_EQ(State(), DiceWnd::STATE_WIN_NEXT);
  StepFor(4.9);
  EXPECT_TRUE(Ctl().IsShow());
  StepFor(0.1);
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(Take(), (Strings{"Sound:close1", "UnPauseBGM", "DiceFinished"}));
  EXPECT_EQ(mCallbacks, 1);
}

TEST_F(DiceWndTest, ALossClosesByItselfAfterItsAnimation) {
  Open();
  ClickPanel2("DiShangPaoAnNiu/UpBtn");
  StepFor(DiceWnd::SHAKE_SECONDS);
  Ctl().SetBetResult(Result(2, 400, 0));
  EXPECT_EQ(State(), DiceWnd::STATE_LOSE);
  StepFor(1.7 + 0.02);
  EXPECT_EQ(State(), DiceWnd::STATE_LOSE_SHOWN);
  Take();
  StepFor(1.9);
  EXPECT_TRUE(Ctl().IsShow());
  StepFor(0.1);
  EXPECT_FALSE(Ctl().IsShow());
  // A plain close: nothing is cashed out after a loss.
  EXPECT_EQ(Take(), (Strings{"Sound:close1", "UnPauseBGM", "DiceFinished"}));
}

TEST_F(DiceWndTest, ABetWhoseResultNeverComesEndsAfterTheWaitBound) {
  Open();
  ClickPanel2("ShuLiYouAnNiu/UpBtn");
  StepFor(DiceWnd::SHAKE_SECONDS);
  ASSERT_EQ(State(), DiceWnd::STATE_WAIT_RESULT);
  Take();
  StepFor(DiceWnd::DEFAULT_RESULT_WAIT_SECONDS - 0.1);
  EXPECT_TRUE(Ctl().IsShow());
  EXPECT_FALSE(RoomPlayPhase::CanIFire());
  StepFor(0.15);
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_TRUE(RoomPlayPhase::CanIFire());
  // The starting reward was still held: the end is a cash-out, as a close press would send.
  EXPECT_EQ(Take(), (Strings{"Bet:0", "Sound:close1", "UnPauseBGM", "DiceFinished"}));
}

TEST_F(DiceWndTest, TheButtonLightStepsEachSecondThenFastThenGoes) {
  Open();
  DiceWnd::BtnLightEffect& light = W().mBtnLightEffect;
  auto lit = [&light] {
    return std::string(light.mLeft.Get()->GetActiveSelf() ? "L" : "") + (light.mRight.Get()->GetActiveSelf() ? "R" : "");
  };
  EXPECT_TRUE(light.mShowFlag);
  EXPECT_EQ(lit(), "L");
  StepFor(1.0);
  EXPECT_EQ(light.mLastIndex, 1);
  EXPECT_EQ(lit(), "R");
  StepFor(1.0);
  EXPECT_EQ(lit(), "L");
  StepFor(10.0);  // 12 s: the fast steps begin
  EXPECT_EQ(light.mStatu, 2);
  const int at12 = light.mLastIndex;
  StepFor(0.31);
  EXPECT_EQ(light.mLastIndex, at12 + 1);
  StepFor(0.31);
  EXPECT_EQ(light.mLastIndex, at12 + 2);
  StepFor(2.25);  // 14.87 s
  EXPECT_TRUE(light.mShowFlag);
  // At 15 s the choice ends too and the window goes: the light's own step still hides it.
  StepFor(0.15);
  light.Update();
  EXPECT_FALSE(light.mShowFlag);
  EXPECT_FALSE(light.mGo.Get()->GetActiveSelf());
}

TEST_F(DiceWndTest, TheRulesPanelOpensAndClosesWithItsSounds) {
  Open();
  Take();
  ASSERT_TRUE(ClickPanel2("RuleBtn"));
  EXPECT_TRUE(Active(W().mTipsPanel));
  EXPECT_EQ(Take(), (Strings{"Sound:open2"}));
  StepFor(0.5);
  ASSERT_TRUE(widgets::Click("DiceWnd/TipsPanel/CloseBtn"));
  EXPECT_FALSE(Active(W().mTipsPanel));
  EXPECT_EQ(Take(), (Strings{"Sound:close1"}));
  EXPECT_TRUE(Ctl().IsShow());
}

TEST_F(DiceWndTest, TheCentredPairSplitsTheWidthsTruncatingTowardZero) {
  EXPECT_EQ(DiceWnd::CentredX(100, 60), 20);
  EXPECT_EQ(DiceWnd::CentredX(61, 0), 31);
  EXPECT_EQ(DiceWnd::CentredX(0, 3), -1);
}

}  // namespace
