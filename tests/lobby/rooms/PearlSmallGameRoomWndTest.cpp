// The pearl small-game room: its entry texts, the match data reload behind the waiting cover,
// the pearl and VIP gates of its two games and the way back to the bullet-field room, driven
// by clicks with recording stand-ins for the games, the pearl exchange, the VIP window and the
// bullet-field room.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "lobby/rooms/ChooserFakes.h"
#include "minigames/PearlSmallGameRoomWnd.h"
#include "minigames/PearlSmallGameRoomWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace roomstest {
namespace {

// The box text byte for byte: two blanks before the number.
const std::string kPearlText =
    "\xe1\x81\x80\xe1\x80\x84\xe1\x80\xb9\xe1\x80\xb1\xe1\x80\x9b\xe1\x80\xac\xe1\x80\x80\xe1\x80\xb9\xe1\x80\x9b"
    "\xe1\x80\x94\xe1\x80\xb9 \xe1\x80\x95\xe1\x80\xaf\xe1\x80\x9c\xe1\x80\xb2\xe1\x80\xa1\xe1\x80\xb1\xe1\x80\x9b"
    "\xe1\x80\xa1\xe1\x80\x90\xe1\x80\xbc\xe1\x80\x80\xe1\x80\xb9  {0} \xe1\x80\x91\xe1\x80\x80\xe1\x80\xb9"
    "\xe1\x80\x95\xe1\x80\xad\xe1\x80\xaf (\xe1\x80\x9e\xe1\x80\xad\xe1\x80\xaf\xe1\x82\x94) \xe1\x80\x8a\xe1\x80\xae"
    "\xe1\x80\x99\xe1\x80\xbd\xe1\x80\xba\xe1\x80\x9b\xe1\x80\x94\xe1\x80\xb9\xe1\x80\x9c\xe1\x80\xad\xe1\x80\xaf"
    "\xe1\x80\x9e\xe1\x80\x8a\xe1\x80\xb9";

// The pattern must contain "{0}": without it find gives npos and replace throws std::out_of_range.
// Only the first occurrence is filled.
std::string With(const std::string& pattern, const std::string& number) {
  std::string s = pattern;
  s.replace(s.find("{0}"), 3, number);
  return s;
}

class RecBulletField : public BulletFieldRoomWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    // The log entry is made before the callback is moved away, because the "+callback" suffix
    // depends on it still being set.
    Calls().push_back(WithCallback("BulletField", callback));
    mReturn = std::move(callback);
  }
  // Kept so that a case can run it and prove that the caller's own callback came through
  // unchanged.
  GLOBAL::Callback mReturn;
};

class PearlRoomTest : public ChooserTest {
 protected:
  void SetUp() override {
    ChooserTest::SetUp();
    auto text = [](int id, std::string mw) {
      ZR_StringCfg s;
      s.ID = id;
      s.Content_MW = std::move(mw);
      return s;
    };
    // 603 and 604 are the patterns of the entry texts, and 517 is the text of the box for a VIP
    // level that is too low.
    Table<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{text(603, "VIP {0}"), text(604, "Pearl {0}"),
                                                         text(517, "VIP too low")});
    // Gem maze: 1,500 pearls and VIP 3; slot machine: 200 pearls and VIP 1.
    Limits(1500, 3, 200, 1);
    mBullet = &BulletFieldRoomWndController::Install<RecBulletField>();
    mCtrl = &PearlSmallGameRoomWndController::Install<PearlSmallGameRoomWndController>();
    // Drops whatever the setup logged, so that a case's first comparison starts from an empty
    // list.
    Calls().clear();
  }
  // Replaces the whole constant table with a single row and reloads it. The gates can be changed
  // this way between cases, but a window that already exists keeps its old entry texts.
  void Limits(std::int64_t gemPearls, int gemVIP, std::int64_t kingPearls, int kingVIP) {
    ZR_ConstantConfig c;
    c.ID = 1;
    c.PearlSmallGamePearlLimit_GemMaze = gemPearls;
    c.PearlSmallGameVIPLimit_GemMaze = gemVIP;
    c.PearlSmallGamePearlLimit_KingKong = kingPearls;
    c.PearlSmallGameVIPLimit_KingKong = kingVIP;
    Table<ZR_ConstantConfigManager>(std::vector<ZR_ConstantConfig>{c});
  }
  void Player(std::int64_t pearls, int vip) {
    // Pearls are counted as item 6, the same number the games receive in "GemMaze(6)" and
    // "KingKong(6)".
    PlayerDataGLOBAL::SetItemNum(6, pearls);
    Record().mRoleVIPData.iLevel = vip;
  }
  void Open(GLOBAL::Callback callback = nullptr) {
    mCtrl->ShowWnd(std::move(callback));
    Run(0.4);
  }
  static std::string P(const std::string& rest) { return "PearlSmallGameRoomWnd/" + rest; }
  std::string Desc(int card, const std::string& label) {
    return Text(P("Item" + std::to_string(card) + "/Button/JingBiPaoDengJi/" + label));
  }
  bool WndShows() { return PearlSmallGameRoomWnd::Instance().isShow(); }
  // A failed ASSERT leaves only this helper, not the calling case, which then goes on to its own
  // checks. The wait gives a box or game time to open.
  void Enter(int card) {
    ASSERT_TRUE(widgets::Click(P("Item" + std::to_string(card) + "/Button"))) << widgets::DumpTree();
    Run(0.4);
  }
  // What the stand-ins were asked beyond the sounds.
  static Strings Opened() {
    Strings out;
    for (const std::string& c : Calls())
      if (c.rfind("sound ", 0) != 0) out.push_back(c);
    return out;
  }
  // True presses OK, false uses the close button. A box must be open, or the click finds no target
  // and fails the check.
  void AnswerBox(bool ok) {
    ASSERT_TRUE(widgets::Click(ok ? "SysMessageWnd/MessageBox/NormalMsg1/BtnOk" : "SysMessageWnd/MessageBox/CloseBtn"))
        << widgets::DumpTree();
    Run(0.4);
  }

  RecBulletField* mBullet = nullptr;
  PearlSmallGameRoomWndController* mCtrl = nullptr;
};

TEST_F(PearlRoomTest, ShowReloadsTheMatchDataBehindTheWaitingCover) {
  Open();
  // The cover is asked for before the request is sent, so a reply that comes at once still finds a
  // cover to hide.
  EXPECT_EQ(Calls(), (Strings{"sound open2", "Waiting(1000, delayed)", "GetMatchAllData"}));
  ASSERT_TRUE(mMatch->mReply);
  Calls().clear();
  mMatch->mReply(GLOBAL::Params{false});  // success or not, the cover goes and nothing else
  EXPECT_EQ(Calls(), (Strings{"Waiting.Hide"}));
  EXPECT_TRUE(WndShows());
}

TEST_F(PearlRoomTest, EntryTextsFollowEachGamesLimits) {
  struct Case {
    std::int64_t pearls;
    int vip;
    std::string coinLimit, cannonLevel, single;
  };
  // Two limits fill the coin and cannon labels, one limit goes to the single label, and none
  // leaves all three empty. Amounts get thousands separators here: 1234567 becomes "1,234,567".
  const Case cases[] = {
      {1234567, 3, "Pearl 1,234,567", "VIP 3", ""},  // both
      {1500, 0, "", "", "Pearl 1,500"},
      {0, 1, "", "", "VIP 1"},
      {0, 0, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pearls);
    SCOPED_TRACE(c.vip);
    PearlSmallGameRoomWnd::Instance().Destroy();  // the texts are written when the window is made
    // Both games get the same pair, so one expectation serves both cards. The limits have to be
    // loaded before Open, which builds the window and its texts.
    Limits(c.pearls, c.vip, c.pearls, c.vip);
    Open();
    for (int card = 1; card <= 2; ++card) {
      EXPECT_EQ(Desc(card, "CoinLimitDesc"), c.coinLimit) << card;
      EXPECT_EQ(Desc(card, "CannonLevelDesc"), c.cannonLevel) << card;
      EXPECT_EQ(Desc(card, "SingleDesc"), c.single) << card;
      // The layout's visibility stays.
      EXPECT_TRUE(Shows(P("Item" + std::to_string(card) + "/Button/JingBiPaoDengJi/CoinLimitDesc")));
    }
  }
  // Each card reads its own game's pair.
  PearlSmallGameRoomWnd::Instance().Destroy();
  // Different kinds of limit per game: card 1 has pearls only and card 2 VIP only, so swapped
  // columns would be noticed.
  Limits(1500, 0, 0, 2);
  Open();
  EXPECT_EQ(Desc(1, "SingleDesc"), "Pearl 1,500");
  EXPECT_EQ(Desc(2, "SingleDesc"), "VIP 2");
}

TEST_F(PearlRoomTest, PearlsAndVIPAtTheirLimitsOpenTheGamesWithPearlsOverTheChooser) {
  // Exactly the gem maze's limits, 1500 pearls and VIP 3, which shows that a limit is met by an
  // equal value. The slot machine's 200 and 1 are passed as well.
  Player(1500, 3);
  Open();
  Calls().clear();
  Enter(1);
  Enter(2);
  EXPECT_EQ(Calls(), (Strings{"GemMaze(6)", "KingKong(6)"}));
  EXPECT_TRUE(WndShows());
  EXPECT_FALSE(BoxShows());
}

TEST_F(PearlRoomTest, LimitsOfZeroNeverBlock) {
  Limits(0, 0, 0, 0);
  Player(0, 0);
  Open();
  Calls().clear();
  Enter(1);
  Enter(2);
  EXPECT_EQ(Calls(), (Strings{"GemMaze(6)", "KingKong(6)"}));
}

TEST_F(PearlRoomTest, ShortOfPearlsAndVIPShowsOnlyThePearlBoxWhoseOKOpensTheExchange) {
  // One pearl short and also below VIP 3. The pearl gate is checked first and ends the entry, so
  // just one box appears.
  Player(1499, 0);
  Open();
  Calls().clear();
  Enter(1);
  ASSERT_TRUE(BoxShows());
  // The box shows 1500 without a separator, unlike the entry text "Pearl 1,500".
  EXPECT_EQ(BoxText(), With(kPearlText, "1500"));  // plain digits
  EXPECT_TRUE(Shows("SysMessageWnd/Mask__"));
  AnswerBox(true);
  EXPECT_EQ(Opened(), (Strings{"PearlExchange"}));
  EXPECT_FALSE(BoxShows());
  EXPECT_TRUE(WndShows());
  // Cancel does nothing more; the slot machine's own limit is read for entry 2.
  Player(199, 5);
  Calls().clear();
  Enter(2);
  EXPECT_EQ(BoxText(), With(kPearlText, "200"));
  AnswerBox(false);
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(BoxShows());
}

TEST_F(PearlRoomTest, EnoughPearlsButTooLowAVIPLevelOffersTheVIPWindowOnTheCurrentLevel) {
  // Pearls are exactly enough, so the entry passes the first gate and stops at VIP 2 against the
  // needed 3.
  Player(1500, 2);
  Open();
  Calls().clear();
  Enter(1);
  ASSERT_TRUE(BoxShows());
  EXPECT_EQ(BoxText(), "VIP too low");
  AnswerBox(true);
  // The window opens on the level the player has, 2, not on the level the game asks for.
  EXPECT_EQ(Opened(), (Strings{"VIP(2)"}));
  Calls().clear();
  Enter(1);
  AnswerBox(false);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(PearlRoomTest, CloseReturnsToTheBulletFieldRoomWithTheKeptCallback) {
  int returns = 0;
  Open([&returns](const GLOBAL::Params&) { ++returns; });
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("BackBtn/BackBtn")));
  EXPECT_EQ(Calls(), (Strings{"BulletField+callback"}));  // no sound of its own
  // The callback is moved on to the next room and not kept, so a later opening without one cannot
  // run an old callback.
  EXPECT_FALSE(mCtrl->mCallback);
  EXPECT_FALSE(WndShows());
  ASSERT_TRUE(mBullet->mReturn);
  mBullet->mReturn(GLOBAL::Params{});
  EXPECT_EQ(returns, 1);
  // Opened without one, it hands none on.
  Open();
  Calls().clear();
  ASSERT_TRUE(widgets::Click(P("BackBtn/BackBtn")));
  EXPECT_EQ(Calls(), (Strings{"BulletField"}));
}

}  // namespace
}  // namespace roomstest
