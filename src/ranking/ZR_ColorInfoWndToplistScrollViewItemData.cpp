/*
 * Fills one row of a score list from plain values. The row holds four alternative looks as child
 * objects; the rank picks one, that one is filled, and the other three are hidden. The outer Set
 * finds the children on first use, so a caller needs no separate setup call. Within a look, an
 * empty place and a taken one switch the same widgets in opposite ways, which lets a row be filled
 * again with other data.
 */
#include "ranking/ZR_ColorInfoWndToplistScrollViewItemData.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/StringFormat.h"
#include "player/LanguageChooseWnd.h"

using namespace rankingrows;

void ZR_ColorInfoWndToplistScrollViewItemData::RewardItem::Bind(engine::GameObject* go) {
  mGo = go;
  mIcon = Find<widgets::UISprite>(go, "Icon");
  mNum = Find<widgets::UILabel>(go, "ShuZi");
}

// Hides the slot for an item type below 1, leaving its old icon and text in place. The count is
// not checked here; TypeItem::Set does that. It is written in full: 1500 gives X1500.
void ZR_ColorInfoWndToplistScrollViewItemData::RewardItem::Set(std::int32_t itemType, std::int64_t itemNum) {
  if (itemType < 1) {
    SetActive(mGo.Get(), false);
    return;
  }
  SetSprite(mIcon, ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  SetText(mNum, "X" + std::to_string(itemNum));
  SetActive(mGo.Get(), true);
}

void ZR_ColorInfoWndToplistScrollViewItemData::TypeItem::Bind(engine::GameObject* go) {
  mGo = go;
  mMark.Bind(go);
  mNickName = Find<widgets::UILabel>(go, "NickName");
  mScore = Find<widgets::UILabel>(go, "Score");
  mScoreAdded = Find<widgets::UILabel>(go, "AdditionScore");
  engine::GameObject* rewards = Find(go, "Rewards");
  mRewardItem1.Bind(Find(rewards, "Item1"));
  mRewardItem2.Bind(Find(rewards, "Item2"));
  mNonePlayer = Find(go, "NonePlayer");
}

void ZR_ColorInfoWndToplistScrollViewItemData::TypeItem::Set(
    std::int32_t rank, std::uint32_t userID, const std::string& nickName, std::int64_t totalScore,
    std::int64_t scoreAdded, std::int32_t reward1Type, std::int64_t reward1Num, std::int32_t reward2Type,
    std::int64_t reward2Num) {
  mMark.Set(rank, MEDALS);
  if (userID == NO_PLAYER) {
    SetText(mScore, engine::StringFormat::Format("[u]{0}[/u]", GLOBAL::NumToShowString(totalScore)));
    SetActive(mScoreAdded, false);
    SetActive(mNickName, false);
    SetActive(mNonePlayer.Get(), true);
  } else {
    LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
    SetText(mScore, GLOBAL::NumToShowString(totalScore));
    SetText(mScoreAdded, GLOBAL::NumToShowString(scoreAdded));
    SetActive(mNickName, true);
    SetActive(mScoreAdded, true);
    SetActive(mNonePlayer.Get(), false);
  }

  // The second reward counts only when the first is valid: types 0 and 5 with counts 0 and 10 show
  // nothing. Both slots are hidden here because an earlier fill may have left them visible.
  if (reward1Type < 1 || reward1Num < 1) {
    SetActive(mRewardItem1.mGo.Get(), false);
    SetActive(mRewardItem2.mGo.Get(), false);
    return;
  }
  const bool second = reward2Type >= 1 && reward2Num >= 1;
  // A lone first reward sits at a different x than one of a pair, so x is set on each fill; y and
  // z keep their layout values.
  if (engine::GameObject* item1 = mRewardItem1.mGo.Get()) {
    engine::Vector3 p = item1->GetLocalPosition();
    p.x = second ? REWARD1_X_PAIRED : REWARD1_X_ALONE;
    item1->SetLocalPosition(p);
  }
  mRewardItem1.Set(reward1Type, reward1Num);
  if (second)
    mRewardItem2.Set(reward2Type, reward2Num);
  else
    SetActive(mRewardItem2.mGo.Get(), false);
}

void ZR_ColorInfoWndToplistScrollViewItemData::AttackCompoment() {
  // The first look stands for all four: once it has its object, binding is not repeated.
  if (mTypeItem1.IsBound()) return;
  engine::GameObject* row = GetGameObjectPtr();
  const char* names[] = {"Type1", "Type2", "Type3", "Type4"};
  std::array<TypeItem*, 4> styles = Styles();
  for (std::size_t i = 0; i < styles.size(); ++i) styles[i]->Bind(Find(row, names[i]));
}

void ZR_ColorInfoWndToplistScrollViewItemData::Set(std::int32_t rank, std::uint32_t userID,
                                                   const std::string& nickName, std::int64_t totalScore,
                                                   std::int64_t scoreAdded, std::int32_t reward1Type,
                                                   std::int64_t reward1Num, std::int32_t reward2Type,
                                                   std::int64_t reward2Num) {
  AttackCompoment();
  mUserID = userID;
  const int style = StyleOf(rank);
  // A negative style must not reach the array index below, so the fill stops before any look is
  // touched.
  if (style < 0) return;
  std::array<TypeItem*, 4> styles = Styles();
  styles[static_cast<std::size_t>(style)]->Set(rank, userID, nickName, totalScore, scoreAdded, reward1Type,
                                               reward1Num, reward2Type, reward2Num);
  for (std::size_t i = 0; i < styles.size(); ++i)
    SetActive(styles[i]->mGo.Get(), static_cast<int>(i) == style);
}
