/*
 * Draws the gem maze's board and plays each round back as a chain of timed animations. The
 * controller sends update messages with flags; ApplyUpdate carries out the flagged parts and
 * starts an animation, and OnUpdate sends a finish command when it ends, so the controller can go
 * on to the next step. The effects come from pools that grow by cloning, and cells are addressed
 * by line and row. The bomb count decides the look: 15 bombs make a level, and from it follow the
 * board's size, the music, the level number and the edge stones that are left.
 */
#include "minigames/GemMazeWnd.h"

#include <algorithm>

#include "engine/Armature.h"
#include "engine/Random.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "minigames/GemMazeRecordWndController.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "widgets/UIEventListener.h"
#include "windows/EGameMsg.h"

using Vec3 = engine::Vector3;
using EnGridObject = GemMazeBase::Logic::EnGridObject;

namespace {

constexpr int ITEM_PEARL = 6;
// The order has to match the enum from Green onwards, since TakeBomb subtracts Green from the kind
// to get the pool's index.
constexpr const char* GEM_BOMB_KINDS[5] = {"Green", "Blue", "Yellow", "Red", "Purple"};

void Active(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

engine::GameObject* Under(engine::GameObject* parent, const std::string& name, bool recursion = true) {
  return parent ? GLOBAL::findChildObj(name, parent, recursion) : nullptr;
}

template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

GemMazeWndController& Ctrl() { return GemMazeWndController::Instance(); }

}  // namespace

GemMazeWnd::GemMazeWnd() : Window("GemMazeWnd", EWindowId::GemMazeWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::GemMazeWnd);
  AddPanel(BETNUMCHOOSE_PANEL_ID, &mBetPanel);
}

// Both fields are written on each send, so the shared message never carries the argument of an
// earlier command.
void GemMazeWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

// --- creation ---

void GemMazeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(Own<widgets::UIPanel>(root));
  engine::GameObject* ani = Child("AniMove", nullptr, false);
  auto button = [this](engine::GameObject* go, std::function<void()> action) {
    // An object that is absent from the layout simply gets no button.
    if (!go) return;
    mButtons.push_back(SetupClickButton([action = std::move(action)](engine::GameObject&) { action(); }, go, true));
  };
  // The outer and inner objects share a name: the first search does not recurse, and the second
  // starts from the outer object.
  engine::GameObject* back = Under(ani, "BackBtn", false);
  button(back ? Under(back, "BackBtn") : nullptr, [this] { Send(BUTTON_CLOSE); });
  mRuleBtn.Reset(Under(ani, "RuleBtn"));
  button(mRuleBtn.Get(), [this] { Send(BUTTON_RULE); });
  engine::GameObject* gold = Under(ani, "Gold");
  mGoldValue.Reset(Own<widgets::UILabel>(Under(gold, "Value")));
  mGoldIcon.Reset(Own<widgets::UISprite>(Under(gold, "Icon")));
  button(Under(gold, "AddBtn"), [this] {
    // While the controller does not allow a change of bet, the shops stay closed as well.
    if (!Ctrl().CanChangeBetNum()) return;
    if (mItemType == ITEM_PEARL)
      PearlExchangeWndController::Instance().ShowWnd(nullptr);
    else
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
  });
  engine::GameObject* left = Under(ani, "LeftInfo");
  button(Under(left, "RecordBtn"), [this] { Send(BUTTON_RECORD); });
  mComboRecord = std::make_unique<ComboRecordEffect>(Under(left, "ComboRecord"), Under(left, "ComboTips"));
  engine::GameObject* center = Under(ani, "CenterInfo");
  // The centre is searched under "AniMove" first and then in the whole window.
  if (!center) center = Child("CenterInfo");
  mLevel.Reset(Own<widgets::UILabel>(Under(center, "Level")));
  engine::GameObject* right = Under(ani, "RightInfo");
  mStartBtn.Reset(Under(right, "StartBtn"));
  mStartBtnDisable.Reset(Under(right, "StartBtnDisable"));
  mAutoStartBtn.Reset(Under(right, "AutoStartBtn"));
  mCancleAutoStartBtn.Reset(Under(right, "CancleAutoStartBtn"));
  mBetNumChooseBtn.Reset(Under(right, "BetNumChooseBtn"));
  // The four buttons are switched together so that no mix of looks can remain. The lambda is
  // copied into each handler, because it is a local that ends with OnInit.
  auto looks = [this](bool start, bool autoStart, bool disabled, bool cancel) {
    Active(mStartBtn, start);
    Active(mAutoStartBtn, autoStart);
    Active(mStartBtnDisable, disabled);
    Active(mCancleAutoStartBtn, cancel);
  };
  // The look changes on the click itself, before the controller answers; the updates for entering
  // and for a finished round set it again from the real flags.
  button(mStartBtn.Get(), [this, looks] {
    looks(false, true, true, false);
    Send(BUTTON_START);
  });
  button(mAutoStartBtn.Get(), [this, looks] {
    looks(false, false, false, true);
    Send(BUTTON_AUTOSTART);
  });
  button(mCancleAutoStartBtn.Get(), [this, looks] {
    // Cancelling shows the disabled start button, not the active one; the update for a finished
    // round brings the active one back.
    looks(false, true, true, false);
    Send(BUTTON_AUTOSTART_CANCLE);
  });
  if (engine::GameObject* choose = mBetNumChooseBtn.Get()) {
    // The pressed flag is ignored, so a press and a release both lead to OpenBetPanel, which
    // starts the list afresh.
    widgets::UIEventListener::Get(*choose).mOnPress = [this](engine::GameObject&, bool) { OpenBetPanel(); };
  }
  engine::GameObject* betNum = Under(right, "BetNum");
  mBetNumIcon.Reset(Own<widgets::UISprite>(betNum));
  mBetNumLabel.Reset(Own<widgets::UILabel>(Under(betNum, "Num")));
  engine::GameObject* meiRenYu = Under(right, "MeiRenYu");
  mBackgroundPanel.Reset(Own<widgets::UIPanel>(Under(ani, "Background", false)));

  for (int l = 0; l < 6; ++l)
    for (int r = 0; r < 6; ++r) {
      const std::string line = engine::StringFormat::Format("Line{0}", l + 1);
      const std::string stone = engine::StringFormat::Format("Stone{0}", r + 1);
      mActiveStones[static_cast<std::size_t>(l)][static_cast<std::size_t>(r)].Reset(
          Under(Under(Under(center, "ActiveStone"), line), stone));
      mGemInfos[static_cast<std::size_t>(l)][static_cast<std::size_t>(r)].Reset(
          Under(Under(Under(center, "GemInfo"), line), stone));
    }
  for (int i = 0; i < 15; ++i) {
    mLeftStones[static_cast<std::size_t>(i)].Reset(
        Under(Under(center, "LeftStone"), engine::StringFormat::Format("Stone{0}", i + 1)));
    mRightStones[static_cast<std::size_t>(i)].Reset(
        Under(Under(center, "RightStone"), engine::StringFormat::Format("Stone{0}", i + 1)));
    // The lower edge is stored backwards: index 0 is "Stone15" and index 14 is "Stone1".
    // SetStonesByBombCount removes low indices first, so this edge empties from "Stone15" down.
    mDownStones[static_cast<std::size_t>(i)].Reset(
        Under(Under(center, "DownStone"), engine::StringFormat::Format("Stone{0}", 15 - i)));
  }

  mBetPanel.Init(Child("BetNumChoosePanel", nullptr, false));

  auto pool = [root](const char* name) { return Under(Under(root, name, false), "Init"); };
  auto panelOf = [root](const char* name) { return Own<widgets::UIPanel>(Under(root, name, false)); };
  // Each pool starts with one effect built on the layout's own object, which Take later uses as
  // the model for its clones.
  mFlyToCombos.push_back(std::make_unique<FlyToComboEffect>(pool("FlyToComboEffect")));
  mSingleScores.push_back(std::make_unique<SingleScoreEffect>(pool("SingleScoreEffect")));
  mStoneBombs.push_back(std::make_unique<StoneBombEffect>(pool("StoneBombEffect")));
  mGemDrops.push_back(std::make_unique<GemDropEffect>(pool("GemDropEffect")));
  engine::GameObject* bombs = Under(root, "GemBombEffect", false);
  for (std::size_t k = 0; k < 5; ++k)
    mGemBombs[k].push_back(std::make_unique<GemBombEffect>(Under(bombs, GEM_BOMB_KINDS[k])));
  // The win effect reports two separate moments, each with its own command.
  mWinEffect = std::make_unique<WinEffect>(
      Under(root, "WinEffect", false), [this](const GLOBAL::Params&) { Send(BUTTON_SHOWWINEFFECT_FINISH1); },
      [this](const GLOBAL::Params&) { Send(BUTTON_SHOWWINEFFECT_FINISH2); });
  mRoundFinishGemDown = std::make_unique<RoundFinishGemDownEffect>(Under(root, "RoundFinishGemDownEffect", false));
  mUnLock = std::make_unique<UnLockEffect>(Under(root, "UnLockEffect", false));
  mPassEffect = std::make_unique<PassEffect>(Under(root, "PassEffect", false));
  mPassEffect_Pearl = std::make_unique<PassEffect>(Under(root, "PassEffect_Pearl", false));
  // Both variants share this handler. It resets the two of them, so it need not know which one was
  // shown.
  for (PassEffect* pass : {mPassEffect.get(), mPassEffect_Pearl.get()})
    button(pass->mOpenBtn.Get(), [this] {
      Send(BUTTON_PASSEFFECTOPEN);
      mPassEffect->Reset();
      mPassEffect_Pearl->Reset();
    });

  for (int i = 0; i < 3; ++i) {
    engine::GameObject* music = Under(root, engine::StringFormat::Format("MFCJ_beijin{0}", i + 1), false);
    mMusics[static_cast<std::size_t>(i)].Reset(music);
    mMusicSources[static_cast<std::size_t>(i)].Reset(Own<engine::AudioSource>(music));
  }
  engine::GameObject* win = Under(root, "WinEffect", false);
  for (const char* name : {"Type1", "Type2", "Type3", "Type1_Pearl", "Type2_Pearl", "Type3_Pearl", "GoldFly",
                           "GoldFly_Pearl"})
    mVoiceSources.emplace_back(Own<engine::AudioSource>(Under(Under(win, name, false), "shenyin")));
  for (const char* name : {"UnLockEffect", "PassEffect", "PassEffect_Pearl"})
    mVoiceSources.emplace_back(Own<engine::AudioSource>(Under(Under(root, name, false), "shenyin")));
  engine::GameObject* sounds = Under(root, "shengyin", false);
  auto clip = [sounds](const char* name) -> std::shared_ptr<engine::AudioClip> {
    engine::AudioSource* s = Own<engine::AudioSource>(Under(sounds, name));
    if (!s || !s->HasClip()) return nullptr;
    return std::make_shared<engine::AudioClip>(s->GetClipName(), s->GetClipLength());
  };
  mClipDropBack = clip("gemdropback");
  mClipLink = clip("gemdlink");
  mClipBombFly = clip("bombfly");
  mClipBombEffect = clip("bombeffct");

  // The ten panels of the draw order.
  mDepthPanels = {mRootPanel,
                  engine::Ref<widgets::UIPanel>(Own<widgets::UIPanel>(mBetPanel.panelNode())),
                  engine::Ref<widgets::UIPanel>(Own<widgets::UIPanel>(bombs)),
                  engine::Ref<widgets::UIPanel>(panelOf("FlyToComboEffect")),
                  engine::Ref<widgets::UIPanel>(panelOf("SingleScoreEffect")),
                  engine::Ref<widgets::UIPanel>(panelOf("StoneBombEffect")),
                  engine::Ref<widgets::UIPanel>(panelOf("GemDropEffect")),
                  engine::Ref<widgets::UIPanel>(panelOf("RoundFinishGemDownEffect")),
                  engine::Ref<widgets::UIPanel>(nullptr),
                  mBackgroundPanel};
  // The animation is not a panel, so OnShow sets its order apart from the list above.
  mMeiRenYuArmature.Reset(Own<engine::Armature>(meiRenYu));
}

void GemMazeWnd::OnDestroy() {
  // The buttons go first, because the pass button's handler dereferences both pass effects, which
  // are destroyed below.
  mButtons.clear();
  mBetPanel.Destroy();
  mComboRecord.reset();
  mFlyToCombos.clear();
  mSingleScores.clear();
  mStoneBombs.clear();
  mGemDrops.clear();
  for (auto& p : mGemBombs) p.clear();
  mWinEffect.reset();
  mRoundFinishGemDown.reset();
  mUnLock.reset();
  mPassEffect.reset();
  mPassEffect_Pearl.reset();
  // This list has to be emptied because OnInit appends to it.
  mVoiceSources.clear();
  mDepthPanels.clear();
}

// --- showing ---

void GemMazeWnd::OnShow() {
  // The type stays 1 until an update with updateGoldNum brings another.
  mItemType = 1;
  SoundManager& sound = SoundManager::Instance();
  for (auto& m : mMusics) Active(m, false);
  for (auto& s : mMusicSources)
    if (engine::AudioSource* a = s.Get()) a->SetVolume(sound.MusicVolume());
  for (auto& s : mVoiceSources)
    if (engine::AudioSource* a = s.Get()) a->SetVolume(sound.SoundVolume());
  if (mPassEffect) mPassEffect->Reset();
  if (mPassEffect_Pearl) mPassEffect_Pearl->Reset();
  if (mUnLock) mUnLock->Reset();
  mUnLockFlag = false;
  if (mRoundFinishGemDown) mRoundFinishGemDown->Reset();
  if (mWinEffect) mWinEffect->Reset();
  HideGemSprites();
  for (auto& line : mActiveStones)
    for (auto& cell : line) Active(cell, false);
  for (auto* stones : {&mLeftStones, &mRightStones, &mDownStones})
    for (auto& s : *stones) Active(s, true);
  ClearEffects();
  mBetPanel.Hide();
  // These stay hidden until the update for entering decides which of them to show.
  for (auto* b : {&mBetNumChooseBtn, &mRuleBtn, &mStartBtn, &mAutoStartBtn, &mStartBtnDisable, &mCancleAutoStartBtn})
    Active(*b, false);
  const int d = depth() * 100;
  // The offsets run parallel to mDepthPanels, so a panel added there needs its offset at the same
  // position. At depth 2 the background gets 200, the root 205, the gem drops 220 and the stone
  // bombs 230. The ninth panel is null and is skipped.
  const int offsets[10] = {5, 10, 21, 22, 23, 30, 20, 24, 1, 0};
  for (std::size_t i = 0; i < mDepthPanels.size() && i < 10; ++i)
    if (widgets::UIPanel* p = mDepthPanels[i].Get()) p->SetSortingOrder(d + offsets[i]);
  if (engine::Armature* a = mMeiRenYuArmature.Get()) a->SetSortingOrder(d + 1);
  for (auto& s : mStoneBombs) s->ResetDepth(d);
  if (mWinEffect) mWinEffect->SetDepth(d);
  if (mUnLock) mUnLock->ResetDepth(d);
  if (mPassEffect) mPassEffect->ResetDepth(d);
  if (mPassEffect_Pearl) mPassEffect_Pearl->ResetDepth(d);
}

void GemMazeWnd::OnHide() { mBetPanel.Hide(); }

// --- board ---

void GemMazeWnd::SetBoardByBombCount(int b) {
  for (int l = 0; l < 6; ++l)
    for (int r = 0; r < 6; ++r) {
      bool on;
      if (b < 15)
        on = l <= 3 && r >= 1 && r <= 4;
      else if (b < 30)
        on = l <= 4 && r >= 1 && r <= 5;
      else
        on = true;
      Active(mActiveStones[static_cast<std::size_t>(l)][static_cast<std::size_t>(r)], on);
    }
}

// Each level uses up one edge of 15 stones: right, then left, then down. With 17 bombs the right
// edge is gone, the left one has lost indices 0 and 1, and the lower one is still full.
void GemMazeWnd::SetStonesByBombCount(int b) {
  for (int i = 0; i < 15; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    bool right, left, down;
    if (b < 15) {
      right = i >= b;
      left = true;
      down = true;
    } else if (b < 30) {
      right = false;
      left = i >= b - 15;
      down = true;
    } else {
      right = false;
      left = false;
      down = i >= b - 30;
    }
    Active(mRightStones[k], right);
    Active(mLeftStones[k], left);
    Active(mDownStones[k], down);
  }
}

void GemMazeWnd::SetMusicByBombCount(int b) {
  // The same limits as for the board: 14 is still the first track, 15 the second and 30 the third.
  const int level = b <= 14 ? 0 : (b <= 29 ? 1 : 2);
  for (int i = 0; i < 3; ++i) Active(mMusics[static_cast<std::size_t>(i)], i == level);
}

void GemMazeWnd::SetLevelLabel(int b) {
  // Integer division gives the level: 0 to 14 show 1, 15 to 29 show 2 and 30 to 44 show 3.
  if (widgets::UILabel* l = mLevel.Get()) l->SetText(engine::StringFormat::Format("{0}", b / 15 + 1));
}

void GemMazeWnd::HideGemSprites() {
  for (auto& line : mGemInfos)
    for (auto& cell : line) Active(cell, false);
}

void GemMazeWnd::ClearEffects() {
  // OnUpdate sends a finish command only for a flag that is set. Clearing these together with the
  // effects cancels the replies of animations that will no longer play out.
  mGameRandDropFlag = 0;
  mGamePressDropFlag = false;
  mGameLinkFlag = false;
  mGameDemolishFlag = false;
  mClearGemsFlag = false;
  for (auto& e : mStoneBombs) e->Reset();
  for (auto& pool : mGemBombs)
    for (auto& e : pool) e->Reset();
  for (auto& e : mSingleScores) e->Reset();
  for (auto& e : mFlyToCombos) e->Reset();
  for (auto& e : mGemDrops) e->Reset();
  if (mComboRecord) mComboRecord->Reset();
}

// Resets the first active drop whose cell matches and stops, which relies on a cell holding one
// gem at a time.
void GemMazeWnd::HideDropAt(int line, int row) {
  for (auto& e : mGemDrops)
    if (e->mStatu != GemDropEffect::STATU_IDLE && e->mLine == line && e->mRow == row) {
      e->Reset();
      return;
    }
}

void GemMazeWnd::SetItemIcons(int itemType) {
  const std::string icon = ZR_ItemTypeConfigManager::Instance().GetNormalIcon(itemType);
  if (widgets::UISprite* s = mGoldIcon.Get()) s->SetSpriteName(icon);
  if (widgets::UISprite* s = mBetNumIcon.Get()) s->SetSpriteName(icon);
}

void GemMazeWnd::SetBetLabel(std::int64_t bet, int extraOffset) {
  widgets::UILabel* label = mBetNumLabel.Get();
  if (!label) return;
  // The text is set before the width is read below, as the icon's place depends on the new amount.
  label->SetText(engine::StringFormat::Format("[b]X{0}[/b]", bet));
  // The icon sits left of the centred amount: x = -(label x + label width) / 2 (- 2 on entry).
  if (widgets::UISprite* icon = mBetNumIcon.Get()) {
    Vec3 p = icon->GetGameObject().GetLocalPosition();
    const float lx = label->GetGameObject().GetLocalPosition().x;
    // With the label at x 20 and a width of 100 the icon goes to -60, or to -62 on entry.
    p.x = -(lx + static_cast<float>(label->GetWidth())) / 2 - static_cast<float>(extraOffset);
    icon->GetGameObject().SetLocalPosition(p);
  }
}

// --- refresh ---

void GemMazeWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const GemMazeWndUpdateMsg*>(refreshMsg());
  // A hidden window drops the message, so no animation starts whose end nobody would see.
  if (msg && isShow()) ApplyUpdate(*msg);
}

// The flags are independent: one message may set several, and they are carried out from top to
// bottom.
void GemMazeWnd::ApplyUpdate(const GemMazeWndUpdateMsg& m) {
  if (m.updateForEnter) {
    SetItemIcons(m.mItemType);
    SetLevelLabel(m.mBombCount);
    SetMusicByBombCount(m.mBombCount);
    SetBoardByBombCount(m.mBombCount);
    SetStonesByBombCount(m.mBombCount);
    HideGemSprites();
    ClearEffects();
    const std::vector<std::int64_t>* bets = GemMazeWndController::GetGemMazeBetNums();
    // With a single bet, or no table, there is nothing to choose and the button stays hidden.
    Active(mBetNumChooseBtn, bets && bets->size() > 1);
    if (widgets::UILabel* g = mGoldValue.Get()) g->SetText(GLOBAL::NumToShowString(m.mGoldNum));
    Active(mStartBtn, !m.mStartFlag);
    Active(mStartBtnDisable, m.mStartFlag);
    // Auto-start overrides the two lines above: both start looks are hidden and only the cancel
    // button is left.
    if (m.mAutoStartFlag) {
      Active(mStartBtn, false);
      Active(mStartBtnDisable, false);
      Active(mAutoStartBtn, false);
      Active(mCancleAutoStartBtn, true);
    } else {
      Active(mAutoStartBtn, true);
      Active(mCancleAutoStartBtn, false);
    }
    Active(mRuleBtn, true);
    SetBetLabel(m.mCurBetNum, 2);
  }
  if (m.updateGoldNum) {
    SetItemIcons(m.mItemType);
    // Kept for later: the add button picks its shop by it, and the pass effect its variant.
    mItemType = m.mItemType;
    if (widgets::UILabel* g = mGoldValue.Get()) g->SetText(GLOBAL::NumToShowString(m.mGoldNum));
  }
  if (m.updateCurBetNum) SetBetLabel(m.mCurBetNum, 0);
  if (m.updateForRoundFinished) {
    // While the start flag is set only the start button's look changes; the auto-start pair stays
    // as it is.
    if (m.mStartFlag) {
      Active(mStartBtn, false);
      Active(mStartBtnDisable, true);
    } else {
      Active(mStartBtn, true);
      Active(mStartBtnDisable, false);
      Active(mAutoStartBtn, true);
      Active(mCancleAutoStartBtn, false);
    }
  }
  if (m.updateForRoundStart) {
    SetLevelLabel(m.mBombCount);
    SetMusicByBombCount(m.mBombCount);
    SetBetLabel(m.mCurBetNum, 0);
    mBetPanel.Hide();
    ClearEffects();
    HideGemSprites();
    SetBoardByBombCount(m.mBombCount);
    SetStonesByBombCount(m.mBombCount);
    // Nothing is animated at this step, so its finish is reported at once, and last, when the
    // board is ready for whatever the controller sends next.
    Send(BUTTON_GAMESTART_FINISH);
  }
  // A request that comes while an earlier fall is still running or settling is ignored.
  if (m.updateForGameRandDrop && mGameRandDropFlag == 0) StartRandDrop();
  if (m.updateForGameDemolish) {
    if (StoneBombEffect* e = Take(mStoneBombs)) e->Show(CellPosition(m.mLine, m.mRow), m.mBombCount, nullptr);
    SetStonesByBombCount(m.mBombCount);
    HideDropAt(m.mLine, m.mRow);
    // Set even if no effect was available, so the controller gets its finish command after a
    // second either way.
    mGameDemolishFlag = true;
    mGameDemolishEndTime = Now() + 1.0f;
  }
  if (m.updateForGamePressDrop) StartPressDrop();
  if (m.updateForGameLink) StartLink();
  if (m.updateForShowWinScore && mWinEffect) mWinEffect->Show(m.mWinScore, m.mItemType);
  if (m.updateForClearGems) {
    RoundEndFall();
    mClearGemsFlag = true;
    mClearGemsEndTime = Now() + 1.0f;
  }
  if (m.updateForUnLock && mUnLock) {
    mUnLock->Show(m.mBombCount, nullptr, [this](const GLOBAL::Params& p) { OnUnLockEnd(p); });
    mUnLockFlag = true;
    // At 45 the third level is complete and the reveal wraps round to the first level's board;
    // counts below that, such as 15 or 30, are used as they are.
    mUnLockBombCount = m.mBombCount < 45 ? m.mBombCount : 0;
  }
  if (m.updateForPassEffect) {
    // Each type other than 1 gets the pearl variant.
    PassEffect* pass = mItemType == 1 ? mPassEffect.get() : mPassEffect_Pearl.get();
    if (pass) pass->Show();
  }
  if (m.updateForClearGemsInRoundStart) {
    RoundEndFall();
    // The same fall as above, but with its own flag, so that a different finish command is sent.
    // Both share one end time.
    mClearGemsFlagInRoundStart = true;
    mClearGemsEndTime = Now() + 1.0f;
  }
  // After the card turn the music returns to the first level's track.
  if (m.updateForTurnCardEnd) SetMusicByBombCount(0);
}

// Hands the gems on the board and the icons of the combo record over to one falling effect.
// Without that effect it returns at once and leaves the drops in place.
void GemMazeWnd::RoundEndFall() {
  if (!mRoundFinishGemDown) return;
  mRoundFinishGemDown->Show();
  for (auto& e : mGemDrops)
    if (e->mStatu == GemDropEffect::STATU_LANDED) mRoundFinishGemDown->SetGemIcon(e->mIconName, e->mLine, e->mRow);
  if (mComboRecord) {
    // The icons are read before the record's reset, which comes after them for that reason.
    const std::vector<std::string> icons = mComboRecord->LastIcons();
    for (std::size_t i = 0; i < icons.size(); ++i) mRoundFinishGemDown->SetRecordIcon(icons[i], static_cast<int>(i));
    mComboRecord->Reset();
  }
  // This has to come last, since the loop above still reads the drops' state, icon and cell.
  for (auto& e : mGemDrops) e->Reset();
}

// --- the replay's animations ---

template <class E>
E* GemMazeWnd::Take(std::vector<std::unique_ptr<E>>& pool) {
  // An idle effect is reused first; the pool grows only when all of its effects are busy.
  for (auto& e : pool)
    if (e->mStatu == 0) return e.get();
  // An empty pool, or one whose model object is absent, gives null, which the callers check.
  if (pool.empty() || !pool.front()->mGo.Get()) return nullptr;
  engine::GameObject& first = *pool.front()->mGo.Get();
  engine::GameObject& clone = engine::Instantiate(first, first.GetParent(), false);
  clone.SetLocalScale(first.GetLocalScale());
  clone.SetLocalPosition(first.GetLocalPosition());
  // The pool holds pointers, so effects handed out earlier stay valid when the vector moves its
  // storage.
  pool.push_back(std::make_unique<E>(&clone));
  return pool.back().get();
}

// One instance per pool kind: the tests take from the pools too, and an optimised build
// inlines the calls here and emits no instance of its own.
template GemMazeWnd::FlyToComboEffect* GemMazeWnd::Take(std::vector<std::unique_ptr<FlyToComboEffect>>&);
template GemMazeWnd::SingleScoreEffect* GemMazeWnd::Take(std::vector<std::unique_ptr<SingleScoreEffect>>&);
template GemMazeWnd::StoneBombEffect* GemMazeWnd::Take(std::vector<std::unique_ptr<StoneBombEffect>>&);
template GemMazeWnd::GemDropEffect* GemMazeWnd::Take(std::vector<std::unique_ptr<GemDropEffect>>&);
template GemMazeWnd::GemBombEffect* GemMazeWnd::Take(std::vector<std::unique_ptr<GemBombEffect>>&);

GemMazeWnd::GemBombEffect* GemMazeWnd::TakeBomb(EnGridObject kind) {
  const int k = static_cast<int>(kind) - static_cast<int>(EnGridObject::Green);
  // A kind outside the five colours has no pool and gives null.
  if (k < 0 || k >= 5) return nullptr;
  return Take(mGemBombs[static_cast<std::size_t>(k)]);
}

void GemMazeWnd::StartRandDrop() {
  // Re-arms the landing sound, which plays once for each wave of drops.
  mGemDropBackSoundFlag = false;
  std::vector<GemMazeWndController::RandDropNode>* list = Ctrl().GetGameRankDropData();
  float delays[6];
  for (float& d : delays) d = engine::Random::Value() * 0.2f;
  while (list && !list->empty()) {
    const GemMazeWndController::RandDropNode node = list->back();
    // The controller's own list is consumed from the back, so a second call finds it empty.
    list->pop_back();
    int line = 0, row = 0;
    GemMazeWndController::GemMazeToolLineAndRow2LocalLineAndRow(0, node.P.X, node.P.Y, line, row);
    // The row indexes the delays, so one outside the board has to be skipped before that.
    if (row < 0 || row >= 6) continue;
    const float delay = delays[row];
    // Gems for the same row follow one another: if the first waits 0.15 s, the next starts at 0.25
    // s at the earliest. This keeps them from falling as one block.
    delays[row] += 0.1f + engine::Random::Value() * 0.1f;
    if (GemDropEffect* e = Take(mGemDrops)) e->Show(SPAWN_LINE, row, line, row, node.O, delay);
  }
  // Set even when nothing fell. No drop is then busy, and OnUpdate still sends the finish command
  // after its short pause.
  mGameRandDropFlag = 1;
}

void GemMazeWnd::StartPressDrop() {
  mGemDropBackSoundFlag = false;
  std::vector<GemMazeWndController::PressDropNode>* list = Ctrl().GetGamePressDropData();
  // All old gems are removed before any new drop starts. In a single pass, a gem just sent to a
  // cell could be reset when a later node starts from that same cell.
  if (list)
    for (const auto& node : *list) {
      int line = 0, row = 0;
      GemMazeWndController::GemMazeToolLineAndRow2LocalLineAndRow(0, node.M.B.X, node.M.B.Y, line, row);
      HideDropAt(line, row);
    }
  float delays[6];
  for (float& d : delays) d = engine::Random::Value() * 0.05f;
  if (list)
    for (const auto& node : *list) {
      int fromLine = 0, fromRow = 0, toLine = 0, toRow = 0;
      GemMazeWndController::GemMazeToolLineAndRow2LocalLineAndRow(0, node.M.B.X, node.M.B.Y, fromLine, fromRow);
      GemMazeWndController::GemMazeToolLineAndRow2LocalLineAndRow(0, node.M.E.X, node.M.E.Y, toLine, toRow);
      // As in StartRandDrop, the target row has to be valid before it indexes the delays.
      if (toRow < 0 || toRow >= 6) continue;
      const float delay = delays[toRow];
      // The gaps are half as long as in the random drop, so this fall is quicker.
      delays[toRow] += 0.05f + engine::Random::Value() * 0.05f;
      if (GemDropEffect* e = Take(mGemDrops)) e->Show(fromLine, fromRow, toLine, toRow, node.O, delay);
    }
  mGamePressDropFlag = true;
}

void GemMazeWnd::StartLink() {
  std::optional<GemMazeWndController::LinkNode> link = Ctrl().GetGameLinkData();
  const int cells = link ? static_cast<int>(link->L.size()) : 0;
  // Three cells or fewer do not make a link. The finish command is sent at once, as the controller
  // would otherwise wait for an animation that never starts.
  if (!link || cells <= 3) {
    mGameLinkFlag = false;
    Send(BUTTON_GAMELINK_FINISH);
    return;
  }
  const std::int64_t score = Ctrl().GetGameLinkSingleScore(link->O, cells);
  // One random cell of the link is the starting point for both the flight to the combo record and
  // the score.
  const int n = engine::Random::Range(0, cells - 1);
  Vec3 startPoint;
  for (int i = 0; i < cells; ++i) {
    int line = 0, row = 0;
    const auto& cell = link->L[static_cast<std::size_t>(i)];
    GemMazeWndController::GemMazeToolLineAndRow2LocalLineAndRow(0, cell.X, cell.Y, line, row);
    const Vec3 pos = CellPosition(line, row);
    if (GemBombEffect* e = TakeBomb(link->O)) e->Show(pos);
    // The gem is removed as its burst starts, so the two do not overlap.
    HideDropAt(line, row);
    if (i == n) startPoint = pos;
  }
  int c = 0;
  if (mComboRecord) {
    mComboRecord->Add(link->O, cells);
    c = mComboRecord->mShowCount;
  }
  // The target height follows the number of records, read after the new one was added: 1 gives
  // -156, 2 gives -84 and 5 gives 132. Beyond 5 it stays at 132.
  const float y = c <= 5 ? static_cast<float>(72 * c - 228) : 132.0f;
  if (FlyToComboEffect* e = Take(mFlyToCombos)) e->MoveStart(link->O, cells, startPoint, Vec3(-510, y, 0), nullptr);
  if (SingleScoreEffect* e = Take(mSingleScores)) e->Show(startPoint, score);
  PlaySoundGemLink();
  mGameLinkFlag = true;
  // The step ends after a fixed 0.6 s and does not wait for the effects, which may play on into
  // the next step.
  mGameLinkEndTime = Now() + 0.6f;
}

void GemMazeWnd::OnUnLockEnd(const GLOBAL::Params& params) {
  // The pointer form of any_cast gives null for another type instead of throwing. With no count,
  // the first level's empty state is shown.
  const int* count = params.empty() ? nullptr : std::any_cast<int>(&params[0]);
  const int b = count ? *count : 0;
  // Sets the final look in full, whatever the gradual reveal had reached by then.
  SetBoardByBombCount(b);
  SetStonesByBombCount(b);
  SetLevelLabel(b);
  mUnLockFlag = false;
  Send(BUTTON_UNLOCK_FINISH);
}

// Changes the board bit by bit while the water of the unlock effect moves: each part switches once
// the water's height has passed it. Switching a part again on later frames changes nothing.
void GemMazeWnd::UnLockReveal() {
  if (!mUnLock) return;
  const float y = mUnLock->WaterY();
  const int b = mUnLockBombCount;
  // The count has wrapped to the first level, so the edges are filled again and the two upper
  // lines taken away.
  if (b < 15) {
    if (y > -261)
      for (auto& s : mDownStones) Active(s, true);
    for (int k = 0; k < 15; ++k)
      if (y > static_cast<float>(226 - 32 * k)) {
        Active(mLeftStones[static_cast<std::size_t>(k)], true);
        Active(mRightStones[static_cast<std::size_t>(k)], true);
      }
    for (int line = 4; line <= 5; ++line)
      if (y > static_cast<float>(line * 69 - 190))
        for (auto& cell : mActiveStones[static_cast<std::size_t>(line)]) Active(cell, false);
  } else if (b < 30) {
    for (int line = 0; line <= 4; ++line)
      if (y > static_cast<float>(line * 69 - 190))
        for (int row = 1; row <= 5; ++row)
          Active(mActiveStones[static_cast<std::size_t>(line)][static_cast<std::size_t>(row)], true);
  } else {
    for (int line = 0; line <= 5; ++line)
      if (y > static_cast<float>(line * 69 - 190))
        for (auto& cell : mActiveStones[static_cast<std::size_t>(line)]) Active(cell, true);
  }
}

namespace {
bool AnyDropBusy(const std::vector<std::unique_ptr<GemMazeWnd::GemDropEffect>>& drops) {
  // With no drops at all the answer is false, so a wave without gems counts as finished.
  return std::any_of(drops.begin(), drops.end(), [](const auto& e) { return e->Busy(); });
}
}  // namespace

void GemMazeWnd::OnUpdate() {
  const float now = Now();
  if (mUnLockFlag) UnLockReveal();
  if (mClearGemsFlagInRoundStart && now >= mClearGemsEndTime) {
    // Here and below, the flag is cleared before the command is sent. The controller may start the
    // next step from within the call and set the same flag again, and clearing it afterwards would
    // lose that step.
    mClearGemsFlagInRoundStart = false;
    Send(BUTTON_CLEARGEMS_FINISH_IN_ROUNDSTART);
  }
  if (mClearGemsFlag && now >= mClearGemsEndTime) {
    mClearGemsFlag = false;
    Send(BUTTON_CLEARGEMS_FINISH);
  }
  // The random drop ends in two stages: flag 1 waits until no gem is moving, and flag 2 holds the
  // board still for another 0.2 s.
  if (mGameRandDropFlag == 2 && now >= mGameRandDropEndTime) {
    mGameRandDropFlag = 0;
    Send(BUTTON_GAMERANDDROP_FINISH);
  } else if (mGameRandDropFlag == 1 && !AnyDropBusy(mGemDrops)) {
    mGameRandDropFlag = 2;
    mGameRandDropEndTime = now + 0.2f;
  }
  // A press drop has no such pause and finishes as soon as its gems rest.
  if (mGamePressDropFlag && !AnyDropBusy(mGemDrops)) {
    mGamePressDropFlag = false;
    Send(BUTTON_GAMEPRESSDROP_FINISH);
  }
  if (mGameLinkFlag && now >= mGameLinkEndTime) {
    mGameLinkFlag = false;
    Send(BUTTON_GAMELINK_FINISH);
  }
  if (mGameDemolishFlag && now >= mGameDemolishEndTime) {
    mGameDemolishFlag = false;
    Send(BUTTON_GAMEDEMOLISH_FINISH);
  }
  if (!isShow()) return;  // a command above may have closed the window
  mBetPanel.Update();
  // The pools are walked by index because an update may take an effect and so enlarge the vector,
  // which would invalidate iterators.
  for (std::size_t i = 0; i < mFlyToCombos.size(); ++i) mFlyToCombos[i]->MoveUpdate();
  if (mComboRecord) mComboRecord->Update();
  for (std::size_t i = 0; i < mSingleScores.size(); ++i) mSingleScores[i]->Update();
  for (auto& pool : mGemBombs)
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i]->Update();
  for (std::size_t i = 0; i < mStoneBombs.size(); ++i) mStoneBombs[i]->Update();
  for (std::size_t i = 0; i < mGemDrops.size(); ++i) mGemDrops[i]->Update();
  if (mWinEffect) mWinEffect->Update();
  if (mRoundFinishGemDown) mRoundFinishGemDown->Update();
  if (mUnLock) mUnLock->Update();
}

// --- sounds ---

void GemMazeWnd::PlaySoundGemDropBack() {
  // Many gems land in one wave, but only the first is heard; StartRandDrop and StartPressDrop
  // re-arm the flag.
  if (mGemDropBackSoundFlag) return;
  mGemDropBackSoundFlag = true;
  SoundManager::Instance().PlayUISound(mClipDropBack);
}
void GemMazeWnd::PlaySoundBombFly() { SoundManager::Instance().PlayUISound(mClipBombFly); }
void GemMazeWnd::PlaySoundBombEffect() { SoundManager::Instance().PlayUISound(mClipBombEffect); }
void GemMazeWnd::PlaySoundGemLink() { SoundManager::Instance().PlayUISound(mClipLink); }

// --- the bet list ---

void GemMazeWnd::OpenBetPanel() {
  if (!Ctrl().CanChangeBetNum()) return;
  // Hiding first makes an open list start anew, with fresh bets and a fresh closing time.
  mBetPanel.Hide();
  mBetPanel.Show();
}

void GemMazeWnd::BetNumChoosePanel::OnInit() {
  engine::GameObject* ani = Child("AniMove");
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* item = Under(ani, engine::StringFormat::Format("Item{0}", i + 1));
    mItems[static_cast<std::size_t>(i)].Reset(item);
    mLabels[static_cast<std::size_t>(i)].Reset(Own<widgets::UILabel>(Under(item, "Label")));
    mButtons[static_cast<std::size_t>(i)] = SetupClickButton(
        [this, i](engine::GameObject&) {
          // The position in the bet table is sent, not the amount; OnShow fills the items in the
          // table's order.
          mWnd.Send(BUTTON_CHOOSEBET, i);
          Hide();
        },
        item, true);
  }
  if (engine::GameObject* zone = Child("Zone__")) {
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool pressed) {
      // Only the press closes the list; the release that follows is ignored.
      if (pressed) Hide();
    };
  }
}

void GemMazeWnd::BetNumChoosePanel::OnDestroy() {
  for (auto& b : mButtons) b.reset();
  for (auto& i : mItems) i.Reset();
  for (auto& l : mLabels) l.Reset();
}

void GemMazeWnd::BetNumChoosePanel::OnShow() {
  // All six are hidden first, so entries of an earlier, longer table do not remain.
  for (auto& i : mItems) Active(i, false);
  const std::vector<std::int64_t>* bets = GemMazeWndController::GetGemMazeBetNums();
  // At most six bets fit; without a table the list opens empty.
  const std::size_t n = bets ? std::min<std::size_t>(6, bets->size()) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    Active(mItems[i], true);
    if (widgets::UILabel* l = mLabels[i].Get()) l->SetText(engine::StringFormat::Format("[b]X{0}[/b]", (*bets)[i]));
  }
  mStatu = 1;
  mStatuEndTime = Now() + AUTO_CLOSE;
}

void GemMazeWnd::BetNumChoosePanel::OnUpdate() {
  // Closes the list by itself once AUTO_CLOSE has passed since it was shown.
  if (mStatu == 1 && Now() >= mStatuEndTime) Hide();
}
