#pragma once
// A friend row of the friend window: head (half brightness when offline), name, gold, VIP
// icon, the chat button with its unread mark, and the gift or (in delete mode) delete button.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class ZR_FriendWndSheet1ScrollViewItemData : public engine::Cloneable<ZR_FriendWndSheet1ScrollViewItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_FriendWndSheet1ScrollViewItemData";
  static void RegisterKind();

  void Set(std::uint32_t userID, const std::string& headIcon, const std::string& nickName,
           const std::string& goldNum, bool isDelType, bool isRedPoint, const std::string& vipLvIcon, bool isOnline);

  std::uint32_t mUserID = 0;
  engine::Ref<widgets::UISprite> mHeadBg;
  engine::Ref<widgets::UISprite> mHeadIcon;
  engine::Ref<widgets::UILabel> mNickName;
  engine::Ref<widgets::UILabel> mGoldNum;
  engine::Ref<engine::GameObject> mDelBtn;
  engine::Ref<engine::GameObject> mChatBtn;
  engine::Ref<engine::GameObject> mGiftBtn;
  engine::Ref<engine::GameObject> mChatBtnRedPoint;
  engine::Ref<widgets::UISprite> mVIPLvIcon;

 private:
  bool mBound = false;
};

// A request row: head, name, approve and refuse buttons.
class ZR_FriendWndSheet2ScrollViewItemData : public engine::Cloneable<ZR_FriendWndSheet2ScrollViewItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_FriendWndSheet2ScrollViewItemData";
  static void RegisterKind();

  void Set(std::int32_t recordID, std::uint32_t userID, const std::string& headIcon, const std::string& nickName);

  std::int32_t mRecordID = 0;
  std::uint32_t mUserID = 0;
  engine::Ref<widgets::UISprite> mHeadIcon;
  engine::Ref<widgets::UILabel> mNickName;
  engine::Ref<engine::GameObject> mAgreeBtn;
  engine::Ref<engine::GameObject> mRefuseBtn;

 private:
  bool mBound = false;
};
