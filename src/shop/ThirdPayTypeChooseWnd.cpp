/*
 * Offers the open payment channels as a row of buttons, keeps one of them selected and reports the
 * player's choice in a message. OnInit binds the child objects of each channel once; OnShow then
 * reads the controller's switches, places the buttons and picks a starting channel each time the
 * window is shown. Clicking a channel only changes mThirdType and the marks, and nothing is sent
 * until the OK or close button is clicked. OnRefresh separately fills in the extra-gift
 * percentages from an update message. The code walks channels by number from WavePay to GooglePay,
 * so the enumeration, the name table and the sentence tables must keep the same order.
 */
#include "shop/ThirdPayTypeChooseWnd.h"

#include <utility>
#include <vector>

#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "tables/EThirdPayType.h"
#include "shop/ShopWndNewController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ThirdPayTypeChooseWnd);
constexpr int WAVE = static_cast<int>(EThirdPayType::WavePay);
constexpr int CODA = static_cast<int>(EThirdPayType::CodaPay);
constexpr int KBZ = static_cast<int>(EThirdPayType::KBZPay);
constexpr int BLUE = static_cast<int>(EThirdPayType::BluePlanet);
constexpr int OK = static_cast<int>(EThirdPayType::OKDollar);
constexpr int GOOGLE = static_cast<int>(EThirdPayType::GooglePay);

// Indexed by channel number, so slot 0 only pads the table. The strings are also the names of the
// child objects OnInit looks up under "AniMove", and must match them exactly.
constexpr const char* CHANNEL_NAMES[7] = {"",           "WavePay",  "CodaPay",  "KBZPay",
                                          "BluePlanet", "OKDollar", "GooglePay"};
constexpr const char* PERCENT_FORMAT = "{0}%";
// The gift flag of the selected channel is shifted by -2 in x and +2 in y from its normal place.
constexpr float FLAG_SELECTED_X = -58, FLAG_SELECTED_Y = 64;
constexpr float FLAG_X = -56, FLAG_Y = 62;

// Extra gold (tips type 1), by channel in enumeration order.
constexpr const char* TIPS_GOLD[6] = {
    "[06417B]Wave Money ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",   // WavePay
    "[06417B]Coda Money ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",   // CodaPay
    "[06417B]KBZPAY ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",       // KBZPay
    "[06417B]blue planet ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",  // BluePlanet
    "[06417B]OKDollar ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",     // OKDollar
    "[06417B]Google Pay ျဖင့္ေငြျဖည့္လွ်င္ ေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",   // GooglePay
};
// Extra daily-reward gold (any other tips type).
constexpr const char* TIPS_DAILY[6] = {
    "[06417B]Wave Money ျဖင့္ေငြျဖည့္လွ်င္ ေန႔စဥ္ဆုေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",   // WavePay
    "[06417B]Coda Money ျဖင့္ေငြျဖည့္လွ်င္ ေန႔စဥ္ဆုေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",   // CodaPay
    "[06417B]KBZPAY ျဖင့္ေငြျဖည့္လွ်င္ ေန႔စဥ္ဆုေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",       // KBZPay
    "[06417B]blue planet ျဖင့္ေငြျဖည့္လွ်င္ ေန႔စဥ္ဆုေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",  // BluePlanet
    "[06417B]OKDollar ျဖင့္ေငြျဖည့္လွ်င္ ေန႔စဥ္ဆုေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",     // OKDollar
    "[06417B]Google Pay ျဖင့္ေငြျဖည့္လွ်င္ ေန႔စဥ္ဆုေ႐ႊဒဂၤါးအပို[FF0300]{0}%[-]ရမည္",   // GooglePay
};

// Reads the controller's switch at the time of the call, so a changed switch takes effect the next
// time the window is shown. A number outside the six channels counts as closed.
bool IsOpen(int channel) {
  switch (channel) {
    case WAVE:
      return ShopWndNewController::WAVEPAY_OPEN;
    case CODA:
      return ShopWndNewController::CODAPAY_OPEN;
    case KBZ:
      return ShopWndNewController::KBZPAY_OPEN;
    case BLUE:
      return ShopWndNewController::BLUEPLANET_OPEN;
    case OK:
      return ShopWndNewController::OKDOLLAR_OPEN;
    case GOOGLE:
      return ShopWndNewController::GOOGLEPAY_OPEN;
    default:
      return false;
  }
}

// The defaults serve rows of up to three buttons. In each layout closeX is half the width less 10,
// for example 760 / 2 - 10 = 370, so change the two together.
struct Placement {
  std::vector<std::pair<int, float>> buttons;  // channel, x
  int width = 760;
  float closeX = 370;
};

// The open channels of `order`, placed at `xs` in turn.
void Fill(Placement& p, std::initializer_list<int> order, std::initializer_list<float> xs) {
  auto x = xs.begin();
  for (int channel : order) {
    // Ends the walk once every position is used, before x could be read past its end.
    if (x == xs.end()) break;
    // A closed channel uses up no position. With only KBZPay and CodaPay open, the two-button
    // order gives KBZPay -130 and CodaPay 130.
    if (!IsOpen(channel)) continue;
    p.buttons.emplace_back(channel, *x++);
  }
}

// Chooses the layout by the number of open channels. With none open the result has no buttons and
// keeps the default width.
Placement Place() {
  Placement p;
  int n = 0;
  for (int c = WAVE; c <= GOOGLE; ++c) n += IsOpen(c) ? 1 : 0;
  const bool wave = IsOpen(WAVE);
  if (n == 1) {
    Fill(p, {WAVE, CODA, KBZ, BLUE, OK, GOOGLE}, {0});
  } else if (n == 2) {
    Fill(p, {WAVE, KBZ, OK, GOOGLE, CODA, BLUE}, {-130, 130});
  } else if (n == 3 && wave) {
    // With three or four open, WavePay gets a fixed position and the others fill the places around
    // it.
    p.buttons.emplace_back(WAVE, 0);
    Fill(p, {KBZ, OK, GOOGLE, CODA, BLUE}, {-240, 240});
  } else if (n == 3) {
    Fill(p, {CODA, KBZ, OK, GOOGLE, BLUE}, {-240, 0, 240});
  } else if (n == 4) {
    p.width = 900;
    p.closeX = 440;
    if (wave) {
      // For example, with WavePay, CodaPay, KBZPay and GooglePay open: CodaPay -330, WavePay -110,
      // KBZPay 110, GooglePay 330.
      p.buttons.emplace_back(WAVE, -110);
      Fill(p, {CODA, KBZ, OK, GOOGLE, BLUE}, {-330, 110, 330});
    } else {
      Fill(p, {CODA, KBZ, BLUE, OK, GOOGLE}, {-330, -110, 110, 330});
    }
  } else if (n >= 5) {
    p.width = 1140;
    p.closeX = 560;
    // The fixed five; with five open CodaPay among them, CodaPay takes the place of the one
    // that is closed, so that only open channels are offered.
    const std::pair<int, float> fixed[] = {{GOOGLE, -440}, {KBZ, -220}, {WAVE, 0}, {OK, 220}, {BLUE, 440}};
    // With five open at most one fixed entry is closed, so CodaPay is added at most once. If
    // KBZPay is the closed one, CodaPay stands at -220.
    for (const auto& [channel, x] : fixed) {
      if (IsOpen(channel))
        p.buttons.emplace_back(channel, x);
      else if (IsOpen(CODA))
        p.buttons.emplace_back(CODA, x);
    }
  }
  return p;
}

void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 pos = go->GetLocalPosition();
  pos.x = x;
  go->SetLocalPosition(pos);
}

void SetXY(engine::GameObject* go, float x, float y) {
  if (!go) return;
  engine::Vector3 pos = go->GetLocalPosition();
  pos.x = x;
  pos.y = y;
  go->SetLocalPosition(pos);
}

}  // namespace

// --- ThirdPayTypeChooseWndUpdateMsg ---

ThirdPayTypeChooseWndUpdateMsg::ThirdPayTypeChooseWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- ThirdPayTypeChooseWnd ---

ThirdPayTypeChooseWnd::ThirdPayTypeChooseWnd()
    : Window("ThirdPayTypeChooseWnd", EWindowId::ThirdPayTypeChooseWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// The view has to refer to the window's own members rather than copies, because OnInit and
// OnDestroy bind and release them through it. Any number without a case of its own gets the
// WavePay members.
ThirdPayTypeChooseWnd::ChannelView ThirdPayTypeChooseWnd::View(int channel) {
  switch (channel) {
    case CODA:
      return {mCodaPay, mCodaPaySelected, mCodaPayExternPercentObj, mCodaPayExternPercentObjLabel,
              mCodaPayExternPercentTips};
    case KBZ:
      return {mKBZPay, mKBZPaySelected, mKBZPayExternPercentObj, mKBZPayExternPercentObjLabel,
              mKBZPayExternPercentTips};
    case BLUE:
      return {mBluePlanet, mBluePlanetSelected, mBluePlanetExternPercentObj, mBluePlanetExternPercentObjLabel,
              mBluePlanetExternPercentTips};
    case OK:
      return {mOKDollar, mOKDollarSelected, mOKDollarExternPercentObj, mOKDollarExternPercentObjLabel,
              mOKDollarExternPercentTips};
    case GOOGLE:
      return {mGooglePay, mGooglePaySelected, mGooglePayExternPercentObj, mGooglePayExternPercentObjLabel,
              mGooglePayExternPercentTips};
    default:
      return {mWavePay, mWavePaySelected, mWavePayExternPercentObj, mWavePayExternPercentObjLabel,
              mWavePayExternPercentTips};
  }
}

void ThirdPayTypeChooseWnd::OnInit() {
  SetStyle(WINDOW_STYLE);
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  // A missing parent leaves everything below it null instead of failing, which is why the later
  // methods test each Get().
  engine::GameObject* ani = Child("AniMove");
  for (int c = WAVE; c <= GOOGLE; ++c) {
    ChannelView v = View(c);
    engine::GameObject* button = ani ? Child(CHANNEL_NAMES[c], ani, false) : nullptr;
    v.button.Reset(button);
    engine::GameObject* selected = button ? Child("Selected", button, false) : nullptr;
    v.selected.Reset(selected);
    engine::GameObject* flag = button ? Child("ExtentGiftFlag", button, false) : nullptr;
    v.flag.Reset(flag);
    v.flagLabel.Reset(flag ? Control<widgets::UILabel>("Value", flag) : nullptr);
    // The sentence label is a child of "Selected", so it shows only while its channel is selected.
    v.tips.Reset(selected ? Control<widgets::UILabel>("ExtentGiftTips", selected) : nullptr);
  }
  mBackground.Reset(ani ? Control<widgets::UISprite>("Background", ani) : nullptr);
  engine::GameObject* background = mBackground ? mBackground->GetGameObjectPtr() : nullptr;
  mBackgroundSprite.Reset(background ? Control<widgets::UISprite>("Sprite", background) : nullptr);
  mCloseBtn.Reset(ani ? Child("CloseBtn", ani, false) : nullptr);
  engine::GameObject* ok = ani ? Child("GotoChargeBtn", ani, false) : nullptr;

  // Must follow the binding above, since the button objects are read from the members. Slots here
  // start at 0 for WavePay, one less than the channel number.
  mButtons[0] = SetupClickButton([this](engine::GameObject&) { OnClickWavePay(); }, mWavePay.Get(), true);
  mButtons[1] = SetupClickButton([this](engine::GameObject&) { OnClickCodaPay(); }, mCodaPay.Get(), true);
  mButtons[2] = SetupClickButton([this](engine::GameObject&) { OnClickKBZPay(); }, mKBZPay.Get(), true);
  mButtons[3] =
      SetupClickButton([this](engine::GameObject&) { OnClickBluePlanet(); }, mBluePlanet.Get(), true);
  mButtons[4] = SetupClickButton([this](engine::GameObject&) { OnClickOKDollar(); }, mOKDollar.Get(), true);
  mButtons[5] = SetupClickButton([this](engine::GameObject&) { OnClickGooglePay(); }, mGooglePay.Get(), true);
  mButtons[6] = SetupClickButton([this](engine::GameObject&) { OnClickBtnClose(); }, mCloseBtn.Get(), true);
  mButtons[7] = SetupClickButton([this](engine::GameObject&) { OnClickBtnOK(); }, ok, true);
}

void ThirdPayTypeChooseWnd::OnDestroy() {
  for (int c = WAVE; c <= GOOGLE; ++c) {
    ChannelView v = View(c);
    v.button.Reset();
    v.selected.Reset();
    v.flag.Reset();
    v.flagLabel.Reset();
    v.tips.Reset();
  }
  mBackground.Reset();
  mBackgroundSprite.Reset();
  mCloseBtn.Reset();
  mResetDepth1.Reset();
  for (auto& b : mButtons) b.reset();
}

void ThirdPayTypeChooseWnd::OnShow() {
  // The layout follows the channels open now; the selection starts from the default.
  engine::GameObject* wave = mWavePay.Get();
  // All buttons share WavePay's height and depth; only x differs. Placement never changes y or z,
  // so showing the window again gives the same row.
  const engine::Vector3 base = wave ? wave->GetLocalPosition() : engine::Vector3{0, 0, 0};
  // Hides every button first, so that a channel closed since the last showing does not stay
  // visible.
  for (int c = WAVE; c <= GOOGLE; ++c)
    if (engine::GameObject* b = View(c).button.Get()) b->SetActive(false);
  const Placement placement = Place();
  for (const auto& [channel, x] : placement.buttons) {
    engine::GameObject* b = View(channel).button.Get();
    if (!b) continue;
    b->SetLocalPosition({x, base.y, base.z});
    b->SetActive(true);
  }
  if (widgets::UISprite* s = mBackground.Get()) s->SetWidth(placement.width);
  if (widgets::UISprite* s = mBackgroundSprite.Get()) s->SetWidth(placement.width);
  SetX(mCloseBtn.Get(), placement.closeX);

  // Takes the first open channel in this order of preference, and stays 0 when none is open.
  mThirdType = 0;
  for (int c : {WAVE, KBZ, OK, GOOGLE, CODA, BLUE}) {
    if (IsOpen(c)) {
      mThirdType = c;
      break;
    }
  }
  // Each tips sentence sits at the window's centre whichever button holds it.
  for (int c = WAVE; c <= GOOGLE; ++c) {
    ChannelView v = View(c);
    engine::GameObject* b = v.button.Get();
    widgets::UILabel* tips = v.tips.Get();
    // The label moves with its button, so the opposite x cancels the button's offset: a button at
    // -240 gives 240. This needs the final button positions, hence its place after the placement
    // loop.
    if (b && tips) SetX(tips->GetGameObjectPtr(), -b->GetLocalPosition().x);
  }
  RefreshSelected();
  // Leaves 100 sorting steps between window depths; depth 3 gives 300.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
}

void ThirdPayTypeChooseWnd::RefreshSelected() {
  // With no channel chosen (0) the flags stay where they are and every selection mark is switched
  // off.
  const bool known = mThirdType >= WAVE && mThirdType <= GOOGLE;
  for (int c = WAVE; c <= GOOGLE; ++c) {
    ChannelView v = View(c);
    if (known) {
      const bool selected = c == mThirdType;
      SetXY(v.flag.Get(), selected ? FLAG_SELECTED_X : FLAG_X, selected ? FLAG_SELECTED_Y : FLAG_Y);
    }
    if (engine::GameObject* mark = v.selected.Get()) mark->SetActive(known && c == mThirdType);
  }
}

void ThirdPayTypeChooseWnd::OnRefresh() {
  auto* msg = dynamic_cast<ThirdPayTypeChooseWndUpdateMsg*>(refreshMsg());
  // Ignores messages of another type, messages that do not ask for a percentage update, and those
  // arriving while the window is hidden.
  if (!msg || !isShow() || !msg->updateExternPercent) return;
  // Slot 0 pads the array so that it can be indexed by channel number.
  const int percents[7] = {0,
                           msg->mWavePayExternPercent,
                           msg->mCodaPayExternPercent,
                           msg->mKBZPayExternPercent,
                           msg->mBluePlanetExternPercent,
                           msg->mOKDollarExternPercent,
                           msg->mGooglePayExternPercent};
  const char* const* sentences = msg->mExternPercentTipsType == 1 ? TIPS_GOLD : TIPS_DAILY;
  for (int c = WAVE; c <= GOOGLE; ++c) {
    ChannelView v = View(c);
    const int percent = percents[c];
    // Zero or a negative value means no extra gift: the flag is hidden and the sentence emptied,
    // which also clears what an earlier message left there.
    if (percent < 1) {
      if (engine::GameObject* flag = v.flag.Get()) flag->SetActive(false);
      if (widgets::UILabel* tips = v.tips.Get()) tips->SetText(std::string());
      continue;
    }
    if (widgets::UILabel* label = v.flagLabel.Get())
      label->SetText(engine::StringFormat::Format(PERCENT_FORMAT, {percent}));
    if (engine::GameObject* flag = v.flag.Get()) flag->SetActive(true);
    // The sentence tables have no padding slot, hence c - 1: GooglePay, channel 6, reads entry 5.
    if (widgets::UILabel* tips = v.tips.Get())
      tips->SetText(engine::StringFormat::Format(sentences[c - 1], {percent}));
  }
}

// Does not test whether the channel is open; it relies on OnShow having activated only the buttons
// of open channels.
void ThirdPayTypeChooseWnd::Select(int channel) {
  mThirdType = channel;
  RefreshSelected();
}

void ThirdPayTypeChooseWnd::OnClickWavePay() { Select(WAVE); }
void ThirdPayTypeChooseWnd::OnClickCodaPay() { Select(CODA); }
void ThirdPayTypeChooseWnd::OnClickKBZPay() { Select(KBZ); }
void ThirdPayTypeChooseWnd::OnClickBluePlanet() { Select(BLUE); }
void ThirdPayTypeChooseWnd::OnClickOKDollar() { Select(OK); }
void ThirdPayTypeChooseWnd::OnClickGooglePay() { Select(GOOGLE); }

void ThirdPayTypeChooseWnd::OnClickBtnClose() {
  // The same message object serves both buttons, so cmd and arg1 are both set before each send;
  // otherwise a channel from an earlier OK would go out with the close.
  mNotifyMsg.cmd = BUTTON_CLOSE;
  mNotifyMsg.arg1 = 0;
  SendMessage(&mNotifyMsg);
}

void ThirdPayTypeChooseWnd::OnClickBtnOK() {
  mNotifyMsg.cmd = BUTTON_OK;
  // Carries the selected channel number, or 0 if no channel was open when the window was shown.
  mNotifyMsg.arg1 = mThirdType;
  SendMessage(&mNotifyMsg);
}
