#pragma once
// A row of the chat window's conversation with a friend: the sender's head and VIP icon and a text
// or face bubble, on the right for the player's own messages.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "social/AllChatWndRowParts.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class ZR_AllChatWndFriendChatListItemData : public engine::Cloneable<ZR_AllChatWndFriendChatListItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_AllChatWndFriendChatListItemData";

  static void RegisterKind();

  void Set(std::uint32_t userID, const std::string& headIcon, const std::string& vipLvIcon,
           const std::string& msg, const std::string& faceIcon, bool isMe);

  std::uint32_t mUserID = 0;
  bool mBound = false;
  engine::Ref<widgets::UILabel> mMsgLabel;  // hidden; measures a text before it is shown
  engine::Ref<engine::GameObject> mLeft;
  engine::Ref<engine::GameObject> mRight;
  engine::Ref<widgets::UISprite> mLeftHeadIcon;
  engine::Ref<widgets::UISprite> mLeftVIPIcon;
  engine::Ref<widgets::UISprite> mLeftMsgBg;
  engine::Ref<widgets::UISprite> mLeftFace;
  engine::Ref<widgets::UILabel> mLeftMsg;
  engine::Ref<widgets::UISprite> mRightHeadIcon;
  engine::Ref<widgets::UISprite> mRightVIPIcon;
  engine::Ref<widgets::UISprite> mRightMsgBg;
  engine::Ref<widgets::UISprite> mRightFace;
  engine::Ref<widgets::UILabel> mRightMsg;


 private:
  void Bind();
};
