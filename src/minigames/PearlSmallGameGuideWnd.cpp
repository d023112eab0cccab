/*
 * Guides the player in two steps to the pearl small game: the first action goes to the main
 * window's bullet field button, the second to the bullet field room's pearl small game. The base
 * class StepGuideWnd gets both target names in the constructor, while the code here adds the limit
 * texts, the sorting orders and the action of each step.
 */
#include "minigames/PearlSmallGameGuideWnd.h"

#include <string>

#include "lobby/MainWnd.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "minigames/PearlSmallGameRoomWnd.h"
#include "tables/ZR_ConstantConfig.h"
#include "widgets/UILabel.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr const char* STEP1_TARGET = "BulletField";
constexpr const char* STEP2_TARGET = "Item3/Button";
constexpr const char* FINGER = "Finger";
constexpr const char* UP_PANEL = "UpPanel";
constexpr const char* ENTRY_DESC = "JingBiPaoDengJi";

// A label shown with its text, or hidden when it has none.
void ShowFilled(engine::GameObject* desc, const char* name, const std::string& text) {
  // A layout without this label is skipped. An empty text hides the object, so no blank label
  // takes part in the card.
  engine::GameObject* go = panelpath::Obj(desc, name);
  if (!go) return;
  if (auto* label = go->GetComponent<widgets::UILabel>()) label->SetText(text);
  go->SetActive(!text.empty());
}

}  // namespace

PearlSmallGameGuideWnd::PearlSmallGameGuideWnd()
    : StepGuideWnd("PearlSmallGameGuideWnd", EWindowId::PearlSmallGameGuideWnd,
                   static_cast<int>(EGameMsg::PearlSmallGameGuideWnd), STEP1_TARGET, STEP2_TARGET) {
  SetLayer(WINDOW_LAYER);
}

void PearlSmallGameGuideWnd::InitContent() {
  // The button is found inside the second step's object, and both UP_PANEL and the limit labels
  // are then looked up beneath it.
  engine::GameObject* button = panelpath::Obj(mStep2Obj.Get(), STEP2_TARGET);
  mResetDepth1.Reset(wndNode() ? wndNode()->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(panelpath::Comp<widgets::UIPanel>(mStep1Obj.Get(), FINGER));
  mResetDepth6.Reset(panelpath::Comp<widgets::UIPanel>(mStep2Obj.Get(), FINGER));
  mResetDepth7.Reset(panelpath::Comp<widgets::UIPanel>(button, UP_PANEL));
  // The chooser's own limits, the texts of the room's cards.
  engine::GameObject* desc = panelpath::Obj(button, ENTRY_DESC);
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  // Uses the room window's own TextsFor with the limits of the constant table, so the guide's card
  // is worded like the real one.
  const PearlSmallGameRoomWnd::LimitTexts t =
      PearlSmallGameRoomWnd::TextsFor(c->PearlSmallGamePearlLimit, c->PearlSmallGameVIPLimit);
  ShowFilled(desc, "CoinLimitDesc", t.coinLimit);
  ShowFilled(desc, "CannonLevelDesc", t.cannonLevel);
  ShowFilled(desc, "SingleDesc", t.single);
}

void PearlSmallGameGuideWnd::DestroyContent() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth6.Reset();
  mResetDepth7.Reset();
}

void PearlSmallGameGuideWnd::ResetDepths(int base) {
  // With a base of 300 the window gets 300, the second step's UP_PANEL 305 and both fingers 320,
  // so a finger stays above the button it points at.
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 20);
  if (widgets::UIPanel* p = mResetDepth6.Get()) p->SetSortingOrder(base + 20);
  if (widgets::UIPanel* p = mResetDepth7.Get()) p->SetSortingOrder(base + 5);
}

void PearlSmallGameGuideWnd::OnStep1Action() { MainWnd::Instance().OnClickBulletFieldBtn(); }

void PearlSmallGameGuideWnd::OnStep2Action() { BulletFieldRoomWndController::Instance().OnPearlSmallGame(); }
