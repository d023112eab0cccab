#pragma once
// The lobby's chat window: a panel sliding in from the left with two sheets, friend chat (the
// friend list beside the conversation with the selected friend) and world chat, each with a
// text input, a send button and a face button opening a grid of 18 faces. The window only
// sends commands to its controller and draws what the controller sends back.
//
// Layout "AllChatWnd": "Zone__" (press outside), "AniMove" (the sliding root) with
// "CloseBtn", the tabs "Sheet1" and "Sheet2" (each "Normal" with "Label" and "RedPoint",
// "Selected" with "Label"), "FaceChoosePanel" ("Zone__", "AniMove" with "Item1" and its
// "Icon"), "Sheet1Info" ("DownInfos" with "FaceChooseBtn", "SendBtn"/"Word", "Msg_Input"/
// "Label"; "FriendOnLineInfo" with "OnLineNumTips" and "Label"; the lists
// "FriendSupperScrollView" and "MsgSupperScrollView") and "Sheet2Info" (the same
// "DownInfos", "LessSendTips"/"NickName" and the list "SupperScrollView"). Each list holds
// "ScrollView" with the recycling list "Wrapper", and the hidden row template "Item".

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "social/AllChatWndUpdateMsg.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"

class AllChatWnd : public Window, public ZR_Singleton<AllChatWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr const char* LAYOUT_NAME = "AllChatWnd";
  static constexpr int FACECHOOSE_PANEL_ID = 2;

  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAIN_SHEET = 3;
  static constexpr int BUTTON_CHOOSE_FACE = 4;
  static constexpr int BUTTON_MSG_SEND = 5;
  static constexpr int REQ_REFRESH_SERVERDATA = 6;
  static constexpr int SELECT_FRIEND = 7;

  static constexpr int ANI_OPENING = 1;
  static constexpr int ANI_OPEN = 2;
  static constexpr int ANI_CLOSING = 3;
  static constexpr int ANI_CLOSED = 4;

  // The slide: d = SLIDE_SPEED·t + SLIDE_ACCEL·t² over SLIDE_DISTANCE, from x CLOSED_X to OPEN_X.
  static constexpr float SLIDE_SPEED = 1980;
  static constexpr float SLIDE_ACCEL = 2640;
  static constexpr float SLIDE_DISTANCE = 660;
  static constexpr float CLOSED_X = -1300;
  static constexpr float OPEN_X = -640;
  // The refresh tick sleeps this long until the controller re-arms it.
  static constexpr double IDLE_TICK_SECONDS = 10000;
  static constexpr int FACE_COUNT = 18;
  static constexpr int FACES_PER_ROW = 5;
  static constexpr float FACE_STEP_X = 104;
  static constexpr float FACE_STEP_Y = 80;
  static constexpr int LIST_INITIAL_ROWS = 5;

  static constexpr int TEXT_SHEET1 = 9901;
  static constexpr int TEXT_SHEET2 = 9902;
  static constexpr int TEXT_ONLINE_CAPTION = 9903;
  static constexpr int TEXT_SEND = 9904;
  static constexpr int TEXT_FREE_SENDS = 9905;
  static constexpr int TEXT_PLACEHOLDER_OTHER = 9909;
  static constexpr int TEXT_PLACEHOLDER_UNICODE = 9910;

  // A tab: "Normal" (clickable, with the red point) or "Selected".
  class SheetItem {
   public:
    void Init(engine::GameObject* go, int sheetIndex);
    void Set(bool selected);
    void SetRedPoint(bool isShow);

    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mNormalRedPoint;
  };

  // The face grid: grows from a flat line; a face sends command 4 only once fully open.
  class FaceChoosePanel : public Panel {
   public:
    FaceChoosePanel(AllChatWnd& owner, int panelId);
    void OnInit() override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override {}
    void Show(int sheet);
    void OnClickFace(int index);
    void OnPressZone();

    AllChatWnd& mOwner;
    int mSheet = 0;
    engine::Ref<engine::GameObject> mAniMove;
    int mAniMoveStatu = ANI_CLOSED;
    float mAniMoveStatuTime = 0;
    engine::Vector3 mAniMovePos;
    std::vector<engine::Ref<engine::GameObject>> mFaceItems;
    using Panel::Show;
  };

  // One recycling list and what it shows.
  struct ListView {
    float wrapper_progress = 0;
    engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
    engine::Ref<widgets::UIPanel> wrapperUIPanel;
    int wrapperCount = 0;
    engine::Ref<widgets::UIRecycleList> wrapper;
    engine::Ref<engine::GameObject> mItem;
  };

  AllChatWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override;
  void OnRefresh() override;

  void Send(int cmd, int arg1 = 0, int arg2 = 0);
  void OnClickSend(int sheet);
  void StartClosing();
  // Whole seconds from 2 to 4; replaceable for tests.
  std::function<int()> mRandomSeconds;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  engine::Ref<widgets::UIPanel> mResetDepth5;
  engine::Ref<widgets::UIPanel> mResetDepth6;
  double mRefreshDataNextTime = 0;
  Message mNotifyMsg;
  SheetItem mSheet1Item;
  SheetItem mSheet2Item;
  engine::Ref<engine::GameObject> mSheet1Info;
  engine::Ref<engine::GameObject> mSheet2Info;
  FaceChoosePanel mFaceChoosePanel;
  engine::Ref<engine::GameObject> mAniMove;
  int mAniMoveStatu = ANI_CLOSED;
  float mAniMoveStatuTime = 0;
  engine::Vector3 mAniMovePos;
  engine::Ref<engine::GameObject> mSheet1Info_FaceChooseBtn;
  engine::Ref<engine::GameObject> mSheet1Info_SendBtn;
  engine::Ref<widgets::UIInput> mSheet1Info_MsgInput;
  engine::Ref<widgets::UILabel> mSheet1Info_MsgInputLabel;
  engine::Ref<widgets::UILabel> mSheet1Info_OnLineNumTips;
  engine::Ref<engine::GameObject> mSheet2Info_FaceChooseBtn;
  engine::Ref<engine::GameObject> mSheet2Info_SendBtn;
  engine::Ref<widgets::UIInput> mSheet2Info_MsgInput;
  engine::Ref<widgets::UILabel> mSheet2Info_MsgInputLabel;
  engine::Ref<widgets::UILabel> mSheet2Info_LessSendTips;
  engine::Ref<engine::GameObject> mZone;

  ListView mSheet1Friend;
  ListView mSheet1Msg;
  ListView mSheet2;
  // The controller's lists, held by reference (null until the first update of each).
  std::vector<AllChatWndUpdateMsg::FriendItemInfo>* wrapperMyKeyInfosItemInfos_Sheet1Friend = nullptr;
  const std::vector<AllChatWndUpdateMsg::FriendChatItemInfo>* wrapperMyKeyInfosItemInfos_Sheet1Msg = nullptr;
  const std::vector<AllChatWndUpdateMsg::WordChatItemInfo>* wrapperMyKeyInfosItemInfos_Sheet2 = nullptr;

 private:
  void BindList(ListView& list, engine::GameObject* super, std::function<void(engine::GameObject&, int)> fill);
  void ShowList(ListView& list, int count, float progress);
  void Reposition(ListView& list);
  void FillFriendRow(engine::GameObject& row, int index);
  void FillFriendChatRow(engine::GameObject& row, int index);
  void FillWordChatRow(engine::GameObject& row, int index);
  void ClearListeners();
};
