/*
 * Runs a timed box round against the server: an intro, a countdown in which presses and shakes
 * count as hits, then the final number and the reward. The window asks the server to start and
 * reports hits and the reward to its controller, which requests the shakes and turns the server's
 * new totals into updates. mAniStatu separates intro (0) from play (1); mStatu goes from counting
 * (1) over the last number change (2) and a pause (3) to done (4). One message object carries the
 * updates, so each sender resets it before setting its flag.
 */
#include "minigames/MysteriousBoxWnd.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/SoundManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayPhase.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MysteriousBoxWnd);
constexpr int EFFECT_ID_BASE = 37;

float Now() { return static_cast<float>(engine::Time::time()); }

bool ValidItem(const tagItemData& item) { return item.iItemType > 0 && item.iCount > 0; }

}  // namespace

// --- MysteriousBoxWndUpdateMsg ---

MysteriousBoxWndUpdateMsg::MysteriousBoxWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- MysteriousBoxWnd ---

MysteriousBoxWnd::MysteriousBoxWnd() : Window("MysteriousBoxWnd", EWindowId::MysteriousBoxWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MysteriousBoxWnd::OnInit() {
  using panelpath::Under;
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mCover.Reset(Child("Cover"));
  engine::GameObject* move = Child("AniMove");
  engine::GameObject* count = Under(move, "DaoJiShi");
  mCountTime.Reset(Under<widgets::UILabel>(count, "DaoJiShiShuZi"));
  mCurNum.Reset(Under<widgets::UILabel>(Under(move, "JinBi"), "Num"));
  mHitBtnObj.Reset(Under(move, "HitBtn"));
  mHitBtn = SetupClickButton([this](engine::GameObject&) { OnHitPress(); }, mHitBtnObj.Get(), true);
  mJJSk_liaotianpaopao_0.Reset(Under(move, "JJSk_liaotianpaopao_0"));
  mkuan_dian.Reset(Under(move, "kuan_dian"));
  engine::GameObject* gold = Under(move, "luojinlizi");
  mesteriousboxwndgolddown.Reset(gold ? gold->GetComponent<zr_mesteriousboxwndgolddown>() : nullptr);
  mGoldDownEffectInitObj.Reset(Under(gold, "luojin_lizi1"));
  // Only a template: StartGoldDown copies it and activates the copies, the object itself stays
  // inactive.
  panelpath::SetActive(mGoldDownEffectInitObj, false);
}

void MysteriousBoxWnd::OnDestroy() {
  mRootPanel.Reset();
  mCover.Reset();
  mCountTime.Reset();
  mCurNum.Reset();
  mHitBtnObj.Reset();
  mHitBtn.reset();
  mJJSk_liaotianpaopao_0.Reset();
  mkuan_dian.Reset();
  mesteriousboxwndgolddown.Reset();
  mGoldDownEffectInitObj.Reset();
  mGoldDownEffects.clear();
}

void MysteriousBoxWnd::ShowHints(bool on) {
  panelpath::SetActive(mJJSk_liaotianpaopao_0, on);
  panelpath::SetActive(mkuan_dian, on);
}

void MysteriousBoxWnd::ShowNum() {
  if (widgets::UILabel* label = mCurNum.Get()) label->SetText(engine::StringFormat::Format("{0}", mJackpotCurNum));
}

void MysteriousBoxWnd::OnShow() {
  const float now = Now();
  mNextHitTime = 0;
  mAniStatu = 0;
  mAniStatuEndTime = now + INTRO_SECONDS;
  ShowHints(false);
  for (auto& effect : mGoldDownEffects) {
    effect->mShowFlag = false;
    panelpath::SetActive(effect->mGo, false);
  }
  panelpath::SetActive(mCurNum.Get() ? mCurNum.Get()->GetGameObjectPtr() : nullptr, false);
  panelpath::SetActive(mHitBtnObj, false);
  mLastSecond = 0;
  mStatu = 0;
  mJackpotMoveStatu = 0;
  mPreViousAccY = mCurrentAccY = mDAccY = 0;
  mWaitingEnd = false;
  RefreshCountTime(DEFAULT_COUNT_SECOND);
  if (zr_mesteriousboxwndgolddown* sounds = mesteriousboxwndgolddown.Get()) sounds->WindowShown();
  // Paired with UnPauseBGM in the controller's HideWnd, which is why closing goes through the
  // controller.
  SoundManager::Instance().PauseBGM();
  panelpath::SetActive(mCover, true);
  mCountSecond = DEFAULT_COUNT_SECOND;
  if (widgets::UIPanel* panel = mRootPanel.Get()) panel->SetSortingOrder(depth() * 100);
}

void MysteriousBoxWnd::RefreshCountTime(int second) {
  // OnUpdate calls this every frame of the countdown; the check keeps label and sound to one
  // change per second.
  if (second == mLastSecond) return;
  mLastSecond = second;
  if (widgets::UILabel* label = mCountTime.Get()) {
    label->GetGameObjectPtr()->SetActive(second >= 0);
    label->SetText(engine::StringFormat::Format("{0}S", second));
  }
  zr_mesteriousboxwndgolddown* sounds = mesteriousboxwndgolddown.Get();
  if (!sounds) return;
  // Seconds 5 to 1 tick, 0 and below play the end sound, larger values are silent.
  if (second <= 0)
    SoundManager::Instance().PlayUISound(sounds->mCountDownEnd);
  else if (second <= 5)
    SoundManager::Instance().PlayUISound(sounds->mCountDown);
}

void MysteriousBoxWnd::AnimateNum(std::int64_t target, float seconds) {
  const float now = Now();
  // Starts from the number on display, so an update in the middle of an animation goes on from
  // there without a jump.
  mJackpotStartNum = mJackpotCurNum;
  mJackpotTargetNum = target;
  mJackpotMoveStartTime = now;
  mJackpotMoveEndTime = now + seconds;
  mJackpotMoveStatu = 1;
}

void MysteriousBoxWnd::OnRefresh() {
  auto* msg = dynamic_cast<MysteriousBoxWndUpdateMsg*>(updateMsg());
  // A hidden window drops updates, so the controller has to call Show before it sends one.
  if (!msg || !isShow()) return;
  // A new round's base number is set at once, without animation. The button appears already, but
  // OnHitPress ignores it until the intro is over.
  if (msg->updateShow) {
    mJackpotMoveStatu = 0;
    mJackpotCurNum = mJackpotStartNum = mJackpotTargetNum = msg->mCurNum;
    mLastSecond = 0;
    mCountSecond = msg->mContinueSecond;
    RefreshCountTime(mCountSecond);
    panelpath::SetActive(mHitBtnObj, true);
    panelpath::SetActive(mCurNum.Get() ? mCurNum.Get()->GetGameObjectPtr() : nullptr, true);
    ShowNum();
  }
  if (msg->updateShade) AnimateNum(msg->mCurNum, 2);
  if (msg->updateEnd) {
    panelpath::SetActive(mCover, true);
    // When the countdown has already reached 0 this does nothing, so the end sound is not
    // repeated.
    RefreshCountTime(0);
    mStatu = 2;
    mWaitingEnd = false;
    // Only a higher total is counted up. An equal or lower one is set at once, and with no
    // animation running the next OnUpdate moves on to the pause.
    if (msg->mCurNum > mJackpotCurNum) {
      AnimateNum(msg->mCurNum, 1);
    } else {
      mJackpotMoveStatu = 0;
      mJackpotCurNum = mJackpotTargetNum = msg->mCurNum;
      ShowNum();
    }
  }
}

void MysteriousBoxWnd::OnHitPress() {
  // Button and shake both come through here; hits count only after the intro and before the end
  // update.
  if (mAniStatu != 1 || mStatu != 1) return;
  const double real = engine::Time::realtimeSinceStartup();
  if (real < mNextHitTime) return;
  // Kept on the real clock. A hit that comes earlier is dropped, not queued.
  mNextHitTime = real + HIT_INTERVAL;
  Notify(BUTTON_HIT);
  ShowHints(false);
  StartGoldDown();
}

void MysteriousBoxWnd::StartGoldDown() {
  const float now = Now();
  if (now < mLastGoldDownEffectProduceTime) return;
  zr_mesteriousboxwndgolddown* sounds = mesteriousboxwndgolddown.Get();
  if (sounds) SoundManager::Instance().PlayUISound(sounds->mGoldDown);
  // Despite its name the field holds the earliest time for the next effect; without the component
  // there is no minimum gap.
  mLastGoldDownEffectProduceTime = now + (sounds ? sounds->MinProduceTime : 0);
  GoldDownEffect* effect = nullptr;
  // Reuses a hidden effect whose object still exists, so the pool grows only when none is free.
  for (auto& e : mGoldDownEffects)
    if (!e->mShowFlag && e->mGo.Get()) {
      effect = e.get();
      break;
    }
  if (!effect) {
    engine::GameObject* templ = mGoldDownEffectInitObj.Get();
    if (!templ) return;
    engine::GameObject& copy = engine::Instantiate(*templ, templ->GetParent(), false);
    copy.SetLocalScale(templ->GetLocalScale());
    copy.SetLocalPosition(templ->GetLocalPosition());
    auto fresh = std::make_unique<GoldDownEffect>();
    fresh->mGo.Reset(&copy);
    fresh->mParticle1.Reset(copy.GetComponent<engine::ParticleSystem>());
    engine::GameObject* second = panelpath::Under(&copy, "luojin_lizi2");
    fresh->mParticle2.Reset(second ? second->GetComponent<engine::ParticleSystem>() : nullptr);
    // The pointer stays valid after the move below, because the pool holds unique_ptrs and growing
    // the vector moves only those.
    effect = fresh.get();
    mGoldDownEffects.push_back(std::move(fresh));
  }
  const int order = depth() * 100 + 1;
  if (engine::ParticleSystem* p = effect->mParticle1.Get()) p->SetSortingOrder(order);
  if (engine::ParticleSystem* p = effect->mParticle2.Get()) p->SetSortingOrder(order);
  effect->mShowFlag = true;
  effect->mShowEndTime = now + GOLD_DOWN_SECONDS;
  panelpath::SetActive(effect->mGo, true);
}

void MysteriousBoxWnd::OnUpdate() {
  const float now = Now();
  for (auto& effect : mGoldDownEffects)
    if (effect->mShowFlag && now >= effect->mShowEndTime) {
      effect->mShowFlag = false;
      panelpath::SetActive(effect->mGo, false);
    }

  if (mAniStatu == 0) {
    if (now < mAniStatuEndTime) return;
    RoomSocketManager::Instance().Request_CMD_C_MysteriousBoxStart();
    mAniStatu = 1;
    ShowHints(true);
    panelpath::SetActive(mHitBtnObj, true);
    panelpath::SetActive(mCurNum.Get() ? mCurNum.Get()->GetGameObjectPtr() : nullptr, true);
    mStatu = 1;
    // A value no countdown uses, so the first second is printed and sounded even if it is already
    // on the label.
    mLastSecond = std::numeric_limits<int>::min();
    RefreshCountTime(mCountSecond);
    mPreViousAccY = mCurrentAccY = mDAccY = 0;
    // Counted from the end of the intro on the local frame clock, not from the server's start
    // time.
    mCountEndTime = now + static_cast<float>(mCountSecond);
    panelpath::SetActive(mCover, false);
    return;
  }

  if (mJackpotMoveStatu == 1) {
    if (now >= mJackpotMoveEndTime) {
      mJackpotCurNum = mJackpotTargetNum;
      mJackpotMoveStatu = 0;
    } else {
      // For a two-second change k grows from 0 to 1: 1000 to 3000 shows 1500 after half a second.
      // Float loses low digits of large numbers, so the branch above assigns the exact 64-bit
      // target at the end.
      const float k = std::min(1.0f, (now - mJackpotMoveStartTime) * 0.5f);
      const float from = static_cast<float>(mJackpotStartNum);
      const float to = static_cast<float>(mJackpotTargetNum);
      mJackpotCurNum = static_cast<std::int64_t>(from + (to - from) * k);
    }
    ShowNum();
  }

  switch (mStatu) {
    case 1:
      if (now <= mCountEndTime) {
        // Rounded up: 3.2 seconds left show 4S, and 0 comes only when the time is used up.
        RefreshCountTime(static_cast<int>(std::ceil(mCountEndTime - now)));
        mCurrentAccY = engine::Input::acceleration().y;
        // Compares this frame's y with the last one's, so a steady tilt does not count as a shake.
        mDAccY = std::fabs(mCurrentAccY - mPreViousAccY);
        mPreViousAccY = mCurrentAccY;
        if (mDAccY > SHAKE_THRESHOLD) OnHitPress();
      } else {
        panelpath::SetActive(mCover, true);
        RefreshCountTime(0);
        // The end is the server's; a box whose end never comes closes by itself.
        if (!mWaitingEnd) {
          mWaitingEnd = true;
          mNoEndSince = now;
        } else if (now - mNoEndSince >= MysteriousBoxWndController::NoEndHideSeconds) {
          mWaitingEnd = false;
          MysteriousBoxWndController::Instance().HideWnd();
        }
      }
      break;
    case 2:
      if (mJackpotMoveStatu == 0) {
        mStatu = 3;
        mStatuEndTime = now + END_PAUSE_SECONDS;
      }
      break;
    case 3:
      if (now >= mStatuEndTime) {
        // Set before Notify, so the reward is asked for once per round.
        mStatu = 4;
        Notify(SHOW_ITEM_REWARD);
      }
      break;
    default:
      break;
  }
}

void MysteriousBoxWnd::RewardGettedWndControllerCallback(const GLOBAL::Params& /*params*/) {
  MysteriousBoxWndController::Instance().HideWnd();
}

void MysteriousBoxWnd::Notify(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

// --- MysteriousBoxWndController ---

MysteriousBoxWndController::MysteriousBoxWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &MysteriousBoxWnd::Instance();
}

bool MysteriousBoxWndController::IsShow() { return mWindow && mWindow->isShow(); }

void MysteriousBoxWndController::ShowWnd(std::int32_t continueSecond, std::int64_t baseNum,
                                         GLOBAL::Callback callback) {
  mCurNum = baseNum;
  mCallback = std::move(callback);
  // Clears an earlier round's end record, which OnShowItemReward would otherwise show.
  mCMD_S_MysteriousBoxEnd.reset();
  mWindow->Show();
  mMsg.Reset();
  mMsg.updateShow = true;
  mMsg.mCurNum = baseNum;
  mMsg.mContinueSecond = continueSecond;
  HandleMessage(&mMsg);
}

void MysteriousBoxWndController::HideWnd() {
  // Read before Hide changes it. The music is resumed only if the window was shown, so a call on a
  // hidden window leaves it alone.
  const bool shown = IsShow();
  mWindow->Hide();
  mCMD_S_MysteriousBoxEnd.reset();
  if (shown) SoundManager::Instance().UnPauseBGM();
}

void MysteriousBoxWndController::S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd) {
  // Only kept in the message, no update is sent. The end is in milliseconds: a start of 5000 and
  // 20 seconds give 25000.
  mMsg.mStartTime = cmd.lStartTime;
  mMsg.mEndTime = cmd.lStartTime + static_cast<std::int64_t>(cmd.iContinueSecond) * 1000;
}

void MysteriousBoxWndController::S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd) {
  mMsg.Reset();
  mMsg.updateShade = true;
  mMsg.mCurNum = cmd.lCurNum;
  mMsg.mGettedNum = cmd.lGettedNum;
  HandleMessage(&mMsg);
}

void MysteriousBoxWndController::S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) {
  // Kept for later: the window first finishes its number and pause, then asks for the reward with
  // SHOW_ITEM_REWARD.
  mCMD_S_MysteriousBoxEnd = cmd;
  mMsg.Reset();
  mMsg.updateEnd = true;
  mMsg.mCurNum = cmd.lCurNum;
  HandleMessage(&mMsg);
}

void MysteriousBoxWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case BUTTON_HIT:
      OnHit();
      break;
    case SHOW_ITEM_REWARD:
      OnShowItemReward();
      break;
    default:
      break;
  }
}

void MysteriousBoxWndController::OnHit() { RoomSocketManager::Instance().Request_CMD_C_MysteriousBoxShake(); }

void MysteriousBoxWndController::OnShowItemReward() {
  if (mCMD_S_MysteriousBoxEnd) {
    const CMD_S_MysteriousBoxEnd& end = *mCMD_S_MysteriousBoxEnd;
    const std::vector<tagItemData>& items = end.stItem;
    // The first item decides: if it is missing or invalid nothing is shown, even with a valid
    // second one. Items after the second are not used.
    if (!items.empty() && ValidItem(items[0])) {
      const int id = end.wIndex + EFFECT_ID_BASE;
      const std::uint16_t myChair = RoomPlayPhase::Instance().mMyChairID;
      BigTurntableManager& turntables = BigTurntableManager::Instance();
      if (items.size() > 1 && ValidItem(items[1]))
        turntables.ShowFor2Reward(id, end.wChair, myChair, items[0].iCount, items[1].iCount, items[0].iItemType,
                                  items[1].iItemType, 0);
      else
        turntables.Show(id, end.wChair, myChair, items[0].iCount, items[0].iItemType, 0);
    }
  }
  // Last, because HideWnd resets the record that end and items refer to.
  HideWnd();
}

void MysteriousBoxWndController::RewardGettedCallback(const GLOBAL::Params& /*params*/) { HideWnd(); }
