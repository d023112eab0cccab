/*
 * Drives the two row types of the friend window, one for friends and one for incoming requests.
 * Each row finds its widgets and attaches its button actions on the first Set, then only stores
 * ids and refreshes the visuals. A click passes the ids stored at that moment to
 * FriendWndController, which carries out the action.
 */
#include "social/ZR_FriendWndSheet1ScrollViewItemData.h"

#include "windows/ZR_Button.h"
#include "player/LanguageChooseWnd.h"
#include "social/AllChatWndRowParts.h"
#include "social/FriendWndController.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

using namespace chatrows;

namespace {

// Shared by both row classes, so T must be default constructible and copyable as a component. The
// new component starts unbound, and registering a name twice has no effect.
template <class T>
void RegisterRowKind(const char* name) {
  if (widgets::FindComponentKind(name)) return;
  widgets::RegisterComponentKind(name, [](engine::GameObject& node, const nlohmann::json& props, std::string& error) {
    widgets::TemplateProps p(node, props, error);
    if (!p.Finish()) return false;
    node.AddComponentCopy(T());
    return true;
  });
}

// The row's buttons live in the row, so they never outlive the component they call.
void OnClick(const engine::Ref<engine::GameObject>& go, std::function<void()> action) {
  // Does nothing when the button node is missing, so a row template may omit a button. The action
  // is moved into the handler, which drops the node argument because the actions need only the
  // row's own state.
  if (engine::GameObject* g = go.Get())
    ZR_Button::Create([action = std::move(action)](engine::GameObject&) { action(); }, g, true);
}

}  // namespace

void ZR_FriendWndSheet1ScrollViewItemData::RegisterKind() { RegisterRowKind<ZR_FriendWndSheet1ScrollViewItemData>(KIND_NAME); }
void ZR_FriendWndSheet2ScrollViewItemData::RegisterKind() { RegisterRowKind<ZR_FriendWndSheet2ScrollViewItemData>(KIND_NAME); }

void ZR_FriendWndSheet1ScrollViewItemData::Set(std::uint32_t userID, const std::string& headIcon,
                                               const std::string& nickName, const std::string& goldNum,
                                               bool isDelType, bool isRedPoint, const std::string& vipLvIcon,
                                               bool isOnline) {
  if (!mBound) {
    mBound = true;
    engine::GameObject* row = &GetGameObject();
    mVIPLvIcon = Find<widgets::UISprite>(row, "VIPLv");
    mHeadBg = Find<widgets::UISprite>(row, "HeadIconBg");
    mHeadIcon = Find<widgets::UISprite>(row, "HeadIcon");
    mNickName = Find<widgets::UILabel>(row, "Name");
    mGoldNum = Find<widgets::UILabel>(Find(row, "GoldItem"), "ShuZi");
    mDelBtn = Find(row, "DelBtn");
    mChatBtn = Find(row, "ChatBtn");
    mChatBtnRedPoint = Find(mChatBtn.Get(), "RedPoint");
    mGiftBtn = Find(row, "GiftBtn");
    // The actions capture the row and read mUserID when clicked, not when attached. If the row is
    // filled for user 7 and later for user 9, a click acts on 9 without attaching the button
    // again.
    OnClick(mDelBtn, [this] { FriendWndController::OnDelFriend(mUserID); });
    OnClick(mChatBtn, [this] { FriendWndController::OnChatFriend(mUserID); });
    OnClick(mGiftBtn, [this] { FriendWndController::OnGiftFriend(mUserID); });
  }
  mUserID = userID;
  SetSprite(mVIPLvIcon, vipLvIcon);
  SetSprite(mHeadIcon, headIcon);
  // An offline friend's head and its background are drawn at 0.5 in red, green and blue with full
  // alpha, so they darken without becoming transparent. The VIP icon and name keep their look.
  const float a = isOnline ? 1.0f : 0.5f;
  const engine::Color tint(a, a, a, 1);
  if (widgets::UISprite* s = mHeadBg.Get()) s->SetColor(tint);
  if (widgets::UISprite* s = mHeadIcon.Get()) s->SetColor(tint);
  LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
  if (widgets::UILabel* l = mGoldNum.Get()) l->SetText(goldNum);
  // The delete and gift buttons exclude each other, while chat stays available in both modes.
  SetActive(mDelBtn, isDelType);
  SetActive(mGiftBtn, !isDelType);
  SetActive(mChatBtn, true);
  SetActive(mChatBtnRedPoint, isRedPoint);
}

void ZR_FriendWndSheet2ScrollViewItemData::Set(std::int32_t recordID, std::uint32_t userID,
                                               const std::string& headIcon, const std::string& nickName) {
  if (!mBound) {
    mBound = true;
    engine::GameObject* row = &GetGameObject();
    mHeadIcon = Find<widgets::UISprite>(row, "HeadIcon");
    mNickName = Find<widgets::UILabel>(row, "Name");
    mAgreeBtn = Find(row, "AgreeBtn");
    mRefuseBtn = Find(row, "RefuseBtn");
    // Both ids are read at click time, so they must be updated together on each fill; otherwise an
    // answer could pair one request's record with another user.
    OnClick(mAgreeBtn, [this] { FriendWndController::OnAgreeFriend(mRecordID, mUserID); });
    OnClick(mRefuseBtn, [this] { FriendWndController::OnRefuseFriend(mRecordID, mUserID); });
  }
  mRecordID = recordID;
  mUserID = userID;
  SetSprite(mHeadIcon, headIcon);
  LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
}
