#pragma once
// A row of the ranking collection's score list: one place with its rank, its player (or an
// empty place with the score it needs), the total and added score and up to two rewards.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ranking/RankingRowParts.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class ZR_RankingCollectionWndType1ScrollViewItem
    : public engine::Cloneable<ZR_RankingCollectionWndType1ScrollViewItem> {
 public:
  static constexpr std::uint32_t NO_PLAYER = 0xFFFFFFFF;
  static constexpr float REWARD1_X_ALONE = 0;
  static constexpr float REWARD1_X_PAIRED = -25;

  class TypeItem {
   public:
    void Bind(engine::GameObject* go);
    bool IsBound() const { return mGo.Get() != nullptr; }
    void Set(std::int32_t rank, std::uint32_t userID, const std::string& nickName, std::int64_t totalScore,
             std::int64_t scoreAdded, std::int32_t reward1Type, std::int64_t reward1Num,
             std::int32_t reward2Type, std::int64_t reward2Num);

    engine::Ref<engine::GameObject> mGo;
    rankingrows::RankMark mMark;
    engine::Ref<widgets::UILabel> mNickName;
    engine::Ref<widgets::UILabel> mScore;
    engine::Ref<widgets::UILabel> mScoreAdded;
    engine::Ref<engine::GameObject> mReward1;
    engine::Ref<widgets::UISprite> mReward1Icon;
    engine::Ref<widgets::UILabel> mReward1Num;
    engine::Ref<engine::GameObject> mReward2;
    engine::Ref<widgets::UISprite> mReward2Icon;
    engine::Ref<widgets::UILabel> mReward2Num;
    engine::Ref<engine::GameObject> mNonePlayer;
  };

  // Draws a place; a rank below 1 leaves the row as it was.
  void Set(std::int32_t rank, std::uint32_t userID, const std::string& nickName, std::int64_t totalScore,
           std::int64_t scoreAdded, std::int32_t reward1Type, std::int64_t reward1Num,
           std::int32_t reward2Type, std::int64_t reward2Num);
  // Wraps the four style children, once.
  void AttackCompoment();

  std::uint32_t mUserID = NO_PLAYER;
  TypeItem mTypeItem1;
  TypeItem mTypeItem2;
  TypeItem mTypeItem3;
  TypeItem mTypeItem4;

 private:
  std::array<TypeItem*, 4> Styles() { return {&mTypeItem1, &mTypeItem2, &mTypeItem3, &mTypeItem4}; }
};
