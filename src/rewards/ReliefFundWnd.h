#pragma once
// The relief fund window: claims left today, the claim button (active only while a claim is
// allowed) under a ten-second countdown cover, and three offers: a ranking, the charge gift or
// the shop, and the next VIP level with what its relief pays.
//
// Layout "ReliefFundWnd": "AniMove" with "CloseBtn", "LeftInfos" ("UpTips/Count", "ActiveBtn"
// with "Cover/Label", "UnActive", "GoldIcon" with three effect renderers) and "RightInfos"
// ("Item1", "Item2" with "Type1" and "Type2", "Item3" with "Type1" ... "Type8").

#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class ReliefFundWnd : public Window, public ZR_Singleton<ReliefFundWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;
  static constexpr int VIP_OFFERS = 8;
  static constexpr double COVER_SECONDS = 10;

  ReliefFundWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickClose();
  void OnClickGet();
  void OnClickItem1();
  void OnClickItem2();
  void OnClickItem3();

  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mLessCount;
  engine::Ref<engine::GameObject> mActiveBtn, mUnActiveBtn;
  engine::Ref<engine::GameObject> mActiveBtnCover;
  engine::Ref<widgets::UILabel> mActiveBtnCoverTime;
  bool mActiveBtnCoverStatu = false;  // the countdown has ended
  double mActiveBtnCoverEndTime = 0;
  engine::Ref<engine::GameObject> mItem1, mItem2, mItem2Type1, mItem2Type2, mItem3;
  std::array<engine::Ref<engine::GameObject>, VIP_OFFERS> mItem3Types;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  std::array<engine::Ref<engine::Renderer>, 3> mResetDepthEffects;

 private:
  // The claim look, the charge offer, the count left and the VIP offer.
  void RefreshState();
  void CoverTick();
  std::shared_ptr<ZR_Button> mCloseButton, mGetButton, mItem1Button, mItem2Button, mItem3Button;
};
