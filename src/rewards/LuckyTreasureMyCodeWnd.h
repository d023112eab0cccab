#pragma once
// The raffle's my-codes window (window 137, layer 3, message major 135): the codes the player
// holds in one period of one treasure, four to a row, under a line with their count.
//
// Layout "LuckyTreasureMyCodeWnd": "AniObj" holds "CloseBtn", "Tips" and "SupperScrollView"
// with "ScrollView" (holding the recycling list "Wrapper") and the row template "Item" (labels
// "Num1" to "Num4").

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class LuckyTreasureMyCodeWndUpdateMsg : public Message {
 public:
  struct RecordInfo {
    std::string Num1, Num2, Num3, Num4;
  };
  LuckyTreasureMyCodeWndUpdateMsg();
  // Clears the flag and the counts and empties every row; the rows stay for reuse.
  void Reset();

  bool updateBase = false;
  int mRecordInfoNum = 0;
  std::vector<RecordInfo> mRecordInfos;  // only grows
  int mCodeNum = 0;
};

// One row: four code labels, found on first use.
class ZR_LuckyTreasureMyCodeWndScrollViewItemData
    : public engine::Cloneable<ZR_LuckyTreasureMyCodeWndScrollViewItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_LuckyTreasureMyCodeWndScrollViewItemData";
  static void RegisterKind();
  ZR_LuckyTreasureMyCodeWndScrollViewItemData() = default;
  ZR_LuckyTreasureMyCodeWndScrollViewItemData(const ZR_LuckyTreasureMyCodeWndScrollViewItemData&) {}
  void SetData(const std::string& num1, const std::string& num2, const std::string& num3, const std::string& num4);

  engine::Ref<widgets::UILabel> mNum1, mNum2, mNum3, mNum4;

 private:
  bool mBound = false;
};

class LuckyTreasureMyCodeWnd : public Window, public ZR_Singleton<LuckyTreasureMyCodeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr const char* TEXT_TIPS =
      "[000000]ဤအသုတ္တြင္ [ff0000][b]{0}[/b][000000] ရတနာကုဒ္ကို ရရွိၿပီ ကံေကာင္းျခင္းကုဒ္ႏွင့္တူလွ်င္ ဆုရရွိမည္";

  LuckyTreasureMyCodeWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void FillRow(engine::GameObject& row, int index);

  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mTips;
  engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
  engine::Ref<widgets::UIPanel> wrapperUIPanel;
  int wrapperCount = 0;
  std::vector<LuckyTreasureMyCodeWndUpdateMsg::RecordInfo> mRecordInfos;
  engine::Ref<widgets::UIRecycleList> wrapper;
  engine::Ref<engine::GameObject> mItem;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  std::shared_ptr<ZR_Button> mCloseBtn;
};

class LuckyTreasureMyCodeWndController : public ZR_Singleton<LuckyTreasureMyCodeWndController>,
                                         public IMessageHandler {
 public:
  LuckyTreasureMyCodeWndController();
  // Shows the window and asks for the player's codes of that period.
  virtual void ShowWnd(std::int64_t treasureID, std::int32_t period);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  // The codes' answer: {true, WebResponse_BuyLuckyTreasureCode} or {false}.
  void OnCodes(const GLOBAL::Params& Params);

  std::int64_t mTreasureID = 0;
  std::int32_t mPeriod = 0;
  LuckyTreasureMyCodeWnd* mWindow = nullptr;
  LuckyTreasureMyCodeWndUpdateMsg mMsg;
};
