#pragma once
// The mail window: two sheets (system mail, friend mail) shown as two tabs, a list panel and
// a detail panel per sheet. MailWndController owns the mailbox requests and redraws the
// window through MailWndUpdateMsg.
//
// Layout "MailWnd": the root (a drawing panel and an animator with "SheetChange") holding
// "AniObj" with "CloseBtn" and the tabs "Sheet1"/"Sheet2" (each "Normal" and "Selected" with a
// "Label" and a "RedPoint"), and the four panels "SystemMailListPanel", "FriendMailListPanel",
// "SystemMailDetailPanel" and "FriendMailDetailPanel".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "social/MailWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class MailWnd;

// One tab: its two looks, each with a red dot.
class SheetItem {
 public:
  void Init(engine::GameObject* go, int sheetIndex);
  void Set(bool selected);
  void SetRedPoint(bool flag);
  void Destroy();

  engine::Ref<engine::GameObject> mGo;
  int mSheetIndex = 0;
  engine::Ref<engine::GameObject> mNormal;
  engine::Ref<engine::GameObject> mSelected;
  engine::Ref<engine::GameObject> mNormalRedPoint;
  engine::Ref<engine::GameObject> mSelectedRedPoint;
};

class SystemMailListPanel : public Panel {
 public:
  static constexpr float ROW_SPACING = 93;
  static constexpr int LAYOUT_ROWS = 5;
  static constexpr double SCROLL_LOCK_SECONDS = 0.6;

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGO;
    std::string mID;
    engine::Ref<engine::GameObject> mOpen;
    engine::Ref<engine::GameObject> mClose;
    engine::Ref<widgets::UILabel> mDesc;
    engine::Ref<widgets::UILabel> mDay;
    engine::Ref<engine::GameObject> mAccessoryFlag;
    engine::Ref<engine::GameObject> mAccessoryGetted;
    std::shared_ptr<ZR_Button> mButton;
  };

  explicit SystemMailListPanel(MailWnd& owner) : mOwner(owner) {}
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  // Unlocks the scroll view once the lock after showing has passed.
  void OnUpdate() override;
  void OnRefresh() override;

  engine::Ref<engine::GameObject> mDelAllBtn;
  engine::Ref<engine::GameObject> mGetAllBtn;
  engine::Ref<engine::GameObject> mDelAllDisable;
  engine::Ref<engine::GameObject> mGetAllDisable;
  engine::Ref<engine::GameObject> mNoDate;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mUIScrollView;
  std::vector<std::unique_ptr<ItemInfo>> mIteminfos;
  bool mShowFlag = false;
  double mShowEndTime = 0;

 private:
  void BindRow(engine::GameObject* go);
  void OnClickItem(engine::GameObject& go);
  MailWnd& mOwner;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class SystemMailDetailPanel : public Panel {
 public:
  static constexpr float SLOT_SPACING = 110;
  static constexpr int CONTENT_LINES = 4;

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    int mIconType = 1;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UISprite> mCannonIcon;
    engine::Ref<widgets::UILabel> mValue;
    engine::Ref<engine::GameObject> mGettedFlag;
    engine::Ref<engine::GameObject> Presented;
  };

  explicit SystemMailDetailPanel(MailWnd& owner) : mOwner(owner) {}
  void OnInit() override;
  void OnDestroy() override;
  // Opens empty: no title, date or content, every slot hidden.
  void OnShow() override;
  void OnRefresh() override;

  std::string mMailID;
  engine::Ref<widgets::UILabel> mTitle;
  engine::Ref<widgets::UILabel> mDay;
  engine::Ref<widgets::UILabel> mContent;
  std::vector<std::unique_ptr<ItemInfo>> mIteminfos;
  engine::Ref<engine::GameObject> mGetBtn;
  engine::Ref<engine::GameObject> mDelBtn;
  engine::Ref<engine::GameObject> mSysContent;
  std::array<engine::Ref<widgets::UILabel>, CONTENT_LINES> mSysContentLabels;

 private:
  static void ClearSlot(ItemInfo& slot);
  MailWnd& mOwner;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

// The friend sheet: two inner tabs over the friend mail list (Sheet1Data) and the
// give/receive log (Sheet2Data).
class FriendMailListPanel : public Panel {
 public:
  static constexpr float ROW_SPACING = 93;
  static constexpr int LAYOUT_ROWS = 4;
  static constexpr int RECORD_ROWS = FriendMailListPanelUpdateMsg::RECORD_ROWS;
  static constexpr double SCROLL_LOCK_SECONDS = 0.6;

  struct Sheet1Data {
    struct ItemInfo {
      std::string mMailID;
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UILabel> mDesc;
      engine::Ref<widgets::UILabel> mNickName;
      engine::Ref<widgets::UILabel> mDay;
      engine::Ref<engine::GameObject> mOpen;
      engine::Ref<engine::GameObject> mClose;
      engine::Ref<engine::GameObject> mAccessoryGetted;
      std::shared_ptr<ZR_Button> mButton;
    };
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mGetAllBtn;
    engine::Ref<engine::GameObject> mGetAllDisable;
    engine::Ref<engine::GameObject> mDelAllBtn;
    engine::Ref<engine::GameObject> mDelAllDisable;
    engine::Ref<engine::GameObject> mNoDate;
    engine::Ref<engine::GameObject> mScrollViewObj;
    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mIteminfos;
    bool mShowFlag = false;
    double mShowEndTime = 0;
  };

  struct Sheet2Data {
    struct ItemInfo {
      std::string mRecordID;
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UILabel> mID;
      engine::Ref<widgets::UILabel> mNickName;
      engine::Ref<widgets::UILabel> mItemName;
      engine::Ref<widgets::UILabel> mTime;
      engine::Ref<engine::GameObject> mStatu1;
      engine::Ref<engine::GameObject> mStatu2;
    };
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mDelAllBtn;
    engine::Ref<engine::GameObject> mDelAllDisable;
    engine::Ref<engine::GameObject> mNoData;
    std::array<ItemInfo, RECORD_ROWS> mItemInfo;
  };

  explicit FriendMailListPanel(MailWnd& owner) : mOwner(owner) {}
  void OnInit() override;
  void OnDestroy() override;
  // Opens with both tabs and both halves hidden.
  void OnShow() override;
  // Unlocks the mail list's scroll view once the lock after showing has passed.
  void OnUpdate() override;
  void OnRefresh() override;

  std::array<SheetItem, 2> mSheetItems;
  Sheet1Data mSheet1Data;
  Sheet2Data mSheet2Data;

 private:
  void BindRow(engine::GameObject* go);
  void ShowSheet1(bool show);
  void ShowSheet2(bool show);
  static void ClearRecord(Sheet2Data::ItemInfo& row);
  void OnClickSheet(engine::GameObject& go);
  void OnClickItem(engine::GameObject& go);
  void RefreshSheet1(const FriendMailListPanelUpdateMsg& msg);
  void RefreshSheet2(const FriendMailListPanelUpdateMsg& msg);
  MailWnd& mOwner;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class FriendMailDetailPanel : public Panel {
 public:
  static constexpr float SLOT_SPACING = 110;

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mValue;
    engine::Ref<engine::GameObject> mGettedFlag;
  };

  explicit FriendMailDetailPanel(MailWnd& owner) : mOwner(owner) {}
  void OnInit() override;
  void OnDestroy() override;
  // Opens empty: no title, date or content, every slot and both buttons hidden.
  void OnShow() override;
  void OnRefresh() override;

  std::string mMailID;
  engine::Ref<widgets::UILabel> mTitle;
  engine::Ref<widgets::UILabel> mTitleNickName;
  engine::Ref<widgets::UILabel> mDay;
  engine::Ref<widgets::UILabel> mContent;
  engine::Ref<widgets::UILabel> mContentNickName;
  std::vector<std::unique_ptr<ItemInfo>> mIteminfos;
  engine::Ref<engine::GameObject> mGetBtn;
  engine::Ref<engine::GameObject> mDelBtn;

 private:
  void AddSlot(engine::GameObject* go);
  MailWnd& mOwner;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class MailWnd : public Window, public ZR_Singleton<MailWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int SYSTEMMAILLIST_PANEL_ID = 2;
  static constexpr int FRIENDMAILLIST_PANEL_ID = 3;
  static constexpr int SYSTEMMAILDETAIL_PANEL_ID = 4;
  static constexpr int FRIENDMAILDETAIL_PANEL_ID = 5;

  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int BUTTON_SYSTEMMAILLIST_GETALL = 4;
  static constexpr int BUTTON_SYSTEMMAILLIST_DELALL = 5;
  static constexpr int BUTTON_SYSTEMMAILLIST_ITEM = 6;
  static constexpr int BUTTON_SYSTEMMAIDETAIL_GET = 7;
  static constexpr int BUTTON_SYSTEMMAIDETAIL_DEL = 8;
  static constexpr int BUTTON_FRIENDMAIL_SHEET = 9;
  static constexpr int BUTTON_FRIENDMAILLIST_DELALL = 10;
  static constexpr int BUTTON_FRIENDMAILLIST_GETALL = 11;
  static constexpr int BUTTON_FRIENDRECORD_DELALL = 12;
  static constexpr int BUTTON_FRIENDMAILLIST_ITEM = 13;
  static constexpr int BUTTON_FRIENDMAILDETAIL_GET = 14;
  static constexpr int BUTTON_FRIENDMAILDETAIL_DEL = 15;

  // Interaction states.
  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_READY = 2;
  static constexpr int STATU_CLOSING = 4;
  static constexpr int STATU_SHEET_CHANGE = 10;
  static constexpr double OPENING_SECONDS = 0.3;
  static constexpr double SHEET_CHANGE_SECONDS = 0.2;

  MailWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override;
  void OnRefresh() override;

  void ShowSystemMailDetailPanel(bool show);
  void ShowFriendMailDetailPanel(bool show);
  // The friend sheet's tab change animation: only while ready, which it turns into the
  // sheet-change state for 0.2 s; false when the window was not ready.
  bool PlayFriendSheetChangeAni();

  // Sends a command with a mail id text (and a number in arg1).
  void SendWithId(int cmd, const std::string& id, int arg1 = 0);
  void OnClickClose();
  void OnClickSheet(engine::GameObject& go);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  engine::Ref<widgets::UIPanel> mResetDepth5;
  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = 0;
  double mStatuEndTime = 0;
  std::array<SheetItem, 2> mSheetItems;
  SystemMailListPanel mSystemMailListPanel;
  FriendMailListPanel mFriendMailListPanel;
  SystemMailDetailPanel mSystemMailDetailPanel;
  FriendMailDetailPanel mFriendMailDetailPanel;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
