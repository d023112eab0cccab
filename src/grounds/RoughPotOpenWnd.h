#pragma once
// The rough jackpot opening window and the phase watch behind it. The in-room rough panel hands
// every pot reply to the watch; when a later reply of the same stay carries a new phase, the
// watch reads the pot history and announces the ended phase's row: the winner, the winning key
// and the opening reward. The window closes itself after 5 s of real time or on a click.
//
// Layout "RoughPotOpenWnd": "Zone__" (the click area) and "AniMove" holding "Tips" > "Label1",
// "NickName", "Label2", "RewardNum" and "RewardItemNum" > "Num", "GoldIcon".

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebRankActions.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIWidget.h"
#include "windows/Message.h"
#include "windows/Window.h"

class RoughPotOpenWnd : public Window, public ZR_Singleton<RoughPotOpenWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr double SHOW_SECONDS = 5;

  RoughPotOpenWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override {}
  // Closes once, from state 1.
  void Close();

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  int mStatu = 0;  // 1 shown and open, 2 closing
  double mStatuEndTime = 0;
  engine::Ref<widgets::UILabel> mTipsLabel1;
  engine::Ref<widgets::UILabel> mTipsNickName;
  engine::Ref<widgets::UILabel> mTipsLabel2;
  engine::Ref<widgets::UILabel> mTipsRewardNum;
  engine::Ref<widgets::UILabel> mRewardItemNumNum;
  engine::Ref<widgets::UIWidget> mRewardItemNumGoldIcon;
  std::shared_ptr<ZR_Button> mZone;
};

class RoughPotOpenWndController : public ZR_Singleton<RoughPotOpenWndController>, public IMessageHandler {
 public:
  RoughPotOpenWndController();

  // The phase watch: none when the in-room function window shows or hides, else a pot reply.
  static void UpdateRoughPotData(const WebResponse_GetCurRoughPotInfoData* data);
  void GetRoughPotHistoryRewardCallback(const GLOBAL::Params& params);
  virtual void ShowWnd(const WebRoughPotHistoryRewardBase& data);
  void HideWnd();
  void HandleMessage(Message* msg) override;

  RoughPotOpenWnd* mWindow = nullptr;
  WebRoughPotHistoryRewardBase mOpenRewardData;
  // The last pot reply handed to the watch, or none.
  std::optional<WebResponse_GetCurRoughPotInfoData> mRoughPotData;
};
