/*
 * Drives the room window: four seat panels, four skill buttons and the rewards that fly across the
 * screen. State comes in through OnRefresh, where the flags of one update message pick which parts
 * of a seat or button are redrawn. Input goes out either as a cannon level change or through the
 * shared mNotifyMsg, and OnUpdate moves the hold-to-repeat steps, the cooldown covers and the seat
 * hint along. OnInit must bind the nodes first, but a node that isn't found only leaves an empty
 * reference, which the helpers skip. The flights themselves are handed to mGoldEffecPanel.
 */
#include "roomui/GroundBaseWnd.h"

#include <algorithm>
#include <any>

#include "foundation/SpareParams.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/CostFlyEffectManager.h"
#include "player/LanguageChooseWnd.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomScreenPoint.h"
#include "room/WarheadManager.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPanel.h"

namespace {

// Both the update message and mNotifyMsg carry this as their major number.
constexpr int MSG = static_cast<int>(EGameMsg::GroundBaseWnd);
constexpr int EMPTY_SEAT_TEXT = 3215;
constexpr int OFF_LINE_TEXT = 3216;
// Caps a burst whatever the fish row says; the amount is then spread over fewer, larger coins.
constexpr int MAX_COINS = 20;
constexpr float COIN_SPEED = 50;
constexpr float COIN_START_DELAY = 1.5f;
constexpr float COIN_STAGGER = 0.1f;

// Cooldowns, the seat hint and coin start times run on this clock, while the cannon hold runs on
// RealNow. An end time taken from one must not be compared with the other.
float Now() { return static_cast<float>(engine::Time::time()); }
float RealNow() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// Passes a null parent through as null, so lookups can be chained without a check at each level.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
  return parent ? Panel::FindChildObj(name, parent, true) : nullptr;
}

widgets::UILabel* LabelOf(engine::GameObject* go) {
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

// Does nothing on an empty reference. Seats without a Type1 layout rely on this, since Set and
// SetGroundType address both layouts regardless of the seat.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

void SetNick(const engine::Ref<widgets::UILabel>& label, const std::string& name) {
  if (widgets::UILabel* l = label.Get()) LanguageChooseWndController::SetNickName(name, l, false);
}

// An id without a row gives an empty text instead of failing.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(""); }

}  // namespace

// --- the update message ---

GroundBaseWndUpdateMsg::GroundBaseWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// Clears the flags and creates the two payloads if they don't exist yet, so call it before filling
// them. An existing mPlayerInfo keeps its old contents, which is harmless to readers only because
// OnRefresh looks at it solely under a raised flag.
void GroundBaseWndUpdateMsg::Reset() {
  updateGroundType = updatePlayerInfo = updatePlayerPoChan = updateSkillInfo = false;
  updatePaoTaiWeiJieSuo = updatePlayerMatchInfo = updateMyCost = false;
  if (!mPlayerInfo) mPlayerInfo = std::make_unique<PlayerInfo>();
  if (!mSkillInfo) mSkillInfo = std::make_unique<SkillInfo>();
  mSkillInfo->Reset();
}

// --- PlayerInfo ---

void GroundBaseWnd::PlayerInfo::Init(engine::GameObject* go, engine::GameObject* nonePlayer, int index) {
  // Counts from 1, matching the node names, whereas the message's mPlayerIndex counts from 0.
  mIndex = index;
  // 0xFFFF marks a seat with no player; Set treats the same value as an order to hide the seat.
  mChair = 0xFFFF;
  mGo.Reset(go);
  mNonePlayerObj.Reset(nonePlayer);
  engine::GameObject* info2 = Under(go, "Info2");
  mCannonCoin.Reset(LabelOf(Under(info2, "CannonCoin")));
  mAddBtn.Reset(Under(info2, "AddBtn"));
  mSubBtn.Reset(Under(info2, "SubBtn"));
  mFaceBtn.Reset(Under(info2, "FaceBtn"));
  mPoChan.Reset(Under(info2, "PoChan"));
  mOffLine.Reset(Under(info2, "OffLine"));
  mYouAreHere.Reset(Under(info2, "YouAreHere"));
  mYouAreHereState = 0;
  mSkillUseRoot.Reset(Under(info2, "SkillUseRoot"));
  mPaoTaiWeiJieSuo.Reset(Under(info2, "PaoTaiWeiJieSuo"));
  // Binds a value's box and the Label inside it together. The box is switched by ground type, the
  // label is written by Set, SetCost or SetMatchData.
  auto bind = [](engine::GameObject* type, const char* name, engine::Ref<engine::GameObject>& obj,
                 engine::Ref<widgets::UILabel>& label) {
    engine::GameObject* o = Under(type, name);
    obj.Reset(o);
    label.Reset(LabelOf(Under(o, "Label")));
  };
  // Only seats 1 and 2 have the Type1 layout, the one shown for the player's own seat. For seats 3
  // and 4 these references stay empty and writes to them are dropped.
  if (index <= 2) {
    engine::GameObject* t1 = Under(go, "Type1");
    mType1Obj.Reset(t1);
    mType1Name.Reset(LabelOf(Under(t1, "Name")));
    bind(t1, "Gold", mType1GoldObj, mType1GoldLabel);
    bind(t1, "Pearl", mType1PearlObj, mType1PearlLabel);
    bind(t1, "Diamond", mType1DiamondObj, mType1DiamondLabel);
    bind(t1, "Cost", mType1CostObj, mType1CostLabel);
  }
  engine::GameObject* t2 = Under(go, "Type2");
  mType2Obj.Reset(t2);
  mType2Name.Reset(LabelOf(Under(t2, "Name")));
  bind(t2, "Gold", mType2GoldObj, mType2GoldLabel);
  bind(t2, "Pearl", mType2PearlObj, mType2PearlLabel);
  bind(t2, "Diamond", mType2DiamondObj, mType2DiamondLabel);
  engine::GameObject* t3 = Under(go, "Type3");
  mType3Obj.Reset(t3);
  mType3Name.Reset(LabelOf(Under(t3, "Name")));
  bind(t3, "Score", mType3ScoreObj, mType3ScoreLabel);
  bind(t3, "Coin", mType3CoinObj, mType3CoinLabel);
}

// Picks between layouts and between the Gold and Pearl boxes, but on a ground that isn't a match
// it leaves Type1 and Type2 as they are: which of those shows depends on mIsMe, known only to Set.
void GroundBaseWnd::PlayerInfo::SetGroundType(int groundType) {
  if (GLOBAL::IsMatchGround(groundType)) {
    SetActive(mType1Obj, false);
    SetActive(mType2Obj, false);
    SetActive(mType3Obj, true);
  } else {
    SetActive(mType3Obj, false);
    const bool pearl = groundType == PEARL_GROUND_TYPE;
    SetActive(mType1GoldObj, !pearl);
    SetActive(mType2GoldObj, !pearl);
    SetActive(mType1PearlObj, pearl);
    SetActive(mType2PearlObj, pearl);
  }
  // A change of ground takes this mark down. OnRefresh applies the mark's own flag last, so one
  // message can change the ground and still raise it.
  SetActive(mPaoTaiWeiJieSuo, false);
}

// Fills the whole seat from one record and swaps it with the empty-seat node. A chair of 0xFFFF
// goes to Hide instead, and nothing else in the record is read.
void GroundBaseWnd::PlayerInfo::Set(int groundType, const GroundBaseWndUpdateMsg::PlayerInfo& info) {
  mChair = info.mChair;
  if (info.mChair == 0xFFFF) {
    Hide();
    return;
  }
  if (GLOBAL::IsMatchGround(groundType)) {
    SetActive(mType1Obj, false);
    SetActive(mType2Obj, false);
    SetNick(mType3Name, info.Name);
    SetActive(mType3Obj, true);
    SetActive(mAddBtn, false);
    SetActive(mSubBtn, false);
  } else {
    SetActive(mType3Obj, false);
    SetNick(mType1Name, info.Name);
    SetNick(mType2Name, info.Name);
    // The same coin text goes to both the Gold and the Pearl labels, because SetGroundType has
    // already chosen which of the two boxes is visible.
    const std::string coins = GLOBAL::NumToShowString(info.mFishCoin);
    const std::string diamonds = GLOBAL::NumToShowString(info.mDiamond);
    SetText(mType1GoldLabel, coins);
    SetText(mType2GoldLabel, coins);
    SetText(mType1PearlLabel, coins);
    SetText(mType2PearlLabel, coins);
    SetText(mType1DiamondLabel, diamonds);
    SetText(mType2DiamondLabel, diamonds);
    SetActive(mType1Obj, info.mIsMe);
    SetActive(mType2Obj, !info.mIsMe);
    SetActive(mAddBtn, info.mIsMe);
    SetActive(mSubBtn, info.mIsMe);
    SetText(mCannonCoin, GLOBAL::NumToShowString(info.mCannonCoin));
  }
  // Set can only take this mark down. Raising it is left to SetPoChan, so an ordinary info update
  // never makes it appear.
  if (!info.mIsPoChan) SetActive(mPoChan, false);
  SetActive(mOffLine, info.mIsOffLine);
  // The hint runs once per stay: state 0 is not yet shown, 1 is showing until mYouAreHereTime, 2
  // is over. Later updates of the same seat land in the else branch and neither restart the timer
  // nor bring back a finished hint.
  if (mYouAreHere.Get()) {
    if (info.mIsMe) {
      if (mYouAreHereState == 0) {
        SetActive(mYouAreHere, true);
        mYouAreHereState = 1;
        mYouAreHereTime = Now() + YOU_ARE_HERE_SECONDS;
      } else {
        SetActive(mYouAreHere, mYouAreHereState == 1);
      }
    } else {
      SetActive(mYouAreHere, false);
      // Back to 0 so the hint can run again if this seat becomes the player's own.
      mYouAreHereState = 0;
    }
  }
  SetActive(mGo, true);
  SetActive(mNonePlayerObj, false);
}

// Runs the full Set first because Set may lower the mark, then decides it here. On match grounds
// it stays down whatever the record says.
void GroundBaseWnd::PlayerInfo::SetPoChan(int groundType, const GroundBaseWndUpdateMsg::PlayerInfo& info) {
  Set(groundType, info);
  SetActive(mPoChan, !GLOBAL::IsMatchGround(groundType) && info.mIsPoChan);
}

// Only the Type1 layout has a cost label, so a cost sent to seat 3 or 4 has no visible effect.
void GroundBaseWnd::PlayerInfo::SetCost(std::int64_t cost) {
  SetText(mType1CostLabel, GLOBAL::NumToShowString(cost));
}

// The three amounts arrive 100 times larger than shown, and the integer division drops the rest: a
// score of 1250 reads as 12. Set leaves mCannonCoin alone on match grounds, so its text there
// comes from here.
void GroundBaseWnd::PlayerInfo::SetMatchData(std::int64_t matchCoin, std::int64_t score,
                                             std::int64_t bulletCoin) {
  if (mType3Obj.Get()) {
    SetText(mType3ScoreLabel, GLOBAL::NumToShowString(score / 100));
    SetText(mType3CoinLabel, GLOBAL::NumToShowString(matchCoin / 100));
  }
  SetText(mCannonCoin, GLOBAL::NumToShowString(bulletCoin / 100));
}

void GroundBaseWnd::PlayerInfo::SetPaoTaiWeiJieSuoFlag(int groundType, bool flag) {
  SetActive(mPaoTaiWeiJieSuo, flag && !GLOBAL::IsMatchGround(groundType));
}

// Shows the empty-seat node and returns the hint to state 0, so the next time the player sits here
// it is shown again.
void GroundBaseWnd::PlayerInfo::Hide() {
  SetActive(mPoChan, false);
  SetActive(mGo, false);
  SetActive(mNonePlayerObj, true);
  mYouAreHereState = 0;
  SetActive(mPaoTaiWeiJieSuo, false);
}

// Ends the hint by moving to state 2 rather than 0; with 0 the next Set would start it over.
void GroundBaseWnd::PlayerInfo::Update() {
  if (mYouAreHereState == 1 && Now() >= mYouAreHereTime) {
    SetActive(mYouAreHere, false);
    mYouAreHereState = 2;
  }
}

// --- SkillInfo ---

void GroundBaseWnd::SkillInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mNum.Reset(LabelOf(Under(go, "Label")));
  mLocked.Reset(Under(go, "Locked"));
  engine::GameObject* cover = Under(go, "Cover");
  mCDCover.Reset(cover ? cover->GetComponent<widgets::UISprite>() : nullptr);
  mCDCover2.Reset(Under(go, "Cover2"));
  engine::GameObject* consume = Under(go, "Consume2");
  mConsume2.Reset(LabelOf(consume));
  mConsume2Icon.Reset(Under(consume, "Icon"));
  mAmountFlag = false;
}

// A consumeType of 1 shows the number as a held count; any other value shows it as a price with an
// icon. The two labels exclude each other.
void GroundBaseWnd::SkillInfo::SetNum(std::int64_t num, int consumeType) {
  widgets::UILabel* count = mNum.Get();
  widgets::UILabel* price = mConsume2.Get();
  const std::string text = engine::StringFormat::Format("{0}", num);
  if (consumeType == 1) {
    if (count) {
      count->SetText(text);
      count->GetGameObject().SetActive(true);
    }
    if (price) price->GetGameObject().SetActive(false);
    return;
  }
  if (price) {
    price->SetText(text);
    if (engine::GameObject* icon = mConsume2Icon.Get()) {
      engine::Vector3 p = icon->GetLocalPosition();
      // Puts the icon just left of the price by moving it by the printed width: a text 40 wide
      // gives x = -40. The new text must be set before the width is read, or the icon would sit by
      // the old one.
      p.x = -price->GetPrintedWidth();
      icon->SetLocalPosition(p);
    }
  }
  if (count) count->GetGameObject().SetActive(false);
  if (price) price->GetGameObject().SetActive(true);
}

void GroundBaseWnd::SkillInfo::SetLocked(bool isLock) { SetActive(mLocked, isLock); }

// Starts, replaces or clears a cooldown. An endTime of 0 or less clears it; otherwise endTime is a
// moment on the Now() clock and amount the full length in seconds, so the cover shows the share
// still left.
void GroundBaseWnd::SkillInfo::SetCDCover(float endTime, float amount, bool moveFlag) {
  SetActive(mCDCover2, false);
  widgets::UISprite* cover = mCDCover.Get();
  if (endTime <= 0) {
    if (cover) {
      cover->SetFillAmount(0);
      cover->GetGameObject().SetActive(false);
    }
    mAmountFlag = false;
    return;
  }
  if (cover) cover->SetFillAmount(1);
  mAmountTime = amount;
  mAmountEndTime = endTime;
  mAmountMoveFlag = moveFlag;
  mAmountFlag = true;
  const float left = endTime - Now();
  // Without moveFlag the cover is set once and stands still until Update removes it at the end.
  // With endTime 30, amount 12 and the clock at 24, it stays at 6 / 12 = 0.5. With moveFlag it
  // starts full and Update shrinks it.
  if (!moveFlag && left > 0 && cover && amount > 0) cover->SetFillAmount(left / amount);
  if (cover) cover->GetGameObject().SetActive(true);
}

// Shows the fixed Cover2 in place of a cooldown and stops any running one. The next SetCDCover
// takes Cover2 away again.
void GroundBaseWnd::SkillInfo::SetCDCoverUnUse() {
  if (widgets::UISprite* cover = mCDCover.Get()) {
    cover->SetFillAmount(0);
    cover->GetGameObject().SetActive(false);
  }
  mAmountFlag = false;
  SetActive(mCDCover2, true);
}

// The end is checked whether or not the cover moves; moveFlag only decides if the fill is redrawn
// each frame. The test on mAmountTime keeps a zero length from being divided by.
void GroundBaseWnd::SkillInfo::Update() {
  if (!mAmountFlag) return;
  widgets::UISprite* cover = mCDCover.Get();
  const float left = mAmountEndTime - Now();
  if (left <= 0) {
    if (cover) {
      cover->SetFillAmount(0);
      cover->GetGameObject().SetActive(false);
    }
    mAmountFlag = false;
    return;
  }
  if (mAmountMoveFlag && cover && mAmountTime > 0) cover->SetFillAmount(left / mAmountTime);
}

// --- the window ---

GroundBaseWnd::GroundBaseWnd() : Window("GroundBaseWnd", EWindowId::GroundBaseWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(GOLDEFFECT_PANEL_ID, &mGoldEffecPanel);
}

void GroundBaseWnd::OnInit() {
  const std::string emptySeat = Text(EMPTY_SEAT_TEXT);
  const std::string offLine = Text(OFF_LINE_TEXT);
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    PlayerInfo& info = mPlayerInfos[k];
    // Starts from a blank seat so that no reference or hint state from an earlier set of nodes
    // remains, including the Type1 ones that Init skips for seats 3 and 4.
    info = PlayerInfo{};
    info.Init(Child("Player" + n + "Info"), Child("NonePlayer" + n), k + 1);
    if (widgets::UILabel* l = LabelOf(Under(info.mNonePlayerObj.Get(), "Label"))) l->SetText(emptySeat);
    if (widgets::UILabel* l = LabelOf(Under(info.mOffLine.Get(), "Label"))) l->SetText(offLine);
    if (engine::GameObject* add = info.mAddBtn.Get()) {
      auto& listener = widgets::UIEventListener::Get(*add);
      listener.mOnClick = [this](engine::GameObject&) { OnAddClick(); };
      listener.mOnPress = [this](engine::GameObject&, bool pressed) { OnAddPress(pressed); };
    }
    if (engine::GameObject* sub = info.mSubBtn.Get()) {
      auto& listener = widgets::UIEventListener::Get(*sub);
      listener.mOnClick = [this](engine::GameObject&) { OnSubClick(); };
      listener.mOnPress = [this](engine::GameObject&, bool pressed) { OnSubPress(pressed); };
    }
    // The handler keeps the seat's index, not its chair, because the chair in that seat changes
    // with each Set and is looked up at press time.
    if (engine::GameObject* face = info.mFaceBtn.Get())
      widgets::UIEventListener::Get(*face).mOnPress = [this, k](engine::GameObject&, bool pressed) {
        OnFacePress(k, pressed);
      };
  }
  // The two arrays are matched by position, so keep their order the same; mSkillButtons follows it
  // too.
  const char* names[4] = {"LockSkillInfo", "FrostSkillInfo", "WildSkillInfo", "ShadowCopySkillInfo"};
  SkillInfo* buttons[4] = {&mLockSkillInfo, &mFrostSkillInfo, &mWildSkillInfo, &mShadowCopySkillInfo};
  for (int i = 0; i < 4; ++i) {
    *buttons[i] = SkillInfo{};
    buttons[i]->Init(Under(Child(names[i]), "Obj"));
    mSkillButtons[i] =
        SetupClickButton([this](engine::GameObject& go) { OnSkillClick(go); }, buttons[i]->mGo.Get(), true);
  }
  mGoldEffecPanel.Init(Child("GoldEffecPanel"));
  mOnGameRewardPanelObj.Reset(Child("OnGameRewardPanel"));
}

// Overwriting with blank objects drops the node references and stops running cooldowns. The click
// handles are released as well, since their handlers hold this window.
void GroundBaseWnd::OnDestroy() {
  for (PlayerInfo& info : mPlayerInfos) info = PlayerInfo{};
  for (SkillInfo* s : {&mLockSkillInfo, &mFrostSkillInfo, &mWildSkillInfo, &mShadowCopySkillInfo})
    *s = SkillInfo{};
  for (auto& b : mSkillButtons) b.reset();
  mGoldEffecPanel.Destroy();
  mOnGameRewardPanelObj.Reset();
}

void GroundBaseWnd::OnShow() {
  // Spaces windows 100 sorting orders apart: depth 3 gives 300, leaving room for a window's own
  // layers below the next window at 400.
  if (engine::GameObject* root = wndNode())
    if (auto* panel = root->GetComponent<widgets::UIPanel>()) panel->SetSortingOrder(depth() * 100);
  mCannonCoinChangeStatu = 0;
  mGoldEffecPanel.Show();
  // Every seat starts out empty and is filled again only by a later refresh with player info.
  for (PlayerInfo& info : mPlayerInfos) info.Hide();
  SetActive(mOnGameRewardPanelObj, false);
  CostFlyEffectManager::Instance().Show();
}

void GroundBaseWnd::OnHide() {
  // A button held while the window closes may not report its release, so the hold is ended here;
  // otherwise the level could go on changing at the next update.
  mCannonCoinChangeStatu = 0;
  mGoldEffecPanel.Hide();
  CostFlyEffectManager::Instance().Hide();
}

void GroundBaseWnd::OnUpdate() {
  mGoldEffecPanel.Update();
  for (PlayerInfo& info : mPlayerInfos) info.Update();
  mLockSkillInfo.Update();
  mFrostSkillInfo.Update();
  mWildSkillInfo.Update();
  mShadowCopySkillInfo.Update();
  CostFlyEffectManager::Instance().Update();
  if (mCannonCoinChangeStatu == 1 || mCannonCoinChangeStatu == 2) {
    const float now = RealNow();
    // At most one step is made per frame, and the next one counts from now rather than from the
    // missed moment, so a long frame isn't followed by a run of catch-up steps.
    if (now >= mCannonCoinChangeStatuTime) {
      RoomPlayPhase::Instance().CannonLevelChange(mCannonCoinChangeStatu == 1);
      mCannonCoinChangeStatuTime = now + HOLD_REPEAT;
    }
  }
}

// Any type without a button gives null, and OnRefresh then ignores that skill update.
GroundBaseWnd::SkillInfo* GroundBaseWnd::SkillButton(ESkillType type) {
  switch (type) {
    case ESkillType::Lock:
      return &mLockSkillInfo;
    case ESkillType::Frost:
      return &mFrostSkillInfo;
    case ESkillType::Wild:
      return &mWildSkillInfo;
    case ESkillType::ShadowCopy:
      return &mShadowCopySkillInfo;
  }
  return nullptr;
}

// Applies only the raised flags, in a fixed order: ground type first, since it sets up the boxes
// the seat data goes into, and the marks that Set or SetGroundType would take down afterwards.
// Messages of another type, or arriving while the window is hidden, are passed over.
void GroundBaseWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const GroundBaseWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  const int groundType = msg->mGroundType;
  // A bad seat index blocks just the seat parts; the ground type and the skill part are still
  // applied.
  const bool indexOk = msg->mPlayerIndex >= 0 && msg->mPlayerIndex < 4;
  PlayerInfo* panel = indexOk ? &mPlayerInfos[msg->mPlayerIndex] : nullptr;
  if (msg->updateGroundType)
    for (PlayerInfo& info : mPlayerInfos) info.SetGroundType(groundType);
  if (msg->updatePlayerInfo && panel && msg->mPlayerInfo) panel->Set(groundType, *msg->mPlayerInfo);
  if (msg->updateMyCost && panel) panel->SetCost(msg->mMyCost);
  if (msg->updatePlayerMatchInfo && panel)
    panel->SetMatchData(msg->mPlayerMatchInfo_MatchCoin, msg->mPlayerMatchInfo_MatchScore,
                        msg->mPlayerMatchInfo_BulletCoin);
  if (msg->updatePlayerPoChan && panel && msg->mPlayerInfo) panel->SetPoChan(groundType, *msg->mPlayerInfo);
  if (msg->updateSkillInfo && msg->mSkillInfo) {
    const auto& s = *msg->mSkillInfo;
    if (SkillInfo* button = SkillButton(s.mSkillInfoSkillType)) {
      if (s.updateSkillInfoNum) button->SetNum(s.mSkillInfoNum, s.mSkillInfoNumType);
      if (s.updateSkillInfoIsLock) button->SetLocked(s.mSkillInfoIsLock);
      if (s.updateSkillInfoCDAmount) {
        // On match grounds the Wild button gets the fixed cover instead of a cooldown, whatever
        // times the message carries.
        if (s.mSkillInfoSkillType == ESkillType::Wild && GLOBAL::IsMatchGround(groundType))
          button->SetCDCoverUnUse();
        else
          button->SetCDCover(s.mSkillInfoCDAmountEndTime, s.mSkillInfoCDAmount, s.mSkillInfoAmountMoveFlag);
      }
    }
  }
  if (msg->updatePaoTaiWeiJieSuo && panel)
    panel->SetPaoTaiWeiJieSuoFlag(groundType, msg->mPaoTaiWeiJieSuoFlag);
}

// Returns null for an index outside 0 to 3 as well as for a seat whose node is gone, so callers
// must check the result.
engine::GameObject* GroundBaseWnd::SkillUseRoot(int index) const {
  if (index < 0 || index >= 4) return nullptr;
  return mPlayerInfos[index].mSkillUseRoot.Get();
}

// --- input ---

void GroundBaseWnd::OnPress(int statu, bool pressed) {
  if (pressed) {
    mCannonCoinChangeStatu = statu;
    mCannonCoinChangeStatuTime = RealNow() + HOLD_FIRST_STEP;
  } else {
    mCannonCoinChangeStatu = 0;
  }
}

void GroundBaseWnd::OnClick(bool up) {
  const float now = RealNow();
  // The time left until the next hold step tells a tap from a hold. A quick tap leaves most of
  // HOLD_FIRST_STEP and counts as one step; once the lead is below CLICK_MIN_LEAD the click adds
  // nothing. Moving the due time on afterwards sets the base for a click that follows without a
  // new press.
  if (mCannonCoinChangeStatuTime - now >= CLICK_MIN_LEAD) {
    RoomPlayPhase::Instance().CannonLevelChange(up);
    mCannonCoinChangeStatuTime = now + CLICK_NEXT_STEP;
  }
  mCannonCoinChangeStatu = 0;
}

void GroundBaseWnd::OnAddPress(bool pressed) { OnPress(1, pressed); }
void GroundBaseWnd::OnSubPress(bool pressed) { OnPress(2, pressed); }
void GroundBaseWnd::OnAddClick() { OnClick(true); }
void GroundBaseWnd::OnSubClick() { OnClick(false); }

// Finds the skill by comparing the clicked node with the one each button is bound to. While
// mGuideFlag is set the click is dropped before anything is hidden or sent.
void GroundBaseWnd::OnSkillClick(engine::GameObject& go) {
  WarheadManager& warheads = WarheadManager::Instance();
  if (warheads.mGuideFlag) return;
  warheads.Hide();
  const std::pair<SkillInfo*, ESkillType> buttons[4] = {{&mLockSkillInfo, ESkillType::Lock},
                                                        {&mFrostSkillInfo, ESkillType::Frost},
                                                        {&mWildSkillInfo, ESkillType::Wild},
                                                        {&mShadowCopySkillInfo, ESkillType::ShadowCopy}};
  for (const auto& [button, type] : buttons) {
    if (button->mGo.Get() != &go) continue;
    mNotifyMsg.cmd = BUTTON_SKILL;
    mNotifyMsg.arg3 = type;
    SendMessage(&mNotifyMsg);
    return;
  }
}

// Sends on the press and ignores the release, so one touch gives one message. It names the chair
// last given to the seat, not the seat's index.
void GroundBaseWnd::OnFacePress(int index, bool pressed) {
  if (!pressed || index < 0 || index >= 4) return;
  mNotifyMsg.cmd = BUTTON_FACE;
  mNotifyMsg.arg1 = mPlayerInfos[index].mChair;
  SendMessage(&mNotifyMsg);
}

// --- rewards in flight ---

const GLOBAL::Params& GroundBaseWnd::CoinParams(std::uint16_t chair, std::int64_t amount) {
  mBurstParams.resize(2);
  mBurstParams[0] = chair;
  mBurstParams[1] = amount;
  return mBurstParams;
}

// Splits one reward into up to MAX_COINS flights from the fish's position to the chair. Each
// flight carries its own share in its callback parameters, and the shares add up to goldScore
// exactly.
void GroundBaseWnd::Burst(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore, int goldNum,
                          bool isBoss, engine::Vector3 fishPos, float delayTime,
                          const GLOBAL::Callback& callback, bool match) {
  (void)myChair;
  // A fish row without a coin count (0, or below 0 from a bad row) still lands its whole
  // amount as one coin, so the seat's gold cache is emptied.
  const int count = goldNum <= 0 ? 1 : std::min(goldNum, MAX_COINS);
  const std::int64_t per = goldScore / count;
  // The last coin also takes what the division left over: 1000 in 7 coins is 142 each, and the
  // last gets 142 + 6 = 148. Without it the callbacks would report 994.
  const std::int64_t last = per + (goldScore - per * count);
  const engine::Vector3 start = RoomScreenPoint::FishToWindowLayer(WINDOW_LAYER, fishPos);
  const float now = Now();
  // More coins scatter wider. The integer division gives 5 for a single coin and 20 / 3 + 5 = 11
  // for a full burst; the first coin always keeps a zero offset.
  const float spread = static_cast<float>(count / 3 + 5);
  for (int i = 0; i < count; ++i) {
    engine::Vector3 offset{0, 0, 0};
    if (i > 0) {
      const float r1 = static_cast<float>(engine::Random::Range(-10, 10));
      const float r2 = static_cast<float>(engine::Random::Range(-10, 10));
      offset = {spread * r1, spread * r2, 0};
    }
    // Boss coins all leave together after 1.5 s and end at full size. Others follow 0.1 s apart,
    // so the twentieth leaves at 1.5 + 1.9 = 3.4 s.
    const float startTime = isBoss ? now + COIN_START_DELAY : now + COIN_START_DELAY + COIN_STAGGER * i;
    const std::int64_t amount = i == count - 1 ? last : per;
    // On match grounds only the displayed number is divided by 100; the callback still gets the
    // undivided share, as its receiver works with the raw amount passed in.
    mGoldEffecPanel.ShowGoldEffect(chair, amount, match ? amount / 100 : amount, start, offset, 1.0f,
                                   isBoss ? 1.0f : 0.6f, startTime, delayTime, COIN_SPEED, callback,
                                   CoinParams(chair, amount));
  }
}

void GroundBaseWnd::ShowGoldEffect(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore,
                                   int goldNum, bool isBoss, engine::Vector3 fishPos, float delayTime,
                                   GLOBAL::Callback callback) {
  Burst(chair, myChair, goldScore, goldNum, isBoss, fishPos, delayTime, callback, false);
}

void GroundBaseWnd::ShowGoldEffectMatch(std::uint16_t chair, std::uint16_t myChair, std::int64_t goldScore,
                                        int goldNum, bool isBoss, engine::Vector3 fishPos, float delayTime,
                                        GLOBAL::Callback callback) {
  Burst(chair, myChair, goldScore, goldNum, isBoss, fishPos, delayTime, callback, true);
}

// A single flight whose path, scale and timing the caller sets; it bypasses the splitting and
// delays of Burst.
void GroundBaseWnd::ShowGoldEffect(std::uint16_t chair, std::int64_t goldNum, engine::Vector3 startPos,
                                   float scalefrom, float scaleto, float startTime, float delayTime,
                                   float speed, GLOBAL::Callback callback, GLOBAL::Params Params) {
  mGoldEffecPanel.ShowGoldEffect(chair, goldNum, startPos, scalefrom, scaleto, startTime, delayTime, speed,
                                 std::move(callback), std::move(Params));
}

// The unnamed flag has no influence on the label.
void GroundBaseWnd::ShowGoldLabel(std::int64_t goldNum, engine::Vector3 pos, bool, bool scale,
                                  float delayTime, bool isMe) {
  mGoldEffecPanel.ShowGoldLabel(goldNum, pos, scale, delayTime, isMe);
}

void GroundBaseWnd::ShowGetGoldLabel(std::uint16_t chair, std::int64_t goldNum) {
  // Gains of other chairs are dropped here, so callers can report each gain without checking whose
  // it is.
  if (chair != RoomPlayPhase::Instance().mMyChairID) return;
  mGoldEffecPanel.ShowGetGoldLabel(goldNum);
}

void GroundBaseWnd::ShowDiamondEffect(std::uint16_t chair, std::int64_t diamondNum, engine::Vector3 startPos,
                                      float scalefrom, float scaleto, float startTime, float speed,
                                      GLOBAL::Callback callback, GLOBAL::Params Params) {
  // Params is passed on without a move because the list is still needed below, where its storage
  // is given back for reuse.
  mGoldEffecPanel.ShowDiamondEffect(chair, diamondNum, startPos, scalefrom, scaleto, startTime, speed,
                                    std::move(callback), Params);
  // The flight copied the list into its own: its room goes to the next sender.
  spareparams::Give(std::move(Params));
}

void GroundBaseWnd::ShowItemFlyEffect(std::uint16_t chair, int itemType, std::int64_t itemNum,
                                      engine::Vector3 startPos, float startTime, float speed,
                                      GLOBAL::Callback callback, GLOBAL::Params Params) {
  mGoldEffecPanel.ShowItemFlyEffect(chair, itemType, itemNum, startPos, startTime, speed, std::move(callback),
                                    Params);
  // As with diamonds, the list is handed back only after the flight has been started with it.
  spareparams::Give(std::move(Params));
}
