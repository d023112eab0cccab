#pragma once
// One row of the in-room chat list: own rows on the right ("Right"), others on the left
// ("Left"); each side holds the sprites "HeadIcon" and "VIPIcon", the label "Nickname", the
// bubble sprite "Bubble" with the label "Msg", and the sprite "FaceIcon". Nick name and
// message go through the language tag and show as typed; an empty message shows the face
// sprite in a bubble 100 wide, else the bubble is the text width + 30, clamped to 70..400.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ZR_GroundChatListItemData : public engine::Cloneable<ZR_GroundChatListItemData> {
 public:
  static constexpr int FACE_BUBBLE_WIDTH = 100;
  static constexpr int BUBBLE_PADDING = 30;
  static constexpr int BUBBLE_MIN = 70;
  static constexpr int BUBBLE_MAX = 400;

  virtual void Set(std::uint32_t userID, const std::string& headIcon, const std::string& vipLvIcon,
                   const std::string& nickname, const std::string& msg, const std::string& faceIcon, bool isMe);

  std::uint32_t mUserID = 0;
};
