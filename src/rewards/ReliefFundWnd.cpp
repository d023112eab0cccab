/*
 * Draws the relief fund window from the player data and passes its clicks on. OnInit finds the
 * nodes and fills the fixed VIP offers, OnShow restarts the countdown cover and draws the changing
 * parts, and OnUpdate runs the countdown. Later update messages redraw through the same
 * RefreshState, without touching the cover. Close and claim are sent as messages for a controller
 * to act on, while the three offers open their windows directly.
 */
#include "rewards/ReliefFundWnd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "player/PlayerDataGLOBAL.h"
#include "ranking/RankingCollectionWndController.h"
#include "rewards/ReliefFundWndUpdateMsg.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "vip/ChargeActivityWndController.h"
#include "vip/ChargeGiftWndController.h"
#include "vip/VIPWndController.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

// The id the relief fund controller registers for, so messages carrying it as major are the ones
// meant for it.
constexpr int MSG = static_cast<int>(EGameMsg::ReliefFundWnd);
constexpr const char* BOLD_ITALIC = "[b][i]{0}[/i][/b]";

using panelpath::Comp;
using panelpath::Obj;
using panelpath::SetActive;

// Missing player data counts as no gift bought, as does an iBuyedID of 0 or less.
bool NoChargeGiftBought() {
  return !PlayerDataGLOBAL::mPlayerData || PlayerDataGLOBAL::mPlayerData->mRoleChargeGift.iBuyedID < 1;
}

}  // namespace

// Presets the routing fields, which Reset leaves alone; Reset clears just the update flag.
ReliefFundWndUpdateMsg::ReliefFundWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

ReliefFundWnd::ReliefFundWnd() : Window("ReliefFundWnd", EWindowId::ReliefFundWnd) {
  SetLayer(WINDOW_LAYER);
  // Set once here, since the click handlers change nothing but cmd.
  mNotifyMsg.major = MSG;
}

void ReliefFundWnd::OnInit() {
  engine::GameObject* root = wndNode();
  // A node or component that is not found leaves its reference empty, which is why later uses of
  // labels, panels and renderers test Get() first.
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Obj(root, "AniMove");
  engine::GameObject* left = Obj(ani, "LeftInfos");
  engine::GameObject* right = Obj(ani, "RightInfos");
  mLessCount.Reset(Comp<widgets::UILabel>(left, "UpTips/Count"));
  mActiveBtn.Reset(Obj(left, "ActiveBtn"));
  mUnActiveBtn.Reset(Obj(left, "UnActive"));
  mActiveBtnCover.Reset(Obj(mActiveBtn.Get(), "Cover"));
  mActiveBtnCoverTime.Reset(Comp<widgets::UILabel>(mActiveBtnCover.Get(), "Label"));
  // The order counts: OnShow stacks these renderers in array order, the last one on top.
  const char* effects[3] = {"jiujijin_jinbifaguang_1", "jiujijin_jinbifaguang_2", "jiujijin_jinbifaguang_3"};
  engine::GameObject* gold = Obj(left, "GoldIcon");
  for (std::size_t k = 0; k < 3; ++k)
    mResetDepthEffects[k].Reset(gold ? Control<engine::Renderer>(effects[k], gold) : nullptr);
  mItem1.Reset(Obj(right, "Item1"));
  mItem2.Reset(Obj(right, "Item2"));
  mItem2Type1.Reset(Obj(mItem2.Get(), "Type1"));
  mItem2Type2.Reset(Obj(mItem2.Get(), "Type2"));
  mItem3.Reset(Obj(right, "Item3"));

  // The eight VIP offers, once: what the relief of VIP levels 1 to 8 pays and their cannon.
  for (int k = 1; k <= VIP_OFFERS; ++k) {
    engine::GameObject* type = Obj(mItem3.Get(), "Type" + std::to_string(k));
    // Level k is kept at index k - 1. It is stored before the row check, so RefreshState can still
    // switch an offer whose config row is missing.
    mItem3Types[static_cast<std::size_t>(k - 1)].Reset(type);
    const ZR_VIPLevelConfig* row = ZR_VIPLevelConfigManager::Instance().GetItem(k);
    if (!type || !row) continue;
    if (widgets::UILabel* num = Comp<widgets::UILabel>(type, "Sprite4/Label")) {
      num->SetText(GLOBAL::NumToShowString(row->ReliefPaymentFirstItemNum));
      if (engine::GameObject* icon = Obj(type, "Sprite4/Sprite")) {
        // Puts the icon 3 units past the end of the number: a label at x 10 with a width of 40
        // moves it to x 53. The text is set first because the width is read from the label
        // afterwards.
        const engine::Vector3 at = num->GetGameObject().GetLocalPosition();
        const engine::Vector3 p = icon->GetLocalPosition();
        icon->SetLocalPosition({at.x + static_cast<float>(num->GetWidth()) + 3, p.y, p.z});
      }
    }
    if (widgets::UISprite* icon = Comp<widgets::UISprite>(type, "CannonIcon"))
      icon->SetSpriteName(ZR_CannonTypeConfigManager::GetIcon(row->OpenRewardCannonType));
    const std::string level = engine::StringFormat::Format("{0}", k);
    if (widgets::UILabel* l = Comp<widgets::UILabel>(type, "VIPLevel")) l->SetText(level);
    if (widgets::UILabel* l = Comp<widgets::UILabel>(type, "Sprite1/Label")) l->SetText(level);
  }

  mCloseButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Obj(ani, "CloseBtn"), true);
  // Sits on the active look of the button, which RefreshState hides while no claim is allowed.
  mGetButton = SetupClickButton([this](engine::GameObject&) { OnClickGet(); }, mActiveBtn.Get(), true);
  mItem1Button = SetupClickButton([this](engine::GameObject&) { OnClickItem1(); }, mItem1.Get(), true);
  mItem2Button = SetupClickButton([this](engine::GameObject&) { OnClickItem2(); }, mItem2.Get(), true);
  mItem3Button = SetupClickButton([this](engine::GameObject&) { OnClickItem3(); }, mItem3.Get(), true);
}

// Mirrors OnInit: a reference or button added there needs its release here. The button callbacks
// capture this window.
void ReliefFundWnd::OnDestroy() {
  mResetDepth1.Reset();
  for (auto& r : mResetDepthEffects) r.Reset();
  mLessCount.Reset();
  mActiveBtn.Reset();
  mUnActiveBtn.Reset();
  mActiveBtnCover.Reset();
  mActiveBtnCoverTime.Reset();
  mItem1.Reset();
  mItem2.Reset();
  mItem2Type1.Reset();
  mItem2Type2.Reset();
  mItem3.Reset();
  for (auto& t : mItem3Types) t.Reset();
  mCloseButton.reset();
  mGetButton.reset();
  mItem1Button.reset();
  mItem2Button.reset();
  mItem3Button.reset();
}

void ReliefFundWnd::OnShow() {
  // Must be cleared before CoverTick, which returns at once while it is set, as it is after an
  // earlier countdown has ended.
  mActiveBtnCoverStatu = false;
  mActiveBtnCoverEndTime = engine::Time::time() + COVER_SECONDS;
  // Writes the first number before the cover appears, so the text of the last showing is not seen.
  CoverTick();
  SetActive(mActiveBtnCover.Get(), true);
  RefreshState();
  // A window at depth 3 gets base 300 for its panel, and the three effects get 301, 302 and 303.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  for (std::size_t k = 0; k < mResetDepthEffects.size(); ++k)
    if (engine::Renderer* r = mResetDepthEffects[k].Get()) r->SetSortingOrder(base + static_cast<int>(k) + 1);
}

void ReliefFundWnd::RefreshState() {
  // The same test also decides the lobby's red point, so the button and the red point follow one
  // rule.
  const bool can = PlayerDataGLOBAL::IsReliefPaymentCanGet(false);
  SetActive(mActiveBtn.Get(), can);
  SetActive(mUnActiveBtn.Get(), !can);
  const bool never = NoChargeGiftBought();
  SetActive(mItem2Type1.Get(), never);
  SetActive(mItem2Type2.Get(), !never);
  if (widgets::UILabel* l = mLessCount.Get())
    l->SetTextFormat(BOLD_ITALIC, PlayerDataGLOBAL::ReliefPaymentLessCount());
  // The level serves as the index, which picks the offer of the next level: level 0 shows Type1
  // and level 3 shows Type4. The clamp keeps level 8 and above on Type8 and a negative level on
  // Type1.
  const int shown = std::min(std::max(PlayerDataGLOBAL::VIPLevel(), 0), VIP_OFFERS - 1);
  for (int k = 0; k < VIP_OFFERS; ++k) SetActive(mItem3Types[static_cast<std::size_t>(k)].Get(), k == shown);
}

void ReliefFundWnd::CoverTick() {
  if (mActiveBtnCoverStatu) return;
  // Rounded up, so 9.2 seconds left reads 10 and 0.3 reads 1. The cover falls once no time is
  // left, and the flag then stops further work until the next OnShow.
  const double remaining = std::ceil(mActiveBtnCoverEndTime - engine::Time::time());
  if (remaining < 1) {
    mActiveBtnCoverStatu = true;
    SetActive(mActiveBtnCover.Get(), false);
    return;
  }
  if (widgets::UILabel* l = mActiveBtnCoverTime.Get())
    l->SetTextFormat(BOLD_ITALIC, static_cast<int>(remaining));
}

void ReliefFundWnd::OnUpdate() { CoverTick(); }

void ReliefFundWnd::OnRefresh() {
  // The cast gives null for no message or one of another type, and both are ignored.
  auto* msg = dynamic_cast<ReliefFundWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->update) return;
  RefreshState();
}

void ReliefFundWnd::OnClickClose() {
  // Both notifying clicks share one message, so cmd is set right before each send.
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void ReliefFundWnd::OnClickGet() {
  mNotifyMsg.cmd = BUTTON_GET;
  SendMessage(&mNotifyMsg);
}

void ReliefFundWnd::OnClickItem1() {
  RankingCollectionWndController::Instance().ShowWnd(ERankingCollectionType::ColorLuckyScore);
}

void ReliefFundWnd::OnClickItem2() {
  // Asks the same question that chose between Type1 and Type2, so the click fits the picture. With
  // a gift already bought it leads to the accumulative charge activity while that is open,
  // otherwise to the gold sheet of the shop.
  if (NoChargeGiftBought())
    ChargeGiftWndController::Instance().ShowWnd(nullptr);
  else if (ChargeActivityWndController::Instance().IsChargeAccumulativeOpen())
    ChargeActivityWndController::Instance().ShowWnd(1, nullptr);
  else
    ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
}

void ReliefFundWnd::OnClickItem3() {
  // Opens on the next level, so level 3 asks for 4. The saturating sum cannot wrap at the top of
  // the range.
  VIPWndController::Instance().ShowWnd(SaturatingAdd(PlayerDataGLOBAL::VIPLevel(), 1), nullptr, GLOBAL::Params{});
}
