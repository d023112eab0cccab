/*
 * Resolves the panel's nodes by name once in OnInit, then repaints them from update messages.
 * OnShow blanks the chest places and day cells, and OnRefresh fills the parts whose flags are set
 * in the message, so a message may carry just one part. Clicks leave through Send in a single
 * reused message whose major is the one the controller registers for. The bar is the one animated
 * piece: OnRefresh records a start value, start time and end value, OnUpdate moves the bar, and
 * its arrival triggers the controller's chest refresh.
 */
#include "tasks/SignIn7DayWnd.h"

#include <algorithm>
#include <string>

#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/SignIn7DayWndController.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SignIn7DayWnd);
constexpr int STRING_GET = 230;
constexpr int STRING_GETTED = 231;
// The bar's value grows as 0.25 x t x t, t seconds since the claim.
constexpr float BAR_ACCELERATION = 0.25f;

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

void SetSprite(const engine::Ref<widgets::UISprite>& sprite, const std::string& name) {
  if (widgets::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}

// A missing string id yields empty text, so callers need no check of their own.
std::string Content(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

// --- a chest place ---

void SignIn7DayWnd::ChestsInfo::Init(engine::GameObject* go, engine::GameObject* go2) {
  // One chest place spans two layers: the day backgrounds hang under go, while the button, icons,
  // flags and effects hang under go2. Both halves therefore have to be shown and hidden together.
  mGO.Reset(go);
  mGo2.Reset(go2);
  engine::GameObject* button = Under(go2, "Item");
  mButton.Reset(button);
  engine::GameObject* type1 = Under(button, "Type1");
  mType1.Reset(type1);
  mType1Icon.Reset(Under<widgets::UISprite>(type1, "Icon"));
  mType1Num.Reset(Under<widgets::UILabel>(type1, "Num"));
  engine::GameObject* type2 = Under(button, "Type2");
  mType2.Reset(type2);
  mType2Icon.Reset(Under<widgets::UISprite>(type2, "Icon"));
  engine::GameObject* day1 = Under(go, "DayBg1");
  mDay1.Reset(day1);
  mDay1Label.Reset(Under<widgets::UILabel>(day1, "Day"));
  engine::GameObject* day2 = Under(go, "DayBg2");
  mDay2.Reset(day2);
  mDay2Label.Reset(Under<widgets::UILabel>(day2, "Day"));
  mGettedFlag.Reset(Under(button, "GettedFlag"));
  engine::GameObject* canGet = Under(button, "CanGetFlag");
  mCanGetFlag.Reset(canGet);
  engine::GameObject* guanquan = Under(canGet, "guanquan");
  engine::GameObject* spin = Under(canGet, "xuanzhuanshexian (2)");
  engine::GameObject* trail = Under(canGet, "Trail");
  engine::GameObject* trail2 = Under(canGet, "Trail_2");
  auto renderer = [](engine::GameObject* parent, const char* name) {
    // A missing parent or child ends as a null renderer, which Set later skips, so the indices of
    // the other effects don't shift.
    engine::GameObject* child = parent ? Panel::FindChildObj(name, parent, false) : nullptr;
    return child ? child->GetComponent<engine::Renderer>() : nullptr;
  };
  auto own = [](engine::GameObject* g) { return g ? g->GetComponent<engine::Renderer>() : nullptr; };
  // The index of each renderer here is paired with the same index in OFFSETS in Set; reordering
  // one list without the other gives effects the wrong sorting order.
  mResetDepth[0].Reset(renderer(canGet, "xiaoxing"));
  mResetDepth[1].Reset(own(guanquan));
  mResetDepth[2].Reset(renderer(guanquan, "guanquan (1)"));
  mResetDepth[3].Reset(own(spin));
  mResetDepth[4].Reset(renderer(spin, "xuanzhuanshexian (3)"));
  mResetDepth[5].Reset(renderer(canGet, "Particle System"));
  mResetDepth[6].Reset(own(trail));
  mResetDepth[7].Reset(renderer(trail, "Particle System"));
  mResetDepth[8].Reset(own(trail2));
  mResetDepth[9].Reset(renderer(trail2, "Particle System (1)"));
}

// A null info hides both halves and leaves mID and the texts as they were. The depth argument is
// the window's sorting base, not its raw depth.
void SignIn7DayWnd::ChestsInfo::Set(const SignIn7DayWndUpdateMsg::ChestsInfo* info, int depth) {
  if (!info) {
    SetActive(mGO, false);
    SetActive(mGo2, false);
    return;
  }
  mID = info->ID;
  // An empty Num is the signal for the Type2 layout, which has no amount label. With Num "" Type2
  // is shown and Type1 hidden; with any text it is the other way round.
  const bool cannon = info->Num.empty();
  if (cannon) {
    SetSprite(mType2Icon, info->Icon);
  } else {
    SetSprite(mType1Icon, info->Icon);
    SetText(mType1Num, info->Num);
  }
  SetActive(mType2, cannon);
  SetActive(mType1, !cannon);
  SetText(mDay1Label, info->Day);
  SetText(mDay2Label, info->Day);
  // DayBg2 marks a chest whose day count is met, whether it is already claimed or still waiting;
  // DayBg1 is for those not yet reached.
  const bool reached = info->GettedFlag || info->CanGetFlag;
  SetActive(mDay1, !reached);
  SetActive(mDay2, reached);
  SetActive(mGettedFlag, info->GettedFlag);
  SetActive(mCanGetFlag, info->CanGetFlag);
  // The orders are set again on each refresh because depth can differ between showings. The raised
  // panel sorts at base + 2, so offset 1 puts an effect behind it and offset 3 in front: with base
  // 500 the panel is at 502 and the effects at 501 or 503.
  if (info->CanGetFlag) {
    static constexpr int OFFSETS[10] = {3, 1, 1, 1, 1, 1, 3, 3, 3, 3};
    for (std::size_t k = 0; k < mResetDepth.size(); ++k)
      if (engine::Renderer* r = mResetDepth[k].Get()) r->SetSortingOrder(depth + OFFSETS[k]);
  }
  SetActive(mGO, true);
  SetActive(mGo2, true);
}

// --- a day cell ---

void SignIn7DayWnd::DayReward::Init(engine::GameObject* go) {
  mGO.Reset(go);
  engine::GameObject* move = Under(go, "MoveObj");
  mTweenPos.Reset(move ? move->GetComponent<widgets::TweenPosition>() : nullptr);
  mIcon.Reset(Under<widgets::UISprite>(move, "Icon"));
  engine::GameObject* type1 = Under(move, "Type1");
  mType1.Reset(type1);
  mType1Day.Reset(Under<widgets::UILabel>(type1, "Day"));
  mType1Num.Reset(Under<widgets::UILabel>(type1, "Num"));
  mType1Num2.Reset(Under<widgets::UILabel>(type1, "Num2"));
  engine::GameObject* type2 = Under(move, "Type2");
  mType2.Reset(type2);
  mType2Day.Reset(Under<widgets::UILabel>(type2, "Day"));
  mType2Num.Reset(Under<widgets::UILabel>(type2, "Num"));
  mType2Num2.Reset(Under<widgets::UILabel>(type2, "Num2"));
  mCover.Reset(Under(move, "Cover"));
  mGettedFlag.Reset(Under(move, "GettedFlag"));
  mGoldAndDiamondIcon.Reset(Under(move, "GoldAndDiamondIcon"));
}

// A null info only hides the cell. Otherwise the cell is filled first and activated last.
void SignIn7DayWnd::DayReward::Set(const SignIn7DayWndUpdateMsg::DayRewardInfo* info) {
  if (!info) {
    SetActive(mGO, false);
    return;
  }
  mID = info->ID;
  // For IconType 2 the sprite is hidden and keeps its previous name, since the message's Icon is
  // empty in that case; the ready-made picture object takes its place.
  const bool picture = info->IconType == 2;
  if (!picture) SetSprite(mIcon, info->Icon);
  if (widgets::UISprite* s = mIcon.Get()) s->GetGameObject().SetActive(!picture);
  SetActive(mGoldAndDiamondIcon, picture);
  // Today's cell uses the Type2 labels and other days use Type1. Only the chosen set is written,
  // so the set that gets hidden may still hold old text.
  const bool today = info->CurDay;
  const engine::Ref<widgets::UILabel>& day = today ? mType2Day : mType1Day;
  const engine::Ref<widgets::UILabel>& num = today ? mType2Num : mType1Num;
  const engine::Ref<widgets::UILabel>& num2 = today ? mType2Num2 : mType1Num2;
  SetText(day, info->Day);
  SetText(num, info->Num);
  SetText(num2, info->Num2);
  if (widgets::UILabel* l = num2.Get()) l->GetGameObject().SetActive(!info->Num2.empty());
  SetActive(mType2, today);
  SetActive(mType1, !today);
  // Only a claimable cell moves. Once it is claimed, or belongs to another day, the tween is put
  // back to its start and disabled, so the cell doesn't stay stopped halfway.
  if (widgets::TweenPosition* tween = mTweenPos.Get()) {
    if (info->CanGetFlag) {
      tween->PlayForward();
    } else {
      tween->ResetToBeginning();
      tween->SetEnabled(false);
    }
  }
  SetActive(mCover, info->CoverFlag);
  SetActive(mGettedFlag, info->GettedFlag);
  SetActive(mGO, true);
}

// --- the window ---

SignIn7DayWnd::SignIn7DayWnd() : Window("SignIn7DayWnd", EWindowId::SignIn7DayWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Both fields are overwritten on each send because the message object is reused. arg1 carries the
// chest's ID for BUTTON_CHESTS and 0 for the other two commands.
void SignIn7DayWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void SignIn7DayWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* body = Under(root, "AniObj", false);
  engine::GameObject* up = Under(root, "ChestsUp", false);
  mChestsUpPanel.Reset(up ? up->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* upBody = Under(up, "AniObj", false);
  SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); }, Under(body, "CloseBtn"), true);
  engine::GameObject* get = Under(body, "GetBtn");
  mGetBtn.Reset(get);
  SetupClickButton([this](engine::GameObject&) { Send(BUTTON_GET, 0); }, get, true);
  engine::GameObject* getted = Under(body, "Getted");
  mGetted.Reset(getted);
  if (auto* l = Under<widgets::UILabel>(get, "Label")) l->SetText(Content(STRING_GET));
  if (auto* l = Under<widgets::UILabel>(getted, "Label")) l->SetText(Content(STRING_GETTED));
  mBar.Reset(Under<widgets::UIProgressBar>(body, "Bar"));
  for (int k = 0; k < CHESTS; ++k) {
    const std::string name = "Chests" + std::to_string(k);
    ChestsInfo& place = mChestsInfos[static_cast<std::size_t>(k)];
    place.Init(Under(body, name.c_str(), false), Under(upBody, name.c_str(), false));
    // The handler captures the place's index and reads mID at click time, so it sends the ID from
    // the latest refresh although it is bound just once.
    SetupClickButton(
        [this, k](engine::GameObject&) { Send(BUTTON_CHESTS, mChestsInfos[static_cast<std::size_t>(k)].mID); },
        place.mButton.Get(), true);
  }
  engine::GameObject* days = Under(body, "Days");
  for (int k = 0; k < DAYS; ++k) {
    // Day cells are named from 1 (Item1 to Item7), while the chests above are named from 0
    // (Chests0 to Chests3).
    const std::string name = "Item" + std::to_string(k + 1);
    mDayRewards[static_cast<std::size_t>(k)].Init(Under(days, name.c_str(), false));
  }
  engine::GameObject* sound = Under(root, "sound_bg", false);
  msound_bg.Reset(sound ? sound->GetComponent<engine::AudioSource>() : nullptr);
}

void SignIn7DayWnd::OnDestroy() {
  mGetBtn.Reset();
  mGetted.Reset();
  mBar.Reset();
  msound_bg.Reset();
  // Assigning a fresh object drops the references and also sets mID back to 0.
  for (ChestsInfo& c : mChestsInfos) c = ChestsInfo{};
  for (DayReward& d : mDayRewards) d = DayReward{};
  mRootPanel.Reset();
  mChestsUpPanel.Reset();
}

void SignIn7DayWnd::OnShow() {
  if (engine::AudioSource* source = msound_bg.Get()) source->SetVolume(SoundManager::Instance().SoundVolume());
  // Multiplying by 100 leaves room between windows for the offsets used inside this one: depth 3
  // gives 300 for the root, 302 for the raised chests and 301 or 303 for their effects.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mRootPanel.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mChestsUpPanel.Get()) p->SetSortingOrder(d + 2);
  for (ChestsInfo& c : mChestsInfos) c.Set(nullptr, d);
  for (DayReward& r : mDayRewards) r.Set(nullptr);
  // Stops a bar movement left over from an earlier showing, which OnUpdate would otherwise carry
  // on with its old start time.
  mBarMoveFlag = false;
}

void SignIn7DayWnd::SetBar(float value) {
  if (widgets::UIProgressBar* bar = mBar.Get()) bar->SetValue(value);
}

// Computes the value from the elapsed time rather than adding per frame, so frame rate doesn't
// change the speed. Going from 2/7 to 3/7 covers about 0.143, and 0.25 x t x t reaches that after
// roughly 0.76 seconds.
void SignIn7DayWnd::OnUpdate() {
  if (!mBarMoveFlag) return;
  const float t = Now() - mBarMoveStartTime;
  const float value = mBarMoveStartValue + BAR_ACCELERATION * t * t;
  // Reaching or passing the end snaps the bar to the exact end value. An end at or below the start
  // finishes on the first update.
  if (value >= mBarMoveEndValue) {
    // The flag is cleared before the controller is called, so the chest refresh is requested once
    // per movement.
    mBarMoveFlag = false;
    SetBar(mBarMoveEndValue);
    if (SignIn7DayWndController::HasInstance()) SignIn7DayWndController::Instance().RefreshChests();
    return;
  }
  SetBar(value);
}

// Does nothing for another message type or while the window is hidden, so the controller has to
// show the window before it delivers.
void SignIn7DayWnd::OnRefresh() {
  auto* msg = dynamic_cast<SignIn7DayWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow()) return;
  if (msg->updateBase || msg->updateBaseForDayGetted) {
    SetActive(mGetBtn, !msg->mIsCurDayGetted);
    SetActive(mGetted, msg->mIsCurDayGetted);
  }
  if (msg->updateBase) {
    SetBar(msg->mBarValue);
    mBarMoveFlag = false;
  }
  // The movement starts from whatever the bar displays now, even in the middle of an earlier
  // movement, which avoids a jump. An updateBase message instead sets the value directly and
  // cancels the movement.
  if (msg->updateBaseForDayGetted) {
    widgets::UIProgressBar* bar = mBar.Get();
    mBarMoveStartValue = bar ? bar->GetValue() : 0;
    mBarMoveStartTime = Now();
    mBarMoveEndValue = msg->mBarValue;
    mBarMoveFlag = true;
  }
  if (msg->updateChests) {
    const int d = depth() * 100;
    for (int k = 0; k < CHESTS; ++k) {
      // The lists keep old entries beyond the count, so the count decides what is valid and the
      // size check guards the index. With a count of 3 in a list of 4, place 3 gets null and is
      // hidden.
      const bool has = k < msg->mChestsInfoNum && k < static_cast<int>(msg->mChestsInfos.size());
      mChestsInfos[static_cast<std::size_t>(k)].Set(has ? &msg->mChestsInfos[static_cast<std::size_t>(k)] : nullptr,
                                                    d);
    }
  }
  if (msg->updateDayRewards) {
    for (int k = 0; k < DAYS; ++k) {
      const bool has = k < msg->mDayRewardInfoNum && k < static_cast<int>(msg->mDayRewardInfos.size());
      mDayRewards[static_cast<std::size_t>(k)].Set(has ? &msg->mDayRewardInfos[static_cast<std::size_t>(k)]
                                                       : nullptr);
    }
  }
}
