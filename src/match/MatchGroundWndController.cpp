/*
 * Draws the in-match overlay and feeds it with messages that travel both ways under one shared id.
 * The view asks for ranking data, the controller fetches it from the web service and answers with
 * its single reusable update message, whose flags tell the view which parts to redraw: name,
 * current score or ranking. The match and its round have to be fixed before the window opens,
 * because opening it already requests the ranking. The view draws its rows from the controller's
 * own row list through a pointer, not from a copy.
 */
#include "match/MatchGroundWndController.h"

#include <algorithm>

#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MatchResultText.h"
#include "match/MatchRuleWnd.h"
#include "match/MatchTicketGetWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "player/PlayerDataGLOBAL.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MatchGroundWnd);

using panelpath::Comp;
using panelpath::Obj;
using matchtext::Active;
using matchtext::Text;

// Engine time drives the panel and effect timers; the match schedule is asked with the server time
// from Now() instead. The two must not be mixed.
double Clock() { return engine::Time::time(); }

std::int64_t Now() {
  const GameEntry* entry = GameEntry::Instance();
  return entry ? entry->ServerTimeStamp() : 0;
}

}  // namespace

MatchGroundWndUpdateMsg::MatchGroundWndUpdateMsg() { major = MSG; }

// --- the view ---

MatchGroundWnd::MatchGroundWnd() : Window("MatchGroundWnd", EWindowId::MatchGroundWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Looks up the nodes by path and keeps references to them. A node that is missing leaves its
// reference empty, and the later code tests for that before use.
void MatchGroundWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* move = Obj(root, "UpInfo/MoveObj");
  mName1.Reset(Comp<widgets::UILabel>(move, "Name1"));
  mName1Label.Reset(Comp<widgets::UILabel>(move, "Name1/Label"));
  mName2.Reset(Comp<widgets::UILabel>(move, "Name2"));
  engine::GameObject* my = Obj(root, "MyInfo");
  mCurScore.Reset(Comp<widgets::UILabel>(my, "CurScore"));
  mHightestScore.Reset(Comp<widgets::UILabel>(my, "HightestScore"));
  mMyRankNone.Reset(Obj(my, "MyRankNone"));
  mMyRank.Reset(Comp<widgets::UILabel>(my, "MyRank"));
  mMyRankLabel.Reset(Comp<widgets::UILabel>(my, "MyRank/Label"));
  engine::GameObject* rankRoot = Obj(root, "RankInfo");
  mOpenBtn.Reset(Obj(rankRoot, "OpenBtn"));
  engine::GameObject* rank = Obj(rankRoot, "RankInfo");
  mRankInfo.Reset(rank);
  engine::GameObject* super = Obj(rank, "SupperScrollView");
  engine::GameObject* fastPanel = Obj(super, "FastMovePanel");
  mFastMovePanel.Reset(fastPanel ? fastPanel->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* fastBtn = Obj(fastPanel, "FastMoveBtn/FastMoveBtn");
  mFastMove.mTopObj.Reset(Obj(fastBtn, "Top"));
  mFastMove.mMyRankObj.Reset(Obj(fastBtn, "MyRank"));
  mFastMove.mEndObj.Reset(Obj(fastBtn, "End"));
  engine::GameObject* scroll = Obj(super, "ScrollView");
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mWrapper.Reset(Comp<widgets::UIRecycleList>(scroll, "Wrapper"));
  engine::GameObject* item = Obj(super, "Item");
  if (item) {
    // The row component goes onto the template before the list is initialised with it, because
    // FillRow looks for that component on each row it is given and skips a row without one.
    item->GetOrAddComponent<ZR_MatchRankWndScrollViewItem>();
    item->SetActive(false);
  }
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    // The fill callback is in place before Init, so a row requested from then on already reaches
    // FillRow.
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    if (item) w->Init(*item, 10, 0);
  }
  engine::GameObject* effect = Obj(root, "StartEffect");
  mStartEffect.Reset(effect);
  mStartEffectPanel.Reset(effect ? effect->GetComponent<widgets::UIPanel>() : nullptr);
  mButtons = {
      SetupClickButton(
          [this](engine::GameObject&) {
            MatchRuleWndController::Instance().ShowWnd(mMatchType, mMatchID, nullptr);
          },
          Obj(move, "TipsBtn"), true),
      SetupClickButton([](engine::GameObject&) { MatchTicketGetWndController::Instance().ShowWnd(0, nullptr); },
                       Obj(my, "MatchTicketBuyBtn"), true),
      SetupClickButton([this](engine::GameObject&) { OpenRankPanel(); }, mOpenBtn.Get(), true),
      SetupClickButton([this](engine::GameObject&) { CloseRankPanel(); }, Obj(rank, "CloseBtn"), true),
      SetupClickButton([this](engine::GameObject&) { OnFastMove(); }, fastBtn, true),
  };
}

void MatchGroundWnd::OnDestroy() {
  mButtons.clear();
  // This points into the controller's update message, which the view does not own, so it is
  // dropped here and not freed.
  mRecords = nullptr;
}

void MatchGroundWnd::OnShow() {
  Active(mFastMovePanel, false);
  Active(mScrollPanel, false);
  // Spaces the panels inside one window's own band of sorting orders: at depth 3 the root gets
  // 300, the list 301, the fast-move button 302 and the start effect 303, which keeps the effect
  // on top.
  const int order = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(order);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->SetSortingOrder(order + 1);
  if (widgets::UIPanel* p = mFastMovePanel.Get()) p->SetSortingOrder(order + 2);
  if (widgets::UIPanel* p = mStartEffectPanel.Get()) p->SetSortingOrder(order + 3);
  OpenRankPanel();
  // Switched off and on again because activating an object that is already active would not
  // restart the effect.
  panelpath::SetActive(mStartEffect, false);
  panelpath::SetActive(mStartEffect, true);
  mStartEffectStatu = 1;
  mStartEffectEndTime = Clock() + START_EFFECT_SECONDS;
}

// Hides the list until the answer arrives; OnRefresh shows it again once there are rows. The
// closing time counts from this call and not from the reply, so a slow reply shortens the time the
// rows are visible. Opening again restarts the time and sends a new request.
void MatchGroundWnd::OpenRankPanel() {
  Active(mFastMovePanel, false);
  Active(mScrollPanel, false);
  mNotifyMsg.cmd = BUTTON_GETRANKDATA;
  SendMessage(&mNotifyMsg);
  panelpath::SetActive(mOpenBtn, false);
  panelpath::SetActive(mRankInfo, true);
  mRankInfoStatu = 1;
  mRankInfoCloseTime = Clock() + RANK_PANEL_SECONDS;
}

void MatchGroundWnd::CloseRankPanel() {
  panelpath::SetActive(mOpenBtn, true);
  panelpath::SetActive(mRankInfo, false);
  // Status 0 stops OnUpdate from closing the panel a second time.
  mRankInfoStatu = 0;
  mRankInfoCloseTime = 0;
}

void MatchGroundWnd::OnUpdate() {
  const double now = Clock();
  if (mRankInfoStatu == 1 && now >= mRankInfoCloseTime) CloseRankPanel();
  if (mStartEffectStatu == 1 && now >= mStartEffectEndTime) {
    mStartEffectStatu = 0;
    panelpath::SetActive(mStartEffect, false);
  }
}

void MatchGroundWnd::OnRefresh() {
  auto* msg = dynamic_cast<MatchGroundWndUpdateMsg*>(refreshMsg());
  // A refresh without an update message of this window's type changes nothing.
  if (!msg) return;
  if (msg->updateUpInfo) {
    mMatchID = msg->mMatchID;
    mMatchType = msg->mMatchType;
    mMatchName = msg->mMatchName;
    const std::vector<std::string> parts = matchtext::SplitName(mMatchName);
    // A name that splits into two or more parts uses the pair of labels, a single part uses the
    // lone label, and no part hides both. Parts after the second are not shown.
    if (parts.size() >= 2) {
      Text(mName1, parts[0]);
      Text(mName1Label, parts[1]);
      widgets::UILabel* name1 = mName1.Get();
      if (widgets::UILabel* label = mName1Label.Get()) {
        // Places the second label by the drawn width of the first, so the text must be set
        // beforehand. With a width of 100, labelX is 105 and the first label moves to (105 + 120)
        // * -0.5 - 43 = -155.5.
        const float labelX = static_cast<float>((name1 ? name1->GetWidth() : 0) + 5);
        matchtext::SetX(label, labelX);
        if (name1) matchtext::SetX(name1, static_cast<float>((labelX + 120) * -0.5 - 43));
      }
      Active(mName1, true);
      Active(mName2, false);
    } else if (parts.size() == 1) {
      Text(mName2, parts[0]);
      Active(mName2, true);
      Active(mName1, false);
    } else {
      Active(mName1, false);
      Active(mName2, false);
    }
  }
  // Scores arrive in hundredths and the integer division drops the remainder: 12345 is shown as
  // 123.
  if (msg->updateMyCurScore) Text(mCurScore, GLOBAL::NumToShowString(msg->mMyCurScore / 100));
  // A message that carries only the name or the current score stops here and leaves the ranking as
  // it was.
  if (!msg->update) return;
  Text(mHightestScore, GLOBAL::NumToShowString(msg->RecordMyScore / 100));
  // Rank 0 stands for a player without a place, for whom the "none" object replaces the number.
  if (msg->RecordMyRank >= 1) {
    Text(mMyRank, matchtext::Bold(msg->RecordMyRank));
    Active(mMyRank, true);
    panelpath::SetActive(mMyRankNone, false);
    if (widgets::UILabel* rank = mMyRank.Get()) {
      const int width = rank->GetWidth();
      if (widgets::UILabel* label = mMyRankLabel.Get()) matchtext::SetX(label, static_cast<float>(-width));
      // Follows the width of the number just written: at width 80 the label sits at -80 and the
      // number at (80 + 120) / 2 - 129 = -29.
      matchtext::SetX(rank, static_cast<float>((width + 120) / 2 - 129));
    }
  } else {
    panelpath::SetActive(mMyRankNone, true);
    Active(mMyRank, false);
  }
  mMyRankNum = msg->RecordMyRank;
  // Set before the list is resized, because FillRow checks each index against this total.
  mTotalRankNum = msg->RecordNum;
  mFastMove.Set(mMyRankNum);
  const bool rows = msg->RecordNum >= 1;
  if (rows) {
    // Any running spring is stopped and the panel and its clip offset go back to zero together, so
    // the new ranking starts at the top and not at the old scroll position.
    if (widgets::UIScrollView* v = mScrollView.Get()) v->DisableSpring();
    if (widgets::UIPanel* p = mScrollPanel.Get()) {
      p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
      p->SetClipOffset(engine::Vector2{0, 0});
    }
    // The pointer has to be set before Resize, which may ask for rows at once.
    mRecords = &msg->Records;
    if (widgets::UIRecycleList* w = mWrapper.Get()) w->Resize(msg->RecordNum);
  }
  Active(mFastMovePanel, rows);
  Active(mScrollPanel, rows);
}

void MatchGroundWnd::FillRow(engine::GameObject& row, int index) {
  // The record list only grows and can still hold rows of a longer ranking behind the current
  // ones, so the index is checked against the announced total as well as the list's size.
  if (!mRecords || index < 0 || index >= mTotalRankNum || static_cast<std::size_t>(index) >= mRecords->size()) return;
  if (auto* item = row.GetComponent<ZR_MatchRankWndScrollViewItem>()) item->Set((*mRecords)[static_cast<std::size_t>(index)]);
}

void MatchGroundWnd::OnFastMove() {
  // Scrolls for the button's present state first and only then advances it, so the jump matches
  // the caption the player pressed.
  matchtext::FastMoveScroll(mWrapper.Get(), mFastMove.mStatu, mMyRankNum, mTotalRankNum);
  matchtext::FastMoveAdvance(mFastMove);
}

// --- the controller ---

MatchGroundWndController::MatchGroundWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MatchGroundWnd::Instance();
}

void MatchGroundWndController::ShowWnd(int matchID) {
  mHightestScore = 0;
  mMatchID = matchID;
  MatchManager& m = MatchManager::Instance();
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  // The call can write day and round and still return false, for example after the last open day,
  // so both are set back to 0 here. The next call then asks for the times of the first round.
  if (!m.MatchDayAndRound(matchID, Now(), day, round)) day = round = 0;
  if (!m.MatchDayRoundTime(matchID, day, round, start, end)) start = end = 0;
  mMatchDay = day;
  mMatchRound = round;
  mMatchRoundStartTimestamp = start;
  mMatchRoundEndTimestamp = end;
  // Round and times are stored by now because showing the window opens the ranking panel, whose
  // request uses them. RefreshUpInfo has to follow, as it does nothing while the window is hidden.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  RefreshUpInfo();
}

void MatchGroundWndController::HideWnd() { mWindow->Hide(); }

void MatchGroundWndController::RefreshMyCurScore(std::int64_t curScore) {
  if (!mWindow->isShow()) return;
  // Reset clears the three flags and leaves the other values standing, so the view must read a
  // value only when its flag is set.
  mMsg.Reset();
  mMsg.updateMyCurScore = true;
  mMsg.mMyCurScore = curScore;
  MessageManager::Instance().SendMessage(&mMsg);
}

void MatchGroundWndController::RefreshUpInfo() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateUpInfo = true;
  mMsg.mMatchID = mMatchID;
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(mMatchID);
  // Without match data the type falls back to Gold and the name to an empty string.
  mMsg.mMatchType = data && data->Config ? data->Config->MatchType : EMatchType::Gold;
  mMsg.mMatchName = data && data->Config ? data->Config->Name : std::string();
  MessageManager::Instance().SendMessage(&mMsg);
}

void MatchGroundWndController::GetRankData() {
  // The reply may come after another login or after this controller is gone. The lambda therefore
  // holds the login generation instead of this, and looks the instance up again.
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMatchRankInfo(mMatchID, true, mMatchRoundStartTimestamp, mMatchRound),
      [session](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(session) || !HasInstance()) return;
        Instance().GetRankDataCallback(Params);
      },
      true);
}

void MatchGroundWndController::GetRankDataCallback(const GLOBAL::Params& Params) {
  if (!mWindow->isShow()) return;
  std::optional<WebResponse_GetMatchRankInfoData> data = WebReplyRecord::Read<WebResponse_GetMatchRankInfoData>(Params);
  // A reply that cannot be read is passed on as null, which still draws the places with their
  // rewards.
  RefreshRankData(data ? &*data : nullptr);
}

// Builds one row per rewarded place, then lays the reply's records over them by position. With 10
// places and 3 records, rows 4 to 10 keep their reward but no player; with 50 records, the last 40
// are dropped.
void MatchGroundWndController::RefreshRankData(const WebResponse_GetMatchRankInfoData* data) {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  const MatchManager::MatchDataPtr match = MatchManager::Instance().GetMatchData(mMatchID);
  static const std::vector<Match_Config_RankReward> kNone;
  // Refers into the match's configuration, so match has to stay in scope while the rewards are
  // read. The static empty list serves when there is no configuration.
  const std::vector<Match_Config_RankReward>& rewards =
      match && match->Config ? MatchManager::MatchRankRewards(*match->Config) : kNone;
  const int places = MatchManager::MatchRankRows(rewards);
  if (mMsg.Records.size() < static_cast<std::size_t>(places)) mMsg.Records.resize(static_cast<std::size_t>(places));
  for (int r = 1; r <= places; ++r) {
    MatchGroundWndUpdateMsg::RankInfo& row = mMsg.Records[static_cast<std::size_t>(r - 1)];
    // Rows are reused between replies, so each is cleared before filling; otherwise names from an
    // earlier ranking would stay on places now empty.
    row.Reset();
    row.Rank = r;
    if (std::optional<RewardItemBase> reward = MatchManager::MatchRankReward(rewards, r)) {
      row.RewardType = reward->ItemType;
      row.RewardNum = reward->ItemNum;
    }
  }
  // A player outside the listed places keeps rank 0 but still gets the total from the reply's
  // own-rank record. If a row is theirs, its total replaces that one.
  int myRank = 0;
  std::int64_t myTotal = 0;
  if (data && data->MyRankInfo)
    myTotal = matchtext::Total(data->MyRankInfo->lBaseScore, data->MyRankInfo->lTimeScore, data->MyRankInfo->lVipScore);
  if (data && !data->Records.empty() && places > 0) {
    const std::uint32_t own = PlayerDataGLOBAL::UserID();
    const std::size_t n = std::min(data->Records.size(), static_cast<std::size_t>(places));
    for (std::size_t i = 0; i < n; ++i) {
      const MatchRankInfoBase& rec = data->Records[i];
      MatchGroundWndUpdateMsg::RankInfo& row = mMsg.Records[i];
      row.UserID = rec.dwUserID;
      row.Name = rec.szNickName;
      row.TotalScore = matchtext::Total(rec.lBaseScore, rec.lTimeScore, rec.lVipScore);
      // The first row with the player's id decides; a later duplicate does not change the place.
      if (rec.dwUserID == own && myRank == 0) {
        myRank = row.Rank;
        myTotal = row.TotalScore;
      }
    }
  }
  mMsg.RecordNum = places;
  mMsg.RecordMyRank = myRank;
  mMsg.RecordMyScore = myTotal;
  mMsg.update = true;
  MessageManager::Instance().SendMessage(&mMsg);
  mHightestScore = myTotal;
}

void MatchGroundWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchGroundWnd::BUTTON_GETRANKDATA:
      GetRankData();
      break;
    default:
      break;
  }
}
