#pragma once
// A row of the friend request records window: the other player's head and name, the status
// text and the date of the last change.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class ZR_FriendAddRecordWndScrollViewItemData
    : public engine::Cloneable<ZR_FriendAddRecordWndScrollViewItemData> {
 public:
  static constexpr const char* KIND_NAME = "ZR_FriendAddRecordWndScrollViewItemData";

  static void RegisterKind();

  // The nickname keeps its language tag (player text: shown with its markup escaped).
  void Set(std::uint32_t userID, const std::string& headIcon, const std::string& nickName,
           const std::string& content, const std::string& timestr);

  std::uint32_t mUserID = 0;
  engine::Ref<widgets::UISprite> mHeadIcon;
  engine::Ref<widgets::UILabel> mNickName;
  engine::Ref<widgets::UILabel> mContent;
  engine::Ref<widgets::UILabel> mTime;

 private:
  bool mBound = false;
};
