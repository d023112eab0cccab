#pragma once
// The friend request records window: the player's answered friend requests, sent and
// received, each with the other player, a status text and the date of the last change. The
// rows are built once per opening by FriendAddRecordWndController from the friend-chat
// manager's answered requests.
//
// Layout "FriendAddRecordWnd": a root panel holding "AniMove" with "CloseBtn", the labels
// "Title" and "Tips", and "SupperScrollView" with "NoRankData" ("Label"), "ScrollView" (scroll
// view and clipping panel) with the recycling list "Wrapper", and the row template "Item".

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Object.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"

class FriendAddRecordWndUpdateMsg : public Message {
 public:
  struct ItemInfo {
    std::int32_t RecordID = 0;
    std::uint32_t UserID = 0;  // the other player
    std::string HeadIcon;
    std::string Name;  // tagged nickname
    std::string Content;
    std::string Time;
  };

  FriendAddRecordWndUpdateMsg();
  void Reset() {
    updateWnd = false;
    mListNum = 0;
    updateWndForOpened = false;
  }

  bool updateWnd = false;
  int mListNum = 0;
  // Only grows; the entries past mListNum are stale.
  std::vector<ItemInfo> mItemInfos;
  bool updateWndForOpened = false;
};

class FriendAddRecordWnd : public Window, public ZR_Singleton<FriendAddRecordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr const char* LAYOUT_NAME = "FriendAddRecordWnd";
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int LIST_INITIAL_ROWS = 5;
  static constexpr int TEXT_NO_DATA = 9602;
  static constexpr int TEXT_TITLE = 9601;
  static constexpr int TEXT_TIPS = 9603;

  FriendAddRecordWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override {}
  void OnRefresh() override;

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mNoData;
  engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
  engine::Ref<widgets::UIPanel> wrapperUIPanel;
  int wrapperCount = 0;
  int wrapperMyKeyInfosRewardNum = 0;
  // The controller's list, held by reference (null before the first update).
  const std::vector<FriendAddRecordWndUpdateMsg::ItemInfo>* wrapperMyKeyInfosItemInfos = nullptr;
  engine::Ref<widgets::UIRecycleList> wrapper;
  engine::Ref<engine::GameObject> mItem;

 private:
  void FillRow(engine::GameObject& row, int index);
};
