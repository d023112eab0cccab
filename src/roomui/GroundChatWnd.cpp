/*
 * Drives the sliding chat panel and its two lists, and turns presses and clicks into messages.
 * Input leaves through one reused notify message, and the state comes back as an update message
 * that OnRefresh applies while the window shows. The slide state gates the touch zone and the
 * tabs, and the close message goes out once the panel has slid away. Rows are copied into the
 * window, because the recycling lists ask for them by index after the refresh.
 */
#include "roomui/GroundChatWnd.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "engine/Time.h"
#include "player/LanguageChooseWnd.h"
#include "roomui/ZR_GroundChatListItemData.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundChatWnd);

// --- the layout's names ---
constexpr const char* ZONE = "Zone__";
constexpr const char* ANI_MOVE = "AniMove";
constexpr const char* SHEET1 = "Sheet1";
constexpr const char* SHEET2 = "Sheet2";
constexpr const char* NORMAL = "Normal";
constexpr const char* SELECTED = "Selected";
constexpr const char* RED_POINT = "RedPoint";
constexpr const char* LABEL = "Label";
constexpr const char* SHEET1_INFO = "Sheet1Info";
constexpr const char* SHEET2_INFO = "Sheet2Info";
constexpr const char* SUPPER_SCROLL_VIEW = "SupperScrollView";
constexpr const char* SCROLL_VIEW = "ScrollView";
constexpr const char* WRAPPER = "Wrapper";
constexpr const char* ITEM = "Item";
constexpr const char* DOWN_INFOS = "DownInfos";
constexpr const char* SEND_BTN = "SendBtn";
constexpr const char* WORD = "Word";
constexpr const char* MSG_INPUT = "Msg_Input";
constexpr const char* MSG_LABEL = "MsgLabel";

// Ids of the string table: 1 and 2 title the tabs, 3 is the send button's word, 4 and 5 are the
// input hint for language 1 and for the others.
constexpr int LABEL1 = 10001;
constexpr int LABEL2 = 10002;
constexpr int LABEL3 = 10003;
constexpr int LABEL4 = 10004;
constexpr int LABEL5 = 10005;
// From this many rows on, the chat list is placed at its end instead of its start.
constexpr int SCROLL_TO_END_COUNT = 4;

// An id without an entry gives an empty string.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// A null parent gives null, so lookups can be chained and a missing node just leaves the
// references below it empty.
engine::GameObject* Under(engine::GameObject* parent, const char* name) {
  return parent ? Panel::FindChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}

void SetLabelText(engine::GameObject* parent, const std::string& text) {
  if (auto* l = Under<widgets::UILabel>(parent, LABEL)) l->SetText(text);
}

}  // namespace

GroundChatWndUpdateMsg::GroundChatWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// The label is searched for only while none is held, so refilling a recycled row needs no new
// lookup.
void ZR_GroundChatWndSheet2ListItemData::Set(int ID, const std::string& content) {
  if (!mMsgLabel.Get()) mMsgLabel.Reset(Under<widgets::UILabel>(&GetGameObject(), MSG_LABEL));
  mID = ID;
  LanguageChooseWndController::SetNickName(content, mMsgLabel.Get(), false);
}

// --- SheetItem ---

void GroundChatWnd::SheetItem::Init(engine::GameObject* go, int sheetIndex) {
  mSheetIndex = sheetIndex;
  mGo.Reset(go);
  mNormal.Reset(go ? Panel::FindChildObj(NORMAL, go, false) : nullptr);
  mSelected.Reset(go ? Panel::FindChildObj(SELECTED, go, false) : nullptr);
  mNormalRedPoint.Reset(Under(mNormal.Get(), RED_POINT));
  SetActive(mNormalRedPoint, false);  // nothing turns it on
}

// The click button sits on the Normal node, so hiding that node also takes the selected tab's
// button away.
void GroundChatWnd::SheetItem::Set(bool selected) {
  SetActive(mNormal, !selected);
  SetActive(mSelected, selected);
}

void GroundChatWnd::SheetItem::SetLabel(const std::string& text) {
  SetLabelText(mNormal.Get(), text);
  SetLabelText(mSelected.Get(), text);
}

// --- ListView ---

void GroundChatWnd::ListView::ResetOrigin() {
  // A spring still running would go on moving the panel after the reset, so it is stopped first.
  // Position and clip offset are zeroed together because a scroll shifts both.
  if (widgets::UIScrollView* v = mScrollView.Get()) v->DisableSpring();
  if (widgets::UIPanel* p = mPanel.Get()) {
    p->GetGameObject().SetLocalPosition({0, 0, 0});
    p->SetClipOffset({0, 0});
  }
}

// Checks the whole parent chain: a list whose own node is active still counts as hidden while its
// sheet node is off.
bool GroundChatWnd::ListView::Visible() const {
  const engine::GameObject* g = mGo.Get();
  return g && g->GetActiveInHierarchy();
}

// --- the window ---

GroundChatWnd::GroundChatWnd() : Window("GroundChatWnd", EWindowId::GroundChatWnd) {
  SetLayer(WINDOW_LAYER);
  // The major id is set once. Later sends rewrite just the fields their command uses, so a handler
  // must not read the other arguments, which may be left from an earlier send.
  mNotifyMsg.major = MSG;
}

void GroundChatWnd::OnInit() {
  if (engine::GameObject* zone = Child(ZONE))
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool pressed) {
      OnZonePress(pressed);
    };
  mAniMove.Reset(Child(ANI_MOVE));
  engine::GameObject* aniMove = mAniMove.Get();
  mSheet1Item.Init(Child(SHEET1, aniMove), 1);
  mSheet2Item.Init(Child(SHEET2, aniMove), 2);
  // The buttons go on the Normal nodes, so both tabs must have been initialised before this.
  mSheet1Item.mButton = SetupClickButton([this](engine::GameObject&) { OnSheetBtn(1); }, mSheet1Item.mNormal.Get(), true);
  mSheet2Item.mButton = SetupClickButton([this](engine::GameObject&) { OnSheetBtn(2); }, mSheet2Item.mNormal.Get(), true);
  mSheet1Info.Reset(Child(SHEET1_INFO, aniMove));
  mSheet2Info.Reset(Child(SHEET2_INFO, aniMove));

  auto bindList = [](ListView& list, engine::GameObject* info) {
    engine::GameObject* super = Under(info, SUPPER_SCROLL_VIEW);
    engine::GameObject* scroll = Under(super, SCROLL_VIEW);
    list.mGo.Reset(super);
    list.mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
    list.mPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
    list.mWrapper.Reset(Under<widgets::UIRecycleList>(scroll, WRAPPER));
    list.mItem.Reset(Under(info, ITEM));
    SetActive(list.mItem, false);
  };
  bindList(mSheet1List, mSheet1Info.Get());
  bindList(mSheet2List, mSheet2Info.Get());
  // The fill functions look for these components on the rows and skip a row without one, so the
  // templates must carry them before the lists are initialised.
  if (engine::GameObject* item = mSheet1List.mItem.Get()) item->GetOrAddComponent<ZR_GroundChatListItemData>();
  if (engine::GameObject* item = mSheet2List.mItem.Get()) item->GetOrAddComponent<ZR_GroundChatWndSheet2ListItemData>();
  if (widgets::UIRecycleList* list = mSheet1List.mWrapper.Get()) {
    list->mOnFillRow = [this](engine::GameObject& row, int index) { FillSheet1Row(row, index); };
    list->mOnClickRow = nullptr;  // chat rows do nothing on a click
    // The chat list starts with no rows; OnRefresh resizes it when lines arrive.
    if (engine::GameObject* item = mSheet1List.mItem.Get()) list->Init(*item, 0, 0);
  }
  if (widgets::UIRecycleList* list = mSheet2List.mWrapper.Get()) {
    list->mOnFillRow = [this](engine::GameObject& row, int index) { FillSheet2Row(row, index); };
    list->mOnClickRow = [this](engine::GameObject&, int index) { OnSheet2RowClick(index); };
    const auto* rows = ZR_FastChatConfigManager::Instance().GetAllItem();
    // The phrases are copied here once, and both the fill and the click function index this copy.
    // A missing table gives an empty copy.
    mSheet2Rows = rows ? *rows : std::vector<ZR_FastChatConfig>();
    // Without phrases the list is hidden and not initialised.
    if (!mSheet2Rows.empty()) {
      SetActive(mSheet2List.mGo, true);
      if (engine::GameObject* item = mSheet2List.mItem.Get())
        list->Init(*item, static_cast<int>(mSheet2Rows.size()), 0);
    } else {
      SetActive(mSheet2List.mGo, false);
    }
  }

  engine::GameObject* down = Child(DOWN_INFOS, aniMove);
  engine::GameObject* send = Under(down, SEND_BTN);
  mSendBtn = SetupClickButton([this](engine::GameObject&) { OnSendBtn(); }, send, true);
  if (auto* word = Under<widgets::UILabel>(send, WORD)) word->SetText(Text(LABEL3));
  engine::GameObject* input = Under(down, MSG_INPUT);
  mMsgInput.Reset(input ? input->GetComponent<widgets::UIInput>() : nullptr);
  mMsgInputLabel.Reset(Under<widgets::UILabel>(input, LABEL));
  mSheet1Item.SetLabel(Text(LABEL1));
  mSheet2Item.SetLabel(Text(LABEL2));
  if (widgets::UIInput* in = mMsgInput.Get()) in->SetValue("");

  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  // These are the same panels the lists scroll; they are held again here so that OnShow can set
  // the drawing order of all three.
  mResetDepth2.Reset(mSheet1List.mPanel.Get());
  mResetDepth3.Reset(mSheet2List.mPanel.Get());
}

void GroundChatWnd::OnDestroy() {
  for (ListView* list : {&mSheet1List, &mSheet2List}) {
    if (widgets::UIRecycleList* w = list->mWrapper.Get()) {
      // Both callbacks capture this window, so they are cleared while the list can still be
      // reached through its reference.
      w->mOnFillRow = nullptr;
      w->mOnClickRow = nullptr;
    }
    *list = ListView{};
  }
  mSheet1Item = SheetItem{};
  mSheet2Item = SheetItem{};
  mSendBtn.reset();
  mMsgInput.Reset();
  mMsgInputLabel.Reset();
  mAniMove.Reset();
  mSheet1Info.Reset();
  mSheet2Info.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
}

void GroundChatWnd::OnShow() {
  const bool zawgyi = GLOBAL::CurLanguage() == 1;
  if (widgets::UILabel* label = mMsgInputLabel.Get()) {
    label->SetFont(LanguageChooseWndController::SystemFontName(zawgyi ? 1 : 0));
    label->SetDepth(zawgyi ? LanguageChooseWndController::DEPTH_OTHER : LanguageChooseWndController::DEPTH_UNICODE);
  }
  if (widgets::UIInput* in = mMsgInput.Get()) {
    // The hint follows the language on each show, and UpdateLabel makes the field display the new
    // text.
    in->mDefaultText = Text(zawgyi ? LABEL4 : LABEL5);
    in->UpdateLabel();
  }
  // Neither sheet is chosen here. Both stay off until an update message with updateSheet names
  // one.
  mSheet1Item.Set(false);
  mSheet2Item.Set(false);
  SetActive(mSheet1Info, false);
  SetActive(mSheet2Info, false);
  // Each window depth gets a span of 100 orders. At depth 3 the root panel gets 300 and the lists
  // 301 and 302, so the lists draw above their own window and below one at depth 4.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 2);
  AniMoveStartOpen();
}

// Takes y and z from the layout and forces x to the closed place, so a reopened panel does not
// start from where it last stood.
void GroundChatWnd::AniMoveStartOpen() {
  mAniMoveStatu = ANI_OPENING;
  mAniMoveStatuTime = engine::Time::time();
  if (engine::GameObject* g = mAniMove.Get()) {
    const engine::Vector3 p = g->GetLocalPosition();
    mAniMovePos_y = p.y;
    mAniMovePos_z = p.z;
    mAniMovePos_x = ANI_CLOSED_X;
    g->SetLocalPosition({mAniMovePos_x, mAniMovePos_y, mAniMovePos_z});
  }
}

void GroundChatWnd::UpdateAniMove() {
  if (mAniMoveStatu != ANI_OPENING && mAniMoveStatu != ANI_CLOSING) return;
  // The distance comes from the time since the start, not from frame steps, so the frame rate does
  // not change the speed. After 0.1 s it is 198 + 26.4 = 224.4, which puts an opening panel at x
  // -1075.6; the full 660 is reached after 0.25 s.
  const float d = SlideDistance(engine::Time::time() - mAniMoveStatuTime);
  const bool opening = mAniMoveStatu == ANI_OPENING;
  bool done = false;
  if (d < ANI_DISTANCE) {
    mAniMovePos_x = opening ? ANI_CLOSED_X + d : ANI_OPEN_X - d;
  } else {
    // A late frame can overshoot the distance, so the end position is set exactly.
    mAniMovePos_x = opening ? ANI_OPEN_X : ANI_CLOSED_X;
    mAniMoveStatu = opening ? ANI_OPEN : ANI_CLOSED;
    done = true;
  }
  if (engine::GameObject* g = mAniMove.Get()) g->SetLocalPosition({mAniMovePos_x, mAniMovePos_y, mAniMovePos_z});
  if (!done) return;
  if (opening) {
    // The lists were laid out while the panel was still moving, so they are placed again now that
    // it rests: the chat list at its remembered progress, the phrases at their start.
    if (mSheet1List.Visible()) {
      mSheet1List.ResetOrigin();
      if (widgets::UIRecycleList* w = mSheet1List.mWrapper.Get()) w->SetProgress(wrapper_progress_Sheet1);
    }
    if (mSheet2List.Visible()) {
      mSheet2List.ResetOrigin();
      if (widgets::UIRecycleList* w = mSheet2List.mWrapper.Get()) w->SetProgress(0);
    }
  } else {
    // Sent after the slide has ended, because the controller hides the window on this message and
    // would otherwise cut the movement short.
    mNotifyMsg.cmd = BUTTON_CLOSE;
    SendMessage(&mNotifyMsg);
  }
}

void GroundChatWnd::OnZonePress(bool) {
  // A press and a release both close.
  if (mAniMoveStatu != ANI_OPEN) return;
  // Leaving ANI_OPEN makes the release after a closing press do nothing, so the slide is not
  // restarted.
  mAniMoveStatu = ANI_CLOSING;
  mAniMoveStatuTime = engine::Time::time();
}

void GroundChatWnd::OnSheetBtn(int sheet) {
  // Tab clicks during a slide are dropped. The tab's look is not changed here either; that follows
  // when the controller answers with a sheet update.
  if (mAniMoveStatu != ANI_OPEN) return;
  mNotifyMsg.cmd = BUTTON_MAIN_SHEET;
  mNotifyMsg.arg1 = sheet;
  SendMessage(&mNotifyMsg);
}

void GroundChatWnd::OnSendBtn() {
  mNotifyMsg.cmd = BUTTON_MSG_SEND;
  // The text must travel as a std::string, the type the controller reads from arg3. Without an
  // input field an empty text is sent.
  mNotifyMsg.arg3 = mMsgInput.Get() ? mMsgInput.Get()->GetValue() : std::string();
  SendMessage(&mNotifyMsg);
}

void GroundChatWnd::OnSheet2RowClick(int index) {
  if (index < 0 || index >= static_cast<int>(mSheet2Rows.size())) return;
  mNotifyMsg.cmd = BUTTON_SELECT_FAST_CHAT;
  // Sends the phrase's table id, not its row index, as the controller knows nothing of the row
  // order.
  mNotifyMsg.arg1 = mSheet2Rows[index].ID;
  SendMessage(&mNotifyMsg);
}

void GroundChatWnd::OnRefresh() {
  // A missing message or one of another type gives null and is ignored, as is an update while the
  // window is hidden.
  const auto* msg = dynamic_cast<const GroundChatWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateSheet) {
    // The chat list goes off on a sheet change and comes back with the next list update that has
    // rows, so sheet updates must come before list updates.
    SetActive(mSheet1List.mGo, false);
    const bool first = msg->mSheet == 1;
    mSheet1Item.Set(first);
    mSheet2Item.Set(!first);
    SetActive(mSheet1Info, first);
    SetActive(mSheet2Info, !first);
    if (!first) {
      mSheet2List.ResetOrigin();
      if (widgets::UIRecycleList* w = mSheet2List.mWrapper.Get()) w->SetProgress(0);
    }
  }
  if (msg->updateResetInput) {
    if (widgets::UIInput* in = mMsgInput.Get()) in->SetValue("");
  }
  if (msg->updateChatList) {
    // The count decides, not the vector's size, since the reused vector can still hold older rows
    // behind it. Returning early skips nothing, as this is the last part.
    if (msg->mChatListCount < 1) {
      SetActive(mSheet1List.mGo, false);
      return;
    }
    SetActive(mSheet1List.mGo, true);
    mSheet1List.ResetOrigin();
    // A count above the vector's size is cut down: 5 announced with 3 present gives 3 rows.
    mSheet1RowCount = std::min<int>(msg->mChatListCount, static_cast<int>(msg->mChatItemInfos.size()));
    // Copied because the list fills rows later while scrolling, when the sender may already have
    // reused the message.
    mSheet1Rows.assign(msg->mChatItemInfos.begin(), msg->mChatItemInfos.begin() + mSheet1RowCount);
    // Three rows give 0 and stay at the start; four give 1 and show the newest line. The value is
    // kept for the end of the opening slide.
    wrapper_progress_Sheet1 = mSheet1RowCount >= SCROLL_TO_END_COUNT ? 1.0f : 0.0f;
    if (widgets::UIRecycleList* w = mSheet1List.mWrapper.Get()) {
      // The new size must be set before the progress that refers to it. RefreshAll is needed
      // because the same index can hold another line, for example when a full list has dropped its
      // oldest one.
      w->Resize(mSheet1RowCount);
      w->SetProgress(wrapper_progress_Sheet1);
      w->RefreshAll();
    }
  }
}

void GroundChatWnd::FillSheet1Row(engine::GameObject& row, int index) {
  // The bounds are checked against the window's own copy; a row outside it keeps its content.
  if (index < 0 || index >= mSheet1RowCount) return;
  const auto& e = mSheet1Rows[index];
  if (auto* data = row.GetComponent<ZR_GroundChatListItemData>())
    data->Set(e.UserID, e.HeadIcon, e.VIPLvIcon, e.Nickname, e.MsgContent, e.FaceIcon, e.IsMe);
}

void GroundChatWnd::FillSheet2Row(engine::GameObject& row, int index) {
  if (index < 0 || index >= static_cast<int>(mSheet2Rows.size())) return;
  if (auto* data = row.GetComponent<ZR_GroundChatWndSheet2ListItemData>())
    data->Set(mSheet2Rows[index].ID, mSheet2Rows[index].Content);
}
