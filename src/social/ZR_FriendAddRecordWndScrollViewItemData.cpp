/*
 * Fills a friend request record row, finding its widgets on the first fill and overwriting all of
 * its contents on each one.
 */
#include "social/ZR_FriendAddRecordWndScrollViewItemData.h"

#include "player/LanguageChooseWnd.h"
#include "social/AllChatWndRowParts.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

using namespace chatrows;

void ZR_FriendAddRecordWndScrollViewItemData::RegisterKind() {
  if (widgets::FindComponentKind(KIND_NAME)) return;
  widgets::RegisterComponentKind(KIND_NAME, [](engine::GameObject& node, const nlohmann::json& props,
                                               std::string& error) {
    // Finish decides whether the template's properties are accepted; on false no component is
    // added to the node.
    widgets::TemplateProps p(node, props, error);
    if (!p.Finish()) return false;
    node.AddComponentCopy(ZR_FriendAddRecordWndScrollViewItemData());
    return true;
  });
}

void ZR_FriendAddRecordWndScrollViewItemData::Set(std::uint32_t userID, const std::string& headIcon,
                                                  const std::string& nickName, const std::string& content,
                                                  const std::string& timestr) {
  // The lookup runs once per component, so the named children must already exist when Set is first
  // called. A label that is not found is skipped by the null checks below.
  if (!mBound) {
    mBound = true;
    engine::GameObject* row = &GetGameObject();
    mHeadIcon = Find<widgets::UISprite>(row, "HeadIcon");
    mNickName = Find<widgets::UILabel>(row, "NickName");
    mContent = Find<widgets::UILabel>(row, "Content");
    mTime = Find<widgets::UILabel>(row, "Time");
  }
  mUserID = userID;
  SetSprite(mHeadIcon, headIcon);
  LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
  if (widgets::UILabel* l = mContent.Get()) l->SetText(content);
  if (widgets::UILabel* l = mTime.Get()) l->SetText(timestr);
}
