/*
 * Fills two rule panels, gold and grand prix, with sentences built from one match's figures. The
 * controller copies the figures from the match configuration into its message, shows the window
 * and hands it the message; Refresh then formats the texts and shows the panel for the match type.
 * The sentence templates come from the gold panel's labels and must be read in OnInit, before the
 * first Refresh overwrites those labels. Tab clicks stay inside the view, while the close button
 * goes as a message to the controller, which runs the caller's callback.
 */
#include "match/MatchRuleWnd.h"

#include <cstdlib>
#include <utility>

#include "engine/StringFormat.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MatchRuleWnd);
constexpr const char* TAB1_LABELS[] = {"GuiZe001", "GuiZe002", "GuiZe003"};
constexpr const char* TAB2_LABELS[] = {"GuiZe001", "GuiZe002", "GuiZe004"};
constexpr const char* TEXT_LABEL = "GuiZeLeiRong01";

// Tenths as a decimal number: 125 is "12.5", 50 is "5".
std::string Tenths(std::int32_t v) {
  // Widened to 64 bits first, so the absolute value of the smallest 32-bit number still fits. The
  // sign is written separately because -5 divided by 10 is 0 and would lose it: -5 gives "-0.5".
  const std::int64_t w = v;
  std::string out = (w < 0 ? "-" : "") + std::to_string(std::llabs(w) / 10);
  if (w % 10 != 0) out += "." + std::to_string(std::llabs(w) % 10);
  return out;
}

}  // namespace

MatchRuleWndUpdateMsg::MatchRuleWndUpdateMsg() { major = MSG; }

// --- MatchRuleWnd ---

MatchRuleWnd::MatchRuleWnd() : Window("MatchRuleWnd", EWindowId::MatchRuleWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// The tab counts from 0. Showing one tab's "Selected" look hides its "Normal" node, which carries
// the click, so the open tab can't be clicked again.
void MatchRuleWnd::RuleInfo::Select(int tab) {
  for (int i = 0; i < 3; ++i) {
    if (mTypeItems[i].mNormal) mTypeItems[i].mNormal->SetActive(i != tab);
    if (mTypeItems[i].mSelected) mTypeItems[i].mSelected->SetActive(i == tab);
  }
}

// Adds to mTabBtns without clearing it, since both panels share that list; OnInit empties it once
// before the two calls. Nodes that are absent stay null, and the later code tests for that.
void MatchRuleWnd::InitRule(RuleInfo& rule, engine::GameObject* go) {
  rule = RuleInfo{};
  rule.mGo = go;
  if (!go) return;
  for (int t = 0; t < 3; ++t) {
    TypeItem& item = rule.mTypeItems[t];
    item.mGo = Child("Type" + std::to_string(t + 1), go, true);
    if (!item.mGo) continue;
    item.mNormal = Child("Normal", item.mGo, true);
    item.mSelected = Child("Selected", item.mGo, true);
    // The click handler keeps this pointer, so the rule must stay at a fixed address. Both rules
    // are members of the window and are reset in place.
    RuleInfo* owner = &rule;
    mTabBtns.push_back(SetupClickButton([owner, t](engine::GameObject&) { owner->Select(t); }, item.mNormal, false));
    // The third tab has no labels to fill; it only switches its look.
    if (t == 2 || !item.mSelected) continue;
    engine::GameObject* info = Child("Type" + std::to_string(t + 1) + "Info", item.mSelected, true);
    const auto& names = t == 0 ? TAB1_LABELS : TAB2_LABELS;
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* place = info ? Child(names[k], info, true) : nullptr;
      // Three slots per tab: the third label of the second tab lands at 1 * 3 + 2 = 5.
      rule.mLabels[t * 3 + k] = place ? Control<widgets::UILabel>(TEXT_LABEL, place) : nullptr;
    }
  }
}

void MatchRuleWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* move = Child("AniMove");
  mTabBtns.clear();
  InitRule(mGoldRule, move ? Child("GoldRule", move) : nullptr);
  InitRule(mGrandPrixRule, move ? Child("GrandPrixRule", move) : nullptr);
  // Refresh formats from these copies and not from the labels, whose placeholders are gone after
  // the first SetText.
  for (int i = 0; i < 6; ++i) mFormats[i] = mGoldRule.mLabels[i] ? mGoldRule.mLabels[i]->GetText() : std::string();
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      move ? Child("CloseBtn", move) : nullptr, true);
}

// The rules hold plain pointers into the layout, so they are emptied along with the buttons whose
// handlers point at them.
void MatchRuleWnd::OnDestroy() {
  mResetDepth1.Reset();
  mGoldRule = RuleInfo{};
  mGrandPrixRule = RuleInfo{};
  mCloseBtn.reset();
  mTabBtns.clear();
}

void MatchRuleWnd::OnShow() {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
  for (RuleInfo* rule : {&mGoldRule, &mGrandPrixRule})
    if (rule->mGo) rule->mGo->SetActive(false);
}

void MatchRuleWnd::Refresh(Message* message) {
  auto* msg = dynamic_cast<MatchRuleWndUpdateMsg*>(message);
  // An update for a window that isn't shown is dropped, which is why ShowWnd calls Show before
  // SetUpdateMsg.
  if (!msg || !isShow() || !msg->update) return;
  const std::string itemName = ZR_ItemTypeConfigManager::GetItemName(msg->mConsumeItemType, false, false).value_or("");
  // The order must match mFormats. Coin amounts lose their last two digits, so 12345 shows as 123,
  // and the bullet coin appears in both tabs. The additions are tenths.
  const std::string texts[6] = {
      engine::StringFormat::Format(mFormats[0], {msg->mSignUpDeadline}),
      engine::StringFormat::Format(mFormats[1], {msg->mBulletCoin / 100}),
      engine::StringFormat::Format(mFormats[2], {msg->mSignLimit, msg->mConsumeItemNum, itemName}),
      engine::StringFormat::Format(mFormats[3], {msg->mInitMatchCoin / 100}),
      engine::StringFormat::Format(mFormats[4], {msg->mBulletCoin / 100}),
      engine::StringFormat::Format(mFormats[5], {Tenths(msg->mFirstAddition), Tenths(msg->mMaxAddition)}),
  };
  for (int i = 0; i < 6; ++i) {
    if (widgets::UILabel* gold = mGoldRule.mLabels[i]) gold->SetText(texts[i]);
    // The grand-prix panel repeats the gold panel's finished text; its own layout sentences never
    // serve as templates.
    if (widgets::UILabel* grand = mGrandPrixRule.mLabels[i])
      grand->SetText(mGoldRule.mLabels[i] ? mGoldRule.mLabels[i]->GetText() : texts[i]);
  }
  // A type other than these two leaves both panels hidden.
  RuleInfo* shown = msg->mMatchType == EMatchType::GrandPrix ? &mGrandPrixRule
                    : msg->mMatchType == EMatchType::Gold    ? &mGoldRule
                                                             : nullptr;
  for (RuleInfo* rule : {&mGoldRule, &mGrandPrixRule})
    if (rule->mGo) rule->mGo->SetActive(rule == shown);
  if (shown) shown->Select(0);
}

// --- MatchRuleWndController ---

MatchRuleWndController::MatchRuleWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MatchRuleWnd::Instance();
}

void MatchRuleWndController::ShowWnd(EMatchType matchType, int matchID, GLOBAL::Callback callback) {
  // An unknown match returns before anything is stored or shown, so the new callback is neither
  // kept nor called.
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(matchID);
  if (!data) return;
  const Match_Config& c = *data->Config;
  mMsg.mSignUpDeadline = c.SignUpDeadline;
  mMsg.mBulletCoin = c.BulletCoin;
  mMsg.mSignLimit = c.SignLimit;
  mMsg.mInitMatchCoin = c.InitMatchCoin;
  const auto& tiers = c.SignConfigs;
  // The step from the first tier to the second, while the maximum is the last tier's full value.
  // Tiers of 0, 50 and 125 give "5" and "12.5"; a single tier gives a first step of 0.
  mMsg.mFirstAddition = tiers.size() >= 2 ? SaturatingSub(tiers[1].Addition, tiers[0].Addition) : 0;
  mMsg.mMaxAddition = tiers.empty() ? 0 : tiers.back().Addition;
  // A last tier without a price shows cost 0 and no item name.
  const std::optional<RewardItemBase> cost = tiers.empty() ? std::nullopt : tiers.back().Consume;
  mMsg.mConsumeItemType = cost ? cost->ItemType : 0;
  mMsg.mConsumeItemNum = cost ? cost->ItemNum : 0;
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.mMatchType = matchType;
  mMsg.update = true;
  mWindow->SetUpdateMsg(&mMsg);
}

// Unlike OnClose, this neither runs the callback nor plays a sound.
void MatchRuleWndController::HideWnd() { mWindow->Hide(); }

void MatchRuleWndController::OnClose() {
  if (mCallback) {
    // Runs from a copy, so a callback that replaces mCallback doesn't destroy the function being
    // executed.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{false});
  }
  mWindow->Hide();
  SoundManager::Instance().PlayWndSound_Close1();
}

void MatchRuleWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchRuleWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}
