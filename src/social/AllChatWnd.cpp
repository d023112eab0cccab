/*
 * Runs a sliding chat window with two sheets: friends with their messages, and a second message
 * list with a free-send counter. Data comes in through OnRefresh, which keeps pointers to the
 * record vectors inside the update message; the recycling lists then call the Fill methods to draw
 * single rows from them. Player actions go out through Send, which reuses the one mNotifyMsg. The
 * state mAniMoveStatu, advanced by OnUpdate, decides when tabs and closing react. OnInit has to
 * bind the layout before OnShow and OnRefresh can have an effect on it.
 */
#include "social/AllChatWnd.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/LanguageChooseWnd.h"
#include "social/AllChatWndRowParts.h"
#include "social/ZR_AllChatWndFriendChatListItemData.h"
#include "social/ZR_AllChatWndFriendListItemData.h"
#include "social/ZR_AllChatWndWordChatListItemData.h"
#include "widgets/UIEventListener.h"

namespace {

using chatrows::SetActive;
using Msg = AllChatWndUpdateMsg;

// An id without content gives an empty string, so labels go blank instead of failing.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// A null parent gives null, which lets OnInit chain lookups through a layout node that is absent
// without testing each step.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? GLOBAL::findChildObj(name, parent, true) : nullptr;
}
// Null means either that the child is absent or that it lacks the component; callers treat both
// alike.
template <class T>
T* Under(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}
void SetLabel(engine::GameObject* parent, const std::string& name, const std::string& text) {
  if (auto* label = Under<widgets::UILabel>(parent, name)) label->SetText(text);
}
void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->GetLocalPosition();
  p.x = x;
  go->SetLocalPosition(p);
}
void ClearInput(const engine::Ref<widgets::UIInput>& input) {
  if (widgets::UIInput* i = input.Get()) i->SetValue("");
}
// Ends any spring, puts the clipping panel at its origin with no clip offset.
void ResetScroll(const engine::Ref<widgets::UIScrollView>& view, const engine::Ref<widgets::UIPanel>& panel) {
  // The spring is stopped first, since it could otherwise move the panel again after it was put at
  // the origin.
  if (widgets::UIScrollView* v = view.Get()) v->DisableSpring();
  if (widgets::UIPanel* p = panel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
}
// Reacts to the press alone and ignores the release. The listener has one mOnPress slot, so a
// second call for the same object replaces the first handler.
void PressHandler(engine::GameObject* go, std::function<void()> onPress) {
  if (!go) return;
  widgets::UIEventListener::Get(*go).mOnPress = [onPress = std::move(onPress)](engine::GameObject&, bool state) {
    if (state) onPress();
  };
}
// Looks the listener up with GetComponent, so an object that has none is left as it is.
void DropPressHandler(const engine::Ref<engine::GameObject>& go) {
  if (engine::GameObject* g = go.Get())
    if (auto* listener = g->GetComponent<widgets::UIEventListener>()) listener->mOnPress = nullptr;
}

}  // namespace

// --- tabs ---------------------------------------------------------------------------------

void AllChatWnd::SheetItem::Init(engine::GameObject* go, int sheetIndex) {
  mGo = go;
  mSheetIndex = sheetIndex;
  mNormal = Under(go, "Normal");
  mSelected = Under(go, "Selected");
  // The red point sits under "Normal", so Set(true) hides it together with the unselected look,
  // whatever SetRedPoint last chose.
  mNormalRedPoint = Under(mNormal.Get(), "RedPoint");
}

void AllChatWnd::SheetItem::Set(bool selected) {
  SetActive(mNormal, !selected);
  SetActive(mSelected, selected);
}

void AllChatWnd::SheetItem::SetRedPoint(bool isShow) { SetActive(mNormalRedPoint, isShow); }

// --- face grid ----------------------------------------------------------------------------

AllChatWnd::FaceChoosePanel::FaceChoosePanel(AllChatWnd& owner, int panelId) : mOwner(owner) {
  (void)panelId;  // the owner registers the grid under this id
}

// Builds the face grid from a single layout cell: "Item1" is face 1 and the other cells are copies
// of it. Without that cell the grid stays empty, but the outside zone still closes it.
void AllChatWnd::FaceChoosePanel::OnInit() {
  PressHandler(Child("Zone__"), [this] { OnPressZone(); });
  mAniMove = Child("AniMove");
  // Emptied first so that another OnInit does not append to the cells of an earlier one.
  mFaceItems.clear();
  engine::GameObject* first = Under(mAniMove.Get(), "Item1");
  if (!first) return;
  engine::GameObject* parent = first->GetParent();
  const engine::Vector3 origin = first->GetLocalPosition();
  for (int k = 0; k < FACE_COUNT; ++k) {
    engine::GameObject* item = first;
    if (k > 0) {
      item = &engine::Instantiate(*first, parent, false);
      item->SetName("Item" + std::to_string(k + 1));
      item->SetLocalScale(first->GetLocalScale());
    }
    // Cells fill left to right, then downwards. For k = FACES_PER_ROW the remainder is 0 and the
    // quotient 1, so the cell sits under the first one, lower by FACE_STEP_Y.
    item->SetLocalPosition(engine::Vector3{origin.x + static_cast<float>(k % FACES_PER_ROW) * FACE_STEP_X,
                                           origin.y - static_cast<float>(k / FACES_PER_ROW) * FACE_STEP_Y,
                                           origin.z});
    // Face numbers start at 1 while k starts at 0: the first cell shows "faceicon_1", and
    // OnClickFace adds the same 1 when it reports the choice.
    if (auto* icon = Under<widgets::UISprite>(item, "Icon"))
      icon->SetSpriteName(engine::StringFormat::Format("faceicon_{0}", {k + 1}));
    SetupClickButton([this, k](engine::GameObject&) { OnClickFace(k); }, item, true);
    mFaceItems.push_back(item);
  }
}

void AllChatWnd::FaceChoosePanel::Show(int sheet) {
  // Remembers which sheet opened the grid, because both sheets share it and OnClickFace has to
  // name the sheet in its message.
  mSheet = sheet;
  Panel::Show();
}

// Starts the unfolding: the root is squeezed to height scale 0 and OnUpdate stretches it back. The
// x and z scales are taken from the root and stay unchanged.
void AllChatWnd::FaceChoosePanel::OnShow() {
  mAniMoveStatu = ANI_OPENING;
  mAniMoveStatuTime = static_cast<float>(engine::Time::time());
  if (engine::GameObject* root = mAniMove.Get()) {
    mAniMovePos = root->GetLocalScale();
    mAniMovePos.y = 0;
    root->SetLocalScale(mAniMovePos);
  }
}

void AllChatWnd::FaceChoosePanel::OnUpdate() {
  if (mAniMoveStatu != ANI_OPENING) return;
  const float t = static_cast<float>(engine::Time::time()) - mAniMoveStatuTime;
  // The scale depends on the time since opening, not on the number of frames. At t = 0.1 s it is
  // 0.5 + 0.05 = 0.55, and it reaches 1 after about 0.17 s.
  const float s = 5 * t + 5 * t * t;
  if (s < 1) {
    mAniMovePos.y = s;
  } else {
    // Pinned to exactly 1, because a long frame can carry s well past it. From this state on the
    // grid accepts clicks.
    mAniMovePos.y = 1;
    mAniMoveStatu = ANI_OPEN;
  }
  if (engine::GameObject* root = mAniMove.Get()) root->SetLocalScale(mAniMovePos);
}

void AllChatWnd::FaceChoosePanel::OnClickFace(int index) {
  // Clicks during the unfolding are ignored. Leaving ANI_OPEN below also means that a second click
  // before the next Show sends nothing.
  if (mAniMoveStatu != ANI_OPEN) return;
  mOwner.Send(BUTTON_CHOOSE_FACE, mSheet, index + 1);
  mAniMoveStatu = ANI_CLOSED;
  Hide();
}

// Closes the grid without reporting a face, under the same state rule as OnClickFace.
void AllChatWnd::FaceChoosePanel::OnPressZone() {
  if (mAniMoveStatu != ANI_OPEN) return;
  mAniMoveStatu = ANI_CLOSED;
  Hide();
}

// --- the window ---------------------------------------------------------------------------

AllChatWnd::AllChatWnd()
    : Window(LAYOUT_NAME, EWindowId::AllChatWnd), mFaceChoosePanel(*this, FACECHOOSE_PANEL_ID) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::AllChatWnd);
  AddPanel(FACECHOOSE_PANEL_ID, &mFaceChoosePanel);
  // The row components that the three Fill methods look up are registered here, ahead of the list
  // binding in OnInit.
  ZR_AllChatWndFriendListItemData::RegisterKind();
  ZR_AllChatWndFriendChatListItemData::RegisterKind();
  ZR_AllChatWndWordChatListItemData::RegisterKind();
  // Gives the delay in seconds that OnRefresh puts before the next data request; OnRefresh uses 3
  // if this function is empty.
  mRandomSeconds = [] { return engine::Random::Range(2, 5); };
}

// Leaves arg3 alone. Senders that need it, the friend row click and OnClickSend, must set it
// before calling; for other commands it still holds the value of an earlier message and means
// nothing.
void AllChatWnd::Send(int cmd, int arg1, int arg2) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg2 = arg2;
  SendMessage(&mNotifyMsg);
}

// Connects one recycling list. Expects "ScrollView" with a "Wrapper" below it, and the row
// template "Item", under the given node. If the wrapper or the template is absent the list stays
// unbound, and later calls skip it through their null tests.
void AllChatWnd::BindList(ListView& list, engine::GameObject* super,
                          std::function<void(engine::GameObject&, int)> fill) {
  engine::GameObject* scroll = Under(super, "ScrollView");
  list.wrapperUIScrollView = scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr;
  list.wrapperUIPanel = scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr;
  list.wrapper = Under<widgets::UIRecycleList>(scroll, "Wrapper");
  list.mItem = Under(super, "Item");
  list.wrapperCount = 0;
  list.wrapper_progress = 0;
  widgets::UIRecycleList* wrapper = list.wrapper.Get();
  engine::GameObject* item = list.mItem.Get();
  if (wrapper && item) {
    // Set before Init, so that a row filled during Init already finds its handler.
    wrapper->mOnFillRow = std::move(fill);
    // Rows do nothing on a click by default. A list that wants clicks must set its handler after
    // BindList, as OnInit does for the friends.
    wrapper->mOnClickRow = nullptr;
    wrapper->Init(*item, LIST_INITIAL_ROWS, 0);
  }
  SetActive(item, false);
}

// Finds the layout nodes, sets the fixed captions and attaches the handlers. Lookups are tolerant,
// so an absent node disables just the feature that depends on it. The message input, lists and
// panels found here are the ones OnShow and OnRefresh later work on.
void AllChatWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mZone = Child("Zone__");
  PressHandler(mZone.Get(), [this] { StartClosing(); });
  mAniMove = Child("AniMove");
  engine::GameObject* ani = mAniMove.Get();
  if (engine::GameObject* close = Under(ani, "CloseBtn"))
    SetupClickButton([this](engine::GameObject&) { StartClosing(); }, close, true);

  mSheet1Item.Init(Under(ani, "Sheet1"), 1);
  mSheet2Item.Init(Under(ani, "Sheet2"), 2);
  for (SheetItem* tab : {&mSheet1Item, &mSheet2Item}) {
    // Copied so that the click handler captures the number by value; the loop variable is gone by
    // the time of a click.
    const int index = tab->mSheetIndex;
    const std::string caption = Text(index == 1 ? TEXT_SHEET1 : TEXT_SHEET2);
    SetLabel(tab->mNormal.Get(), "Label", caption);
    SetLabel(tab->mSelected.Get(), "Label", caption);
    // Only the unselected look gets a handler, so a click on the tab already selected sends
    // nothing.
    if (engine::GameObject* normal = tab->mNormal.Get())
      SetupClickButton(
          [this, index](engine::GameObject&) {
            // Asks for the other sheet but does not switch: the tabs change when a message with
            // updateSheet arrives. Clicks during the slide are dropped.
            if (mAniMoveStatu == ANI_OPEN) Send(BUTTON_MAIN_SHEET, index);
          },
          normal, true);
  }

  mSheet1Info = Under(ani, "Sheet1Info");
  mSheet2Info = Under(ani, "Sheet2Info");
  if (engine::GameObject* grid = Under(ani, "FaceChoosePanel")) mFaceChoosePanel.Init(grid);

  engine::GameObject* sheet1 = mSheet1Info.Get();
  engine::GameObject* sheet2 = mSheet2Info.Get();
  engine::GameObject* down1 = Under(sheet1, "DownInfos");
  engine::GameObject* down2 = Under(sheet2, "DownInfos");
  mSheet1Info_FaceChooseBtn = Under(down1, "FaceChooseBtn");
  mSheet1Info_SendBtn = Under(down1, "SendBtn");
  engine::GameObject* input1 = Under(down1, "Msg_Input");
  mSheet1Info_MsgInput = input1 ? input1->GetComponent<widgets::UIInput>() : nullptr;
  mSheet1Info_MsgInputLabel = Under<widgets::UILabel>(input1, "Label");
  engine::GameObject* online = Under(sheet1, "FriendOnLineInfo");
  mSheet1Info_OnLineNumTips = Under<widgets::UILabel>(online, "OnLineNumTips");
  SetLabel(online, "Label", Text(TEXT_ONLINE_CAPTION));
  mSheet2Info_FaceChooseBtn = Under(down2, "FaceChooseBtn");
  mSheet2Info_SendBtn = Under(down2, "SendBtn");
  engine::GameObject* input2 = Under(down2, "Msg_Input");
  mSheet2Info_MsgInput = input2 ? input2->GetComponent<widgets::UIInput>() : nullptr;
  mSheet2Info_MsgInputLabel = Under<widgets::UILabel>(input2, "Label");
  // This node serves twice: it holds the free-send label, and its own panel is sorted as
  // mResetDepth3.
  engine::GameObject* lessSend = Under(sheet2, "LessSendTips");
  mSheet2Info_LessSendTips = Under<widgets::UILabel>(lessSend, "NickName");
  SetLabel(mSheet1Info_SendBtn.Get(), "Word", Text(TEXT_SEND));
  SetLabel(mSheet2Info_SendBtn.Get(), "Word", Text(TEXT_SEND));
  if (engine::GameObject* b = mSheet1Info_FaceChooseBtn.Get())
    SetupClickButton([this](engine::GameObject&) { mFaceChoosePanel.Show(1); }, b, true);
  if (engine::GameObject* b = mSheet2Info_FaceChooseBtn.Get())
    SetupClickButton([this](engine::GameObject&) { mFaceChoosePanel.Show(2); }, b, true);
  if (engine::GameObject* b = mSheet1Info_SendBtn.Get())
    SetupClickButton([this](engine::GameObject&) { OnClickSend(1); }, b, true);
  if (engine::GameObject* b = mSheet2Info_SendBtn.Get())
    SetupClickButton([this](engine::GameObject&) { OnClickSend(2); }, b, true);

  engine::GameObject* friendSuper = Under(sheet1, "FriendSupperScrollView");
  engine::GameObject* msgSuper = Under(sheet1, "MsgSupperScrollView");
  engine::GameObject* worldSuper = Under(sheet2, "SupperScrollView");
  // The fill handlers capture this and read the record pointers at call time, so a new message
  // needs no new binding.
  BindList(mSheet1Friend, friendSuper, [this](engine::GameObject& row, int i) { FillFriendRow(row, i); });
  BindList(mSheet1Msg, msgSuper, [this](engine::GameObject& row, int i) { FillFriendChatRow(row, i); });
  BindList(mSheet2, worldSuper, [this](engine::GameObject& row, int i) { FillWordChatRow(row, i); });
  // A click on a friend row selects that friend; message rows do nothing.
  if (widgets::UIRecycleList* list = mSheet1Friend.wrapper.Get())
    list->mOnClickRow = [this](engine::GameObject& row, int) {
      // The friend is identified by the id stored in the row component, not by the row index,
      // which is why the index is unused. The highlight follows later, with updateFriendSelected.
      if (auto* item = row.GetComponent<ZR_AllChatWndFriendListItemData>()) {
        mNotifyMsg.arg3 = item->mUserID;
        Send(SELECT_FRIEND);
      }
    };

  ClearInput(mSheet1Info_MsgInput);
  ClearInput(mSheet2Info_MsgInput);
  mResetDepth1 = root ? root->GetComponent<widgets::UIPanel>() : nullptr;
  mResetDepth2 = mSheet2.wrapperUIPanel;
  mResetDepth3 = lessSend ? lessSend->GetComponent<widgets::UIPanel>() : nullptr;
  mResetDepth4 = mSheet1Msg.wrapperUIPanel;
  mResetDepth5 = mSheet1Friend.wrapperUIPanel;
  // Asked for only after mFaceChoosePanel.Init above, which gives the grid its node.
  engine::GameObject* grid = mFaceChoosePanel.panelNode();
  mResetDepth6 = grid ? grid->GetComponent<widgets::UIPanel>() : nullptr;
}

// Drops handlers that capture this, so that a press or a row fill cannot call into the window once
// it is torn down.
void AllChatWnd::ClearListeners() {
  DropPressHandler(mZone);
  for (ListView* list : {&mSheet1Friend, &mSheet1Msg, &mSheet2})
    if (widgets::UIRecycleList* w = list->wrapper.Get()) {
      w->mOnFillRow = nullptr;
      w->mOnClickRow = nullptr;
    }
}

void AllChatWnd::OnDestroy() {
  ClearListeners();
  mFaceChoosePanel.Destroy();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
  mResetDepth6.Reset();
  // These point into vectors owned by the update message, so they are cleared and not deleted. The
  // Fill methods return at once while they are null.
  wrapperMyKeyInfosItemInfos_Sheet1Friend = nullptr;
  wrapperMyKeyInfosItemInfos_Sheet1Msg = nullptr;
  wrapperMyKeyInfosItemInfos_Sheet2 = nullptr;
}

// Resets the window to its start state: input font and placeholder by language, both sheets
// hidden, panels sorted, and the moving root at its closed position. The sheets stay hidden until
// a message with updateSheet picks one.
void AllChatWnd::OnShow() {
  // Language 0 takes the Unicode depth, font and placeholder; any other value takes the second
  // set.
  const bool unicode = GLOBAL::CurLanguage() == 0;
  for (const auto& label : {mSheet1Info_MsgInputLabel, mSheet2Info_MsgInputLabel})
    if (widgets::UILabel* l = label.Get()) {
      l->SetDepth(unicode ? LanguageChooseWndController::DEPTH_UNICODE : LanguageChooseWndController::DEPTH_OTHER);
      l->SetFont(LanguageChooseWndController::SystemFontName(unicode ? 0 : 1));
    }
  const std::string placeholder = Text(unicode ? TEXT_PLACEHOLDER_UNICODE : TEXT_PLACEHOLDER_OTHER);
  for (const auto& input : {mSheet1Info_MsgInput, mSheet2Info_MsgInput})
    if (widgets::UIInput* i = input.Get()) i->mDefaultText = placeholder;

  mSheet2.wrapper_progress = 0;
  // Puts the idle request a full interval away, so that a deadline left from an earlier showing
  // does not fire at once.
  mRefreshDataNextTime = engine::Time::realtimeSinceStartup() + IDLE_TICK_SECONDS;
  mFaceChoosePanel.Hide();
  mSheet1Item.Set(false);
  mSheet2Item.Set(false);
  SetActive(mSheet1Info, false);
  SetActive(mSheet2Info, false);

  // Leaves room for 100 orders per window depth. At depth 3 the root panel gets 300, the two
  // message lists 301, the friend list and the free-send tips 302, and the face grid 303, so the
  // grid draws above the rest.
  const int base = depth() * 100;
  const std::pair<engine::Ref<widgets::UIPanel>*, int> orders[] = {{&mResetDepth1, 0}, {&mResetDepth2, 1},
                                                                  {&mResetDepth3, 2}, {&mResetDepth4, 1},
                                                                  {&mResetDepth5, 2}, {&mResetDepth6, 3}};
  for (const auto& [panel, offset] : orders)
    if (widgets::UIPanel* p = panel->Get()) p->SetSortingOrder(base + offset);

  mAniMoveStatu = ANI_OPENING;
  mAniMoveStatuTime = static_cast<float>(engine::Time::time());
  if (engine::GameObject* ani = mAniMove.Get()) {
    // Only x is animated; y and z come from the current position.
    mAniMovePos = ani->GetLocalPosition();
    mAniMovePos.x = CLOSED_X;
    ani->SetLocalPosition(mAniMovePos);
  }
}

// Works only from the fully open state. A press during the opening slide is ignored, and a second
// press cannot restart the closing time.
void AllChatWnd::StartClosing() {
  if (mAniMoveStatu != ANI_OPEN) return;
  mAniMoveStatu = ANI_CLOSING;
  mAniMoveStatuTime = static_cast<float>(engine::Time::time());
}

// Puts a list back to its remembered progress once the window is at rest. A panel that is not
// active in the hierarchy is skipped, which covers the lists of the sheet not shown.
void AllChatWnd::Reposition(ListView& list) {
  widgets::UIPanel* panel = list.wrapperUIPanel.Get();
  if (!panel || !panel->GetGameObject().GetActiveInHierarchy()) return;
  ResetScroll(list.wrapperUIScrollView, list.wrapperUIPanel);
  if (widgets::UIRecycleList* w = list.wrapper.Get()) w->SetProgress(list.wrapper_progress);
}

// Advances the slide and the face grid, then sends the periodic data request when it is due.
void AllChatWnd::OnUpdate() {
  if (mAniMoveStatu == ANI_OPENING || mAniMoveStatu == ANI_CLOSING) {
    const float t = static_cast<float>(engine::Time::time()) - mAniMoveStatuTime;
    // Distance covered since the slide began, worked out from elapsed time, so the frame rate does
    // not change its speed.
    const float d = SLIDE_SPEED * t + SLIDE_ACCEL * t * t;
    const bool opening = mAniMoveStatu == ANI_OPENING;
    if (d < SLIDE_DISTANCE) {
      // Opening adds the distance to the closed position; closing takes it away from the open one,
      // so both directions follow the same curve.
      mAniMovePos.x = opening ? d + CLOSED_X : OPEN_X - d;
      SetX(mAniMove.Get(), mAniMovePos.x);
    } else if (opening) {
      mAniMoveStatu = ANI_OPEN;
      mAniMovePos.x = OPEN_X;
      SetX(mAniMove.Get(), mAniMovePos.x);
      // Lists filled during the slide are laid out again now that the root has stopped moving.
      Reposition(mSheet1Friend);
      Reposition(mSheet1Msg);
      Reposition(mSheet2);
    } else {
      // The state changes before BUTTON_CLOSE goes out, so the message is sent once per closing,
      // and only after the window has slid away.
      mAniMoveStatu = ANI_CLOSED;
      mAniMovePos.x = CLOSED_X;
      SetX(mAniMove.Get(), mAniMovePos.x);
      Send(BUTTON_CLOSE);
    }
  }
  mFaceChoosePanel.Update();
  // The deadline uses the realtime clock while the slides use Time::time. Values of
  // mRefreshDataNextTime must come from this clock, as they do in OnShow and OnRefresh.
  const double now = engine::Time::realtimeSinceStartup();
  if (now >= mRefreshDataNextTime) {
    // Set before Send, so that a handler which refreshes the window at once with
    // updateResetRefreshNextTime keeps its shorter delay. Counting from now also means that a long
    // stall causes one request, not a burst.
    mRefreshDataNextTime = now + IDLE_TICK_SECONDS;
    Send(REQ_REFRESH_SERVERDATA);
  }
}

// Sends the text in arg3 and the sheet in arg1. Empty input sends nothing. The field is not
// cleared here; that waits for a message with updateResetInput.
void AllChatWnd::OnClickSend(int sheet) {
  const widgets::UIInput* input = (sheet == 1 ? mSheet1Info_MsgInput : mSheet2Info_MsgInput).Get();
  if (!input || input->GetValue().empty()) return;
  mNotifyMsg.arg3 = input->GetValue();
  Send(BUTTON_MSG_SEND, sheet);
}

// Shows a list with a new row count and scroll progress from 0 to 1. A count below 1 hides the
// panel and leaves the old rows and progress untouched.
void AllChatWnd::ShowList(ListView& list, int count, float progress) {
  list.wrapperCount = count;
  if (count < 1) {
    SetActive(list.wrapperUIPanel, false);
    return;
  }
  // Activated before the reset and the layout, so that they work on a visible panel, even if
  // updateSheet has just hidden it.
  SetActive(list.wrapperUIPanel, true);
  ResetScroll(list.wrapperUIScrollView, list.wrapperUIPanel);
  // Kept for Reposition, which applies it again when the opening slide ends.
  list.wrapper_progress = progress;
  if (widgets::UIRecycleList* w = list.wrapper.Get()) {
    // The size goes first, because the progress is a position within the new number of rows.
    w->Resize(count);
    w->SetProgress(progress);
  }
}

// Applies only the parts whose flag is set, and the order of the parts matters. The sheet switch
// hides the three lists, so list updates in the same message must come later to show them again.
// The friend list comes before the friend selection, so that the selection marks the new records.
void AllChatWnd::OnRefresh() {
  auto* msg = dynamic_cast<Msg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateSheet) {
    SetActive(mSheet1Friend.wrapperUIPanel, false);
    SetActive(mSheet1Msg.wrapperUIPanel, false);
    SetActive(mSheet2.wrapperUIPanel, false);
    mFaceChoosePanel.Hide();
    // Any value other than 1 selects the second sheet.
    const bool first = msg->mSheet == 1;
    mSheet1Item.Set(first);
    mSheet2Item.Set(!first);
    SetActive(mSheet1Info, first);
    SetActive(mSheet2Info, !first);
  }
  if (msg->updateWordChatFreeCount)
    if (widgets::UILabel* l = mSheet2Info_LessSendTips.Get())
      l->SetText(engine::StringFormat::Format(Text(TEXT_FREE_SENDS),
                                              {msg->mWordChatFreeCount, msg->mWordChatMaxFreeCount}));
  if (msg->updateResetInput) {
    ClearInput(mSheet1Info_MsgInput);
    ClearInput(mSheet2Info_MsgInput);
  }
  if (msg->updateFriendList) {
    const int n = msg->mFriendListCount;
    const int s = msg->mFriendListSelectedIndex;
    // Scrolls the selected friend into view. With 20 friends, index 2 gives 0, index 10 gives
    // 10/19, about 0.53, and index 17 keeps 1 because 17 + 4 is not below 20. The division is
    // reached only with at least 9 friends, so n - 1 is never 0.
    float progress = 1;
    if (s < 4)
      progress = 0;
    else if (s + 4 < n)
      progress = static_cast<float>(s) / static_cast<float>(n - 1);
    // Keeps a pointer, not a copy: the message must outlive its use by the rows, and a change to
    // its vector shows in the next fill. It is set before ShowList, which may already ask for
    // rows.
    wrapperMyKeyInfosItemInfos_Sheet1Friend = &msg->mFriendItemInfos;
    ShowList(mSheet1Friend, n, progress);
    if (widgets::UILabel* l = mSheet1Info_OnLineNumTips.Get())
      l->SetText(engine::StringFormat::Format("{0}/{1}", {msg->mFriendListOnlineCount, n}));
  }
  // A selection that arrives before any friend list, or with an empty one, has nothing to mark and
  // is skipped.
  if (msg->updateFriendSelected && wrapperMyKeyInfosItemInfos_Sheet1Friend &&
      !wrapperMyKeyInfosItemInfos_Sheet1Friend->empty()) {
    for (Msg::FriendItemInfo& info : *wrapperMyKeyInfosItemInfos_Sheet1Friend) {
      // Recomputed for each record, which also takes the mark off the previous friend. The red
      // point is cleared for the selected friend alone, directly in the message's record.
      info.IsSelected = info.UserID == msg->mFriendSelectedUserID;
      if (info.IsSelected) info.RedPoint = false;
    }
    // Redraws the rows without ShowList, so the remembered progress is not changed by a selection.
    if (widgets::UIRecycleList* w = mSheet1Friend.wrapper.Get()) w->RefreshAll();
  }
  if (msg->updateFriendChatList) {
    const int n = msg->mFriendChatListCount;
    wrapperMyKeyInfosItemInfos_Sheet1Msg = &msg->mFriendChatItemInfos;
    // Seven or more messages start at the end of the list, six or fewer at the top.
    ShowList(mSheet1Msg, n, n > 6 ? 1.0f : 0.0f);
  }
  if (msg->updateWordChatList) {
    const int n = msg->mWordChatListCount;
    wrapperMyKeyInfosItemInfos_Sheet2 = &msg->mWordChatItemInfos;
    // The limit is one lower for this sheet: six messages already start at the end.
    ShowList(mSheet2, n, n > 5 ? 1.0f : 0.0f);
  }
  if (msg->updateSheet1RedPoint) mSheet1Item.SetRedPoint(msg->mSheet1RedPoint);
  if (msg->updateSheet2RedPoint) mSheet2Item.SetRedPoint(msg->mSheet2RedPoint);
  if (msg->updateResetRefreshNextTime) {
    // Replaces the idle deadline with a short one for the next request only. After that request
    // OnUpdate returns to IDLE_TICK_SECONDS unless another message sets this flag again.
    const int seconds = mRandomSeconds ? mRandomSeconds() : 3;
    mRefreshDataNextTime = engine::Time::realtimeSinceStartup() + seconds;
  }
}

// Called by the list for a row that may have shown another friend before, so the full record is
// written each time.
void AllChatWnd::FillFriendRow(engine::GameObject& row, int index) {
  const auto* records = wrapperMyKeyInfosItemInfos_Sheet1Friend;
  // The row count and the vector come from separate message fields, so the index is checked
  // against the vector itself. With 3 records, index 3 returns here and the row keeps its old
  // content.
  if (!records || index < 0 || static_cast<std::size_t>(index) >= records->size()) return;
  auto* item = row.GetComponent<ZR_AllChatWndFriendListItemData>();
  if (!item) return;
  const Msg::FriendItemInfo& r = (*records)[static_cast<std::size_t>(index)];
  item->Set(r.UserID, r.HeadIcon, r.Name, r.VIPLvIcon, r.IsSelected, r.RedPoint, r.IsOnLine);
}

// Follows FillFriendRow with its own records and row type; IsMe tells the row whether the player
// wrote the message.
void AllChatWnd::FillFriendChatRow(engine::GameObject& row, int index) {
  const auto* records = wrapperMyKeyInfosItemInfos_Sheet1Msg;
  if (!records || index < 0 || static_cast<std::size_t>(index) >= records->size()) return;
  auto* item = row.GetComponent<ZR_AllChatWndFriendChatListItemData>();
  if (!item) return;
  const Msg::FriendChatItemInfo& r = (*records)[static_cast<std::size_t>(index)];
  item->Set(r.UserID, r.HeadIcon, r.VIPLvIcon, r.MsgContent, r.FaceIcon, r.IsMe);
}

// Unlike the friend messages, these rows also receive a nickname, as the second sheet has no
// friend list beside it to name the sender.
void AllChatWnd::FillWordChatRow(engine::GameObject& row, int index) {
  const auto* records = wrapperMyKeyInfosItemInfos_Sheet2;
  if (!records || index < 0 || static_cast<std::size_t>(index) >= records->size()) return;
  auto* item = row.GetComponent<ZR_AllChatWndWordChatListItemData>();
  if (!item) return;
  const Msg::WordChatItemInfo& r = (*records)[static_cast<std::size_t>(index)];
  item->Set(r.UserID, r.HeadIcon, r.VIPLvIcon, r.Nickname, r.MsgContent, r.FaceIcon, r.IsMe);
}
