#pragma once
// The gem maze's card turn (window 120, layer 3, message major 118): five face-down cards over
// the pass reward's five options; the player starts a shuffle and picks a card, which always
// turns up the option the server awarded. Nothing is sent to the server. The draw panel
// (panel id 2, child "DrawPanel") runs the turn:
//   0 count-down 10 s (ticks) -> 1 shuffle 3.5 s -> 2 pick, 15 s (ticks) -> 10 pick sent ->
//   3 result 1 s -> 4 close, 15 s (text only) -> 5 closed.
//
// Layout "GemMazeTurnCardWnd": "DrawPanel" (animator) with "Background" holding the cards
// "Item1".."Item5" (each "Font" with "Name", "Icon", "Num"), "CountDown" and "StartBtn";
// "ResultShow" with "CloseBtn" and the turned card "fanchu_Item" ("Font" with "Name", "Num",
// "UpPanel"/"Icon" and "EffectFlag" holding the effect renderers); the sources "MFCJ_beijin",
// "MFCJ_tanpai", "MFCJ_shashua", "MFCL_tiaodong_1".."MFCL_tiaodong_6", "Audio_fanpai",
// "Audio_chuangkoutan", "NormalCountDown" and "FastCountDown".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class GemMazeTurnCardWndUpdateMsg : public Message {
 public:
  struct ItemInfo {
    int ItemType = 0;
    std::string Name;
    std::string Icon;
    std::string Num;
  };
  struct DrawPanelUpdateMsg {
    bool updateItems = false;
    std::array<ItemInfo, 6> ItemInfos;
    bool updateResult = false;
    int mChooseIndex = 0;
  };
  GemMazeTurnCardWndUpdateMsg();
  DrawPanelUpdateMsg mDrawPanelUpdateMsg;
};

class GemMazeTurnCardWnd : public Window, public ZR_Singleton<GemMazeTurnCardWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int DRAW_PANEL_ID = 2;
  static constexpr int BUTTON_NORMALPANEL_CLOSE = 2;
  static constexpr int BUTTON_NORMALPANEL_SHEET = 3;
  static constexpr int BUTTON_NORMALPANEL_BEGIN = 4;
  static constexpr int BUTTON_NORMALPANEL_CHECK = 5;
  static constexpr int BUTTON_DRAWPANEL_CLOSE = 6;
  static constexpr int BUTTON_DRAWPANEL_START = 7;
  static constexpr int BUTTON_DRAWPANEL_CHOOSE = 8;

  class DrawPanel : public Panel {
   public:
    struct ItemInfo {
      engine::Ref<engine::GameObject> mGo;
      int mItemType = 0;
      engine::Ref<widgets::UILabel> mName;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UILabel> mNum;
      std::shared_ptr<ZR_Button> mButton;
    };
    explicit DrawPanel(GemMazeTurnCardWnd& wnd) : mWnd(wnd) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;
    void Start();
    void OnCardClick(int index);
    void OnCloseClick();

    GemMazeTurnCardWnd& mWnd;
    engine::Ref<engine::Animator> mAniCon;
    int mStatu = 0;
    float mStatuEndTime = 0;
    std::array<ItemInfo, 5> mItems;
    int mCountDownLastSecond = 0;
    engine::Ref<widgets::UILabel> mCountDown;
    engine::Ref<engine::GameObject> mCloseBtn;
    int mChooseIndex = 0;
    engine::Ref<engine::GameObject> mResultShow, mResultShowItem;
    engine::Ref<widgets::UILabel> mResultShowItemName, mResultShowItemNum;
    engine::Ref<widgets::UISprite> mResultShowItemIcon;
    std::vector<engine::Ref<engine::AudioSource>> mMusicSources, mSoundSources;
    engine::Ref<engine::AudioSource> mNormalCountDown, mFastCountDown;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;

   private:
    void CountDown(bool ticks);
    void SetCountDown(int seconds);
    void SetCards(const GemMazeTurnCardWndUpdateMsg::DrawPanelUpdateMsg& m);
  };

  GemMazeTurnCardWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override;
  void OnUpdate() override;

  Message mNotifyMsg;
  DrawPanel mDrawPanel{*this};
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3;
  std::array<engine::Ref<engine::Renderer>, 5> mEffectDepths;  // xiaoxing, BgEffect1, BgEffect2, Particle System, lizi_guangquan
};
