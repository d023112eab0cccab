#pragma once
// The charge gift window: pack 1 ("Type1"), every later pack ("Type2", with seven
// decorations and a centred price line) and the novice-task gift ("Type3"), each with an OK
// button that buys and a close button. Clicks act only once the 0.1 s opening has passed.
//
// Layout "ChargeGiftNewWnd": "AniMove" with the three styles. Each style has "CloseBtn" and
// "OKBtn/OKBtn". "Type1": "sound_bg", "Item1" ... "Item3" ("Icon", "Tips1"),
// "Type2/YellowFishAnimation". "Type2": "Type1" ... "Type7", "PriceBg" ("Point1", "Point2"),
// "OriginalPrice", "NowPrice", "Corkhoop/Num", "Item1" ... "Item3", the armatures
// "Labeldonghua", "01TopUpGiftBagWater", "02TopUpGiftBagWater", "03BubbleAnimation",
// "04BubbleAnimation". "Type3": "Item1" ... "Item3", "Type2/Item4", "Type2/YellowFishAnimation".

#include <array>
#include <memory>
#include <vector>

#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "vip/ChargeGiftWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"

class ChargeGiftWnd : public Window, public ZR_Singleton<ChargeGiftWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_OK = 3;
  static constexpr int BUTTON_STARTCLOSE = 4;
  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_READY = 2;
  static constexpr int STATU_CLOSING = 3;
  static constexpr double OPENING_SECONDS = 0.1;
  static constexpr int DECORATIONS = 7;
  static constexpr int TEXT_AUTOFIRE_DAYS = 1610;
  static constexpr const char* ORIGINAL_PRICE_TEXT = "[s]အရင္ေစ်း:{0}က်ပ္[/s]";
  static constexpr const char* NOW_PRICE_TEXT = "ယခုေစ်း:{0}က်ပ္";

  struct Item {
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mTips1;
  };

  ChargeGiftWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickClose();
  void OnClickOK();

  // Pack n + 1 into "Type2".
  void FillLaterPack(int n);

  Message mNotifyMsg;
  int mStatu = STATU_OPENING;
  double mStatuEndTime = 0;

  engine::Ref<widgets::UIPanel> mPanel;
  engine::Ref<engine::GameObject> mType1;
  engine::Ref<engine::GameObject> mType2;
  engine::Ref<engine::GameObject> mType3;
  engine::Ref<engine::AudioSource> mSoundBg;
  std::array<engine::Ref<engine::GameObject>, DECORATIONS> mDecorations;
  // Drawing order: the armatures and their offsets above the window's base.
  std::vector<std::pair<engine::Ref<engine::Armature>, int>> mArmatures;

  // "Type2"
  engine::Ref<widgets::UISprite> mPriceBg;
  engine::Ref<engine::GameObject> mPoint1;
  engine::Ref<engine::GameObject> mPoint2;
  engine::Ref<widgets::UILabel> mOriginalPrice;
  engine::Ref<widgets::UILabel> mNowPrice;
  engine::Ref<widgets::UILabel> mNum;
  std::array<Item, 3> mType2Items;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
