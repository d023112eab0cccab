/*
 * Runs a two-step guide that leads the player through the small game button and then the second
 * item of the small game room. The constructor hands both target paths to StepGuideWnd, and
 * InitContent looks up the same paths inside the step objects to find the copied entries, their
 * layers and the limit texts. ResetDepths then orders those layers, and each step's action calls
 * the handler of the lobby window concerned.
 */
#include "minigames/KingKongGuideWnd.h"

#include <optional>

#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "lobby/MainWnd.h"
#include "lobby/rooms/SmallGameRoomWnd.h"
#include "lobby/rooms/SmallGameRoomWndController.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/UILabel.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr const char* STEP1_TARGET = "SmallGame";
constexpr const char* STEP2_TARGET = "Item2/Button";
constexpr const char* ENTRY_DESC = "JingBiPaoDengJi";

// Fills the configured pattern with one value. A text ID without content gives an empty string, so
// the label is blank.
std::string TextWith(int textID, const std::string& value) {
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(textID);
  return pattern ? engine::StringFormat::Format(*pattern, {value}) : std::string();
}

void SetText(engine::GameObject* desc, const char* name, const std::string& text) {
  panelpath::SetLabel(panelpath::Comp<widgets::UILabel>(desc, name), text);
}

}  // namespace

KingKongGuideWnd::KingKongGuideWnd()
    : StepGuideWnd("KingKongGuideWnd", EWindowId::KingKongGuideWnd, static_cast<int>(EGameMsg::KingKongGuideWnd),
                   STEP1_TARGET, STEP2_TARGET) {
  SetLayer(WINDOW_LAYER);
}

// Chooses between the paired labels and the single one. Gold 5000 with level 3 fills the first two
// texts; gold 5000 with level 1 fills only the third. A gold limit below 1 or a level below 2
// counts as no limit.
KingKongGuideWnd::LimitTexts KingKongGuideWnd::TextsFor(std::int64_t g, int c) {
  // Written as lambdas so that the cannon level table is read only when a level limit applies.
  const auto gold = [g] { return TextWith(TEXT_GOLD_NUM, GLOBAL::NumToShowString(g)); };
  const auto bet = [c] {
    return TextWith(TEXT_CANNON_LEVEL, std::to_string(ZR_CannonLevelConfigManager::Instance().GetCoin(c)));
  };
  if (g >= 1 && c >= 2) return {gold(), bet(), std::string()};
  if (g >= 1) return {std::string(), std::string(), gold()};
  if (c >= 2) return {std::string(), std::string(), bet()};
  return {};
}

void KingKongGuideWnd::InitContent() {
  engine::GameObject* step1 = mStep1Obj.Get();
  engine::GameObject* step2 = mStep2Obj.Get();
  engine::GameObject* entry1 = panelpath::Obj(step1, STEP1_TARGET);
  engine::GameObject* entry2 = panelpath::Obj(step2, STEP2_TARGET);
  mResetDepth1.Reset(wndNode() ? wndNode()->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(panelpath::Comp<widgets::UIPanel>(step1, "Finger"));
  mResetDepth3.Reset(panelpath::Comp<widgets::UIPanel>(entry1, "WenZi"));
  mResetDepth4.Reset(panelpath::Comp<engine::Armature>(entry1, "Seaweed"));
  mResetDepth5.Reset(panelpath::Comp<engine::Armature>(entry1, "crab"));
  mResetDepth6.Reset(panelpath::Comp<widgets::UIPanel>(step2, "Finger"));
  mResetDepth7.Reset(panelpath::Comp<widgets::UIPanel>(entry2, "UpPanel"));
  mResetDepth8.Reset(panelpath::Comp<engine::Armature>(entry2, "JueSeDongHua1"));
  engine::GameObject* desc = panelpath::Obj(entry2, ENTRY_DESC);
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  const LimitTexts t = TextsFor(c->KingKongGoldLimit, c->KingKongCannonLevelLimit);
  // All three labels are written each time, so those that don't apply are cleared.
  SetText(desc, "CoinLimitDesc", t.coinLimit);
  SetText(desc, "CannonLevelDesc", t.cannonLevel);
  SetText(desc, "SingleDesc", t.single);
}

// Drops the references taken in InitContent; ResetDepths skips empty ones.
void KingKongGuideWnd::DestroyContent() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mResetDepth6.Reset();
  mResetDepth7.Reset();
  mResetDepth8.Reset();
}

// The fingers get the highest offset, 20, so they stay in front of the entries they point at.
// Within the first entry, Seaweed is behind crab and both are behind WenZi.
void KingKongGuideWnd::ResetDepths(int base) {
  if (auto* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (auto* p = mResetDepth2.Get()) p->SetSortingOrder(base + 20);
  if (auto* p = mResetDepth3.Get()) p->SetSortingOrder(base + 10);
  if (auto* a = mResetDepth4.Get()) a->SetSortingOrder(base + 5);
  if (auto* a = mResetDepth5.Get()) a->SetSortingOrder(base + 6);
  if (auto* p = mResetDepth6.Get()) p->SetSortingOrder(base + 20);
  if (auto* p = mResetDepth7.Get()) p->SetSortingOrder(base + 5);
  if (auto* a = mResetDepth8.Get()) a->SetSortingOrder(base + 2);
}

void KingKongGuideWnd::OnStep1Action() { MainWnd::Instance().OnClickSmallGameBtn(); }

void KingKongGuideWnd::OnStep2Action() { SmallGameRoomWndController::Instance().OnEnter(SmallGameRoomWnd::BUTTON_ITEM2); }
