/*
 * Shows the player's match records: ShowWnd opens the window and asks the server, and Refresh
 * sorts the answer, copies it into mMsg and sends that message. It comes back through
 * HandleMessage to the window, whose OnRefresh resizes the recycling list, and the list then calls
 * FillRow for each row it needs. The window holds only a pointer to the controller's Records, so
 * the entry count it stores beside it decides which of them are valid. Clicks travel the other
 * way, as a message whose cmd the controller switches on.
 */
#include "match/MatchRecordWnd.h"

#include <algorithm>
#include <utility>

#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/MessageManager.h"

namespace {

// One id serves the data message, the button message and the controller's registration, so both
// kinds of message arrive in the same HandleMessage and differ only by cmd.
constexpr int MSG = static_cast<int>(EGameMsg::MatchRecordWnd);

// A null parent gives null, so a chain of lookups runs on past a missing node and ends in an empty
// reference, which the helpers below skip.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? parent->FindChild(name) : nullptr;
}
template <class T>
T* UnderC(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}
void Active(const engine::Ref<engine::GameObject>& ref, bool on) {
  if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
// For a widget the whole game object is switched, not just the component. A Ref to a GameObject
// takes the plain overload above, which the language prefers over an equally good template.
template <class T>
void Active(const engine::Ref<T>& ref, bool on) {
  if (T* c = ref.Get()) c->GetGameObject().SetActive(on);
}
void Text(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}
std::string Clock(std::int64_t ms, const char* pattern) { return GLOBAL::ToServerTime(ms).ToString(pattern); }

// Places `next` right after `prev` (right edge = x + width), `gap` units further.
void After(const engine::Ref<widgets::UILabel>& prev, const engine::Ref<widgets::UILabel>& next, float gap = 0) {
  widgets::UILabel* a = prev.Get();
  widgets::UILabel* b = next.Get();
  if (!a || !b) return;
  // Only x changes; y and z stay as laid out. With the previous label at x 10, 80 wide and a gap
  // of 2, the next one lands at 92. Both must share a parent, because local positions are
  // compared.
  engine::Vector3 p = b->GetGameObject().GetLocalPosition();
  p.x = a->GetGameObject().GetLocalPosition().x + static_cast<float>(a->GetWidth()) + gap;
  b->GetGameObject().SetLocalPosition(p);
}

// An item present with a type and a count above 0.
bool Shows(const std::optional<RewardItemBase>& item) { return item && item->ItemType > 0 && item->ItemNum > 0; }

// Exactly one of `on` and `off` ends up active. Without an item to show, the icon and number keep
// their old content, which is hidden along with `on`.
void Item(const std::optional<RewardItemBase>& item, const engine::Ref<engine::GameObject>& on,
          const engine::Ref<engine::GameObject>& off, const engine::Ref<widgets::UISprite>& icon,
          const engine::Ref<widgets::UILabel>& num) {
  if (Shows(item)) {
    if (widgets::UISprite* s = icon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(item->ItemType));
    Text(num, "X" + GLOBAL::NumToShowString(item->ItemNum));
    Active(on, true);
    Active(off, false);
  } else {
    Active(on, false);
    Active(off, true);
  }
}

}  // namespace

MatchRecordWndUpdateMsg::MatchRecordWndUpdateMsg() { major = MSG; }

// --- the row ---

void ZR_MatchRecordWndScrollViewItem::Bind() {
  // Runs once per row, at its first Set. "Line1" and "Label1" occur under both record nodes, so
  // every lookup starts from its own parent rather than from the row.
  mBound = true;
  engine::GameObject* row = &GetGameObject();
  mMatchTypeIcon.Reset(UnderC<widgets::UISprite>(row, "MatchTypeIcon"));
  mTime.Reset(UnderC<widgets::UILabel>(row, "Time"));
  engine::GameObject* r1 = Under(row, "Record1Info");
  mRecord1Info.Reset(r1);
  engine::GameObject* l1 = Under(r1, "Line1");
  mR1Label1.Reset(UnderC<widgets::UILabel>(l1, "Label1"));
  mR1Name.Reset(UnderC<widgets::UILabel>(l1, "Name"));
  mR1Label2.Reset(UnderC<widgets::UILabel>(l1, "Label2"));
  mR1Time.Reset(UnderC<widgets::UILabel>(l1, "Time"));
  mR1Label3.Reset(UnderC<widgets::UILabel>(l1, "Label3"));
  engine::GameObject* l2 = Under(r1, "Line2");
  mR1Free.Reset(Under(l2, "Free"));
  engine::GameObject* consume = Under(l2, "Consume");
  mR1Consume.Reset(consume);
  mR1ConsumeIcon.Reset(UnderC<widgets::UISprite>(Under(consume, "Item"), "Icon"));
  mR1ConsumeNum.Reset(UnderC<widgets::UILabel>(Under(consume, "Item"), "ShuZi"));
  engine::GameObject* r2 = Under(row, "Record2Info");
  mRecord2Info.Reset(r2);
  engine::GameObject* m1 = Under(r2, "Line1");
  mR2Time1.Reset(UnderC<widgets::UILabel>(m1, "Time1"));
  mR2Label1.Reset(UnderC<widgets::UILabel>(m1, "Label1"));
  mR2Time2.Reset(UnderC<widgets::UILabel>(m1, "Time2"));
  mR2Label2.Reset(UnderC<widgets::UILabel>(m1, "Label2"));
  mR2Name.Reset(UnderC<widgets::UILabel>(m1, "Name"));
  mR2Label3.Reset(UnderC<widgets::UILabel>(m1, "Label3"));
  engine::GameObject* m2 = Under(r2, "Line2");
  mR2None.Reset(Under(m2, "None"));
  engine::GameObject* reward = Under(m2, "Reward");
  mR2Reward.Reset(reward);
  mR2RewardIcon.Reset(UnderC<widgets::UISprite>(Under(reward, "Item"), "Icon"));
  mR2RewardNum.Reset(UnderC<widgets::UILabel>(Under(reward, "Item"), "ShuZi"));
}

void ZR_MatchRecordWndScrollViewItem::Set(const MatchRecordWndUpdateMsg::RecordInfo& info) {
  // Binding waits for the first fill, so the template, which gets this component in OnInit, needs
  // no binding there.
  if (!mBound) Bind();
  if (widgets::UISprite* s = mMatchTypeIcon.Get()) s->SetSpriteName("typeicon" + std::to_string(info.MatchIconType));
  Text(mTime, Clock(info.Timestamp, "yyyy.MM.dd"));
  // Works on a copy, as the record keeps its separators: "A|B" is drawn as "AB".
  std::string name = info.MatchName;
  name.erase(std::remove(name.begin(), name.end(), '|'), name.end());
  // Only 1 selects the sign-up form; any other value is drawn as a result.
  if (info.RecordType == 1) {
    Text(mR1Name, name);
    Text(mR1Time, Clock(info.Timestamp, "HH:mm"));
    // The texts must be set first, since After reads widths, and the calls must run from left to
    // right, since each reads the position just given to its predecessor. With the name at 0 and
    // 100 wide, the second label goes to 102; if that is 30 wide, the time goes to 132.
    After(mR1Name, mR1Label2, 2);
    After(mR1Label2, mR1Time);
    After(mR1Time, mR1Label3);
    // No cost, or a cost with a zero type or count, shows "Free".
    Item(info.SignConsume, mR1Consume, mR1Free, mR1ConsumeIcon, mR1ConsumeNum);
    // Both forms are switched every time, because a recycled row may last have shown the other
    // one.
    Active(mRecord1Info, true);
    Active(mRecord2Info, false);
  } else {
    // The result form takes its two times from the round, while the date above comes from the
    // entry's own timestamp. This first label is the fixed start of the chain and is never moved.
    Text(mR2Time1, Clock(info.MatchRoundStartTimestamp, "HH:mm"));
    Text(mR2Time2, Clock(info.MatchRoundEndTimestamp, "HH:mm"));
    Text(mR2Name, name);
    After(mR2Time1, mR2Label1);
    After(mR2Label1, mR2Time2);
    After(mR2Time2, mR2Label2);
    After(mR2Label2, mR2Name);
    After(mR2Name, mR2Label3);
    Item(info.RewardItem, mR2Reward, mR2None, mR2RewardIcon, mR2RewardNum);
    Active(mRecord1Info, false);
    Active(mRecord2Info, true);
  }
}

// --- the view ---

MatchRecordWnd::MatchRecordWnd() : Window("MatchRecordWnd", EWindowId::MatchRecordWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MatchRecordWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Under(root, "AniMove");
  engine::GameObject* super = Under(ani, "SupperScrollView");
  mNoRecordData.Reset(Under(super, "NoRecordData"));
  engine::GameObject* scroll = Under(super, "ScrollView");
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mWrapper.Reset(UnderC<widgets::UIRecycleList>(scroll, "Wrapper"));
  engine::GameObject* item = Under(super, "Item");
  mItem.Reset(item);
  if (item) {
    // The component goes onto the template before the list receives it in Init; FillRow looks it
    // up on each row and skips a row without it.
    item->GetOrAddComponent<ZR_MatchRecordWndScrollViewItem>();
    item->SetActive(false);
  }
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    if (item) w->Init(*item, 10, 0);
  }
  // The click only sends a command; hiding the window and playing the sound are left to the
  // controller's OnClose.
  mButtons = {SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      },
      Under(ani, "CloseBtn"), true)};
}

void MatchRecordWnd::OnDestroy() {
  mButtons.clear();
  // With the pointer cleared, FillRow returns at once if the list still asks for a row.
  mRecords = nullptr;
}

void MatchRecordWnd::OnShow() {
  // The list and the empty notice both stay hidden until an answer is drawn, so the previous
  // opening's rows don't appear while the request runs.
  Active(mNoRecordData, false);
  Active(mScrollPanel, false);
  // The scroll panel sorts one above the root panel: at depth 3 they get 301 and 300.
  const int order = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(order);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->SetSortingOrder(order + 1);
}

void MatchRecordWnd::OnRefresh() {
  auto* msg = dynamic_cast<MatchRecordWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateRecords) return;
  // Stored before Resize, because FillRow checks indices against it. When it is 0 every index is
  // refused, even though mRecords may still point at the old list.
  mRecordNum = msg->RecordNum;
  if (msg->RecordNum >= 1) {
    // The spring is stopped before the panel is put back, so a scroll still settling cannot move
    // it away again.
    if (widgets::UIScrollView* v = mScrollView.Get()) v->DisableSpring();
    if (widgets::UIPanel* p = mScrollPanel.Get()) {
      p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
      p->SetClipOffset(engine::Vector2{0, 0});
    }
    // Points into the controller's message, no copy is made. The vector may reallocate as it
    // grows, but the address of the vector itself stays the same.
    mRecords = &msg->Records;
    Active(mScrollPanel, true);
    Active(mNoRecordData, false);
    if (widgets::UIRecycleList* w = mWrapper.Get()) w->Resize(msg->RecordNum);
  } else {
    Active(mScrollPanel, false);
    Active(mNoRecordData, true);
  }
}

void MatchRecordWnd::FillRow(engine::GameObject& row, int index) {
  // The count shuts out stale entries: after a fetch of 5 and then one of 3, the vector still
  // holds 5 but index 3 is refused.
  if (!mRecords || index < 0 || index >= mRecordNum || static_cast<std::size_t>(index) >= mRecords->size()) return;
  if (auto* item = row.GetComponent<ZR_MatchRecordWndScrollViewItem>()) item->Set((*mRecords)[static_cast<std::size_t>(index)]);
}

// --- the controller ---

MatchRecordWndController::MatchRecordWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MatchRecordWnd::Instance();
}

void MatchRecordWndController::ShowWnd(EMatchType matchType) {
  // Noted before the request goes out; Refresh compares the answer with it, so a late answer for a
  // type opened earlier is dropped.
  mMatchType = matchType;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The login generation is captured by value. An answer that arrives after another login, or once
  // the controller is gone, is ignored, and the lambda holds no pointer to the controller.
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMatchRecord(matchType),
      [session](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
        Instance().GetMatchRecordCallback(Params);
      },
      true);
}

void MatchRecordWndController::HideWnd() { mWindow->Hide(); }

void MatchRecordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchRecordWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void MatchRecordWndController::OnClose() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void MatchRecordWndController::GetMatchRecordCallback(const GLOBAL::Params& Params) {
  // An unreadable answer gives an empty optional, and the window then stays as OnShow left it.
  std::optional<WebResponse_GetMatchRecordData> data = WebReplyRecord::Read<WebResponse_GetMatchRecordData>(Params);
  if (data) Refresh(&*data);
}

void MatchRecordWndController::Refresh(const WebResponse_GetMatchRecordData* data) {
  if (!data || !mWindow->isShow() || data->MatchType != mMatchType) return;
  // Sorts pointers into the response, which stays const; they need to live only until the loop
  // below has copied the entries.
  std::vector<const MatchRecordBase*> sorted;
  sorted.reserve(data->Records.size());
  for (const std::optional<MatchRecordBase>& r : data->Records)
    if (r) sorted.push_back(&*r);
  // Being stable, the sort leaves entries with equal timestamps in the order the server sent them.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const MatchRecordBase* a, const MatchRecordBase* b) { return a->Timestamp > b->Timestamp; });
  mMsg.Reset();
  int n = 0;
  for (const MatchRecordBase* r : sorted) {
    // The cap applies after sorting, so the oldest entries are the ones cut: of 250, the newest
    // 200 remain.
    if (n >= MatchRecordWndUpdateMsg::MAX_RECORDS) break;
    // n rises by one per pass, so one new element at most is needed to make the index valid. Slots
    // from earlier fetches are reused, which is why every field has to be assigned below; a field
    // left out would show an old record's value.
    if (mMsg.Records.size() <= static_cast<std::size_t>(n)) mMsg.Records.emplace_back();
    MatchRecordWndUpdateMsg::RecordInfo& info = mMsg.Records[static_cast<std::size_t>(n)];
    info.Timestamp = r->Timestamp;
    info.MatchRoundStartTimestamp = r->MatchRoundStartTimestamp;
    info.MatchRoundEndTimestamp = r->MatchRoundEndTimestamp;
    info.RecordType = r->RecordType;
    info.MatchType = r->MatchType;
    info.MatchName = r->MatchName;
    info.SignConsume = r->SignConsume;
    info.Rank = r->Rank;
    info.RewardItem = r->RewardItem;
    info.MatchIconType = r->MatchIconType;
    ++n;
  }
  mMsg.RecordNum = n;
  // OnRefresh ignores the message without this flag. An empty history is sent too, with count 0,
  // and brings up the empty notice.
  mMsg.updateRecords = true;
  MessageManager::Instance().SendMessage(&mMsg);
}
