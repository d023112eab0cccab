#pragma once
// The reward-video window: the rewards of the activity's next view and the views left, with
// "GetBtn" to watch an advert for them.
//
// Layout "RewardVideoWnd": "AniMove" with "CloseBtn", "GetBtn/Label", "Item1" ... "Item4" (each
// "Icon" and "Num"), "LessCount", "Background/Title" and "Tips".

#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class RewardVideoWndUpdateMsg : public Message {
 public:
  RewardVideoWndUpdateMsg();
  void Reset() { update = false; }
  bool update = false;
  bool mIsShowAniMove = false;  // the content shows (hidden while the advert runs)
};

class RewardVideoWnd : public Window, public ZR_Singleton<RewardVideoWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;
  static constexpr int TEXT_TITLE = 10201;
  static constexpr int TEXT_TIPS = 10202;
  static constexpr int TEXT_LESS_COUNT = 10203;
  static constexpr int TEXT_GET = 10204;

  struct RewardItem {
    void Init(engine::GameObject* go);
    // A count below 1 leaves the item hidden.
    void Show(int itemType, std::int64_t itemNum);
    void Destroy();
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mNum;
  };

  RewardVideoWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mAniMove;
  std::array<RewardItem, 4> mRewardItems;
  engine::Ref<widgets::UILabel> mLessCount;
  engine::Ref<widgets::UIPanel> mPanel;

 private:
  // The views left and the rewards of the next view.
  void Fill();
  std::shared_ptr<ZR_Button> mCloseButton, mGetButton;
};
