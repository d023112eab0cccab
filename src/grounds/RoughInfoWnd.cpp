/*
 * Drives a window of three tabs: the jackpot with its history and the player's keys, a list of
 * records, and a ranking sheet run by a separate panel class. Clicks leave through Notify in one
 * reused message; data returns in one update message with a part for each sheet, where flags say
 * which blocks of the first two to redraw. The history and record lists grow by cloning their
 * first row and keep the clones, while the key list recycles rows and reads their data through a
 * pointer into the update message. OnInit has to come first, as it binds the scene nodes the rest
 * works on.
 */
#include "grounds/RoughInfoWnd.h"

#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughInfoWndSheet1InfoPanel.h"
#include "grounds/RoughPotData.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "vip/GroundBoxGiftWndController.h"
#include "windows/PanelPath.h"

namespace {

using panelpath::Under;
using Label = widgets::UILabel;

// Upper-case MM is the month and lower-case mm the minutes. The year isn't shown, so times exactly
// a year apart look the same.
constexpr const char* TIME_FORMAT = "MM-dd HH:mm";
// The rules pages of the ground tips window and the rough ground's kind of box gifts.
constexpr int TIPS_JACKPOT = 3;
constexpr int TIPS_RANKING = 4;
constexpr int BOX_GIFT_ROUGH = 2;
// The merge button is lit only while the player holds at least one of each of these.
constexpr int ROUGH_ITEMS[] = {141, 142, 143};

// A missing label counts as width 0, so Centre closes the line up over it.
int WidthOf(const engine::Ref<Label>& label) { return label.Get() ? label.Get()->GetWidth() : 0; }

// Only x changes; y and z stay as the layout set them.
void SetX(const engine::Ref<Label>& label, int x) {
  if (Label* l = label.Get()) {
    engine::Vector3 p = l->GetGameObject().GetLocalPosition();
    p.x = static_cast<float>(x);
    l->GetGameObject().SetLocalPosition(p);
  }
}

void SetText(const engine::Ref<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetText(text);
}

void ShowLabel(const engine::Ref<Label>& label, bool on) {
  if (Label* l = label.Get()) l->GetGameObject().SetActive(on);
}

// A line of labels centred on x = 0 (extra widens the line), each right after the one before.
void Centre(std::initializer_list<const engine::Ref<Label>*> labels, int extra = 0) {
  // Widths 40, 60 and 20 give a total of 120, so the labels start at -60, -20 and 40 and the line
  // ends at 60. With extra 8 the start moves to -64 and 8 units stay free at the right. The widths
  // are read here, so texts must be set before the call.
  int total = extra;
  for (const engine::Ref<Label>* l : labels) total += WidthOf(*l);
  int x = -(total / 2);
  for (const engine::Ref<Label>* l : labels) {
    SetX(*l, x);
    x += WidthOf(*l);
  }
}

std::string ServerTime(std::int64_t ms) { return GLOBAL::ToServerTime(ms).ToString(TIME_FORMAT); }

void ResetScroll(const engine::Ref<widgets::UIScrollView>& view, widgets::UIPanel* panel) {
  // The spring is stopped first, as one still running would move the list again after the reset.
  // Position and clip offset go back together because both decide which part of the content is
  // seen.
  if (widgets::UIScrollView* v = view.Get()) v->DisableSpring();
  if (panel) {
    panel->GetGameObject().SetLocalPosition({0, 0, 0});
    panel->SetClipOffset({0, 0});
  }
}

template <class T>
T* CompOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// Lets the result of a lookup go straight into a container or a call that takes a Ref.
template <class T>
engine::Ref<T> RefOf(T* p) {
  engine::Ref<T> r;
  r.Reset(p);
  return r;
}

}  // namespace

// --- RoughInfoWnd ---

RoughInfoWnd::RoughInfoWnd() : Window("RoughInfoWnd", EWindowId::RoughInfoWnd) {
  SetLayer(3);
  // The major is set once for the window's life; Notify changes only the command and its argument.
  mNotifyMsg.major = static_cast<int>(EGameMsg::RoughInfoWnd);
}

RoughInfoWnd::~RoughInfoWnd() = default;

void RoughInfoWnd::OnInit() {
  engine::GameObject* root = panelNode();
  mWndAniCon.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  engine::GameObject* move = Under(root, "AniMove", false);
  mButtons.clear();
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_CLOSE); },
                                      Under(move, "CloseBtn", false), true));
  // The array lets one loop bind the three members; tab numbers count from 1, so index i stands
  // for sheet i + 1.
  SheetItem* tabs[] = {&mSheet1Item, &mSheet2Item, &mSheet3Item};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string tab = "Sheet" + n, button = "Sheet" + n + "Btn";
    tabs[i]->Bind(Under(Under(move, tab.c_str(), false), button.c_str(), false), i + 1);
    mButtons.push_back(SetupClickButton(
        [this, i](engine::GameObject&) {
          // The tab switches before the command is sent. Showing sheet 2 blanks its list and
          // OnRefresh skips that sheet while it is inactive, so with the order reversed an answer
          // given during Notify would be lost.
          SelectSheet(i + 1);
          // Only a click on the third tab plays the animation from here; opening the window on
          // that tab goes through OnShow, which doesn't.
          if (i == 2)
            if (engine::Animator* ani = mWndAniCon.Get()) ani->Play("Sheet3Change");
          Notify(BUTTON_MAIN_SHEET, i + 1);
        },
        tabs[i]->mNormal.Get(), false));
  }
  // A panel is made only when its node exists, which is why the other methods test each panel for
  // null. AddPanel is handed a bare pointer; the unique_ptr stays the owner until OnDestroy resets
  // it.
  if (engine::GameObject* sheet = Child("Sheet1Info")) {
    mSheet1InfoPanel = std::make_unique<Sheet1InfoPanel>(*this);
    mSheet1InfoPanel->Init(sheet);
    AddPanel(Sheet1InfoPanel::PANEL_ID, mSheet1InfoPanel.get());
  }
  if (engine::GameObject* sheet = Child("Sheet2Info")) {
    mSheet2InfoPanel = std::make_unique<Sheet2InfoPanel>();
    mSheet2InfoPanel->Init(sheet);
    AddPanel(Sheet2InfoPanel::PANEL_ID, mSheet2InfoPanel.get());
  }
  engine::GameObject* sheet1 = Child("Sheet1Info");
  engine::GameObject* sheet3 = Child("Sheet3Info");
  if (sheet3) {
    mSheet3InfoPanel = std::make_unique<Sheet3InfoPanel>(*this);
    mSheet3InfoPanel->Init(sheet3);
    AddPanel(SHEET3INFO_PANEL_ID, mSheet3InfoPanel.get());
  }
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { GroundInfoTipsWndController::Instance().ShowWnd(TIPS_JACKPOT, nullptr); },
      panelpath::Obj(sheet1, "JeckpotInfo/TipsBtn"), true));
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { GroundInfoTipsWndController::Instance().ShowWnd(TIPS_RANKING, nullptr); },
      Under(sheet3, "TipsBtn", false), true));
  mButtons.push_back(SetupClickButton(
      [](engine::GameObject&) { GroundBoxGiftWndController::Instance().ShowWnd(BOX_GIFT_ROUGH, nullptr); },
      Under(sheet3, "GiftBoxBtn", false), true));

  mResetDepthPanels.clear();
  mResetDepthRenderers.clear();
  engine::GameObject* sheet2 = Child("Sheet2Info");
  engine::GameObject* keys = Under(sheet1, "MyKeyInfo", false);
  // Each panel is paired with its offset from the window's base order. The three scroll views with
  // offset 1 can share it because they lie on different sheets and only one sheet is shown at a
  // time. Offset 2 is left for the background armature, 6 and 7 for the two hint renderers below.
  const std::pair<widgets::UIPanel*, int> panels[] = {
      {CompOf<widgets::UIPanel>(root), 0},
      {panelpath::Comp<widgets::UIPanel>(sheet1, "HistoryInfo/ScrollViewObj/ScrollView"), 1},
      {panelpath::Comp<widgets::UIPanel>(sheet2, "ScrollViewObj/ScrollView"), 1},
      {panelpath::Comp<widgets::UIPanel>(sheet3, "SupperScrollView/ScrollView"), 1},
      {panelpath::Comp<widgets::UIPanel>(sheet3, "ScrollViewObj/FastMovePanel"), 3},
      {panelpath::Comp<widgets::UIPanel>(move, "Sheet"), 4},
      {panelpath::Comp<widgets::UIPanel>(keys, "SupperScrollView/ScrollView"), 5},
      {panelpath::Comp<widgets::UIPanel>(keys, "UpPanel"), 8}};
  // A panel that wasn't found is stored as an empty ref, which ResetDepthShow passes over.
  for (const auto& [panel, offset] : panels) mResetDepthPanels.emplace_back(RefOf(panel), offset);
  engine::GameObject* hint = panelpath::Obj(keys, "MergeBtn/Active/tishi_dianji");
  mResetDepthRenderers.emplace_back(RefOf(panelpath::Comp<engine::Renderer>(hint, "tishi_1")), 6);
  mResetDepthRenderers.emplace_back(RefOf(panelpath::Comp<engine::Renderer>(hint, "tishi_2")), 7);
  mResetDepthBackground.Reset(panelpath::Comp<engine::Armature>(move, "Background/05OctopusAnimation"));
}

void RoughInfoWnd::OnDestroy() {
  mButtons.clear();
  // Destroy runs before the reset so that the panel can let go of its buttons and refs while it
  // still exists.
  if (mSheet1InfoPanel) mSheet1InfoPanel->Destroy();
  mSheet1InfoPanel.reset();
  if (mSheet2InfoPanel) mSheet2InfoPanel->Destroy();
  mSheet2InfoPanel.reset();
  if (mSheet3InfoPanel) mSheet3InfoPanel->Destroy();
  mSheet3InfoPanel.reset();
  mSheet1Item = {};
  mSheet2Item = {};
  mSheet3Item = {};
  mWndAniCon.Reset();
  mResetDepthPanels.clear();
  mResetDepthRenderers.clear();
  mResetDepthBackground.Reset();
}

void RoughInfoWnd::ResetDepthShow() {
  // At depth 4 the base is 400: the armature gets 402, the key list 405, the hint 406 and 407, and
  // "UpPanel" 408. The highest offset is 8, so the window stays below the 500 of the next depth.
  // The orders are set again on each show because they follow the current depth.
  const int base = depth() * 100;
  for (auto& [panel, offset] : mResetDepthPanels)
    if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(base + offset);
  for (auto& [renderer, offset] : mResetDepthRenderers)
    if (engine::Renderer* r = renderer.Get()) r->SetSortingOrder(base + offset);
  if (engine::Armature* a = mResetDepthBackground.Get()) a->SetSortingOrder(base + 2);
}

// Marks one tab and shows its panel while hiding the other two. A number outside 1 to 3 leaves no
// tab selected and hides all the panels.
void RoughInfoWnd::SelectSheet(int sheet) {
  mSheet1Item.Set(sheet == 1);
  mSheet2Item.Set(sheet == 2);
  mSheet3Item.Set(sheet == 3);
  if (mSheet1InfoPanel) {
    if (sheet == 1)
      mSheet1InfoPanel->Show();
    else
      mSheet1InfoPanel->Hide();
  }
  if (mSheet2InfoPanel) {
    if (sheet == 2)
      mSheet2InfoPanel->Show();
    else
      mSheet2InfoPanel->Hide();
  }
  if (mSheet3InfoPanel) {
    if (sheet == 3)
      mSheet3InfoPanel->Show();
    else
      mSheet3InfoPanel->Hide();
  }
}

void RoughInfoWnd::OnShow() {
  ResetDepthShow();
  // The controller holds the tab to open on, so mMainSheet must be set before the window is shown.
  SelectSheet(RoughInfoWndController::Instance().mMainSheet);
}

// Sheet 2 is left out because its list changes only when it is shown or refreshed.
void RoughInfoWnd::OnUpdate() {
  if (mSheet1InfoPanel) mSheet1InfoPanel->Update();
  if (mSheet3InfoPanel) mSheet3InfoPanel->Update();
}

void RoughInfoWnd::OnRefresh() {
  // The cast gives null both for no message and for a message of another type, so one test covers
  // the two.
  auto* msg = dynamic_cast<RoughInfoWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow()) return;
  // A hidden sheet ignores its part of the message.
  if (mSheet1InfoPanel) mSheet1InfoPanel->Refresh(&msg->mSheet1InfoPanelUpdateMsg);
  // Sheet 2's OnRefresh doesn't ask whether the sheet is visible and switches its list and notice
  // on by itself, so the test stands here.
  if (mSheet2InfoPanel && mSheet2InfoPanel->panelNode() && mSheet2InfoPanel->panelNode()->GetActiveSelf())
    mSheet2InfoPanel->Refresh(&msg->mSheet2InfoPanelUpdateMsg);
  if (mSheet3InfoPanel) mSheet3InfoPanel->Refresh(&msg->mSheet3InfoPanelUpdateMsg);
}

// --- the mermaid records ---

void RoughInfoWnd::Sheet2InfoPanel::ItemInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mNickName.Reset(Under<Label>(go, "NickName"));
  mContent.Reset(Under<Label>(go, "Label2"));
}

void RoughInfoWnd::Sheet2InfoPanel::ItemInfo::Show(const std::string& nickName, const std::string& content) {
  LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
  SetText(mContent, content);
  panelpath::SetActive(mGo, true);
}

void RoughInfoWnd::Sheet2InfoPanel::ItemInfo::Hide() { panelpath::SetActive(mGo, false); }

void RoughInfoWnd::Sheet2InfoPanel::OnInit() {
  engine::GameObject* obj = Under(panelNode(), "ScrollViewObj", false);
  engine::GameObject* view = Under(obj, "ScrollView", false);
  mUIScrollView.Reset(view ? view->GetComponent<widgets::UIScrollView>() : nullptr);
  mUIPanel.Reset(view ? view->GetComponent<widgets::UIPanel>() : nullptr);
  mNoData.Reset(Under(obj, "NoData", false));
  mItemInfos.clear();
  // The one row in the scene is both the first entry and the template for the clones. Without it
  // the list stays empty and OnRefresh shows the notice whatever the message holds.
  if (engine::GameObject* first = Under(Under(view, "Grid", false), "Item", false)) {
    mItemInfos.emplace_back();
    mItemInfos.back().Init(first);
  }
}

void RoughInfoWnd::Sheet2InfoPanel::OnDestroy() { mItemInfos.clear(); }

void RoughInfoWnd::Sheet2InfoPanel::OnShow() {
  // List and notice both stay off until a refresh chooses one, so rows from an earlier visit don't
  // appear first.
  if (widgets::UIScrollView* v = mUIScrollView.Get()) v->DisableSpring();
  panelpath::SetActive(mUIScrollView.Get() ? mUIScrollView.Get()->GetGameObjectPtr() : nullptr, false);
  panelpath::SetActive(mNoData, false);
}

void RoughInfoWnd::Sheet2InfoPanel::OnRefresh() {
  auto* msg = dynamic_cast<Sheet2InfoPanelUpdateMsg*>(refreshMsg());
  // Without the flag this block has no news, and what is on screen stays.
  if (!msg || !msg->updateRecord) return;
  engine::GameObject* view = mUIScrollView.Get() ? mUIScrollView.Get()->GetGameObjectPtr() : nullptr;
  const int n = msg->mRecordNum;
  // A count below 1 and a missing template row end the same way: the notice replaces the list.
  if (n < 1 || mItemInfos.empty()) {
    if (widgets::UIScrollView* v = mUIScrollView.Get()) v->DisableSpring();
    panelpath::SetActive(view, false);
    panelpath::SetActive(mNoData, true);
    return;
  }
  // This is the game object and not the list entry, because emplace_back below may move the
  // entries in memory.
  engine::GameObject* first = mItemInfos.front().mGo.Get();
  // Only the missing rows are made. With 3 rows and n = 5 the loop adds rows 3 and 4, placed 3 and
  // 4 pitches below the first one; rows 0 to 2 stay where they are.
  for (int i = static_cast<int>(mItemInfos.size()); i < n && first; ++i) {
    engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
    copy.SetLocalScale(first->GetLocalScale());
    const engine::Vector3 p = first->GetLocalPosition();
    copy.SetLocalPosition({p.x, p.y - static_cast<float>(ROW_PITCH * i), p.z});
    mItemInfos.emplace_back();
    mItemInfos.back().Init(&copy);
  }
  for (int i = 0; i < static_cast<int>(mItemInfos.size()); ++i) {
    // Rows beyond the count are hidden and kept for a longer list later. When the message holds
    // fewer records than its count says, the rest are hidden as well.
    if (i < n && i < static_cast<int>(msg->mRecordInfos.size()))
      mItemInfos[i].Show(msg->mRecordInfos[i].NickName, msg->mRecordInfos[i].Content);
    else
      mItemInfos[i].Hide();
  }
  // Each refresh with rows takes the list back to its top.
  ResetScroll(mUIScrollView, mUIPanel.Get());
  panelpath::SetActive(view, true);
  panelpath::SetActive(mNoData, false);
}

// The sheet 1 panel sends its clicks through here too, so they carry the same major as the
// window's own.
void RoughInfoWnd::Notify(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

// --- the key row ---

void ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData::AttackCompoment() {
  // Binding happens once, on the first Show. The flag is set before the lookups, so a child that
  // is missing isn't searched for again on each fill.
  if (mBound) return;
  mBound = true;
  engine::GameObject* go = GetGameObjectPtr();
  engine::GameObject* type1 = Under(go, "Type1", false);
  engine::GameObject* type2 = Under(go, "Type2", false);
  mType1.Reset(type1);
  mType1KeyNum.Reset(Under<Label>(type1, "KeyNum"));
  mType1Time.Reset(Under<Label>(type1, "Time"));
  mType1FailedFlag.Reset(Under(type1, "FailedFlag"));
  mType2.Reset(type2);
  mType2KeyNum.Reset(Under<Label>(type2, "KeyNum"));
  mType2Time.Reset(Under<Label>(type2, "Time"));
}

// A copy could take over a set flag together with refs to the source row's labels, and would then
// write its text into the wrong row.
void ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData::OnCloned(const engine::CloneMap& /*map*/) {
  // A copied row binds its own children on first use.
  mBound = false;
}

void ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData::Show(std::int64_t keyNum, std::int64_t time, bool isWin,
                                                            std::int64_t rewardNum) {
  // D6 pads to six digits: 42 becomes "000042", while 1234567 keeps its seven.
  Show(engine::StringFormat::Format("{0:D6}", keyNum), time, isWin, rewardNum);
}

void ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData::Show(const std::string& num, std::int64_t time, bool isWin,
                                                            std::int64_t rewardNum) {
  AttackCompoment();
  // Both layouts are switched on each call because a recycled row may have shown the other one
  // before.
  panelpath::SetActive(mType2, isWin);
  panelpath::SetActive(mType1, !isWin);
  if (isWin) {
    SetText(mType2KeyNum, num);
    SetText(mType2Time, ServerTime(time));
  } else {
    SetText(mType1KeyNum, num);
    SetText(mType1Time, ServerTime(time));
    // A reward number of 0 or less means there is no winning number to lose against, so the row
    // stays without the mark.
    panelpath::SetActive(mType1FailedFlag, rewardNum > 0);
  }
}

// --- the history row ---

void RoughInfoWnd::Sheet1InfoPanel::HistoryInfoItemInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  engine::GameObject* up = Under(go, "Up", false);
  engine::GameObject* down = Under(go, "Down", false);
  mUpPhase.Reset(Under<Label>(up, "Phase"));
  mUpKeyNum.Reset(Under<Label>(up, "KeyNum"));
  mUpTime.Reset(Under<Label>(up, "Time"));
  mDownLabel1.Reset(Under<Label>(down, "Label1"));
  mDownNickName.Reset(Under<Label>(down, "NickName"));
  mDownLabel2.Reset(Under<Label>(down, "Label2"));
  mDownRewardNum.Reset(Under<Label>(down, "RewardNum"));
  mDownLabel3.Reset(Under<Label>(down, "Label3"));
}

void RoughInfoWnd::Sheet1InfoPanel::HistoryInfoItemInfo::Show(std::int64_t phase, std::int64_t rewardKeyNum,
                                                              std::int64_t rewardTime, const std::string& nickName,
                                                              std::int64_t rewardItemNum, std::uint32_t userID) {
  mUserID = userID;
  SetText(mUpPhase, engine::StringFormat::Format("{0}", phase));
  SetText(mUpTime, ServerTime(rewardTime));
  // Two ids count as no winner: 0, and 0xFFFFFFFF, which is what -1 becomes in an unsigned 32-bit
  // field.
  const bool winner = userID != 0 && userID != 0xFFFFFFFFu;
  // Visibility is set both ways, since a reused row without a winner last time needs its labels
  // back.
  for (const engine::Ref<Label>* l : {&mDownLabel1, &mDownNickName, &mDownLabel2, &mDownRewardNum, &mDownLabel3})
    ShowLabel(*l, winner);
  if (winner) {
    SetText(mUpKeyNum, roughpot::ShownKeyNum(rewardKeyNum));
    LanguageChooseWndController::SetNickName(nickName, mDownNickName.Get(), false);
    SetText(mDownRewardNum, GLOBAL::NumToShowString(rewardItemNum));
    // Centring comes last because the widths depend on the name and the reward just written.
    Centre({&mDownLabel1, &mDownNickName, &mDownLabel2, &mDownRewardNum, &mDownLabel3});
  } else {
    // Cleared so that a reused row doesn't keep the number of the entry it showed before.
    SetText(mUpKeyNum, "");
  }
  panelpath::SetActive(mGo, true);
}

void RoughInfoWnd::Sheet1InfoPanel::HistoryInfoItemInfo::Hide() { panelpath::SetActive(mGo, false); }

// --- the key tab ---

void RoughInfoWnd::Sheet1InfoPanel::MyKeyInfoSheetItem::Init(engine::GameObject* go) {
  mGo.Reset(go);
  engine::GameObject* normal = Under(go, "Normal", false);
  engine::GameObject* selected = Under(go, "Selected", false);
  mNormal.Reset(normal);
  mSelected.Reset(selected);
  mNormalPhase.Reset(Under<Label>(normal, "Phase"));
  mSelectedPhase.Reset(Under<Label>(selected, "Phase"));
  mNormalFailedFlag.Reset(Under(normal, "FailedFlag"));
  mNormalWinFlag.Reset(Under(normal, "WinFlag"));
  mSelectedFailedFlag.Reset(Under(selected, "FailedFlag"));
  mSelectedWinFlag.Reset(Under(selected, "WinFlag"));
}

// Exactly one of the two faces is active. Each carries its own phase label and flags, so the
// setters below write to both and a change of tab needs no new data.
void RoughInfoWnd::Sheet1InfoPanel::MyKeyInfoSheetItem::Set(bool selected) {
  panelpath::SetActive(mSelected, selected);
  panelpath::SetActive(mNormal, !selected);
}

void RoughInfoWnd::Sheet1InfoPanel::MyKeyInfoSheetItem::SetFailedWinFlag(int isWin) {
  // A tab without "FailedFlag" shows no result; the ref on the normal face stands for all four
  // flags.
  if (!mNormalFailedFlag.Get()) return;
  // A value that matches neither constant switches both marks off.
  const bool win = isWin == RoughKeySheetMsg::IS_WIN;
  const bool failed = isWin == RoughKeySheetMsg::NOT_WIN;
  panelpath::SetActive(mNormalWinFlag, win);
  panelpath::SetActive(mSelectedWinFlag, win);
  panelpath::SetActive(mNormalFailedFlag, failed);
  panelpath::SetActive(mSelectedFailedFlag, failed);
}

void RoughInfoWnd::Sheet1InfoPanel::MyKeyInfoSheetItem::SetPhase(std::int64_t phase) {
  const std::string text = engine::StringFormat::Format("{0}", phase);
  SetText(mNormalPhase, text);
  SetText(mSelectedPhase, text);
}

// --- the sheet ---

void RoughInfoWnd::Sheet1InfoPanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* jackpot = Under(root, "JeckpotInfo", false);
  mJackpotNumLabel.Reset(Under<Label>(jackpot, "JackpotNum"));
  engine::GameObject* tips = Under(jackpot, "PotWordTips");
  const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
  // Local refs are enough here: these labels are filled and centred once and not touched again.
  auto label1 = RefOf(Under<Label>(tips, "Label1"));
  auto label2 = RefOf(Under<Label>(tips, "Label2"));
  auto label3 = RefOf(Under<Label>(tips, "Label3"));
  // The target number is set before the line is centred, as its width counts. Without a constants
  // record it reads 0, as does the opening reward.
  SetText(label2, engine::StringFormat::Format("{0}", constants ? constants->RoughPotTargetNum : 0));
  Centre({&label1, &label2, &label3});
  SetText(RefOf(Under<Label>(jackpot, "OpenRewardNum")),
          GLOBAL::NumToShowString(constants ? constants->RoughPotOpenRewardItemNum : 0));
  engine::GameObject* cur = Under(jackpot, "CurKeyInfos");
  mCurKeyInfos_Label2.Reset(Under<Label>(cur, "Label2"));
  mCurKeyInfos_Label3.Reset(Under<Label>(cur, "Label3"));
  mCurKeyInfos_Label4.Reset(Under<Label>(cur, "Label4"));
  engine::GameObject* players = Under(cur, "PlayerNum");
  engine::GameObject* keys = Under(cur, "KeyNum");
  mCurKeyInfos_PlayerNum.Reset(players ? players->GetComponent<Label>() : nullptr);
  mCurKeyInfos_KeyNum.Reset(keys ? keys->GetComponent<Label>() : nullptr);
  mCurKeyInfos_PlayerNumSprite.Reset(Under<widgets::UISprite>(players, "Sprite"));
  mCurKeyInfos_KeyNumSprite.Reset(Under<widgets::UISprite>(keys, "Sprite"));

  engine::GameObject* history = Under(root, "HistoryInfo", false);
  mHistoryInfoNoData.Reset(Under(history, "NoData", false));
  mHistoryScrollViewPanel.Reset(Under(history, "ScrollViewObj", false));
  engine::GameObject* historyView = Under(mHistoryScrollViewPanel.Get(), "ScrollView", false);
  mHistoryUIScrollView.Reset(historyView ? historyView->GetComponent<widgets::UIScrollView>() : nullptr);
  mHistoryInfoItemInfos.clear();
  if (engine::GameObject* first = Under(Under(historyView, "Grid", false), "Item", false)) {
    mHistoryInfoItemInfos.emplace_back();
    mHistoryInfoItemInfos.back().Init(first);
  }

  engine::GameObject* mine = Under(root, "MyKeyInfo", false);
  engine::GameObject* tab1 = Under(Under(mine, "Sheet1", false), "SheetBtn", false);
  engine::GameObject* tab2 = Under(Under(mine, "Sheet2", false), "SheetBtn", false);
  mMyKeyInfoSheet1.Init(tab1);
  mMyKeyInfoSheet2.Init(tab2);
  mButtons.clear();
  // The click is bound to "Normal", which Set hides on the selected tab, so pressing the open tab
  // sends nothing.
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickMyKeyInfoSheetBtn(1); },
                                      mMyKeyInfoSheet1.mNormal.Get(), false));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickMyKeyInfoSheetBtn(2); },
                                      mMyKeyInfoSheet2.mNormal.Get(), false));
  mMyKeyInfoNoData.Reset(Under(mine, "NoData", false));
  engine::GameObject* supper = Under(mine, "SupperScrollView", false);
  engine::GameObject* keyView = Under(supper, "ScrollView", false);
  wrapperUIScrollView.Reset(keyView ? keyView->GetComponent<widgets::UIScrollView>() : nullptr);
  wrapperUIPanel.Reset(keyView ? keyView->GetComponent<widgets::UIPanel>() : nullptr);
  mItemTemplate.Reset(Under(supper, "Item", false));
  engine::GameObject* wrapperGo = Under(keyView, "Wrapper", false);
  wrapper.Reset(wrapperGo ? wrapperGo->GetComponent<widgets::UIRecycleList>() : nullptr);
  if (widgets::UIRecycleList* list = wrapper.Get()) {
    // The list passes in a row object and an index and holds no key data itself;
    // OnSupperItemRefresh looks the data up by that index.
    list->mOnFillRow = [this](engine::GameObject& go, int index) { OnSupperItemRefresh(go, index); };
    list->mOnClickRow = [this](engine::GameObject& go, int index) { OnSupperItemClick(go, index); };
    if (engine::GameObject* templ = mItemTemplate.Get()) {
      // The template is a node of the scene and would otherwise stay visible beside the rows made
      // from it.
      templ->SetActive(false);
      list->Init(*templ, 0, 0);
    }
  }
  engine::GameObject* merge = Under(mine, "MergeBtn", false);
  // "Active" only shows that the items are complete; the click sits on the whole button and is
  // sent on in either state.
  mMergeBtnActive.Reset(Under(merge, "Active", false));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickMergeBtn(); }, merge, true));
}

void RoughInfoWnd::Sheet1InfoPanel::OnDestroy() {
  mButtons.clear();
  mHistoryInfoItemInfos.clear();
  wrapper.Reset();
  // The pointer leads into an update message that this panel doesn't own. Once it is null,
  // OnSupperItemRefresh returns without reading.
  wrapperMyKeyInfosItemInfos = nullptr;
}

void RoughInfoWnd::Sheet1InfoPanel::OnShow() {
  // Emptying the list keeps keys of an earlier visit off the screen; the view and the notice wait
  // for OnRefresh to pick one.
  if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(0);
  wrapperCount = 0;
  panelpath::SetActive(wrapperUIScrollView.Get() ? wrapperUIScrollView.Get()->GetGameObjectPtr() : nullptr, false);
  panelpath::SetActive(mMyKeyInfoNoData, false);
}

void RoughInfoWnd::Sheet1InfoPanel::OnUpdate() { RefreshJackpotLabel(); }

// The jackpot figure isn't part of the update message. It is taken from GroundBaseFunctionWnd on
// each update, so this sheet shows the same text as that window supplies.
void RoughInfoWnd::Sheet1InfoPanel::RefreshJackpotLabel() {
  SetText(mJackpotNumLabel, GroundBaseFunctionWnd::Instance().GetRoughInfoJackPotText());
}

void RoughInfoWnd::Sheet1InfoPanel::OnRefresh() {
  auto* msg = dynamic_cast<Sheet1InfoPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // The four blocks below are independent: each redraws only when its flag is set, and one message
  // may carry several.
  if (msg->updateJackPotInfos) {
    SetText(mCurKeyInfos_PlayerNum, GLOBAL::NumToShowString(msg->mJackPotInfosPlayerNum));
    SetText(mCurKeyInfos_KeyNum, GLOBAL::NumToShowString(msg->mJackPotInfosKeyNum));
    // Each sprite is made 4 wider than its number: a text 30 wide gets a sprite of 34. This has to
    // follow SetText, which decides the width. The 8 given to Centre equals the 4 added to each of
    // the two sprites.
    if (widgets::UISprite* s = mCurKeyInfos_PlayerNumSprite.Get()) s->SetWidth(WidthOf(mCurKeyInfos_PlayerNum) + 4);
    if (widgets::UISprite* s = mCurKeyInfos_KeyNumSprite.Get()) s->SetWidth(WidthOf(mCurKeyInfos_KeyNum) + 4);
    Centre({&mCurKeyInfos_Label2, &mCurKeyInfos_PlayerNum, &mCurKeyInfos_Label3, &mCurKeyInfos_KeyNum,
            &mCurKeyInfos_Label4},
           8);
    bool full = true;
    // Holding 2, 1 and 0 of the three items leaves the button unlit, as one is missing. The counts
    // are looked at only in this block, so a change in the bag shows with the next jackpot update.
    for (int item : ROUGH_ITEMS) full = full && PlayerDataGLOBAL::ItemNum(item) >= 1;
    panelpath::SetActive(mMergeBtnActive, full);
  }
  if (msg->updateHistoryInfos) {
    const int n = msg->mHistoryInfosNum;
    if (n >= 1 && !mHistoryInfoItemInfos.empty()) {
      engine::GameObject* first = mHistoryInfoItemInfos.front().mGo.Get();
      // Works like the record list: existing rows are reused, and row i is cloned i pitches below
      // the first one.
      for (int i = static_cast<int>(mHistoryInfoItemInfos.size()); i < n && first; ++i) {
        engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
        copy.SetLocalScale(first->GetLocalScale());
        const engine::Vector3 p = first->GetLocalPosition();
        copy.SetLocalPosition({p.x, p.y - static_cast<float>(HISTORY_ROW_PITCH * i), p.z});
        mHistoryInfoItemInfos.emplace_back();
        mHistoryInfoItemInfos.back().Init(&copy);
      }
      for (int i = 0; i < static_cast<int>(mHistoryInfoItemInfos.size()); ++i) {
        // Surplus rows from a longer history are only hidden, which spares cloning them again.
        if (i >= n) {
          mHistoryInfoItemInfos[i].Hide();
          continue;
        }
        const ::HistoryInfoItemInfo& row = msg->mHistoryInfosItemInfos[i];
        mHistoryInfoItemInfos[i].Show(row.mPhase, row.mRewardKeyNum, row.mRewardTime, row.mRewardNickName,
                                      row.mRewardItemNum, row.mUserID);
      }
      engine::GameObject* view = mHistoryUIScrollView.Get() ? mHistoryUIScrollView.Get()->GetGameObjectPtr() : nullptr;
      ResetScroll(mHistoryUIScrollView, view ? view->GetComponent<widgets::UIPanel>() : nullptr);
      panelpath::SetActive(mHistoryScrollViewPanel, true);
      panelpath::SetActive(mHistoryInfoNoData, false);
    } else {
      panelpath::SetActive(mHistoryInfoNoData, true);
      panelpath::SetActive(mHistoryScrollViewPanel, false);
    }
  }
  if (msg->updateMyKeyInfoSheet) {
    const bool first = msg->mMyKeyInfoSheetSeleted == 1;
    mMyKeyInfoSheet1.Set(first);
    mMyKeyInfoSheet2.Set(!first);
    mMyKeyInfoSheet2.SetFailedWinFlag(msg->mMyKeyInfoSheetIsWin);
    // The first tab stands for the phase in the message and the second for the one before it:
    // phase 7 labels them 7 and 6. The win or failed mark goes only to the second, earlier phase.
    mMyKeyInfoSheet1.SetPhase(msg->mMyKeyInfoSheetPhase);
    mMyKeyInfoSheet2.SetPhase(msg->mMyKeyInfoSheetPhase - 1);
    panelpath::SetActive(mMyKeyInfoSheet1.mGo, true);
    // In phase 1 the second tab would be labelled 0, so it is hidden. The first is then selected
    // even when the message names the other, so that the visible tab is the marked one.
    if (msg->mMyKeyInfoSheetPhase < 2) {
      mMyKeyInfoSheet1.Set(true);
      panelpath::SetActive(mMyKeyInfoSheet2.mGo, false);
    } else {
      panelpath::SetActive(mMyKeyInfoSheet2.mGo, true);
    }
  }
  if (msg->updateMyKeyInfos) {
    engine::GameObject* view = wrapperUIScrollView.Get() ? wrapperUIScrollView.Get()->GetGameObjectPtr() : nullptr;
    if (msg->mMyKeyInfosNum >= 1) {
      ResetScroll(wrapperUIScrollView, wrapperUIPanel.Get());
      // All that the fill callback reads is set before Resize, which may ask for rows straight
      // away.
      wrapperMyKeyInfosRewardNum = msg->mMyKeyInfosRewardNum;
      // This points at the message's own list and is no copy, so the message has to stay alive and
      // keep its rows while the player can scroll.
      wrapperMyKeyInfosItemInfos = &msg->mMyKeyInfosItemInfos;
      wrapperCount = msg->mMyKeyInfosNum;
      panelpath::SetActive(view, true);
      if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(wrapperCount);
      panelpath::SetActive(mMyKeyInfoNoData, false);
    } else {
      panelpath::SetActive(view, false);
      panelpath::SetActive(mMyKeyInfoNoData, true);
    }
  }
}

void RoughInfoWnd::Sheet1InfoPanel::OnSupperItemRefresh(engine::GameObject& go, int index) {
  const std::vector<MyKeyInfoItemInfo>* rows = wrapperMyKeyInfosItemInfos;
  // The index comes from the list's row count, which is set from mMyKeyInfosNum and not from the
  // vector's size; an index past the data leaves the row as it is.
  if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return;
  auto* row = go.GetComponent<ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData>();
  // The component is added on a row's first fill, so the template doesn't need to carry it; later
  // fills find it again.
  if (!row) row = &go.AddComponent<ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData>();
  const MyKeyInfoItemInfo& info = (*rows)[index];
  // The win is decided on the raw numbers, and only the text goes through ShownKeyNum. With reward
  // number 123, key 123 gets the winning layout and key 124 the other one with its failed mark;
  // with reward number 0, key 124 gets no mark.
  row->Show(roughpot::ShownKeyNum(info.mKeyNum), info.mTime, info.mKeyNum == wrapperMyKeyInfosRewardNum,
            wrapperMyKeyInfosRewardNum);
}

void RoughInfoWnd::Sheet1InfoPanel::OnClickMergeBtn() { mWnd.Notify(BUTTON_SHEET1INFO_MERGE); }

void RoughInfoWnd::Sheet1InfoPanel::OnClickMyKeyInfoSheetBtn(int sheet) {
  // Unlike the main tabs, these don't switch on the click. The selection changes when a message
  // arrives with updateMyKeyInfoSheet set, so tab and key list follow the data.
  mWnd.Notify(BUTTON_SHEET1INFO_MYKEYINFO_SHEET, sheet);
}
