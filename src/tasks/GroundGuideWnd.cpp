/*
 * Finds the guide pages in the window's layout, wires their press handlers and opens or closes
 * them as the room asks. OnInit caches the nodes and OnShow starts with the pages hidden; after
 * that the Show methods open a page, most of them asking a saved preference key first. A press, or
 * for timed pages OnUpdate after 20 seconds, closes the page, and for the keyed guides this is
 * also when the key is written, so a guide that was shown but not ended comes back later.
 * Pre-guides chain to their main guide through mNext. Node references may be empty, and the small
 * helpers skip them.
 */
#include "tasks/GroundGuideWnd.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "roomui/FreeFireStartTipsWnd.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "roomui/GroundFaceChooseWndController.h"
#include "shop/ExchangeWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundFaceConfig.h"
#include "widgets/UIEventListener.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundGuideWnd);
constexpr int COST = 3;
// This and the next three constants are the first ids of consecutive item runs: warheads 101 to
// 104, colours 121 to 125, the A colours 221 to 225 and roughs 141 to 143. The loops add k to
// them, so the label order in the layout must follow the id order.
constexpr int WARHEAD1 = 101;
constexpr int COLOR1 = 121;
constexpr int COLOR_A_1 = 221;
constexpr int ROUGH1 = 141;
// Local y of the finish guide when the task cost is reached; otherwise the page sits at 0.
constexpr float FINISHED_HEIGHT = 45;

// An empty reference is skipped, so a layout without some page does no harm to the callers.
void SetActive(const GroundGuideWnd::Ref& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void SetText(const GroundGuideWnd::LabelRef& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetTextCopy(text);
}

// Bar fill as a fraction: 1500 of 3000 gives 0.5. A max of zero or less gives 0 instead of a
// division by zero. The result is not clamped, so 4500 of 3000 is passed on as 1.5.
float Quotient(std::int64_t cur, std::int64_t max) {
  return max > 0 ? static_cast<float>(static_cast<double>(cur) / static_cast<double>(max)) : 0.0f;
}

// Called each time a page with a sound opens, so a volume changed in the settings since then is
// picked up.
void SoundVolume(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->SetVolume(SoundManager::Instance().SoundVolume());
}

std::string Bold(std::int64_t n) { return engine::StringFormat::Format("[/b]{0}[/b]", n); }

}  // namespace

GroundGuideWndUpdateMsg::GroundGuideWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// What is set here (colour variant, key formats, follow-up guides) is set once for the life of the
// object, not in OnInit. OnDestroy therefore has to preserve it, or a rebuilt window would have
// pages without keys.
GroundGuideWnd::GroundGuideWnd() : Window("GroundGuideWnd", EWindowId::GroundGuideWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  mFirstEnterClassic2GroundGuide_A.mColourA = true;
  mFirstEnterClassic4GroundGuide.mKeyFormat = SAVE_CLASSIC4_GUIDE1_KEY_FORMAT;
  mFirstEnterMagicHuntGroundGuide.mKeyFormat = SAVE_MAGICHUNT_GUIDE1_KEY_FORMAT;
  mFirstEnterClassic2GroundGuide_Pre.mKeyFormat = SAVE_CLASSIC2_GUIDE1_KEY_FORMAT_PRE;
  mFirstEnterClassic2GroundGuide_Pre_A.mKeyFormat = SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT_PRE;
  mFirstEnterClassic3GroundGuide_Pre.mKeyFormat = SAVE_CLASSIC3_GUIDE1_KEY_FORMAT_PRE;
  // The follow-up guide does its own checks on its own key, so chaining to one that is already
  // done simply shows nothing.
  mFirstEnterClassic2GroundGuide_Pre.mNext = [this] { ShowFirstEnterClassic2GroundGuide(); };
  mFirstEnterClassic2GroundGuide_Pre_A.mNext = [this] { ShowFirstEnterClassic2GroundGuide_A(); };
  mFirstEnterClassic3GroundGuide_Pre.mNext = [this] { ShowFirstEnterClassic3GroundGuide(); };
}

// User 12345 and the face guide's format give "12345_SAVE_GROUND_FACE_GUIDE1_KEY_FORMAT". Without
// player data the id is 0, so a key written then does not count for the user who signs in
// afterwards.
std::string GroundGuideWnd::Key(const char* format) {
  const std::uint32_t user = PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mUserID : 0;
  return engine::StringFormat::Format(format, std::to_string(user));
}

// A key that was never written reads as 0, which means not done.
bool GroundGuideWnd::KeyDone(const char* format) { return engine::PlayerPrefs::GetInt(Key(format), 0) == 1; }

// Saved at once, so the guide does not return if the app is killed soon after.
void GroundGuideWnd::SetKeyDone(const char* format) {
  engine::PlayerPrefs::SetInt(Key(format), 1);
  engine::PlayerPrefs::Save();
}

// The order matters: OnInit pairs these entries by index with its list of node names.
std::array<GroundGuideWnd::TimedGuide*, 5> GroundGuideWnd::TimedPages() {
  return {&mFirstEnterClassic4GroundGuide, &mFirstEnterMagicHuntGroundGuide, &mFirstEnterClassic2GroundGuide_Pre,
          &mFirstEnterClassic2GroundGuide_Pre_A, &mFirstEnterClassic3GroundGuide_Pre};
}

// One message object is reused for every notification and passed by pointer, so its cmd holds just
// until the next Send.
void GroundGuideWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

void GroundGuideWnd::OnInit() {
  mButtons.clear();
  mPressed.clear();
  // A press listener acting when the finger goes down (any press event when anyPress).
  auto onPress = [this](engine::GameObject* go, std::function<void()> act, bool anyPress = false) {
    // A missing node gets no listener and is not recorded for OnDestroy.
    if (!go) return;
    mPressed.emplace_back(go);
    widgets::UIEventListener::Get(*go).mOnPress = [act = std::move(act), anyPress](engine::GameObject&, bool down) {
      if (down || anyPress) act();
    };
  };
  // Walks a slash-separated path one level at a time: "MyCostInfo/Bar" looks up MyCostInfo under
  // the parent, then Bar under that. A null parent or a level that is not found ends the walk with
  // null, so callers can pass results on without checking them.
  auto child = [this](engine::GameObject* parent, const std::string& path) -> engine::GameObject* {
    engine::GameObject* go = parent;
    std::size_t start = 0;
    while (go && start <= path.size()) {
      const std::size_t slash = path.find('/', start);
      go = Child(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start), go);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return go;
  };
  // Gives an empty reference when the node is missing.
  auto label = [&child](engine::GameObject* parent, const std::string& path) {
    engine::GameObject* go = child(parent, path);
    return LabelRef(go ? go->GetComponent<widgets::UILabel>() : nullptr);
  };

  // First fire.
  {
    engine::GameObject* go = Child("FirstEnterClassic1GroundGuide");
    mFirstEnterClassic1GroundGuide.mGo.Reset(go);
    mFirstEnterClassic1GroundGuide.mFireBtn.Reset(child(go, "FireBtn"));
    // The listeners act on the finger going down, not on a finished click. The notification goes
    // out before the page is hidden.
    onPress(mFirstEnterClassic1GroundGuide.mFireBtn.Get(), [this] {
      Send(BUTTON_FIRSTENTERCLASSIC1GROUNDGUIDEFIRE);
      SetActive(mFirstEnterClassic1GroundGuide.mGo, false);
    });
  }
  // First novice task finished, and its reward page.
  {
    FirstNoviceTaskFinishGuide& p = mFirstNoviceTaskFinishGuide;
    engine::GameObject* go = Child("FirstNoviceTaskFinishGuide");
    p.mGo.Reset(go);
    p.mOpenBtn.Reset(child(go, "OpenBtn"));
    engine::GameObject* bar = child(go, "MyCostInfo/Bar");
    p.mMyCostBar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
    p.mMyCostValue = label(bar, "ShuZi");
    p.mRewardValue = label(go, "NoviceTaskInfo/MoveObj/Reward/ShuZi");
    engine::GameObject* sound = child(go, "sound_bg");
    p.msound_bg.Reset(sound ? sound->GetComponent<engine::AudioSource>() : nullptr);
    // The press leads straight from the finish page to the reward page, which starts its own
    // 20-second clock.
    onPress(p.mOpenBtn.Get(), [this] {
      Send(BUTTON_FIRSTNOVICETASKFINISHGUIDEOPEN);
      SetActive(mFirstNoviceTaskFinishGuide.mGo, false);
      ShowRewardPage();
    });
    FirstNoviceTaskReward& r = mFirstNoviceTaskReward;
    engine::GameObject* reward = Child("FirstNoviceTaskReward");
    r.mGo.Reset(reward);
    r.mExchangeBtn.Reset(child(reward, "AniMove/ExchangeBtn"));
    r.mContinueBtn.Reset(child(reward, "AniMove/ContinueBtn"));
    // The returned button objects are held in mButtons until OnDestroy.
    mButtons.push_back(SetupClickButton(
        [this](engine::GameObject&) {
          // Clearing the state stops OnUpdate from acting on the old end time of a page that is
          // already closed.
          mFirstNoviceTaskReward.mStatu = 0;
          SetActive(mFirstNoviceTaskReward.mGo, false);
          ExchangeWndController::Instance().ShowWnd(ExchangeWnd::SheetType::Cost);
        },
        r.mExchangeBtn.Get(), true));
    mButtons.push_back(SetupClickButton(
        [this](engine::GameObject&) {
          mFirstNoviceTaskReward.mStatu = 0;
          SetActive(mFirstNoviceTaskReward.mGo, false);
          // The warhead guide goes first; the free-fire tips open just when it is not due, so the
          // two never come up together from this button. When the reward page times out instead,
          // neither is opened.
          if (!ShowWarheadGuideIfDue()) FreeFireStartTipsWndController::Instance().ShowWnd(nullptr);
        },
        r.mContinueBtn.Get(), true));
  }
  // Warhead.
  {
    engine::GameObject* go = Child("WarheadGuide");
    mWarheadGuide.mGo.Reset(go);
    mWarheadGuide.mFireBtn.Reset(child(go, "FireBtn"));
    engine::GameObject* info = child(go, "BulletInfo/Info");
    for (int k = 0; k < 4; ++k)
      mWarheadGuide.mNum[static_cast<std::size_t>(k)] = label(info, "Bullet" + std::to_string(k + 1) + "Btn/Num");
    onPress(mWarheadGuide.mFireBtn.Get(), [this] {
      Send(BUTTON_WARHEADGUIDEFIRE);
      SetActive(mWarheadGuide.mGo, false);
    });
  }
  // The colour grounds' guides.
  for (FirstEnterClassic2GroundGuide* page : {&mFirstEnterClassic2GroundGuide, &mFirstEnterClassic2GroundGuide_A}) {
    engine::GameObject* go =
        Child(page->mColourA ? "FirstEnterClassic2GroundGuide_A" : "FirstEnterClassic2GroundGuide");
    page->mGo.Reset(go);
    page->mWenZi1.Reset(child(go, "WenZi1"));
    page->mWenZi2.Reset(child(go, "WenZi2"));
    engine::GameObject* move = child(go, "ColorInfo/MoveObj");
    engine::GameObject* type0 = child(move, "Type0");
    engine::GameObject* type1 = child(move, "Type1");
    page->mType0Obj.Reset(type0);
    page->mType1Obj.Reset(type1);
    for (int k = 0; k < 5; ++k) {
      const std::string name = "Color" + std::to_string(k + 1) + "/ShuZi";
      page->mType0ColorNum[static_cast<std::size_t>(k)] = label(type0, name);
      page->mType1ColorNum[static_cast<std::size_t>(k)] = label(type1, name);
    }
    page->mType0OpenBtn.Reset(child(type0, "OpenBtn"));
    page->mType1OpenBtn.Reset(child(type1, "OpenBtn"));
    engine::GameObject* bar = child(type0, "Bar");
    page->mType0Bar.Reset(bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr);
    page->mType0BarNum = label(bar, "ShuZi");
    for (engine::GameObject* open : {page->mType0OpenBtn.Get(), page->mType1OpenBtn.Get()})
      onPress(open, [this, page] { OnPressColourOpen(*page); });
  }
  // The rough ground.
  {
    FirstEnterClassic3GroundGuide& p = mFirstEnterClassic3GroundGuide;
    engine::GameObject* go = Child("FirstEnterClassic3GroundGuide");
    p.mGo.Reset(go);
    p.mOpenBtn.Reset(child(go, "OpenBtn"));
    engine::GameObject* move = child(go, "RoughInfo/MoveObj");
    p.mJackpotNum = label(move, "JackpotInfo/ShuZi");
    for (int k = 0; k < 3; ++k) p.mRoughNum[static_cast<std::size_t>(k)] = label(move, "Rough" + std::to_string(k + 1) + "/ShuZi");
    p.mRoughKeyNum = label(move, "Keys/ShuZi");
    // The key is written on this press and not when the page opens, so a player who leaves without
    // pressing sees the page again.
    onPress(p.mOpenBtn.Get(), [this] {
      RoughInfoWndController::Instance().ShowWnd(nullptr);
      mFirstEnterClassic3GroundGuide.mShowFlag = false;
      SetActive(mFirstEnterClassic3GroundGuide.mGo, false);
      SetKeyDone(SAVE_CLASSIC3_GUIDE1_KEY_FORMAT);
    });
  }
  // The timed pages.
  const char* timedNames[5] = {"FirstEnterClassic4GroundGuide", "FirstEnterMagicHuntGroundGuide",
                               "FirstEnterClassic2GroundGuide_Pre", "FirstEnterClassic2GroundGuide_Pre_A",
                               "FirstEnterClassic3GroundGuide_Pre"};
  // Must run parallel to timedNames: entry 0 is the Classic4 page, entry 4 the Classic3 pre-guide.
  // A new timed page has to be added at the same position in both lists.
  const std::array<TimedGuide*, 5> timed = TimedPages();
  for (std::size_t i = 0; i < timed.size(); ++i) {
    TimedGuide* page = timed[i];
    engine::GameObject* go = Child(timedNames[i]);
    page->mGo.Reset(go);
    page->mZone.Reset(child(go, "Zone__"));
    engine::GameObject* sound = child(go, "sound_bg");
    page->msound_bg.Reset(sound ? sound->GetComponent<engine::AudioSource>() : nullptr);
    // With anyPress set, the handler runs on both press and release. OnPressPass clears the page's
    // flag on the first of them, so the second has no effect.
    onPress(page->mZone.Get(), [this, page] { OnPressPass(*page); }, true);
  }
  // The emoji-face pointers.
  mGroundFaceGuide1.Reset(Child("GroundFaceGuide1"));
  mGroundFaceGuide2.Reset(Child("GroundFaceGuide2"));
  for (engine::GameObject* face : {mGroundFaceGuide1.Get(), mGroundFaceGuide2.Get()})
    onPress(child(face, "OpenBtn"), [this] {
      // The chair is read at the moment of the press, because this wiring is done once while the
      // player's seat can differ from room to room.
      const std::uint16_t me = RoomPlayPhase::Instance().mMyChairID;
      GroundFaceChooseWndController::Instance().ShowWnd(ZR_BulletManager::ChairToIndex(me, me), true, nullptr);
      // The handler is shared by both pointers, so it hides both instead of finding out which one
      // was pressed.
      SetActive(mGroundFaceGuide1, false);
      SetActive(mGroundFaceGuide2, false);
      SetKeyDone(SAVE_GROUND_FACE_GUIDE1_KEY_FORMAT);
    });
}

// The press listeners capture this window, so they are detached while the recorded references can
// still be followed; mPressed is emptied after that.
void GroundGuideWnd::OnDestroy() {
  for (const Ref& go : mPressed)
    if (engine::GameObject* g = go.Get())
      if (auto* l = g->GetComponent<widgets::UIEventListener>()) l->mOnPress = nullptr;
  mPressed.clear();
  mButtons.clear();
  mFirstEnterClassic1GroundGuide = {};
  mFirstNoviceTaskFinishGuide = {};
  mFirstNoviceTaskReward = {};
  mWarheadGuide = {};
  for (FirstEnterClassic2GroundGuide* page : {&mFirstEnterClassic2GroundGuide, &mFirstEnterClassic2GroundGuide_A}) {
    // Resetting the page would also clear the variant flag, and the A page would then look up the
    // other page's node, items and keys at the next OnInit.
    const bool colourA = page->mColourA;
    *page = {};
    page->mColourA = colourA;
  }
  mFirstEnterClassic3GroundGuide = {};
  // Reset field by field, because assigning an empty TimedGuide would drop mKeyFormat and mNext,
  // which come from the constructor.
  for (TimedGuide* page : TimedPages()) {
    page->mShowFlag = false;
    page->mGo.Reset();
    page->mZone.Reset();
    page->msound_bg.Reset();
  }
  mGroundFaceGuide1.Reset();
  mGroundFaceGuide2.Reset();
}

// Hides the pages without writing keys. The flags must be cleared along with the nodes: a timed
// page left flagged would still time out in OnUpdate, marking its guide done and opening the next
// one.
void GroundGuideWnd::OnShow() {
  SetActive(mFirstEnterClassic1GroundGuide.mGo, false);
  SetActive(mFirstNoviceTaskFinishGuide.mGo, false);
  mFirstNoviceTaskReward.mStatu = 0;
  SetActive(mFirstNoviceTaskReward.mGo, false);
  SetActive(mWarheadGuide.mGo, false);
  SetActive(mFirstEnterClassic2GroundGuide.mGo, false);
  SetActive(mFirstEnterClassic2GroundGuide_A.mGo, false);
  mFirstEnterClassic3GroundGuide.mShowFlag = false;
  SetActive(mFirstEnterClassic3GroundGuide.mGo, false);
  for (TimedGuide* page : TimedPages()) {
    page->mShowFlag = false;
    SetActive(page->mGo, false);
  }
  SetActive(mGroundFaceGuide1, false);
  SetActive(mGroundFaceGuide2, false);
}

void GroundGuideWnd::OnUpdate() {
  // A page opened at second 100 closes on the first frame at or after 120. Nothing follows this
  // close, unlike the two buttons.
  if (mFirstNoviceTaskReward.mStatu == 1 && engine::Time::time() >= mFirstNoviceTaskReward.mStatuEndTime) {
    mFirstNoviceTaskReward.mStatu = 0;
    SetActive(mFirstNoviceTaskReward.mGo, false);
  }
  // The jackpot text is fetched again each frame, so the number keeps moving while the page is
  // open.
  if (mFirstEnterClassic3GroundGuide.mShowFlag)
    SetText(mFirstEnterClassic3GroundGuide.mJackpotNum, GroundBaseFunctionWnd::Instance().GetRoughInfoJackPotText());
  // A time-out counts as a press: it also writes the key and starts the follow-up guide. The
  // comparison is strict, so a page opened at 100 closes on the first frame after 120.
  for (TimedGuide* page : TimedPages())
    if (page->mShowFlag && engine::Time::time() - page->mShowStartTime > TIMED_PAGE_SECONDS) OnPressPass(*page);
}

void GroundGuideWnd::OnRefresh() {
  // The cast gives null for a refresh message of another type, which is then ignored, as is one
  // whose update flag is off.
  auto* msg = dynamic_cast<GroundGuideWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateFirstNoviceTaskFinishGuide) return;
  ShowFinishGuide(msg->mMyCostInfoFinished, msg->mMyCostInfoCurNum, msg->mMyCostInfoMaxNum,
                  msg->mNoviceTaskInfoRewardNum);
}

// --- pages ------------------------------------------------------------------------------------

void GroundGuideWnd::ShowFirstEnterClassic1GroundGuide() {
  if (!isShow()) return;
  SetActive(mFirstEnterClassic1GroundGuide.mGo, true);
}

// Can run again while the page is already open; it then updates position, bar and texts in place.
void GroundGuideWnd::ShowFinishGuide(bool finished, std::int64_t cur, std::int64_t max, std::int64_t reward) {
  FirstNoviceTaskFinishGuide& p = mFirstNoviceTaskFinishGuide;
  SoundVolume(p.msound_bg);
  if (engine::GameObject* go = p.mGo.Get()) {
    // Just y is changed, so the x and z set in the layout are kept.
    engine::Vector3 pos = go->GetLocalPosition();
    pos.y = finished ? FINISHED_HEIGHT : 0;
    go->SetLocalPosition(pos);
  }
  if (widgets::UIProgressBar* bar = p.mMyCostBar.Get()) bar->SetValue(Quotient(cur, max));
  // Formatted into the labels' kept texts: this runs at every catch.
  if (widgets::UILabel* l = p.mMyCostValue.Get()) l->SetTextFormat("{0}/{1}", cur, max);
  if (widgets::UILabel* l = p.mRewardValue.Get()) l->SetTextFormat("{0}", reward);
  SetActive(p.mGo, true);
}

void GroundGuideWnd::HideFirstNoviceTaskFinishGuide(bool /*showFlag*/) {
  if (!isShow()) return;
  SetActive(mFirstNoviceTaskFinishGuide.mGo, false);
}

// mStatu 1 arms the time-out in OnUpdate; the two buttons and OnShow put it back to 0.
void GroundGuideWnd::ShowRewardPage() {
  mFirstNoviceTaskReward.mStatu = 1;
  mFirstNoviceTaskReward.mStatuEndTime = engine::Time::time() + REWARD_PAGE_SECONDS;
  SetActive(mFirstNoviceTaskReward.mGo, true);
}

// The four labels get the player's counts of items 101 to 104 as they are now; they are not
// updated while the page stays open.
void GroundGuideWnd::ShowWarheadGuide() {
  if (!isShow()) return;
  for (int k = 0; k < 4; ++k)
    SetText(mWarheadGuide.mNum[static_cast<std::size_t>(k)], std::to_string(PlayerDataGLOBAL::ItemNum(WARHEAD1 + k)));
  SetActive(mWarheadGuide.mGo, true);
}

bool GroundGuideWnd::ShowWarheadGuideIfDue() {
  const PlayerData* d = PlayerDataGLOBAL::mPlayerData.get();
  if (!d || PlayerDataGLOBAL::PSF_IsFinishWarheadGuide(d->mRoleBaseData.ulStateFlag)) return false;
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().GetItem(1);
  // The level must match exactly. With a guide level of 5, a player at 4 or at 6 gets false, even
  // if the finished flag was never set.
  if (!c || PlayerDataGLOBAL::ClassicCannonLevel() != c->WarheadGuideClassicCannonLevel) return false;
  GroundBaseFunctionWnd::Instance().ForceCloseSystemInfo();
  ShowWarheadGuide();
  return true;
}

// Step 1 is shown until its key is written. Step 2 is considered after that, and needs at least
// one of each of the five colours: counts of 2, 1, 1, 3 and 0 give false. Once both keys are
// written the answer is always false. True means a page was opened.
bool GroundGuideWnd::ShowColourGuide(FirstEnterClassic2GroundGuide& page) {
  if (!isShow()) return false;
  const char* key1 = page.mColourA ? SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT : SAVE_CLASSIC2_GUIDE1_KEY_FORMAT;
  const char* key2 = page.mColourA ? SAVE_CLASSIC2_A_GUIDE2_KEY_FORMAT : SAVE_CLASSIC2_GUIDE2_KEY_FORMAT;
  if (!KeyDone(key1)) {
    ShowColourPage(page, 1);
    return true;
  }
  if (KeyDone(key2)) return false;
  const int first = page.mColourA ? COLOR_A_1 : COLOR1;
  for (int k = 0; k < 5; ++k)
    if (PlayerDataGLOBAL::ItemNum(first + k) < 1) return false;
  ShowColourPage(page, 2);
  return true;
}

bool GroundGuideWnd::ShowFirstEnterClassic2GroundGuide() { return ShowColourGuide(mFirstEnterClassic2GroundGuide); }

bool GroundGuideWnd::ShowFirstEnterClassic2GroundGuide_A() {
  return ShowColourGuide(mFirstEnterClassic2GroundGuide_A);
}

void GroundGuideWnd::ShowColourPage(FirstEnterClassic2GroundGuide& page, int type) {
  // Remembered because the open button's handler uses it to choose which step's key to write.
  page.mType = type;
  const int first = page.mColourA ? COLOR_A_1 : COLOR1;
  for (int k = 0; k < 5; ++k) SetText(page.mType0ColorNum[static_cast<std::size_t>(k)], Bold(PlayerDataGLOBAL::ItemNum(first + k)));
  const std::int64_t cost = PlayerDataGLOBAL::ItemNum(COST);
  // The bar and its label show the balance against 3000: 750 gives a quarter-full bar and
  // "750/3000".
  if (widgets::UIProgressBar* bar = page.mType0Bar.Get()) bar->SetValue(Quotient(cost, COLOR_COST_MAX));
  SetText(page.mType0BarNum, engine::StringFormat::Format("{0}/{1}", cost, COLOR_COST_MAX));
  SetActive(page.mType0Obj, true);
  SetActive(page.mType1Obj, false);
  SetActive(page.mWenZi1, type == 1);
  SetActive(page.mWenZi2, type == 2);
  SetActive(page.mGo, true);
}

// Ends the step that was showing and writes that step's key, so step 2 can follow at a later call
// of ShowColourGuide.
void GroundGuideWnd::OnPressColourOpen(FirstEnterClassic2GroundGuide& page) {
  // The exchange flag is assigned for both steps, so step 1 also clears a true left from before.
  // It is set ahead of ShowWnd so that it is in place when the window opens.
  ColorInfoWndController& info = ColorInfoWndController::Instance();
  (page.mColourA ? info.mFirstExchangeGuideFlag_A : info.mFirstExchangeGuideFlag) = page.mType == 2;
  info.ShowWnd(nullptr, page.mColourA);
  SetActive(page.mGo, false);
  if (page.mType == 2)
    SetKeyDone(page.mColourA ? SAVE_CLASSIC2_A_GUIDE2_KEY_FORMAT : SAVE_CLASSIC2_GUIDE2_KEY_FORMAT);
  else
    SetKeyDone(page.mColourA ? SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT : SAVE_CLASSIC2_GUIDE1_KEY_FORMAT);
}

bool GroundGuideWnd::ShowFirstEnterClassic3GroundGuide() {
  if (!isShow() || KeyDone(SAVE_CLASSIC3_GUIDE1_KEY_FORMAT)) return false;
  ShowRoughPage();
  return true;
}

void GroundGuideWnd::ShowRoughPage() {
  FirstEnterClassic3GroundGuide& p = mFirstEnterClassic3GroundGuide;
  // Lets OnUpdate refresh the jackpot text; the line below fills it now, so the page does not open
  // with an old number.
  p.mShowFlag = true;
  SetText(p.mJackpotNum, GroundBaseFunctionWnd::Instance().GetRoughInfoJackPotText());
  for (int k = 0; k < 3; ++k) SetText(p.mRoughNum[static_cast<std::size_t>(k)], Bold(PlayerDataGLOBAL::ItemNum(ROUGH1 + k)));
  // Clears the count of an earlier opening. FirstEnterClass3GroundGuideRefreshKeyNum has to be
  // called after the page is shown, since a count written before would be wiped here.
  SetText(p.mRoughKeyNum, std::string());
  SetActive(p.mGo, true);
}

// A count of 12 is written as "[b]X12[/b]". The label is written even when the rough page itself
// is hidden.
void GroundGuideWnd::FirstEnterClass3GroundGuideRefreshKeyNum(std::int64_t keyNum) {
  if (!isShow()) return;
  SetText(mFirstEnterClassic3GroundGuide.mRoughKeyNum, engine::StringFormat::Format("[b]X{0}[/b]", keyNum));
}

// A key already written gives false and does not run mNext, so a caller that gets false from a
// pre-guide has to ask for the main guide itself.
bool GroundGuideWnd::ShowTimed(TimedGuide& page) {
  if (!isShow() || KeyDone(page.mKeyFormat)) return false;
  page.mShowFlag = true;
  page.mShowStartTime = engine::Time::time();
  SoundVolume(page.msound_bg);
  SetActive(page.mGo, true);
  return true;
}

void GroundGuideWnd::OnPressPass(TimedGuide& page) {
  if (!page.mShowFlag) return;  // the release after the press that ended it
  // The flag is dropped before anything else, and the key is written before the chain starts, so
  // the page is fully ended by the time mNext opens another one.
  page.mShowFlag = false;
  SetActive(page.mGo, false);
  SetKeyDone(page.mKeyFormat);
  if (page.mNext) page.mNext();
}

bool GroundGuideWnd::ShowFirstEnterClassic2GroundGuide_Pre() { return ShowTimed(mFirstEnterClassic2GroundGuide_Pre); }
bool GroundGuideWnd::ShowFirstEnterClassic2GroundGuide_Pre_A() {
  return ShowTimed(mFirstEnterClassic2GroundGuide_Pre_A);
}
bool GroundGuideWnd::ShowFirstEnterClassic3GroundGuide_Pre() { return ShowTimed(mFirstEnterClassic3GroundGuide_Pre); }
bool GroundGuideWnd::ShowFirstEnterClassic4GroundGuide() { return ShowTimed(mFirstEnterClassic4GroundGuide); }
bool GroundGuideWnd::ShowFirstEnterMagicHuntGroundGuide() { return ShowTimed(mFirstEnterMagicHuntGroundGuide); }

// Needs a ground id other than 0, the window showing and entry 1 in the face table; the saved key
// is asked last.
bool GroundGuideWnd::ShowGroundFaceGuide() {
  const RoomPlayPhase& phase = RoomPlayPhase::Instance();
  if (phase.mGroundID == 0 || !isShow() || !ZR_GroundFaceConfigManager::Instance().GetItem(1)) return false;
  if (KeyDone(SAVE_GROUND_FACE_GUIDE1_KEY_FORMAT)) return false;
  // The pointer is chosen by the parity of the player's chair: chair 3 shows mGroundFaceGuide2,
  // chair 2 shows mGroundFaceGuide1. The key is left alone here and written when the pointer is
  // pressed.
  SetActive(phase.mMyChairID % 2 == 1 ? mGroundFaceGuide2 : mGroundFaceGuide1, true);
  return true;
}
