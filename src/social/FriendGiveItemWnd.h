#pragma once
// The give-item window: a strip of the four warheads (moved a slot at a time with the arrows
// or the side slots), the count to give with its buttons, the receiver (a friend's name or a
// typed game id) and a confirmation panel. Commands go to FriendGiveItemWndController; it
// draws FriendGiveItemWndUpdateMsg.
//
// Layout "FriendGiveItemWnd": a root panel holding "AniMove" (buttons "CloseBtn", "FontBtn",
// "NextBtn", "SureBtn", "SelectedItemName", "HadNumLabel" with "Icon" and "Num", the panel
// "Items" with the strip "AniMove" of "Item1".."Item5" (each with "Icon"), "SendNumLabel"
// with "Num", "SubBtn", "AddBtn", "MaxBtn", "SendNicknameLabel" with "NickName",
// "AccountID_Input" and "AccountIDLabel") and the panel "SecondSurePanel" ("MessageBox" with
// "Line1" of "Line1_Nickname", "Line1_Label2", "Line1_Label3", and "BtnOk", "CloseBtn",
// "Cancel").

#include <array>
#include <cstdint>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class FriendGiveItemWndUpdateMsg : public Message {
 public:
  FriendGiveItemWndUpdateMsg();
  void Reset() {
    updateForShow = false;
    updateWnd = false;
  }

  bool updateForShow = false;
  std::uint32_t mUserID = 0;
  std::string mReceiveNickname;
  std::int32_t mGiveType = 0;
  EItemType mItemType = EItemType::Warhead4;
  bool updateWnd = false;
};

class FriendGiveItemWnd : public Window, public ZR_Singleton<FriendGiveItemWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr const char* LAYOUT_NAME = "FriendGiveItemWnd";
  static constexpr int SECONDSURE_PANEL_ID = 2;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SURE = 3;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int TEXT_TOO_FEW = 9805;
  static constexpr int TEXT_BAD_ID = 508;
  static constexpr int TEXT_OWN_ID = 504;
  static constexpr int MOVE_STILL = 0;
  static constexpr int MOVE_RIGHT = 1;
  static constexpr int MOVE_LEFT = 2;
  static constexpr float SLOT_STEP = 130;
  static constexpr int MAX_SEND = 99;

  // The confirmation: the receiver, the item and the count, sent on OK.
  class SecondSurePanel : public Panel {
   public:
    explicit SecondSurePanel(FriendGiveItemWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override {}
    void OnShow() override;
    void Show(std::uint32_t userID, const std::string& nickName, EItemType itemType, std::int64_t itemNum,
              std::int32_t giveType);
    void OnClickOKBtn();
    void OnClickCancelBtn();
    using Panel::Show;

    FriendGiveItemWnd& mOwner;
    std::uint32_t mUserID = 0;
    std::string mNickName;
    EItemType mItemType = EItemType::Warhead4;
    std::int64_t mItemNum = 0;
    std::int32_t mGiveType = 0;
    engine::Ref<engine::GameObject> mLine1;
    engine::Ref<widgets::UILabel> mLine1_Nickname;
    engine::Ref<widgets::UILabel> mLine1_Label2;
    engine::Ref<widgets::UILabel> mLine1_Label3;
  };

  FriendGiveItemWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickCloseBtn();
  void OnClickFontBtn();
  void OnClickNextBtn();
  void OnClickSureBtn();
  void OnClickSendNumSubBtn();
  void OnClickSendNumAddBtn();
  void OnClickSendNumMaxBtn();
  void ResetItems();
  std::int64_t HadNum() const;

  Message mNotifyMsg;
  SecondSurePanel mSecondSurePanel;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  EItemType mSelectedItemType = EItemType::Warhead4;
  engine::Ref<widgets::UILabel> mSelectedItemName;
  engine::Ref<widgets::UISprite> mSelectedItemIcon;
  engine::Ref<widgets::UILabel> mSelectedItemHadNum;
  std::uint32_t mUserID = 0;
  std::string mReceiveNickname;
  std::int32_t mGiveType = 0;
  std::int32_t mSendNum = 1;
  engine::Ref<widgets::UILabel> mSendNumLabel;
  engine::Ref<engine::GameObject> mSendNicknameLabel;
  engine::Ref<widgets::UILabel> mReceiveNickName;
  engine::Ref<widgets::UIInput> mAccountIDInput;
  engine::Ref<engine::GameObject> mAccountIDLabel;
  engine::Ref<engine::GameObject> mItemAniMove;
  std::array<engine::Ref<engine::GameObject>, 5> mItemItems;
  std::array<engine::Ref<widgets::UISprite>, 5> mItemItemsIcon;
  std::int32_t mItemMoveStatu = MOVE_STILL;
  float mItemMoveStartTime = 0;
  engine::Vector3 mItemMoveStartPos;

 private:
  void SetScale(int slot, float scale);
};
