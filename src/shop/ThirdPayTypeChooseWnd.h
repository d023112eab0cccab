#pragma once
// The payment channel chooser: before a real-money purchase made outside the shop, one
// button per open channel, one of them marked as selected, the caller's bonus percent on
// each and, under the selected one, a sentence naming the channel and the bonus. OK hands
// the chosen channel back to the caller; closing hands back a refusal.
//
// Layout "ThirdPayTypeChooseWnd": under the moving root "AniMove" the six channel buttons
// "WavePay", "CodaPay", "KBZPay", "BluePlanet", "OKDollar" and "GooglePay" (each with the
// mark "Selected" holding the label "ExtentGiftTips", and the flag "ExtentGiftFlag" holding
// the label "Value"), the sprite "Background" with the sprite "Sprite" under it, "CloseBtn"
// and "GotoChargeBtn".

#include <functional>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class ThirdPayTypeChooseWndUpdateMsg : public Message {
 public:
  ThirdPayTypeChooseWndUpdateMsg();
  void Reset() { updateExternPercent = false; }

  bool updateExternPercent = false;
  // The bonus percent per channel; below 1 means none.
  int mWavePayExternPercent = 0;
  int mCodaPayExternPercent = 0;
  int mKBZPayExternPercent = 0;
  int mBluePlanetExternPercent = 0;
  int mOKDollarExternPercent = 0;
  int mGooglePayExternPercent = 0;
  // 1: the sentences speak of extra gold; any other value of extra daily-reward gold.
  int mExternPercentTipsType = 0;
};

class ThirdPayTypeChooseWnd : public Window, public ZR_Singleton<ThirdPayTypeChooseWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 1;
  static constexpr int BUTTON_OK = 2;
  // A dimmed mask that does not close the window.
  static constexpr int WINDOW_STYLE = 2;

  ThirdPayTypeChooseWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void OnClickWavePay();
  void OnClickCodaPay();
  void OnClickKBZPay();
  void OnClickBluePlanet();
  void OnClickOKDollar();
  void OnClickGooglePay();
  void OnClickBtnClose();
  void OnClickBtnOK();
  // Marks the selected channel and raises its bonus flag a little.
  void RefreshSelected();

  int mThirdType = 0;

  engine::Ref<engine::GameObject> mWavePay, mCodaPay, mKBZPay, mBluePlanet, mOKDollar, mGooglePay;
  engine::Ref<engine::GameObject> mWavePaySelected, mCodaPaySelected, mKBZPaySelected, mBluePlanetSelected,
      mOKDollarSelected, mGooglePaySelected;
  engine::Ref<engine::GameObject> mWavePayExternPercentObj, mCodaPayExternPercentObj, mKBZPayExternPercentObj,
      mBluePlanetExternPercentObj, mOKDollarExternPercentObj, mGooglePayExternPercentObj;
  engine::Ref<widgets::UILabel> mWavePayExternPercentObjLabel, mCodaPayExternPercentObjLabel,
      mKBZPayExternPercentObjLabel, mBluePlanetExternPercentObjLabel, mOKDollarExternPercentObjLabel,
      mGooglePayExternPercentObjLabel;
  engine::Ref<widgets::UILabel> mWavePayExternPercentTips, mCodaPayExternPercentTips,
      mKBZPayExternPercentTips, mBluePlanetExternPercentTips, mOKDollarExternPercentTips,
      mGooglePayExternPercentTips;
  engine::Ref<widgets::UISprite> mBackground;
  engine::Ref<widgets::UISprite> mBackgroundSprite;
  engine::Ref<engine::GameObject> mCloseBtn;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  Message mNotifyMsg;

 private:
  // The children of one channel, by its number (1 to 6).
  struct ChannelView {
    engine::Ref<engine::GameObject>& button;
    engine::Ref<engine::GameObject>& selected;
    engine::Ref<engine::GameObject>& flag;
    engine::Ref<widgets::UILabel>& flagLabel;
    engine::Ref<widgets::UILabel>& tips;
  };
  ChannelView View(int channel);
  void Select(int channel);

  std::shared_ptr<ZR_Button> mButtons[8];
};
