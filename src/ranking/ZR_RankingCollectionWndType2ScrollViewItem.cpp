/*
 * Fills a player row for either the gold or the warhead list and wires its two buttons. Both
 * public setters follow one path: Begin binds the row if needed, stores the user and works out
 * friend and self, the TypeItem for the rank's style is filled, and ShowOnly hides the other
 * styles. The click handlers are set at binding time but read the stored user when clicked, so the
 * stored fields must be refreshed on each fill.
 */
#include "ranking/ZR_RankingCollectionWndType2ScrollViewItem.h"

#include "foundation/GLOBAL.h"
#include "engine/StringFormat.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "ranking/RankingCollectionWndController.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatManager.h"
#include "widgets/UIEventListener.h"

using namespace rankingrows;

namespace {

// Puts an X before the shortened or formatted number that NumToShowString returns; the gold count
// and the warhead counts share it.
std::string Count(std::int64_t value) {
  return engine::StringFormat::Format("X{0}", GLOBAL::NumToShowString(value));
}

}  // namespace

void ZR_RankingCollectionWndType2ScrollViewItem::TypeItem::Bind(engine::GameObject* go) {
  mGo = go;
  mMark.Bind(go);
  mHeadIcon = Find<widgets::UISprite>(go, "HeadIcon");
  mNickName = Find<widgets::UILabel>(go, "NickName");
  // Sheet1Data holds the three warhead values and Sheet2Data the single gold value. Their labels
  // share the name Value1, so each is searched below its own group.
  mSheet1Data = Find(go, "Sheet1Data");
  mSheet1DataValue1 = Find<widgets::UILabel>(mSheet1Data.Get(), "Value1");
  mSheet1DataValue2 = Find<widgets::UILabel>(mSheet1Data.Get(), "Value2");
  mSheet1DataValue3 = Find<widgets::UILabel>(mSheet1Data.Get(), "Value3");
  mSheet2Data = Find(go, "Sheet2Data");
  mSheet2DataValue1 = Find<widgets::UILabel>(mSheet2Data.Get(), "Value1");
  mAddFriendBtn = Find(go, "EditorBtn");
  if (engine::GameObject* button = mAddFriendBtn.Get()) {
    // The handler captures this TypeItem, so the item must stay at its address while the button
    // can be clicked. It passes whichever user SetCommon stored last, not the one present at
    // binding.
    widgets::UIEventListener::Get(*button).mOnClick = [this](engine::GameObject&) {
      RankingCollectionWndController::OnType2ItemAddFriend(mUserID, mFaceID, mNickNameStr);
    };
  }
}

// The part both lists share. It keeps a copy of id, face and name in the item itself, because the
// add-friend handler has only the item to read from, not the row.
void ZR_RankingCollectionWndType2ScrollViewItem::TypeItem::SetCommon(std::int32_t rank, std::uint32_t userID,
                                                                     const std::string& nickName,
                                                                     std::int32_t headIcon, bool isMyFriend,
                                                                     bool isMe) {
  SetActive(mAddFriendBtn.Get(), !isMyFriend && !isMe);
  mUserID = userID;
  mFaceID = headIcon;
  mNickNameStr = nickName;
  mMark.Set(rank, COLLECTION_MEDALS);
  SetSprite(mHeadIcon, PlayerDataGLOBAL::GetHeadIcon(headIcon));
  LanguageChooseWndController::SetNickName(nickName, mNickName.Get(), false);
}

void ZR_RankingCollectionWndType2ScrollViewItem::TypeItem::SetGoldRankData(
    std::int32_t rank, std::uint32_t userID, const std::string& nickName, std::int32_t headIcon,
    std::int64_t value1, bool isMyFriend, bool isMe) {
  SetCommon(rank, userID, nickName, headIcon, isMyFriend, isMe);
  SetText(mSheet2DataValue1, Count(value1));
  // One group is shown and the other hidden on each fill, so a row that last showed warheads does
  // not keep their counts beside the gold.
  SetActive(mSheet1Data.Get(), false);
  SetActive(mSheet2Data.Get(), true);
}

void ZR_RankingCollectionWndType2ScrollViewItem::TypeItem::SetWarheadRankData(
    std::int32_t rank, std::uint32_t userID, const std::string& nickName, std::int32_t headIcon,
    std::int64_t value1, std::int64_t value2, std::int64_t value3, bool isMyFriend, bool isMe) {
  SetCommon(rank, userID, nickName, headIcon, isMyFriend, isMe);
  SetText(mSheet1DataValue1, Count(value1));
  SetText(mSheet1DataValue2, Count(value2));
  SetText(mSheet1DataValue3, Count(value3));
  SetActive(mSheet1Data.Get(), true);
  SetActive(mSheet2Data.Get(), false);
}

void ZR_RankingCollectionWndType2ScrollViewItem::AttackCompoment() {
  if (mTypeItem1.IsBound()) return;
  engine::GameObject* row = GetGameObjectPtr();
  const char* names[] = {"Type1", "Type2", "Type3", "Type4"};
  std::array<TypeItem*, 4> styles = Styles();
  for (std::size_t i = 0; i < styles.size(); ++i) styles[i]->Bind(Find(row, names[i]));
  // The chat button belongs to the row, not to a style, so one button serves all four styles and
  // its handler reads the row's own mUserID.
  mChatBtn = row ? row->FindChild("ChatBtn") : nullptr;
  if (engine::GameObject* chat = mChatBtn.Get()) {
    widgets::UIEventListener::Get(*chat).mOnClick = [this](engine::GameObject&) {
      AllChatWndController::Instance().ShowFriendWnd(mUserID, nullptr);
    };
  }
}

// Binding must come first, since mChatBtn is empty until then. The two flags are handed back so
// that the style's add-friend button is decided from the same answers as the chat button.
int ZR_RankingCollectionWndType2ScrollViewItem::Begin(std::int32_t rank, std::uint32_t userID,
                                                      std::int32_t headIcon, const std::string& nickName,
                                                      bool& isMyFriend, bool& isMe) {
  AttackCompoment();
  mUserID = userID;
  mFaceID = headIcon;
  mNickNameStr = nickName;
  isMyFriend = FriendChatManager::Instance().IsMyFriend(userID);
  const std::shared_ptr<PlayerData>& player = PlayerDataGLOBAL::mPlayerData;
  // Without loaded player data no row counts as the player's own.
  isMe = player && player->mUserID == userID;
  // At most one button shows: a friend gets chat, a stranger gets add-friend, and the player's own
  // row gets neither, even if the friend check says yes.
  SetActive(mChatBtn.Get(), isMyFriend && !isMe);
  return StyleOf(rank);
}

void ZR_RankingCollectionWndType2ScrollViewItem::ShowOnly(int style) {
  std::array<TypeItem*, 4> styles = Styles();
  for (std::size_t i = 0; i < styles.size(); ++i)
    SetActive(styles[i]->mGo.Get(), static_cast<int>(i) == style);
}

void ZR_RankingCollectionWndType2ScrollViewItem::SetGoldRankData(std::int32_t rank, std::uint32_t userID,
                                                                 const std::string& nickName,
                                                                 std::int32_t headIcon, std::int64_t value1) {
  bool isMyFriend = false;
  bool isMe = false;
  const int style = Begin(rank, userID, headIcon, nickName, isMyFriend, isMe);
  // Begin has already stored the user and set the chat button here; the styles stay as they were.
  if (style < 0) return;
  Styles()[static_cast<std::size_t>(style)]->SetGoldRankData(rank, userID, nickName, headIcon, value1,
                                                             isMyFriend, isMe);
  ShowOnly(style);
}

void ZR_RankingCollectionWndType2ScrollViewItem::SetWarheadRankData(std::int32_t rank, std::uint32_t userID,
                                                                    const std::string& nickName,
                                                                    std::int32_t headIcon,
                                                                    std::int64_t value1, std::int64_t value2,
                                                                    std::int64_t value3) {
  bool isMyFriend = false;
  bool isMe = false;
  const int style = Begin(rank, userID, headIcon, nickName, isMyFriend, isMe);
  if (style < 0) return;
  Styles()[static_cast<std::size_t>(style)]->SetWarheadRankData(rank, userID, nickName, headIcon, value1,
                                                                value2, value3, isMyFriend, isMe);
  ShowOnly(style);
}
