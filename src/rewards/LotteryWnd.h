#pragma once
// The in-room card lottery window: a normal panel with the tier tabs, the player's progress
// and the six prizes of the selected tier, and a draw panel on which six cards turn, the
// player picks one and the prize won is revealed under it.
//
// Layout "LotteryWndNew": "NormalPanel" with "CloseBtn"; tabs "Sheet{1..6}Btn" (each with
// "Normal/Label" and "Selected/Label"); "Jackpot" (label) with "Icon"; prizes "Item{1..6}"
// ("Name", "Icon", "Num"); "Actived" ("Type1", "Bar" with "BarValueLabel", "BeginBtn");
// "UnActive" ("Bar", "BarValueLabel", "CheckBtn"). "DrawPanel" (with an animator) holding
// "Background" ("CountDown", cards "Item{0..5}" with "Font" › "Name", "Icon", "Num",
// "StartBtn"), "ResultShow" ("CloseBtn", "fanchu_Item" with "Font" › "Name", "Num",
// "UpPanel" › "Icon", "EffectFlag" with the effect renderers, "Audio_fanpai"), and the sound
// sources "MFCJ_beijin" (music), "MFCJ_tanpai", "MFCJ_shashua", "MFCL_tiaodong_1..6",
// "Audio_chuangkoutan", "NormalCountDown", "FastCountDown".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "foundation/ZR_Singleton.h"
#include "rewards/LotteryWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class LotteryWnd : public Window, public ZR_Singleton<LotteryWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int NORMAL_PANEL_ID = 2;
  static constexpr int DRAW_PANEL_ID = 3;
  static constexpr int BUTTON_NORMALPANEL_CLOSE = 2;
  static constexpr int BUTTON_NORMALPANEL_SHEET = 3;
  static constexpr int BUTTON_NORMALPANEL_BEGIN = 4;
  static constexpr int BUTTON_NORMALPANEL_CHECK = 5;
  static constexpr int BUTTON_DRAWPANEL_CLOSE = 6;
  static constexpr int BUTTON_DRAWPANEL_CHOOSE = 8;
  static constexpr int SHEET_NUM = 6;
  static constexpr int CARD_NUM = 6;

  struct ItemView {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mNum;
  };

  class NormalPanel : public Panel {
   public:
    explicit NormalPanel(LotteryWnd& wnd) : mWnd(wnd) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnRefresh() override;

    struct Sheet {
      engine::Ref<engine::GameObject> mNormal, mSelected;
      engine::Ref<widgets::UILabel> mNormalLabel, mSelectedLabel;
      std::shared_ptr<ZR_Button> mButton;
    };
    LotteryWnd& mWnd;
    std::array<Sheet, SHEET_NUM> mSheets;
    std::array<ItemView, LotteryWndUpdateMsg::ITEM_NUM> mItems;
    engine::Ref<widgets::UILabel> mJackpot;
    engine::Ref<widgets::UISprite> mJackpotIcon;
    engine::Ref<engine::GameObject> mActived, mUnActive;
    engine::Ref<widgets::UILabel> mActivedType;
    engine::Ref<widgets::UIProgressBar> mActivedBar, mUnActiveBar;
    engine::Ref<widgets::UILabel> mActivedBarValue, mUnActiveBarValue;
    std::shared_ptr<ZR_Button> mCloseButton, mBeginButton, mCheckButton;
    int mSheet = 1;
  };

  class DrawPanel : public Panel {
   public:
    static constexpr float START_SECONDS = 10;
    static constexpr float TURN_SECONDS = 3.5f;
    static constexpr float PICK_SECONDS = 15;
    static constexpr float SETTLE_SECONDS = 1;
    static constexpr float CLOSE_SECONDS = 15;
    static constexpr float FAST_TICK_BELOW = 4;
    enum Statu {
      WAIT_START = 0,
      TURNING = 1,
      PICKING = 2,
      SETTLING = 3,
      REVEALED = 4,
      CLOSED = 5,
      CHOSEN = 10
    };

    explicit DrawPanel(LotteryWnd& wnd) : mWnd(wnd) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    void OnUpdate() override;

    void OnClickStart();
    void OnClickCard(int index);
    void OnClickClose();

    LotteryWnd& mWnd;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<widgets::UILabel> mCountDown;
    std::array<ItemView, CARD_NUM> mCards;
    std::array<std::shared_ptr<ZR_Button>, CARD_NUM> mCardButtons;
    engine::Ref<engine::GameObject> mStartBtn, mResultShow, mResultClose, mReveal;
    ItemView mRevealView;
    engine::Ref<engine::AudioSource> mMusic, mNormalTick, mFastTick;
    std::vector<engine::Ref<engine::AudioSource>> mSounds;  // every source but the music
    std::shared_ptr<ZR_Button> mStartButton, mCloseButton;
    int mStatu = WAIT_START;
    double mStatuEndTime = 0;
    int mShownSeconds = -1;

   private:
    void Enter(int statu, double seconds);
    void StartTurn();
    // The whole seconds left, rounded up, on the label; a tick when asked.
    void CountDown(bool tick);
  };

  LotteryWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;

  void ShowNormalPanel();
  void ShowDrawPanel();
  void Notify(int cmd, int arg1 = 0);

  Message mNotifyMsg;
  NormalPanel mNormalPanel{*this};
  DrawPanel mDrawPanel{*this};
  engine::Ref<widgets::UIPanel> mWndPanel, mDrawUIPanel, mUpPanel;
  engine::Ref<engine::Renderer> mStarEffect;
  std::vector<engine::Ref<engine::Renderer>> mEffects;
};
