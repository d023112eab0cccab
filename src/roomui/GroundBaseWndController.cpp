/*
 * Drives the in-room HUD: calls from the room become update messages for the window, and the
 * window's clicks come back as commands. The refresh methods share one message, mMsg: each resets
 * it, fills in values, raises the flag of the part that changed and pushes it. A pair of counters
 * per skill card, current and cached, decides whether a button shows a card count or a diamond
 * price. A skill click runs from OnUseSkill, by way of the diamond question when no card is shown,
 * to UseSkill, and its result returns through UseSkillSuccessCallback. ShowWnd has to come first,
 * since it stores the ground type and seeds the counters that the others read.
 */
#include "roomui/GroundBaseWndController.h"

#include <any>
#include <utility>

#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "fx/ItemDropEffectWnd.h"
#include "match/MatchGroundWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/SkillManager.h"
#include "room/ZR_BulletManager.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundFaceChooseWndController.h"
#include "roomui/GroundFaceEffectWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundBaseWnd);
// Card item types and skill types run in parallel, so item - FIRST_CARD + 1 gives the skill: 13 -
// 11 + 1 = 3, Wild.
constexpr int FIRST_CARD = 11;  // LockCard; 12 Frost, 13 Wild, 14 ShadowCopy
constexpr const char* CANNON_BG_PANEL = "CannonBgPanel";

std::uint16_t MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

bool IsCard(int itemType) { return itemType >= FIRST_CARD && itemType < FIRST_CARD + 4; }

// The number in an object list as the type asked for, whether it was boxed as that type, an
// int or a skill type.
template <class T>
bool Unbox(const std::any& v, T& out) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the boxed
  // types can be tried one after another.
  if (const T* p = std::any_cast<T>(&v)) {
    out = *p;
    return true;
  }
  if (const int* p = std::any_cast<int>(&v)) {
    out = static_cast<T>(*p);
    return true;
  }
  if (const ESkillType* p = std::any_cast<ESkillType>(&v)) {
    out = static_cast<T>(*p);
    return true;
  }
  if (const std::int64_t* p = std::any_cast<std::int64_t>(&v)) {
    out = static_cast<T>(*p);
    return true;
  }
  // On failure out keeps the value the caller gave it, which is why callers set a default first.
  return false;
}

}  // namespace

GroundBaseWndController::GroundBaseWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &GroundBaseWnd::Instance();
  mMsg.Reset();
}

bool GroundBaseWndController::IsShow() { return mWindow->isShow(); }

// Hands mMsg to HandleMessage directly, within the same call, and does not go through the
// MessageManager.
void GroundBaseWndController::Push() {
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

// Serves both directions: updates go on to the window, button commands go to the controller's own
// handlers. Other commands are ignored.
void GroundBaseWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case GroundBaseWnd::BUTTON_SKILL: {
      int skillType = 0;
      // The skill type travels boxed in arg3; a click whose box holds none of the types Unbox
      // knows is dropped.
      if (Unbox(msg->arg3, skillType)) OnUseSkill(skillType);
      break;
    }
    case GroundBaseWnd::BUTTON_FACE:
      // Here arg1 carries the chair, not the show index; OnFace converts it.
      OnFace(msg->arg1);
      break;
    default:
      break;
  }
}

// --- show and hide ---

void GroundBaseWndController::ShowWnd(int groundType) {
  // Stored before the refreshes below, which copy mGroundType into their messages.
  mGroundType = groundType;
  // The window must be showing before the skill set-up: RefreshSkillInfoIsLock returns early while
  // it is hidden, and the locks would stay as they were.
  mWindow->Show();
  RefreshGroundType(groundType);
  SetSkillInfoOnEnterGround();
  engine::GameObject* root = RoomPlayPhase::Instance().SceneUIEffectRoot();
  engine::GameObject* bg = root ? Panel::FindChildObj(CANNON_BG_PANEL, root, true) : nullptr;
  for (int k = 0; k < 4; ++k) {
    // The backgrounds are named from 1 while show indexes start at 0, so index 0 takes child "1".
    // If the root or panel is missing, all four references are emptied and FillPlayerInfo skips
    // them.
    engine::GameObject* go = bg ? Panel::FindChildObj(std::to_string(k + 1), bg, false) : nullptr;
    mCannonObjs[k].Reset(go);
    // Hidden until FillPlayerInfo reports a taken chair for this index.
    if (go) go->SetActive(false);
  }
  ItemDropEffectWndController::Instance().ShowWnd(groundType);
  GroundFaceEffectWndController::Instance().ShowWnd();
  // Every cover starts clear: the room clears the skill manager's cool-downs right after this
  // show, so a cover kept from the last table would lie over a usable skill.
  for (ESkillType t : {ESkillType::Lock, ESkillType::Frost, ESkillType::Wild, ESkillType::ShadowCopy})
    ResetSkillInfoCDAmount(static_cast<int>(t));
}

// The card counters are left as they are. Card changes that arrive while hidden are dropped, and
// the next ShowWnd reads the stored numbers again.
void GroundBaseWndController::HideWnd() {
  mWindow->Hide();
  ItemDropEffectWndController::Instance().HideWnd();
  GroundFaceEffectWndController::Instance().HideWnd();
}

// Sends the given type without storing it; mGroundType is set by ShowWnd, so a type passed only
// here does not reach the later messages.
void GroundBaseWndController::RefreshGroundType(int groundType) {
  mMsg.Reset();
  mMsg.mGroundType = groundType;
  mMsg.updateGroundType = true;
  Push();
}

// --- seats ---

void GroundBaseWndController::FillPlayerInfo(int showIndex, std::uint16_t chair, std::uint16_t myChair,
                                             const std::string& nickName, std::int64_t score,
                                             std::int64_t diamond, std::int64_t cannonCoin, bool offLine,
                                             bool poChan, std::int64_t cost) {
  // Chair 0xFFFF stands for an empty seat, whose cannon background is switched off. The index
  // check guards the four-entry array.
  if (showIndex >= 0 && showIndex < 4)
    if (engine::GameObject* bg = mCannonObjs[showIndex].Get()) bg->SetActive(chair != 0xFFFF);
  // The reset comes before the values and the caller raises its flag afterwards; a flag raised
  // before this call would be lost.
  mMsg.Reset();
  GroundBaseWndUpdateMsg::PlayerInfo& info = *mMsg.mPlayerInfo;
  info.mChair = chair;
  info.Name = nickName;
  info.mFishCoin = score;
  info.mDiamond = diamond;
  info.mCost = cost;
  info.mCannonCoin = cannonCoin;
  info.mIsOffLine = offLine;
  info.mIsPoChan = poChan;
  info.mIsMe = chair == myChair;
  mMsg.mPlayerIndex = showIndex;
  mMsg.mGroundType = mGroundType;
}

// Full refresh of one seat panel. When the seat is the player's own, the cannon level-up display
// is refreshed too.
void GroundBaseWndController::RefreshPlayerInfo(int showIndex, std::uint16_t chair, std::uint16_t myChair,
                                                const std::string& nickName, std::int64_t score,
                                                std::int64_t diamond, std::int64_t cannonCoin, bool offLine,
                                                bool poChan, std::int64_t cost) {
  if (!IsShow()) return;
  FillPlayerInfo(showIndex, chair, myChair, nickName, score, diamond, cannonCoin, offLine, poChan, cost);
  mMsg.updatePlayerInfo = true;
  Push();
  if (chair == myChair) GroundBaseFunctionWndController::Instance().RefreshCannonLevelUpInfo();
}

// Carries the same values as RefreshPlayerInfo but raises updatePlayerPoChan instead of
// updatePlayerInfo, so the window can tell a change of the broke state from a full refresh.
void GroundBaseWndController::RefreshPlayerInfo2(int showIndex, std::uint16_t chair, std::uint16_t myChair,
                                                 const std::string& nickName, std::int64_t score,
                                                 std::int64_t diamond, std::int64_t cannonCoin, bool offLine,
                                                 bool poChan, std::int64_t cost) {
  if (!IsShow()) return;
  FillPlayerInfo(showIndex, chair, myChair, nickName, score, diamond, cannonCoin, offLine, poChan, cost);
  mMsg.updatePlayerPoChan = true;
  Push();
  if (chair == myChair) GroundBaseFunctionWndController::Instance().RefreshCannonLevelUpInfo();
}

void GroundBaseWndController::RefreshPlayerMatchInfo(int showIndex, std::uint16_t chair,
                                                     std::uint16_t myChair, std::int64_t matchCoin,
                                                     std::int64_t matchScore, std::int64_t bulletCoin) {
  // Done before the visibility check, so the match window gets the player's own score even while
  // this HUD is hidden.
  if (chair == myChair) MatchGroundWndController::Instance().RefreshMyCurScore(matchScore);
  if (!IsShow()) return;
  mMsg.Reset();
  mMsg.mPlayerIndex = showIndex;
  mMsg.mPlayerMatchInfo_MatchCoin = matchCoin;
  mMsg.mPlayerMatchInfo_MatchScore = matchScore;
  mMsg.mPlayerMatchInfo_BulletCoin = bulletCoin;
  mMsg.updatePlayerMatchInfo = true;
  Push();
}

void GroundBaseWndController::RefreshPaoTaiWeiJieSuo(int showIndex, bool flag) {
  mMsg.Reset();
  mMsg.mPlayerIndex = showIndex;
  mMsg.mPaoTaiWeiJieSuoFlag = flag;
  mMsg.mGroundType = mGroundType;
  mMsg.updatePaoTaiWeiJieSuo = true;
  Push();
}

void GroundBaseWndController::RefreshMyCost(std::int64_t cost) {
  if (!IsShow()) return;
  mMsg.Reset();
  mMsg.mMyCost = cost;
  const std::uint16_t me = MyChair();
  // Looking up the own chair from the own chair gives the show index of the player's own panel.
  mMsg.mPlayerIndex = ZR_BulletManager::ChairToIndex(me, me);
  mMsg.updateMyCost = true;
  Push();
}

// --- cards ---

std::int64_t* GroundBaseWndController::CurOfItem(int itemType) {
  switch (itemType) {
    case 11:
    case 1:
      return &mCurLockCardNum;
    case 12:
    case 2:
      return &mCurFrostCardNum;
    case 13:
    case 3:
      return &mCurWildCardNum;
    case 14:
    case 4:
      return &mCurShadowCopyCardNum;
    default:
      return nullptr;
  }
}

// Same lookup for the cached counters: cards already added to the current count whose flight to
// the button has not finished.
std::int64_t* GroundBaseWndController::CacheOfItem(int itemType) {
  switch (itemType) {
    case 11:
    case 1:
      return &mCacheLockCardNum;
    case 12:
    case 2:
      return &mCacheFrostCardNum;
    case 13:
    case 3:
      return &mCacheWildCardNum;
    case 14:
    case 4:
      return &mCacheShadowCopyCardNum;
    default:
      return nullptr;
  }
}

// Current minus cached. With 5 cards and a drop of 3, current is 8 and cached 3, so 5 stays shown;
// when the drop lands, cached falls to 0 and 8 is shown.
std::int64_t GroundBaseWndController::ShownCardNum(int skillType) const {
  // The cast is needed because the lookups return writable pointers; this method only reads
  // through them.
  auto* self = const_cast<GroundBaseWndController*>(this);
  // Outside 1 to 4 the lookups may return null, or accept an item type, so the range is settled
  // first.
  if (skillType < 1 || skillType > 4) return 0;
  return *self->CurOfItem(skillType) - *self->CacheOfItem(skillType);
}

// Brings the current counts in line with the stored item numbers and pushes only the buttons that
// differ. The cached counts stay, so cards in flight remain held back: current 8, cached 3 and
// stored 7 give 4 shown.
void GroundBaseWndController::S_CommonLogic() {
  if (!IsShow()) return;
  for (int item = FIRST_CARD; item < FIRST_CARD + 4; ++item) {
    const std::int64_t stored = PlayerDataGLOBAL::ItemNum(item);
    std::int64_t* cur = CurOfItem(item);
    if (stored == *cur) continue;
    *cur = stored;
    RefreshSkillInfoNum(item - FIRST_CARD + 1);
  }
}

void GroundBaseWndController::DropItem(const CMD_S_DropItem& data) {
  // Slots with no item type or no positive count are skipped.
  for (const tagItemData& item : data.stItem)
    if (item.iItemType > 0 && item.iCount > 0) DropItem(item.iItemType, item.iCount);
}

// Raises both counters by the same amount, so the shown number does not move and no push is
// needed. DropItemFlyFinish must follow with the same amount, or the cards stay held back until
// the next ShowWnd.
void GroundBaseWndController::DropItem(int itemType, std::int64_t itemNum) {
  if (!IsShow() || !IsCard(itemType)) return;
  *CurOfItem(itemType) += itemNum;
  *CacheOfItem(itemType) += itemNum;
}

void GroundBaseWndController::DropItemFlyFinish(int itemType, std::int64_t itemNum) {
  if (!IsShow() || !IsCard(itemType)) return;
  std::int64_t* cache = CacheOfItem(itemType);
  *cache -= itemNum;
  // SetSkillInfoOnEnterGround zeroes the cache, so a flight that ends after it would take the
  // cache below zero. At -2 the button would show two cards more than the player has.
  if (*cache < 0) *cache = 0;
  RefreshSkillInfoNum(itemType - FIRST_CARD + 1);
}

// For cards that arrive without a flight: the cache is not touched, so the new number shows at
// once.
void GroundBaseWndController::AddItem(int itemType, std::int64_t itemNum) {
  if (!IsShow() || !IsCard(itemType)) return;
  *CurOfItem(itemType) += itemNum;
  RefreshSkillInfoNum(itemType - FIRST_CARD + 1);
}

// --- skill buttons ---

void GroundBaseWndController::RefreshSkillInfoNum(int skillType) {
  mMsg.Reset();
  GroundBaseWndUpdateMsg::SkillInfo& s = *mMsg.mSkillInfo;
  // Cards in flight do not count here. With current 3 and cached 3 the shown number is 0, and the
  // button keeps the diamond price until the cards land.
  const std::int64_t shown = ShownCardNum(skillType);
  if (skillType >= 1 && skillType <= 4 && shown >= 1) {
    s.mSkillInfoNum = shown;
    s.mSkillInfoNumType = 1;
  } else {
    const ZR_SkillConfig* cfg = SkillManager::Instance().GetSkillConfig(skillType);
    // Without a config row the price falls back to 0.
    s.mSkillInfoNum = cfg ? cfg->ConsumeItem2Num : 0;
    s.mSkillInfoNumType = 2;
  }
  s.mSkillInfoSkillType = static_cast<ESkillType>(skillType);
  s.updateSkillInfoNum = true;
  mMsg.mGroundType = mGroundType;
  mMsg.updateSkillInfo = true;
  Push();
}

void GroundBaseWndController::RefreshSkillInfoIsLock(int skillType) {
  if (!IsShow()) return;
  mMsg.Reset();
  GroundBaseWndUpdateMsg::SkillInfo& s = *mMsg.mSkillInfo;
  s.mSkillInfoSkillType = static_cast<ESkillType>(skillType);
  // An open skill ID of -1 means that no row of this skill is open to the player, which is what
  // the lock mark shows.
  s.mSkillInfoIsLock = SkillManager::Instance().GetOpenSkillID(skillType) == -1;
  s.updateSkillInfoIsLock = true;
  mMsg.updateSkillInfo = true;
  Push();
}

void GroundBaseWndController::CheckSkillIsUnLock() {
  if (!IsShow()) return;
  for (int t = 1; t <= 4; ++t) RefreshSkillInfoIsLock(t);
}

// Cool-downs are kept by PublicCDType, not by skill, so skills with the same type read the same
// end time and length. With no row or no entry both are sent as 0.
void GroundBaseWndController::RefreshSkillInfoCDAmount(int skillType, bool amountMoveFlag) {
  SkillManager& skills = SkillManager::Instance();
  const ZR_SkillConfig* cfg = skills.GetSkillConfig(skillType);
  const SkillManager::PublicCDInfo* cd = cfg ? skills.GetPublicCDInfo(cfg->PublicCDType) : nullptr;
  mMsg.Reset();
  GroundBaseWndUpdateMsg::SkillInfo& s = *mMsg.mSkillInfo;
  s.mSkillInfoSkillType = static_cast<ESkillType>(skillType);
  s.mSkillInfoCDAmountEndTime = cd ? cd->EndTime : 0;
  s.mSkillInfoCDAmount = cd ? cd->Amount : 0;
  s.mSkillInfoAmountMoveFlag = amountMoveFlag;
  s.updateSkillInfoCDAmount = true;
  mMsg.mGroundType = mGroundType;
  mMsg.updateSkillInfo = true;
  Push();
}

// Clears the cover on the button only; the cool-down held by the SkillManager is neither read nor
// changed.
void GroundBaseWndController::ResetSkillInfoCDAmount(int skillType) {
  mMsg.Reset();
  GroundBaseWndUpdateMsg::SkillInfo& s = *mMsg.mSkillInfo;
  s.mSkillInfoSkillType = static_cast<ESkillType>(skillType);
  s.mSkillInfoCDAmountEndTime = 0;
  s.mSkillInfoCDAmount = 0;
  s.mSkillInfoAmountMoveFlag = false;
  s.updateSkillInfoCDAmount = true;
  mMsg.mGroundType = mGroundType;
  mMsg.updateSkillInfo = true;
  Push();
}

void GroundBaseWndController::SetSkillInfoOnEnterGround() {
  // The counters are seeded before the refreshes below, which work out the shown numbers from
  // them. A zero cache means that all stored cards show at once.
  for (int item = FIRST_CARD; item < FIRST_CARD + 4; ++item) {
    *CurOfItem(item) = PlayerDataGLOBAL::ItemNum(item);
    *CacheOfItem(item) = 0;
  }
  for (int t = 1; t <= 4; ++t) RefreshSkillInfoNum(t);
  for (int t = 1; t <= 4; ++t) RefreshSkillInfoIsLock(t);
  for (int t = 1; t <= 4; ++t) RefreshSkillInfoCDAmount(t, true);
}

// consumeType 1 pays with a card and 2 with diamonds, the same numbering as mSkillInfoNumType.
// Nothing is deducted here; the counts change once the callback reports success.
void GroundBaseWndController::UseSkill(int skillType, int consumeType) {
  // Goes through Instance() rather than capturing this, so the callback carries no pointer of its
  // own.
  GLOBAL::Callback done = [](const GLOBAL::Params& p) {
    GroundBaseWndController::Instance().UseSkillSuccessCallback(p);
  };
  SkillManager& skills = SkillManager::Instance();
  switch (static_cast<ESkillType>(skillType)) {
    case ESkillType::Lock:
      skills.UseLock(std::move(done), consumeType);
      break;
    case ESkillType::Frost:
      skills.UseFrost(std::move(done), consumeType);
      break;
    case ESkillType::Wild:
      skills.UseWild(std::move(done), consumeType);
      break;
    case ESkillType::ShadowCopy:
      skills.UseShadowCopy(std::move(done), consumeType);
      break;
  }
}

namespace {

// The box asking to pay the row's diamond price; its answer goes to the diamond callback.
void AskSkillDiamonds(int skillType, const ZR_SkillConfig& cfg) {
  // A missing text or item name becomes an empty string, so the box still opens.
  const std::string pattern = ZR_StringCfgManager::Instance()
                                  .GetContent(GroundBaseWndController::SKILL_DIAMOND_ASK_TEXT)
                                  .value_or("");
  const std::string diamond =
      ZR_ItemTypeConfigManager::GetItemName(GroundBaseWndController::DIAMOND_ITEM, false, false).value_or("");
  const std::string text =
      engine::StringFormat::Format(pattern, {cfg.SkillName, cfg.ConsumeItem2Num, diamond});
  // The row asked about goes along: the use after the answer spends that row or nothing.
  auto params = std::make_shared<GLOBAL::Params>(
      GLOBAL::Params{std::any(skillType), std::any(cfg.ConsumeItem2Num), std::any(cfg.SkillID)});
  SysMessageWndController::Instance().ShowNormalMsg1(
      text,
      [](bool OK, std::shared_ptr<GLOBAL::Params> p) {
        GroundBaseWndController::Instance().UseSkillWithDiamondCallback(OK, std::move(p));
      },
      true, params);
}

}  // namespace

// Checks in a fixed order: valid type, open row, cool-down, then payment. A shown card is spent
// without asking; otherwise the player must first agree to the diamond price.
void GroundBaseWndController::OnUseSkill(int skillType) {
  if (skillType < 1 || skillType > 4) return;
  SkillManager& skills = SkillManager::Instance();
  const int id = skills.GetOpenSkillID(skillType);
  if (id == -1) {
    SysMessageWndController::Instance().ShowNormalMsg1(SKILL_NOT_OPEN_TEXT, nullptr, true, nullptr);
    return;
  }
  const ZR_SkillConfig* cfg = ZR_SkillConfigManager::Instance().GetItem(id);
  // A click during the cool-down is ignored without a message, as the cover already shows the
  // reason.
  if (!cfg || skills.IsInPublicCD(cfg->PublicCDType)) return;
  // Uses the shown number, so the payment matches what the button displays: with current 2 and
  // cached 2 the diamond question appears.
  if (ShownCardNum(skillType) >= 1) {
    UseSkill(skillType, 1);
    return;
  }
  AskSkillDiamonds(skillType, *cfg);
}

void GroundBaseWndController::UseSkillWithDiamondCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  // A refusal ends here, as does a list too short to hold skill type, price and row ID, in that
  // order.
  if (!OK || !Params || Params->size() < 3) return;
  int skillType = 0;
  std::int64_t price = 0;
  int confirmed = 0;
  if (!Unbox((*Params)[0], skillType) || !Unbox((*Params)[1], price) || !Unbox((*Params)[2], confirmed))
    return;
  // The open row changed while the box showed (a level-up): its price was never confirmed, so
  // nothing is spent and the box asks again.
  const int open = SkillManager::Instance().GetOpenSkillID(skillType);
  if (open != confirmed) {
    const ZR_SkillConfig* cfg = open == -1 ? nullptr : ZR_SkillConfigManager::Instance().GetItem(open);
    if (cfg)
      AskSkillDiamonds(skillType, *cfg);
    else
      SysMessageWndController::Instance().ShowNormalMsg1(SKILL_NOT_OPEN_TEXT, nullptr, true, nullptr);
    return;
  }
  // The balance is checked when the answer arrives, not when the box opens, since diamonds can be
  // spent while it is up.
  if (RoomPlayPhase::Instance().PlayerDiamond(MyChair()) < price) {
    SysMessageWndController::Instance().ShowNormalMsg1(SKILL_DIAMOND_LACK_TEXT, nullptr, true, nullptr);
    return;
  }
  UseSkill(skillType, 2);
}

// Expects success, the skill used, the item type paid and its count, in that order. While the HUD
// is hidden the result is skipped, and the next ShowWnd reads the card numbers afresh.
void GroundBaseWndController::UseSkillSuccessCallback(const GLOBAL::Params& Params) {
  if (!IsShow() || Params.size() < 4) return;
  bool success = false;
  int used = 0;
  int itemType = 0;
  std::int64_t count = 0;
  if (!Unbox(Params[0], success) || !success) return;
  // This range also protects ORDERS[used - 1] further down.
  if (!Unbox(Params[1], used) || used < 1 || used > 4) return;
  // These two results are not checked: if unboxing fails the values stay 0, and item type 0 is no
  // card, so no counter changes.
  Unbox(Params[2], itemType);
  Unbox(Params[3], count);
  GroundBaseFunctionWnd::Instance().UseSkillSuccess(Params);
  // Only a card payment lowers a counter. Once the stored number has dropped by the same amount,
  // S_CommonLogic finds the two equal and pushes nothing.
  if (IsCard(itemType)) {
    *CurOfItem(itemType) -= count;
    RefreshSkillInfoNum(itemType - FIRST_CARD + 1);
  }
  // The skill used gets its cover with the move flag set; the others sharing its cool-down get
  // theirs below with the flag off.
  RefreshSkillInfoCDAmount(used, true);
  SkillManager& skills = SkillManager::Instance();
  const ZR_SkillConfig* usedCfg = skills.GetSkillConfig(used);
  if (!usedCfg) return;
  const int cdType = usedCfg->PublicCDType;
  // Row used - 1 lists the other three skills: for Frost (2) that is row 1, with 1, 3 and 4.
  static constexpr int ORDERS[4][3] = {{2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};
  for (int other : ORDERS[used - 1]) {
    const ZR_SkillConfig* cfg = skills.GetSkillConfig(other);
    // Skills with a different cool-down type were not affected by this use, so their covers are
    // left alone.
    if (cfg && cfg->PublicCDType == cdType) RefreshSkillInfoCDAmount(other, false);
  }
}

void GroundBaseWndController::OnFace(int chair) {
  const std::uint16_t me = MyChair();
  const auto c = static_cast<std::uint16_t>(chair);
  // The chooser is given a show index, not a chair, plus whether the face button belongs to the
  // player's own seat.
  GroundFaceChooseWndController::Instance().ShowWnd(ZR_BulletManager::ChairToIndex(c, me), c == me, nullptr);
}

// --- rewards in flight ---

void GroundBaseWndController::ShowGetGoldLabel(std::uint16_t chair, std::int64_t amount) {
  mWindow->ShowGetGoldLabel(chair, amount);
}

void GroundBaseWndController::ShowGoldEffect(std::uint16_t chair, std::uint16_t myChair,
                                             std::int64_t goldScore, int goldNum, bool isBoss,
                                             engine::Vector3 fishPos, float delayTime,
                                             GLOBAL::Callback callback) {
  mWindow->ShowGoldEffect(chair, myChair, goldScore, goldNum, isBoss, fishPos, delayTime,
                          std::move(callback));
}

void GroundBaseWndController::ShowGoldEffectMatch(std::uint16_t chair, std::uint16_t myChair,
                                                  std::int64_t goldScore, int goldNum, bool isBoss,
                                                  engine::Vector3 fishPos, float delayTime,
                                                  GLOBAL::Callback callback) {
  mWindow->ShowGoldEffectMatch(chair, myChair, goldScore, goldNum, isBoss, fishPos, delayTime,
                               std::move(callback));
}

void GroundBaseWndController::ShowGoldLabel(std::int64_t goldNum, engine::Vector3 pos, bool isBoss,
                                            bool scale, float delayTime, bool isMe) {
  mWindow->ShowGoldLabel(goldNum, pos, isBoss, scale, delayTime, isMe);
}

void GroundBaseWndController::ShowDiamondEffect(std::uint16_t chair, std::int64_t diamondNum,
                                                engine::Vector3 startPos, float scalefrom, float scaleto,
                                                float startTime, float speed, GLOBAL::Callback callback,
                                                GLOBAL::Params Params) {
  mWindow->ShowDiamondEffect(chair, diamondNum, startPos, scalefrom, scaleto, startTime, speed,
                             std::move(callback), std::move(Params));
}

// Flies the item without touching the card counters. For a card to stay uncounted until it lands,
// DropItem and DropItemFlyFinish have to be called around the flight.
void GroundBaseWndController::ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum,
                                                engine::Vector3 startPos, float startTime, float speed,
                                                GLOBAL::Callback callback, GLOBAL::Params Params) {
  mWindow->ShowItemFlyEffect(chair, itemType, itemNum, startPos, startTime, speed, std::move(callback),
                             std::move(Params));
}
