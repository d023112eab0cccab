/*
 * Shows one ranked place in whichever of four child layouts suits its rank. Data goes from the
 * row's Set through a style index to a single TypeItem, which writes the mark, labels and rewards;
 * the row then makes that layout the only visible one. Widgets are looked up by child name on the
 * first fill and kept, so the names used here must match those in the row's object tree.
 */
#include "ranking/ZR_RankingCollectionWndType1ScrollViewItem.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/StringFormat.h"
#include "player/LanguageChooseWnd.h"

using namespace rankingrows;

void ZR_RankingCollectionWndType1ScrollViewItem::TypeItem::Bind(engine::GameObject* go) {
  mGo = go;
  mMark.Bind(go);
  mNickName = Find<widgets::UILabel>(go, "NickName");
  mScore = Find<widgets::UILabel>(go, "Score");
  mScoreAdded = Find<widgets::UILabel>(go, "AdditionScore");
  // Both reward slots have children named Icon and ShuZi, so each lookup starts at its own slot;
  // the names alone could not tell them apart.
  engine::GameObject* rewards = Find(go, "Rewards");
  mReward1 = Find(rewards, "Item1");
  mReward1Icon = Find<widgets::UISprite>(mReward1.Get(), "Icon");
  mReward1Num = Find<widgets::UILabel>(mReward1.Get(), "ShuZi");
  mReward2 = Find(rewards, "Item2");
  mReward2Icon = Find<widgets::UISprite>(mReward2.Get(), "Icon");
  mReward2Num = Find<widgets::UILabel>(mReward2.Get(), "ShuZi");
  mNonePlayer = Find(go, "NonePlayer");
}

void ZR_RankingCollectionWndType1ScrollViewItem::TypeItem::Set(
    std::int32_t rank, std::uint32_t userID, const std::string& nickName, std::int64_t totalScore,
    std::int64_t scoreAdded, std::int32_t reward1Type, std::int64_t reward1Num, std::int32_t reward2Type,
    std::int64_t reward2Num) {
  mMark.Set(rank, COLLECTION_MEDALS);
  if (userID == NO_PLAYER) {
    // An empty place shows the score a player needs to take it.
    SetText(mScore, engine::StringFormat::Format("[u]{0}[/u]", GLOBAL::NumToShowString(totalScore)));
    // The added score is blanked, not hidden: the other branch writes its text but does not switch
    // the label on again, so hiding it here would carry over to the next player.
    SetText(mScoreAdded, "");
    SetActive(mNickName, false);
    SetActive(mNonePlayer.Get(), true);
  } else {
    LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
    SetText(mScore, GLOBAL::NumToShowString(totalScore));
    SetText(mScoreAdded, GLOBAL::NumToShowString(scoreAdded));
    SetActive(mNickName, true);
    SetActive(mNonePlayer.Get(), false);
  }

  // A reward needs both a type and a count of at least 1. Without a valid first reward the second
  // is not looked at.
  if (reward1Type < 1 || reward1Num < 1) {
    SetActive(mReward1.Get(), false);
    SetActive(mReward2.Get(), false);
    return;
  }
  const bool second = reward2Type >= 1 && reward2Num >= 1;
  if (engine::GameObject* item1 = mReward1.Get()) {
    engine::Vector3 p = item1->GetLocalPosition();
    // With two rewards the first moves to x = -25; alone it sits at 0. Writing x in both cases
    // undoes the shift of an earlier fill.
    p.x = second ? REWARD1_X_PAIRED : REWARD1_X_ALONE;
    item1->SetLocalPosition(p);
  }
  SetSprite(mReward1Icon, ZR_ItemTypeConfigManager::GetNormalIcon(reward1Type));
  SetText(mReward1Num, GLOBAL::NumToShowString(reward1Num));
  SetActive(mReward1.Get(), true);
  if (second) {
    SetSprite(mReward2Icon, ZR_ItemTypeConfigManager::GetNormalIcon(reward2Type));
    SetText(mReward2Num, GLOBAL::NumToShowString(reward2Num));
  }
  // An unused second slot keeps its old icon and count, which is harmless only because it is
  // hidden here.
  SetActive(mReward2.Get(), second);
}

void ZR_RankingCollectionWndType1ScrollViewItem::AttackCompoment() {
  if (mTypeItem1.IsBound()) return;
  engine::GameObject* row = GetGameObjectPtr();
  const char* names[] = {"Type1", "Type2", "Type3", "Type4"};
  std::array<TypeItem*, 4> styles = Styles();
  for (std::size_t i = 0; i < styles.size(); ++i) styles[i]->Bind(Find(row, names[i]));
}

void ZR_RankingCollectionWndType1ScrollViewItem::Set(std::int32_t rank, std::uint32_t userID,
                                                     const std::string& nickName, std::int64_t totalScore,
                                                     std::int64_t scoreAdded, std::int32_t reward1Type,
                                                     std::int64_t reward1Num, std::int32_t reward2Type,
                                                     std::int64_t reward2Num) {
  AttackCompoment();
  mUserID = userID;
  const int style = StyleOf(rank);
  if (style < 0) return;
  std::array<TypeItem*, 4> styles = Styles();
  styles[static_cast<std::size_t>(style)]->Set(rank, userID, nickName, totalScore, scoreAdded, reward1Type,
                                               reward1Num, reward2Type, reward2Num);
  // A style of 2 turns on Type3 and turns off the other three, including the one a previous rank
  // had used.
  for (std::size_t i = 0; i < styles.size(); ++i)
    SetActive(styles[i]->mGo.Get(), static_cast<int>(i) == style);
}
