/*
 * Fetches the codes a player holds in one period of one treasure and lists them four to a row.
 * ShowWnd opens the window and sends the request; OnCodes packs a good reply into the controller's
 * reused message and passes it to HandleMessage, which gives it to the window. OnRefresh copies
 * the rows and resizes the recycling list, which gets each row's text back through FillRow. The
 * close button takes the other direction: it sends a message under the same major number, and the
 * controller does the hiding.
 */
#include "rewards/LuckyTreasureMyCodeWnd.h"

#include <any>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "rewards/LuckyTreasureWndController.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {
constexpr int MSG = static_cast<int>(EGameMsg::LuckyTreasureMyCodeWnd);
constexpr int LIST_INITIAL_ROWS = 1;
}  // namespace

LuckyTreasureMyCodeWndUpdateMsg::LuckyTreasureMyCodeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// Blanking the old rows matters because OnCodes writes only the cells it has codes for. After 8
// codes, a reply with 5 fills just Num1 of the second row, and the other three cells would still
// show earlier codes.
void LuckyTreasureMyCodeWndUpdateMsg::Reset() {
  updateBase = false;
  mRecordInfoNum = 0;
  mCodeNum = 0;
  for (RecordInfo& r : mRecordInfos) r = RecordInfo{};
}

void ZR_LuckyTreasureMyCodeWndScrollViewItemData::RegisterKind() {
  if (widgets::FindComponentKind(KIND_NAME)) return;
  widgets::RegisterComponentKind(KIND_NAME, [](engine::GameObject& node, const nlohmann::json& props,
                                               std::string& error) {
    widgets::TemplateProps p(node, props, error);
    if (!p.Finish()) return false;
    node.AddComponentCopy(ZR_LuckyTreasureMyCodeWndScrollViewItemData());
    return true;
  });
}

void ZR_LuckyTreasureMyCodeWndScrollViewItemData::SetData(const std::string& num1, const std::string& num2,
                                                          const std::string& num3, const std::string& num4) {
  // The copy constructor copies nothing, so a cloned row starts unbound and finds the labels under
  // its own node, not those of the row it was cloned from.
  if (!mBound) {
    mBound = true;
    engine::GameObject* row = &GetGameObject();
    mNum1.Reset(panelpath::Under<widgets::UILabel>(row, "Num1"));
    mNum2.Reset(panelpath::Under<widgets::UILabel>(row, "Num2"));
    mNum3.Reset(panelpath::Under<widgets::UILabel>(row, "Num3"));
    mNum4.Reset(panelpath::Under<widgets::UILabel>(row, "Num4"));
  }
  panelpath::SetText(mNum1, num1);
  panelpath::SetText(mNum2, num2);
  panelpath::SetText(mNum3, num3);
  panelpath::SetText(mNum4, num4);
}

LuckyTreasureMyCodeWnd::LuckyTreasureMyCodeWnd() : Window("LuckyTreasureMyCodeWnd", EWindowId::LuckyTreasureMyCodeWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  ZR_LuckyTreasureMyCodeWndScrollViewItemData::RegisterKind();
}

void LuckyTreasureMyCodeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = panelpath::Under(root, "AniObj");
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      panelpath::Under(ani, "CloseBtn"), true);
  mTips.Reset(panelpath::Under<widgets::UILabel>(ani, "Tips"));
  engine::GameObject* super = panelpath::Under(ani, "SupperScrollView");
  engine::GameObject* scroll = panelpath::Under(super, "ScrollView");
  wrapperUIScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  wrapperUIPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  // The scroll view's panel serves twice: OnRefresh moves and toggles it, OnShow sets its sorting
  // order.
  mResetDepth2 = wrapperUIPanel;
  wrapper.Reset(panelpath::Under<widgets::UIRecycleList>(scroll, "Wrapper"));
  mItem.Reset(panelpath::Under(super, "Item", false));
  if (widgets::UIRecycleList* w = wrapper.Get()) {
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    w->mOnClickRow = nullptr;
    if (engine::GameObject* item = mItem.Get()) w->Init(*item, LIST_INITIAL_ROWS, 0);
  }
  panelpath::SetActive(mItem, false);
}

void LuckyTreasureMyCodeWnd::OnDestroy() {
  mCloseBtn.reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
}

void LuckyTreasureMyCodeWnd::OnShow() {
  // Keeps rows from an earlier showing out of sight until OnRefresh has new ones.
  if (widgets::UIPanel* p = wrapperUIPanel.Get()) p->GetGameObject().SetActive(false);
  // Each depth step spans 100 sorting orders, so at depth 3 the window's panel gets 300 and the
  // list 301, just above it.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
}

void LuckyTreasureMyCodeWnd::OnRefresh() {
  auto* msg = dynamic_cast<LuckyTreasureMyCodeWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateBase || !isShow()) return;
  widgets::UIPanel* panel = wrapperUIPanel.Get();
  if (msg->mRecordInfoNum < 1) {
    if (panel) panel->GetGameObject().SetActive(false);
  } else {
    // The spring is stopped first, as a scroll still settling could move the panel away from the
    // position set below.
    if (widgets::UIScrollView* v = wrapperUIScrollView.Get()) v->DisableSpring();
    if (panel) {
      panel->GetGameObject().SetLocalPosition({0, 0, 0});
      panel->SetClipOffset(engine::Vector2{0, 0});
    }
    // Rows and count must be in place before Resize, since FillRow reads these copies and not the
    // message.
    mRecordInfos = msg->mRecordInfos;
    wrapperCount = msg->mRecordInfoNum;
    if (panel) panel->GetGameObject().SetActive(true);
    if (widgets::UIRecycleList* w = wrapper.Get()) {
      w->Resize(wrapperCount);
      w->SetProgress(0);
    }
  }
  panelpath::SetText(mTips, engine::StringFormat::Format(TEXT_TIPS, msg->mCodeNum));
}

void LuckyTreasureMyCodeWnd::FillRow(engine::GameObject& row, int index) {
  // mRecordInfos can be longer than wrapperCount, because the message keeps blank rows from larger
  // replies; the count marks where the current rows end.
  if (index < 0 || index >= wrapperCount || static_cast<std::size_t>(index) >= mRecordInfos.size()) return;
  auto* item = row.GetComponent<ZR_LuckyTreasureMyCodeWndScrollViewItemData>();
  if (!item) return;
  const auto& r = mRecordInfos[static_cast<std::size_t>(index)];
  item->SetData(r.Num1, r.Num2, r.Num3, r.Num4);
}

LuckyTreasureMyCodeWndController::LuckyTreasureMyCodeWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &LuckyTreasureMyCodeWnd::Instance();
}

void LuckyTreasureMyCodeWndController::ShowWnd(std::int64_t treasureID, std::int32_t period) {
  mTreasureID = treasureID;
  mPeriod = period;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The window is shown before the request because OnCodes drops replies while it is hidden. The
  // callback looks the controller up again instead of capturing it, so a reply that outlives the
  // controller is ignored.
  LuckyTreasureWndController::Instance().BuyLuckyTreasureCode(treasureID, period, [](const GLOBAL::Params& p) {
    if (HasInstance()) Instance().OnCodes(p);
  });
}

void LuckyTreasureMyCodeWndController::HideWnd() { mWindow->Hide(); }

void LuckyTreasureMyCodeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case LuckyTreasureMyCodeWnd::BUTTON_CLOSE:
      HideWnd();
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    default:
      break;
  }
}

void LuckyTreasureMyCodeWndController::OnCodes(const GLOBAL::Params& Params) {
  // The pointer form of any_cast gives null on a wrong type, so testing it first keeps the value
  // cast from throwing.
  if (!mWindow->isShow() || Params.size() < 2 || !std::any_cast<bool>(&Params[0]) || !std::any_cast<bool>(Params[0]))
    return;
  const auto* reply = std::any_cast<WebResponse_BuyLuckyTreasureCode>(&Params[1]);
  if (!reply || reply->TreasureCodeRow.empty()) return;
  mMsg.Reset();
  mMsg.updateBase = true;
  const std::size_t n = reply->TreasureCodeRow.size();
  for (std::size_t j = 0; j < n; ++j) {
    // With 6 codes, the last has j = 5 and lands in row 1, cell 1, which is Num2.
    const std::size_t row = j / 4;
    if (mMsg.mRecordInfos.size() <= row) mMsg.mRecordInfos.emplace_back();
    LuckyTreasureMyCodeWndUpdateMsg::RecordInfo& r = mMsg.mRecordInfos[row];
    const std::string text = std::to_string(reply->TreasureCodeRow[j]);
    switch (j % 4) {
      case 0: r.Num1 = text; break;
      case 1: r.Num2 = text; break;
      case 2: r.Num3 = text; break;
      default: r.Num4 = text; break;
    }
  }
  mMsg.mCodeNum = static_cast<int>(n);
  // Rounds up so a partly filled last row counts: 6 codes give 9 / 4 = 2 rows, and 8 give 11 / 4 =
  // 2.
  mMsg.mRecordInfoNum = static_cast<int>((n + 3) / 4);
  HandleMessage(&mMsg);
}
