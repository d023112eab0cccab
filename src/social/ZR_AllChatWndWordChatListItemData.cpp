/*
 * Shows one world-chat message in a row that holds a left and a right layout, using the right one
 * for the player's own messages. The first fill collects the widgets of both layouts; each fill
 * then activates one layout and writes only to that one.
 */
#include "social/ZR_AllChatWndWordChatListItemData.h"

#include "player/LanguageChooseWnd.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

using namespace chatrows;

void ZR_AllChatWndWordChatListItemData::RegisterKind() {
  if (widgets::FindComponentKind(KIND_NAME)) return;
  widgets::RegisterComponentKind(KIND_NAME, [](engine::GameObject& node, const nlohmann::json& props,
                                               std::string& error) {
    widgets::TemplateProps p(node, props, error);
    if (!p.Finish()) return false;
    node.AddComponentCopy(ZR_AllChatWndWordChatListItemData());
    return true;
  });
}

// MsgSide does the lookups for one half of the row, and its results are copied into the members
// because the two local objects end with this method.
void ZR_AllChatWndWordChatListItemData::Bind() {
  mBound = true;
  engine::GameObject* row = &GetGameObject();
  mMsgLabel = Find<widgets::UILabel>(row, "MsgLabel");
  mLeft = Find(row, "Left");
  mRight = Find(row, "Right");
  MsgSide left;
  left.Bind(mLeft.Get());
  MsgSide right;
  right.Bind(mRight.Get());
  mLeftHeadIcon = left.mHeadIcon;
  mLeftVIPIcon = left.mVIPIcon;
  mLeftMsgBg = left.mMsgBg;
  mLeftFace = left.mFace;
  mLeftMsg = left.mMsg;
  mRightHeadIcon = right.mHeadIcon;
  mRightVIPIcon = right.mVIPIcon;
  mRightMsgBg = right.mMsgBg;
  mRightFace = right.mFace;
  mRightMsg = right.mMsg;
  mLeftNickname = left.mNickname;
  mRightNickname = right.mNickname;
}

void ZR_AllChatWndWordChatListItemData::Set(std::uint32_t userID, const std::string& headIcon, const std::string& vipLvIcon,
           const std::string& nickname, const std::string& msg, const std::string& faceIcon, bool isMe) {
  if (!mBound) Bind();
  mUserID = userID;
  // Both halves are switched on every fill, so a row reused for another sender changes sides
  // correctly. The hidden half keeps its old content.
  SetActive(mLeft, !isMe);
  SetActive(mRight, isMe);
  // Regroups the chosen half's references into a MsgSide, so the code below and FillMessage need
  // no left or right cases. A widget added to the row must be copied both in Bind and here.
  MsgSide shown;
  shown.mGo = isMe ? mRight : mLeft;
  shown.mHeadIcon = isMe ? mRightHeadIcon : mLeftHeadIcon;
  shown.mVIPIcon = isMe ? mRightVIPIcon : mLeftVIPIcon;
  shown.mMsgBg = isMe ? mRightMsgBg : mLeftMsgBg;
  shown.mFace = isMe ? mRightFace : mLeftFace;
  shown.mMsg = isMe ? mRightMsg : mLeftMsg;
  shown.mNickname = isMe ? mRightNickname : mLeftNickname;
  SetSprite(shown.mHeadIcon, headIcon);
  SetSprite(shown.mVIPIcon, vipLvIcon);
  LanguageChooseWndController::SetNickName(nickname, shown.mNickname.Get(), false);
  FillMessage(shown, mMsgLabel.Get(), msg, faceIcon, WORLDCHAT_BUBBLE_MAX);
}
