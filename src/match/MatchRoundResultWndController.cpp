/*
 * Shows the player's scores, rank and reward for one finished match round, together with the
 * round's champion. Opening a round shows a blanked window at once and requests that round's
 * ranking; the reply is reduced to one update message, which the window draws. The view only fills
 * widgets and reports clicks, while the controller does the lookups, sends the request and decides
 * what closing does. Both talk through the message manager, so the window must be shown before a
 * reply can be drawn.
 */
#include "match/MatchRoundResultWndController.h"

#include <utility>

#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MatchResultText.h"
#include "match/MatchSignUpFlow.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/PanelPath.h"

namespace {

// Shared by the update message and the window's click message, so both reach the one handler
// registered for it; cmd tells them apart there.
constexpr int MSG = static_cast<int>(EGameMsg::MatchRoundResultWnd);

using matchtext::Active;
using matchtext::Text;
using panelpath::Comp;
using panelpath::Obj;

// The match day of a round's start. A round starting exactly at the match's day-0 midnight
// is on day 0 (MatchDay counts only moments after it).
int RoundDay(int matchID, std::int64_t start) {
  MatchManager& m = MatchManager::Instance();
  const int day = m.MatchDay(matchID, start);
  if (day >= 0) return day;
  // Reached only with a negative day. It becomes 0 when the start equals the match's base
  // timestamp exactly; with no match data, config or base, the negative day goes back to the
  // caller unchanged.
  const MatchManager::MatchDataPtr data = m.GetMatchData(matchID);
  if (!data || !data->Config) return day;
  const std::optional<std::int64_t> base = MatchManager::BaseTimestamp(*data->Config);
  return base && start == *base ? 0 : day;
}

}  // namespace

MatchRoundResultWndUpdateMsg::MatchRoundResultWndUpdateMsg() { major = MSG; }

// --- the view ---

MatchRoundResultWnd::MatchRoundResultWnd() : Window("MatchRoundResultWnd", EWindowId::MatchRoundResultWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MatchRoundResultWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Obj(root, "AniMove");
  engine::GameObject* my = Obj(root, "MyInfo");
  mTotalScore.Reset(Comp<widgets::UILabel>(my, "HightestScore/Num"));
  mVIPScore.Reset(Comp<widgets::UILabel>(my, "VIPScore/Num"));
  mTimeScore.Reset(Comp<widgets::UILabel>(my, "TimeScore/Num"));
  mRank.Reset(Comp<widgets::UILabel>(my, "Rank/Rank"));
  mRankNone.Reset(Obj(my, "Rank/None"));
  mRewardNone.Reset(Obj(my, "Reward/None"));
  mRewardItem.Reset(Obj(my, "Reward/Item"));
  mRewardIcon.Reset(Comp<widgets::UISprite>(my, "Reward/Item/Icon"));
  mRewardNum.Reset(Comp<widgets::UILabel>(my, "Reward/Item/Num"));
  engine::GameObject* champion = Obj(ani, "ChampionInfo");
  mFirstHeadIcon.Reset(Comp<widgets::UISprite>(champion, "HeadIcon"));
  mFirstVIPLevel.Reset(Comp<widgets::UILabel>(champion, "VIPLevel"));
  mFirstNickName.Reset(Comp<widgets::UILabel>(champion, "NickName"));
  mFirstNone.Reset(Obj(champion, "None"));
  mFirstRewardBg.Reset(Comp<widgets::UISprite>(champion, "Reward/Bg"));
  mFirstRewardIcon.Reset(Comp<widgets::UISprite>(champion, "Reward/GoldIcon"));
  mFirstRewardLabel.Reset(Comp<widgets::UILabel>(champion, "Reward/Label"));
  // The close and OK buttons share this handler. It only sends the command; hiding and the
  // follow-up steps are left to the controller's OnClose.
  auto close = [this](engine::GameObject&) {
    mNotifyMsg.cmd = BUTTON_CLOSE;
    SendMessage(&mNotifyMsg);
  };
  mButtons = {SetupClickButton(close, Obj(ani, "CloseBtn"), true), SetupClickButton(close, Obj(my, "OKBtn"), true)};
}

void MatchRoundResultWnd::OnDestroy() { mButtons.clear(); }

// Clears the previous round's texts and marks, since the ranking arrives only after the window is
// up. The "None" marks are hidden too, so a pending reply doesn't read as "no rank" or "no
// champion".
void MatchRoundResultWnd::OnShow() {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
  Text(mTotalScore, "");
  Text(mVIPScore, "");
  Text(mTimeScore, "");
  Text(mRank, "");
  Active(mRankNone, false);
  Active(mRewardNone, false);
  Active(mRewardItem, false);
  Active(mFirstHeadIcon, false);
  Active(mFirstVIPLevel, false);
  Active(mFirstNickName, false);
  Active(mFirstNone, false);
  Text(mFirstRewardLabel, "");
}

void MatchRoundResultWnd::OnRefresh() {
  auto* msg = dynamic_cast<MatchRoundResultWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->update) return;
  Text(mTotalScore, GLOBAL::NumToShowString(msg->mTotalScore));
  Text(mVIPScore, GLOBAL::NumToShowString(msg->mVIPScore));
  Text(mTimeScore, GLOBAL::NumToShowString(msg->mTimeScore));
  // Ranks count from 1; the controller leaves 0 when the player is not among the records.
  if (msg->mMyRank < 1) {
    Active(mRankNone, true);
    Text(mRank, "");
  } else {
    Active(mRankNone, false);
    Text(mRank, matchtext::Bold(msg->mMyRank));
  }
  // Both values must be at least 1: type 1 with number 0 still shows the "None" mark instead of an
  // item.
  if (msg->mRewardType >= 1 && msg->mRewardNum >= 1) {
    matchtext::Sprite(mRewardIcon, ZR_ItemTypeConfigManager::GetNormalIcon(msg->mRewardType));
    Text(mRewardNum, "X" + GLOBAL::NumToShowString(msg->mRewardNum));
    Active(mRewardItem, true);
    Active(mRewardNone, false);
  } else {
    Active(mRewardNone, true);
    Active(mRewardItem, false);
  }
  // 0xFFFFFFFF is the "no player" id that Refresh sets before it looks at the records, so an empty
  // ranking shows the champion's "None" mark.
  const bool champion = msg->mFirstUserID != 0xFFFFFFFF;
  if (champion) {
    matchtext::Sprite(mFirstHeadIcon, PlayerDataGLOBAL::GetHeadIcon(msg->mFirstFaceID));
    Text(mFirstVIPLevel, "VIP" + std::to_string(msg->mFirstVIPLevel));
    LanguageChooseWndController::SetNickName(msg->mFirstNickName, mFirstNickName.Get(), false);
  }
  Active(mFirstHeadIcon, champion);
  Active(mFirstVIPLevel, champion);
  Active(mFirstNickName, champion);
  Active(mFirstNone, !champion);
  matchtext::ChampionReward(mFirstRewardBg.Get(), mFirstRewardIcon.Get(), mFirstRewardLabel.Get(),
                            msg->mFirstRewardType, msg->mFirstRewardNum);
}

// --- the controller ---

MatchRoundResultWndController::MatchRoundResultWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MatchRoundResultWnd::Instance();
}

// For callers that know the round's start: the match day is derived from it, and the same start is
// the time sent with the request.
void MatchRoundResultWndController::ShowWnd(int matchID, std::int64_t roundStartTimestamp, int session,
                                            GLOBAL::Callback callback) {
  Open(matchID, RoundDay(matchID, roundStartTimestamp), session, roundStartTimestamp, std::move(callback));
}

void MatchRoundResultWndController::ShowWnd(int matchID, int day, int session, std::int64_t roundEndTimestamp,
                                            GLOBAL::Callback callback) {
  // The ranking is kept under the day the round started on: asked by the round's start, as
  // in the room (the end of a round that reaches midnight names the next day).
  std::int64_t start = 0, end = 0;
  // The end passed in is sent only when the round's times can't be found.
  const std::int64_t stamp =
      MatchManager::Instance().MatchDayRoundTime(matchID, day, session, start, end) ? start : roundEndTimestamp;
  Open(matchID, day, session, stamp, std::move(callback));
}

void MatchRoundResultWndController::Open(int matchID, int day, int session, std::int64_t stamp,
                                         GLOBAL::Callback callback) {
  // Removes the pushed result stored for this same match, day and session, as this window is now
  // presenting it.
  MatchManager::Instance().RemoveResultPushData(matchID, day, session);
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The reply may come after a logout or a new login. The lambda therefore keeps the login
  // generation instead of this, and reaches the controller only if that session still holds and
  // the instance exists.
  const std::uint64_t login = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMatchRankInfo(matchID, false, stamp, session),
      [login](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(login) || !HasInstance()) return;
        Instance().GetRankDataCallback(Params);
      },
      true);
}

bool MatchRoundResultWndController::IsShow() { return mWindow->isShow(); }

// Hides only: the callback and the return to the lobby belong to OnClose.
void MatchRoundResultWndController::HideWnd() { mWindow->Hide(); }

void MatchRoundResultWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchRoundResultWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

// A reply that arrives after the window was hidden is dropped. One that can't be read closes the
// window just as the button would, callback included.
void MatchRoundResultWndController::GetRankDataCallback(const GLOBAL::Params& Params) {
  if (!mWindow->isShow()) return;
  std::optional<WebResponse_GetMatchRankInfoData> data = WebReplyRecord::Read<WebResponse_GetMatchRankInfoData>(Params);
  if (!data) {
    OnClose();
    return;
  }
  Refresh(&*data);
}

// The message object is reused for each round, so every value is reset before filling; otherwise a
// round without an own row or champion would show the last one's. Null data keeps the resets and
// draws an empty result.
void MatchRoundResultWndController::Refresh(const WebResponse_GetMatchRankInfoData* data) {
  if (!mWindow->isShow()) return;
  mMsg.update = false;
  mMsg.mTotalScore = mMsg.mVIPScore = mMsg.mTimeScore = 0;
  mMsg.mMyRank = 0;
  mMsg.mRewardType = 0;
  mMsg.mRewardNum = 0;
  mMsg.mFirstUserID = 0xFFFFFFFF;
  mMsg.mFirstFaceID = 0;
  mMsg.mFirstNickName.clear();
  mMsg.mFirstVIPLevel = 0;
  mMsg.mFirstRewardType = 0;
  mMsg.mFirstRewardNum = 0;
  if (data) {
    // Without the own row the scores read as 0.
    if (const std::optional<MatchRankInfoBase>& me = data->MyRankInfo) {
      // Reply scores are divided by 100 for display: 12300 is passed on as 123.
      mMsg.mTotalScore = matchtext::Total(me->lVipScore, me->lTimeScore, me->lBaseScore) / 100;
      mMsg.mVIPScore = me->lVipScore / 100;
      mMsg.mTimeScore = me->lTimeScore / 100;
    }
    if (!data->Records.empty()) {
      const std::uint32_t own = PlayerDataGLOBAL::UserID();
      for (std::size_t i = 0; i < data->Records.size(); ++i) {
        const MatchRankInfoBase& rec = data->Records[i];
        if (rec.dwUserID != own) continue;
        // The rank is the position in the records, so their order matters: index 2 gives rank 3.
        // Scores come from MyRankInfo instead, so a player missing from the records can have
        // scores but no rank or reward.
        mMsg.mMyRank = static_cast<int>(i + 1);
        if (rec.Reward) {
          mMsg.mRewardType = rec.Reward->ItemType;
          mMsg.mRewardNum = rec.Reward->ItemNum;
        }
        break;
      }
      // The first record is taken as the champion, also when it is the player's own.
      const MatchRankInfoBase& first = data->Records.front();
      mMsg.mFirstUserID = first.dwUserID;
      mMsg.mFirstFaceID = first.iFaceID;
      mMsg.mFirstNickName = first.szNickName;
      mMsg.mFirstVIPLevel = first.iVipLevel;
      if (first.Reward) {
        mMsg.mFirstRewardType = first.Reward->ItemType;
        mMsg.mFirstRewardNum = first.Reward->ItemNum;
      }
    }
  }
  // Set only once all values are in place, because OnRefresh ignores a message without it.
  mMsg.update = true;
  MessageManager::Instance().SendMessage(&mMsg);
}

// The callback runs first, while the window is still shown. A ground id of 1 or more means the
// player is still in a room, which is left for the lobby last.
void MatchRoundResultWndController::OnClose() {
  if (mCallback) mCallback(GLOBAL::Params{false});
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
  if (RoomPlayPhase::Instance().mGroundID >= 1) matchflow::LeaveRoomToLobby();
}
