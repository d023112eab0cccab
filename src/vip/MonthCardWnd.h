#pragma once
// The month-card window: the six daily rewards and the gold tips (filled once from the
// configuration), the price and length while the card is not active, or the days left while
// it is, a buy button and a close button. Buttons act only once the opening has ended.

#include <array>
#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "vip/MonthCardWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class MonthCardWnd : public Window, public ZR_Singleton<MonthCardWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_BUY = 3;
  static constexpr int BUTTON_START_CLOSE = 4;
  static constexpr float OPEN_SECONDS = 0.5f;
  static constexpr const char* BUY_ANIMATION = "monthcardani2";

  class ItemInfo {
   public:
    void Init(engine::GameObject* go);
    void Set(int itemType, std::int64_t itemNum);
    void Destroy();

    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mNum;
  };

  MonthCardWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickClose();
  void OnClickBuy();
  // The purchase's animation on the window's node.
  void PlayBuyAnimation();

  // An amount of gold in units of 100 000, as a single-precision number ("1.5").
  static std::string LakhText(std::int64_t gold);

  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = 0;  // 1 opening, 2 ready, 3 closing
  float mStatuEndTime = 0;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth3;
  engine::Ref<engine::Armature> mResetDepth4;
  engine::Ref<engine::GameObject> mActivated;
  engine::Ref<engine::GameObject> mUnActivated;
  engine::Ref<widgets::UILabel> mLessDay;
  std::array<ItemInfo, 6> mItemInfos;

 private:
  void FillFromConfig(engine::GameObject* ani);
};
