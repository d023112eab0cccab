// The payment channel chooser with its shipped layout: the refusals before it shows, the
// placement of the open channels, the bonus marks and sentences, and its one answer. The
// unfinished-order check is answered at its callback.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShopKit.h"
#include "popups/WaitingWndController.h"
#include "engine/StringFormat.h"
#include "shop/CashPayDeal.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/FontMetrics.h"
#include "widgets/UIPointer.h"

namespace shoptest {
namespace {

using Strings = std::vector<std::string>;

// Each value is both the channel number the chooser answers with and the index into NAMES. Slot 0
// of NAMES stays empty because 0 is the channel of a refusal. ShowWnd takes its percents in this
// same order, so channel c reads p[c - 1].
constexpr int W = 1, C = 2, K = 3, B = 4, O = 5, G = 6;
const char* const NAMES[7] = {"", "WavePay", "CodaPay", "KBZPay", "BluePlanet", "OKDollar", "GooglePay"};

// The colour markup and the {0} are part of the expected text. Format puts the percent in place of
// {0}, and the label is compared with its markup still in it.
const std::string WAVE_DAILY = "[06417B]Wave Money ျဖင့္ေငြျဖည့္လွ်င္ ေန႔စဥ္ဆုေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္";
const std::string GOOGLE_GOLD = "[06417B]Google Pay ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္";

// A test sets the open channels, calls Open, lets CheckAnswers play the reply that brings the
// window up, and then clicks or calls the handlers. The chooser and its window are singletons, so
// later openings within a test run on the window left by earlier ones.
class ChooserTest : public ShopKit {
 protected:
  ThirdPayTypeChooseWndController& Chooser() { return ThirdPayTypeChooseWndController::Instance(); }
  ThirdPayTypeChooseWnd& Wnd() { return ThirdPayTypeChooseWnd::Instance(); }

  // Opens the chooser with the percents (W, C, K, B, O, G) and records every answer.
  void Open(std::vector<int> p = {0, 0, 0, 0, 0, 0}, int tipsType = 1) {
    // The vector is indexed without a check, so a caller that passes percents must pass all six.
    Chooser().ShowWnd(
        tipsType, p[0], p[1], p[2], p[3], p[4], p[5],
        [this](bool ok, int channel, const GLOBAL::Params& params) {
          // The record also captures the moment of the call: " shown" if the window is still up, "
          // after" plus the last sound if one has played. Matching a bare "true,1,{caller,7}"
          // therefore proves that the window was hidden first and no sound came before the answer.
          mAnswers.push_back(std::string(ok ? "true" : "false") + "," + std::to_string(channel) + "," +
                             Show(params) + (Wnd().isShow() ? " shown" : "") +
                             (Sounds().empty() ? "" : " after " + Sounds().back()));
        },
        GLOBAL::Params{std::string("caller"), 7});
  }
  // The unfinished-order check answers.
  bool CheckAnswers(bool goOn) {
    // The callback is taken out and the static cleared before the call, so each check is answered
    // once and a new check started from inside the callback would not be wiped. With nothing
    // pending the result is false, which fails the ASSERT_TRUE around it.
    GLOBAL::Callback callback = std::move(CashPayDeal::mGetResidualInfoCallback);
    CashPayDeal::mGetResidualInfoCallback = nullptr;
    if (!callback) return false;
    WaitingWndController::Instance().ForceHideWnd();
    callback(GLOBAL::Params{goOn});
    // Opening sounds are moved aside so that Sounds() afterwards holds only what the test's own
    // clicks cause. Otherwise every recorded answer would end in " after open2".
    mOpenSounds = Sounds();
    Sounds().clear();
    return true;
  }
  engine::GameObject* Button(int c) {
    return widgets::FindUIObject(std::string("ThirdPayTypeChooseWnd/AniMove/") + NAMES[c]);
  }
  engine::GameObject* Part(int c, const std::string& path) {
    return widgets::FindUIObject(std::string("ThirdPayTypeChooseWnd/AniMove/") + NAMES[c] + "/" + path);
  }
  std::string Text(int c, const std::string& path) {
    engine::GameObject* go = Part(c, path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }

  std::vector<std::string> mAnswers;
  std::vector<std::string> mOpenSounds;  // what the check's answer played
};

TEST_F(ChooserTest, WithNoChannelOpenTheCallerIsRefusedAtOnce) {
  OpenChannels({});
  Open();
  // The answer is already there when Open returns, with no step run. The steps that follow show
  // that no request goes out later either.
  EXPECT_EQ(mAnswers, Strings{"false,0,{caller,7}"});
  EXPECT_FALSE(CashPayDeal::mGetResidualInfoCallback);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(Actions().empty());
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(ChooserTest, TheCheckRunsFirstAndItsNoRefuses) {
  Open();
  EXPECT_TRUE(mAnswers.empty());
  EXPECT_FALSE(Wnd().isShow());
  // The request leaves only after some steps, while the callback is stored as soon as Open
  // returns. That is why the other tests can call CheckAnswers without running any.
  ASSERT_TRUE(RunUntil([this] { return !Actions().empty(); }));
  EXPECT_EQ(Actions(), std::vector<int>{44});
  ASSERT_TRUE(CheckAnswers(false));
  EXPECT_EQ(mAnswers, Strings{"false,0,{caller,7}"});
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(mOpenSounds.empty());
  // Nothing more reaches the caller.
  Chooser().OnClose();
  // The one answer was spent on the refusal, so even an OK naming a channel must stay silent.
  Chooser().OnOK(3);
  EXPECT_EQ(mAnswers.size(), 1u);
}

TEST_F(ChooserTest, OpenChannelsArePlacedByTheirCount) {
  struct Case {
    const char* name;
    // The list's backing array lives as long as cases only because Case is an aggregate. Giving
    // Case a constructor would leave this member dangling.
    std::initializer_list<int> open;
    // Visibility is judged by this map and not by open: with all six open, CodaPay has no entry
    // and must be hidden.
    std::map<int, float> x;  // the buttons shown
    int width;
    float closeX;
    int selected;
  };
  // Neighbours stand 260 apart for two buttons, 240 for three and 220 for four or five, centred on
  // 0. The close button sits 10 inside the right edge: 900 / 2 - 10 = 440. The selected channel
  // need not be the middle one: with WavePay closed and five open, CodaPay stands at 0 but KBZPay
  // is selected.
  const Case cases[] = {
      {"only GooglePay", {G}, {{G, 0}}, 760, 370, G},
      {"two", {O, G}, {{O, -130}, {G, 130}}, 760, 370, O},
      {"three with WavePay", {W, K, B}, {{W, 0}, {K, -240}, {B, 240}}, 760, 370, W},
      {"three without WavePay", {C, O, B}, {{C, -240}, {O, 0}, {B, 240}}, 760, 370, O},
      {"four with WavePay", {W, C, K, B}, {{W, -110}, {C, -330}, {K, 110}, {B, 330}}, 900, 440, W},
      {"four without WavePay", {K, O, G, B}, {{K, -330}, {B, -110}, {O, 110}, {G, 330}}, 900, 440, K},
      {"five without CodaPay",
       {W, K, B, O, G},
       {{G, -440}, {K, -220}, {W, 0}, {O, 220}, {B, 440}},
       1140,
       560,
       W},
      {"all six", {W, C, K, B, O, G}, {{G, -440}, {K, -220}, {W, 0}, {O, 220}, {B, 440}}, 1140, 560, W},
      {"five, BluePlanet closed",
       {W, C, K, O, G},
       {{G, -440}, {K, -220}, {W, 0}, {O, 220}, {C, 440}},
       1140,
       560,
       W},
      {"five, WavePay closed",
       {C, K, B, O, G},
       {{G, -440}, {K, -220}, {C, 0}, {O, 220}, {B, 440}},
       1140,
       560,
       K},
  };
  // Every row reuses the same window, so it also checks that nothing of the previous row's layout
  // remains, such as CodaPay returning at 440 right after being hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenChannels(c.open);
    Open();
    ASSERT_TRUE(CheckAnswers(true));
    ASSERT_TRUE(Wnd().isShow());
    for (int ch = W; ch <= G; ++ch) {
      SCOPED_TRACE(NAMES[ch]);
      engine::GameObject* button = Button(ch);
      ASSERT_NE(button, nullptr);
      const auto it = c.x.find(ch);
      EXPECT_EQ(button->GetActiveSelf(), it != c.x.end());
      if (it == c.x.end()) continue;
      EXPECT_FLOAT_EQ(button->GetLocalPosition().x, it->second);
      EXPECT_FLOAT_EQ(button->GetLocalPosition().y, 20);  // y and z kept from the layout
      EXPECT_FLOAT_EQ(button->GetLocalPosition().z, 0);
      // The sentence is a descendant of its button, so it takes the opposite offset to stay in one
      // place in the window: a button at -330 carries it at 330.
      EXPECT_FLOAT_EQ(Part(ch, "Selected/ExtentGiftTips")->GetLocalPosition().x, -it->second);
      EXPECT_FLOAT_EQ(Part(ch, "Selected/ExtentGiftTips")->GetLocalPosition().y, -105);
      EXPECT_EQ(Part(ch, "Selected")->GetActiveSelf(), ch == c.selected);
      const engine::Vector3 flag = Part(ch, "ExtentGiftFlag")->GetLocalPosition();
      // The selected button's flag moves 2 left and 2 up.
      EXPECT_FLOAT_EQ(flag.x, ch == c.selected ? -58 : -56);
      EXPECT_FLOAT_EQ(flag.y, ch == c.selected ? 64 : 62);
    }
    EXPECT_EQ(Wnd().mThirdType, c.selected);
    EXPECT_EQ(Wnd().mBackground->GetWidth(), c.width);
    EXPECT_EQ(Wnd().mBackgroundSprite->GetWidth(), c.width);
    EXPECT_FLOAT_EQ(Wnd().mCloseBtn->GetLocalPosition().x, c.closeX);
    EXPECT_FLOAT_EQ(Wnd().mCloseBtn->GetLocalPosition().y, 190);
    EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), Wnd().depth() * 100);
    Chooser().HideWnd();
    Step();
  }
  EXPECT_TRUE(mAnswers.empty());  // hiding answers nothing
}

TEST_F(ChooserTest, TheScreenOfOneChannel) {
  OpenChannels({G});
  Open({0, 0, 0, 0, 0, 12}, 1);
  ASSERT_TRUE(CheckAnswers(true));
  EXPECT_EQ(mOpenSounds, Strings{"open2"});
  const std::string tips = engine::StringFormat::Format(GOOGLE_GOLD, {12});
  EXPECT_EQ(Text(G, "Selected/ExtentGiftTips"), tips);
  // The dump is compared whole, so a line for any of the five closed channels would fail it. Its
  // label texts come without markup, hence StripMarkup on the expected sentence.
  EXPECT_EQ(widgets::DumpTree(*Wnd().wndNode()),
            "ThirdPayTypeChooseWnd UIPanel layer=3\n"
            "  ThirdPayTypeChooseWnd/__Mask__ UISprite msgbox_shade\n"
            "    ThirdPayTypeChooseWnd/AniMove/Background UISprite bg\n"
            "      ThirdPayTypeChooseWnd/AniMove/Background/Sprite UISprite title_bar\n"
            "    ThirdPayTypeChooseWnd/AniMove/GooglePay UIButton pay_googlepay\n"
            "      ThirdPayTypeChooseWnd/AniMove/GooglePay/Selected UISprite pay_selected\n"
            "        ThirdPayTypeChooseWnd/AniMove/GooglePay/Selected/ExtentGiftTips UILabel \"" +
                widgets::FontMetrics::StripMarkup(tips) +
                "\"\n"
                "      ThirdPayTypeChooseWnd/AniMove/GooglePay/ExtentGiftFlag UISprite extent_flag\n"
                "        ThirdPayTypeChooseWnd/AniMove/GooglePay/ExtentGiftFlag/Value UILabel \"12%\"\n"
                "    ThirdPayTypeChooseWnd/AniMove/CloseBtn UIButton btn_close\n"
                "    ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn UIButton btn_ok\n"
                "      ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn/Label UILabel \"OK\"\n");
}

TEST_F(ChooserTest, BonusMarksAndSentences) {
  OpenChannels({W, K, G});
  // Closed channels get percents of their own (9, 3 and 4), so a value read from the wrong
  // position would show: KBZPay must see its 0, not the 9 or 3 beside it.
  Open({5, 9, 0, 3, 4, -2}, 2);
  ASSERT_TRUE(CheckAnswers(true));
  // Tips type 2: the daily-reward sentence; the flag reads the percent.
  EXPECT_TRUE(Part(W, "ExtentGiftFlag")->GetActiveSelf());
  EXPECT_EQ(Text(W, "ExtentGiftFlag/Value"), "5%");
  EXPECT_EQ(Text(W, "Selected/ExtentGiftTips"), engine::StringFormat::Format(WAVE_DAILY, {5}));
  // 0 and below: no flag, no sentence.
  EXPECT_FALSE(Part(K, "ExtentGiftFlag")->GetActiveSelf());
  EXPECT_EQ(Text(K, "Selected/ExtentGiftTips"), "");
  EXPECT_FALSE(Part(G, "ExtentGiftFlag")->GetActiveSelf());
  EXPECT_EQ(Text(G, "Selected/ExtentGiftTips"), "");

  // A later opening with other percents: KBZPay selected shows no sentence.
  Chooser().HideWnd();
  Step();
  OpenChannels({K, G});
  Open({0, 0, 0, 0, 0, 12}, 1);
  ASSERT_TRUE(CheckAnswers(true));
  EXPECT_EQ(Wnd().mThirdType, K);
  EXPECT_TRUE(Part(K, "Selected")->GetActiveSelf());
  EXPECT_EQ(Text(K, "Selected/ExtentGiftTips"), "");
  EXPECT_NE(widgets::DumpTree(*Wnd().wndNode()).find("KBZPay/Selected/ExtentGiftTips UILabel \"\"\n"),
            std::string::npos);
  // The sentence is filled in for GooglePay as well, although KBZPay is the selected channel.
  EXPECT_EQ(Text(G, "Selected/ExtentGiftTips"), engine::StringFormat::Format(GOOGLE_GOLD, {12}));
}

TEST_F(ChooserTest, OKAnswersTheSelectedChannelOnce) {
  OpenChannels({W, K, O, G});
  Open();
  ASSERT_TRUE(CheckAnswers(true));
  ASSERT_TRUE(widgets::Click("ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn"));
  EXPECT_EQ(mAnswers, Strings{"true,1,{caller,7}"});  // the default, hidden first, no sound
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_TRUE(Sounds().empty());
  // No second answer.
  Chooser().OnOK(3);
  Chooser().OnClose();
  EXPECT_EQ(mAnswers.size(), 1u);

  // A channel button only selects; the selection is not kept to the next opening.
  Open();
  ASSERT_TRUE(CheckAnswers(true));
  ASSERT_TRUE(widgets::Click("ThirdPayTypeChooseWnd/AniMove/OKDollar"));
  EXPECT_EQ(mAnswers.size(), 1u);
  EXPECT_TRUE(Part(O, "Selected")->GetActiveSelf());
  EXPECT_FALSE(Part(W, "Selected")->GetActiveSelf());
  EXPECT_FLOAT_EQ(Part(O, "ExtentGiftFlag")->GetLocalPosition().x, -58);
  EXPECT_FLOAT_EQ(Part(W, "ExtentGiftFlag")->GetLocalPosition().x, -56);
  ASSERT_TRUE(widgets::Click("ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn"));
  EXPECT_EQ(mAnswers.back(), "true,5,{caller,7}");
  Open();
  ASSERT_TRUE(CheckAnswers(true));
  // OKDollar was confirmed in the opening before, yet this one starts from WavePay again.
  EXPECT_EQ(Wnd().mThirdType, W);
}

TEST_F(ChooserTest, CloseAnswersAfterItsSound) {
  Open();
  ASSERT_TRUE(CheckAnswers(true));
  // The mask is dark and does not close the chooser.
  Wnd().OnTouchMask();
  EXPECT_TRUE(Wnd().isShow());
  ASSERT_TRUE(widgets::Click("ThirdPayTypeChooseWnd/AniMove/CloseBtn"));
  // The suffix shows that close1 played before the callback ran, and the absent " shown" that the
  // window was already hidden.
  EXPECT_EQ(mAnswers, Strings{"false,0,{caller,7} after close1"});
  EXPECT_FALSE(Wnd().isShow());
  Chooser().OnOK(1);
  EXPECT_EQ(mAnswers.size(), 1u);
}

TEST_F(ChooserTest, WithoutACallbackOKPlaysTheCloseSound) {
  // ShowWnd is called directly because Open always passes a callback. The check still runs first
  // and the window still opens.
  Chooser().ShowWnd(1, 0, 0, 0, 0, 0, 0, nullptr, {});
  ASSERT_TRUE(CheckAnswers(true));
  ASSERT_TRUE(widgets::Click("ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn"));
  EXPECT_EQ(Sounds(), Strings{"close1"});
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(ChooserTest, ASecondShowBeforeTheAnswerReplacesTheFirst) {
  std::vector<std::string> first;
  Chooser().ShowWnd(
      1, 0, 0, 0, 0, 0, 0, [&first](bool, int, const GLOBAL::Params&) { first.push_back("first"); },
      GLOBAL::Params{std::string("one")});
  // Dropping the stored callback by hand leaves the chooser waiting, so the second show arrives
  // while the first is unanswered.
  CashPayDeal::mGetResidualInfoCallback = nullptr;  // the first check never answers
  Open({0, 0, 0, 0, 0, 40}, 1);
  ASSERT_TRUE(CheckAnswers(true));
  EXPECT_EQ(Text(G, "ExtentGiftFlag/Value"), "40%");
  ASSERT_TRUE(widgets::Click("ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn"));
  EXPECT_TRUE(first.empty());
  // The answer carries the second caller's params. Channel 1 also shows that GooglePay's 40
  // percent does not affect the default selection.
  EXPECT_EQ(mAnswers, Strings{"true,1,{caller,7}"});
}

}  // namespace
}  // namespace shoptest
