/*
 * Runs the slot machine window: OnInit binds the layout, and mGameState then drives a bet from
 * request to idle. The SPIN button or auto play sends the bet and waits; an update message passes
 * through OnRefresh and ApplyUpdate to RefreshForBet, which starts the reels. After a result,
 * RoundOver credits the win and ends the bet, announces the free spins or starts the next one,
 * while OnUpdate times the pauses. The mCurBet_ sums feed Balance, which holds a win back until it
 * is revealed. Several helpers read mGameState, so it has to be set before they are called.
 */
#include "minigames/KingKongMainWnd.h"

#include <utility>

#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/KingKongMainWndUpdateMsg.h"
#include "minigames/KingKongTipsWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "player/LanguageChooseWnd.h"
#include "player/LevelExpShare.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/ShopWndNew.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "widgets/UIEventListener.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

using panelpath::Obj;

namespace {

constexpr int ITEM_PEARL = 6;
constexpr int EXPBAR_GAP = 5;

// A null object gives null, so a part the layout lacks ends up as an empty reference, which the
// code using it tests for.
template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void Active(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Takes the clip's name and length from a source in the layout. A missing source or one without a
// clip gives null, which SpinSound skips, so that sound stays silent.
std::shared_ptr<engine::AudioClip> ClipOf(engine::GameObject* sounds, const char* name) {
  engine::AudioSource* s = Own<engine::AudioSource>(panelpath::Under(sounds, name, false));
  if (!s || !s->HasClip()) return nullptr;
  return std::make_shared<engine::AudioClip>(s->GetClipName(), s->GetClipLength());
}

std::string Bold(const std::string& text) { return "[b]" + text + "[/b]"; }

}  // namespace

double KingKongMainWnd::Now() { return engine::Time::time(); }

KingKongMainWnd::KingKongMainWnd() : Window("KingKongMainWnd", EWindowId::KingKongMainWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::KingKongMainWnd);
}

// The one message object is reused for both commands, so the arguments of an earlier spin are
// cleared first and a close command carries no bet.
void KingKongMainWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = 0;
  mNotifyMsg.arg3.reset();
  if (cmd == BUTTON_SPIN) {
    mNotifyMsg.arg1 = mBetIndex;
    mNotifyMsg.arg3 = mBetValue;
  }
  SendMessage(&mNotifyMsg);
}

void KingKongMainWnd::SpinSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) SoundManager::Instance().PlayUISound(clip);
}

// --- creation ---

void KingKongMainWnd::OnInit() {
  engine::GameObject* root = wndNode();
  // Wires a click and keeps the button object in mButtons until OnDestroy; an object the layout
  // lacks is skipped.
  auto button = [this](engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    mButtons.push_back(
        SetupClickButton([action = std::move(action)](engine::GameObject&) { action(); }, go, true));
  };
  button(Obj(root, "TopRight/MoveObj/BackBtn"), [this] { Send(BUTTON_CLOSE); });

  engine::GameObject* topLeft = Obj(root, "TopLeft/MoveObj");
  engine::GameObject* head = Obj(topLeft, "HeadIcon");
  button(head, [] { MainWndController::Instance().OnHeadIcon(); });
  mHeadIcon.Reset(panelpath::Comp<widgets::UISprite>(head, "IconClip/Icon"));
  mIconClipPanel.Reset(panelpath::Comp<widgets::UIPanel>(head, "IconClip"));
  mName.Reset(panelpath::Comp<widgets::UILabel>(topLeft, "Name"));
  mLevel.Reset(panelpath::Comp<widgets::UILabel>(topLeft, "Level"));
  mExpBar.Reset(panelpath::Comp<widgets::UISprite>(topLeft, "Level/Bar"));
  mItemIcon.Reset(panelpath::Comp<widgets::UISprite>(topLeft, "Gold/Icon"));
  mBalance.Reset(panelpath::Comp<widgets::UILabel>(topLeft, "Gold/Value"));
  button(Obj(topLeft, "Gold/AddBtn"), [this] {
    // Auto play stops before the exchange or shop window opens, so OnUpdate does not send the next
    // bet behind it.
    SetAutoFlag(false);
    if (mItemType == ITEM_PEARL)
      PearlExchangeWndController::Instance().ShowWnd(nullptr);
    else
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
  });

  engine::GameObject* bg = Obj(root, "RunArenaBgPanel");
  engine::GameObject* arena = Obj(root, "RunArenaPanel");
  engine::GameObject* cover = Obj(root, "RunArenaCoverPanel");
  mIconBgAnimatorObj.Reset(Obj(bg, "icon_bg_controller"));
  mIconBgAnimator.Reset(Own<engine::Animator>(mIconBgAnimatorObj.Get()));
  engine::GameObject* down = Obj(cover, "Down_Info");
  mDownInfoAnimatorObj.Reset(down);
  mDownInfoAnimator.Reset(Own<engine::Animator>(down));
  mWinLabel.Reset(panelpath::Comp<widgets::UILabel>(down, "Center/bg2/type1/WinTips/Num"));
  mTotalFreeWinLabel.Reset(panelpath::Comp<widgets::UILabel>(down, "Center/bg2/type2/TotalWinTips/Num"));
  engine::GameObject* left1 = Obj(down, "Left/bg3/type1");
  button(Obj(left1, "TipsBtn"), [this] { KingKongTipsWndController::Instance().ShowWnd(mBetValue); });
  // The click sounds even when the change is refused. Both step buttons wrap around: with five
  // bets, going down from index 0 gives 4 and going up from 4 gives 0.
  button(Obj(left1, "BetSubBtn"), [this] {
    SpinSound(mSoundSub);
    if (mGameState != STATE_IDLE || mBetConfigs.empty()) return;
    SetBetIndex(mBetIndex <= 0 ? static_cast<int>(mBetConfigs.size()) - 1 : mBetIndex - 1, true);
  });
  button(Obj(left1, "BetAddBtn"), [this] {
    SpinSound(mSoundAdd);
    if (mGameState != STATE_IDLE || mBetConfigs.empty()) return;
    SetBetIndex(mBetIndex + 1 >= static_cast<int>(mBetConfigs.size()) ? 0 : mBetIndex + 1, true);
  });
  mBetLabel.Reset(panelpath::Comp<widgets::UILabel>(left1, "BetInfo/Num"));
  mMaxEffect.Reset(Obj(left1, "BetInfo/MaxEffect"));
  mMaxEffectRenderer.Reset(Own<engine::Renderer>(mMaxEffect.Get()));
  mLessCountLabel.Reset(panelpath::Comp<widgets::UILabel>(down, "Left/bg3/type2/LessCountInfo/Num"));
  mLastFreeWinLabel.Reset(panelpath::Comp<widgets::UILabel>(down, "Left/bg3/type2/WinTips/Num"));
  engine::GameObject* right = Obj(down, "Right/bg4");
  engine::GameObject* maxBtn = Obj(right, "type1/MaxBetBtn");
  engine::GameObject* fastBtn = Obj(right, "type1/FastBtn");
  mMaxBgActive.Reset(Obj(maxBtn, "BgActive"));
  mMaxBgUnActive.Reset(Obj(maxBtn, "BgUnActive"));
  mFastBgActive.Reset(Obj(fastBtn, "BgActive"));
  mFastBgUnActive.Reset(Obj(fastBtn, "BgUnActive"));
  // Toggles between the ends of the list: from any lower bet it jumps to the last one, and from
  // the last one back to index 0.
  button(maxBtn, [this] {
    if (mGameState != STATE_IDLE || mBetConfigs.empty()) {
      SpinSound(mSoundNormal);
      return;
    }
    const int last = static_cast<int>(mBetConfigs.size()) - 1;
    if (mBetIndex == last) {
      SpinSound(mSoundSub);
      SetBetIndex(0, true);
    } else {
      SpinSound(mSoundAdd);
      SetBetIndex(last, true);
    }
  });
  // Outside idle this only clicks, so the player cannot change mFastFlag while a request is out or
  // the reels run.
  button(fastBtn, [this] {
    if (mGameState != STATE_IDLE) {
      SpinSound(mSoundNormal);
      return;
    }
    mFastFlag = !mFastFlag;
    SpinSound(mFastFlag ? mSoundFast : mSoundNormal);
    Active(mFastBgActive, mFastFlag);
    Active(mFastBgUnActive, !mFastFlag);
  });
  mSpinBtn.Reset(Obj(right, "SpinBtn"));
  mStopBtn.Reset(Obj(right, "StopBtn"));
  mAutoBtn.Reset(Obj(right, "AutoBtn"));
  button(mSpinBtn.Get(), [this] { OnClickSpinBtn(); });
  button(mStopBtn.Get(), [this] {
    SpinSound(mSoundNormal);
    OnClickStopBtn();
  });
  button(mAutoBtn.Get(), [this] {
    SpinSound(mSoundNormal);
    // While a request is out the flag stays as it is; the reply or an error has to move the state
    // on first.
    if (mGameState != STATE_WAIT) SetAutoFlag(!mAutoFlag);
  });
  // SPIN and STOP also time a held press; SPIN sounds on its press and its release.
  for (engine::GameObject* go : {mSpinBtn.Get(), mStopBtn.Get()}) {
    if (!go) continue;
    widgets::UIEventListener& listener = widgets::UIEventListener::Get(*go);
    const bool spin = go == mSpinBtn.Get();
    // These wrappers are added after the buttons are set up, so a press handler already on the
    // listener is kept as inner and still runs, before the hold timer.
    listener.mOnPress = [this, spin, inner = listener.mOnPress](engine::GameObject& g, bool pressed) {
      if (inner) inner(g, pressed);
      if (spin) SpinSound(mSoundSpin);
      OnHold(pressed);
    };
  }
  mFreeBetLabel.Reset(panelpath::Comp<widgets::UILabel>(right, "type2/BetInfo/Num"));
  mWordTips.Reset(panelpath::Comp<widgets::UILabel>(root, "WordTips"));

  engine::GameObject* sounds = Obj(root, "Sounds");
  mSoundAuto = ClipOf(sounds, "auto_btn");
  mSoundFast = ClipOf(sounds, "fast_btn");
  mSoundMax = ClipOf(sounds, "max_btn");
  mSoundNormal = ClipOf(sounds, "normal_btn");
  mSoundRunStop = ClipOf(sounds, "run_stop");
  mSoundSpin = ClipOf(sounds, "spin_btn");
  mSoundSub = ClipOf(sounds, "sub_btn");
  mSoundAdd = ClipOf(sounds, "add_btn");
  mSoundLinkNormal1 = ClipOf(sounds, "link_normal1");
  mSoundLinkNormal2 = ClipOf(sounds, "link_normal2");
  mNormalBg.Reset(Obj(sounds, "normal_bg"));
  mFreeBg.Reset(Obj(sounds, "free_bg"));
  mLinkKingKong1.Reset(Obj(sounds, "link_kingkong1"));
  mLinkKingKong2.Reset(Obj(sounds, "link_kingkong2"));
  mLoopSources = {engine::Ref<engine::AudioSource>(Own<engine::AudioSource>(mNormalBg.Get())),
                  engine::Ref<engine::AudioSource>(Own<engine::AudioSource>(mFreeBg.Get())),
                  engine::Ref<engine::AudioSource>(Own<engine::AudioSource>(mLinkKingKong1.Get())),
                  engine::Ref<engine::AudioSource>(Own<engine::AudioSource>(mLinkKingKong2.Get()))};

  // SetSortingOrders pairs these panels with its offsets by position, so the order here must match
  // that array.
  mPanels = {engine::Ref<widgets::UIPanel>(Own<widgets::UIPanel>(root)),
             engine::Ref<widgets::UIPanel>(Own<widgets::UIPanel>(bg)),
             engine::Ref<widgets::UIPanel>(Own<widgets::UIPanel>(arena)),
             engine::Ref<widgets::UIPanel>(panelpath::Comp<widgets::UIPanel>(root, "RewardLinesPanel")),
             engine::Ref<widgets::UIPanel>(Own<widgets::UIPanel>(cover))};

  // The reels: each "row{n}" strip with its template sprite "icon" and 27 + 4x copies.
  for (int x = 0; x < 6; ++x) {
    engine::GameObject* row = Obj(arena, engine::StringFormat::Format("Rows/row{0}", x + 1));
    // The reel passes its index as the first argument. The pointer form of any_cast gives null for
    // another type, so an empty or differently typed argument list is ignored instead of throwing.
    mRows.push_back(std::make_unique<IconRowMove>(x, row, [this](const GLOBAL::Params& p) {
      const int* reel = p.empty() ? nullptr : std::any_cast<int>(&p[0]);
      if (reel) IconRunFinishCallback(*reel);
    }));
    auto& icons = mIcons[static_cast<std::size_t>(x)];
    engine::GameObject* icon = Obj(row, "icon");
    // A strip without its template gets no sprites, but its mover already exists, so mRows and
    // mIcons still line up by reel index.
    if (!icon) continue;
    icons.emplace_back(Own<widgets::UISprite>(icon));
    // Index 0 is the template itself, so the copies start at 1. The first reel ends up with 28
    // sprites and the sixth, x = 5, with 48.
    for (int k = 1; k < 28 + 4 * x; ++k) {
      engine::GameObject& copy = engine::Instantiate(*icon, row, false);
      copy.SetLocalScale({1, 1, 1});
      copy.SetLocalEulerAngles({0, 0, 0});
      icons.emplace_back(Own<widgets::UISprite>(&copy));
    }
    // Sprites stack one GRID apart, starting half a cell below the strip's origin: k = 0 sits at
    // -77, k = 1 at 77 and k = 2 at 231.
    for (std::size_t k = 0; k < icons.size(); ++k)
      if (widgets::UISprite* s = icons[k].Get())
        s->GetGameObject().SetLocalPosition({0, GRID * static_cast<float>(k) - 77.0f, 0});
  }
  mRewardLinesParent.Reset(Obj(root, "RewardLinesPanel"));
  mRewardLines.push_back(std::make_unique<RewardLine>(Obj(root, "RewardLinesPanel/RewardLine")));
  mLightnings.push_back(std::make_unique<MagicalLightningEffect>(Obj(arena, "MagicalLightningEffect")));
  mSmallKingKongEffects.push_back(std::make_unique<CellAnimation>(Obj(arena, "SmallKingKongEffect")));
  mSmallManEffects.push_back(std::make_unique<CellAnimation>(Obj(arena, "SmallManEffect")));
  mBigKingKongEffect = std::make_unique<CellAnimation>(Obj(arena, "BigKingKongEffect"));

  mSixKingKongEffect = std::make_unique<SixKingKongEffect>(Obj(root, "SixKingKongEffect"));
  mFreeCountGettedEffect = std::make_unique<FreeCountGettedEffect>(Obj(root, "FreeCountGettedEffect"));
  mTotalFreeRewardEffect = std::make_unique<TotalFreeRewardEffect>(Obj(root, "TotalFreeRewardEffect"));
  mBigRewardEffect = std::make_unique<BigRewardEffect>(
      Obj(root, "BigRewardEffect"), [this](const GLOBAL::Params&) { BigRewardEffectFinish(); });
}

void KingKongMainWnd::OnDestroy() {
  // OnInit fills the buttons, reels, icons and effect lists by appending, so they have to be empty
  // before it runs again; otherwise entries for the old layout would stay in front and be found by
  // index.
  mButtons.clear();
  mRows.clear();
  for (auto& icons : mIcons) icons.clear();
  mRewardLines.clear();
  mLightnings.clear();
  mSmallKingKongEffects.clear();
  mSmallManEffects.clear();
  mBigKingKongEffect.reset();
  mSixKingKongEffect.reset();
  mFreeCountGettedEffect.reset();
  mTotalFreeRewardEffect.reset();
  mBigRewardEffect.reset();
  mPanels.clear();
  mLineHiddenCells.clear();
}

// --- opening ---

void KingKongMainWnd::OnShow() {
  // Puts the window in a neutral state before its data arrives: STATE_WAIT blocks betting until an
  // update sets STATE_IDLE. The sums are cleared before RefreshBase, since Balance reads them, and
  // item type 1 stands until an updateForShow message names another.
  mItemType = 1;
  const float volume = SoundManager::Instance().SoundVolume();
  for (auto& s : mLoopSources)
    if (engine::AudioSource* a = s.Get()) a->SetVolume(volume);
  Active(mLinkKingKong1, false);
  Active(mLinkKingKong2, false);
  PlayMusic(nullptr);
  ShowSixKingKongEffect(false);
  ShowFreeCountGettedEffect(false, 0);
  ShowTotalFreeRewardEffect(false, 0);
  ShowBigRewardEffect(false, 0, 0);
  mAutoFlag = false;
  mAutoCountDown = false;
  mGameState = STATE_WAIT;
  mCurBet_GoldNum = mCurBet_TotalRewardGoldNum = mCurBet_FreeBetGoldNum = mCurBet_GettedGoldNum =
      mCurBet_RoundGettedGoldNum = mCurBet_RoundBetGoldNum = 0;
  mCurBet_FreeCount = 0;
  ShowWordTips_Auto();
  Active(mMaxBgActive, false);
  Active(mMaxBgUnActive, true);
  Active(mFastBgActive, false);
  Active(mFastBgUnActive, true);
  // Switching each object off and on starts its animator afresh, so the two state fields below can
  // be set to 1 directly, without going through the setters that call Play.
  for (const auto& go : {mIconBgAnimatorObj, mDownInfoAnimatorObj}) {
    Active(go, false);
    Active(go, true);
  }
  mDownInfoAnimatorState = 1;
  mIconBgAnimatorState = 1;
  Active(mSpinBtn, true);
  Active(mStopBtn, false);
  Active(mAutoBtn, false);
  ShowRewardEffect(false);
  RefreshBase();
  ResetIconsForFirstEnter();
  SetSortingOrders();
}

void KingKongMainWnd::OnRefresh() {
  // The cast gives null when there is no message or one of another type, and the refresh then does
  // nothing.
  if (const auto* msg = dynamic_cast<const KingKongMainWndUpdateMsg*>(updateMsg())) ApplyUpdate(*msg);
}

void KingKongMainWnd::ApplyUpdate(const KingKongMainWndUpdateMsg& msg) {
  // One message may set several flags, which are handled in this order. The item type is stored
  // before RefreshBase because the balance is read for that type.
  if (msg.updateForShow) {
    mItemType = msg.mItemType;
    RefreshBase();
    if (widgets::UISprite* icon = mItemIcon.Get())
      icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(mItemType));
  }
  if (msg.update) RefreshForInit();
  if (msg.updateForBet) RefreshForBet(msg.mBetResult);
  if (msg.updateBaseInfo) RefreshBase();
  // The state is set first because SetAutoFlag chooses the visible button from it. Auto play has
  // to go off, or OnUpdate would see idle and send another bet in the next frame.
  if (msg.updateBetError) {
    mGameState = STATE_IDLE;
    SetAutoFlag(false);
  }
}

// --- bets ---

void KingKongMainWnd::RefreshForInit() {
  mCurBet_GoldNum = mCurBet_TotalRewardGoldNum = mCurBet_FreeBetGoldNum = mCurBet_GettedGoldNum =
      mCurBet_RoundGettedGoldNum = mCurBet_RoundBetGoldNum = 0;
  mGameState = STATE_IDLE;
  const std::optional<WebResponse_GetKingKongData>& data = KingKongMainWndController::KingKongData();
  mBetConfigs = data ? data->GameConfig.Bets : std::vector<std::int64_t>{};
  // Selects the bet equal to LastBetNum. Without data or a match, index 0 is used, and with an
  // empty list SetBetIndex makes the bet value 0.
  int index = 0;
  for (std::size_t i = 0; data && i < mBetConfigs.size(); ++i)
    if (mBetConfigs[i] == data->LastBetNum) {
      index = static_cast<int>(i);
      break;
    }
  SetBetIndex(index, true);
  mFastFlag = false;
  Active(mFastBgActive, false);
  Active(mFastBgUnActive, true);
  mAutoFlag = false;
  mAutoCountDown = false;
  RefreshType1AutoType();
  ShowWordTips_Auto();
  mRoundTotalWin = 0;
  SetValueLabel(mWinLabel, 0);
  ShowRewardEffect(false);
}

void KingKongMainWnd::SetBetIndex(int index, bool withMaxEffect) {
  mBetIndex = index;
  mBetValue = index >= 0 && index < static_cast<int>(mBetConfigs.size())
                  ? mBetConfigs[static_cast<std::size_t>(index)]
                  : 0;
  RefreshBetLabel(withMaxEffect);
}

// The last entry counts as the maximum, so a list with a single bet is at its maximum from the
// start. RefreshForBet passes false, so the effect and its sound do not repeat with every spin at
// the top bet.
void KingKongMainWnd::RefreshBetLabel(bool withMaxEffect) {
  panelpath::SetLabel(mBetLabel.Get(), Bold(std::to_string(mBetValue)));
  const bool max = !mBetConfigs.empty() && mBetIndex == static_cast<int>(mBetConfigs.size()) - 1;
  if (max && withMaxEffect) {
    Active(mMaxEffect, false);
    Active(mMaxEffect, true);
    SpinSound(mSoundMax);
  }
  Active(mMaxBgActive, max);
  Active(mMaxBgUnActive, !max);
}

// One button serves several states: in idle it bets, on a result it moves the play on, and
// otherwise it only clicks. OnUpdate calls it too, so auto play takes the same path as a click.
void KingKongMainWnd::OnClickSpinBtn() {
  const bool hasFree = !mBetResult.BetResult.FreeRt.empty();
  switch (mGameState) {
    case STATE_IDLE:
      SpinSound(mSoundSpin);
      // The state changes before the message goes out, so a second click cannot send another bet,
      // and a reply handled inside Send would not have its new state overwritten.
      mGameState = STATE_WAIT;
      Send(BUTTON_SPIN);
      return;
    case STATE_RESULT:
      // Without free spins the next bet goes out straight from the result, past RoundOver and
      // idle, and RefreshForBet starts the sums afresh. With free spins RoundOver must run,
      // because it announces them.
      if (!hasFree) {
        SpinSound(mSoundSpin);
        mGameState = STATE_WAIT;
        Send(BUTTON_SPIN);
      } else {
        SpinSound(mSoundNormal);
        RoundOver();
      }
      return;
    case STATE_FREE_RESULT:
      // FreeRoundStart has already advanced mCurFreeRoundIndex, so it counts the spins begun. Of
      // three, a value of 2 means one is left and the spin sound plays, while 3 means the series
      // is over.
      SpinSound(mCurFreeRoundIndex < mCurBet_FreeCount ? mSoundSpin : mSoundNormal);
      RoundOver();
      return;
    default:
      SpinSound(mSoundNormal);
      return;
  }
}

// Prepares the bet's sums and labels, then starts the paid spin. The free spins wait in mBetResult
// until FreeRoundStart fetches them one by one.
void KingKongMainWnd::RefreshForBet(const WebResponse_KingKongBetData& reply) {
  // A reply without a bet list keeps the one shown.
  if (!reply.Bets.empty()) mBetConfigs = reply.Bets;
  const TurnResult& r = reply.BetResult;
  mCurBet_GoldNum = reply.Game_Bet;
  // Multiples are thousandths of the bet: 2000 with multiple 1500 pays 3000. The total covers the
  // paid and the free spins, and each spin is divided on its own, as in RoundOver, so rounding
  // falls the same way in both.
  mCurBet_TotalRewardGoldNum = r.BetRt.Multiple > 0 ? reply.Game_Bet * r.BetRt.Multiple / 1000 : 0;
  if (!r.FreeRt.empty() && r.FreeBetIx >= 0 && r.FreeBetIx < static_cast<int>(reply.Bets.size())) {
    mCurBet_FreeBetGoldNum = reply.Bets[static_cast<std::size_t>(r.FreeBetIx)];
    mCurBet_FreeCount = static_cast<int>(r.FreeRt.size());
    for (const TurnResultBase& spin : r.FreeRt)
      mCurBet_TotalRewardGoldNum += mCurBet_FreeBetGoldNum * spin.Multiple / 1000;
  } else {
    mCurBet_FreeBetGoldNum = 0;
    mCurBet_FreeCount = 0;
  }
  mCurBet_GettedGoldNum = 0;
  mCurBet_RoundGettedGoldNum = 0;
  // The sums are complete here, so Balance takes the whole win off the item count and the label
  // does not give the result away while the reels run.
  RefreshBalance();
  mRoundTotalWin = 0;
  mCurBet_RoundBetGoldNum = reply.Game_Bet;
  SetValueLabel(mWinLabel, 0);
  SetValueLabel(mTotalFreeWinLabel, 0);
  mBetResult = reply;
  // Set before RefreshType1AutoType, which shows STOP because of this state unless auto play is
  // on.
  mGameState = STATE_RUN;
  SetDownInfoAnimatorState(1);
  SetIconBgAnimatorState(1);
  RefreshType1AutoType();
  // The amount is looked up again because the list may just have been replaced. An amount that is
  // not in it is still the value shown; only the index is kept in range.
  int index = -1;
  for (std::size_t i = 0; i < mBetConfigs.size(); ++i)
    if (mBetConfigs[i] == reply.Game_Bet) {
      index = static_cast<int>(i);
      break;
    }
  if (index >= 0)
    mBetIndex = index;
  else if (mBetIndex >= static_cast<int>(mBetConfigs.size()))
    mBetIndex =
        mBetConfigs.empty() ? 0 : static_cast<int>(mBetConfigs.size()) - 1;  // keep it inside the list
  mBetValue = reply.Game_Bet;
  RefreshBetLabel(false);
  StartIconRun(r.BetRt);
  PlayMusic("normal_bg");
}

std::int64_t KingKongMainWnd::SumOfPositiveFreeMultiples() const {
  // Zero and negative multiples are left out. The sum stays in thousandths, for the caller to
  // multiply by the free bet.
  std::int64_t a = 0;
  for (const TurnResultBase& spin : mBetResult.BetResult.FreeRt)
    if (spin.Multiple > 0) a += spin.Multiple;
  return a;
}

// Closes the round on show and picks what follows. It accepts only the two result states and each
// path leaves them, so a repeated call cannot credit the same win twice.
void KingKongMainWnd::RoundOver() {
  if (mGameState != STATE_RESULT && mGameState != STATE_FREE_RESULT) return;
  const std::int64_t multiple = mTurnResultBase.Multiple;
  if (multiple >= KingKongMainWndController::BIG_WIN_MULTIPLE)
    ZR_BroadCastManager::Instance().AddNormalBroadCastRecordsForKingKongPrize(
        static_cast<int>(multiple), multiple * mCurBet_RoundBetGoldNum / 1000, mItemType);
  // Both sums feed Balance, so the round's running part is cleared as soon as its full win is in
  // mCurBet_GettedGoldNum; otherwise it would count twice.
  mCurBet_GettedGoldNum += multiple * mCurBet_RoundBetGoldNum / 1000;
  mCurBet_RoundGettedGoldNum = 0;
  RefreshBalance();
  if (mGameState == STATE_FREE_RESULT) {
    if (mCurFreeRoundIndex < mCurBet_FreeCount) {
      FreeRoundStart();
      return;
    }
    mGameState = STATE_FREE_OVER;
    // The total stays in thousandths, as SetValueLabel divides by 1000 itself. Without a win the
    // pause is 1 second; with one it is 2.5 seconds, during which the total is on show. OnUpdate
    // then ends the bet.
    const std::int64_t total = mCurBet_FreeBetGoldNum * SumOfPositiveFreeMultiples();
    if (total < 1) {
      mGameStateEndTime = Now() + 1.0;
    } else {
      mGameStateEndTime = Now() + 2.5;
      ShowTotalFreeRewardEffect(true, total);
    }
    ShowRewardEffect(false);
    SetValueLabel(mWinLabel, total);
    return;
  }
  if (mCurBet_FreeCount <= 0) {
    BetOver();
    return;
  }
  // Reached only after a paid spin that won free spins. The index restarts at 0 because
  // FreeRoundStart reads it as the next spin to play, and OnUpdate starts that spin once
  // FREE_START_SECONDS have passed.
  SetDownInfoAnimatorState(2);
  SetIconBgAnimatorState(2);
  mFreeTotalGettedGoldNum = 0;
  mCurFreeRoundIndex = 0;
  SetValueLabel(mTotalFreeWinLabel, 0);
  panelpath::SetLabel(mLessCountLabel.Get(), Bold(std::to_string(mCurBet_FreeCount)));
  SetValueLabel(mLastFreeWinLabel, 0);
  panelpath::SetLabel(mFreeBetLabel.Get(), mCurBet_FreeBetGoldNum < 1
                                               ? std::string()
                                               : Bold(GLOBAL::NumToShowString(mCurBet_FreeBetGoldNum)));
  ShowRewardEffect(false);
  ShowFreeCountGettedEffect(true, mCurBet_FreeCount);
  mGameState = STATE_FREE_START;
  mGameStateEndTime = Now() + FREE_START_SECONDS;
}

void KingKongMainWnd::FreeRoundStart() {
  SetValueLabel(mLastFreeWinLabel, 0);
  PlayMusic("free_bg");
  // The round's bet switches from the paid to the free amount, and RoundOver pays by it: a free
  // bet of 1000 with multiple 500 adds 500.
  mCurBet_RoundBetGoldNum = mCurBet_FreeBetGoldNum;
  mGameState = STATE_FREE_RUN;
  RefreshType1AutoType();
  const auto& free = mBetResult.BetResult.FreeRt;
  if (mCurFreeRoundIndex < 0 || mCurFreeRoundIndex >= static_cast<int>(free.size())) return;
  const TurnResultBase spin = free[static_cast<std::size_t>(mCurFreeRoundIndex)];
  ++mCurFreeRoundIndex;
  StartIconRun(spin);
}

void KingKongMainWnd::BetOver() {
  // With these sums at 0, Balance is the plain item count again, so they are cleared before
  // RefreshBalance.
  mCurBet_TotalRewardGoldNum = 0;
  mCurBet_GettedGoldNum = 0;
  mCurBet_RoundGettedGoldNum = 0;
  mGameState = STATE_IDLE;
  RefreshBalance();
  ShowWordTips_Auto();
  SetDownInfoAnimatorState(1);
  SetIconBgAnimatorState(1);
}

void KingKongMainWnd::BigRewardEffectFinish() {
  SetValueLabel(mWinLabel, static_cast<std::int64_t>(mTurnResultBase.Multiple) * mCurBet_RoundBetGoldNum);
  // RoundOver returns at once in a big-win state, so the state is first turned back into the
  // matching result state; otherwise the round would not close.
  if (mGameState == STATE_FREE_BIG_WIN)
    mGameState = STATE_FREE_RESULT;
  else if (mGameState == STATE_BIG_WIN)
    mGameState = STATE_RESULT;
  RoundOver();
}

// --- per frame ---

void KingKongMainWnd::OnUpdate() {
  const double now = Now();
  // A press held longer than HOLD_SECONDS toggles auto play. The countdown is cleared first so
  // that one press triggers once, and the state is tested again because a bet may have gone out
  // since the press.
  if (mAutoCountDown && now - mAutoCountDownStartTime > HOLD_SECONDS) {
    mAutoCountDown = false;
    SpinSound(mSoundAuto);
    if (mGameState != STATE_WAIT) SetAutoFlag(!mAutoFlag);
  }
  // OnClickSpinBtn leaves STATE_IDLE at once, so auto play sends one bet for each return to idle.
  if (mGameState == STATE_IDLE && mAutoFlag) OnClickSpinBtn();
  for (auto& row : mRows) row->Update();
  UpdateRewardEffect();
  // Both pauses share mGameStateEndTime, and the state tells which one has run out.
  if (mGameState == STATE_FREE_START && now >= mGameStateEndTime) {
    FreeRoundStart();
  } else if (mGameState == STATE_FREE_OVER && now >= mGameStateEndTime) {
    PlayMusic(nullptr);
    BetOver();
  }
  if (mSixKingKongEffect) mSixKingKongEffect->Update();
  if (mFreeCountGettedEffect) mFreeCountGettedEffect->Update();
  if (mTotalFreeRewardEffect) mTotalFreeRewardEffect->Update();
  if (mBigRewardEffect) mBigRewardEffect->Update();
}

void KingKongMainWnd::OnHold(bool pressed) {
  // A release ends the timing in any state, while a press starts it only with auto play off and no
  // request out.
  if (!pressed) {
    mAutoCountDown = false;
    return;
  }
  if (mGameState == STATE_WAIT || mAutoFlag) return;
  mAutoCountDown = true;
  mAutoCountDownStartTime = Now();
}

// --- auto play and the buttons ---

void KingKongMainWnd::SetAutoFlag(bool on) {
  mAutoFlag = on;
  // A hold still being timed is dropped, as it would otherwise toggle auto play off again when it
  // runs out.
  if (on) mAutoCountDown = false;
  RefreshType1AutoType();
  ShowWordTips_Auto();
}

// Leaves one of the three buttons active: AUTO whenever auto play is on, STOP while reels run, and
// SPIN otherwise, result states included. It works from the current state, so callers set
// mGameState first.
void KingKongMainWnd::RefreshType1AutoType() {
  if (mAutoFlag) {
    Active(mAutoBtn, true);
    Active(mSpinBtn, false);
    Active(mStopBtn, false);
    return;
  }
  Active(mAutoBtn, false);
  const bool running = mGameState == STATE_RUN || mGameState == STATE_FREE_RUN;
  Active(mStopBtn, running);
  Active(mSpinBtn, !running);
}

void KingKongMainWnd::ShowWordTips_Auto() {
  // During a paid result the label keeps its text, so BetOver has to leave that state before it
  // calls this.
  if (mGameState == STATE_RESULT) return;
  panelpath::SetLabel(mWordTips.Get(), mAutoFlag ? std::string() : std::string(WORD_TIPS_AUTO));
}

// Takes bet times multiple, still in thousandths: 2000 times 1500 is 3000000, and 3000 goes to the
// label. A value below 1 clears the label.
void KingKongMainWnd::SetValueLabel(const engine::Ref<widgets::UILabel>& label, std::int64_t value) {
  panelpath::SetLabel(label.Get(), value < 1 ? std::string() : Bold(GLOBAL::NumToShowString(value / 1000)));
}

// --- animators and music ---

void KingKongMainWnd::SetDownInfoAnimatorState(int state) {
  // Playing only on a change keeps the setting of state 1 with every bet from restarting the
  // animation.
  if (state == mDownInfoAnimatorState) return;
  mDownInfoAnimatorState = state;
  if (engine::Animator* a = mDownInfoAnimator.Get())
    a->Play(state == 2 ? "kingkongmainwnd_down_info_ani2" : "kingkongmainwnd_down_info_ani3");
}

void KingKongMainWnd::SetIconBgAnimatorState(int state) {
  if (state == mIconBgAnimatorState) return;
  mIconBgAnimatorState = state;
  if (engine::Animator* a = mIconBgAnimator.Get())
    a->Play(state == 2 ? "kingkongmainwnd_iconbg_ani2" : "kingkongmainwnd_iconbg_ani3");
}

// Both loops go off first, so at most one is active, and asking for the current loop switches it
// off and on again. The comparison goes through std::string to compare text, not pointers; a name
// other than free_bg selects the normal loop.
void KingKongMainWnd::PlayMusic(const char* loop) {
  Active(mNormalBg, false);
  Active(mFreeBg, false);
  if (!loop) return;
  Active(std::string(loop) == "free_bg" ? mFreeBg : mNormalBg, true);
}

// --- head and balance ---

void KingKongMainWnd::RefreshBase() {
  // Until player data exists, a default player fills in the name and level. The local shared
  // pointer keeps the data alive while the reference is used.
  static const PlayerData kNoPlayer;
  const std::shared_ptr<PlayerData> data = PlayerDataGLOBAL::mPlayerData;
  const PlayerData& player = data ? *data : kNoPlayer;
  if (widgets::UISprite* head = mHeadIcon.Get()) head->SetSpriteName(PlayerDataGLOBAL::GetMyHeadIcon());
  LanguageChooseWndController::SetNickName(player.mRoleBaseData.szNickName, mName.Get(), false);
  const int level = player.mRoleLevel.iLevel;
  panelpath::SetLabel(mLevel.Get(), "[b]LV" + std::to_string(level) + "[/b]");
  if (widgets::UISprite* bar = mExpBar.Get()) {
    bar->SetFillAmount(LevelExpShare(player));
    engine::GameObject& go = bar->GetGameObject();
    engine::Vector3 position = go.GetLocalPosition();
    // The bar follows the level text, so the label has to be set before its width is read: a text
    // 60 wide puts the bar at x = 65.
    position.x = static_cast<float>((mLevel ? mLevel->GetWidth() : 0) + EXPBAR_GAP);
    go.SetLocalPosition(position);
  }
  RefreshBalance();
}

// Takes the bet's whole win off the item count and adds back what has been revealed. With a count
// of 13000 that includes a win of 3000, the label shows 10000 during the spin and 13000 once
// RoundOver has credited it.
std::int64_t KingKongMainWnd::Balance() const {
  return PlayerDataGLOBAL::ItemNum(mItemType) + mCurBet_GettedGoldNum + mCurBet_RoundGettedGoldNum -
         mCurBet_TotalRewardGoldNum;
}

void KingKongMainWnd::RefreshBalance() {
  panelpath::SetLabel(mBalance.Get(), GLOBAL::NumToShowString(Balance()));
}

// --- sorting orders ---

void KingKongMainWnd::SetSortingOrders() {
  const int d = depth() * 100;
  const int offsets[] = {10, 1, 2, 8, 9};
  for (std::size_t i = 0; i < mPanels.size() && i < std::size(offsets); ++i)
    if (widgets::UIPanel* p = mPanels[i].Get()) p->SetSortingOrder(d + offsets[i]);
  if (widgets::UIPanel* clip = mIconClipPanel.Get()) clip->SetSortingOrder(d + 11);
  if (engine::Renderer* r = mMaxEffectRenderer.Get()) r->SetSortingOrder(d + 12);
  SortCellEffects(d);
}
