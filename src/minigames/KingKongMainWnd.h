#pragma once
// The slot machine window (id 127, layer 3): head information and balance of the bet item, six
// reels of three rows, the bet, max-bet, fast, SPIN, STOP and auto buttons, the win labels, the
// word tips and the free-spin panel. It plays a bet reply out as a paid spin, its result, the
// free spins one after another and a return to idle (mGameState, below), and sends its
// controller (major 125) the close (2) and spin (3: arg1 the bet index, arg3 the amount as
// int64) commands.
//
// Reels: reel x has 28 + 4x sprites, sprite k at local y = 154k - 77 on its strip; a strip at
// position p sits at local y = -p, and a spin landing on step T shows sprites T-1, T-2, T-3 in
// rows 0, 1, 2. After each stop the five sprites around the landing are copied to sprites 0..4
// and the strip goes back to p = 0, so at rest sprite 2 - y shows row y. Cell (x, y) has its
// centre at (155x - 388, 154 - 154y).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebKingKongActions.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class KingKongMainWndUpdateMsg;

class KingKongMainWnd : public Window, public ZR_Singleton<KingKongMainWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SPIN = 3;  // arg1 the bet index, arg3 the bet amount (int64)
  static constexpr std::array<const char*, 11> ICON_NAME_STR = {
      "Ten",    "Jack",        "Queen",    "King",       "Ace",      "Death mask",
      "Dagger", "Kong Statue", "Explorer", "Adventurer", "King Kong"};

  // mGameState.
  static constexpr int STATE_WAIT = 0;  // loading the bet list, or a bet request is out
  static constexpr int STATE_IDLE = 1;
  static constexpr int STATE_RUN = 2;     // paid spin, reels running
  static constexpr int STATE_RESULT = 3;  // paid spin, result on show
  static constexpr int STATE_FREE_RUN = 10;
  static constexpr int STATE_FREE_RESULT = 11;
  static constexpr int STATE_FREE_START = 20;  // free spins announced
  static constexpr int STATE_FREE_OVER = 30;   // free spins over, total on show
  static constexpr int STATE_BIG_WIN = 40;     // big-win overlay over a paid spin's result
  static constexpr int STATE_FREE_BIG_WIN = 41;

  static constexpr float GRID = 154.0f;
  static constexpr float LINE_SECONDS = 1.1f;
  static constexpr float ALL_LINES_SECONDS = 2.0f;
  static constexpr float AUTO_SECONDS = 0.5f;
  static constexpr float HOLD_SECONDS = 1.0f;
  static constexpr float FREE_START_SECONDS = 2.5f;
  static constexpr int REWARD_LINE_SEGMENTS = 7;
  static constexpr const char* ICON_FORMAT = "kingkong_icon_{0}";
  static constexpr const char* GIANT_ICON = "kingkong_icon_11_1";
  static constexpr const char* WORD_TIPS_AUTO =
      "[b]Hold the \xE2\x80\x98SPIN\xE2\x80\x99 button for auto play![/b]";

  // Red, green, blue in 0..255 of each pay line.
  static const std::array<std::array<float, 3>, 30> AWARD_LINE_COLOR;

  // The centre of cell (x, y) in the reel area.
  static engine::Vector3 CellPos(int x, int y) {
    return engine::Vector3(155.0f * static_cast<float>(x) - 388.0f, 154.0f - 154.0f * static_cast<float>(y),
                           0);
  }
  static std::string IconSprite(int icon) { return "kingkong_icon_" + std::to_string(icon + 1); }
  static double Now();

  // --- the reels ---

  // One reel strip: run, final approach, bounce back and settle onto a target step.
  class IconRowMove {
   public:
    static constexpr float MOVE_SPEED = 1000.0f;
    static constexpr int STATU_REST = 1;
    static constexpr int STATU_RUN = 2;
    static constexpr int STATU_APPROACH = 3;
    static constexpr int STATU_BOUNCE = 4;
    static constexpr int STATU_SETTLE = 5;
    static constexpr int STATU_STOPPED = 6;

    IconRowMove(int index, engine::GameObject* row, GLOBAL::Callback finishCallback);
    void StartMove(int targetGrid, bool isFast);
    void Update();
    void SetPosY(float p);
    float PosY() const { return mPos; }
    // Position 0, at rest.
    void Reset();
    // Whole steps passed: ceil(ceil(p) / 154).
    int GetPassedGridNum() const;
    // Steps that an early stop may skip: target - passed - 7 while running, else 0.
    int GetCanSkinGridNum() const;
    // Lands n steps earlier.
    void SkinGridNum(int n);

    int mIndex = 0;
    GLOBAL::Callback mFinishCallback;
    engine::Ref<engine::GameObject> mIconRowObj;
    int mStatu = STATU_REST;
    int mTargetGrid = 0;
    double mStartTime = 0;
    float mStartPosY = 0, mEndPosY = 0, mMoveSpeed = 0, mSpeedScale = 1.5f;

   private:
    void Phase(int statu, float end, float speed);
    float mPos = 0;
  };

  // One drawn pay line of seven segments.
  class RewardLine {
   public:
    explicit RewardLine(engine::GameObject* go);
    void Show(int line, int depth);
    void Hide();
    engine::Ref<engine::GameObject> mRootObj;
    std::array<engine::Ref<widgets::UISprite>, REWARD_LINE_SEGMENTS> mLines;
    std::array<engine::Vector3, REWARD_LINE_SEGMENTS> mLayoutPos;
    int mLine = -1;
  };

  // A symbol with a lightning animation over a cell.
  class MagicalLightningEffect {
   public:
    explicit MagicalLightningEffect(engine::GameObject* go);
    void Show(int icon, engine::Vector3 pos);
    void Hide();
    engine::Ref<engine::GameObject> mRootObj;
    engine::Ref<widgets::UISprite> mIcon;
    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    bool mIsShowing = false;
    double mEndTime = 0;
  };

  // A skeletal animation over a cell or the giant's block.
  class CellAnimation {
   public:
    explicit CellAnimation(engine::GameObject* go);
    void Show(const char* anim, engine::Vector3 pos);
    void Hide();
    bool IsShowing() const;
    engine::Ref<engine::GameObject> mRootObj;
    engine::Ref<engine::Armature> mArmature;
  };

  // --- the win effects ---

  // A banner over a layout root: its panel, renderers and sounds; it hides when its time is up.
  class Banner {
   public:
    Banner(engine::GameObject* root, float seconds);
    // Sounds at the sound volume, the sorting orders from d, the root restarted.
    void Start(int d);
    void Update();
    void Reset();
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<widgets::UIPanel> mPanel;
    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    std::vector<engine::Ref<engine::AudioSource>> mAudios;
    float mSeconds = 0;
    bool mIsShow = false;
    double mShowEndTime = 0;
  };

  class SixKingKongEffect : public Banner {
   public:
    explicit SixKingKongEffect(engine::GameObject* root) : Banner(root, 2.5f) {}
  };

  class FreeCountGettedEffect : public Banner {
   public:
    explicit FreeCountGettedEffect(engine::GameObject* root);
    engine::Ref<widgets::UILabel> mCount;
  };

  class TotalFreeRewardEffect : public Banner {
   public:
    explicit TotalFreeRewardEffect(engine::GameObject* root);
    // The number and the coin placed for the amount (thousandths of the item).
    void SetAmount(std::int64_t amount);
    engine::Ref<engine::GameObject> mjiangli_shuzi;
    engine::Ref<widgets::UILabel> mCount;
    engine::Ref<engine::GameObject> mditu_jingbi;
  };

  // The big, mega and ultra win overlay with its counting number.
  class BigRewardEffect {
   public:
    static constexpr float BIG_SECONDS = 4.6f;
    static constexpr float MEGA_SECONDS = 12.6f;
    static constexpr float ULTRA_SECONDS = 22.6f;
    BigRewardEffect(engine::GameObject* root, GLOBAL::Callback finish);
    // Seconds the overlay lasts, 0 when the multiple is below the big level.
    float Start(int d, std::int64_t multiple, std::int64_t bet);
    void Update();
    void Reset();
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<engine::Animator> mAniCon;
    engine::Ref<widgets::UIPanel> mPanel, mZhongJiangDengJi_Panel;
    engine::Ref<widgets::UILabel> mCount;
    std::vector<engine::Ref<engine::Renderer>> mRenderers, mFontRenderers;
    std::vector<engine::Ref<engine::AudioSource>> mAudios;
    GLOBAL::Callback mFinish;
    bool mIsShow = false;
    double mShowEndTime = 0;
    int mLevel = 0;  // 1 big, 2 mega, 3 ultra
    int mState = 0;  // 0 waiting for the first phase, then the counting phase 1..3
    std::int64_t mStateStartNum = 0;
    double mStateStartTime = 0, mStateEndTime = 0;
    std::int64_t mMultiple = 0, mBetNum = 0, mTotalRewardNum = 0;
    std::int64_t mShownCount = 0;
  };

  KingKongMainWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnRefresh() override;
  void OnUpdate() override;

  // --- the play flow ---
  void RefreshForInit();
  void RefreshForBet(const WebResponse_KingKongBetData& reply);
  void OnClickSpinBtn();
  void RoundOver();
  void FreeRoundStart();
  void BetOver();
  void BigRewardEffectFinish();
  void IconRunFinishCallback(int reel);
  void RefreshType1AutoType();
  void RefreshBase();
  void RefreshBalance();
  void ShowWordTips_Auto();
  void SetAutoFlag(bool on);
  void SetDownInfoAnimatorState(int state);
  void SetIconBgAnimatorState(int state);
  void PlayMusic(const char* loop);  // null: both loops stop
  void SetSortingOrders();
  // The balance label's value.
  std::int64_t Balance() const;

  // --- the reels and the result display ---
  void ResetIconsForFirstEnter();
  void StartIconRun(const TurnResultBase& spin);
  void OnClickStopBtn();
  void ShowRewardEffect(bool show);
  void UpdateRewardEffect();
  void ShowSingleRewardLine(int line);
  void ShowAllRewardLine();
  void ShowWordTips_RewardLine(int icon, int sam);
  void ShowLineEffects(int icon, int line, int sam);
  void ShowSixKingKongEffect(bool show);
  void ShowFreeCountGettedEffect(bool show, int count);
  void ShowTotalFreeRewardEffect(bool show, std::int64_t amount);
  float ShowBigRewardEffect(bool show, std::int64_t multiple, std::int64_t bet);
  // The pay of a line of the shown spin (thousandths of its bet), with its run.
  int LinePay(int line, int* icon = nullptr, int* sam = nullptr) const;
  bool InGiant(int x, int y) const;
  widgets::UISprite* CellSprite(int x, int y) const;

  Message mNotifyMsg;

  // Play fields.
  int mItemType = 1;
  std::vector<std::int64_t> mBetConfigs;
  int mBetIndex = 0;
  std::int64_t mBetValue = 0;
  bool mFastFlag = false;
  bool mAutoFlag = false;
  bool mAutoCountDown = false;
  double mAutoCountDownStartTime = 0;
  int mGameState = STATE_WAIT;
  double mGameStateEndTime = 0;
  WebResponse_KingKongBetData mBetResult;
  TurnResultBase mTurnResultBase;
  std::int64_t mCurBet_GoldNum = 0;
  std::int64_t mCurBet_TotalRewardGoldNum = 0;
  int mCurBet_FreeCount = 0;
  std::int64_t mCurBet_FreeBetGoldNum = 0;
  std::int64_t mCurBet_GettedGoldNum = 0;
  std::int64_t mCurBet_RoundGettedGoldNum = 0;
  std::int64_t mCurBet_RoundBetGoldNum = 0;
  int mCurFreeRoundIndex = 0;
  std::int64_t mRoundTotalWin = 0;
  std::int64_t mFreeTotalGettedGoldNum = 0;
  int mRound_Reward_Line_Num = 0;
  std::int64_t mRound_Total_Multiple = 0;
  int mShowingLineIndex = -1;
  bool mShowRewardState = false;
  double mShowRewardStateStartTime = 0;  // when the display's next step comes
  int mDownInfoAnimatorState = 1;
  int mIconBgAnimatorState = 1;

  // Reels.
  std::vector<std::unique_ptr<IconRowMove>> mRows;
  std::array<std::vector<engine::Ref<widgets::UISprite>>, 6> mIcons;
  std::vector<std::unique_ptr<RewardLine>> mRewardLines;
  engine::Ref<engine::GameObject> mRewardLinesParent;

  // Cell effects.
  std::vector<std::unique_ptr<MagicalLightningEffect>> mLightnings;
  std::vector<std::unique_ptr<CellAnimation>> mSmallKingKongEffects, mSmallManEffects;
  std::unique_ptr<CellAnimation> mBigKingKongEffect;
  std::array<std::array<bool, 3>, 6> mShowingSmallKingKongFlag{}, mShowingSmallManFlag{};
  int mCurShowingSmallKingKongCount = 0, mCurShowingSmallManCount = 0;
  bool mBigKingKongEffectIsShow = false;
  std::vector<std::pair<int, int>> mLineHiddenCells;  // cells the current line hid

  // Win effects.
  std::unique_ptr<SixKingKongEffect> mSixKingKongEffect;
  std::unique_ptr<FreeCountGettedEffect> mFreeCountGettedEffect;
  std::unique_ptr<TotalFreeRewardEffect> mTotalFreeRewardEffect;
  std::unique_ptr<BigRewardEffect> mBigRewardEffect;

  // Widgets.
  engine::Ref<widgets::UISprite> mHeadIcon, mExpBar, mItemIcon;
  engine::Ref<widgets::UILabel> mName, mLevel, mBalance;
  engine::Ref<widgets::UILabel> mWinLabel, mTotalFreeWinLabel, mBetLabel, mLessCountLabel, mLastFreeWinLabel,
      mFreeBetLabel, mWordTips;
  engine::Ref<engine::GameObject> mMaxEffect, mMaxBgActive, mMaxBgUnActive, mFastBgActive, mFastBgUnActive;
  engine::Ref<engine::GameObject> mSpinBtn, mStopBtn, mAutoBtn;
  engine::Ref<engine::GameObject> mIconBgAnimatorObj, mDownInfoAnimatorObj;
  engine::Ref<engine::Animator> mIconBgAnimator, mDownInfoAnimator;
  engine::Ref<engine::GameObject> mNormalBg, mFreeBg, mLinkKingKong1, mLinkKingKong2;
  std::array<engine::Ref<engine::AudioSource>, 4> mLoopSources;  // normal_bg, free_bg, link_kingkong1, 2
  std::shared_ptr<engine::AudioClip> mSoundAuto, mSoundFast, mSoundMax, mSoundNormal, mSoundRunStop,
      mSoundSpin, mSoundSub, mSoundAdd, mSoundLinkNormal1, mSoundLinkNormal2;
  std::vector<engine::Ref<widgets::UIPanel>> mPanels;  // window, bg, arena, lines, cover
  engine::Ref<widgets::UIPanel> mIconClipPanel;
  engine::Ref<engine::Renderer> mMaxEffectRenderer;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;

 private:
  void Send(int cmd);
  void ApplyUpdate(const KingKongMainWndUpdateMsg& msg);
  void RefreshBetLabel(bool withMaxEffect);
  void SetBetIndex(int index, bool withMaxEffect);
  void OnHold(bool pressed);
  void PlayLinkKingKong();
  void SetValueLabel(const engine::Ref<widgets::UILabel>& label, std::int64_t value);
  void SortCellEffects(int d);
  void HideCellEffects();
  void SpinSound(const std::shared_ptr<engine::AudioClip>& clip);
  std::int64_t SumOfPositiveFreeMultiples() const;
};
