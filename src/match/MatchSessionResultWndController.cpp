/*
 * Shows the outcome of a finished session as a timed sequence: an over-effect, then the session
 * info, then, for a ranked player who reached the round's best, a rank-change effect. The
 * controller stores the session's figures and either fills the message at once or first asks the
 * server for the ranking. The view turns that message into texts and starts the sequence, which
 * OnUpdate moves forward by the clock. The two buttons return to the controller as messages, to
 * leave for the lobby or to sign up again.
 */
#include "match/MatchSessionResultWndController.h"

#include <algorithm>

#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "match/MatchGroundWndController.h"
#include "match/MatchManager.h"
#include "match/MatchSignUpFlow.h"
#include "match/MatchWaitResultWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "tasks/TaskWndController.h"
#include "widgets/UIEventListener.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MatchSessionResultWnd);

using matchtext::Active;
using matchtext::Text;
using panelpath::Comp;
using panelpath::Obj;

double Clock() { return engine::Time::time(); }

// The caption placed left of its value so the pair is centred: x = -(value x + value width) / 2.
void Centre(widgets::UILabel* caption, widgets::UILabel* value) {
  // The value is a child of the caption, so its x is measured from the caption. A value at x 60
  // with width 40 ends at 100, and the caption moves to -50. The value's text must be set first,
  // because the width depends on it.
  if (!caption || !value) return;
  const float x = value->GetGameObject().GetLocalPosition().x;
  matchtext::SetX(caption, -(x + static_cast<float>(value->GetWidth())) / 2);
}

}  // namespace

MatchSessionResultWndUpdateMsg::MatchSessionResultWndUpdateMsg() { major = MSG; }

// --- the view ---

MatchSessionResultWnd::MatchSessionResultWnd() : Window("MatchSessionResultWnd", EWindowId::MatchSessionResultWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MatchSessionResultWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mSessionInfo.Reset(Obj(root, "SessionInfo"));
  engine::GameObject* ani = Obj(root, "SessionInfo/AniMove");
  mLabel2.Reset(Comp<widgets::UILabel>(ani, "Label2"));
  mAdditionPercent.Reset(Comp<widgets::UILabel>(ani, "Label2/AdditionPercent"));
  mScore1.Reset(Comp<widgets::UILabel>(ani, "Score1"));
  mScore2.Reset(Comp<widgets::UILabel>(ani, "Score2"));
  mScore3.Reset(Comp<widgets::UILabel>(ani, "Score3"));
  mNextAdditionLabel.Reset(Comp<widgets::UILabel>(ani, "NextAddition/Label"));
  mNextAddition.Reset(Comp<widgets::UILabel>(ani, "NextAddition/Label/Addition"));
  mHightestLabel.Reset(Comp<widgets::UILabel>(ani, "HightestScore/Label"));
  mHightest.Reset(Comp<widgets::UILabel>(ani, "HightestScore/Label/Addition"));
  mLessSignCount.Reset(Comp<widgets::UILabel>(ani, "LessSignInCount/Label"));
  engine::GameObject* signUp = Obj(ani, "SignUpBtn");
  mFreeTips.Reset(Obj(signUp, "FreeTips"));
  mTips.Bind(Obj(signUp, "Tips"));
  mOverEffect.Reset(Obj(root, "OverEffect"));
  engine::GameObject* rankChange = Obj(root, "RankChangeEffect");
  mRankChangeEffect.Reset(rankChange);
  mRankChangeNum.Reset(Comp<widgets::UILabel>(rankChange, "AniMove/Num"));
  // Reacts to the press itself, not to a completed click.
  if (engine::GameObject* mask = Obj(rankChange, "Mask")) {
    widgets::UIEventListener::Get(*mask).mOnPress = [this](engine::GameObject&, bool pressed) {
      if (pressed) OnMaskPress();
    };
  }
  mButtons = {
      SetupClickButton(
          [this](engine::GameObject&) {
            mNotifyMsg.cmd = BUTTON_CONTINUE;
            SendMessage(&mNotifyMsg);
          },
          Obj(ani, "ContinueBtn"), true),
      SetupClickButton(
          [this](engine::GameObject&) {
            mNotifyMsg.cmd = BUTTON_SIGNUP;
            SendMessage(&mNotifyMsg);
          },
          signUp, true),
  };
}

void MatchSessionResultWnd::OnDestroy() { mButtons.clear(); }

// Sets all three parts on each call, so a part not asked for is hidden. OnUpdate bypasses it where
// the rank-change effect has to lie over the session info.
void MatchSessionResultWnd::ShowPhase(bool over, bool info, bool rankChange) {
  Active(mOverEffect, over);
  Active(mSessionInfo, info);
  Active(mRankChangeEffect, rankChange);
}

void MatchSessionResultWnd::OnShow() {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
  // State 0 stops OnUpdate, and with every part hidden the window stays blank until OnRefresh gets
  // a filled message. While a ranking is being fetched, that lasts until the reply.
  mStatu = 0;
  ShowPhase(false, false, false);
}

void MatchSessionResultWnd::OnRefresh() {
  auto* msg = dynamic_cast<MatchSessionResultWndUpdateMsg*>(refreshMsg());
  // Fill clears the flag and its callers set it once the rank is settled, so a half-filled message
  // isn't drawn.
  if (!msg || !msg->update) return;
  Text(mAdditionPercent, matchtext::Percent(msg->mAdditionPercent));
  Centre(mLabel2.Get(), mAdditionPercent.Get());
  Text(mScore1, GLOBAL::NumToShowString(msg->mBaseScore / 100));
  Text(mScore2, GLOBAL::NumToShowString(msg->mAdditionScore / 100));
  // Added before dividing, so the total can exceed the sum of the two numbers shown: 150 and 150
  // appear as 1 and 1, but the total as 3.
  Text(mScore3, GLOBAL::NumToShowString(matchtext::Total(msg->mBaseScore, msg->mAdditionScore) / 100));
  Text(mNextAddition, matchtext::Percent(msg->mNextAdditionPercent));
  Centre(mNextAdditionLabel.Get(), mNextAddition.Get());
  Text(mHightest, GLOBAL::NumToShowString(msg->mHightestScore / 100));
  Centre(mHightestLabel.Get(), mHightest.Get());
  // Both the item type and the amount must be at least 1; otherwise the free mark replaces the
  // price.
  const bool price = msg->mConsumeItemType >= 1 && msg->mConsumeItemNum >= 1;
  if (price) mTips.Set(msg->mConsumeItemType, msg->mConsumeItemNum);
  Active(mTips.mGo, price);
  Active(mFreeTips, !price);
  Text(mLessSignCount, std::to_string(msg->mLessSignCount));
  Text(mRankChangeNum, std::to_string(msg->mRank));
  // Starts one of two sequences. From a start at time T, state 1 brings the session info at T + 2
  // and ends there. State 50 brings the info at T + 2, the rank effect at T + 3 and its end at T +
  // 6. Each step waits for the first update at or after its time, so slow frames push the later
  // steps back.
  mStatu = msg->mShowRankChangeFlag ? 50 : 1;
  mStatuEndTime = Clock() + 2;
  ShowPhase(true, false, false);
}

void MatchSessionResultWnd::OnUpdate() {
  const double now = Clock();
  // One step at most is taken per update, and state 0 ignores the end time.
  if (mStatu == 0 || now < mStatuEndTime) return;
  switch (mStatu) {
    case 1:
      mStatu = 0;
      ShowPhase(false, true, false);
      mStatuEndTime = now + 2;
      break;
    case 50:
      mStatu = 51;
      ShowPhase(false, true, false);
      mStatuEndTime = now + 1;
      break;
    case 51:
      mStatu = 52;
      // Only the effect is switched on; the session info stays visible beneath it and remains when
      // the effect ends.
      Active(mRankChangeEffect, true);
      mStatuEndTime = now + 3;
      break;
    case 52:
      mStatu = 0;
      Active(mRankChangeEffect, false);
      mStatuEndTime = now + 2;
      break;
    default:
      break;
  }
}

void MatchSessionResultWnd::OnMaskPress() {
  // Presses outside the effect's own state are ignored, so they can't cut the earlier steps short.
  // A valid press ends in the same state as the timeout.
  if (mStatu != 52) return;
  mStatu = 0;
  Active(mRankChangeEffect, false);
}

// --- the controller ---

MatchSessionResultWndController::MatchSessionResultWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MatchSessionResultWnd::Instance();
}

void MatchSessionResultWndController::ShowWnd(int matchID, std::int64_t roundStartTimestamp, int round,
                                              int additionPercent, std::int64_t baseScore, std::int64_t additionScore,
                                              std::int64_t hightestScore) {
  mMatchID = matchID;
  mRoundStartTimestamp = roundStartTimestamp;
  mRound = round;
  mAdditionPercent = additionPercent;
  mBaseScore = baseScore;
  mAdditionScore = additionScore;
  // Takes the higher of the caller's best and the one the match ground holds, so the popup doesn't
  // show less than the ground's value.
  mHightestScore = std::max(hightestScore, MatchGroundWndController::Instance().mHightestScore);
  // Show comes before the message is sent, because OnShow resets the state and hides every part;
  // in the other order it would wipe the sequence just started.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // Strictly greater, so equalling the best counts as reaching it. With a session total of 3300, a
  // best of 3500 is shown at once without a rank, while a best of 3300 asks for the ranking.
  if (mHightestScore > matchtext::Total(baseScore, additionScore)) {
    Fill();
    mMsg.update = true;
    MessageManager::Instance().SendMessage(&mMsg);
    MatchWaitResultWndController::Instance().HideWnd();
    return;
  }
  // Remembers the login that made the request. A reply arriving under another login, or after the
  // controller is gone, is dropped instead of changing the new session's windows.
  const std::uint64_t login = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMatchRankInfo(matchID, true, roundStartTimestamp, round),
      [login](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(login) || !HasInstance()) return;
        Instance().GetRankDataCallback(Params);
      },
      true);
}

bool MatchSessionResultWndController::IsShow() { return mWindow->isShow(); }

void MatchSessionResultWndController::HideWnd() { mWindow->Hide(); }

void MatchSessionResultWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchSessionResultWnd::BUTTON_CONTINUE:
      OnExit();
      break;
    case MatchSessionResultWnd::BUTTON_SIGNUP:
      OnSignUp();
      break;
    default:
      break;
  }
}

// Leaves the update flag off for the caller to set. The message is reused between sessions, so the
// rank and next sign-up fields are reset before the early return; otherwise a match no longer
// listed would show the previous one's price.
void MatchSessionResultWndController::Fill() {
  MatchManager& m = MatchManager::Instance();
  const MatchManager::MatchDataPtr data = m.GetMatchData(mMatchID);
  mMsg.update = false;
  mMsg.mAdditionPercent = mAdditionPercent;
  mMsg.mBaseScore = mBaseScore;
  mMsg.mAdditionScore = mAdditionScore;
  mMsg.mHightestScore = mHightestScore;
  mMsg.mShowRankChangeFlag = false;
  mMsg.mRank = 0;
  // A match gone from the list: no addition, no price, no sign-up left.
  mMsg.mNextAdditionPercent = 0;
  mMsg.mConsumeItemType = 0;
  mMsg.mConsumeItemNum = 0;
  mMsg.mLessSignCount = 0;
  if (!data || !data->Config) return;
  // The price and the sign-ups left both follow from this count: a limit of 10 with 3 used leaves
  // 7.
  const int signedCount = m.MatchSignedCount(mMatchID);
  if (std::optional<RewardItemBase> consume = MatchManager::SignConsume(*data->Config, signedCount)) {
    mMsg.mConsumeItemType = consume->ItemType;
    mMsg.mConsumeItemNum = consume->ItemNum;
  }
  // The next sign-up's bonus joins the sign-up addition and the VIP addition, both in tenths of a
  // percent.
  mMsg.mNextAdditionPercent = SaturatingAdd(m.SignAddition(data), m.VIPAddition(data));
  mMsg.mLessSignCount = SaturatingSub(data->Config->SignLimit, signedCount);
}

void MatchSessionResultWndController::GetRankDataCallback(const GLOBAL::Params& Params) {
  // The wait popup closes before any check, so it goes away even if this window was hidden
  // meanwhile or the reply can't be read.
  MatchWaitResultWndController::Instance().HideWnd();
  if (!mWindow->isShow()) return;
  std::optional<WebResponse_GetMatchRankInfoData> data = WebReplyRecord::Read<WebResponse_GetMatchRankInfoData>(Params);
  if (!data) {
    // Without a ranking the parts are still hidden, including the one holding the buttons, so
    // staying would leave the player nothing to press.
    OnExit();
    return;
  }
  Fill();
  const std::uint32_t own = PlayerDataGLOBAL::UserID();
  for (std::size_t i = 0; i < data->Records.size(); ++i) {
    // The rank is the record's position counted from 1, so index 0 is rank 1. A player not in the
    // list keeps the flag off and gets the short sequence without the effect.
    if (data->Records[i].dwUserID != own) continue;
    mMsg.mRank = static_cast<int>(i + 1);
    mMsg.mShowRankChangeFlag = true;
    break;
  }
  mMsg.update = true;
  MessageManager::Instance().SendMessage(&mMsg);
}

// Shared by the continue button and a failed ranking request.
void MatchSessionResultWndController::OnExit() {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
  matchflow::LeaveRoomToLobby();
}

void MatchSessionResultWndController::OnSignUp() {
  MatchManager& m = MatchManager::Instance();
  // The checks run before the waiting display appears, so a refused sign-up or a price the player
  // can't pay ends here without a request.
  if (!m.IsMatchCanSign(mMatchID, true)) return;
  const MatchManager::MatchDataPtr data = m.GetMatchData(mMatchID);
  if (!data || !data->Config) return;
  if (std::optional<RewardItemBase> consume = MatchManager::SignConsume(*data->Config, m.MatchSignedCount(mMatchID)))
    if (matchflow::PriceShort(consume->ItemType, consume->ItemNum)) return;
  matchflow::ShowRequestWaiting();
  RoomPlayPhase::Instance().mGroundID = 1;
  const std::uint64_t login = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_MatchSignIn(mMatchID, false),
      [login](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(login) || !HasInstance()) return;
        Instance().OnSignUpCallback(Params);
      },
      true);
}

void MatchSessionResultWndController::OnSignUpCallback(const GLOBAL::Params& Params) {
  // Taken down first, so an unreadable or refused reply doesn't leave the waiting display on
  // screen.
  matchflow::HideWaiting();
  std::optional<WebResponse_MatchSignInData> reply = WebReplyRecord::Read<WebResponse_MatchSignInData>(Params);
  if (!reply) return;
  if (!matchflow::BookSignUp(*reply)) return;
  // Uses the match named in the reply, not mMatchID, which a later ShowWnd may have changed while
  // the request was under way.
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(reply->MatchID);
  TaskWndController::Instance().GotoGround(data->Config->GroundID, nullptr);
  MatchManager::Instance().SignUpSuccess2ResultPush(reply->MatchID);
}
