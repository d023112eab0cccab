// The rough key merge window's view: the piece counts, the state machine of the merge
// animation, the list of new keys and the key panel.
//
// Layout: "BackBtn"; "MergeBtn" > "MergeBtn"; "FastMergeBtn" > "FastMergeBtn"; "MyKeyBtn" >
// "MyKeyBtn"; "CenterPanel" > "Item1".."Item3" > "Num"; "CenterPanel" > "MergeSuccess" > "Item1"
// > "RewardNumInfoPanel" > "AniMove" > "CloseBtn", "ScrollView" > "Wrapper" and the row template
// "Item" ("Type1" > "KeyNum", "Time"); "MyKeyInfoPanel" > "AniMove" > "Sheet1" / "Sheet2" >
// "SheetBtn", "CloseBtn", "NoData", "SupperScrollView" > "ScrollView" > "Wrapper" and "Item".

#include <string>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "grounds/RoughMergeWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/PanelPath.h"

namespace {

using panelpath::Under;
using Label = widgets::UILabel;

float GameNow() { return static_cast<float>(engine::Time::time()); }

// A null object gives null, so the result of a failed look-up can be passed straight in.
template <class T>
T* ComponentOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void SetText(const engine::Ref<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetText(text);
}

// Puts a list back to its top before new rows go in. The spring is stopped first, since one still
// running could move the panel again; position and clip offset are cleared together so that the
// visible area matches the rows.
void ResetScroll(const engine::Ref<widgets::UIScrollView>& view, const engine::Ref<widgets::UIPanel>& panel) {
  if (widgets::UIScrollView* v = view.Get()) v->DisableSpring();
  if (widgets::UIPanel* p = panel.Get()) {
    p->GetGameObject().SetLocalPosition({0, 0, 0});
    p->SetClipOffset({0, 0});
  }
}

engine::GameObject* ViewOf(const engine::Ref<widgets::UIScrollView>& view) {
  return view.Get() ? view.Get()->GetGameObjectPtr() : nullptr;
}

// Binds a recycled list under its scroll view to a row template.
void BindList(engine::GameObject* view, engine::GameObject* templ, engine::Ref<widgets::UIScrollView>& scroll,
              engine::Ref<widgets::UIPanel>& panel, engine::Ref<widgets::UIRecycleList>& list,
              engine::Ref<engine::GameObject>& templRef, std::function<void(engine::GameObject&, int)> fill,
              int rows) {
  scroll.Reset(ComponentOf<widgets::UIScrollView>(view));
  panel.Reset(ComponentOf<widgets::UIPanel>(view));
  templRef.Reset(templ);
  list.Reset(ComponentOf<widgets::UIRecycleList>(Under(view, "Wrapper", false)));
  // The row callbacks are set before Init, so they are in place whenever the list starts to fill
  // rows. The template itself is hidden, and Resize(0) leaves the list empty until a message
  // brings data. Without a template the list is never initialised.
  if (widgets::UIRecycleList* l = list.Get()) {
    l->mOnFillRow = std::move(fill);
    l->mOnClickRow = [](engine::GameObject&, int) {};
    if (templ) {
      templ->SetActive(false);
      l->Init(*templ, rows, 0);
      l->Resize(0);
    }
  }
}

}  // namespace

// --- the window ---

RoughMergeWnd::RoughMergeWnd() : Window("RoughMergeWnd", EWindowId::RoughMergeWnd) {
  SetLayer(WINDOW_LAYER);
  // The controller registers for this same major number, which is how the clicks sent by Notify
  // reach its HandleMessage.
  mNotifyMsg.major = static_cast<int>(EGameMsg::RoughMergeWnd);
}

RoughMergeWnd::~RoughMergeWnd() = default;

// Look-ups and button wiring run once here. The handlers capture this, so OnDestroy clears the
// buttons again.
void RoughMergeWnd::OnInit() {
  engine::GameObject* root = panelNode();
  mWndAniCon.Reset(ComponentOf<engine::Animator>(root));
  mButtons.clear();
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Under(root, "BackBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickMergeBtn(); },
                                      Under(Under(root, "MergeBtn"), "MergeBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickFastMergeBtn(); },
                                      Under(Under(root, "FastMergeBtn"), "FastMergeBtn"), true));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickMyKeyBtn(); },
                                      Under(Under(root, "MyKeyBtn"), "MyKeyBtn"), true));
  engine::GameObject* center = Under(root, "CenterPanel");
  mConsumeNum1.Reset(Under<Label>(Under(center, "Item1"), "Num"));
  mConsumeNum2.Reset(Under<Label>(Under(center, "Item2"), "Num"));
  mConsumeNum3.Reset(Under<Label>(Under(center, "Item3"), "Num"));
  engine::GameObject* result = Under(Under(Under(center, "MergeSuccess"), "Item1"), "RewardNumInfoPanel");
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickRewardNumInfoCloseBtn(); },
                                      Under(Under(result, "AniMove"), "CloseBtn"), true));
  engine::GameObject* resultView = Under(result, "ScrollView");
  BindList(resultView, Under(result, "Item"), wrapperUIScrollView, wrapperUIPanel, wrapper, mItemTemplate,
           [this](engine::GameObject& go, int index) { OnResultItemRefresh(go, index); }, RESULT_ROWS);
  mResetDepthPanels.clear();
  mResetDepthOffsets.clear();
  // Panels and offsets are pushed as pairs, so one index serves both vectors in ResetDepthShow. An
  // object without a UIPanel adds neither, which keeps the two in step.
  auto depthTarget = [this](engine::GameObject* go, int offset) {
    if (auto* p = ComponentOf<widgets::UIPanel>(go)) {
      engine::Ref<widgets::UIPanel> ref;
      ref.Reset(p);
      mResetDepthPanels.push_back(ref);
      mResetDepthOffsets.push_back(offset);
    }
  };
  depthTarget(root, 0);
  depthTarget(center, 2);
  depthTarget(result, 7);
  depthTarget(resultView, 8);
  engine::GameObject* keyPanel = Under(root, "MyKeyInfoPanel", false);
  depthTarget(keyPanel, 9);
  depthTarget(Under(Under(keyPanel, "SupperScrollView", false), "ScrollView", false), 10);
  // The window owns the key panel through the unique_ptr and AddPanel gets only a raw pointer. A
  // layout without "MyKeyInfoPanel" leaves it null, so each later use tests it first.
  if (keyPanel) {
    mMyKeyInfoPanel = std::make_unique<MyKeyInfoPanel>(*this);
    mMyKeyInfoPanel->Init(keyPanel);
    AddPanel(MYKEYINFO_PANEL_ID, mMyKeyInfoPanel.get());
  }
}

void RoughMergeWnd::OnDestroy() {
  mButtons.clear();
  mResetDepthPanels.clear();
  mResetDepthOffsets.clear();
  wrapper.Reset();
  if (mMyKeyInfoPanel) mMyKeyInfoPanel->Destroy();
  mMyKeyInfoPanel.reset();
}

// Each showing starts over in STATU_OPEN, whatever state the window was left in. A merge still on
// its way then no longer finds STATU_REQUEST, so its result animation is not played.
void RoughMergeWnd::OnShow() {
  if (mMyKeyInfoPanel) mMyKeyInfoPanel->Hide();
  RefreshConsumeNums();
  ResetDepthShow();
  mStatu = STATU_OPEN;
  mStatuEndTime = GameNow() + OPEN_SECONDS;
}

// Sorting orders lie in a band of 100 per window depth. At depth 3 the root gets 300, the centre
// 302, the result panel 307 and its list 308, the key panel 309 and its list 310, so the key panel
// draws above the result.
void RoughMergeWnd::ResetDepthShow() {
  const int base = depth() * 100;
  for (std::size_t i = 0; i < mResetDepthPanels.size(); ++i)
    if (widgets::UIPanel* p = mResetDepthPanels[i].Get()) p->SetSortingOrder(base + mResetDepthOffsets[i]);
}

void RoughMergeWnd::RefreshConsumeNums() {
  const engine::Ref<Label>* labels[] = {&mConsumeNum1, &mConsumeNum2, &mConsumeNum3};
  const int items[] = {RoughMergeWndController::ROUGH1, RoughMergeWndController::ROUGH2,
                       RoughMergeWndController::ROUGH3};
  for (int i = 0; i < 3; ++i)
    SetText(*labels[i], ZR_ItemTypeConfigManager::GetNumString(items[i], PlayerDataGLOBAL::ItemNum(items[i]), false,
                                                                false));
}

void RoughMergeWnd::PlayAni(const std::string& state) {
  if (engine::Animator* ani = mWndAniCon.Get()) ani->Play(state);
}

// Moves the timed states on once mStatuEndTime is reached. A failed merge runs MERGING_FAILED,
// FAILED, OPEN, IDLE; a successful one runs MERGING_SUCCESS, SUCCESS and then waits for the close
// button.
void RoughMergeWnd::OnUpdate() {
  const float now = GameNow();
  if (now < mStatuEndTime) return;
  switch (mStatu) {
    case STATU_OPEN:
      mStatu = STATU_IDLE;
      break;
    case STATU_MERGING_FAILED:
      PlayAni("Failed");
      mStatuEndTime = now + FAILED_SECONDS;
      // The pieces were already booked when the reply came; the labels change only now, so that
      // the numbers do not give away the outcome during the merging animation.
      RefreshConsumeNums();
      mStatu = STATU_FAILED;
      break;
    case STATU_FAILED:
      PlayAni("Open");
      mStatuEndTime = now + OPEN_SECONDS;
      mStatu = STATU_OPEN;
      break;
    case STATU_MERGING_SUCCESS:
      PlayAni("Success1");
      // This end time starts no further step. It is the earliest moment at which
      // OnClickRewardNumInfoCloseBtn accepts a click.
      mStatuEndTime = now + SUCCESS_SECONDS;
      RefreshConsumeNums();
      mStatu = STATU_SUCCESS;
      break;
    // IDLE, REQUEST and SUCCESS have no timed exit here: they end by a click, or for REQUEST by a
    // message from the controller, which also sends one at its own time-out.
    default:
      break;
  }
}

// Takes the controller's message apart by its flags; while the window is hidden the message is
// dropped. The key panel's part is passed on only while that panel is shown.
void RoughMergeWnd::OnRefresh() {
  auto* msg = dynamic_cast<RoughMergeWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow()) return;
  if (msg->update) {
    RefreshConsumeNums();
    // Releases the buttons after a lacking piece, a failed reply or a time-out. Other states are
    // left alone, so a plain count update cannot cut an animation short.
    if (mStatu == STATU_REQUEST) mStatu = STATU_IDLE;
  }
  // A result counts only while the window waits for one. An item number of 1 means new keys; any
  // other value leads to the failed animation. Both start with the same "Merging" animation, and
  // OnUpdate parts them when it ends.
  if (msg->updateResult && mStatu == STATU_REQUEST) {
    if (msg->mItemNum == 1) {
      ResetScroll(wrapperUIScrollView, wrapperUIPanel);
      // In this list the field holds the formatted time text, not a number. The texts and keys are
      // stored before Resize, because the row callback reads them.
      wrapperMyKeyInfosRewardNum = msg->mRewardNumTime;
      wrapperMyKeyInfosItemInfos = msg->mRewardNums;
      wrapperCount = static_cast<int>(wrapperMyKeyInfosItemInfos.size());
      if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(wrapperCount);
      mStatu = STATU_MERGING_SUCCESS;
    } else {
      mStatu = STATU_MERGING_FAILED;
    }
    PlayAni("Merging");
    mStatuEndTime = GameNow() + MERGING_SECONDS;
  }
  if (mMyKeyInfoPanel && mMyKeyInfoPanel->Shown()) mMyKeyInfoPanel->Refresh(&msg->mMyKeyInfoPanelUpdateMsg);
}

// Key numbers are padded to six digits, so 123 shows as 000123. All rows show the same time, since
// the keys came from one merge.
void RoughMergeWnd::OnResultItemRefresh(engine::GameObject& go, int index) {
  if (index < 0 || index >= static_cast<int>(wrapperMyKeyInfosItemInfos.size())) return;
  engine::GameObject* type1 = Under(&go, "Type1", false);
  if (auto* key = Under<Label>(type1, "KeyNum"))
    key->SetTextFormat("{0:D6}", wrapperMyKeyInfosItemInfos[index]);
  if (auto* time = Under<Label>(type1, "Time")) time->SetText(wrapperMyKeyInfosRewardNum);
}

void RoughMergeWnd::Notify(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

// Closing works only in STATU_IDLE, so the window cannot be left by this button during a request
// or an animation.
void RoughMergeWnd::OnClickCloseBtn() {
  if (mStatu == STATU_IDLE) Notify(BUTTON_CLOSE);
}

void RoughMergeWnd::OnClickMergeBtn() {
  if (mStatu != STATU_IDLE) return;
  // The state changes before the notice, so that an answer given during it, such as the one for a
  // lacking piece, can set the window back to idle. Set afterwards, it would overwrite that and
  // leave the buttons without effect.
  mStatu = STATU_REQUEST;
  Notify(BUTTON_MERGE);
}

void RoughMergeWnd::OnClickFastMergeBtn() {
  if (mStatu != STATU_IDLE) return;
  mStatu = STATU_REQUEST;
  Notify(BUTTON_FASTMERGE);
}

void RoughMergeWnd::OnClickMyKeyBtn() {
  if (mStatu != STATU_IDLE) return;
  // The panel is shown before the notice because OnRefresh passes data only to a shown panel, and
  // the panel's OnShow empties its list.
  if (mMyKeyInfoPanel) mMyKeyInfoPanel->Show();
  Notify(BUTTON_MYKEY);
}

void RoughMergeWnd::OnClickRewardNumInfoCloseBtn() {
  // Until SUCCESS_SECONDS have passed the click is ignored. Afterwards the window goes through
  // OPEN, so the merge buttons work again only after OPEN_SECONDS.
  if (mStatu != STATU_SUCCESS || GameNow() < mStatuEndTime) return;
  SoundManager::Instance().PlayWndSound_Close1();
  mStatu = STATU_OPEN;
  PlayAni("Open");
  mStatuEndTime = GameNow() + OPEN_SECONDS;
}

// --- the key panel ---

void RoughMergeWnd::MyKeyInfoPanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* move = Under(root, "AniMove", false);
  mMyKeyInfoSheet1.Init(Under(Under(move, "Sheet1", false), "SheetBtn", false));
  mMyKeyInfoSheet2.Init(Under(Under(move, "Sheet2", false), "SheetBtn", false));
  mButtons.clear();
  // Only the unselected look of each tab gets a click handler.
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickMyKeyInfoSheetBtn(1); },
                                      mMyKeyInfoSheet1.mNormal.Get(), false));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickMyKeyInfoSheetBtn(2); },
                                      mMyKeyInfoSheet2.mNormal.Get(), false));
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Under(move, "CloseBtn"), true));
  mMyKeyInfoNoData.Reset(Under(root, "NoData", false));
  engine::GameObject* supper = Under(root, "SupperScrollView", false);
  BindList(Under(supper, "ScrollView", false), Under(supper, "Item", false), wrapperUIScrollView, wrapperUIPanel,
           wrapper, mItemTemplate, [this](engine::GameObject& go, int index) { OnSupperItemRefresh(go, index); }, 0);
}

void RoughMergeWnd::MyKeyInfoPanel::OnDestroy() {
  mButtons.clear();
  wrapper.Reset();
}

// Starts blank, with both the list and the "NoData" note hidden, so that neither old keys nor a
// false empty note show while the replies are awaited.
void RoughMergeWnd::MyKeyInfoPanel::OnShow() {
  SoundManager::Instance().PlayWndSound_Open2();
  if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(0);
  wrapperCount = 0;
  panelpath::SetActive(ViewOf(wrapperUIScrollView), false);
  panelpath::SetActive(mMyKeyInfoNoData, false);
}

void RoughMergeWnd::MyKeyInfoPanel::OnRefresh() {
  auto* msg = dynamic_cast<MyKeyInfoPanelUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateMyKeyInfoSheet) {
    const bool first = msg->mMyKeyInfoSheetSeleted == 1;
    mMyKeyInfoSheet1.Set(first);
    mMyKeyInfoSheet2.Set(!first);
    mMyKeyInfoSheet2.SetFailedWinFlag(msg->mMyKeyInfoSheetIsWin);
    mMyKeyInfoSheet1.SetPhase(msg->mMyKeyInfoSheetPhase);
    // The second tab is the phase before the running one: for phase 7 the tabs show 7 and 6.
    mMyKeyInfoSheet2.SetPhase(msg->mMyKeyInfoSheetPhase - 1);
    panelpath::SetActive(mMyKeyInfoSheet1.mGo, true);
    // In phase 1 or below there is no previous phase, so the second tab is hidden and the first is
    // selected whatever the message says.
    if (msg->mMyKeyInfoSheetPhase < 2) {
      mMyKeyInfoSheet1.Set(true);
      panelpath::SetActive(mMyKeyInfoSheet2.mGo, false);
    } else {
      panelpath::SetActive(mMyKeyInfoSheet2.mGo, true);
    }
  }
  // A count below 1 shows the note instead of the list. The stored rows are then left as they
  // were, which does not matter while the list is hidden.
  if (msg->updateMyKeyInfos) {
    if (msg->mMyKeyInfosNum >= 1) {
      ResetScroll(wrapperUIScrollView, wrapperUIPanel);
      wrapperMyKeyInfosRewardNum = msg->mMyKeyInfosRewardNum;
      wrapperMyKeyInfosItemInfos = msg->mMyKeyInfosItemInfos;
      wrapperCount = msg->mMyKeyInfosNum;
      panelpath::SetActive(ViewOf(wrapperUIScrollView), true);
      if (widgets::UIRecycleList* list = wrapper.Get()) list->Resize(wrapperCount);
      panelpath::SetActive(mMyKeyInfoNoData, false);
    } else {
      panelpath::SetActive(ViewOf(wrapperUIScrollView), false);
      panelpath::SetActive(mMyKeyInfoNoData, true);
    }
  }
}

void RoughMergeWnd::MyKeyInfoPanel::OnSupperItemRefresh(engine::GameObject& go, int index) {
  if (index < 0 || index >= static_cast<int>(wrapperMyKeyInfosItemInfos.size())) return;
  auto* row = go.GetComponent<ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData>();
  // Recycled row objects get the component on first use and keep it for later fills.
  if (!row) row = &go.AddComponent<ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData>();
  const MyKeyInfoItemInfo& info = wrapperMyKeyInfosItemInfos[index];
  // With winning number 123, key 123 takes the winning look and key 124 the plain one with its
  // failed flag. A winning number of 0 shows no failed flag.
  row->Show(info.mKeyNum, info.mTime, info.mKeyNum == wrapperMyKeyInfosRewardNum, wrapperMyKeyInfosRewardNum);
}

void RoughMergeWnd::MyKeyInfoPanel::OnClickMyKeyInfoSheetBtn(int sheet) {
  // The tab does not switch here; it changes when the controller's message comes back with the
  // selected sheet.
  mWnd.Notify(BUTTON_SHEET1INFO_MYKEYINFO_SHEET, sheet);
}

void RoughMergeWnd::MyKeyInfoPanel::OnClickCloseBtn() {
  SoundManager::Instance().PlayWndSound_Close1();
  Hide();
}
