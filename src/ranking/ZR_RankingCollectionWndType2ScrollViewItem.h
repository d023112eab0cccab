#pragma once
// A row of the ranking collection's gold or warhead list: rank, head icon, nickname, the gold
// count or the three warhead counts, a chat button for a friend and an add-friend button for
// anyone else but the player.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ranking/RankingRowParts.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"

class ZR_RankingCollectionWndType2ScrollViewItem
    : public engine::Cloneable<ZR_RankingCollectionWndType2ScrollViewItem> {
 public:
  class TypeItem {
   public:
    void Bind(engine::GameObject* go);
    bool IsBound() const { return mGo.Get() != nullptr; }
    void SetGoldRankData(std::int32_t rank, std::uint32_t userID, const std::string& nickName,
                         std::int32_t headIcon, std::int64_t value1, bool isMyFriend, bool isMe);
    void SetWarheadRankData(std::int32_t rank, std::uint32_t userID, const std::string& nickName,
                            std::int32_t headIcon, std::int64_t value1, std::int64_t value2,
                            std::int64_t value3, bool isMyFriend, bool isMe);

    engine::Ref<engine::GameObject> mGo;
    rankingrows::RankMark mMark;
    engine::Ref<widgets::UISprite> mHeadIcon;
    engine::Ref<widgets::UILabel> mNickName;
    engine::Ref<engine::GameObject> mSheet1Data;
    engine::Ref<widgets::UILabel> mSheet1DataValue1;
    engine::Ref<widgets::UILabel> mSheet1DataValue2;
    engine::Ref<widgets::UILabel> mSheet1DataValue3;
    engine::Ref<engine::GameObject> mSheet2Data;
    engine::Ref<widgets::UILabel> mSheet2DataValue1;
    engine::Ref<engine::GameObject> mAddFriendBtn;
    std::uint32_t mUserID = 0;
    std::int32_t mFaceID = 0;
    std::string mNickNameStr;

   private:
    void SetCommon(std::int32_t rank, std::uint32_t userID, const std::string& nickName,
                   std::int32_t headIcon, bool isMyFriend, bool isMe);
  };

  void SetGoldRankData(std::int32_t rank, std::uint32_t userID, const std::string& nickName,
                       std::int32_t headIcon, std::int64_t value1);
  void SetWarheadRankData(std::int32_t rank, std::uint32_t userID, const std::string& nickName,
                          std::int32_t headIcon, std::int64_t value1, std::int64_t value2,
                          std::int64_t value3);
  // Wraps the four style children and binds the buttons, once.
  void AttackCompoment();

  std::uint32_t mUserID = 0;
  std::int32_t mFaceID = 0;
  std::string mNickNameStr;
  TypeItem mTypeItem1;
  TypeItem mTypeItem2;
  TypeItem mTypeItem3;
  TypeItem mTypeItem4;
  engine::Ref<engine::GameObject> mChatBtn;

 private:
  std::array<TypeItem*, 4> Styles() { return {&mTypeItem1, &mTypeItem2, &mTypeItem3, &mTypeItem4}; }
  // Stores the user, sets the chat button; the style to fill, or -1.
  int Begin(std::int32_t rank, std::uint32_t userID, std::int32_t headIcon, const std::string& nickName,
            bool& isMyFriend, bool& isMe);
  void ShowOnly(int style);
};
