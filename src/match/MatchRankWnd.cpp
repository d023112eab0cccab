/*
 * Shows the ranking of the match round before the current one, together with the prize of each
 * place. The controller works out that round from the match schedule, asks the server for its
 * ranking and merges the reply into rows built from the match's reward table. The finished message
 * travels through the message manager to the window, which fills its own panel and lets a
 * recycling list ask for rows by index. The window keeps only a pointer to those rows, so the
 * controller's message has to outlive their display. Without a finished round or a readable reply,
 * the prize rows are shown without players.
 */
#include "match/MatchRankWnd.h"

#include <algorithm>
#include <utility>

#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MatchRankWnd);

// Lookups chain through null: a missing parent gives a missing child, and the helpers below skip
// null targets. A node absent from the layout therefore leaves its part blank instead of crashing.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? parent->FindChild(name) : nullptr;
}
template <class T>
T* UnderC(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}
void Active(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Switches the whole object that carries the component, children included, not just the component.
template <class T>
void Active(const engine::Ref<T>& ref, bool on) {
  if (T* c = ref.Get()) c->GetGameObject().SetActive(on);
}
void Active(const engine::Ref<engine::GameObject>& ref, bool on) { Active(ref.Get(), on); }
void Text(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}
std::string Bold(int n) { return "[b]" + std::to_string(n) + "[/b]"; }
// Scores arrive in hundredths and the remainder is cut, not rounded: 12399 shows as 123.
std::string Score(std::int64_t hundredths) { return GLOBAL::NumToShowString(hundredths / 100); }

}  // namespace

MatchRankWndUpdateMsg::MatchRankWndUpdateMsg() { major = MSG; }

// --- the row ---

void ZR_MatchRankWndScrollViewItem::Bind() {
  mBound = true;
  engine::GameObject* row = &GetGameObject();
  for (int i = 0; i < 4; ++i) {
    TypeItem& t = mTypeItems[static_cast<std::size_t>(i)];
    engine::GameObject* go = Under(row, "Type" + std::to_string(i + 1));
    t.mGo.Reset(go);
    t.mRank.Reset(UnderC<widgets::UILabel>(go, "Rank"));
    t.mRankIcon.Reset(UnderC<widgets::UISprite>(go, "RankIcon"));
    t.mNickName.Reset(UnderC<widgets::UILabel>(go, "NickName"));
    t.mScore.Reset(UnderC<widgets::UILabel>(go, "Score"));
    engine::GameObject* reward = Under(Under(go, "Rewards"), "Item");
    t.mRewardIcon.Reset(UnderC<widgets::UISprite>(reward, "Icon"));
    t.mRewardNum.Reset(UnderC<widgets::UILabel>(reward, "ShuZi"));
    t.mNonePlayer.Reset(Under(go, "NonePlayer"));
  }
}

// Rows are recycled, so both branches of each choice set every element they touch; otherwise an
// icon or name from the previous occupant would stay visible.
void ZR_MatchRankWndScrollViewItem::Fill(TypeItem& t, const MatchRankWndUpdateMsg::RankInfo& info) {
  // Set has already refused ranks below 1, so the sprite suffix here is 1, 2 or 3.
  if (info.Rank <= 3) {
    if (widgets::UISprite* s = t.mRankIcon.Get()) s->SetSpriteName("type1_scrollview_itemicon" + std::to_string(info.Rank));
    Active(t.mRankIcon, true);
    Active(t.mRank, false);
  } else {
    Text(t.mRank, Bold(info.Rank));
    Active(t.mRankIcon, false);
    Active(t.mRank, true);
  }
  // This id marks a place nobody holds: the name gives way to the placeholder and the score is
  // blank, while the prize below is still shown.
  if (info.UserID == 0xFFFFFFFF) {
    Text(t.mScore, "");
    Active(t.mNickName, false);
    Active(t.mNonePlayer, true);
  } else {
    LanguageChooseWndController::SetNickName(info.Name, t.mNickName.Get(), false);
    Active(t.mNickName, true);
    Text(t.mScore, Score(info.TotalScore));
    Active(t.mNonePlayer, false);
  }
  if (widgets::UISprite* s = t.mRewardIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(info.RewardType));
  Text(t.mRewardNum, GLOBAL::NumToShowString(info.RewardNum));
}

void ZR_MatchRankWndScrollViewItem::Set(const MatchRankWndUpdateMsg::RankInfo& info) {
  // The child lookups run once per row object, on its first use; later fills reuse the stored
  // references.
  if (!mBound) Bind();
  mUserID = info.UserID;
  if (info.Rank < 1) return;
  // The first three ranks have a layout each and all others share the fourth: rank 2 gives index
  // 1, rank 4 and rank 57 both give index 3.
  const std::size_t shown = static_cast<std::size_t>(std::min(info.Rank, 4) - 1);
  for (std::size_t i = 0; i < mTypeItems.size(); ++i) Active(mTypeItems[i].mGo, i == shown);
  Fill(mTypeItems[shown], info);
}

// --- the fast move ---

void MatchRankWnd::FastMove::SetStatu(int statu) {
  // The state is the target of the next click, and the button face shows it: 1 top, 2 own rank, 3
  // end.
  mStatu = statu;
  Active(mTopObj, statu == 1);
  Active(mMyRankObj, statu == 2);
  Active(mEndObj, statu == 3);
}

// A player without a rank starts at the end target, since there is no own row to jump to.
void MatchRankWnd::FastMove::Set(int myRank) {
  mMyRank = myRank;
  SetStatu(myRank >= 1 ? 2 : 3);
}

// --- the view ---

MatchRankWnd::MatchRankWnd() : Window("MatchRankWnd", EWindowId::MatchRankWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MatchRankWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Under(root, "AniMove");
  mRecordTime.Reset(UnderC<widgets::UILabel>(ani, "RecordTime"));
  engine::GameObject* my = Under(ani, "MyInfo");
  engine::GameObject* myRank = Under(my, "Rank");
  mMyRank.Reset(UnderC<widgets::UILabel>(myRank, "Rank"));
  mMyRankNone.Reset(Under(myRank, "None"));
  mMyScore.Reset(UnderC<widgets::UILabel>(Under(my, "Score"), "Score"));
  engine::GameObject* myReward = Under(my, "Reward");
  mMyRewardIcon.Reset(UnderC<widgets::UISprite>(myReward, "Icon"));
  mMyRewardNum.Reset(UnderC<widgets::UILabel>(myReward, "Num"));
  mMyRewardNone.Reset(Under(myReward, "None"));
  engine::GameObject* super = Under(ani, "SupperScrollView");
  mNoRankData.Reset(Under(super, "NoRankData"));
  engine::GameObject* fastPanel = Under(super, "FastMovePanel");
  mFastMovePanel.Reset(fastPanel ? fastPanel->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* fastBtn = Under(Under(fastPanel, "FastMoveBtn"), "FastMoveBtn");
  mFastMove.mTopObj.Reset(Under(fastBtn, "Top"));
  mFastMove.mMyRankObj.Reset(Under(fastBtn, "MyRank"));
  mFastMove.mEndObj.Reset(Under(fastBtn, "End"));
  engine::GameObject* scroll = Under(super, "ScrollView");
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mWrapper.Reset(UnderC<widgets::UIRecycleList>(scroll, "Wrapper"));
  engine::GameObject* item = Under(super, "Item");
  mItem.Reset(item);
  if (item) {
    // FillRow looks for this component on each row and skips rows without it, so the template gets
    // it before the list is initialised with that template.
    item->GetOrAddComponent<ZR_MatchRankWndScrollViewItem>();
    item->SetActive(false);
  }
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    // Installed before Init so that a row requested during set-up already finds its handler.
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    if (item) w->Init(*item, 10, 0);
  }
  engine::GameObject* close = Under(ani, "CloseBtn");
  mButtons = {
      SetupClickButton(
          [this](engine::GameObject&) {
            mNotifyMsg.cmd = BUTTON_CLOSE;
            SendMessage(&mNotifyMsg);
          },
          close, true),
      SetupClickButton([this](engine::GameObject&) { OnFastMove(); }, fastBtn, true),
  };
}

void MatchRankWnd::OnDestroy() {
  mButtons.clear();
  // The rows belong to the controller's message; the pointer is dropped so that a late fill
  // request does nothing.
  mRecords = nullptr;
}

void MatchRankWnd::OnShow() {
  Active(mFastMovePanel, false);
  Active(mNoRankData, false);
  Active(mScrollPanel, false);
  // Each depth step reserves a hundred sorting orders. At depth 3 the window draws at 300 and its
  // two inner panels at 301, above their own background.
  const int order = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(order);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->SetSortingOrder(order + 1);
  if (widgets::UIPanel* p = mFastMovePanel.Get()) p->SetSortingOrder(order + 1);
}

void MatchRankWnd::OnRefresh() {
  auto* msg = dynamic_cast<MatchRankWndUpdateMsg*>(refreshMsg());
  // Other messages leave the window as it is; Refresh sets this flag only once the content is
  // complete.
  if (!msg || !msg->update) return;
  const MatchRankWndUpdateMsg::RankInfo& me = msg->mMyRankInfo;
  if (me.Rank < 1) {
    Text(mMyRank, "");
    Active(mMyRankNone, true);
  } else {
    Text(mMyRank, Bold(me.Rank));
    Active(mMyRankNone, false);
  }
  Text(mMyScore, Score(me.TotalScore));
  // Both type and amount must be positive, so a player outside the prize places gets the "none"
  // marker instead of an empty icon.
  if (me.RewardType >= 1 && me.RewardNum >= 1) {
    if (widgets::UISprite* s = mMyRewardIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(me.RewardType));
    Active(mMyRewardIcon, true);
    Text(mMyRewardNum, "X" + GLOBAL::NumToShowString(me.RewardNum));
    Active(mMyRewardNone, false);
  } else {
    Text(mMyRewardNum, "");
    Active(mMyRewardIcon, false);
    Active(mMyRewardNone, true);
  }
  // An unknown round time is 0 and leaves the label empty. The end prints without its date, so a
  // round running past midnight reads like 23:00~01:00.
  if (msg->mRoundStartTimestamp < 1 || msg->mRoundEndTimestamp < 1)
    Text(mRecordTime, "");
  else
    Text(mRecordTime, GLOBAL::ToServerTime(msg->mRoundStartTimestamp).ToString("yyyy.MM.dd HH:mm") + "~" +
                          GLOBAL::ToServerTime(msg->mRoundEndTimestamp).ToString("HH:mm"));
  mMyRankNum = msg->RecordMyRank;
  mTotalRankNum = msg->RecordNum;
  mFastMove.Set(mMyRankNum);
  if (msg->RecordNum >= 1) {
    // Stops a leftover scroll movement before position and clip offset return to zero; both must
    // be reset for the new list to begin at its first row.
    if (widgets::UIScrollView* v = mScrollView.Get()) v->DisableSpring();
    if (widgets::UIPanel* p = mScrollPanel.Get()) {
      p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
      p->SetClipOffset(engine::Vector2{0, 0});
    }
    // Set before Resize, as is the row total above, because FillRow ignores requests while either
    // is missing.
    mRecords = &msg->Records;
    Active(mFastMovePanel, true);
    Active(mScrollPanel, true);
    Active(mNoRankData, false);
    if (widgets::UIRecycleList* w = mWrapper.Get()) w->Resize(msg->RecordNum);
  } else {
    Active(mFastMovePanel, false);
    Active(mScrollPanel, false);
    Active(mNoRankData, true);
  }
}

void MatchRankWnd::FillRow(engine::GameObject& row, int index) {
  // Checks the total as well as the vector size: the vector may be longer than the rows valid for
  // this match.
  if (!mRecords || index < 0 || index >= mTotalRankNum || static_cast<std::size_t>(index) >= mRecords->size()) return;
  if (auto* item = row.GetComponent<ZR_MatchRankWndScrollViewItem>()) item->Set((*mRecords)[static_cast<std::size_t>(index)]);
}

void MatchRankWnd::ScrollTo(int statu) {
  widgets::UIRecycleList* w = mWrapper.Get();
  // Short lists are not moved, though OnFastMove still advances the button.
  if (!w || mTotalRankNum < FAST_MOVE_MIN_ROWS) return;
  switch (statu) {
    case 1:
      w->SetProgress(0);
      break;
    case 3:
      w->SetProgress(1);
      break;
    case 2:
      // Progress runs from 0 at the top to 1 at the end. Rank 26 of 100 gives 25 / 100 = 0.25; the
      // first and last ranks go exactly to the edges.
      if (mMyRankNum < 1) return;
      if (mMyRankNum >= mTotalRankNum)
        w->SetProgress(1);
      else if (mMyRankNum == 1)
        w->SetProgress(0);
      else
        w->SetProgress(static_cast<float>(mMyRankNum - 1) / static_cast<float>(mTotalRankNum));
      break;
    default:
      break;
  }
}

// Jumps to the target on the button, then shows the next one. With a rank the cycle is own rank,
// end, top; without one it alternates between end and top.
void MatchRankWnd::OnFastMove() {
  const int statu = mFastMove.mStatu;
  ScrollTo(statu);
  switch (statu) {
    case 3:
      mFastMove.SetStatu(1);
      break;
    case 2:
      mFastMove.SetStatu(3);
      break;
    default:
      mFastMove.SetStatu(mFastMove.mMyRank >= 1 ? 2 : 3);
      break;
  }
}

// --- the controller ---

MatchRankWndController::MatchRankWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MatchRankWnd::Instance();
}

// The match id must be set and the window shown before GetRankData, which may refresh at once;
// Refresh drops everything while the window is not showing.
void MatchRankWndController::ShowWnd(int matchID, GLOBAL::Callback callback) {
  mMatchID = matchID;
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  GetRankData();
}

void MatchRankWndController::HideWnd() { mWindow->Hide(); }

void MatchRankWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchRankWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void MatchRankWndController::OnClose() {
  // The caller hears of the closing, with false, before the window is hidden.
  if (mCallback) mCallback(GLOBAL::Params{false});
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

void MatchRankWndController::GetRankData() {
  mRoundStartTimestamp = 0;
  mRoundEndTimestamp = 0;
  MatchManager& m = MatchManager::Instance();
  const MatchManager::MatchDataPtr data = m.GetMatchData(mMatchID);
  int day = 0, round = 0;
  const GameEntry* entry = GameEntry::Instance();
  const std::int64_t now = entry ? entry->ServerTimeStamp() : 0;
  // Day 0, round 0 has no earlier round, so nothing is requested and the prize table is shown
  // alone.
  if (data && data->Config && m.MatchDayAndRound(mMatchID, now, day, round) && (day > 0 || round > 0)) {
    // Steps back one round, crossing to the previous day if needed: with 4 rounds a day, day 2
    // round 0 becomes day 1 round 3.
    if (round > 0) {
      --round;
    } else {
      --day;
      round = data->Config->CountForDay - 1;
    }
    std::int64_t start = 0, end = 0;
    // A configured count of 0 rounds would give round -1, which is refused here.
    if (round >= 0 && m.MatchDayRoundTime(mMatchID, day, round, start, end)) {
      mRoundStartTimestamp = start;
      mRoundEndTimestamp = end;
      // The reply may come after a new login or after the controller is gone. The callback
      // therefore captures the login generation instead of this, and checks both before using the
      // instance.
      const std::uint64_t session = GameEntry::CurrentLoginGeneration();
      WebGLOBAL::SendActionInLogined(
          WebRequest_GetMatchRankInfo(mMatchID, false, start, round),
          [session](const GLOBAL::Params& Params) {
            if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
            Instance().GetRankDataCallback(Params);
          },
          true);
      return;
    }
  }
  Refresh(nullptr);
}

void MatchRankWndController::GetRankDataCallback(const GLOBAL::Params& Params) {
  if (!mWindow->isShow()) return;
  std::optional<WebResponse_GetMatchRankInfoData> data = WebReplyRecord::Read<WebResponse_GetMatchRankInfoData>(Params);
  // An unreadable reply is treated like none: the places and prizes appear without players.
  Refresh(data ? &*data : nullptr);
}

void MatchRankWndController::Refresh(const WebResponse_GetMatchRankInfoData* data) {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  MatchManager& m = MatchManager::Instance();
  const MatchManager::MatchDataPtr match = m.GetMatchData(mMatchID);
  if (!match || !match->Config) return;
  const std::vector<Match_Config_RankReward>& rewards = MatchManager::MatchRankRewards(*match->Config);
  const int count = MatchManager::MatchRankRows(rewards);
  if (!rewards.empty()) {
    // The vector only grows here, so RecordNum and not its size says how many rows are valid. Each
    // row is reset before use to clear the previous ranking.
    if (mMsg.Records.size() < static_cast<std::size_t>(count)) mMsg.Records.resize(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r) {
      MatchRankWndUpdateMsg::RankInfo& row = mMsg.Records[static_cast<std::size_t>(r - 1)];
      row = MatchRankWndUpdateMsg::RankInfo{};
      row.Rank = r;
      if (std::optional<RewardItemBase> reward = MatchManager::MatchRankReward(rewards, r)) {
        row.RewardType = reward->ItemType;
        row.RewardNum = reward->ItemNum;
      }
    }
    mMsg.RecordNum = count;
  }
  MatchRankWndUpdateMsg::RankInfo& me = mMsg.mMyRankInfo;
  me = MatchRankWndUpdateMsg::RankInfo{};
  me.Rank = 0;
  if (data) {
    // A reply for a different match is discarded without sending anything to the window.
    if (data->MatchID != mMatchID) return;
    const std::uint32_t own = PlayerDataGLOBAL::UserID();
    int myRank = 0;
    std::int64_t myScore = 0;
    int myRewardType = 0;
    std::int64_t myRewardNum = 0;
    // Players beyond the prize rows are cut off, which also keeps the index inside the rows
    // prepared above.
    const int n = static_cast<int>(std::min<std::size_t>(data->Records.size(), static_cast<std::size_t>(count)));
    for (int i = 0; i < n; ++i) {
      const MatchRankInfoBase& rec = data->Records[static_cast<std::size_t>(i)];
      MatchRankWndUpdateMsg::RankInfo& row = mMsg.Records[static_cast<std::size_t>(i)];
      row.UserID = rec.dwUserID;
      row.Name = rec.szNickName;
      row.TotalScore = rec.lBaseScore + rec.lTimeScore + rec.lVipScore;
      // The place is the position in the reply, and the first entry with the player's id wins.
      if (rec.dwUserID == own && myRank == 0) {
        myRank = row.Rank;
        myScore = row.TotalScore;
        myRewardType = row.RewardType;
        myRewardNum = row.RewardNum;
      }
    }
    // A player outside the listed rows keeps rank 0 and no prize, but still sees the score the
    // server reports separately.
    if (myRank == 0 && data->MyRankInfo)
      myScore = data->MyRankInfo->lBaseScore + data->MyRankInfo->lTimeScore + data->MyRankInfo->lVipScore;
    mMsg.RecordMyRank = myRank;
    me.Rank = myRank;
    me.TotalScore = myScore;
    me.RewardType = myRewardType;
    me.RewardNum = myRewardNum;
    // The times are recomputed from the day and round named in the reply; if that fails, those of
    // the requested round stay.
    const int day = m.MatchDay(data->MatchID, data->MatchDayTimestamp);
    std::int64_t start = 0, end = 0;
    if (day >= 0 && m.MatchDayRoundTime(data->MatchID, day, data->MatchSession, start, end)) {
      mRoundStartTimestamp = start;
      mRoundEndTimestamp = end;
    }
  }
  mMsg.mRoundStartTimestamp = mRoundStartTimestamp;
  mMsg.mRoundEndTimestamp = mRoundEndTimestamp;
  mMsg.update = true;
  MessageManager::Instance().SendMessage(&mMsg);
}
