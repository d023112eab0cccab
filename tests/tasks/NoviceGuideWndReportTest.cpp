// The novice guide's end report against a loopback web API: the amount sent, the record
// installed on success, the failure box and restart for an error, a transport failure and a
// success without a readable record; and the leave of the tutorial.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/SceneMain.h"
#include "popups/SysMessageWnd.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/NoviceGuideWndKit.h"
#include "widgets/DumpTree.h"
#include "windows/WindowManager.h"

namespace noviceguidetest {
namespace {

// Opens the window for each test with a known failure text loaded and a marker nickname in the
// player record. The marker tells the outcomes apart: a successful report replaces the record and
// wipes it, a failed one must leave it.
class NoviceGuideReportTest : public NoviceGuideWndTest {
 protected:
  void SetUp() override {
    NoviceGuideWndTest::SetUp();
    ZR_StringCfg text;
    text.ID = NoviceGuideWndController::TEXT_FINISH_FAILED;
    text.Content_ZH = "Finishing the guide failed.";
    text.Content_MW = "Finishing the guide failed.";
    // The row has to be in mTables before LoadTable runs, and both languages hold the same text so
    // the check for "failed" does not depend on the language chosen.
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable({text});
    ZR_StringCfgManager::Instance().LoadTable();
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName = "before";
    Open();
  }
  // Sends the report and waits for its answer.
  void Report() {
    Controller().HandleMessage(&EndMsg());
    // The request count alone would be met as soon as the server has the request, before the
    // client has handled the answer; the hidden waiting cover marks the answer as processed. A
    // failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_TRUE(RunUntil([this] { return FinishRequests().size() == 1 && !WaitingWndController::Instance().IsShow(); }));
  }
  // The message is static, so the pointer handed to HandleMessage stays valid after the call
  // returns.
  static Message& EndMsg() {
    static Message msg;
    msg.cmd = NoviceGuideWnd::BUTTON_NOVICEGUIDE_END;
    return msg;
  }
  // The failure box shows; its button restarts at the login, whatever is pressed.
  void ExpectFailureAndRestart(bool ok) {
    // The box appears only once the answer has come back, so this waits in real time and prints
    // the widget tree if it never shows.
    ASSERT_TRUE(RunUntil([this] { return !MessageBoxText().empty(); })) << widgets::DumpTree();
    EXPECT_FALSE(MessageBoxText().empty());
    EXPECT_NE(MessageBoxText().find("failed"), std::string::npos);
    EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName, "before") << "the record stays";
    SceneMain* main = SceneMain::Instance();
    ASSERT_NE(main, nullptr);
    // The status is moved to Playing first, so that the Login seen below must come from dismissing
    // the box and not from the state the scene was already in.
    main->ChangeGameStatus(EGameStatus::Playing);
    if (ok) {
      ASSERT_TRUE(MessageOK());
    } else {
      // This path dismisses the box through its controller instead of the OK button; both must end
      // at the login.
      SysMessageWndController::Instance().OnClose();
    }
    ASSERT_TRUE(RunUntil([main] { return main->GameStatus() == EGameStatus::Login; }));
  }
};

TEST_F(NoviceGuideReportTest, TheReportCarriesTheSeatsCoinsPlusTheRewardAtSending) {
  // The coins change after the window was opened with 1234, so an amount of 777 + 10000 = 10777
  // shows that they are read when the report is sent.
  NoviceGuideRoom::Instance().mPlayers[0]->mCurFishCoin = 777;
  ReplyRecord(10777);
  Report();
  EXPECT_EQ(FinishRequests()[0]["Data"]["GoldNum"], 777 + kReward);
  EXPECT_EQ(Names(CallsOf("Waiting.")), (Strings{"Waiting.Show:100,delayed", "Waiting.Hide"}));
  // The whole record of the reply replaced the player's.
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName, "");
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(PlayerDataGLOBAL::mPlayerData->mRoleBaseData.ulStateFlag));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 10777);
  // A success must not raise the failure box, which shares the same reply path.
  EXPECT_TRUE(MessageBoxText().empty());
}

TEST_F(NoviceGuideReportTest, AnErrorCodeShowsTheFailureBoxAndRestarts) {
  Reply(engine::testing::HttpTestResponse::Text(200, R"({"ErrorCode":2000002012,"Action":"1018","Data":null})",
                                                "application/json"));
  Report();
  ExpectFailureAndRestart(true);
}

TEST_F(NoviceGuideReportTest, ATransportFailureShowsTheFailureBoxAndRestarts) {
  Reply(engine::testing::HttpTestResponse::Text(500, "down"));
  // Sent directly, without Report's wait for the request and the cover; the failure box is the
  // only sign this test waits for.
  Controller().HandleMessage(&EndMsg());
  ExpectFailureAndRestart(false);
}

// One malformed success: the name becomes the test's suffix, and a null data pointer leaves the
// Data key out altogether, unlike an empty string, which sends the key with no text.
struct BadReply {
  const char* name;
  const char* data;  // the envelope's Data text
};

class NoviceGuideBadReplyTest : public NoviceGuideReportTest, public ::testing::WithParamInterface<BadReply> {};

// The error code is 0 in every case, so only the content of Data can make the report fail, and the
// outcome must match that of a real error code.
TEST_P(NoviceGuideBadReplyTest, ASuccessWithoutAReadableRecordIsAFailure) {
  nlohmann::json envelope = {{"ErrorCode", 0}, {"Action", "1018"}};
  if (GetParam().data) envelope["Data"] = GetParam().data;
  Reply(engine::testing::HttpTestResponse::Text(200, envelope.dump(), "application/json"));
  Controller().HandleMessage(&EndMsg());
  ExpectFailureAndRestart(true);
}

// The cases fail at successive depths: no Data, empty text, text that does not parse, an object
// without PlayerData, and a PlayerData that is a number. Names must be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, NoviceGuideBadReplyTest,
                         ::testing::Values(BadReply{"NoData", nullptr}, BadReply{"EmptyData", ""},
                                           BadReply{"NotJson", "{PlayerData"},
                                           BadReply{"NoPlayerData", R"({"Other":1})"},
                                           BadReply{"PlayerDataNotARecord", R"({"PlayerData":5})"}),
                         [](const ::testing::TestParamInfo<BadReply>& info) { return std::string(info.param.name); });

TEST_F(NoviceGuideReportTest, FinishLeavesTheTutorialInOrder) {
  // Opening the window in SetUp may have recorded calls; the exact list below must hold only those
  // of the finish message.
  Calls().clear();
  Message msg;
  msg.cmd = NoviceGuideWnd::BUTTON_FINISH;
  Controller().HandleMessage(&msg);
  // No frame runs between the message and this check, so the whole sequence has to happen inside
  // HandleMessage. The cover here is shown at once, whereas the report's is delayed.
  EXPECT_EQ(Names(Calls()), (Strings{"Manager.Clear", "Background:2", "Waiting.Show:100,at once", "GotoGround:1"}));
  EXPECT_FALSE(Wnd().isShow()) << "every window hidden";
  EXPECT_EQ(RoomPlayPhase::Instance().mCurrentRoom, nullptr);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel, 2);
}

TEST_F(NoviceGuideReportTest, CloseHidesAndRunsTheKeptCallback) {
  int called = -1;
  // SetUp already opened the window with a null callback; this second showing supplies the one
  // that must be kept. Starting at -1 separates a callback that never ran from one that ran with
  // no parameters, which gives 0.
  Controller().ShowWnd([&called](const GLOBAL::Params& p) { called = static_cast<int>(p.size()); });
  Controller().OnClose();
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace noviceguidetest
