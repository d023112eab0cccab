#pragma once
// The rough key merge window and its controller: one merge or a fast merge of the three rough
// pieces into numbered keys of the running pot phase, the merge animation and the list of new
// keys, and a key panel with the player's keys of the running and the previous phase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/RoughInfoWndSheet1InfoPanel.h"
#include "grounds/RoughPotData.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "windows/EGameMsg.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"

class RoughMergeWndUpdateMsg : public Message {
 public:
  RoughMergeWndUpdateMsg() { major = static_cast<int>(EGameMsg::RoughMergeWnd); }
  void Reset() {
    updateResult = false;
    update = false;
    mMyKeyInfoPanelUpdateMsg.Reset();
  }
  bool updateResult = false;
  std::int32_t mItemNum = 0;  // 1 the merge made keys, 0 it made none
  std::vector<std::int32_t> mRewardNums;
  std::string mRewardNumTime;  // "MM-dd HH:mm", server zone
  bool update = false;         // back to idle with fresh piece counts
  MyKeyInfoPanelUpdateMsg mMyKeyInfoPanelUpdateMsg;
};

class RoughMergeWnd : public Window, public ZR_Singleton<RoughMergeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int MYKEYINFO_PANEL_ID = 2;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MERGE = 3;
  static constexpr int BUTTON_FASTMERGE = 4;
  static constexpr int BUTTON_MYKEY = 5;
  static constexpr int BUTTON_SHEET1INFO_MYKEYINFO_SHEET = 6;
  // The states of the window.
  static constexpr int STATU_OPEN = 0;
  static constexpr int STATU_IDLE = 1;
  static constexpr int STATU_REQUEST = 2;
  static constexpr int STATU_MERGING_FAILED = 10;
  static constexpr int STATU_FAILED = 11;
  static constexpr int STATU_MERGING_SUCCESS = 20;
  static constexpr int STATU_SUCCESS = 21;
  static constexpr float OPEN_SECONDS = 1.0f;
  static constexpr float MERGING_SECONDS = 3.183f;
  static constexpr float FAILED_SECONDS = 2.0f;
  static constexpr float SUCCESS_SECONDS = 1.0f;
  static constexpr int RESULT_ROWS = 10;

  // The key panel: the key tabs and the key list, as on the info window's jackpot sheet but
  // with the key numbers themselves.
  class MyKeyInfoPanel : public Panel {
   public:
    explicit MyKeyInfoPanel(RoughMergeWnd& wnd) : mWnd(wnd) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    void OnClickMyKeyInfoSheetBtn(int sheet);
    void OnClickCloseBtn();
    // Whether the panel is shown.
    bool Shown() const { return panelNode() && panelNode()->GetActiveSelf(); }
    void OnSupperItemRefresh(engine::GameObject& go, int index);

    RoughInfoWnd::Sheet1InfoPanel::MyKeyInfoSheetItem mMyKeyInfoSheet1, mMyKeyInfoSheet2;
    engine::Ref<engine::GameObject> mMyKeyInfoNoData;
    engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
    engine::Ref<widgets::UIPanel> wrapperUIPanel;
    int wrapperCount = 0;
    std::int64_t wrapperMyKeyInfosRewardNum = 0;
    std::vector<MyKeyInfoItemInfo> wrapperMyKeyInfosItemInfos;
    engine::Ref<widgets::UIRecycleList> wrapper;
    engine::Ref<engine::GameObject> mItemTemplate;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;

   private:
    RoughMergeWnd& mWnd;
  };

  RoughMergeWnd();
  ~RoughMergeWnd() override;
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;
  void Notify(int cmd, int arg1 = 0);
  void OnClickCloseBtn();
  void OnClickMergeBtn();
  void OnClickFastMergeBtn();
  void OnClickMyKeyBtn();
  void OnClickRewardNumInfoCloseBtn();
  void RefreshConsumeNums();
  void ResetDepthShow();
  void OnResultItemRefresh(engine::GameObject& go, int index);
  void PlayAni(const std::string& state);

  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  engine::Ref<widgets::UILabel> mConsumeNum1, mConsumeNum2, mConsumeNum3;
  int mStatu = STATU_OPEN;
  float mStatuEndTime = 0;
  engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
  engine::Ref<widgets::UIPanel> wrapperUIPanel;
  int wrapperCount = 0;
  std::string wrapperMyKeyInfosRewardNum;  // the time text of the result
  std::vector<std::int32_t> wrapperMyKeyInfosItemInfos;
  engine::Ref<widgets::UIRecycleList> wrapper;
  engine::Ref<engine::GameObject> mItemTemplate;
  std::vector<engine::Ref<widgets::UIPanel>> mResetDepthPanels;  // with their offsets below
  std::vector<int> mResetDepthOffsets;
  std::unique_ptr<MyKeyInfoPanel> mMyKeyInfoPanel;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class RoughMergeWndController : public ZR_Singleton<RoughMergeWndController>, public IMessageHandler {
 public:
  static constexpr int ROUGH1 = 141;
  static constexpr int ROUGH2 = 142;
  static constexpr int ROUGH3 = 143;
  static constexpr int FAST_MERGE_LIMIT = 1000;
  static constexpr int TEXT_ITEM_SHORT = 3001;

  RoughMergeWndController();

  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void SetResult(int ItemNum, const std::vector<std::int32_t>& RewardNums);
  void OnClose();
  void OnMerge();
  void OnFastMerge();
  void OnMyKey();
  void OnMyKeyInfoPanelSheet(int sheet);
  void OnMergeCallback(const GLOBAL::Params& params, int request);
  // The key panel's load chain, only while the window shows.
  virtual void RefreshSheet1InfoPanel();
  virtual bool CanRefreshSheet1InfoPanel();

  GLOBAL::Callback mCallback;
  RoughMergeWndUpdateMsg mMsg;
  int mMyKeyInfoPanelSheet = 1;  // key tab: 1 running phase, 2 previous phase
  roughpot::Chain mPotChain;

 private:
  void SendMerge(int count);
  void Lacking(int itemType);
  void DeliverUpdate();
  int mRequest = 0;          // the merge request out, 0 when none
  int mRequestCounter = 0;
};
