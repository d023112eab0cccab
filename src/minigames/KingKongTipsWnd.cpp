/*
 * Runs a paged help window for the slot game, with a reward table worked out for one bet. OnInit
 * looks up the nodes and labels, then OnShow fills the table and opens page 1, and the arrow
 * buttons move between pages through ShowPage. Each amount passes from RunAmount through
 * RewardNumToStr to its label. A press on the bar's thumb only records a starting point in
 * OnBarDrag, and OnUpdate turns the pointer's movement into a bar value. The controller's
 * mBetValue must be set before OnShow, which reads it once.
 */
#include "minigames/KingKongTipsWnd.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>

#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "minigames/KingKongMainWnd.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/KingKongTipsWndController.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::KingKongTipsWnd);
constexpr int RUN_LABELS = 4;  // runs of 6, 5, 4 and 3

// "{whole}{unit}" or "{quotient}{unit}" with the shortest single-precision text of num / div.
std::string Scaled(std::int64_t num, std::int64_t div, const char* unit) {
  // Exact multiples stay in integers, so 200000 over 1000 gives "200k", while 123456 takes the
  // float path and gives "123.456k".
  if (num % div == 0) return std::to_string(num / div) + unit;
  const float quotient = static_cast<float>(num) / static_cast<float>(div);
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, quotient);
  if (ec != std::errc()) return std::to_string(num / div) + unit;
  return std::string(text, end) + unit;
}

}  // namespace

KingKongTipsWnd::KingKongTipsWnd() : Window("KingKongTipsWnd", EWindowId::KingKongTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Values up to 99999, negatives included, use the shared formatter. The k and M bands end at
// 999999 and 999999999, and anything larger is written out in full digits.
std::string KingKongTipsWnd::RewardNumToStr(std::int64_t num) {
  if (num <= 99999) return GLOBAL::NumToShowString(num);
  if (num <= 999999) return Scaled(num, 1000, "k");
  if (num <= 999999999) return Scaled(num, 1000000, "M");
  return std::to_string(num);
}

// The multiple is in thousandths: a bet of 250 at 1500 gives 375. Dividing after the
// multiplication keeps the fraction of the multiple, and the final division truncates toward zero.
std::int64_t KingKongTipsWnd::RunAmount(std::int64_t bet, int count, int symbol) {
  // Wide: a bet near the 64-bit limit times a multiple must not wrap.
  const __int128 amount =
      static_cast<__int128>(bet) * KingKongMainWndController::GetKingKongMultiple(count, symbol) / 1000;
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  // Clamping must come before the narrowing cast, so an oversized product shows as the 64-bit
  // limit.
  return static_cast<std::int64_t>(std::clamp<__int128>(amount, lo, hi));
}

void KingKongTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        // Only cmd changes here; the constructor has already set major on this reused message.
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      panelpath::Obj(root, "CloseBtn/CloseBtn"), true);
  mLeftBtn = SetupClickButton([this](engine::GameObject&) { OnClickLeft(); }, panelpath::Obj(root, "fanye/LeftBtn"),
                              true);
  mRightBtn = SetupClickButton([this](engine::GameObject&) { OnClickRight(); },
                               panelpath::Obj(root, "fanye/RightBtn"), true);
  for (int i = 0; i < PAGE_COUNT; ++i)
    mTipsPanels[static_cast<std::size_t>(i)].Reset(panelpath::Obj(root, "Tips" + std::to_string(i + 1) + "Panel"));
  engine::GameObject* page2 = mTipsPanels[1].Get();
  engine::GameObject* view = panelpath::Obj(page2, "ScrollViewObj/ScrollView");
  mTips2PanelScrollView.Reset(view ? view->GetComponent<widgets::UIScrollView>() : nullptr);
  engine::GameObject* bar = panelpath::Obj(page2, "BarControl/Bar");
  mTips2PanelBar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
  mTips2PanelBarClimp.Reset(panelpath::Obj(bar, "Climp"));
  if (widgets::UIProgressBar* b = mTips2PanelBar.Get()) b->SetValue(0);
  if (engine::GameObject* thumb = mTips2PanelBarClimp.Get())
    widgets::UIEventListener::Get(*thumb).mOnPress = [this](engine::GameObject&, bool down) { OnBarDrag(down); };
  engine::GameObject* item = panelpath::Obj(view, "Grid/Item");
  for (int s = 0; s < SYMBOL_ROWS; ++s) {
    auto& labels = mTips2PanelRewardLabels[static_cast<std::size_t>(s)];
    // Emptying the list first keeps indexes 0 to 3 matched to Label1 to Label4 if OnInit runs
    // again.
    labels.clear();
    engine::GameObject* row = panelpath::Obj(item, "Sprite" + std::to_string(s));
    // The wild row has a single label, for a run of 6, so index 0 is the only valid one there.
    const int count = s == WILD ? 1 : RUN_LABELS;
    for (int j = 0; j < count; ++j)
      labels.emplace_back(panelpath::Comp<widgets::UILabel>(row, "Label" + std::to_string(j + 1)));
  }
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
}

void KingKongTipsWnd::OnDestroy() {
  // The press handler captures this, so it is detached before the thumb reference is dropped; a
  // later press would otherwise call into a destroyed window.
  if (engine::GameObject* thumb = mTips2PanelBarClimp.Get())
    if (auto* l = thumb->GetComponent<widgets::UIEventListener>()) l->mOnPress = nullptr;
  mCloseBtn.reset();
  mLeftBtn.reset();
  mRightBtn.reset();
  for (auto& page : mTipsPanels) page.Reset();
  for (auto& labels : mTips2PanelRewardLabels) labels.clear();
  mTips2PanelScrollView.Reset();
  mTips2PanelBar.Reset();
  mTips2PanelBarClimp.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

// Needs the labels from OnInit. Column j holds the run of 6 - j, so j = 0 is a run of 6 and j = 3
// a run of 3.
void KingKongTipsWnd::FillAmounts(std::int64_t bet) {
  panelpath::SetText(mTips2PanelRewardLabels[WILD][0], RewardNumToStr(RunAmount(bet, 6, WILD)));
  for (int s = 0; s < WILD; ++s)
    for (int j = 0; j < RUN_LABELS; ++j)
      panelpath::SetText(mTips2PanelRewardLabels[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)],
                         RewardNumToStr(RunAmount(bet, 6 - j, s)));
}

void KingKongTipsWnd::OnShow() {
  FillAmounts(KingKongTipsWndController::Instance().mBetValue);
  // Clears a drag left over from an earlier showing, which OnUpdate would otherwise carry on.
  mTips2PanelBarDropFlag = false;
  ShowPage(1);
  // Depth 3 gives 300 for the window's panel and 301 for the scroll view, which keeps the list
  // above its own window.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
}

// Pages count from 1 while the array counts from 0. The index is not checked here, so callers keep
// it within 1 to PAGE_COUNT.
void KingKongTipsWnd::ShowPage(int index) {
  mIndex = index;
  for (int i = 0; i < PAGE_COUNT; ++i) panelpath::SetActive(mTipsPanels[static_cast<std::size_t>(i)], i + 1 == index);
}

void KingKongTipsWnd::PlayButtonSound() {
  // The slot window's own button sound, when its layout is loaded.
  engine::GameObject* sounds = panelpath::Obj(KingKongMainWnd::Instance().wndNode(), "Sounds/normal_btn");
  engine::AudioSource* source = sounds ? sounds->GetComponent<engine::AudioSource>() : nullptr;
  // With no source or clip the click is silent, and the page still turns.
  if (!source || !source->HasClip()) return;
  SoundManager::Instance().PlayUISound(
      std::make_shared<engine::AudioClip>(source->GetClipName(), source->GetClipLength()));
}

void KingKongTipsWnd::OnClickLeft() {
  PlayButtonSound();
  // On the first page the click sounds but the page stays.
  if (mIndex > 1) ShowPage(mIndex - 1);
}

void KingKongTipsWnd::OnClickRight() {
  PlayButtonSound();
  if (mIndex <= PAGE_COUNT - 1) ShowPage(mIndex + 1);
}

// Both start positions are stored at the press, before the flag lets OnUpdate use them.
void KingKongTipsWnd::OnBarDrag(bool start) {
  if (!start) {
    mTips2PanelBarDropFlag = false;
    return;
  }
  engine::GameObject* thumb = mTips2PanelBarClimp.Get();
  mTips2PanelBarDropStartPos = thumb ? thumb->GetLocalPosition() : engine::Vector3{};
  mTips2PanelBarDropStartMousePos = widgets::UIPointer::GetPosition();
  mTips2PanelBarDropFlag = true;
}

void KingKongTipsWnd::OnUpdate() {
  if (!mTips2PanelBarDropFlag) return;
  widgets::UIProgressBar* bar = mTips2PanelBar.Get();
  if (!bar) return;
  const float dy = widgets::UIPointer::GetPosition().y - mTips2PanelBarDropStartMousePos.y;
  // Movement is measured from the press, not from the previous frame, so errors don't build up. A
  // thumb starting at a quarter of BAR_TRACK and moved up by half of it gives 0.75; going past
  // either end holds at 0 or 1.
  bar->SetValue(std::clamp((mTips2PanelBarDropStartPos.y + dy) / BAR_TRACK, 0.0f, 1.0f));
}
