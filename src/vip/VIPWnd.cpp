/*
 * Runs a paged window whose behaviour hangs on one state value, mStatu. OnInit binds the layout's
 * widgets and makes three pages from one template; OnShow then keeps the strip hidden until a
 * refresh message leads to UpdateVIPInfo, which fills the pages and sets STATU_READY. Paging
 * clicks and drags start only from that state, remember where the strip stood and end in
 * StartTurn; OnUpdate then slides the strip until FinishTurn reuses the three pages round the new
 * centre. Claim clicks only send mNotifyMsg, and the claimed look comes back later through
 * OnRefresh.
 */
#include "vip/VIPWnd.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "vip/VIPWndUpdateMsg.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"
#include "windows/EGameMsg.h"

namespace {

constexpr int TEXT_PRIVILEGE_TITLE = 2800;
constexpr int TEXT_GETTED = 2803;
constexpr int TEXT_GET = 2804;
constexpr int TEXT_GOTO_CHARGE = 2805;
constexpr int TEXT_DAY_TIPS = 2806;

// An id without an entry gives an empty text, so a missing string blanks its label instead of
// stopping the window.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// Accepts null, as SetLabel does, so that a node missing from the layout is skipped and callers
// can pass Ref::Get() directly.
void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void SetLabel(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Walks a '/' separated path one name at a time, each search starting at the object found before.
// "Obj/Title/Word" looks for Obj under the parent, Title under Obj and Word under Title. A null
// parent or a name not found ends the walk and gives null, so lookups can be chained without
// checks between them.
template <class T>
T* Find(engine::GameObject* parent, const std::string& path) {
  engine::GameObject* go = parent;
  std::size_t start = 0;
  while (go && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    go = Panel::FindChildObj(name, go, true);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // GameObject is the node itself and not a component on it, so it is returned directly; any other
  // T is fetched from the node.
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return go;
  else
    return go ? go->GetComponent<T>() : nullptr;
}

engine::GameObject* Obj(engine::GameObject* parent, const std::string& path) {
  return Find<engine::GameObject>(parent, path);
}

// The three claim looks of one reward: exactly one of them shown.
void ShowLook(engine::GameObject* getBtn, engine::GameObject* disable, engine::GameObject* getted, int which) {
  SetActive(getBtn, which == 0);
  SetActive(disable, which == 1);
  SetActive(getted, which == 2);
}

constexpr int LOOK_GET = 0;
constexpr int LOOK_DISABLE = 1;
constexpr int LOOK_GETTED = 2;

// One reward as read from a config row. A type or count below 1 marks an unused entry, which
// Refresh leaves out.
struct Pair {
  int type;
  std::int64_t num;
};

}  // namespace

// --- RewardItem ---

void VIPWnd::RewardItem::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mIcon.Reset(Find<widgets::UISprite>(go, "Icon"));
  mNum.Reset(Find<widgets::UILabel>(go, "Num"));
  mNumBg.Reset(Find<widgets::UISprite>(go, "NumBg"));
}

void VIPWnd::RewardItem::Set(const std::string& icon, std::int64_t num) {
  if (icon.empty() || num < 1) {
    SetActive(mGo.Get(), false);
    return;
  }
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(icon);
  if (widgets::UILabel* l = mNum.Get()) {
    // The text has to be set before the width is read, because the background is fitted to the new
    // number plus 8 units.
    l->SetText(engine::StringFormat::Format("X{0}", num));
    if (widgets::UISprite* bg = mNumBg.Get()) bg->SetWidth(l->GetWidth() + 8);
  }
  SetActive(mGo.Get(), true);
}

void VIPWnd::RewardItem::Destroy() {
  mGo.Reset();
  mIcon.Reset();
  mNum.Reset();
  mNumBg.Reset();
}

// --- PrivilegeItem ---

void VIPWnd::PrivilegeItem::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mPoint.Reset(Obj(go, "Point"));
  mLabel.Reset(Find<widgets::UILabel>(go, "Label"));
  SetActive(go, true);
}

void VIPWnd::PrivilegeItem::Set(const ZR_VIPPrivilegesConfig& row) {
  SetLabel(mLabel.Get(), row.Content);
  SetActive(mPoint.Get(), row.PointFlag == 1);
  // Puts the label at x -120 on every call and keeps its y and z, whether or not the point is
  // shown.
  if (widgets::UILabel* l = mLabel.Get()) {
    engine::GameObject& go = l->GetGameObject();
    const engine::Vector3 p = go.GetLocalPosition();
    go.SetLocalPosition({-120, p.y, p.z});
  }
  SetActive(mGo.Get(), true);
}

void VIPWnd::PrivilegeItem::Destroy() {
  mGo.Reset();
  mPoint.Reset();
  mLabel.Reset();
}

// --- InfoItem ---

void VIPWnd::InfoItem::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mTitle.Reset(Find<widgets::UILabel>(go, "Obj/Title/Word"));
  engine::GameObject* day = Obj(go, "Obj/DayReward");
  engine::GameObject* level = Obj(go, "Obj/LevelReward");
  // The wrapper node and the claim button inside it are both called GetBtn, so the wrapper is
  // found first and the three looks are searched within it. Without a wrapper all three references
  // stay empty, and ShowLook then does nothing.
  auto buttons = [](engine::GameObject* part, engine::Ref<engine::GameObject>& getBtn,
                    engine::Ref<engine::GameObject>& disable, engine::Ref<engine::GameObject>& getted) {
    engine::GameObject* outer = Obj(part, "GetBtn");
    getBtn.Reset(outer ? Panel::FindChildObj("GetBtn", outer, false) : nullptr);
    disable.Reset(outer ? Panel::FindChildObj("Disable", outer, false) : nullptr);
    getted.Reset(outer ? Panel::FindChildObj("Getted", outer, false) : nullptr);
  };
  buttons(day, mDayRewardGetBtn, mDayRewardDisable, mDayRewardGetted);
  buttons(level, mLevelRewardGetBtn, mLevelRewardDisable, mLevelRewardGetted);
  // The slots are named from 1 in the layout and indexed from 0 here: k = 0 binds
  // "RewardItem/Item1/Item".
  for (int k = 0; k < 4; ++k) {
    const std::string slot = "RewardItem/Item" + std::to_string(k + 1) + "/Item";
    mDayRewardItems[k].Init(Obj(day, slot));
    mLevelRewardItems[k].Init(Obj(level, slot));
  }
  mCannonName.Reset(Find<widgets::UILabel>(level, "CannonName"));
  engine::GameObject* nameGo = mCannonName.Get() ? &mCannonName.Get()->GetGameObject() : nullptr;
  mCannonNameBg.Reset(nameGo ? Find<widgets::UISprite>(nameGo, "Sprite") : nullptr);
  mCannonIcon.Reset(Find<widgets::UISprite>(level, "CannonIcon"));
  engine::GameObject* privilege = go ? Panel::FindChildObj("Privilege", go, false) : nullptr;
  mPrivilegeLabel.Reset(Find<widgets::UILabel>(privilege, "Title/Word"));
  mPrivilegeBg.Reset(Find<widgets::UISprite>(privilege, "PrivilegeBg"));
  // Only the template line is bound here. Refresh copies it when a level has more privileges than
  // there are lines, so the front entry has to stay the template.
  mPrivilegeItems.clear();
  if (engine::GameObject* line = Obj(privilege, "Tips/Line")) {
    mPrivilegeItems.emplace_back();
    mPrivilegeItems.back().Init(line);
  }
}

// Fills the whole page for one level: cannon, claim looks, reward slots and privilege lines. It
// can be called again at any time, since FinishTurn reuses pages for other levels, so every part
// must also undo what the former level showed.
void VIPWnd::InfoItem::Refresh(int vipLevel) {
  mVIPLevel = vipLevel;
  const ZR_VIPLevelConfig* row = ZR_VIPLevelConfigManager::Instance().GetItem(vipLevel);
  // A level without a config row is logged, and the widgets are left as they were.
  if (!row) {
    GLOBAL::Log(engine::StringFormat::Format("ZR_VIPLevelConfig Error! vipLevel:{0}", vipLevel));
    return;
  }
  SetLabel(mTitle.Get(), engine::StringFormat::Format("[b][i]VIP{0}[/i][/b]", vipLevel));

  // Cannon of the level reward.
  const ZR_CannonTypeConfig* cannon = ZR_CannonTypeConfigManager::Instance().GetItem(row->OpenRewardCannonType);
  SetLabel(mCannonName.Get(), cannon ? cannon->CannonName : std::string());
  // Measured after the name is set, so the background follows the new text with 40 units to spare.
  if (widgets::UISprite* bg = mCannonNameBg.Get())
    bg->SetWidth((mCannonName.Get() ? mCannonName.Get()->GetWidth() : 0) + 40);
  if (widgets::UISprite* icon = mCannonIcon.Get())
    icon->SetSpriteName(cannon ? ZR_CannonTypeConfigManager::GetIcon(cannon->CannonType) : std::string());

  // Claim looks.
  const int own = PlayerDataGLOBAL::VIPLevel();
  const RoleVIPData* vip = PlayerDataGLOBAL::mPlayerData ? &PlayerDataGLOBAL::mPlayerData->mRoleVIPData : nullptr;
  // Both rewards start as disabled and are opened only for levels the player has reached. With an
  // own level of 3, page 2 offers its level reward but no day reward, page 3 can offer both, and
  // page 4 shows both disabled.
  int levelLook = LOOK_DISABLE;
  int dayLook = LOOK_DISABLE;
  if (vipLevel <= own) {
    // A level reward can be taken once per level, so the level is searched in the list of those
    // already claimed. Without player data it counts as not claimed.
    const bool claimed = vip && std::find(vip->iLevelRewardGettedLevels.begin(), vip->iLevelRewardGettedLevels.end(),
                                          vipLevel) != vip->iLevelRewardGettedLevels.end();
    levelLook = claimed ? LOOK_GETTED : LOOK_GET;
    if (vipLevel == own) {
      // The day reward opens again when the server's time falls on another day than the last
      // claim; the server's clock is used, not the device's.
      const bool today = vip && GLOBAL::IsSameDay(PlayerDataGLOBAL::ServerTimeStamp(), vip->lDayRewardGettedTime);
      dayLook = today ? LOOK_GETTED : LOOK_GET;
    }
  }
  ShowLook(mLevelRewardGetBtn.Get(), mLevelRewardDisable.Get(), mLevelRewardGetted.Get(), levelLook);
  ShowLook(mDayRewardGetBtn.Get(), mDayRewardDisable.Get(), mDayRewardGetted.Get(), dayLook);

  // Reward slots: the pairs with a type and a count, packed from the first slot.
  const Pair levelPairs[4] = {{row->OpenReward1ItemType, row->OpenReward1ItemNum},
                              {row->OpenReward2ItemType, row->OpenReward2ItemNum},
                              {row->OpenReward3ItemType, row->OpenReward3ItemNum},
                              {row->OpenReward4ItemType, row->OpenReward4ItemNum}};
  const Pair dayPairs[4] = {{row->DayReward1ItemType, row->DayReward1ItemNum},
                            {row->DayReward2ItemType, row->DayReward2ItemNum},
                            {row->DayReward3ItemType, row->DayReward3ItemNum},
                            {row->DayReward4ItemType, row->DayReward4ItemNum}};
  // Copies the used pairs into the slots without gaps and returns how many there are. If only
  // pairs 1 and 3 are filled, they land in slots 0 and 1 and the result is 2. Slots from that
  // index on still hold old content, and the Reset...Pos call that takes the count hides them.
  auto fill = [](RewardItem (&slots)[4], const Pair (&pairs)[4]) {
    int n = 0;
    for (const Pair& p : pairs)
      if (p.type >= 1 && p.num >= 1) slots[n++].Set(ZR_ItemTypeConfigManager::GetNormalIcon(p.type), p.num);
    return n;
  };
  ResetLevelRewardPos(fill(mLevelRewardItems, levelPairs));
  ResetDayRewardPos(fill(mDayRewardItems, dayPairs));

  // Privilege lines.
  SetLabel(mPrivilegeLabel.Get(), engine::StringFormat::Format(Text(TEXT_PRIVILEGE_TITLE), vipLevel));
  const auto* rows = ZR_VIPPrivilegesConfigManager::Instance().GetCollection(vipLevel);
  // No template line was bound, so there is nothing to write into or to copy.
  if (mPrivilegeItems.empty()) return;
  engine::GameObject* first = mPrivilegeItems.front().mGo.Get();
  if (!rows || rows->empty()) {
    for (PrivilegeItem& item : mPrivilegeItems) SetActive(item.mGo.Get(), false);
    if (widgets::UISprite* bg = mPrivilegeBg.Get()) bg->SetHeight(200);
    return;
  }
  // The lines are stacked downwards from the first line's own position. That line is always put
  // back at this same y, so repeated refreshes do not make the list drift.
  const engine::Vector3 firstPos = first ? first->GetLocalPosition() : engine::Vector3{};
  float y = firstPos.y;
  std::size_t used = 0;
  for (const ZR_VIPPrivilegesConfig* p : *rows) {
    // Grows the list only when this level needs more lines than any before it; copies are kept for
    // later refreshes. The variable first points at the game object and not into the vector, so it
    // stays valid when push_back moves the entries.
    if (used >= mPrivilegeItems.size() && first) {
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      PrivilegeItem item;
      item.Init(&copy);
      mPrivilegeItems.push_back(std::move(item));
    }
    // Reached with too few lines only when there is no object to copy from; the remaining
    // privileges are then not shown.
    if (used >= mPrivilegeItems.size()) break;
    // This reference is taken after the possible push_back, which could otherwise leave it
    // dangling.
    PrivilegeItem& item = mPrivilegeItems[used++];
    item.Set(*p);
    if (engine::GameObject* go = item.mGo.Get()) go->SetLocalPosition({firstPos.x, y, firstPos.z});
    // Each row brings its own height, so y is now where the next line starts, or the lower end of
    // the list after the last one.
    y -= static_cast<float>(p->Height);
  }
  // Lines left over from a level with more privileges are hidden, not destroyed.
  for (std::size_t k = used; k < mPrivilegeItems.size(); ++k) SetActive(mPrivilegeItems[k].mGo.Get(), false);
  // The background reaches from 150 down to the end of the list. If y ends at -50 the height is
  // 200; if it ends at -300, the 450 is cut to 444, the largest height given here.
  int height = static_cast<int>(std::floor(150 - y));
  if (height >= 445) height = 444;
  if (widgets::UISprite* bg = mPrivilegeBg.Get()) bg->SetHeight(height);
}

// Switches only the look and reads no player data. Pages showing another level ignore the call, so
// OnRefresh can offer it to all three.
void VIPWnd::InfoItem::RefreshForGetLevelRewardSuccess(int vipLevel) {
  if (mVIPLevel != vipLevel) return;
  ShowLook(mLevelRewardGetBtn.Get(), mLevelRewardDisable.Get(), mLevelRewardGetted.Get(), LOOK_GETTED);
}

void VIPWnd::InfoItem::RefreshForGetDayRewardSuccess(int vipLevel) {
  if (mVIPLevel != vipLevel) return;
  ShowLook(mDayRewardGetBtn.Get(), mDayRewardDisable.Get(), mDayRewardGetted.Get(), LOOK_GETTED);
}

// Places the first rewardNum slots in a centred row at y -100 and hides the rest. The count must
// be 0 to 4. With 2 the slots go to x -60 and 60; with 0 every slot takes the hiding branch, so
// the table is never read at index -1.
void VIPWnd::InfoItem::ResetLevelRewardPos(int rewardNum) {
  static const float xs[4][4] = {{0}, {-60, 60}, {-120, 0, 120}, {-150, -50, 50, 150}};
  engine::GameObject* first = mLevelRewardItems[0].mGo.Get();
  const float z = first ? first->GetLocalPosition().z : 0;
  for (int k = 0; k < 4; ++k) {
    engine::GameObject* go = mLevelRewardItems[k].mGo.Get();
    if (!go) continue;
    if (k >= rewardNum) {
      go->SetActive(false);
      continue;
    }
    go->SetLocalPosition({xs[rewardNum - 1][k], -100, z});
  }
}

// Works like ResetLevelRewardPos but in up to two rows: three rewards put two slots at y -20 and
// the third centred below at y -120.
void VIPWnd::InfoItem::ResetDayRewardPos(int rewardNum) {
  static const engine::Vector2 at[4][4] = {
      {{0, -70}},
      {{-55, -70}, {55, -70}},
      {{-55, -20}, {55, -20}, {0, -120}},
      {{-55, -20}, {55, -20}, {-55, -120}, {55, -120}}};
  engine::GameObject* first = mDayRewardItems[0].mGo.Get();
  const float z = first ? first->GetLocalPosition().z : 0;
  for (int k = 0; k < 4; ++k) {
    engine::GameObject* go = mDayRewardItems[k].mGo.Get();
    if (!go) continue;
    if (k >= rewardNum) {
      go->SetActive(false);
      continue;
    }
    const engine::Vector2 p = at[rewardNum - 1][k];
    go->SetLocalPosition({p.x, p.y, z});
  }
}

void VIPWnd::InfoItem::Destroy() {
  mGo.Reset();
  mTitle.Reset();
  for (RewardItem& r : mDayRewardItems) r.Destroy();
  for (RewardItem& r : mLevelRewardItems) r.Destroy();
  mDayRewardGetBtn.Reset();
  mDayRewardDisable.Reset();
  mDayRewardGetted.Reset();
  mLevelRewardGetBtn.Reset();
  mLevelRewardDisable.Reset();
  mLevelRewardGetted.Reset();
  mCannonName.Reset();
  mCannonNameBg.Reset();
  mCannonIcon.Reset();
  mPrivilegeBg.Reset();
  mPrivilegeLabel.Reset();
  for (PrivilegeItem& p : mPrivilegeItems) p.Destroy();
  mPrivilegeItems.clear();
  mDayGetButton.reset();
  mLevelGetButton.reset();
}

// --- VIPWnd ---

VIPWnd::VIPWnd() : Window("VIPWnd", EWindowId::VIPWnd) {
  SetLayer(WINDOW_LAYER);
  // The same message object is reused for every click: major stays fixed, while cmd, and arg1 for
  // the claims, are set just before sending.
  mNotifyMsg.major = static_cast<int>(EGameMsg::VIPWnd);
}

void VIPWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* haicai = Obj(root, "Background/haicai");
  mResetDepth2.Reset(Find<engine::Armature>(haicai, "shanhu000002"));
  mResetDepth3.Reset(Find<engine::Armature>(haicai, "heisehaicao"));
  mResetDepth4.Reset(Find<engine::Armature>(haicai, "shanhu000001"));
  engine::GameObject* up = Child("UpPanel", root, false);
  engine::GameObject* strip = Child("VIPLevelInfoPanel", root, false);
  mResetDepth9.Reset(up ? up->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth10.Reset(strip ? strip->GetComponent<widgets::UIPanel>() : nullptr);

  engine::GameObject* bar = Obj(up, "CurVIPInfo");
  mCurVIPLevel.Reset(Find<widgets::UISprite>(bar, "CurVIPLevel"));
  mNextVIPLevel.Reset(Find<widgets::UISprite>(bar, "NextVIPLevel"));
  mProgressBar.Reset(Find<widgets::UIProgressBar>(bar, "Progress_bar"));
  mVIPLevelTips.Reset(Obj(bar, "VIPLevelTips"));
  mVIPLevelTips1.Reset(Find<widgets::UILabel>(mVIPLevelTips.Get(), "VIPLevelTips1"));
  mVIPLevelTips2.Reset(Find<widgets::UILabel>(mVIPLevelTips.Get(), "VIPLevelTips2"));
  mVIPLevelTips3.Reset(Find<widgets::UILabel>(mVIPLevelTips.Get(), "VIPLevelTips3"));
  mVIPLevelTips4.Reset(Find<widgets::UILabel>(mVIPLevelTips.Get(), "VIPLevelTips4"));
  mVIPEXPLabel.Reset(Find<widgets::UILabel>(bar, "VIPEXPLabel"));
  mMaxLevelTips.Reset(Obj(bar, "MaxLevelTips"));
  mGoToChargeBtn.Reset(Obj(bar, "GoToChargeBtn"));
  // The label is only needed for this one text, so it is not kept as a member.
  SetLabel(Find<widgets::UILabel>(mGoToChargeBtn.Get(), "Label"), Text(TEXT_GOTO_CHARGE));

  mFontBtn.Reset(Obj(up, "FontBtn/FontBtn"));
  mFontBtnDisable.Reset(Obj(up, "FontBtn/FontBtnDisable"));
  mNextBtn.Reset(Obj(up, "NextBtn/NextBtn"));
  mNextBtnDisable.Reset(Obj(up, "NextBtn/NextBtnDisable"));
  mBackButton = SetupClickButton([this](engine::GameObject&) { OnClickBack(); }, Obj(up, "BackBtn/BackBtn"), true);
  mChargeButton = SetupClickButton([this](engine::GameObject&) { OnClickGoToCharge(); }, mGoToChargeBtn.Get(), true);
  mFontButton = SetupClickButton([this](engine::GameObject&) { OnClickFont(); }, mFontBtn.Get(), true);
  mNextButton = SetupClickButton([this](engine::GameObject&) { OnClickNext(); }, mNextBtn.Get(), true);

  mZone.Reset(Obj(strip, "Zone__"));
  if (engine::GameObject* zone = mZone.Get()) {
    // These callbacks hold this window's pointer, so OnDestroy has to take them off the listener
    // again.
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*zone);
    l.mOnDragStart = [this](engine::GameObject&) { OnDragStart(); };
    l.mOnDragEnd = [this](engine::GameObject&) { OnDragEnd(); };
  }

  // The page template carries the fixed texts before it is copied.
  mVIPLevelInfoPanelMoveObj.Reset(Obj(strip, "MoveObj"));
  engine::GameObject* info = Obj(mVIPLevelInfoPanelMoveObj.Get(), "Info");
  if (info) {
    SetLabel(Find<widgets::UILabel>(info, "Obj/DayReward/Tips/Word"), Text(TEXT_DAY_TIPS));
    for (const char* part : {"Obj/DayReward/GetBtn", "Obj/LevelReward/GetBtn"}) {
      engine::GameObject* outer = Obj(info, part);
      auto label = [&](const char* child, int id) {
        engine::GameObject* go = outer ? Panel::FindChildObj(child, outer, false) : nullptr;
        SetLabel(Find<widgets::UILabel>(go, "Label"), Text(id));
      };
      label("Disable", TEXT_GET);
      label("Getted", TEXT_GETTED);
      label("GetBtn", TEXT_GET);
    }
  }
  mInfoItems.clear();
  // The three entries exist even when the template is missing. Their references are then empty, so
  // code that has checked the size must still check each page's object.
  mInfoItems.resize(3);
  if (info) {
    // Page 0 is the template itself and pages 1 and 2 are its copies. Both copies are made before
    // any page is bound or gets its buttons.
    std::vector<engine::GameObject*> pages{info};
    for (int k = 0; k < 2; ++k) {
      engine::GameObject& copy = engine::Instantiate(*info, info->GetParent(), false);
      copy.SetLocalScale(info->GetLocalScale());
      copy.SetLocalPosition(info->GetLocalPosition());
      pages.push_back(&copy);
    }
    for (int k = 0; k < 3; ++k) {
      InfoItem& page = mInfoItems[static_cast<std::size_t>(k)];
      page.Init(pages[static_cast<std::size_t>(k)]);
      page.mDayGetButton =
          SetupClickButton([this](engine::GameObject&) { OnDayRewardGet(); }, page.mDayRewardGetBtn.Get(), true);
      page.mLevelGetButton =
          SetupClickButton([this](engine::GameObject&) { OnLevelRewardGet(); }, page.mLevelRewardGetBtn.Get(), true);
    }
  }

  const auto* rows = ZR_VIPLevelConfigManager::Instance().GetAllItem();
  // Takes the level of the last row as the highest, so the table has to be ordered by level.
  // PrevLevel and NextLevel wrap at this value.
  mMaxVIPLevel = rows && !rows->empty() ? rows->back().VIPLv : 0;
}

void VIPWnd::OnDestroy() {
  for (InfoItem& page : mInfoItems) page.Destroy();
  mInfoItems.clear();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth9.Reset();
  mResetDepth10.Reset();
  mFontBtn.Reset();
  mFontBtnDisable.Reset();
  mNextBtn.Reset();
  mNextBtnDisable.Reset();
  mGoToChargeBtn.Reset();
  mVIPLevelInfoPanelMoveObj.Reset();
  mCurVIPLevel.Reset();
  mNextVIPLevel.Reset();
  mProgressBar.Reset();
  mVIPLevelTips.Reset();
  mVIPLevelTips1.Reset();
  mVIPLevelTips2.Reset();
  mVIPLevelTips3.Reset();
  mVIPLevelTips4.Reset();
  mVIPEXPLabel.Reset();
  mMaxLevelTips.Reset();
  // The callbacks must be removed while mZone still leads to the object; after the Reset below
  // they could no longer be reached and would keep a pointer to a destroyed window.
  if (engine::GameObject* zone = mZone.Get()) {
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*zone);
    l.mOnDragStart = nullptr;
    l.mOnDragEnd = nullptr;
  }
  mZone.Reset();
  mBackButton.reset();
  mChargeButton.reset();
  mFontButton.reset();
  mNextButton.reset();
}

void VIPWnd::OnShow() {
  // In this state paging, dragging and the charge button are ignored. Only UpdateVIPInfo leads on
  // to STATU_READY.
  mStatu = STATU_OPENING;
  SetActive(mVIPLevelInfoPanelMoveObj.Get(), false);
  // The depth gives each window a block of 100 sorting orders. At depth 4 the background gets 400,
  // the armatures 401 to 403, the strip 409 and the upper panel 410, so the bar and its buttons
  // stay above the moving pages.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (engine::Armature* a = mResetDepth2.Get()) a->SetSortingOrder(base + 1);
  if (engine::Armature* a = mResetDepth3.Get()) a->SetSortingOrder(base + 2);
  if (engine::Armature* a = mResetDepth4.Get()) a->SetSortingOrder(base + 3);
  if (widgets::UIPanel* p = mResetDepth9.Get()) p->SetSortingOrder(base + 10);
  if (widgets::UIPanel* p = mResetDepth10.Get()) p->SetSortingOrder(base + 9);
}

void VIPWnd::OnRefresh() {
  auto* msg = dynamic_cast<VIPWndUpdateMsg*>(refreshMsg());
  // A message of another type gives null from the cast and is ignored, as is anything that arrives
  // while the window is not shown.
  if (!msg || !isShow()) return;
  // The full layout runs before the claim marks. One message may ask for both, and Refresh sets
  // the looks from player data, which would overwrite a mark made earlier.
  if (msg->updateVIPInfo) UpdateVIPInfo(msg->mVipLevel);
  if (msg->updateVIPInfoForGetLevelRewardSuccess)
    for (InfoItem& page : mInfoItems) page.RefreshForGetLevelRewardSuccess(msg->mVipLevel);
  if (msg->updateVIPInfoForGetDayRewardSuccess)
    for (InfoItem& page : mInfoItems) page.RefreshForGetDayRewardSuccess(msg->mVipLevel);
  if (msg->updateMyVIPInfo)
    RefreshDown(msg->mCurVIPLevel, msg->mNextVIPLevel, msg->mProgressBar, msg->mVIPLevelTips1,
                msg->mVIPLevelTips2, msg->mVIPEXPLebel, msg->mMaxLevelFlag);
}

// Steps round the ring of levels 1 to mMaxVIPLevel. With a maximum of 10, the level before 1 is
// 10, and NextLevel(10) is 1.
int VIPWnd::PrevLevel(int level) const { return level - 1 < 1 ? mMaxVIPLevel : level - 1; }

int VIPWnd::NextLevel(int level) const { return level + 1 > mMaxVIPLevel ? 1 : level + 1; }

void VIPWnd::UpdateVIPInfo(int vipLevel) {
  mVIPLevel = vipLevel;
  if (mInfoItems.size() == 3) {
    // Pages 0, 1 and 2 become left, centre and right again, whatever order earlier turns left them
    // in. A level of 0 is possible here: its left page is the highest level and its right page is
    // level 1.
    mInfoItems[0].Refresh(vipLevel < 2 ? mMaxVIPLevel : vipLevel - 1);
    mInfoItems[1].Refresh(vipLevel);
    mInfoItems[2].Refresh(NextLevel(vipLevel));
    engine::GameObject* first = mInfoItems[0].mGo.Get();
    const engine::Vector3 p = first ? first->GetLocalPosition() : engine::Vector3{};
    const float xs[3] = {-PAGE_SPACING, 0, PAGE_SPACING};
    for (int k = 0; k < 3; ++k)
      if (engine::GameObject* go = mInfoItems[static_cast<std::size_t>(k)].mGo.Get())
        go->SetLocalPosition({xs[k], p.y, p.z});
  }
  // Has to be set before SetInfoItemsScale, which uses it to tell the centre page from the others.
  mCenterIndex = 1;
  SetInfoItemsScale(0);
  if (engine::GameObject* move = mVIPLevelInfoPanelMoveObj.Get()) {
    move->SetLocalPosition({0, 0, 0});
    move->SetActive(true);
  }
  // Set last, when pages, scale and strip agree. It also ends a drag or turn that was under way,
  // since OnUpdate moves the strip only in those states.
  mStatu = STATU_READY;
}

// Takes the distance moved, without sign. The centre page shrinks from 1 to 0.5 while the other
// two grow from 0.5 to 1: at 450 with a span of 900 all three are at 0.75. Page 2 in the centre
// uses the longer span, so its scale changes more slowly.
void VIPWnd::SetInfoItemsScale(float dis) {
  const float span = mCenterIndex == 2 ? SCALE_SPAN_PAGE2 : SCALE_SPAN;
  for (int k = 0; k < static_cast<int>(mInfoItems.size()); ++k) {
    engine::GameObject* go = mInfoItems[static_cast<std::size_t>(k)].mGo.Get();
    if (!go) continue;
    const float s = k == mCenterIndex ? (1 - dis / span) * 0.5f + 0.5f : dis / span * 0.5f + 0.5f;
    go->SetLocalScale({s, s, go->GetLocalScale().z});
  }
  // A drag that has covered a whole page ends by itself. OnDragEnd acts only in STATU_DRAG, so the
  // listener's own call at the later release does nothing.
  if (dis >= PAGE_SPACING) OnDragEnd();
}

void VIPWnd::RefreshDown(const std::string& curVIPLevel, const std::string& nextVIPLevel, float barValue,
                         const std::string& vipLevelTips1, const std::string& vipLevelTips2,
                         const std::string& vipEXPLabel, bool maxFlag) {
  if (widgets::UISprite* s = mCurVIPLevel.Get()) s->SetSpriteName(curVIPLevel);
  if (widgets::UISprite* s = mNextVIPLevel.Get()) s->SetSpriteName(nextVIPLevel);
  if (widgets::UIProgressBar* bar = mProgressBar.Get()) bar->SetValue(barValue);
  SetLabel(mVIPEXPLabel.Get(), vipEXPLabel);
  // At the highest level there is no next step to describe, so the tips give way to the other
  // notice and are neither filled nor placed.
  if (maxFlag) {
    SetActive(mVIPLevelTips.Get(), false);
    SetActive(mMaxLevelTips.Get(), true);
    return;
  }
  SetLabel(mVIPLevelTips1.Get(), vipLevelTips1);
  // The second text goes into the third label. Labels 2 and 4 get no text here and count only with
  // their widths.
  SetLabel(mVIPLevelTips3.Get(), vipLevelTips2);
  widgets::UILabel* tips[4] = {mVIPLevelTips1.Get(), mVIPLevelTips2.Get(), mVIPLevelTips3.Get(),
                               mVIPLevelTips4.Get()};
  // Lays the four labels end to end, centred on x 0. Widths of 40, 20, 60 and 30 add up to 150, so
  // they are placed at -75, -35, -15 and 45. The changing texts must be set before this, because
  // their widths are measured here.
  int total = 0;
  for (widgets::UILabel* l : tips) total += l ? l->GetWidth() : 0;
  int x = -total / 2;
  for (widgets::UILabel* l : tips) {
    if (!l) continue;
    engine::GameObject& go = l->GetGameObject();
    const engine::Vector3 p = go.GetLocalPosition();
    go.SetLocalPosition({static_cast<float>(x), p.y, p.z});
    x += l->GetWidth();
  }
  SetActive(mVIPLevelTips.Get(), true);
  SetActive(mMaxLevelTips.Get(), false);
}

void VIPWnd::SetFontBtn(bool enabled) {
  SetActive(mFontBtn.Get(), enabled);
  SetActive(mFontBtnDisable.Get(), !enabled);
}

void VIPWnd::SetNextBtn(bool enabled) {
  SetActive(mNextBtn.Get(), enabled);
  SetActive(mNextBtnDisable.Get(), !enabled);
}

float VIPWnd::PointerX() { return widgets::UIPointer::GetPosition().x; }

// Has no state check, so the window can be closed while it is opening or turning. STATU_CLOSED
// then blocks paging, dragging and the charge button, and stops OnUpdate from moving the strip.
void VIPWnd::OnClickBack() {
  mStatu = STATU_CLOSED;
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void VIPWnd::OnClickGoToCharge() {
  if (mStatu != STATU_READY) return;
  mNotifyMsg.cmd = BUTTON_GOTOCHARGE;
  SendMessage(&mNotifyMsg);
}

// All three pages share this handler, so the level sent is the window's centre level. It changes
// only in UpdateVIPInfo and FinishTurn, which means it is still the old one during a turn.
void VIPWnd::OnDayRewardGet() {
  mNotifyMsg.cmd = BUTTON_LEFTGET;
  mNotifyMsg.arg1 = mVIPLevel;
  SendMessage(&mNotifyMsg);
}

void VIPWnd::OnLevelRewardGet() {
  mNotifyMsg.cmd = BUTTON_RIGHTGET;
  mNotifyMsg.arg1 = mVIPLevel;
  SendMessage(&mNotifyMsg);
}

// Saves the strip's position first, because OnUpdate places the strip relative to it for the whole
// turn. A click starts with offset 0.
void VIPWnd::OnClickFont() {
  if (mStatu != STATU_READY) return;
  if (engine::GameObject* move = mVIPLevelInfoPanelMoveObj.Get())
    mVIPLevelInfoPanelMoveObjPos = move->GetLocalPosition();
  StartTurn(STATU_TURN_PREV, 0);
}

void VIPWnd::OnClickNext() {
  if (mStatu != STATU_READY) return;
  if (engine::GameObject* move = mVIPLevelInfoPanelMoveObj.Get())
    mVIPLevelInfoPanelMoveObjPos = move->GetLocalPosition();
  StartTurn(STATU_TURN_NEXT, 0);
}

void VIPWnd::OnDragStart() {
  if (mStatu != STATU_READY) return;
  if (engine::GameObject* move = mVIPLevelInfoPanelMoveObj.Get())
    mVIPLevelInfoPanelMoveObjPos = move->GetLocalPosition();
  // During a drag this member holds the pointer's x at the start. StartTurn gives it another
  // meaning, the strip's offset when the turn begins.
  mVIPLevelInfoPanelZoneDragStartX = PointerX();
  mStatu = STATU_DRAG;
}

void VIPWnd::OnDragEnd() {
  if (mStatu != STATU_DRAG) return;
  // Computed before StartTurn overwrites the start x. Moving to the right gives a positive value
  // and leads to the previous page. There is no smallest distance: any movement other than 0 turns
  // the page.
  const float d = PointerX() - mVIPLevelInfoPanelZoneDragStartX;
  if (d == 0) {
    mStatu = STATU_READY;
    return;
  }
  StartTurn(d > 0 ? STATU_TURN_PREV : STATU_TURN_NEXT, d);
}

void VIPWnd::StartTurn(int statu, float offset) {
  mStatu = statu;
  // Holds the moment the turn began; OnUpdate subtracts it to get the elapsed time.
  mStatuEndTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  mVIPLevelInfoPanelZoneDragStartX = offset;
}

void VIPWnd::OnUpdate() {
  engine::GameObject* move = mVIPLevelInfoPanelMoveObj.Get();
  const engine::Vector3 saved = mVIPLevelInfoPanelMoveObjPos;
  if (mStatu == STATU_DRAG) {
    const float d = PointerX() - mVIPLevelInfoPanelZoneDragStartX;
    if (move) move->SetLocalPosition({saved.x + d, saved.y, saved.z});
    // May end the drag and start a turn at once when the distance reaches a page. The return below
    // leaves the first step of that turn to the next update.
    SetInfoItemsScale(std::fabs(d));
    return;
  }
  if (mStatu != STATU_TURN_PREV && mStatu != STATU_TURN_NEXT) return;
  const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup()) - mStatuEndTime;
  const bool toPrev = mStatu == STATU_TURN_PREV;
  // The offset follows from elapsed time, not from the number of frames. A click needs 900 / 1800
  // = 0.5 seconds; a drag released at 300 has 600 left and needs about 0.33. Towards the next page
  // the same sum runs with negative values.
  const float dis = toPrev ? mVIPLevelInfoPanelZoneDragStartX + elapsed * TURN_SPEED
                           : mVIPLevelInfoPanelZoneDragStartX - elapsed * TURN_SPEED;
  if (toPrev ? dis < PAGE_SPACING : dis > -PAGE_SPACING) {
    if (move) move->SetLocalPosition({saved.x + dis, saved.y, saved.z});
    // The sign is turned for the next direction because the scaling expects a distance of 0 or
    // more.
    SetInfoItemsScale(toPrev ? dis : -dis);
    return;
  }
  FinishTurn(toPrev);
}

// Makes the neighbour that slid in the new centre without moving entries in the vector; only the
// index goes round. From index 0 and level 1, a step back gives index 2 and the highest level.
void VIPWnd::FinishTurn(bool toPrev) {
  if (toPrev) {
    mCenterIndex = mCenterIndex == 0 ? 2 : mCenterIndex - 1;
    mVIPLevel = PrevLevel(mVIPLevel);
  } else {
    mCenterIndex = mCenterIndex == 2 ? 0 : mCenterIndex + 1;
    mVIPLevel = NextLevel(mVIPLevel);
  }
  // The strip jumps back to x 0, and the pages are placed round the new centre in the same call.
  // Doing only one of the two would visibly shift the picture by a page.
  if (engine::GameObject* move = mVIPLevelInfoPanelMoveObj.Get()) {
    const engine::Vector3 p = move->GetLocalPosition();
    move->SetLocalPosition({0, p.y, p.z});
  }
  SetInfoItemsScale(0);
  if (mInfoItems.size() == 3) {
    InfoItem& centre = mInfoItems[static_cast<std::size_t>(mCenterIndex)];
    InfoItem& next = mInfoItems[static_cast<std::size_t>((mCenterIndex + 1) % 3)];
    // Adding 2 is one step back in a ring of three and avoids a negative index: with the centre at
    // 0, next is 1 and prev is 2.
    InfoItem& prev = mInfoItems[static_cast<std::size_t>((mCenterIndex + 2) % 3)];
    engine::Vector3 c{};
    if (engine::GameObject* go = centre.mGo.Get()) {
      c = go->GetLocalPosition();
      c.x = 0;
      go->SetLocalPosition(c);
      go->SetLocalScale({1, 1, go->GetLocalScale().z});
    }
    if (engine::GameObject* go = next.mGo.Get()) {
      go->SetLocalPosition({c.x + PAGE_SPACING, c.y, c.z});
      // The side pages rest at scale 0 after a turn, replacing the 0.5 set above, until a drag, a
      // turn or UpdateVIPInfo scales them again.
      go->SetLocalScale({0, 0, go->GetLocalScale().z});
    }
    if (engine::GameObject* go = prev.mGo.Get()) {
      go->SetLocalPosition({c.x - PAGE_SPACING, c.y, c.z});
      go->SetLocalScale({0, 0, go->GetLocalScale().z});
    }
    // The centre needs no refresh, since it was filled for this level while it was a neighbour.
    // One of these two is the former centre and keeps its level; the other moves to a new one.
    next.Refresh(NextLevel(mVIPLevel));
    prev.Refresh(PrevLevel(mVIPLevel));
  }
  // Accepts input again only after index, level and page positions match.
  mStatu = STATU_READY;
}
