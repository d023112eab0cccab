#include "social/MailWnd.h"

#include <algorithm>
#include <string_view>

#include "core/tables/ZR_StringCfg.h"
#include "core/ui/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MailWnd);

// --- fixed texts ---
constexpr int TEXT_SHEET_SYSTEM = 909;
constexpr int TEXT_SHEET_FRIEND = 910;
constexpr int TEXT_DELALL = 911;
constexpr int TEXT_GETALL = 912;
constexpr int TEXT_NO_MAIL = 913;
constexpr int TEXT_LIST_TIPS = 914;
constexpr int TEXT_DETAIL_TITLE = 931;
constexpr int TEXT_DETAIL_GET = 932;
constexpr int TEXT_DETAIL_DEL = 933;

constexpr const char* ANI_OBJ = "AniObj";
constexpr const char* LABEL = "Label";

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// The text of id into the "Label" under go (or go's own label when it has no "Label").
void SetFixedText(engine::GameObject* go, int id) {
  if (!go) return;
  engine::GameObject* labelGo = Panel::FindChildObj(LABEL, go, true);
  if (widgets::UILabel* label = ComponentOf<widgets::UILabel>(labelGo ? labelGo : go))
    label->SetText(Text(id));
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

// A hidden panel: its root is switched off even when the panel never showed.
void HidePanel(Panel& panel) {
  panel.Hide();
  if (engine::GameObject* node = panel.panelNode()) node->SetActive(false);
}

// The pieces of text between "|", without the empty ones.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t bar = text.find('|', start);
    const std::string_view piece =
        text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
    if (!piece.empty()) out.emplace_back(piece);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

}  // namespace

// --- SheetItem ---

void SheetItem::Init(engine::GameObject* go, int sheetIndex) {
  mGo.Reset(go);
  mSheetIndex = sheetIndex;
  engine::GameObject* normal = go ? Panel::FindChildObj("Normal", go, false) : nullptr;
  engine::GameObject* selected = go ? Panel::FindChildObj("Selected", go, false) : nullptr;
  mNormal.Reset(normal);
  mSelected.Reset(selected);
  mNormalRedPoint.Reset(normal ? Panel::FindChildObj("RedPoint", normal, true) : nullptr);
  mSelectedRedPoint.Reset(selected ? Panel::FindChildObj("RedPoint", selected, true) : nullptr);
}

void SheetItem::Set(bool selected) {
  SetActive(mSelected, selected);
  SetActive(mNormal, !selected);
}

void SheetItem::SetRedPoint(bool flag) {
  SetActive(mNormalRedPoint, flag);
  SetActive(mSelectedRedPoint, flag);
}

void SheetItem::Destroy() {
  mGo.Reset();
  mNormal.Reset();
  mSelected.Reset();
  mNormalRedPoint.Reset();
  mSelectedRedPoint.Reset();
}

// --- SystemMailListPanel ---

void SystemMailListPanel::OnInit() {
  engine::GameObject* ani = Child(ANI_OBJ, nullptr, false);
  mDelAllBtn.Reset(ani ? Child("DelAllBtn", ani) : nullptr);
  mGetAllBtn.Reset(ani ? Child("GetAllBtn", ani) : nullptr);
  mDelAllDisable.Reset(ani ? Child("DelAllDisable", ani) : nullptr);
  mGetAllDisable.Reset(ani ? Child("GetAllDisable", ani) : nullptr);
  mNoDate.Reset(ani ? Child("NoDate", ani) : nullptr);
  for (engine::GameObject* go : {mDelAllBtn.Get(), mDelAllDisable.Get()}) SetFixedText(go, TEXT_DELALL);
  for (engine::GameObject* go : {mGetAllBtn.Get(), mGetAllDisable.Get()}) SetFixedText(go, TEXT_GETALL);
  SetFixedText(mNoDate.Get(), TEXT_NO_MAIL);
  if (engine::GameObject* tips = ani ? Child("Tips", ani) : nullptr)
    if (widgets::UILabel* label = tips->GetComponent<widgets::UILabel>())
      label->SetText(Text(TEXT_LIST_TIPS));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAILLIST_DELALL, {}); },
      mDelAllBtn.Get(), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAILLIST_GETALL, {}); },
      mGetAllBtn.Get(), true));

  engine::GameObject* list = Child("List", nullptr, false);
  engine::GameObject* view = list ? Child("ScrollView", list, false) : nullptr;
  mScrollViewPanel.Reset(ComponentOf<widgets::UIPanel>(view));
  mUIScrollView.Reset(ComponentOf<widgets::UIScrollView>(view));
  engine::GameObject* grid = view ? Child("Grid", view, false) : nullptr;
  mIteminfos.clear();
  for (int i = 1; i <= LAYOUT_ROWS; ++i)
    if (engine::GameObject* row = grid ? Child("Item" + std::to_string(i), grid, false) : nullptr)
      BindRow(row);
}

void SystemMailListPanel::BindRow(engine::GameObject* go) {
  auto row = std::make_unique<ItemInfo>();
  row->mGO.Reset(go);
  row->mOpen.Reset(FindChildObj("Open", go, true));
  row->mClose.Reset(FindChildObj("Close", go, true));
  row->mDesc.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Desc", go, true)));
  row->mDay.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Day", go, true)));
  row->mAccessoryFlag.Reset(FindChildObj("AccessoryFlag", go, true));
  row->mAccessoryGetted.Reset(FindChildObj("AccessoryGetted", go, true));
  row->mButton = SetupClickButton([this](engine::GameObject& pressed) { OnClickItem(pressed); }, go, true);
  mIteminfos.push_back(std::move(row));
}

void SystemMailListPanel::OnClickItem(engine::GameObject& go) {
  for (const auto& row : mIteminfos)
    if (row->mGO.Get() == &go) {
      mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAILLIST_ITEM, row->mID);
      return;
    }
}

void SystemMailListPanel::OnDestroy() {
  mDelAllBtn.Reset();
  mGetAllBtn.Reset();
  mDelAllDisable.Reset();
  mGetAllDisable.Reset();
  mNoDate.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
  mIteminfos.clear();
  mButtons.clear();
}

void SystemMailListPanel::OnShow() {
  for (const auto* go : {&mDelAllBtn, &mGetAllBtn, &mDelAllDisable, &mGetAllDisable, &mNoDate})
    SetActive(*go, false);
  if (widgets::UIPanel* panel = mScrollViewPanel.Get()) panel->GetGameObject().SetActive(false);
  if (widgets::UIScrollView* view = mUIScrollView.Get()) {
    view->DisableSpring();
    view->SetEnabled(false);
  }
  mShowFlag = true;
  mShowEndTime = engine::Time::realtimeSinceStartup() + SCROLL_LOCK_SECONDS;
}

void SystemMailListPanel::OnUpdate() {
  if (!mShowFlag || engine::Time::realtimeSinceStartup() < mShowEndTime) return;
  mShowFlag = false;
  if (widgets::UIScrollView* view = mUIScrollView.Get()) {
    view->DisableSpring();
    view->SetEnabled(true);
  }
}

void SystemMailListPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const SystemMailListPanelUpdateMsg*>(mRefreshMsg);
  if (!msg) return;
  if (msg->updateAll) {
    const int rows = std::clamp<int>(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
    engine::GameObject* first = mIteminfos.empty() ? nullptr : mIteminfos.front()->mGO.Get();
    for (int i = 0; i < rows && first; ++i) {
      if (static_cast<std::size_t>(i) >= mIteminfos.size()) {
        engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
        copy.SetLocalScale(first->GetLocalScale());
        const engine::Vector3 p = first->GetLocalPosition();
        copy.SetLocalPosition({p.x, p.y - ROW_SPACING * static_cast<float>(i), p.z});
        copy.SetName(first->GetName() + std::to_string(i));
        BindRow(&copy);
      }
      ItemInfo& row = *mIteminfos[static_cast<std::size_t>(i)];
      const SystemMailListPanelItemInfo& info = msg->mItemInfos[static_cast<std::size_t>(i)];
      row.mID = info.ID;
      SetActive(row.mOpen, info.OpenFlag);
      SetActive(row.mClose, !info.OpenFlag);
      SetText(row.mDesc, info.Desc);
      SetText(row.mDay, info.Day);
      SetActive(row.mAccessoryFlag, info.AccessoryFlag && !info.AccessoryGetted);
      SetActive(row.mAccessoryGetted, info.AccessoryFlag && info.AccessoryGetted);
      SetActive(row.mGO, true);
    }
    for (std::size_t i = static_cast<std::size_t>(rows); i < mIteminfos.size(); ++i)
      SetActive(mIteminfos[i]->mGO, false);
    if (widgets::UIPanel* panel = mScrollViewPanel.Get()) {
      if (rows > 0) {
        panel->GetGameObject().SetLocalPosition({0, 0, 0});
        panel->SetClipOffset({0, 0});
      }
      panel->GetGameObject().SetActive(rows > 0);
    }
    SetActive(mNoDate, rows == 0);
    SetActive(mDelAllDisable, msg->mDelAllFlag);
    SetActive(mDelAllBtn, !msg->mDelAllFlag);
    SetActive(mGetAllDisable, msg->mGetAllFlag);
    SetActive(mGetAllBtn, !msg->mGetAllFlag);
  }
  if (msg->updateRead) {
    for (const auto& row : mIteminfos)
      if (row->mID == msg->mMailID) {
        SetActive(row->mOpen, true);
        SetActive(row->mClose, false);
        break;
      }
  }
}

// --- SystemMailDetailPanel ---

void SystemMailDetailPanel::OnInit() {
  engine::GameObject* move = Child("AniMove", nullptr, false);
  if (engine::GameObject* background = move ? Child("Background", move) : nullptr)
    SetFixedText(Child("Title", background), TEXT_DETAIL_TITLE);
  mTitle.Reset(move ? ComponentOf<widgets::UILabel>(Child("Title", move, false)) : nullptr);
  mDay.Reset(move ? ComponentOf<widgets::UILabel>(Child("Day", move, false)) : nullptr);
  mContent.Reset(move ? ComponentOf<widgets::UILabel>(Child("Content", move, false)) : nullptr);
  engine::GameObject* sys = move ? Child("SysContent", move, false) : nullptr;
  mSysContent.Reset(sys);
  for (int i = 0; i < CONTENT_LINES; ++i)
    mSysContentLabels[static_cast<std::size_t>(i)].Reset(
        sys ? ComponentOf<widgets::UILabel>(Child("Line" + std::to_string(i + 1), sys)) : nullptr);
  mGetBtn.Reset(move ? Child("GetBtn", move) : nullptr);
  mDelBtn.Reset(move ? Child("DelBtn", move) : nullptr);
  SetFixedText(mGetBtn.Get(), TEXT_DETAIL_GET);
  SetFixedText(mDelBtn.Get(), TEXT_DETAIL_DEL);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAIDETAIL_GET, mMailID); },
      mGetBtn.Get(), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { mOwner.SendWithId(MailWnd::BUTTON_SYSTEMMAIDETAIL_DEL, mMailID); },
      mDelBtn.Get(), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { mOwner.ShowSystemMailDetailPanel(false); },
                       Child("Mask", nullptr, false), false));
  mIteminfos.clear();
  if (engine::GameObject* item = move ? Child("Item", move) : nullptr) {
    auto slot = std::make_unique<ItemInfo>();
    slot->mGO.Reset(item);
    slot->mIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("Icon", item, true)));
    slot->mCannonIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("CannonIcon", item, true)));
    slot->mValue.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Value", item, true)));
    slot->mGettedFlag.Reset(FindChildObj("GettedFlag", item, true));
    slot->Presented.Reset(FindChildObj("Presented", item, true));
    mIteminfos.push_back(std::move(slot));
  }
}

void SystemMailDetailPanel::OnDestroy() {
  mTitle.Reset();
  mDay.Reset();
  mContent.Reset();
  mIteminfos.clear();
  mGetBtn.Reset();
  mDelBtn.Reset();
  mSysContent.Reset();
  for (auto& label : mSysContentLabels) label.Reset();
  mButtons.clear();
}

void SystemMailDetailPanel::ClearSlot(ItemInfo& slot) {
  slot.mID = 0;
  SetActive(slot.mGO, false);
}

void SystemMailDetailPanel::OnShow() {
  mMailID.clear();
  SetText(mTitle, {});
  SetText(mDay, {});
  SetText(mContent, {});
  if (widgets::UILabel* content = mContent.Get()) content->GetGameObject().SetActive(false);
  SetActive(mSysContent, false);
  SetActive(mGetBtn, false);
  SetActive(mDelBtn, false);
  for (auto& slot : mIteminfos) ClearSlot(*slot);
}

void SystemMailDetailPanel::OnRefresh() {
  const auto* msg = dynamic_cast<const SystemMailDetailPanelUpdateMsg*>(mRefreshMsg);
  if (!msg || !msg->updateAll) return;
  mMailID = msg->mMailID;
  SetText(mTitle, msg->mTitle);
  SetText(mDay, msg->mTime);
  if (msg->mContentType == SystemMailDetailPanelUpdateMsg::CONTENT_LINES) {
    const std::vector<std::string> lines = Lines(msg->mContent);
    for (std::size_t i = 0; i < mSysContentLabels.size(); ++i) {
      widgets::UILabel* label = mSysContentLabels[i].Get();
      if (!label) continue;
      label->GetGameObject().SetActive(i < lines.size());
      label->SetText(i < lines.size() ? lines[i] : std::string());
    }
    if (widgets::UILabel* content = mContent.Get()) content->GetGameObject().SetActive(false);
    SetActive(mSysContent, true);
  } else {
    SetText(mContent, msg->mContent);
    if (widgets::UILabel* content = mContent.Get()) content->GetGameObject().SetActive(true);
    SetActive(mSysContent, false);
  }
  SetActive(mGetBtn, msg->mIsCanGet);
  SetActive(mDelBtn, !msg->mIsCanGet);

  const int count = std::clamp<int>(msg->mItemNum, 0, static_cast<int>(msg->mItemInfos.size()));
  std::vector<SystemMailDetailPanelItemInfo> entries(msg->mItemInfos.begin(),
                                                     msg->mItemInfos.begin() + count);
  // A gift mark goes to the second slot.
  if (entries.size() >= 3) {
    auto gift = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.Presented; });
    if (gift != entries.end()) std::swap(*gift, entries[1]);
  }
  engine::GameObject* first = mIteminfos.empty() ? nullptr : mIteminfos.front()->mGO.Get();
  for (std::size_t i = 0; i < entries.size() && first; ++i) {
    if (i >= mIteminfos.size()) {
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      const engine::Vector3 p = first->GetLocalPosition();
      copy.SetLocalPosition({p.x + SLOT_SPACING * static_cast<float>(i), p.y, p.z});
      copy.SetName(first->GetName() + std::to_string(i));
      auto slot = std::make_unique<ItemInfo>();
      slot->mGO.Reset(&copy);
      slot->mIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("Icon", &copy, true)));
      slot->mCannonIcon.Reset(ComponentOf<widgets::UISprite>(FindChildObj("CannonIcon", &copy, true)));
      slot->mValue.Reset(ComponentOf<widgets::UILabel>(FindChildObj("Value", &copy, true)));
      slot->mGettedFlag.Reset(FindChildObj("GettedFlag", &copy, true));
      slot->Presented.Reset(FindChildObj("Presented", &copy, true));
      mIteminfos.push_back(std::move(slot));
    }
    ItemInfo& slot = *mIteminfos[i];
    const SystemMailDetailPanelItemInfo& e = entries[i];
    if (e.ID < 1) {
      ClearSlot(slot);
      continue;
    }
    slot.mID = e.ID;
    slot.mIconType = e.IconType;
    widgets::UISprite* shown = e.IconType == 1 ? slot.mIcon.Get() : slot.mCannonIcon.Get();
    widgets::UISprite* hidden = e.IconType == 1 ? slot.mCannonIcon.Get() : slot.mIcon.Get();
    if (shown) {
      shown->SetSpriteName(e.Icon);
      shown->GetGameObject().SetActive(true);
    }
    if (hidden) hidden->GetGameObject().SetActive(false);
    if (widgets::UILabel* value = slot.mValue.Get()) {
      value->SetText(e.Num);
      value->GetGameObject().SetActive(!e.Num.empty());
    }
    SetActive(slot.mGettedFlag, !msg->mIsCanGet);
    SetActive(slot.Presented, e.Presented);
    SetActive(slot.mGO, true);
  }
  for (std::size_t i = entries.size(); i < mIteminfos.size(); ++i) ClearSlot(*mIteminfos[i]);
}

// --- MailWnd ---

MailWnd::MailWnd()
    : Window("MailWnd", EWindowId::MailWnd), mSystemMailListPanel(*this), mSystemMailDetailPanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(SYSTEMMAILLIST_PANEL_ID, &mSystemMailListPanel);
  AddPanel(FRIENDMAILLIST_PANEL_ID, &mFriendMailListPanel);
  AddPanel(SYSTEMMAILDETAIL_PANEL_ID, &mSystemMailDetailPanel);
  AddPanel(FRIENDMAILDETAIL_PANEL_ID, &mFriendMailDetailPanel);
}

void MailWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(ComponentOf<engine::Animator>(root));
  engine::GameObject* ani = Child(ANI_OBJ, nullptr, false);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickClose(); },
                                      ani ? Child("CloseBtn", ani) : nullptr, true));
  const std::array<const char*, 2> sheets = {"Sheet1", "Sheet2"};
  const std::array<int, 2> sheetTexts = {TEXT_SHEET_SYSTEM, TEXT_SHEET_FRIEND};
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    engine::GameObject* tab = ani ? Child(sheets[i], ani) : nullptr;
    mSheetItems[i].Init(tab, static_cast<int>(i));
    SetFixedText(mSheetItems[i].mNormal.Get(), sheetTexts[i]);
    SetFixedText(mSheetItems[i].mSelected.Get(), sheetTexts[i]);
    mButtons.push_back(SetupClickButton([this](engine::GameObject& go) { OnClickSheet(go); },
                                        mSheetItems[i].mNormal.Get(), true));
  }
  engine::GameObject* systemList = Child("SystemMailListPanel");
  engine::GameObject* friendList = Child("FriendMailListPanel");
  engine::GameObject* systemDetail = Child("SystemMailDetailPanel");
  engine::GameObject* friendDetail = Child("FriendMailDetailPanel");
  if (systemList) mSystemMailListPanel.Init(systemList);
  if (friendList) mFriendMailListPanel.Init(friendList);
  if (systemDetail) mSystemMailDetailPanel.Init(systemDetail);
  if (friendDetail) mFriendMailDetailPanel.Init(friendDetail);

  mResetDepth1.Reset(ComponentOf<widgets::UIPanel>(root));
  mResetDepth2.Reset(ComponentOf<widgets::UIPanel>(systemDetail));
  mResetDepth3.Reset(ComponentOf<widgets::UIPanel>(friendDetail));
  engine::GameObject* list = systemList ? Child("List", systemList, false) : nullptr;
  mResetDepth4.Reset(list ? ComponentOf<widgets::UIPanel>(Child("ScrollView", list, false)) : nullptr);
  engine::GameObject* friendView = friendList ? Child("Sheet1ScrollView", friendList, false) : nullptr;
  mResetDepth5.Reset(friendView ? ComponentOf<widgets::UIPanel>(Child("ScrollView", friendView, false))
                                : nullptr);
}

void MailWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mWndAniCon.Reset();
  for (SheetItem& item : mSheetItems) item.Destroy();
  mSystemMailListPanel.Destroy();
  mFriendMailListPanel.Destroy();
  mSystemMailDetailPanel.Destroy();
  mFriendMailDetailPanel.Destroy();
  mButtons.clear();
}

void MailWnd::OnShow() {
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(d + 10);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(d + 10);
  if (widgets::UIPanel* p = mResetDepth4.Get()) p->SetSortingOrder(d + 1);
  if (widgets::UIPanel* p = mResetDepth5.Get()) p->SetSortingOrder(d + 1);
  for (SheetItem& item : mSheetItems) {
    SetActive(item.mGo, false);
    item.SetRedPoint(false);
  }
  HidePanel(mSystemMailListPanel);
  HidePanel(mFriendMailListPanel);
  HidePanel(mSystemMailDetailPanel);
  HidePanel(mFriendMailDetailPanel);
  mStatu = STATU_OPENING;
  mStatuEndTime = engine::Time::time() + OPENING_SECONDS;
}

void MailWnd::OnUpdate() {
  if (mStatu == STATU_OPENING && engine::Time::time() >= mStatuEndTime) {
    mStatu = STATU_READY;
    if (engine::GameObject* root = wndNode()) root->SetLocalScale({1, 1, 1});
  } else if (mStatu == STATU_SHEET_CHANGE && engine::Time::time() >= mStatuEndTime) {
    mStatu = STATU_READY;
  }
  mSystemMailListPanel.Update();
  mFriendMailListPanel.Update();
}

void MailWnd::OnRefresh() {
  auto* msg = dynamic_cast<MailWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateSheet) {
    const bool system = msg->mSheetType == SheetType::SystemMailList;
    mSheetItems[0].Set(system);
    mSheetItems[1].Set(!system);
    if (system) {
      mSystemMailListPanel.Show();
      HidePanel(mFriendMailListPanel);
    } else {
      HidePanel(mSystemMailListPanel);
      mFriendMailListPanel.Show();
    }
    for (SheetItem& item : mSheetItems) SetActive(item.mGo, true);
  }
  if (msg->updateSheetRedPoint) {
    mSheetItems[0].SetRedPoint(msg->mSheet1RedPoint);
    mSheetItems[1].SetRedPoint(msg->mSheet2RedPoint);
  }
  mSystemMailListPanel.Refresh(&msg->mSystemMailListPanelUpdateMsg);
  mSystemMailDetailPanel.Refresh(&msg->mSystemMailDetailPanelUpdateMsg);
  mFriendMailListPanel.Refresh(&msg->mFriendMailListPanelUpdateMsg);
  mFriendMailDetailPanel.Refresh(&msg->mFriendMailDetailPanelUpdateMsg);
}

void MailWnd::ShowSystemMailDetailPanel(bool show) {
  if (show)
    mSystemMailDetailPanel.Show();
  else
    HidePanel(mSystemMailDetailPanel);
}

void MailWnd::ShowFriendMailDetailPanel(bool show) {
  if (show)
    mFriendMailDetailPanel.Show();
  else
    HidePanel(mFriendMailDetailPanel);
}

void MailWnd::PlayFriendSheetChangeAni() {
  if (engine::Animator* ani = mWndAniCon.Get()) ani->Play("FriendSheetChange");
}

void MailWnd::SendWithId(int cmd, const std::string& id) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = 0;
  mNotifyMsg.arg3 = id;
  SendMessage(&mNotifyMsg);
}

void MailWnd::OnClickClose() {
  if (mStatu != STATU_READY) return;
  mStatu = STATU_CLOSING;
  mNotifyMsg.cmd = BUTTON_CLOSE;
  mNotifyMsg.arg3.reset();
  SendMessage(&mNotifyMsg);
}

void MailWnd::OnClickSheet(engine::GameObject& go) {
  if (mStatu != STATU_READY) return;
  SheetType sheet;
  if (&go == mSheetItems[0].mNormal.Get())
    sheet = SheetType::SystemMailList;
  else if (&go == mSheetItems[1].mNormal.Get())
    sheet = SheetType::FriendMailList;
  else
    return;
  mStatu = STATU_SHEET_CHANGE;
  mStatuEndTime = engine::Time::time() + SHEET_CHANGE_SECONDS;
  if (engine::Animator* ani = mWndAniCon.Get()) ani->Play("SheetChange");
  const bool system = sheet == SheetType::SystemMailList;
  mSheetItems[0].Set(system);
  mSheetItems[1].Set(!system);
  if (system) {
    mSystemMailListPanel.Show();
    HidePanel(mFriendMailListPanel);
  } else {
    HidePanel(mSystemMailListPanel);
    mFriendMailListPanel.Show();
  }
  mNotifyMsg.cmd = BUTTON_SHEET;
  mNotifyMsg.arg3 = sheet;
  SendMessage(&mNotifyMsg);
}
