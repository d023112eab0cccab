#pragma once
// A row of the chat window's friend list: head, VIP icon, name (clipped with "..." when it is
// too wide), the selected look and the unread red point.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class ZR_AllChatWndFriendListItemData : public engine::Cloneable<ZR_AllChatWndFriendListItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_AllChatWndFriendListItemData";
  // A name at least this wide goes to the clipped label.
  static constexpr float NAME_CLIP_WIDTH = 125;

  static void RegisterKind();

  void Set(std::uint32_t userID, const std::string& headIcon, const std::string& nickName,
           const std::string& vipLvIcon, bool isSelected, bool redPoint, bool isOnLine);

  std::uint32_t mUserID = 0;
  bool mBound = false;
  engine::Ref<widgets::UISprite> mHeadBg;
  engine::Ref<widgets::UISprite> mHeadIcon;
  engine::Ref<widgets::UISprite> mVIPIcon;
  engine::Ref<widgets::UILabel> mNickname;
  engine::Ref<widgets::UILabel> mNickname2;
  engine::Ref<widgets::UILabel> mNickname2_1;
  engine::Ref<engine::GameObject> mSelected;
  engine::Ref<engine::GameObject> mRedPoint;
  engine::Ref<widgets::UILabel> mSelected_Nickname;
  engine::Ref<widgets::UILabel> mSelected_Nickname2;
  engine::Ref<widgets::UILabel> mSelected_Nickname2_1;

 private:
  void Bind();
};
