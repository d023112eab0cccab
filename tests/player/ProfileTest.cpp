#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/SceneMain.h"
#include "popups/WaitingWndController.h"
#include "engine/AndroidBridge.h"
#include "engine/PlayerPrefs.h"
#include "player/LanguageChooseWnd.h"
#include "player/NickNameChangeWnd.h"
#include "player/ProfileKit.h"
#include "player/RoleInfoWnd.h"
#include "player/SignatureChangeWnd.h"
#include "widgets/FontMetrics.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UISprite.h"

namespace profile {
namespace {

using engine::testing::HttpTestResponse;

// Paths from the window's root object down to the part that holds the buttons; a renamed layout
// node breaks the presses here.
constexpr const char* LEFT = "RoleInfoWnd/AniObj/Left/";
constexpr const char* NICK = "NickNameChangeWnd/AniObj/";
constexpr const char* SIGN = "SignatureChangeWnd/AniObj/";
constexpr const char* PICKER = "RoleInfoWnd/HeadIconChangePanel/AniObj/";

std::string Path(const char* base, const std::string& rest) { return std::string(base) + rest; }

// --- player info window ---

TEST_F(ProfileTest, ShowsThePlayersValues) {
  Record().mRoleBaseData.szNickName = "[ff0000]Ko[-]|1";
  Record().mRoleBaseData.ulStateFlag = 8;  // a month card was bought
  // Two days and one hour remain, and a started day counts in full, so the label below reads 3.
  Record().mRoleMonthCard.lValidTime = kNow + 2 * 86400000LL + 3600000;
  OpenInfo();
  RoleInfoWnd& wnd = RoleInfoWnd::Instance();
  ASSERT_TRUE(wnd.isShow());
  EXPECT_EQ(wnd.mHeadIcon.Get()->GetSpriteName(), "2");
  widgets::UILabel* name = Label(Path(LEFT, "Name"));
  ASSERT_NE(name, nullptr);
  // The player's name is shown as typed, in the font of its language tag.
  EXPECT_EQ(name->GetText(), widgets::FontMetrics::EscapeMarkup("[ff0000]Ko[-]"));
  // The number after the last bar picks the depth: tag 1 gives DEPTH_OTHER here, tag 0 gives
  // DEPTH_UNICODE for the signature further down. The tag itself is not shown.
  EXPECT_EQ(name->GetDepth(), LanguageChooseWndController::DEPTH_OTHER);
  EXPECT_EQ(Label(Path(LEFT, "Level"))->GetText(), "2");
  // 50 of the 200 that level 2 needs.
  EXPECT_FLOAT_EQ(wnd.mLevelExp.Get()->GetValue(), 0.25f);
  EXPECT_EQ(Label(Path(LEFT, "AccountID"))->GetText(), "802233");
  EXPECT_EQ(Label(Path(LEFT, "VIPLevel"))->GetText(), "3");
  EXPECT_EQ(Label(Path(LEFT, "TimeRemaining"))->GetText(), "3");
  EXPECT_EQ(Label("RoleInfoWnd/AniObj/RightDown/Diamond/Value")->GetText(), "[b]12,345[/b]");
  EXPECT_EQ(Label("RoleInfoWnd/AniObj/RightDown/Gold/Value")->GetText(), "[b]9,876,543[/b]");
  // No signature: the table's text; no phone: the bind button.
  EXPECT_EQ(Label("RoleInfoWnd/AniObj/RightUp/Signature")->GetText(), "T2500");
  EXPECT_TRUE(Find(Path(LEFT, "PhoneNumBindBtn"))->GetActiveSelf());
  EXPECT_FALSE(Find(Path(LEFT, "PhoneNumChangeBtn"))->GetActiveSelf());

  Record().mRoleBaseData.szSignature = "[b]hi[/b]|0";
  Record().mRoleBaseData.szPhoneNum = "09201234567";
  // Changes to the record reach the open window only when it is refreshed.
  RoleInfoWndController::Instance().RefreshBase();
  widgets::UILabel* signature = Label("RoleInfoWnd/AniObj/RightUp/Signature");
  EXPECT_EQ(signature->GetText(), widgets::FontMetrics::EscapeMarkup("[b]hi[/b]"));
  EXPECT_EQ(signature->GetDepth(), LanguageChooseWndController::DEPTH_UNICODE);
  EXPECT_EQ(Label(Path(LEFT, "PhoneNum"))->GetText(), "09201234567");
  EXPECT_FALSE(Find(Path(LEFT, "PhoneNumBindBtn"))->GetActiveSelf());
  EXPECT_TRUE(Find(Path(LEFT, "PhoneNumChangeBtn"))->GetActiveSelf());
}

TEST_F(ProfileTest, ExperienceBarWithoutAUsableRowIsEmpty) {
  struct Case {
    int level;
    std::int64_t exp;
    float fill;
  };
  // Level 3 needs 0; level 9 has no row.
  for (const Case c : {Case{1, 25, 0.25f}, Case{3, 10, 0.0f}, Case{9, 10, 0.0f}, Case{0, 10, 0.0f}}) {
    // Level 1 shows 25 of 100. Level 0 has no row either, so like level 9 it must give an empty
    // bar and not a failed lookup.
    Record().mRoleLevel.iLevel = c.level;
    Record().mRoleLevel.lLevelExp = c.exp;
    OpenInfo();
    EXPECT_FLOAT_EQ(RoleInfoWnd::Instance().mLevelExp.Get()->GetValue(), c.fill) << c.level;
  }
  // The first row is level 1. The rows have to be encoded and read again before the new value
  // counts, and a negative need must give 0, not a negative fill.
  mLevels[0].OpenNeedExp = -5;
  LoadTables();
  EXPECT_FLOAT_EQ(RoleInfoWndController::LevelExpFill(1, 10), 0.0f);
}

TEST_F(ProfileTest, MonthCardDays) {
  struct Case {
    std::uint64_t flag;
    std::int64_t validTime;
    int days;
  };
  constexpr std::int64_t day = 86400000;
  const Case cases[] = {
      {0, kNow + 5 * day, 0},        // never bought
      {8, kNow - 1, 0},              // run out
      {8, kNow, 0},                  // ends now
      {8, kNow + 1, 1},              // one ms left
      {8, kNow + day, 1},            // exactly a day
      {8, kNow + day + 3600000, 2},  // a day and an hour
      {8, INT64_MIN, 0},             // a stored time far in the past
      {8, kNow + 30 * day, 30},
      {8, INT64_MAX, INT32_MAX},  // an end far in the future stops at the int range
  };
  // Days are rounded up: one millisecond left is 1, exactly a day is 1, a day and an hour is 2.
  // Taking the clock from INT64_MIN would wrap to a large positive rest, so that row guards the
  // subtraction, and the last row guards the narrowing to int.
  for (const Case& c : cases)
    EXPECT_EQ(RoleInfoWndController::MonthCardDaysLeft(c.flag, c.validTime, kNow), c.days) << c.validTime;
}

TEST_F(ProfileTest, HeadIconChangesBeforeAnyReplyAndStaysOnARefusal) {
  // A nonzero code is a refusal; it is set up now so that it is waiting when the request goes out.
  mWeb.Reply(kChangeFaceID, 7, std::nullopt);
  OpenInfo();
  ASSERT_TRUE(Press(Path(LEFT, "HeadEditBtn")));
  RoleInfoWnd::HeadIconChangePanel& picker = RoleInfoWnd::Instance().mHeadIconChangePanel;
  ASSERT_TRUE(picker.mShowState);
  // Face id 10 is drawn as icon 2, so the picker opens with the second item marked.
  EXPECT_TRUE(Find(Path(PICKER, "Item2/Item/Selected"))->GetActiveSelf());
  RunFrames(25);
  ASSERT_TRUE(Press(Path(PICKER, "Item5/Item")));
  EXPECT_TRUE(Find(Path(PICKER, "Item5/Item/Selected"))->GetActiveSelf());
  EXPECT_FALSE(Find(Path(PICKER, "Item2/Item/Selected"))->GetActiveSelf());
  Calls().clear();
  // No frame runs between this press and the checks below, so what they see cannot depend on the
  // server's answer.
  ASSERT_TRUE(Press(Path(PICKER, "OKBtn/OKBtn")));
  // At once, before the server answered.
  EXPECT_FALSE(picker.mShowState);
  EXPECT_EQ(Record().mRoleBaseData.iFaceID, 5);
  EXPECT_EQ(RoleInfoWnd::Instance().mHeadIcon.Get()->GetSpriteName(), "5");
  EXPECT_EQ(TipOf(2), "T1802");
  EXPECT_TRUE(Saw("Main.RefreshBase"));
  EXPECT_TRUE(Requests(kChangeFaceID).empty());
  ASSERT_TRUE(WaitRequests(kChangeFaceID, 1));
  EXPECT_EQ(Requests(kChangeFaceID)[0]["FaceID"], 5);
  RunFrames(30);
  // The reply has had frames to arrive by now, and the icon chosen on the device is kept.
  EXPECT_EQ(Record().mRoleBaseData.iFaceID, 5);  // the refusal undoes nothing
}

TEST_F(ProfileTest, ChoosingTheIconInUseSendsNothing) {
  OpenInfo();
  ASSERT_TRUE(Press(Path(LEFT, "HeadEditBtn")));
  RunFrames(25);
  // The picker is confirmed without a choice. The marked item is 2 while the record holds 10, and
  // the two count as the same icon, so the record is not rewritten to 2.
  ASSERT_TRUE(Press(Path(PICKER, "OKBtn/OKBtn")));
  RunFrames(30);
  EXPECT_TRUE(Requests(kChangeFaceID).empty());
  EXPECT_EQ(TipOf(2), "");
  EXPECT_FALSE(Saw("Main.RefreshBase"));
  EXPECT_EQ(Record().mRoleBaseData.iFaceID, 10);
}

TEST_F(ProfileTest, PickerMaskClosesWithoutAChange) {
  OpenInfo();
  ASSERT_TRUE(Press(Path(LEFT, "HeadEditBtn")));
  RunFrames(25);
  // A different icon is marked first, so that closing by the mask has a choice to throw away.
  ASSERT_TRUE(Press(Path(PICKER, "Item6/Item")));
  Calls().clear();
  ASSERT_TRUE(Press("RoleInfoWnd/HeadIconChangePanel/Mask__"));
  EXPECT_FALSE(RoleInfoWnd::Instance().mHeadIconChangePanel.mShowState);
  EXPECT_TRUE(Saw("sound close1"));
  RunFrames(30);
  EXPECT_TRUE(Requests(kChangeFaceID).empty());
  EXPECT_EQ(Record().mRoleBaseData.iFaceID, 10);
}

TEST_F(ProfileTest, ButtonsActOnlyOnceOpen) {
  RoleInfoWndController::Instance().ShowWnd(true);
  RunFrames(1);
  // The press finds the button and returns true even while the window is opening; only the
  // recorded call shows that the button did not act.
  EXPECT_TRUE(Press(Path(LEFT, "LevelTipsBtn")));
  EXPECT_FALSE(Saw("LevelPresentation.ShowWnd(null)"));
  RunFrames(25);
  EXPECT_TRUE(Press(Path(LEFT, "LevelTipsBtn")));
  EXPECT_TRUE(Saw("LevelPresentation.ShowWnd(null)"));
}

TEST_F(ProfileTest, ButtonsOpenTheirWindows) {
  struct Case {
    std::string path;
    std::string call;
    bool hidesInfo;
  };
  // The VIP call records the player's level, 3, and a count of 0 extra parameters. The level
  // window opens on top without a callback, so the info window stays.
  const Case cases[] = {
      {Path(LEFT, "VIPLevelCheckBtn"), "VIP.ShowWnd(3,0)", true},
      {Path(LEFT, "TimeRemainingCheckBtn"), "MonthCard.ShowWnd", true},
      {Path(LEFT, "LevelTipsBtn"), "LevelPresentation.ShowWnd(null)", false},
      // No payment channel: the shop calls back at once, which re-opens the info window.
      {"RoleInfoWnd/AniObj/RightDown/Diamond/AddBtn", "Shop.ShowWnd(3)", false},
      {"RoleInfoWnd/AniObj/RightDown/Gold/AddBtn", "Shop.ShowWnd(2)", false},
  };
  for (const Case& c : cases) {
    // Opened anew on each pass, because the cases that hide the window would leave nothing to
    // press.
    OpenInfo();
    Calls().clear();
    ASSERT_TRUE(Press(c.path)) << c.path;
    EXPECT_TRUE(Saw(c.call)) << c.path;
    EXPECT_EQ(RoleInfoWnd::Instance().isShow(), !c.hidesInfo) << c.path;
  }
  // The VIP and month-card windows' callbacks re-open the info window.
  mMonthCard->mCallback(GLOBAL::Params{});
  EXPECT_TRUE(RoleInfoWnd::Instance().isShow());
  // Hidden first, so that only the VIP callback can bring the window back.
  RoleInfoWndController::Instance().HideWnd();
  mVIP->mCallback(GLOBAL::Params{});
  EXPECT_TRUE(RoleInfoWnd::Instance().isShow());
}

TEST_F(ProfileTest, CopiesTheGameIdAndCloses) {
  OpenInfo();
  ASSERT_TRUE(Press(Path(LEFT, "AccountIDCopyBtn")));
  ASSERT_EQ(mBridge->CallCount("CopyTextToClipboard"), 1u);
  bool found = false;
  // Looks through every bridge call for the copy and checks that it carried the plain game id as
  // its single argument.
  for (const auto& call : mBridge->Calls())
    if (call.method == "CopyTextToClipboard")
      found = call.args.size() == 1 && std::get<std::string>(call.args[0]) == "802233";
  EXPECT_TRUE(found);
  EXPECT_EQ(TipOf(2), "T2501");
  Settle();
  ASSERT_TRUE(Press("RoleInfoWnd/AniObj/CloseBtn"));
  EXPECT_FALSE(RoleInfoWnd::Instance().isShow());
  EXPECT_TRUE(Saw("sound close1"));
}

TEST_F(ProfileTest, PhoneBindingWhenNoNumber) {
  OpenInfo();
  ASSERT_TRUE(Press(Path(LEFT, "PhoneNumBindBtn")));
  ASSERT_TRUE(Saw("PhoneBlind.ShowWnd"));
  // The callback passes no number: the window reads it from the record, so the record has to
  // change first.
  Record().mRoleBaseData.szPhoneNum = "09201234567";
  mPhoneBlind->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Label(Path(LEFT, "PhoneNum"))->GetText(), "09201234567");
  EXPECT_TRUE(Find(Path(LEFT, "PhoneNumChangeBtn"))->GetActiveSelf());
}

TEST_F(ProfileTest, PhoneChangeInTwoChecks) {
  Record().mRoleBaseData.szPhoneNum = "09201234567";
  OpenInfo();
  ASSERT_TRUE(Press(Path(LEFT, "PhoneNumChangeBtn")));
  // The first check shows the bound number as a fixed label and is there to remove the binding.
  EXPECT_TRUE(Saw("PhoneCheck.ShowWnd(\"09201234567\",label,next,removeBinding)"));
  // Closing the first check ends the change.
  Calls().clear();
  // An answer of true means that the check was closed. With false, the token and the number
  // follow.
  mCheck->Answer({true});
  EXPECT_TRUE(Calls().empty());

  ASSERT_TRUE(Press(Path(LEFT, "PhoneNumChangeBtn")));
  // The token of the old number is kept and handed to the second check, which opens with an empty
  // field for the new number.
  mCheck->Answer({false, std::string("old-token"), std::string("09201234567")});
  EXPECT_EQ(RoleInfoWndController::Instance().mVerificationTokenOld, "old-token");
  EXPECT_TRUE(Saw("PhoneCheck.token(old-token)"));
  EXPECT_TRUE(Saw("PhoneCheck.ShowWnd(\"\",field,sure,binding)"));
  // As the real check would have done by then, the record holds the new number before the answer
  // comes; the label is read from the record.
  Record().mRoleBaseData.szPhoneNum = "09301234567";
  mCheck->Answer({false, std::string("09301234567")});
  EXPECT_EQ(Label(Path(LEFT, "PhoneNum"))->GetText(), "09301234567");
  EXPECT_EQ(TipOf(1), "T66");
}

// --- nickname ---

class NickNameTest : public ProfileTest {
 protected:
  // Opens the editor the way a player does, through the info window, so that the editor holds that
  // window's callback. The last frames let it open far enough for its buttons to act.
  void OpenEditor() {
    OpenInfo();
    ASSERT_TRUE(Press(Path(LEFT, "NameEditBtn")));
    ASSERT_TRUE(NickNameChangeWnd::Instance().isShow());
    RunFrames(25);
  }
  void TypeAndOk(const std::string& text) {
    SetInput(Path(NICK, "NickNameInput"), text);
    ASSERT_TRUE(Press(Path(NICK, "OkBtn")));
  }
  // The body of a successful reply. The stored name and change count are taken from it, so a case
  // decides both here.
  static std::string Reply(const std::string& name, int count) {
    return json{{"NickName", name}, {"NickNameChangedCount", count}}.dump();
  }
};

TEST_F(NickNameTest, FreeChangeSendsTheTaggedNameAndChargesNothing) {
  mWeb.Reply(kChangeNickname, 0, Reply("NewName|0", 1));
  OpenEditor();
  // One free change in the constants less none made leaves 1, so no price is shown.
  EXPECT_EQ(Label(Path(NICK, "LessCount"))->GetText(), "1");
  EXPECT_FALSE(Find(Path(NICK, "Consume"))->GetActiveSelf());
  TypeAndOk("NewName");
  EXPECT_FALSE(NickNameChangeWnd::Instance().mSecondSurePanel.mShowState);
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(WaitRequests(kChangeNickname, 1));
  // The tag is added to the typed text before it is sent, and the server's reply carries it back
  // in the same form.
  EXPECT_EQ(Requests(kChangeNickname)[0]["NickName"], "NewName|0");
  // The record changes when the reply is handled, not when the request arrives, so the case waits
  // for the record itself.
  ASSERT_TRUE(RunUntil([&] { return Record().mRoleBaseData.szNickName == "NewName|0"; }));
  EXPECT_EQ(Record().mRoleBaseData.iNickNameChangedCount, 1);
  // The free change leaves the diamonds, item 2, as they were.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 12345);
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(NickNameChangeWnd::Instance().isShow());
  EXPECT_TRUE(Saw("Main.RefreshBase"));
  EXPECT_EQ(TipOf(2), "T1705");
  // The opener's callback refreshed the info window.
  EXPECT_EQ(Label(Path(LEFT, "Name"))->GetText(), "NewName");
}

TEST_F(NickNameTest, PaidChangeAsksAgainAndChargesAfterSuccess) {
  // The one free change is used up, which makes this one cost 50.
  Record().mRoleBaseData.iNickNameChangedCount = 1;
  mWeb.Reply(kChangeNickname, 0, Reply("NewName|0", 2));
  OpenEditor();
  EXPECT_EQ(Label(Path(NICK, "LessCount"))->GetText(), "0");
  EXPECT_TRUE(Find(Path(NICK, "Consume"))->GetActiveSelf());
  EXPECT_EQ(Label(Path(NICK, "Consume/Label"))->GetText(), "[i]50[/i]");
  // The typed markup must appear literally in the confirmation, so it is escaped there, yet the
  // request below carries it unescaped.
  TypeAndOk("New[b]Nam");
  NickNameChangeWnd::SecondSurePanel& sure = NickNameChangeWnd::Instance().mSecondSurePanel;
  ASSERT_TRUE(sure.mShowState);
  EXPECT_EQ(Label("NickNameChangeWnd/SecondSurePanel/NickName")->GetText(),
            "[b]" + widgets::FontMetrics::EscapeMarkup("New[b]Nam") + "[/b]");
  RunFrames(40);
  // Plenty of frames have passed, so the request really waits for the second OK.
  EXPECT_TRUE(Requests(kChangeNickname).empty());
  ASSERT_TRUE(Press("NickNameChangeWnd/SecondSurePanel/OKBtn"));
  // Nothing taken before the reply (which may come as soon as frames run).
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 12345);
  ASSERT_TRUE(WaitRequests(kChangeNickname, 1));
  EXPECT_EQ(Requests(kChangeNickname)[0]["NickName"], "New[b]Nam|0");
  ASSERT_TRUE(RunUntil([&] { return Record().mRoleBaseData.iNickNameChangedCount == 2; }));
  // The price is taken once the reply is in: 12345 - 50 = 12295.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 12345 - 50);
}

TEST_F(NickNameTest, PaidChangeWithTooFewDiamondsSendsNothing) {
  Record().mRoleBaseData.iNickNameChangedCount = 3;
  // One diamond short of the price. The confirmation still opens; the amount is checked when its
  // OK is pressed.
  PlayerDataGLOBAL::SetItemNum(2, 49);
  OpenEditor();
  TypeAndOk("NewName");
  RunFrames(25);
  ASSERT_TRUE(Press("NickNameChangeWnd/SecondSurePanel/OKBtn"));
  EXPECT_EQ(TipOf(1), "T1702");
  RunFrames(30);
  EXPECT_TRUE(Requests(kChangeNickname).empty());
  EXPECT_FALSE(Waiting());
}

TEST_F(NickNameTest, RefusalChangesNothing) {
  Record().mRoleBaseData.iNickNameChangedCount = 1;
  mWeb.Reply(kChangeNickname, 1703, std::nullopt);
  OpenEditor();
  TypeAndOk("NewName");
  RunFrames(25);
  ASSERT_TRUE(Press("NickNameChangeWnd/SecondSurePanel/OKBtn"));
  ASSERT_TRUE(WaitRequests(kChangeNickname, 1));
  // The waiting window closes when the refusal has been handled, so from here on the record shows
  // its final state.
  ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
  EXPECT_EQ(Record().mRoleBaseData.szNickName, "Ko|0");
  EXPECT_EQ(Record().mRoleBaseData.iNickNameChangedCount, 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 12345);
  // The editor stays open, which leaves the player free to try another name.
  EXPECT_TRUE(NickNameChangeWnd::Instance().isShow());
}

TEST_F(NickNameTest, InputChecks) {
  struct Case {
    std::string input;
    std::string tip;
  };
  // The stored name is "Ko|0"; "KoKoKo" is taken to be the player's name below.
  Record().mRoleBaseData.szNickName = "KoKoKo|1";
  // No free change and no diamonds are left, so a text that got past the checks would run into the
  // price. The tip for the same name therefore proves that the text is judged first. The stored
  // tag is left out of that comparison: "KoKoKo" equals "KoKoKo|1".
  Record().mRoleBaseData.iNickNameChangedCount = 5;
  PlayerDataGLOBAL::SetItemNum(2, 0);
  const Case cases[] = {
      {"", "T1706"},
      {"   ", "T1706"},
      {"Ab", "T1716"},      // too short
      {"KoKoKo", "T1703"},  // the same, refused before the diamonds are checked
  };
  for (const Case& c : cases) {
    OpenEditor();
    TypeAndOk(c.input);
    EXPECT_EQ(TipOf(1), c.tip) << "'" << c.input << "'";
    EXPECT_FALSE(NickNameChangeWnd::Instance().mSecondSurePanel.mShowState);
    // The tip has to be gone before the next pass, or its text could be taken for the next one's.
    Settle();
  }
  EXPECT_TRUE(Requests(kChangeNickname).empty());
}

TEST_F(NickNameTest, InputTakesTheFontAndHintOfTheLanguage) {
  struct Case {
    int language;
    int font;
    std::string hint;
  };
  for (const Case& c : {Case{1, 1, "T1712"}, Case{0, 0, "T1713"}}) {
    // The language is saved before the editor opens, because the font and the hint are set on
    // opening. Each pass closes the editor again so that the next one starts from a fresh opening.
    engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, c.language);
    OpenEditor();
    const NickNameChangeWnd& wnd = NickNameChangeWnd::Instance();
    EXPECT_EQ(wnd.mNickNameInputLabel.Get()->GetFont(), LanguageChooseWndController::SystemFontName(c.font));
    EXPECT_EQ(wnd.mNickNameInput.Get()->mDefaultText, c.hint);
    EXPECT_EQ(wnd.mNickNameInput.Get()->GetValue(), "");
    NickNameChangeWndController::Instance().HideWnd();
  }
}

TEST_F(NickNameTest, CancelCallsTheOpenerBack) {
  OpenEditor();
  // Forgets the calls made while opening, so that the sound can only come from the cancel.
  Calls().clear();
  ASSERT_TRUE(Press(Path(NICK, "CancelBtn")));
  EXPECT_FALSE(NickNameChangeWnd::Instance().isShow());
  EXPECT_TRUE(Saw("sound close1"));  // the info window's callback plays it
}

// --- signature ---

class SignatureTest : public ProfileTest {
 protected:
  // As with the nickname, the editor is reached through the info window, whose callback later
  // refreshes the signature label.
  void OpenEditor() {
    OpenInfo();
    ASSERT_TRUE(Press("RoleInfoWnd/AniObj/RightUp/SignatureEditBtn"));
    ASSERT_TRUE(SignatureChangeWnd::Instance().isShow());
    RunFrames(25);
  }
  void TypeAndOk(const std::string& text) {
    // This layout names its input NickNameInput too; the base path keeps the two windows apart.
    SetInput(Path(SIGN, "NickNameInput"), text);
    ASSERT_TRUE(Press(Path(SIGN, "OKBtn/OKBtn")));
  }
};

TEST_F(SignatureTest, SetsATaggedSignature) {
  mWeb.Reply(kChangeSignature, 0, json{{"Signature", "Hello [b]|0"}}.dump());
  OpenEditor();
  EXPECT_EQ(Label(Path(SIGN, "Title"))->GetText(), "T1904");
  EXPECT_EQ(Label(Path(SIGN, "OKBtn/OKBtn/Label"))->GetText(), "T1907");
  TypeAndOk("Hello [b]");
  EXPECT_TRUE(Waiting());
  ASSERT_TRUE(WaitRequests(kChangeSignature, 1));
  // Brackets typed by the player are sent as they are and escaped only for display, as the last
  // check shows.
  EXPECT_EQ(Requests(kChangeSignature)[0]["Signature"], "Hello [b]|0");
  ASSERT_TRUE(RunUntil([&] { return Record().mRoleBaseData.szSignature == "Hello [b]|0"; }));
  EXPECT_EQ(TipOf(2), "T1902");
  EXPECT_FALSE(SignatureChangeWnd::Instance().isShow());
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(Label("RoleInfoWnd/AniObj/RightUp/Signature")->GetText(),
            widgets::FontMetrics::EscapeMarkup("Hello [b]"));
}

TEST_F(SignatureTest, EmptyTextClearsASetSignatureUntagged) {
  // The window's check refuses an empty text; the controller takes it to clear the signature.
  Record().mRoleBaseData.szSignature = "Old|1";
  mWeb.Reply(kChangeSignature, 0, json{{"Signature", ""}}.dump());
  OpenEditor();
  // Goes straight to the controller, since the window's own check would stop an empty text.
  SignatureChangeWndController::Instance().OnOK("");
  ASSERT_TRUE(WaitRequests(kChangeSignature, 1));
  // Nothing is appended to an empty text: a lone tag would be stored as a signature and hide the
  // default text T2500.
  EXPECT_EQ(Requests(kChangeSignature)[0]["Signature"], "");
  ASSERT_TRUE(RunUntil([&] { return Record().mRoleBaseData.szSignature.empty(); }));
  EXPECT_EQ(Label("RoleInfoWnd/AniObj/RightUp/Signature")->GetText(), "T2500");
  Settle();
  // Empty again over an empty signature: nothing to change.
  SignatureChangeWndController::Instance().OnOK("");
  EXPECT_EQ(TipOf(1), "T1903");
  RunFrames(10);
  // Still the one request from the first clearing.
  EXPECT_EQ(Requests(kChangeSignature).size(), 1u);
}

TEST_F(SignatureTest, UnchangedOrInvalidTextIsRefused) {
  struct Case {
    std::string stored;
    std::string input;
    int type;
    std::string tip;
  };
  // "Same" is refused against "Same|1" because the tag is left out of the comparison. The last row
  // has no stored signature, so only the 121 characters can be the reason for its refusal.
  const Case cases[] = {
      {"Old|1", "", 1, "T1908"},  // the signature check refuses empty and blank texts
      {"Old|1", "   ", 1, "T1908"},
      {"Same|1", "Same", 1, "T1903"},
      {"", std::string(121, 'a'), 1, "T1908"},
  };
  for (const Case& c : cases) {
    Record().mRoleBaseData.szSignature = c.stored;
    OpenEditor();
    TypeAndOk(c.input);
    EXPECT_EQ(TipOf(c.type), c.tip) << c.stored;
    EXPECT_FALSE(Waiting());
    Settle();
  }
  RunFrames(10);
  EXPECT_TRUE(Requests(kChangeSignature).empty());
}

TEST_F(SignatureTest, InputTakesTheFontDepthAndHintOfTheLanguage) {
  struct Case {
    int language;
    int font;
    int depth;
    std::string hint;
  };
  for (const Case& c : {Case{1, 1, LanguageChooseWndController::DEPTH_OTHER, "T1905"},
                        Case{0, 0, LanguageChooseWndController::DEPTH_UNICODE, "T1906"}}) {
    // Saved before the window opens, which is when the font, depth and hint are chosen. The depth
    // goes with the font: language 0 uses DEPTH_UNICODE, language 1 DEPTH_OTHER.
    engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, c.language);
    OpenEditor();
    const SignatureChangeWnd& wnd = SignatureChangeWnd::Instance();
    EXPECT_EQ(wnd.mNickNameInputLabel.Get()->GetFont(), LanguageChooseWndController::SystemFontName(c.font));
    EXPECT_EQ(wnd.mNickNameInputLabel.Get()->GetDepth(), c.depth);
    EXPECT_EQ(wnd.mNickNameInput.Get()->mDefaultText, c.hint);
    SignatureChangeWndController::Instance().HideWnd();
  }
}

TEST_F(SignatureTest, RefusalKeepsTheStoredSignature) {
  Record().mRoleBaseData.szSignature = "Old|1";
  // Any nonzero code refuses; the stored text and the open editor must both survive it.
  mWeb.Reply(kChangeSignature, 5, std::nullopt);
  OpenEditor();
  TypeAndOk("New");
  ASSERT_TRUE(WaitRequests(kChangeSignature, 1));
  ASSERT_TRUE(RunUntil([&] { return !Waiting(); }));
  EXPECT_EQ(Record().mRoleBaseData.szSignature, "Old|1");
  EXPECT_TRUE(SignatureChangeWnd::Instance().isShow());
}

// --- share reward ---

class ShareTest : public ProfileTest {
 protected:
  // Starts a share and collects each outcome. A list that stays empty means that the share is
  // still waiting for the device or the server.
  void Share(bool check) {
    PlayerDataGLOBAL::FacebookShare(check, [this](const GLOBAL::Params& p) { mOutcomes.push_back(p); });
  }
  // [false, code] of the last outcome; -1 for anything else.
  int LastCode() const {
    if (mOutcomes.empty()) return -1;
    const GLOBAL::Params& p = mOutcomes.back();
    // A success carries a reward list in second place, so it is sorted out here before the cast to
    // int, which would throw on it.
    if (p.size() != 2 || std::any_cast<bool>(p[0])) return -1;
    return std::any_cast<int>(p[1]);
  }
  std::vector<GLOBAL::Params> mOutcomes;
};

TEST_F(ShareTest, Gates) {
  struct Case {
    const char* what;
    int count;
    std::int64_t lastAgoMinutes;
    bool check;
    int code;  // -1: the share starts
  };
  // Three rows allow three shares a day. The used-up case lies 600 minutes back, well past the
  // longest cooling time of 90, so only the count can refuse it. After one share the first row
  // applies: 29 minutes is too early and 30 is enough.
  const Case cases[] = {
      {"first share of the day", 0, 0, true, -1},
      {"day used up", 3, 600, true, 1},
      {"cooling", 1, 29, true, 2},
      {"cooled", 1, 30, true, -1},
      {"unchecked shares anyway", 3, 0, false, -1},
  };
  for (const Case& c : cases) {
    mOutcomes.clear();
    // The bridge's count runs on through all passes, so each pass compares with its own starting
    // value.
    const std::size_t shares = mBridge->CallCount("jxFacebookShare");
    Record().mFacebookShareData.iSharedCount = c.count;
    Record().mFacebookShareData.lLastShareTime = kNow - c.lastAgoMinutes * 60000;
    Share(c.check);
    if (c.code < 0) {
      EXPECT_TRUE(mOutcomes.empty()) << c.what;
      EXPECT_EQ(mBridge->CallCount("jxFacebookShare"), shares + 1) << c.what;
      // The waiting window belongs to the checked form; an unchecked share starts without it.
      EXPECT_EQ(Waiting(), c.check) << c.what;
    } else {
      EXPECT_EQ(LastCode(), c.code) << c.what;
      EXPECT_EQ(mBridge->CallCount("jxFacebookShare"), shares) << c.what;
      EXPECT_FALSE(Waiting()) << c.what;
    }
    // A started share gets no result here and would leave its waiting window up for the next pass.
    WaitingWndController::Instance().ForceHideWnd();
  }
}

TEST_F(ShareTest, LongCoolingTimeDoesNotWrap) {
  // 40000 minutes in ms passes the 32-bit range; a wrapped product would let this through.
  mShareRows[0].CoolingTime = 40000;
  LoadTables();
  Record().mFacebookShareData.iSharedCount = 1;
  // One day is 86,400,000 ms, far short of the 2,400,000,000 ms the cooling takes. Wrapped to a
  // signed 32-bit value that product would be -1,894,967,296, and the day would seem long enough.
  Record().mFacebookShareData.lLastShareTime = kNow - 86400000;
  Share(true);
  EXPECT_EQ(LastCode(), 2);
  EXPECT_EQ(mBridge->CallCount("jxFacebookShare"), 0u);
}

// A last share stamp at the far end of 64 bits: the time since it is taken without wrapping,
// so the cooling time has long passed.
TEST_F(ShareTest, AFarStampOfTheLastShareDoesNotWrap) {
  // One share today brings the cooling rule into play; with a count of 0 the stamp would not hold
  // the share back.
  Record().mFacebookShareData.iSharedCount = 1;
  Record().mFacebookShareData.lLastShareTime = INT64_MIN;
  Share(true);
  EXPECT_TRUE(mOutcomes.empty());
  EXPECT_EQ(mBridge->CallCount("jxFacebookShare"), 1u);
}

TEST_F(ShareTest, NewServerDayResetsTheCountFirst) {
  // Two days since the last reset make the store clear the count of 3 before it checks the limit.
  // The count then stays 0, because starting a share does not raise it; the server's reply does.
  Record().mFreshDayTime = kNow - 2 * 86400000LL;
  Record().mFacebookShareData.iSharedCount = 3;
  Share(true);
  EXPECT_TRUE(mOutcomes.empty());
  EXPECT_EQ(mBridge->CallCount("jxFacebookShare"), 1u);
  EXPECT_EQ(Record().mFacebookShareData.iSharedCount, 0);
}

TEST_F(ShareTest, SharesTheLinkWithTheTimeQuery) {
  GLOBAL::FacebookShareURLFormat = "https://share.example/policy.html#/?title={0}";
  Share(false);
  ASSERT_EQ(mBridge->CallCount("jxFacebookShare"), 1u);
  std::string url;
  for (const auto& call : mBridge->Calls())
    if (call.method == "jxFacebookShare" && !call.args.empty()) url = std::get<std::string>(call.args[0]);
  const std::string prefix = GLOBAL::FacebookShareURLFormat + "?time=";
  // The link must start with the configured text unchanged, followed by the time query; rfind from
  // position 0 matches only at the start.
  ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
  const std::string ticks = url.substr(prefix.size());
  EXPECT_FALSE(ticks.empty());
  // Only digits may follow the query; their value depends on the clock and is not checked.
  EXPECT_EQ(ticks.find_first_not_of("0123456789"), std::string::npos) << url;
}

TEST_F(ShareTest, RewardedShare) {
  const json reply = {{"SharedCount", 1},
                      {"LastShareTime", kNow + 5},
                      {"Rewards", json::array({{{"ItemType", 2}, {"ItemNum", 100}, {"BindFlag", false}}})}};
  mWeb.Reply(kShare, 0, reply.dump());
  Share(true);
  // The device reports a code and a text split by a bar: 0 is success and the text is then the
  // share token.
  mMain->JX_FacebookShareResult("0|share-token");
  ASSERT_TRUE(WaitRequests(kShare, 1));
  EXPECT_EQ(Requests(kShare)[0]["ShareToken"], "share-token");
  // The request carries the count before this share; the new count comes back in the reply.
  EXPECT_EQ(Requests(kShare)[0]["SharedCount"], 0);
  ASSERT_TRUE(RunUntil([&] { return !mOutcomes.empty(); }));
  const GLOBAL::Params& p = mOutcomes.back();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(std::any_cast<bool>(p[0]));
  const auto& rewards = std::any_cast<const std::vector<RewardItemBase>&>(p[1]);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].ItemNum, 100);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 12345 + 100);
  EXPECT_EQ(Record().mFacebookShareData.iSharedCount, 1);
  // The stamp is the one from the reply, 5 ms after the test's clock, so it cannot have been taken
  // locally.
  EXPECT_EQ(Record().mFacebookShareData.lLastShareTime, kNow + 5);
  EXPECT_FALSE(Waiting());
}

TEST_F(ShareTest, FailedOutcomes) {
  // The server refuses: the centre notice and code 5.
  mWeb.Reply(kShare, 12, std::nullopt);
  Share(true);
  mMain->JX_FacebookShareResult("0|t1");
  // The outcome arrives only when the server's reply has been handled, so frames have to run
  // first.
  ASSERT_TRUE(RunUntil([&] { return !mOutcomes.empty(); }));
  EXPECT_EQ(LastCode(), 5);
  EXPECT_EQ(CenterTip(), "T9301");
  EXPECT_FALSE(Waiting());
  // A refused share does not use up one of the day's shares, and so the next checked one can start
  // at once.
  EXPECT_EQ(Record().mFacebookShareData.iSharedCount, 0);

  // The request fails in transport: code 6.
  mOutcomes.clear();
  mWeb.Raw(kShare, HttpTestResponse::Text(500, "down"));
  Share(true);
  mMain->JX_FacebookShareResult("0|t2");
  ASSERT_TRUE(RunUntil([&] { return !mOutcomes.empty(); }));
  EXPECT_EQ(LastCode(), 6);
  EXPECT_FALSE(Waiting());

  // Cancelled on the device: code 7 and no request.
  mOutcomes.clear();
  Share(true);
  EXPECT_TRUE(Waiting());
  mMain->JX_FacebookShareResult("4|cancelled");
  // Unlike the two failures above, this outcome is there without running a frame, since no request
  // is made.
  EXPECT_EQ(LastCode(), 7);
  EXPECT_FALSE(Waiting());
  RunFrames(20);
  // The two requests are those of the refused and the failed share.
  EXPECT_EQ(Requests(kShare).size(), 2u);
}

TEST_F(ShareTest, DesktopHostEndsWithSeven) {
  engine::AndroidBridge::Install(std::make_unique<engine::DesktopAndroidBridge>());
  Share(true);
  // With the desktop bridge in place the share ends within the call itself, with the same code as
  // a cancelled one and no result from the device.
  EXPECT_EQ(LastCode(), 7);
  EXPECT_FALSE(Waiting());
  RunFrames(20);
  EXPECT_TRUE(Requests(kShare).empty());
}

TEST_F(ShareTest, ASecondShareTakesOverTheCallback) {
  std::vector<GLOBAL::Params> first;
  PlayerDataGLOBAL::FacebookShare(false, [&](const GLOBAL::Params& p) { first.push_back(p); });
  // The store keeps one callback. This second share replaces the first one's, so the single result
  // below goes to the second alone and the first caller hears nothing.
  Share(false);
  mMain->JX_FacebookShareResult("4|cancelled");
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(LastCode(), 7);
}

}  // namespace
}  // namespace profile
