// The ground entry tips: the ground-not-open box, the new-ground notice and the gold-limit
// box, driven by clicks on their shipped layouts with recording stand-ins for the go-to-ground
// entry, the shop, the lobby background, the waiting cover and the tips popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "engine/Armature.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/EnterGroundGoldLimitTipsWnd.h"
#include "lobby/GroundNotOpenTipsWnd.h"
#include "lobby/LobbyKit.h"
#include "lobby/NewGroundOpenWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ShopWndNewController.h"
#include "tasks/TaskWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPanel.h"

namespace lobbytest {
namespace {

// Records the ground and whether a callback came with it, but neither keeps nor runs the callback.
// An expected "GotoGround(7)" therefore also states that none was passed.
class RecGoto : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback callback) override {
    Calls().push_back("GotoGround(" + std::to_string(groundID) + (callback ? ", callback)" : ")"));
  }
};

class RecShop : public ShopWndNewController {
 public:
  // The sheet is recorded by its number and the callback is dropped without a trace.
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback) override {
    Calls().push_back("Shop(" + std::to_string(static_cast<int>(sheet)) + ")");
  }
};

class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { Calls().push_back("Background(" + std::to_string(style) + ")"); }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback callback) override {
    // The timeout is cut to a whole number, and the two optional parts appear only when set: 600
    // with a delayed effect and no callback reads "Waiting(600, delayed)".
    Calls().push_back("Waiting(" + std::to_string(static_cast<int>(timeout)) +
                      (effectDelayShow ? ", delayed" : "") + (callback ? ", callback)" : ")"));
  }
};

class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("Tips(" + std::to_string(type) + ", " + content + ")");
  }
};

// The type is set equal to the id. The defaults describe a ground that asks for no item; in these
// cases item type 1 is gold and 2 is diamonds.
ZR_GroundCfg Ground(int id, int minCannon, int itemType = 0, std::int64_t itemNum = 0) {
  ZR_GroundCfg g;
  g.GroundID = id;
  g.GroundType = id;
  g.MinCannonLevel = minCannon;
  g.NeedItemType = itemType;
  g.NeedItemNum = itemNum;
  return g;
}

ZR_StringCfg Str(int id, std::string mw) {
  ZR_StringCfg s;
  s.ID = id;
  s.Content_MW = std::move(mw);
  return s;
}

class GroundTipsTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    TaskWndController::Install<RecGoto>();
    ShopWndNewController::Install<RecShop>();
    BackgroundWndController::Install<RecBackground>();
    WaitingWndController::Install<RecWaiting>();
    RoleInfoTipsWndController::Install<RecTips>();
    // Grounds 7 and 3 share their minimum level; ground 2 needs gold, ground 4 diamonds.
    Grounds({Ground(2, 10, 1, 5000), Ground(7, 20), Ground(3, 20), Ground(4, 30, 2, 100), Ground(11, 40)});
    // The placeholders are filled in by the windows: 3001 with text 100002 becomes "Need Diamond",
    // and 8001 takes 103002, the display name of ground 2, as its {0}.
    Table<ZR_StringCfgManager>(std::vector<ZR_StringCfg>{
        Str(3000, "Ground closed"), Str(3001, "Need {0}"), Str(8001, "{0} asks {1} gold"),
        Str(8002, "Short by {0}"), Str(100002, "Diamond"), Str(103002, "Crab Bay")});
    Frames(1);
    // Drops whatever the start and the frame recorded, so that a case can compare the whole list.
    Calls().clear();
  }
  void Grounds(const std::vector<ZR_GroundCfg>& rows) { Table<ZR_GroundCfgManager>(rows); }
  void Level(int level) { Record().mRoleClassicCannonLevel.iLevel = level; }
  // The notice for the player's level, its opening time passed.
  void Notice(int level) {
    // The level has to be set before ShowWnd, which picks the ground by it. Nothing is asserted
    // here, since for some levels the notice rightly stays closed.
    Level(level);
    NewGroundOpenWndController::Instance().ShowWnd();
    Frames(30);
  }
  bool NoticeShows() { return NewGroundOpenWnd::Instance().isShow(); }
  bool GoldBoxShows() { return EnterGroundGoldLimitTipsWnd::Instance().isShow(); }
};

// The level must equal a minimum, not just reach it: 15 lies between 10 and 20 and shows nothing,
// and 41 is above them all. At 20 grounds 7 and 3 both fit, and 7 wins because its row comes
// first, although its id is higher.
TEST_F(GroundTipsTest, NoticeShowsTheFirstGroundWhoseMinimumEqualsTheLevel) {
  struct Case {
    int level;
    std::string shown;  // the ground picture, "" for no notice
  };
  const Case cases[] = {{10, "Ground2"},  {20, "Ground7"}, {30, "Ground4"},
                        {40, "Ground11"}, {15, ""},        {41, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The notice of the case before may still be up. It is hidden before the list is cleared, so
    // that anything the hiding records is wiped too.
    NewGroundOpenWnd::Instance().HideAtOnce();
    Calls().clear();
    Notice(c.level);
    EXPECT_EQ(NoticeShows(), !c.shown.empty());
    if (c.shown.empty()) {
      EXPECT_TRUE(Calls().empty());
      continue;
    }
    EXPECT_EQ(Calls(), (Strings{"sound open2"}));
    // Checks all five pictures, so one left on from an earlier level fails as well as a missing
    // one.
    for (const char* name : {"Ground2", "Ground3", "Ground4", "Ground11", "Ground7"})
      EXPECT_EQ(Shows(std::string("NewGroundOpenWnd/AniMove/") + name), c.shown == name) << name;
  }
}

// A window's sorting order is its depth times 100: at depth 3 the root panel sorts at 300 and each
// armature at 301, just over the panel and still far below a window at depth 4.
TEST_F(GroundTipsTest, NoticeDrawsItsArmaturesJustAboveItsRoot) {
  Notice(20);
  NewGroundOpenWnd& wnd = NewGroundOpenWnd::Instance();
  const int order = wnd.depth() * 100;
  // Rules out depth 0, where the comparisons below could pass on an order that was never set.
  EXPECT_GT(order, 0);
  EXPECT_EQ(wnd.mRootPanel.Get()->GetSortingOrder(), order);
  for (auto& armature : wnd.mArmatures) {
    ASSERT_NE(armature.Get(), nullptr);
    EXPECT_EQ(armature.Get()->GetSortingOrder(), order + 1);
  }
}

TEST_F(GroundTipsTest, GoWithoutANeedEntersTheGroundBehindTheWaitingCover) {
  Notice(20);
  Calls().clear();
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/BtnGoto"));
  // The order matters here: the notice closes and the cover is up before the ground is entered.
  EXPECT_EQ(Calls(), (Strings{"sound close1", "Background(2)", "Waiting(600, delayed)", "GotoGround(7)"}));
  EXPECT_FALSE(NoticeShows());
}

// Tests the edge of the need: 5000 owned against 5000 asked leaves a shortfall of 0, which counts
// as enough.
TEST_F(GroundTipsTest, GoldExactlyAtTheNeedGoesWithoutTheGoldBox) {
  PlayerDataGLOBAL::SetItemNum(1, 5000);
  Notice(10);
  Calls().clear();
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/BtnGoto"));
  EXPECT_FALSE(GoldBoxShows());
  EXPECT_EQ(Calls().back(), "GotoGround(2)");
  // Asked directly, the box has no shortfall to show either.
  Calls().clear();
  EnterGroundGoldLimitTipsWndController::Instance().ShowWnd(2);
  EXPECT_FALSE(GoldBoxShows());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(GroundTipsTest, GoShortOfGoldOpensTheGoldBoxOverTheNotice) {
  // Leaves ground 2 alone, with a need long enough to show digit grouping if there were any.
  // Against the 1200 owned, the shortfall is 1234567 - 1200 = 1233367.
  Grounds({Ground(2, 10, 1, 1234567)});
  PlayerDataGLOBAL::SetItemNum(1, 1200);
  Notice(10);
  Calls().clear();
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/BtnGoto"));
  Frames(30);
  ASSERT_TRUE(GoldBoxShows());
  EXPECT_TRUE(NoticeShows());
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  // Plain numbers, no digit groups; the ground's display name.
  EXPECT_EQ(Text("EnterGroundGoldLimitTipsWnd/AniMove/Word/Label1"), "Crab Bay asks 1234567 gold");
  EXPECT_EQ(Text("EnterGroundGoldLimitTipsWnd/AniMove/Word/Label2"), "Short by 1233367");
  // The notice stays open underneath, so the box needs the greater depth to be drawn over it.
  EXPECT_GT(EnterGroundGoldLimitTipsWnd::Instance().depth(), NewGroundOpenWnd::Instance().depth());

  Calls().clear();
  ASSERT_TRUE(Press("EnterGroundGoldLimitTipsWnd/AniMove/BtnOk"));
  EXPECT_FALSE(GoldBoxShows());
  // OK leads on to the shop without a close sound, unlike Cancel below.
  EXPECT_EQ(Calls(), (Strings{"Shop(2)"}));

  // OK has hidden the box, so it is opened again to try Cancel. The gold is still 1200, so there
  // is still a shortfall to show.
  EnterGroundGoldLimitTipsWndController::Instance().ShowWnd(2);
  Frames(30);
  Calls().clear();
  ASSERT_TRUE(Press("EnterGroundGoldLimitTipsWnd/AniMove/Cancel"));
  EXPECT_FALSE(GoldBoxShows());
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
}

// Ground 4 asks for 100 of item type 2, and the record was given none. The gold box serves type 1
// only, so the answer is a tip, with the notice left open behind it.
TEST_F(GroundTipsTest, GoShortOfAnotherItemKeepsTheNoticeWithTheItemTip) {
  Notice(30);
  Calls().clear();
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/BtnGoto"));
  EXPECT_EQ(Calls(), (Strings{"Tips(1, Need Diamond)"}));
  EXPECT_TRUE(NoticeShows());
  EXPECT_FALSE(GoldBoxShows());
}

TEST_F(GroundTipsTest, MissingRowsShowNothing) {
  EnterGroundGoldLimitTipsWndController::Instance().ShowWnd(99);  // no row
  EnterGroundGoldLimitTipsWndController::Instance().ShowWnd(4);   // a diamond need
  EXPECT_FALSE(GoldBoxShows());
  Notice(20);
  // Go looks its ground up again when pressed. With no row left it does nothing, not even the
  // close sound, while CloseBtn needs no row and still works.
  Grounds({});  // the rows went away while the notice was up
  Calls().clear();
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/BtnGoto"));
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(NoticeShows());
  ASSERT_TRUE(Press("NewGroundOpenWnd/AniMove/CloseBtn"));
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
  EXPECT_FALSE(NoticeShows());
  // Without any ground row no level shows the notice.
  Calls().clear();
  Notice(20);
  EXPECT_FALSE(NoticeShows());
}

// Adds a recorder for the box's answers. Each answer goes into mAnswers with its list and into
// Calls as text, so cases can check both what came back and where it falls among the sounds. One
// mParams serves the whole case, which lets a pointer comparison prove that the list is passed
// through.
class NotOpenBoxTest : public GroundTipsTest {
 protected:
  struct Answer {
    bool ok;
    std::shared_ptr<GLOBAL::Params> params;
  };
  GroundNotOpenTipsWndController::Callback Recorder() {
    // Captures the fixture, so the callback may be run only while the case lasts.
    return [this](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
      mAnswers.push_back({OK, Params});
      Calls().push_back(OK ? "answer OK" : "answer close");
    };
  }
  void Open(GroundNotOpenTipsWndController::Callback callback, bool mask) {
    // 3000 is the id of a text row, which the box resolves to "Ground closed".
    GroundNotOpenTipsWndController::Instance().ShowNormalMsg1(3000, std::move(callback), mask, mParams);
    Frames(30);
  }
  bool BoxShows() { return GroundNotOpenTipsWnd::Instance().isShow(); }
  std::shared_ptr<GLOBAL::Params> mParams = std::make_shared<GLOBAL::Params>(GLOBAL::Params{11});
  std::vector<Answer> mAnswers;
};

TEST_F(NotOpenBoxTest, ShowsTheTextWithTheMaskAndTheSoundVolume) {
  // Set before the show, since the box's own sound source is expected to have this volume once it
  // is open.
  SoundManager::Instance().mSoundVolume = 0.25f;
  Open(Recorder(), true);
  ASSERT_TRUE(BoxShows());
  EXPECT_EQ(Calls(), (Strings{"sound open2"}));
  EXPECT_EQ(Text("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/Content"), "Ground closed");
  EXPECT_TRUE(Shows("GroundNotOpenTipsWnd/Mask__"));
  GroundNotOpenTipsWnd& wnd = GroundNotOpenTipsWnd::Instance();
  EXPECT_FLOAT_EQ(wnd.mSoundBg.Get()->GetVolume(), 0.25f);
  EXPECT_EQ(wnd.mRootPanel.Get()->GetSortingOrder(), wnd.depth() * 100);
  const std::string screen = widgets::DumpTree();
  EXPECT_NE(screen.find("Ground closed"), std::string::npos) << screen;

  // The text form, without the mask.
  GroundNotOpenTipsWndController::Instance().ShowNormalMsg1(std::string("Plain text"), Recorder(), false,
                                                            nullptr);
  Frames(30);
  EXPECT_EQ(Text("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/Content"), "Plain text");
  EXPECT_FALSE(Shows("GroundNotOpenTipsWnd/Mask__"));
}

TEST_F(NotOpenBoxTest, CloseAndOkAnswerWithTheCallersListAndKeepTheCallback) {
  Open(Recorder(), true);
  Calls().clear();
  ASSERT_TRUE(Press("GroundNotOpenTipsWnd/MessageBox/CloseBtn"));
  EXPECT_FALSE(BoxShows());
  // Close plays its sound first and then answers; OK, further down, answers without any sound.
  EXPECT_EQ(Calls(), (Strings{"sound close1", "answer close"}));
  ASSERT_EQ(mAnswers.size(), 1u);
  EXPECT_EQ(mAnswers[0].params, mParams);  // the very list the caller passed

  Open(Recorder(), true);
  Calls().clear();
  ASSERT_TRUE(Press("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/BtnOk"));
  EXPECT_FALSE(BoxShows());
  EXPECT_EQ(Calls(), (Strings{"answer OK"}));
  ASSERT_EQ(mAnswers.size(), 2u);
  EXPECT_TRUE(mAnswers[1].ok);
  EXPECT_EQ(mAnswers[1].params, mParams);
  // Held after use, until the next show replaces it.
  EXPECT_TRUE(GroundNotOpenTipsWndController::Instance().mCallback);
}

// With nobody to answer, OK falls back to the close sound. The second Open comes while the box is
// still up.
TEST_F(NotOpenBoxTest, OkWithoutACallbackOnlyPlaysTheCloseSoundAndHides) {
  Open(Recorder(), true);
  Open(nullptr, true);  // the next show replaces the callback
  Calls().clear();
  ASSERT_TRUE(Press("GroundNotOpenTipsWnd/MessageBox/NormalMsg1/BtnOk"));
  EXPECT_FALSE(BoxShows());
  EXPECT_EQ(Calls(), (Strings{"sound close1"}));
  // Also shows that the replaced callback was dropped without getting an answer.
  EXPECT_TRUE(mAnswers.empty());
}

}  // namespace
}  // namespace lobbytest
