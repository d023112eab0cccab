/*
 * Fills one friend row from plain values, looking up its child widgets once and then reusing those
 * references for every later fill. The row carries two sets of name labels, one for the normal
 * look and one inside the selected look, and each set has a one-line and a clipped variant. A fill
 * picks the set by selection, measures the name in the one-line label and shows whichever variant
 * fits.
 */
#include "social/ZR_AllChatWndFriendListItemData.h"

#include "player/LanguageChooseWnd.h"
#include "social/AllChatWndRowParts.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

using namespace chatrows;

// Returns early when the kind is already registered, so repeated calls do no harm. The factory
// adds a fresh component with mBound still false, so the lookups wait for the first Set.
void ZR_AllChatWndFriendListItemData::RegisterKind() {
  if (widgets::FindComponentKind(KIND_NAME)) return;
  widgets::RegisterComponentKind(KIND_NAME, [](engine::GameObject& node, const nlohmann::json& props,
                                               std::string& error) {
    widgets::TemplateProps p(node, props, error);
    if (!p.Finish()) return false;
    node.AddComponentCopy(ZR_AllChatWndFriendListItemData());
    return true;
  });
}

void ZR_AllChatWndFriendListItemData::Bind() {
  mBound = true;
  engine::GameObject* row = &GetGameObject();
  mHeadBg = Find<widgets::UISprite>(row, "HeadIconBg");
  mHeadIcon = Find<widgets::UISprite>(row, "HeadIcon");
  mVIPIcon = Find<widgets::UISprite>(row, "VIPIcon");
  // The row's own names are its direct children; the selected look has its own.
  engine::GameObject* nickname = row->FindChild("Nickname");
  // Both name nodes may be missing; the null checks here then leave the label references empty
  // instead of failing.
  engine::GameObject* nickname2 = row->FindChild("Nickname2");
  mNickname = nickname ? nickname->GetComponent<widgets::UILabel>() : nullptr;
  mNickname2 = nickname2 ? nickname2->GetComponent<widgets::UILabel>() : nullptr;
  mNickname2_1 = Find<widgets::UILabel>(nickname2, "...");
  mSelected = row->FindChild("Selected");
  mRedPoint = Find(row, "RedPoint");
  engine::GameObject* selected = mSelected.Get();
  mSelected_Nickname = Find<widgets::UILabel>(selected, "Nickname");
  engine::GameObject* selected2 = Find(selected, "Nickname2");
  mSelected_Nickname2 = selected2 ? selected2->GetComponent<widgets::UILabel>() : nullptr;
  mSelected_Nickname2_1 = Find<widgets::UILabel>(selected2, "...");
}

void ZR_AllChatWndFriendListItemData::Set(std::uint32_t userID, const std::string& headIcon,
                                          const std::string& nickName, const std::string& vipLvIcon,
                                          bool isSelected, bool redPoint, bool isOnLine) {
  if (!mBound) Bind();
  mUserID = userID;
  SetSprite(mHeadIcon, headIcon);
  const engine::Color tint = isOnLine ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
  if (widgets::UISprite* s = mHeadBg.Get()) s->SetColor(tint);
  if (widgets::UISprite* s = mHeadIcon.Get()) s->SetColor(tint);
  SetSprite(mVIPIcon, vipLvIcon);

  // The one-line label of the current look, or its clipped label when the name is too wide.
  const engine::Ref<widgets::UILabel>& line = isSelected ? mSelected_Nickname : mNickname;
  const engine::Ref<widgets::UILabel>& clipped = isSelected ? mSelected_Nickname2 : mNickname2;
  // The text has to be in the one-line label before its printed width can be read.
  LanguageChooseWndController::SetNickName(nickName, line.Get(), false);
  const widgets::UILabel* lineLabel = line.Get();
  // With the limit of 125, a width of 124 stays on one line and 125 goes to the clipped label. A
  // missing label counts as not too wide.
  const bool tooWide = lineLabel && lineLabel->GetPrintedWidth() >= NAME_CLIP_WIDTH;
  if (tooWide) LanguageChooseWndController::SetNickName(nickName, clipped.Get(), false);
  SetActive(line, !tooWide);
  SetActive(clipped, tooWide);

  SetActive(mSelected, isSelected);
  // The selected look brings its own name labels, so both normal ones are hidden, as is the red
  // point even when redPoint is true. A later unselected fill turns the right normal label back on
  // through the two calls above.
  if (isSelected) {
    SetActive(mRedPoint, false);
    SetActive(mNickname, false);
    SetActive(mNickname2, false);
  } else {
    SetActive(mRedPoint, redPoint);
  }
}
