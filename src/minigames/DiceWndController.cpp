/*
 * Links the dice window to the room server and the room's music. Button messages arrive in
 * HandleMessage and become bet requests, the server's answer enters through SetBetResult, and both
 * the opening data and the result reach the window in the one shared mMsg. The last guess stays in
 * mChooseResult between request and answer, because the answer is read against it.
 */
#include "minigames/DiceWndController.h"

#include <utility>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayPhase.h"
#include "tables/ZR_ConstantConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::DiceWnd);
constexpr int BET_WIN = 1;
constexpr int BET_LOSE = 2;
constexpr int GUESS_HIGH = 1;
constexpr float WIN_ANI_SECONDS = 5.65f;
constexpr float LOSE_ANI_SECONDS = 2.7f;

int MaxDiceCount() { return ZR_ConstantConfigManager::Instance().Const()->MaxDiceCount; }

}  // namespace

DiceWndController::DiceWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &DiceWnd::Instance();
}

bool DiceWndController::IsShow() { return mWindow->isShow(); }

void DiceWndController::ShowWnd(std::int64_t startScore, int curCount, int curDiceNum, GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mChooseResult = -1;
  mWindow->Show();
  // Reset lowers just the two update flags and leaves the other fields with their old values, so
  // the fields for the opening are written before updateForShow is raised.
  mMsg.Reset();
  mMsg.mCount = engine::StringFormat::Format("{0}/{1}", {curCount, MaxDiceCount()});
  mMsg.mRewardScore = startScore;
  mMsg.mDiceNum = curDiceNum;
  mMsg.updateForShow = true;
  HandleMessage(&mMsg);
  SoundManager::Instance().PauseBGM();
}

void DiceWndController::SetBetResult(const CMD_S_DiceFish_Bet& data) {
  // An answer that arrives after the window was closed is dropped.
  if (!IsShow()) return;
  const bool high = mChooseResult == GUESS_HIGH;
  mMsg.Reset();
  if (data.iBetResult == BET_WIN) {
    mMsg.mResultAniName = high ? "Win1" : "Win2";
    // The face has to agree with guess and outcome: a high guess draws from Range(4, 7) when it
    // wins and from Range(1, 4) when it loses, a low guess the other way round.
    mMsg.mDiceNum = high ? engine::Random::Range(4, 7) : engine::Random::Range(1, 4);
    mMsg.mResultAniTime = WIN_ANI_SECONDS;
  } else if (data.iBetResult == BET_LOSE) {
    mMsg.mResultAniName = high ? "Lose1" : "Lose2";
    mMsg.mDiceNum = high ? engine::Random::Range(1, 4) : engine::Random::Range(4, 7);
    mMsg.mResultAniTime = LOSE_ANI_SECONDS;
  } else {
    return;
  }
  mMsg.mResultIndex = data.iBetResult;
  // A bet value of 500 with bet count 2 goes to the window as score 1000 and round 3.
  mMsg.mRewardScore = SaturatingMul(data.lBetValue, std::int64_t{2});
  mMsg.mResultRound = SaturatingAdd(data.iBetCount, 1);
  mMsg.updateForPlay = true;
  HandleMessage(&mMsg);
}

void DiceWndController::HideWnd() { mWindow->Hide(); }

void DiceWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case DiceWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case DiceWnd::BUTTON_CHOOSERESULT:
      OnResult(msg->arg1);
      break;
    case DiceWnd::BUTTON_EXIT:
      OnExit();
      break;
    default:
      break;
  }
}

void DiceWndController::OnResult(int chooseResult) {
  mChooseResult = chooseResult;
  RoomSocketManager::Instance().Request_CMD_C_DiceFish_Bet(chooseResult);
}

void DiceWndController::OnExit() {
  RoomSocketManager::Instance().Request_CMD_C_DiceFish_Bet(0);
  OnClose();
}

void DiceWndController::OnClose() {
  HideWnd();
  if (mCallback) {
    // Runs a copy, since a callback that opens the next game through ShowWnd replaces mCallback
    // during the call.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  }
  SoundManager::Instance().PlayWndSound_Close1();
  // Balances the PauseBGM of ShowWnd; HideWnd alone leaves the music paused.
  SoundManager::Instance().UnPauseBGM();
  RoomPlayPhase::Instance().DiceFinished();
}
