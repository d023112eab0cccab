#pragma once
// The gem maze window (id 117, layer 3): balance, level, bet and start buttons, the 6x6 board
// with the 45 bomb-progress stones around it, and the animation of every replayed step; after
// each animation it sends the matching "finished" command to its controller (major 115).
// The ten effect classes nested here each own objects of the layout and are small state
// machines on the frame clock: a start operation (Show, MoveStart, Add), one per-frame call
// (Update, MoveUpdate) from the window, and Reset. Board cell (line L, row R) lies at
// x = 70 R - 160, y = 69 L - 200; new gems fall in from line 9.

#include <any>
#include <array>
#include <optional>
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
#include "minigames/gemmaze/GemMazeDefine.h"
#include "widgets/TweenRotation.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "widgets/UIWidget.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class GemMazeWnd : public Window, public ZR_Singleton<GemMazeWnd> {
 public:
  using EnGridObject = GemMazeBase::Logic::EnGridObject;
  using Vec3 = engine::Vector3;

  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_RULE = 3;
  static constexpr int BUTTON_RECORD = 4;
  static constexpr int BUTTON_START = 5;
  static constexpr int BUTTON_AUTOSTART = 6;
  static constexpr int BUTTON_CHOOSEBET = 7;
  static constexpr int BUTTON_AUTOSTART_CANCLE = 8;
  static constexpr int BUTTON_GAMEDEMOLISH_FINISH = 9;
  static constexpr int BUTTON_GAMESTART_FINISH = 10;
  static constexpr int BUTTON_GAMERANDDROP_FINISH = 11;
  static constexpr int BUTTON_GAMEPRESSDROP_FINISH = 12;
  static constexpr int BUTTON_GAMELINK_FINISH = 13;
  static constexpr int BUTTON_SHOWWINEFFECT_FINISH1 = 14;
  static constexpr int BUTTON_SHOWWINEFFECT_FINISH2 = 15;
  static constexpr int BUTTON_CLEARGEMS_FINISH = 16;
  static constexpr int BUTTON_UNLOCK_FINISH = 17;
  static constexpr int BUTTON_PASSEFFECTOPEN = 18;
  static constexpr int BUTTON_CLEARGEMS_FINISH_IN_ROUNDSTART = 19;
  static constexpr int BETNUMCHOOSE_PANEL_ID = 2;
  static constexpr int SPAWN_LINE = 9;

  // The local position of a board cell.
  static Vec3 CellPosition(int line, int row, float z = 0) {
    return Vec3(static_cast<float>(row * 70 - 160), static_cast<float>(line * 69 - 200), z);
  }
  static float Now();

  // --- the effects ---

  // The column of scored links left of the board (the last five visible) and the combo tip.
  class ComboRecordEffect {
   public:
    class ItemInfo {
     public:
      explicit ItemInfo(engine::GameObject* go);
      // Fills the row and hides it; the multiplication sign is centred with the number.
      void Set(EnGridObject kind, int count);
      void Show();
      void Hide();
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UISprite> mNumIcon;
      engine::Ref<widgets::UILabel> mNumValue;
      std::string mIconName;
    };
    ComboRecordEffect(engine::GameObject* go, engine::GameObject* tips);
    void Add(EnGridObject kind, int count);
    void Update();
    void Reset();
    // The icons of the last five rows (all when five or fewer), oldest first.
    std::vector<std::string> LastIcons() const;

    int mStatu = 0;
    float mStatuEndTime = 0;
    float mMoveStartTime = 0;
    Vec3 mMoveStartPos, mMoveEndPos, mNormalPos;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mComboTips;
    engine::Ref<widgets::UILabel> mComboTipsCount;
    int mShowCount = 0;
    std::vector<std::unique_ptr<ItemInfo>> mItemInfos;

   private:
    void Reveal();
    void Tip();
  };

  // The two-stage arc shared by the fly and the stone bomb.
  struct Arc {
    float mXSpeed = 0;
    Vec3 mStartPos, mEndPos;
    float mStage1t = 0, mStage1StartTime = 0, mStage2StartTime = 0, mStage2t = 0, mMoveTopY = 0, mStage1YV0 = 0;
  };

  // A gem flying from a link to its row of the combo column.
  class FlyToComboEffect : public Arc {
   public:
    explicit FlyToComboEffect(engine::GameObject* go);
    void MoveStart(EnGridObject kind, int count, Vec3 start, Vec3 end, GLOBAL::Callback callback);
    void MoveUpdate();
    void Reset();
    int mStatu = 0;
    float mStatuEndTime = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon;
    EnGridObject mGemType = EnGridObject::Empty;
    int mGemNum = 0;
    GLOBAL::Callback mCallback;
  };

  // A burst on one linked cell, 1.1 s.
  class GemBombEffect {
   public:
    explicit GemBombEffect(engine::GameObject* go);
    void Show(Vec3 pos);
    void Update();
    void Reset();
    int mStatu = 0;
    float mStatuEndTime = 0;
    engine::Ref<engine::GameObject> mGo;
  };

  // A bomb flying from its cell to the next wall stone and exploding there.
  class StoneBombEffect : public Arc {
   public:
    explicit StoneBombEffect(engine::GameObject* go);
    void Show(Vec3 start, int stoneCount, GLOBAL::Callback callback);
    void Update();
    void Reset();
    void ResetDepth(int base);
    int mStatu = 0;
    float mStatuEndTime = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mBombEffect;
    std::array<engine::Ref<engine::Renderer>, 8> mResetDepth_BombEffect;
    engine::Ref<engine::GameObject> mIcon;
    engine::Ref<widgets::TweenRotation> mIconTween;
    engine::Ref<engine::GameObject> mLeftStone, mRightStone, mDownStone;
    GLOBAL::Callback mCallback;
  };

  // One gem falling into its cell and lying there.
  class GemDropEffect {
   public:
    static constexpr int STATU_IDLE = 0;
    static constexpr int STATU_WAIT = 1;
    static constexpr int STATU_LANDED = 2;
    static constexpr int STATU_FALL = 3;
    explicit GemDropEffect(engine::GameObject* go);
    void Show(int startLine, int startRow, int endLine, int endRow, EnGridObject kind, float delay);
    void Update();
    void Reset();
    bool Busy() const { return mStatu == STATU_WAIT || mStatu == STATU_FALL; }
    int mLine = 0, mRow = 0;
    int mStatu = 0;
    float mMoveStartTime = 0;
    Vec3 mMoveStartPos, mMoveEndPos;
    float mMoveYa = 12000, mMoveYV0 = 500;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<engine::Animator> mIconAniCon;
    std::string mIconName;
  };

  // The round-win banner: callbacks at 1.5 s and 2.5 s, hidden at 3.0 s.
  class WinEffect {
   public:
    WinEffect(engine::GameObject* go, GLOBAL::Callback callback1, GLOBAL::Callback callback2);
    void Show(std::int64_t amount, int itemType);
    void Update();
    void Reset();
    void SetDepth(int base);
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mType1, mType2, mType3, mType2_Pearl, mType3_Pearl;
    engine::Ref<widgets::UILabel> mType1Num, mType2Num, mType3Num, mType2Num_Pearl, mType3Num_Pearl;
    engine::Ref<engine::GameObject> mGoldFly, mGoldFly_Pearl;
    std::vector<engine::Ref<engine::Renderer>> mGoldFlySprites;
    engine::Ref<widgets::UIPanel> mResetDepth_0;
    std::vector<engine::Ref<engine::Renderer>> mXinGuang, mBaoJinBi;
    engine::Ref<widgets::UIPanel> mGoldFlyPearlPanel;
    int mStatu = 0;
    float mStatuEndTime1 = 0, mStatuEndTime2 = 0, mStatuEndTime3 = 0;
    GLOBAL::Callback mCallback1, mCallback2;
  };

  // A snapshot of the board and the last five combo icons that falls away.
  class RoundFinishGemDownEffect {
   public:
    explicit RoundFinishGemDownEffect(engine::GameObject* go);
    void Show();
    void SetGemIcon(const std::string& name, int line, int row);
    void SetRecordIcon(const std::string& name, int index);
    void Update();
    void Reset();
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Animator> mGoAniCon;
    std::array<std::array<engine::Ref<widgets::UISprite>, 6>, 6> mGemIcons;
    std::array<engine::Ref<widgets::UISprite>, 5> mRecordIcons;
    int mStatu = 0;
    float mStatuEndTime = 0;
  };

  // Rising water that opens the next part of the maze; second callback with {bomb count}.
  class UnLockEffect {
   public:
    explicit UnLockEffect(engine::GameObject* go);
    void Show(int bombCount, GLOBAL::Callback callback1, GLOBAL::Callback callback2);
    void Update();
    void Reset();
    void ResetDepth(int base);
    // The water surface's local y.
    float WaterY() const;
    engine::Ref<widgets::UIPanel> mResetDepth_0;
    std::array<engine::Ref<engine::Renderer>, 4> mResetDepth;
    int mBombCount = 0;
    engine::Ref<engine::GameObject> mGo;
    int mStatu = 0;
    float mStatuEndTime2 = 0;
    GLOBAL::Callback mCallback1, mCallback2;
    engine::Ref<engine::GameObject> mBSMC_panel;
  };

  // The level-passed banner with its open button; no timer.
  class PassEffect {
   public:
    explicit PassEffect(engine::GameObject* go);
    void Show();
    void Reset();
    void ResetDepth(int base);
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIPanel> mResetDepth_0, mResetDepth_1;
    std::vector<engine::Ref<engine::Renderer>> mLiHua, mEffects;
    engine::Ref<engine::GameObject> mOpenBtn;
  };

  // The score of one link, drifting right and fading; gone at 1.4 s.
  class SingleScoreEffect {
   public:
    explicit SingleScoreEffect(engine::GameObject* go);
    void Show(Vec3 pos, std::int64_t number);
    void Update();
    void Reset();
    int mStatu = 0;
    float mMoveStartTime = 0;
    Vec3 mMoveStartPos;
    float mMoveXa = 142.85715f;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mWidget;
    engine::Ref<widgets::UILabel> mNum;
  };

  // --- the bet list ---
  class BetNumChoosePanel : public Panel {
   public:
    static constexpr float AUTO_CLOSE = 20.0f;
    explicit BetNumChoosePanel(GemMazeWnd& wnd) : mWnd(wnd) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override { mStatu = 0; }
    void OnUpdate() override;
    GemMazeWnd& mWnd;
    std::array<engine::Ref<engine::GameObject>, 6> mItems;
    std::array<engine::Ref<widgets::UILabel>, 6> mLabels;
    std::array<std::shared_ptr<ZR_Button>, 6> mButtons;
    std::shared_ptr<ZR_Button> mZone;
    int mStatu = 0;
    float mStatuEndTime = 0;
  };

  GemMazeWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override;
  void OnUpdate() override;

  // The three sounds of the effects and the link sound, on the UI sound source. The landing
  // sound plays once per drop.
  virtual void PlaySoundGemDropBack();
  virtual void PlaySoundBombFly();
  virtual void PlaySoundBombEffect();
  virtual void PlaySoundGemLink();

  // A free entry of a pool; the first entry is cloned when none is free.
  template <class E>
  E* Take(std::vector<std::unique_ptr<E>>& pool);
  GemBombEffect* TakeBomb(EnGridObject kind);

  // Board, stones, music and level by the cumulative bomb count.
  void SetBoardByBombCount(int b);
  void SetStonesByBombCount(int b);
  void SetMusicByBombCount(int b);
  void SetLevelLabel(int b);
  void ClearEffects();
  void HideGemSprites();
  void HideDropAt(int line, int row);
  void RoundEndFall();
  void SetBetLabel(std::int64_t bet, int extraOffset);
  void SetItemIcons(int itemType);
  void Send(int cmd, int arg1 = 0);

  Message mNotifyMsg;
  int mItemType = 1;
  BetNumChoosePanel mBetPanel{*this};

  std::unique_ptr<ComboRecordEffect> mComboRecord;
  std::vector<std::unique_ptr<FlyToComboEffect>> mFlyToCombos;
  std::vector<std::unique_ptr<SingleScoreEffect>> mSingleScores;
  std::vector<std::unique_ptr<StoneBombEffect>> mStoneBombs;
  std::vector<std::unique_ptr<GemDropEffect>> mGemDrops;
  std::array<std::vector<std::unique_ptr<GemBombEffect>>, 5> mGemBombs;  // green .. purple
  std::unique_ptr<WinEffect> mWinEffect;
  std::unique_ptr<RoundFinishGemDownEffect> mRoundFinishGemDown;
  std::unique_ptr<UnLockEffect> mUnLock;
  std::unique_ptr<PassEffect> mPassEffect, mPassEffect_Pearl;

  // The layout's objects.
  std::array<std::array<engine::Ref<engine::GameObject>, 6>, 6> mActiveStones;  // [line][row]
  std::array<std::array<engine::Ref<engine::GameObject>, 6>, 6> mGemInfos;
  std::array<engine::Ref<engine::GameObject>, 15> mLeftStones, mRightStones, mDownStones;
  std::array<engine::Ref<engine::GameObject>, 3> mMusics;
  std::array<engine::Ref<engine::AudioSource>, 3> mMusicSources;
  std::vector<engine::Ref<engine::AudioSource>> mVoiceSources;
  std::shared_ptr<engine::AudioClip> mClipDropBack, mClipLink, mClipBombFly, mClipBombEffect;
  engine::Ref<widgets::UILabel> mGoldValue, mLevel, mBetNumLabel;
  engine::Ref<widgets::UISprite> mGoldIcon, mBetNumIcon;
  engine::Ref<engine::GameObject> mStartBtn, mStartBtnDisable, mAutoStartBtn, mCancleAutoStartBtn, mBetNumChooseBtn,
      mRuleBtn;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
  std::vector<engine::Ref<widgets::UIPanel>> mDepthPanels;  // root, bet panel, pools...
  engine::Ref<widgets::UIPanel> mRootPanel, mBackgroundPanel;
  engine::Ref<engine::Armature> mMeiRenYuArmature;

  // The replay's timers.
  int mGameRandDropFlag = 0;  // 0 idle, 1 gems falling, 2 settling
  float mGameRandDropEndTime = 0;
  bool mGamePressDropFlag = false;
  bool mGameLinkFlag = false;
  float mGameLinkEndTime = 0;
  bool mGameDemolishFlag = false;
  float mGameDemolishEndTime = 0;
  bool mClearGemsFlag = false;
  bool mClearGemsFlagInRoundStart = false;
  float mClearGemsEndTime = 0;
  bool mUnLockFlag = false;
  int mUnLockBombCount = 0;
  bool mGemDropBackSoundFlag = false;

 private:
  void ApplyUpdate(const class GemMazeWndUpdateMsg& msg);
  void StartRandDrop();
  void StartPressDrop();
  void StartLink();
  void UnLockReveal();
  void OnUnLockEnd(const GLOBAL::Params& params);
  void OpenBetPanel();
};
