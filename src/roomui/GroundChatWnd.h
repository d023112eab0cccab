#pragma once
// The in-room chat: a window sliding in from the left edge with two sheets, the table's chat
// list (sheet 1) and the quick phrases (sheet 2), an input field and a send button.
//
// Layout "GroundChatWnd": "Zone__" (the touch zone around the panel), "AniMove" (the sliding
// node) holding the tabs "Sheet1" and "Sheet2" (each with "Normal" holding "RedPoint" and
// "Label", and "Selected" holding "Label"), "Sheet1Info" and "Sheet2Info" (each with
// "SupperScrollView" holding "ScrollView" with "Wrapper", and the row template "Item"), and
// "DownInfos" holding "SendBtn" (with a "Word" label) and "Msg_Input" (with a "Label").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "tables/ZR_FastChatConfig.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"

class GroundChatWndUpdateMsg : public Message {
 public:
  struct ChatItemInfo {
    std::uint32_t UserID = 0;
    std::string HeadIcon;
    std::string VIPLvIcon;
    std::string Nickname;
    std::string MsgContent;
    std::string FaceIcon;
    bool IsMe = false;
  };

  GroundChatWndUpdateMsg();
  void Reset() { updateWnd = updateSheet = updateResetInput = updateChatList = false; }

  bool updateWnd = false;
  bool updateSheet = false;
  int mSheet = 1;
  bool updateResetInput = false;
  bool updateChatList = false;
  int mChatListCount = 0;
  std::vector<ChatItemInfo> mChatItemInfos;  // reused and grown, never shrunk
};

// The quick-phrase row of sheet 2.
class ZR_GroundChatWndSheet2ListItemData : public engine::Cloneable<ZR_GroundChatWndSheet2ListItemData> {
 public:
  ZR_GroundChatWndSheet2ListItemData() = default;
  // A copy finds its own label on first use.
  ZR_GroundChatWndSheet2ListItemData(const ZR_GroundChatWndSheet2ListItemData& other)
      : engine::Cloneable<ZR_GroundChatWndSheet2ListItemData>(other), mID(other.mID) {}
  void Set(int ID, const std::string& content);

  int mID = 0;
  engine::Ref<widgets::UILabel> mMsgLabel;
};

class GroundChatWnd : public Window, public ZR_Singleton<GroundChatWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAIN_SHEET = 3;
  static constexpr int BUTTON_MSG_SEND = 4;
  static constexpr int BUTTON_SELECT_FAST_CHAT = 5;

  // Slide states.
  static constexpr int ANI_NONE = 0;
  static constexpr int ANI_OPENING = 1;
  static constexpr int ANI_OPEN = 2;
  static constexpr int ANI_CLOSING = 3;
  static constexpr int ANI_CLOSED = 4;
  static constexpr float ANI_CLOSED_X = -1300;
  static constexpr float ANI_OPEN_X = -640;
  static constexpr float ANI_DISTANCE = 660;
  // The slide's distance t seconds after it began.
  static float SlideDistance(double t) { return static_cast<float>(1980 * t + 2640 * t * t); }

  class SheetItem {
   public:
    void Init(engine::GameObject* go, int sheetIndex);
    void Set(bool selected);
    void SetLabel(const std::string& text);

    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mNormalRedPoint;
    std::shared_ptr<ZR_Button> mButton;
  };

  // One of the two lists: its scroll view, clipping panel and recycling list.
  struct ListView {
    engine::Ref<engine::GameObject> mGo;  // "SupperScrollView"
    engine::Ref<widgets::UIScrollView> mScrollView;
    engine::Ref<widgets::UIPanel> mPanel;
    engine::Ref<widgets::UIRecycleList> mWrapper;
    engine::Ref<engine::GameObject> mItem;
    void ResetOrigin();
    bool Visible() const;
  };

  GroundChatWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override { UpdateAniMove(); }
  void OnRefresh() override;

  void UpdateAniMove();
  void AniMoveStartOpen();
  void OnZonePress(bool pressed);
  void OnSheetBtn(int sheet);
  void OnSendBtn();
  void OnSheet2RowClick(int index);

  Message mNotifyMsg;
  SheetItem mSheet1Item, mSheet2Item;
  engine::Ref<engine::GameObject> mSheet1Info, mSheet2Info;
  engine::Ref<engine::GameObject> mAniMove;
  int mAniMoveStatu = ANI_NONE;
  double mAniMoveStatuTime = 0;
  float mAniMovePos_x = ANI_CLOSED_X, mAniMovePos_y = 0, mAniMovePos_z = 0;
  engine::Ref<widgets::UIInput> mMsgInput;
  engine::Ref<widgets::UILabel> mMsgInputLabel;
  std::shared_ptr<ZR_Button> mSendBtn;
  ListView mSheet1List, mSheet2List;
  std::vector<GroundChatWndUpdateMsg::ChatItemInfo> mSheet1Rows;
  int mSheet1RowCount = 0;
  float wrapper_progress_Sheet1 = 0;
  std::vector<ZR_FastChatConfig> mSheet2Rows;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3;

 private:
  void FillSheet1Row(engine::GameObject& row, int index);
  void FillSheet2Row(engine::GameObject& row, int index);
};
