/*
 * Decides whether a match reminder is due and runs its sliding banner. ShowWnd refetches the
 * matches, and the callback tests cannon level, round and time before it shows the window and
 * hands it mMsg. OnRefresh then lays out the texts and starts a small state machine that OnUpdate
 * advances by the clock, until the banner has slid out and sends its own close command. The
 * controller's mShowingFlag covers the fetch and the window's isShow the display, so one reminder
 * runs at a time.
 */
#include "match/MatchRemindWndController.h"

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "match/MatchGoldRoomWndController.h"
#include "match/MatchGrandPrixRoomWndController.h"
#include "match/MatchManager.h"
#include "match/MatchResultText.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MatchRemindWnd);
// The bet item types of the slot machine and the gem maze a match reminder closes.
constexpr int GOLD_ITEM = 1;
constexpr int PEARL_ITEM = 6;

double Clock() { return engine::Time::time(); }

// The same limit decides whether the banner appears and whether its button opens the room.
int CannonLimit() { return ZR_ConstantConfigManager::Instance().Const()->MatchCannonLevelLimit; }

std::string HourMinute(std::int64_t timestamp) { return GLOBAL::ToServerTime(timestamp).ToString("HH:mm"); }

}  // namespace

// The placeholder takes the Coin value of the limit's row in the cannon level table, not the level
// number.
const std::string MatchRemindWndController::TEXT_CANNON_LIMIT =
    "ဤနယ္ပယ္အားေသာ့ဖြင့္ရန္ အေျမာက္အဆ {0} လိုအပ္ပါသည္";

MatchRemindWndUpdateMsg::MatchRemindWndUpdateMsg() { major = MSG; }

// --- MatchRemindWnd ---

MatchRemindWnd::MatchRemindWnd() : Window("MatchRemindWnd", EWindowId::MatchRemindWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MatchRemindWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  // Everything else hangs below this node. Without it the lookups are skipped, the references stay
  // empty and no button target is passed.
  engine::GameObject* move = Child("AniMove");
  mAniMove.Reset(move);
  engine::GameObject* time = move ? Child("RecordTime", move) : nullptr;
  engine::GameObject* reward = move ? Child("Reward", move) : nullptr;
  mRecordTime.Reset(time ? time->GetComponent<widgets::UILabel>() : nullptr);
  mRecordTimeLabel1.Reset(time ? Control<widgets::UILabel>("Label1", time) : nullptr);
  mRecordTimeLabel2.Reset(time ? Control<widgets::UILabel>("Label2", time) : nullptr);
  // "Reward" is a label itself and also the parent of the icon and the number, so moving it in
  // OnRefresh carries both along.
  mReward.Reset(reward ? reward->GetComponent<widgets::UILabel>() : nullptr);
  mRewardIcon.Reset(reward ? Control<widgets::UISprite>("Icon", reward) : nullptr);
  mRewardNum.Reset(reward ? Control<widgets::UILabel>("Num", reward) : nullptr);
  mButtons = {SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = BUTTON_CONTINUE;
        SendMessage(&mNotifyMsg);
      },
      move ? Child("GoToBtn", move) : nullptr, true)};
}

void MatchRemindWnd::OnDestroy() {
  mResetDepth1.Reset();
  mAniMove.Reset();
  mRecordTime.Reset();
  mRecordTimeLabel1.Reset();
  mRecordTimeLabel2.Reset();
  mReward.Reset();
  mRewardIcon.Reset();
  mRewardNum.Reset();
  mButtons.clear();
}

void MatchRemindWnd::OnShow() {
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
  // Hidden and idle until OnRefresh: in state 0 OnUpdate moves nothing, so an earlier run's
  // position or state cannot show through.
  matchtext::Active(mAniMove, false);
  mAniMoveStatu = 0;
}

void MatchRemindWnd::SetAniMoveY(float y) {
  engine::GameObject* go = mAniMove.Get();
  if (!go) return;
  engine::Vector3 p = go->GetLocalPosition();
  p.y = y;
  go->SetLocalPosition(p);
}

void MatchRemindWnd::OnRefresh() {
  auto* msg = dynamic_cast<MatchRemindWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->update) return;
  matchtext::Text(mRecordTime, HourMinute(msg->mRoundStartTimestamp) + "~" + HourMinute(msg->mRoundEndTimestamp));
  // The first two parts of the name fill the two labels. A missing part gives an empty text, which
  // clears what the last match left there; further parts are not shown.
  const std::vector<std::string> parts = matchtext::SplitName(msg->mMatchName);
  matchtext::Text(mRecordTimeLabel1, parts.empty() ? std::string() : parts[0]);
  matchtext::Text(mRecordTimeLabel2, parts.size() > 1 ? parts[1] : std::string());
  matchtext::Sprite(mRewardIcon, ZR_ItemTypeConfigManager::GetNormalIcon(msg->mFirstRewardType));
  matchtext::Text(mRewardNum, GLOBAL::NumToShowString(msg->mFirstRewardNum));

  // The labels sit after the times; the line and the reward are centred 110 left of the middle.
  widgets::UILabel* time = mRecordTime.Get();
  widgets::UILabel* label1 = mRecordTimeLabel1.Get();
  widgets::UILabel* label2 = mRecordTimeLabel2.Get();
  widgets::UILabel* num = mRewardNum.Get();
  // Widths are read only now, after the texts are set. With widths of 100, 80 and 60 for the time
  // and the two labels, the labels go to 110 and 192, the line is 252 long and the time label goes
  // to -126 - 110 = -236. The labels are children of the time label, so their x counts from it and
  // they move with it.
  const float label1X = static_cast<float>(matchtext::Width(time) + 10);
  matchtext::SetX(label1, label1X);
  const float label2X = label1X + static_cast<float>(matchtext::Width(label1) + 2);
  matchtext::SetX(label2, label2X);
  matchtext::SetX(time, -(label2X + static_cast<float>(matchtext::Width(label2))) / 2 - 110);
  // The number keeps its place from the layout, and its right edge is the length of the reward
  // line: at 90 and 50 wide that is 140, so the reward goes to -70 - 110 = -180.
  const float numX = num ? num->GetGameObject().GetLocalPosition().x : 0;
  matchtext::SetX(mReward.Get(), -(numX + static_cast<float>(matchtext::Width(num))) / 2 - 110);

  // A refresh restarts the slide from the top, whatever state it was in.
  mAniMoveStatu = 1;
  mAniMoveStartTime = Clock();
  // Moved to the hidden height before it becomes active, so it isn't seen at its old place.
  SetAniMoveY(HIDDEN_Y);
  matchtext::Active(mAniMove, true);
}

void MatchRemindWnd::OnUpdate() {
  const double now = Clock();
  switch (mAniMoveStatu) {
    case 1: {
      // The height follows from the time elapsed, not from steps added per frame, so the frame
      // rate doesn't change the speed. After 0.1 s y is 440; the whole 140 units take about 0.23
      // s.
      const float y = HIDDEN_Y - SLIDE_SPEED * static_cast<float>(now - mAniMoveStartTime);
      if (y <= SHOWN_Y) {
        // A late frame may overshoot, so the height is clamped to the exact end. The hold counts
        // from this frame, not from the computed moment of arrival.
        SetAniMoveY(SHOWN_Y);
        mAniMoveStatu = 2;
        mHoldEndTime = now + HOLD_SECONDS;
      } else {
        SetAniMoveY(y);
      }
      break;
    }
    case 2:
      SetAniMoveY(SHOWN_Y);
      if (now >= mHoldEndTime) {
        mAniMoveStatu = 3;
        // The slide out measures from here; with the old start time the banner would jump straight
        // to its hidden height.
        mAniMoveStartTime = now;
      }
      break;
    case 3: {
      const float y = SHOWN_Y + SLIDE_SPEED * static_cast<float>(now - mAniMoveStartTime);
      if (y >= HIDDEN_Y) {
        SetAniMoveY(HIDDEN_Y);
        // Back to idle before the close command goes out, so the command is sent once per run.
        mAniMoveStatu = 0;
        matchtext::Active(mAniMove, false);
        mNotifyMsg.cmd = BUTTON_CLOSE;
        SendMessage(&mNotifyMsg);
      } else {
        SetAniMoveY(y);
      }
      break;
    }
    default:
      break;
  }
}

// --- MatchRemindWndController ---

MatchRemindWndController::MatchRemindWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MatchRemindWnd::Instance();
}

void MatchRemindWndController::ShowWnd(int matchID) {
  // A second reminder is dropped, not queued, even for another match; accepting it would overwrite
  // mMatchID while the callback still needs it.
  if (mShowingFlag || mWindow->isShow()) return;
  mMatchID = matchID;
  // Set before the fetch: if the callback ran at once, setting it afterwards would leave the flag
  // on and block every later reminder.
  mShowingFlag = true;
  MatchManager::Instance().GetMatchAllData([this](const GLOBAL::Params& Params) { GetMatchAllDataCallback(Params); });
}

void MatchRemindWndController::GetMatchAllDataCallback(const GLOBAL::Params&) {
  // Cleared first, so that each early return below leaves the next reminder free to run.
  mShowingFlag = false;
  if (PlayerDataGLOBAL::ClassicCannonLevel() < CannonLimit()) return;
  MatchManager& manager = MatchManager::Instance();
  const MatchManager::MatchDataPtr data = manager.GetMatchData(mMatchID);
  if (!data || !data->Config) return;
  const std::int64_t now = GameEntry::Instance()->ServerTimeStamp();
  int day = 0, round = 0;
  // Day and round are worked out from the server time after the fetch, not from the moment ShowWnd
  // was called.
  if (!manager.MatchDayAndRound(mMatchID, now, day, round)) return;
  std::int64_t start = 0, end = 0;
  if (!manager.MatchDayRoundTime(mMatchID, day, round, start, end)) return;
  // The end is exclusive: at exactly `end` the round counts as over and no banner appears.
  if (now >= end) return;
  const Match_Config& config = *data->Config;
  const std::optional<RewardItemBase> first = MatchManager::MatchRankReward(MatchManager::MatchRankRewards(config), 1);
  // Kept for OnContinue, which chooses the room window by it.
  mMatchType = config.MatchType;
  // Shown before the data is handed over, since OnShow hides the banner and sets the state to 0,
  // which would cancel a slide already started.
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.update = true;
  mMsg.mMatchID = mMatchID;
  mMsg.mMatchName = config.Name;
  mMsg.mRoundStartTimestamp = start;
  mMsg.mRoundEndTimestamp = end;
  // Without a reward for rank 1, type and count are 0, which also overwrites the values of an
  // earlier reminder.
  mMsg.mFirstRewardType = first ? first->ItemType : 0;
  mMsg.mFirstRewardNum = first ? first->ItemNum : 0;
  mWindow->SetUpdateMsg(&mMsg);
}

void MatchRemindWndController::HideWnd() { mWindow->Hide(); }

bool MatchRemindWndController::IsShow() { return mWindow->isShow(); }

void MatchRemindWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    // Sent by the window itself once the banner has slid out; no button in OnInit sends it.
    case MatchRemindWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case MatchRemindWnd::BUTTON_CONTINUE:
      OnContinue();
      break;
    default:
      break;
  }
}

void MatchRemindWndController::OnClose() {
  mWindow->Hide();
  SoundManager::Instance().PlayWndSound_Close1();
}

void MatchRemindWndController::OnContinue() {
  const int limit = CannonLimit();
  // The level is tested again at the press, against the limit as it is now.
  if (PlayerDataGLOBAL::ClassicCannonLevel() >= limit) {
    GemMazeWndController& maze = GemMazeWndController::Instance();
    // Either bet item may have the window open, so both are asked about before the one HideWnd
    // call.
    if (maze.IsShow(GOLD_ITEM) || maze.IsShow(PEARL_ITEM)) maze.HideWnd();
    KingKongMainWndController& slot = KingKongMainWndController::Instance();
    if (slot.IsShow(GOLD_ITEM) || slot.IsShow(PEARL_ITEM)) slot.HideWnd();
    // Every type other than Gold opens the grand prix room.
    if (mMatchType == EMatchType::Gold)
      MatchGoldRoomWndController::Instance().ShowWnd(mMatchID, nullptr);
    else
      MatchGrandPrixRoomWndController::Instance().ShowWnd(mMatchID, nullptr);
    // Hides directly instead of through OnClose, so no close sound plays as the room opens.
    HideWnd();
    return;
  }
  // Below the limit the banner is not hidden and runs on to its normal end. If the table has no
  // row for the limit, no message appears.
  const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(limit);
  if (!row) return;
  SysMessageWndController::Instance().ShowNormalMsg1(engine::StringFormat::Format(TEXT_CANNON_LIMIT, {row->Coin}),
                                                     nullptr, true, nullptr);
}
