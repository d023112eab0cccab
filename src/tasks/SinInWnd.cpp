/*
 * Draws the monthly sign-in window: a scrolling calendar, a row of chests, two totals and a timed
 * tips panel for chest contents. OnRefresh applies the flagged parts of an update message, and
 * clicks go out through Send with the ID stored in the clicked cell or chest. The scene supplies
 * one calendar cell; further cells are cloned from it on demand, kept for reuse and hidden when a
 * refresh needs fewer. OnShow hides the calendar and rewinds its scroll position, and
 * RefreshDayRewards shows it again once it has chosen the row to scroll to.
 */
#include "tasks/SinInWnd.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SinInWnd);

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

// A single-precision number in its shortest form ("10", "12.5").
std::string FloatText(float value) {
  // 32 characters are more than the shortest form of any float takes, so the conversion's error
  // code isn't needed.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

// The flag matters only at exactly 1000000: true gives "X10Lakhs", false falls through to
// NumToShowString. Above that both agree, for example 1250000 becomes "X12.5Lakhs". The division
// is done in float, so amounts beyond 16777216 may lose their last digits.
std::string SinInWnd::AmountText(std::int64_t num, bool lakhsFromMillion) {
  const bool lakhs = lakhsFromMillion ? num >= 1000000 : num > 1000000;
  if (lakhs) return "X" + FloatText(static_cast<float>(num) / 100000.0f) + "Lakhs";
  return "X" + GLOBAL::NumToShowString(num);
}

// --- a chest place ---

void SinInWnd::ChestsInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  mGetted.Reset(Under(go, "Getted"));
  // The label object itself holds the day text, and the number is a separate label beneath it.
  // Only the number is changed later.
  engine::GameObject* label = Under(Under(go, "Day"), "Label");
  mDayLabel.Reset(label ? label->GetComponent<widgets::UILabel>() : nullptr);
  mDayNum.Reset(Under<widgets::UILabel>(label, "Num"));
  engine::GameObject* canGet = Under(go, "CanGetFlag");
  mCanGetFlag.Reset(canGet);
  // OnShow gives these renderers their sorting orders by index, so this order has to match the
  // offsets there.
  mEffects[0].Reset(Under<engine::Renderer>(canGet, "xuanzhuanshexian (2)"));
  mEffects[1].Reset(Under<engine::Renderer>(canGet, "xiaoxing"));
  mEffects[2].Reset(Under<engine::Renderer>(canGet, "guanquan"));
}

// A null info hides the chest and keeps its old mID; a filled one is activated only after its
// parts are set.
void SinInWnd::ChestsInfo::Set(const SinInWndUpdateMsg::ChestsInfo* info) {
  if (!info) {
    SetActive(mGO, false);
    return;
  }
  mID = info->ID;
  SetActive(mGetted, info->Getted);
  SetText(mDayNum, std::to_string(info->Day));
  SetActive(mCanGetFlag, info->CanGetFlag);
  SetActive(mGO, true);
}

// --- a calendar cell ---

void SinInWnd::DayReward::Init(engine::GameObject* go) {
  mGO.Reset(go);
  mDay.Reset(Under<widgets::UILabel>(go, "Day"));
  mIcon.Reset(Under<widgets::UISprite>(go, "Icon"));
  mNum.Reset(Under<widgets::UILabel>(go, "Num"));
  mSignedFlag.Reset(Under(go, "SignedFlag"));
  mCover.Reset(Under(go, "Cover"));
  engine::GameObject* tips = Under(go, "TipsIcon");
  mTipsIcon.Reset(tips);
  mTipsIconValue.Reset(Under<widgets::UILabel>(tips, "Value"));
  mLightEffect.Reset(Under(go, "LightEffect"));
  mRetroactiveFlag.Reset(Under(go, "RetroactiveFlag"));
  mBtnMask.Reset(Under(go, "BtnMask"));
}

// Maps the message's flags to one of four looks, tested in a fixed order: signable today, signed,
// open for a late claim, and none of these. The first match wins, so a cell flagged as both
// signable and signed is drawn as signable.
void SinInWnd::DayReward::Set(const SinInWndUpdateMsg::DayRewardInfo* info, int curDay) {
  if (!info) {
    SetActive(mGO, false);
    return;
  }
  mID = info->ID;
  SetText(mDay, std::to_string(info->Day));
  if (widgets::UISprite* s = mIcon.Get())
    s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(info->Icon));
  SetText(mNum, AmountText(info->Num, false));
  bool cover = false, signedFlag = false, retroactive = false, light = false, mask = false;
  if (info->IsCanSigned) {
    light = true;
  } else if (info->IsSigned) {
    cover = signedFlag = mask = true;
  } else if (info->IsRetroactive) {
    cover = retroactive = light = true;
  } else {
    // A cell with no flag is dimmed only if its day has passed: with curDay 10, day 8 gets the
    // cover and day 12 doesn't, yet both get the mask.
    cover = info->Day < curDay;
    mask = true;
  }
  SetActive(mCover, cover);
  SetActive(mSignedFlag, signedFlag);
  SetActive(mRetroactiveFlag, retroactive);
  SetActive(mLightEffect, light);
  SetActive(mBtnMask, mask);
  if (info->DoubleVIP >= 1) {
    std::string text = "VIP{0}ႏွစ္ဆ";
    // The literal above contains the placeholder, so find can't fail here. A DoubleVIP of 3 gives
    // text starting with "VIP3"; values below 1 hide the tip.
    text.replace(text.find("{0}"), 3, std::to_string(info->DoubleVIP));
    SetText(mTipsIconValue, text);
    SetActive(mTipsIcon, true);
  } else {
    SetActive(mTipsIcon, false);
  }
  SetActive(mGO, true);
}

// --- the chest tips ---

void SinInWnd::BoxTipsPanel::OnInit() {
  engine::GameObject* bg = Child("BG");
  mBG.Reset(bg);
  mSprite.Reset(bg ? Control<widgets::UISprite>("Sprite", bg) : nullptr);
  for (int k = 0; k < 3; ++k) {
    const std::string name = "Item" + std::to_string(k + 1);
    engine::GameObject* item = bg ? Child(name, bg) : nullptr;
    mItems[static_cast<std::size_t>(k)].Reset(item);
    mItemIcons[static_cast<std::size_t>(k)].Reset(Under<widgets::UISprite>(item, "ItemIcon"));
    mItemNums[static_cast<std::size_t>(k)].Reset(Under<widgets::UILabel>(item, "ItemNum"));
  }
  if (engine::GameObject* zone = Child("Zone__")) {
    // The event fires for press and release alike, with state telling them apart; OnPressZone acts
    // on the press only.
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool state) {
      OnPressZone(state);
    };
  }
}

// Keeps the background hidden until a refresh brings content, so the previous chest's tips don't
// appear first. Clearing mState stops an old end time from closing the new showing.
void SinInWnd::BoxTipsPanel::OnShow() {
  mState = false;
  SetActive(mBG, false);
}

void SinInWnd::BoxTipsPanel::OnRefresh() {
  auto* msg = dynamic_cast<BoxTipsPanelUpdateMsg*>(refreshMsg());
  if (!msg || !msg->update) return;
  if (engine::GameObject* bg = mBG.Get()) {
    engine::Camera* camera = WindowManager::Instance().WndCamera(WINDOW_LAYER);
    // mPos is taken as a screen point and turned back into world space with this window's camera.
    // Without a camera it is used unchanged, which matches the chest click handler, where a
    // missing camera leaves the world position as it is.
    bg->SetPosition(camera ? camera->ScreenToWorldPoint(msg->mPos) : msg->mPos);
  }
  const int types[3] = {msg->mItem1Type, msg->mItem2Type, msg->mItem3Type};
  const std::int64_t nums[3] = {msg->mItem1Num, msg->mItem2Num, msg->mItem3Num};
  // The background height follows the number of rows: 130 for three rewards, 90 for two and 50 for
  // one.
  int height = 130;
  bool shown[3] = {true, true, true};
  // Rewards are expected without gaps. With types 5, 0, 7 only the first is shown, because an
  // empty second slot also hides the third; an empty first slot hides all three.
  if (types[0] < 1 || types[1] < 1) {
    height = 50;
    shown[0] = types[0] >= 1;
    shown[1] = shown[2] = false;
  } else if (types[2] < 1) {
    height = 90;
    shown[2] = false;
  }
  if (widgets::UISprite* s = mSprite.Get()) s->SetDimensions(s->GetWidth(), height);
  for (std::size_t k = 0; k < 3; ++k) {
    SetActive(mItems[k], shown[k]);
    if (!shown[k]) continue;
    if (widgets::UISprite* s = mItemIcons[k].Get())
      s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(types[k]));
    SetText(mItemNums[k], AmountText(nums[k], true));
  }
  SetActive(mBG, true);
  mState = true;
  // A further refresh with update set restarts the countdown from now.
  mStateEndTime = static_cast<float>(engine::Time::time()) + TIPS_SECONDS;
}

void SinInWnd::BoxTipsPanel::OnUpdate() {
  if (mState && static_cast<float>(engine::Time::time()) >= mStateEndTime) {
    // The state is cleared before hiding, so the timeout acts once and later updates do nothing.
    mState = false;
    Hide();
  }
}

void SinInWnd::BoxTipsPanel::OnPressZone(bool state) {
  if (!state) return;
  mState = false;
  Hide();
}

// --- the window ---

SinInWnd::SinInWnd() : Window("SinInWnd", EWindowId::SinInWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(BOXTIPS_PANEL_ID, &mBoxTipsPanel);
}

// arg3 is replaced on each send as well, so a position from a chest click can't linger in a later
// message. For chests it holds the screen position as a Vector3.
void SinInWnd::Send(int cmd, int arg1, std::any arg3) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  mNotifyMsg.arg3 = std::move(arg3);
  SendMessage(&mNotifyMsg);
}

// Wraps a cell object and appends it. The index is taken before push_back, so it equals the cell's
// final place in the list.
void SinInWnd::BindCell(engine::GameObject* go) {
  auto cell = std::make_unique<DayReward>();
  cell->Init(go);
  const std::size_t index = mDayRewards.size();
  SetupClickButton(
      [this, index](engine::GameObject&) {
        // The handler keeps an index rather than a pointer and checks it, because the list is
        // cleared when the window is destroyed or initialised again. The ID is read at click time
        // and so follows the latest refresh.
        if (index < mDayRewards.size()) Send(BUTTON_SIGNIN, mDayRewards[index]->mID);
      },
      go, true);
  mDayRewards.push_back(std::move(cell));
}

void SinInWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* move = Child("AniMove");
  SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); }, Under(move, "CloseBtn"), true);
  engine::GameObject* chests = Under(move, "ChestsInfo");
  mChestsPanel.Reset(chests ? chests->GetComponent<widgets::UIPanel>() : nullptr);
  for (int k = 0; k < MAX_SHOW_CHESTSNUM; ++k) {
    const std::string name = "Item" + std::to_string(k + 1) + "Btn";
    engine::GameObject* chest = chests ? Child(name, chests) : nullptr;
    ChestsInfo& place = mChestsInfos[static_cast<std::size_t>(k)];
    place.Init(chest);
    SetupClickButton(
        [this, k](engine::GameObject&) {
          ChestsInfo& c = mChestsInfos[static_cast<std::size_t>(k)];
          // The position is worked out at the moment of the click and sent along, so whoever
          // receives the message can place the tips without access to the chest object.
          engine::Vector3 screen;
          if (engine::GameObject* go = c.mGO.Get()) {
            engine::Camera* camera = WindowManager::Instance().WndCamera(WINDOW_LAYER);
            screen = camera ? camera->WorldToScreenPoint(go->GetPosition()) : go->GetPosition();
          }
          Send(BUTTON_CHESTS, c.mID, screen);
        },
        chest, true);
  }
  engine::GameObject* scroll = Under(Under(Under(move, "Days"), "ScrollViewObj"), "ScrollView");
  mScrollViewPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mUIScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  // Emptying the list first makes the scene's own cell index 0, which CellAt relies on as the
  // template for clones.
  mDayRewards.clear();
  if (engine::GameObject* item = Under(Under(scroll, "Grid"), "Item")) BindCell(item);
  mTotalSignInDays.Reset(Under<widgets::UILabel>(Under(move, "TotalSignInDays"), "Day"));
  mRetroactiveDays.Reset(Under<widgets::UILabel>(Under(move, "RetroactiveDays"), "Day"));
  engine::GameObject* sound = Child("sound_bg");
  msound_bg.Reset(sound ? sound->GetComponent<engine::AudioSource>() : nullptr);
  engine::GameObject* tips = Child("BoxTipsPanel");
  mBoxTipsUIPanel.Reset(tips ? tips->GetComponent<widgets::UIPanel>() : nullptr);
  mBoxTipsPanel.Init(tips);
}

void SinInWnd::OnDestroy() {
  mBoxTipsPanel.Destroy();
  for (ChestsInfo& c : mChestsInfos) c = ChestsInfo{};
  mDayRewards.clear();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
  mTotalSignInDays.Reset();
  mRetroactiveDays.Reset();
  msound_bg.Reset();
  mRootPanel.Reset();
  mChestsPanel.Reset();
  mBoxTipsUIPanel.Reset();
}

void SinInWnd::OnShow() {
  if (engine::AudioSource* source = msound_bg.Get()) source->SetVolume(SoundManager::Instance().mSoundVolume);
  // The tips panel may still be open from before, so it is hidden and its node switched off;
  // OnRefresh switches the node on again when tips are asked for.
  mBoxTipsPanel.Hide();
  if (engine::GameObject* tips = mBoxTipsPanel.panelNode()) tips->SetActive(false);
  // With depth 2 the base is 200: the root sorts at 200, two chest effects at 201 and 202, the
  // chest panel at 203, the third effect at 204, the calendar at 205 and the tips on top at 206.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mRootPanel.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mChestsPanel.Get()) p->SetSortingOrder(d + 3);
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) p->SetSortingOrder(d + 5);
  if (widgets::UIPanel* p = mBoxTipsUIPanel.Get()) p->SetSortingOrder(d + 6);
  for (ChestsInfo& c : mChestsInfos) {
    if (engine::Renderer* r = c.mEffects[0].Get()) r->SetSortingOrder(d + 1);
    if (engine::Renderer* r = c.mEffects[1].Get()) r->SetSortingOrder(d + 4);
    if (engine::Renderer* r = c.mEffects[2].Get()) r->SetSortingOrder(d + 2);
    SetActive(c.mGO, false);
  }
  // A running spring would keep moving the view, so it is stopped before the position and clip
  // offset are set back to zero. The two belong together: the panel moves its content one way and
  // its clip area the other.
  if (widgets::UIScrollView* view = mUIScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) {
    p->GetGameObject().SetLocalPosition({0, 0, 0});
    p->SetClipOffset({0, 0});
    p->GetGameObject().SetActive(false);
  }
}

void SinInWnd::OnHide() { mBoxTipsPanel.Hide(); }

void SinInWnd::OnUpdate() { mBoxTipsPanel.Update(); }

void SinInWnd::OnRefresh() {
  auto* msg = dynamic_cast<SinInWndUpdateMsg*>(updateMsg());
  // Messages that arrive while the window is hidden are dropped, not kept for the next showing.
  if (!msg || !isShow()) return;
  if (msg->updateChests) {
    for (int k = 0; k < MAX_SHOW_CHESTSNUM; ++k) {
      const bool has = k < msg->mChestsInfoNum && k < static_cast<int>(msg->mChestsInfos.size());
      mChestsInfos[static_cast<std::size_t>(k)].Set(has ? &msg->mChestsInfos[static_cast<std::size_t>(k)]
                                                        : nullptr);
    }
  }
  if (msg->updateDayRewards)
    RefreshDayRewards(msg->mDayRewardInfoNum, msg->mDayRewardInfos, msg->mCurDay,
                      msg->mDayRewardInfosResetPos);
  if (msg->updateBase) {
    SetText(mTotalSignInDays, msg->mTotalSignInDays);
    SetText(mRetroactiveDays, msg->mRetroactiveDays);
  }
  if (msg->updateBoxTipsPanel) {
    // The node is activated and the panel shown before Refresh runs below, because the panel's
    // OnShow hides the background that its OnRefresh turns on.
    if (engine::GameObject* tips = mBoxTipsPanel.panelNode()) tips->SetActive(true);
    mBoxTipsPanel.Show();
  }
  // Runs for each accepted message; the panel's own update flag decides whether anything changes
  // there.
  mBoxTipsPanel.Refresh(&msg->mBoxTipsPanelUpdateMsg);
}

// Returns cell i, cloning the first cell if it doesn't exist yet, or null when there is no
// template. The clone is appended, so i must be at most the current number of cells; the caller
// ensures this by asking for 0, 1, 2 and so on.
SinInWnd::DayReward* SinInWnd::CellAt(int i) {
  const auto index = static_cast<std::size_t>(i);
  if (index < mDayRewards.size()) return mDayRewards[index].get();
  engine::GameObject* first = mDayRewards.empty() ? nullptr : mDayRewards.front()->mGO.Get();
  if (!first) return nullptr;
  engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
  copy.SetLocalScale(first->GetLocalScale());
  const engine::Vector3 p = first->GetLocalPosition();
  // Positions count from the first cell, left to right and then downwards. If COLUMNS were 7, cell
  // 9 would sit two pitches right and one pitch down.
  copy.SetLocalPosition({p.x + CELL_PITCH * static_cast<float>(i % COLUMNS),
                         p.y - CELL_PITCH * static_cast<float>(i / COLUMNS), p.z});
  copy.SetName(first->GetName() + std::to_string(i));
  BindCell(&copy);
  return mDayRewards.back().get();
}

void SinInWnd::RefreshDayRewards(int num, const std::vector<SinInWndUpdateMsg::DayRewardInfo>& infos,
                                 int curday, bool resetPos) {
  // Limits the count to entries that exist; a negative count becomes 0 and hides the calendar.
  const int n = std::clamp(num, 0, static_cast<int>(infos.size()));
  int i = 0;
  int todayCell = 0;
  bool todaySignable = false;
  int retroCell = -1;
  for (int j = 0; j < n; ++j) {
    DayReward* cell = CellAt(i);
    if (!cell) break;
    const SinInWndUpdateMsg::DayRewardInfo& info = infos[static_cast<std::size_t>(j)];
    cell->Set(&info, curday);
    if (info.Day == curday) {
      todayCell = i;
      todaySignable = info.IsCanSigned;
    }
    // Later matches overwrite earlier ones, so the last retroactive cell is the one kept.
    if (info.IsRetroactive) retroCell = i;
    ++i;
  }
  // Surplus cells are hidden rather than destroyed, so a longer month can use them again.
  for (std::size_t k = static_cast<std::size_t>(i); k < mDayRewards.size(); ++k)
    mDayRewards[k]->Set(nullptr, curday);
  widgets::UIPanel* panel = mScrollViewPanel.Get();
  if (i == 0) {
    if (panel) panel->GetGameObject().SetActive(false);
    return;
  }
  // Without resetPos the user's scroll position is left alone. The calendar's active state is left
  // alone too, so after OnShow it takes a refresh with resetPos to make it visible.
  if (!resetPos || !panel) return;
  if (widgets::UIScrollView* view = mUIScrollView.Get()) view->DisableSpring();
  // Today has priority while it can be signed. Once it can't, the view goes to the retroactive
  // cell if there is one, otherwise to today's cell.
  const int focus = (retroCell < 0 || todaySignable) ? todayCell : retroCell;
  const int row = focus / COLUMNS;
  float y = static_cast<float>(row) * CELL_PITCH;
  // On the last filled row the view scrolls half a cell less: row 3 gives 3 pitches normally but
  // 2.5 when it is the last.
  if (row == (i - 1) / COLUMNS) y -= CELL_PITCH / 2;
  engine::GameObject& go = panel->GetGameObject();
  const engine::Vector3 local = go.GetLocalPosition();
  go.SetLocalPosition({local.x, y, local.z});
  // The clip offset gets the opposite sign of the panel's position, so the visible area stays
  // where it is on screen while the cells move beneath it. Changing one without the other would
  // shift the calendar's frame.
  panel->SetClipOffset({panel->GetClipOffset().x, -y});
  go.SetActive(true);
}
