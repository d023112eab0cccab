/*
 * Draws a match room window and runs its commands: the view fills the match list, the sign-up
 * buttons, the round countdown and the ranking, and the controller picks the match, asks the
 * server and signs the player up. Clicks become commands in the view's notify message, and the
 * controller answers by resetting and refilling one shared update message whose flags tell
 * OnRefresh which parts to redraw. Opening the window builds the match list, drawing the list
 * selects a row, and that selection makes the controller load the ranking and send the match info.
 * The view keeps a pointer to the ranking rows inside the update message, so that message has to
 * outlive the drawn list. Replies reach the controller through an "alive" function and a login
 * check, because they can arrive after a close or a new login.
 */
#include "match/MatchRoomWnd.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/StringFormat.h"
#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MatchRecordWnd.h"
#include "match/MatchRoundResultWndController.h"
#include "match/MatchRuleWnd.h"
#include "match/MatchSessionResultWndController.h"
#include "match/MatchSignUpFlow.h"
#include "match/MatchTicketGetWndController.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_ConstantConfig.h"
#include "tasks/TaskWndController.h"
#include "windows/PanelPath.h"

namespace {

using matchtext::Active;
using matchtext::Text;
using panelpath::Comp;
using panelpath::Obj;

// Server time in milliseconds, the clock that rounds and countdowns are measured against; 0 while
// there is no game entry.
std::int64_t Now() {
  const GameEntry* entry = GameEntry::Instance();
  return entry ? entry->ServerTimeStamp() : 0;
}

// Looks up the percentage label and the level label of one VIP mark. The ranking rows and the
// player's own line share this layout.
ZR_MatchGoldRoomWndRankInfoScrollViewItem::VIPGroup BindVIP(engine::GameObject* go) {
  ZR_MatchGoldRoomWndRankInfoScrollViewItem::VIPGroup g;
  g.mGo.Reset(go);
  g.mShuZi.Reset(Comp<widgets::UILabel>(go, "ShuZi"));
  g.mVIPLevel.Reset(Comp<widgets::UILabel>(go, "VIPLevel"));
  return g;
}

// "{0:D2}:{1:D2}:{2:D2}" of whole seconds, hours not wrapped at 24; 0 once past.
std::string Countdown(std::int64_t ms) {
  // A negative rest is clamped before the division, so a passed time reads 00:00:00. For example
  // 3725999 ms gives 3725 s, shown as 01:02:05, with the odd milliseconds cut off.
  const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
  return engine::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", {s / 3600, s % 3600 / 60, s % 60});
}

// The highest sign-up's price: every tier from `signedCount` on, in the last tier's item type,
// summed without wrapping.
RewardItemBase HighestPrice(const Match_Config& config, int signedCount) {
  // With tier prices of 100, 200 and 300 and one sign-up already made, the sum starts at index 1
  // and gives 500. A count at or past the number of tiers adds nothing and leaves the amount 0.
  const std::vector<Match_Config_Sign>& tiers = config.SignConfigs;
  RewardItemBase price(0, 0, false);
  if (tiers.empty()) return price;
  // The whole sum is expressed in this one type, so the tiers are expected to share it. It stays 0
  // when the last tier has no price.
  if (tiers.back().Consume) price.ItemType = tiers.back().Consume->ItemType;
  // The clamp comes before the unsigned cast: a negative count would otherwise turn into a huge
  // index and skip all tiers.
  for (std::size_t k = static_cast<std::size_t>(std::max(signedCount, 0)); k < tiers.size(); ++k)
    if (tiers[k].Consume && tiers[k].Consume->ItemNum > 0)
      price.ItemNum = SaturatingAdd(price.ItemNum, tiers[k].Consume->ItemNum);
  return price;
}

}  // namespace

// --- the ranking row ---

void ZR_MatchGoldRoomWndRankInfoScrollViewItem::Bind() {
  // Set calls this on a row's first fill, since rows are copies of a template; the flag keeps
  // later fills from searching the child objects again.
  mBound = true;
  engine::GameObject* row = &GetGameObject();
  for (std::size_t i = 0; i < mTypeItems.size(); ++i) {
    // The array index is one less than the number in the child's name: index 0 is "Type1". Set
    // addresses indexes 0 to 3, so the array needs at least four layouts.
    TypeItem& t = mTypeItems[i];
    engine::GameObject* go = Obj(row, "Type" + std::to_string(i + 1));
    t.mGo.Reset(go);
    t.mRank.Reset(Comp<widgets::UILabel>(go, "Rank"));
    t.mRankIcon.Reset(Comp<widgets::UISprite>(go, "RankIcon"));
    t.mNickName.Reset(Comp<widgets::UILabel>(go, "NickName"));
    t.mScore.Reset(Comp<widgets::UILabel>(go, "Score"));
    t.mNonePlayer.Reset(Obj(go, "NonePlayer"));
    t.mRewardIcon.Reset(Comp<widgets::UISprite>(go, "Rewards/Item/Icon"));
    t.mRewardNum.Reset(Comp<widgets::UILabel>(go, "Rewards/Item/ShuZi"));
    t.mScoreAddition1.Reset(Obj(go, "ScoreAddition1"));
    t.mScoreAddition1Num.Reset(Comp<widgets::UILabel>(go, "ScoreAddition1/Item/ShuZi"));
    t.mScoreAddition2.Reset(Obj(go, "ScoreAddition2"));
    t.mScoreAddition2Num.Reset(Comp<widgets::UILabel>(go, "ScoreAddition2/Item/ShuZi"));
    t.mVIP1 = BindVIP(Obj(go, "VIPAddition1"));
    t.mVIP2 = BindVIP(Obj(go, "VIPAddition2"));
  }
}

// Fills a row for one place, switching between the layouts of places 1, 2, 3 and the rest. A
// recycled row still shows its former place, so each part is either written again or hidden. The
// unnamed parameter is the head icon, which the row does not draw.
void ZR_MatchGoldRoomWndRankInfoScrollViewItem::Set(int rank, std::uint32_t userID, const std::string& name, int,
                                                    std::int64_t baseScore, std::int64_t timesScore,
                                                    std::int64_t vipScore, int vipLevel, int vipAddition,
                                                    int rewardItemType, std::int64_t rewardItemNum) {
  if (!mBound) Bind();
  mUserID = userID;
  // A rank below 1 has no layout and would give a negative index. The user ID is stored by then,
  // but the drawn content stays as it was.
  if (rank < 1) return;
  // Ranks 1, 2 and 3 map to layouts 0, 1 and 2, and ranks from 4 on share layout 3: rank 7 gives
  // min(7, 4) - 1 = 3.
  const std::size_t shown = static_cast<std::size_t>(std::min(rank, 4) - 1);
  for (std::size_t i = 0; i < mTypeItems.size(); ++i) Active(mTypeItems[i].mGo, i == shown);
  TypeItem& t = mTypeItems[shown];
  if (rank <= 3) {
    matchtext::Sprite(t.mRankIcon, "type1_scrollview_itemicon" + std::to_string(rank));
    Active(t.mRankIcon, true);
    Active(t.mRank, false);
  } else {
    Text(t.mRank, matchtext::Bold(rank));
    Active(t.mRankIcon, false);
    Active(t.mRank, true);
  }
  // This ID marks a place that no player holds. The place still goes on to show its reward and
  // addition below, and the champion box tests for the same value.
  if (userID == 0xFFFFFFFF) {
    Text(t.mScore, "");
    Text(t.mNickName, "");
    Active(t.mNonePlayer, true);
  } else {
    LanguageChooseWndController::SetNickName(name, t.mNickName.Get(), false);
    // Scores are held in hundredths and summed before the division, so fractions of the parts can
    // add up: 12050 + 30 + 20 gives 12100 and shows as 121.
    Text(t.mScore, GLOBAL::NumToShowString(matchtext::Total(baseScore, timesScore, vipScore) / 100));
    Active(t.mNonePlayer, false);
  }
  matchtext::Sprite(t.mRewardIcon, ZR_ItemTypeConfigManager::GetNormalIcon(rewardItemType));
  Text(t.mRewardNum, std::to_string(rewardItemNum));
  const std::int64_t addition = matchtext::Total(timesScore, vipScore);
  // The addition is in tenths of a percent, so 125 is written as "+12.5%".
  const std::string percent = "+" + matchtext::Percent(vipAddition);
  VIPGroup* group = nullptr;
  // Two alternative score marks: the second one for an addition of 0 or less, the first for a
  // positive one. The test uses the undivided sum, so an addition of 50 takes the first mark and
  // reads 0 after the division.
  if (addition < 1) {
    Text(t.mScoreAddition2Num, std::to_string(addition));
    Active(t.mScoreAddition2, true);
    Active(t.mScoreAddition1, false);
    Active(t.mVIP1.mGo, false);
    group = &t.mVIP2;
  } else {
    Text(t.mScoreAddition1Num, std::to_string(addition / 100));
    Active(t.mScoreAddition1, true);
    Active(t.mScoreAddition2, false);
    // With a positive addition the VIP mark depends on whether the VIP part contributed. The other
    // mark is hidden explicitly because the recycled row may have shown it before.
    group = vipScore >= 1 ? &t.mVIP1 : &t.mVIP2;
    Active(vipScore >= 1 ? t.mVIP2.mGo : t.mVIP1.mGo, false);
  }
  // Both branches above have set the group, so it is not null here.
  Active(group->mGo, true);
  Text(group->mVIPLevel, std::to_string(vipLevel));
  Text(group->mShuZi, percent);
}

// --- the view ---

void MatchRoomWndBase::MatchListItem::Bind(engine::GameObject* go) {
  // Binds one entry of the match list. The normal and the selected look are separate objects with
  // their own three labels, which SetData keeps in step.
  mGo.Reset(go);
  mNormal.Reset(Obj(go, "Normal"));
  mSelected.Reset(Obj(go, "Selected"));
  for (std::size_t i = 0; i < 3; ++i) {
    mNormalLabels[i].Reset(Comp<widgets::UILabel>(mNormal.Get(), "Label" + std::to_string(i + 1)));
    mSelectedLabels[i].Reset(Comp<widgets::UILabel>(mSelected.Get(), "Label" + std::to_string(i + 1)));
  }
  mExtentGiftFlag.Reset(Obj(go, "ExtentGiftFlag"));
}

// A name with a bar fills the first two labels, and a name without one fills the third: "Gold|Cup"
// gives "Gold" and "Cup" in labels 1 and 2, while "Cup" goes to label 3. Parts after the second
// are not shown, and an empty name clears all three.
void MatchRoomWndBase::MatchListItem::SetData(const MatchRoomWndUpdateMsg::MatchListItem& item) {
  mMatchID = item.MatchID;
  const std::vector<std::string> parts = matchtext::SplitName(item.MatchName);
  std::array<std::string, 3> texts;
  if (parts.size() >= 2) {
    texts[0] = matchtext::BoldText(parts[0]);
    texts[1] = matchtext::BoldText(parts[1]);
  } else if (parts.size() == 1) {
    texts[2] = matchtext::BoldText(parts[0]);
  }
  // Unused texts are written too, as empty strings, because a row is reused for other matches and
  // would keep the former name in a label the new one does not fill.
  for (std::size_t i = 0; i < 3; ++i) {
    Text(mNormalLabels[i], texts[i]);
    Text(mSelectedLabels[i], texts[i]);
  }
  Active(mExtentGiftFlag, item.CanSign);
  Active(mGo, true);
}

// Exactly one of the two looks is active. The click handler sits on the normal look, so an already
// selected row offers no click target.
void MatchRoomWndBase::MatchListItem::SetSelected(bool selected) {
  Active(mSelected, selected);
  Active(mNormal, !selected);
}

void MatchRoomWndBase::SignButton::Bind(engine::GameObject* go) {
  mGo.Reset(go);
  mTips.Bind(Obj(go, "Tips"));
  mAdditionTips.Reset(Obj(go, "AdditionTips"));
  mAdditionLabel.Reset(Comp<widgets::UILabel>(go, "AdditionTips/Label"));
  mFreeTips.Reset(Obj(go, "FreeTips"));
}

// The notify message takes the major number of the window kind, the same one under which the
// controller registers its handler; that is what routes the button commands to it.
MatchRoomWndBase::MatchRoomWndBase(const MatchRoomKind& kind) : Window(kind.mWindowName, kind.mWindowID), mKind(kind) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = kind.mMsgMajor;
}

// Resolves the child objects, prepares the ranking list and connects the buttons. The sign-up
// buttons have to be bound before the click handlers are set up, because those take their objects
// from the bound parts.
void MatchRoomWndBase::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mGoldValue.Reset(Comp<widgets::UILabel>(root, "Gold/Value"));
  mTicketValue.Reset(Comp<widgets::UILabel>(root, "MatchTicket/Value"));
  mSignUp.Bind(Obj(root, "SignUpBtn"));
  mSignUp2.Bind(Obj(root, "SignUpBtn2"));
  mContinue.Bind(Obj(root, "ContinueBtn"));
  mHighest.Bind(Obj(root, "HighestSignUpBtn"));
  mLessSignCount.Reset(Comp<widgets::UILabel>(root, "LessSignInCount/Label"));
  mMatchOverTips.Reset(Obj(root, "MatchOverTips"));
  mMatchOverLabel.Reset(Comp<widgets::UILabel>(root, "MatchOverTips/Label"));
  engine::GameObject* champion = Obj(root, "ChampionInfo");
  mChampionHead.Reset(Comp<widgets::UISprite>(champion, "HeadIcon"));
  mChampionVIP.Reset(Comp<widgets::UILabel>(champion, "VIPLevel"));
  mChampionName.Reset(Comp<widgets::UILabel>(champion, "NickName"));
  mChampionNone.Reset(Obj(champion, "None"));
  mChampionRewardBg.Reset(Comp<widgets::UISprite>(champion, "Reward/Bg"));
  mChampionRewardIcon.Reset(Comp<widgets::UISprite>(champion, "Reward/GoldIcon"));
  mChampionRewardLabel.Reset(Comp<widgets::UILabel>(champion, "Reward/Label"));
  engine::GameObject* rankInfo = Obj(root, "RankInfo");
  engine::GameObject* up = Obj(rankInfo, "UpTips");
  // The two countdown lines have the same children, and ShowCountdown swaps between them.
  auto tips = [&](TimeTips& t, const char* name) {
    engine::GameObject* go = Obj(up, name);
    t.mGo.Reset(go);
    t.mTime.Reset(Comp<widgets::UILabel>(go, "Time"));
    t.mLabel2.Reset(Comp<widgets::UILabel>(go, "Label2"));
  };
  tips(mTips1, "Tips1");
  tips(mTips2, "Tips2");
  mTips3Time1.Reset(Comp<widgets::UILabel>(up, "Tips3/Time1"));
  mTips3Time2.Reset(Comp<widgets::UILabel>(up, "Tips3/Time2"));
  engine::GameObject* my = Obj(rankInfo, "MyInfo");
  mMyRank.Reset(Comp<widgets::UILabel>(my, "Rank/Rank"));
  mMyRankNone.Reset(Obj(my, "Rank/None"));
  mMyScore.Reset(Comp<widgets::UILabel>(my, "Score/Score"));
  mMyRewardIcon.Reset(Comp<widgets::UISprite>(my, "Reward/Icon"));
  mMyRewardNum.Reset(Comp<widgets::UILabel>(my, "Reward/Num"));
  mMyRewardNone.Reset(Obj(my, "Reward/None"));
  mMyAdditionScore.Reset(Comp<widgets::UILabel>(my, "Addition/Score"));
  mMyVIP1 = BindVIP(Obj(my, "Addition/VIPAddition1"));
  mMyVIP2 = BindVIP(Obj(my, "Addition/VIPAddition2"));
  engine::GameObject* fastPanel = Obj(rankInfo, "FastMovePanel");
  mFastMovePanel.Reset(fastPanel ? fastPanel->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* fastBtn = Obj(fastPanel, "FastMoveBtn");
  mFastMove.mTopObj.Reset(Obj(fastBtn, "Top"));
  mFastMove.mMyRankObj.Reset(Obj(fastBtn, "MyRank"));
  mFastMove.mEndObj.Reset(Obj(fastBtn, "End"));
  engine::GameObject* super = Obj(rankInfo, "SupperScrollView");
  engine::GameObject* scroll = Obj(super, "ScrollView");
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mWrapper.Reset(Comp<widgets::UIRecycleList>(scroll, "Wrapper"));
  engine::GameObject* item = Obj(super, "Item");
  // The row template gets its component before it is handed to the recycling list, so copies made
  // from it carry the component that FillRow looks for. The template itself stays hidden.
  if (item) {
    item->GetOrAddComponent<ZR_MatchGoldRoomWndRankInfoScrollViewItem>();
    item->SetActive(false);
  }
  if (widgets::UIRecycleList* w = mWrapper.Get()) {
    // The list calls back with a row object and a zero-based index, and FillRow finds the data for
    // it.
    w->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    if (item) w->Init(*item, 10, 0);
  }
  mFirstRow.Reset(Obj(root, "MatchList/SheetBtn"));
  // Starts without bound rows, so RefreshMatchList takes the scene's own first row as index 0
  // again.
  mMatchListItems.clear();
  // Makes a click handler that sends a fixed command. All handlers share one notify message; its
  // arg1 may be left from an earlier selection, which does no harm as the controller reads it just
  // for BUTTON_SELECT_MATCH.
  auto send = [this](int cmd) {
    return [this, cmd](engine::GameObject&) {
      mNotifyMsg.cmd = cmd;
      SendMessage(&mNotifyMsg);
    };
  };
  // Both sign-up buttons send the same command, as they are two looks of one action. The fast-move
  // button is handled in the view, because it only scrolls. Handlers of the match rows are
  // appended to this list later.
  mButtons = {
      SetupClickButton(send(BUTTON_CLOSE), Obj(root, "BackBtn"), true),
      SetupClickButton(send(BUTTON_GOLDADD), Obj(root, "Gold/AddBtn"), true),
      SetupClickButton(send(BUTTON_MATCHTICKETADD), Obj(root, "MatchTicket/AddBtn"), true),
      SetupClickButton(send(BUTTON_TIPS), Obj(root, "TipsBtn"), true),
      SetupClickButton(send(BUTTON_RECORD), Obj(root, "EntryRecordBtn"), true),
      SetupClickButton(send(BUTTON_SIGNUP), mSignUp.mGo.Get(), true),
      SetupClickButton(send(BUTTON_SIGNUP), mSignUp2.mGo.Get(), true),
      SetupClickButton(send(BUTTON_CONTINUE), mContinue.mGo.Get(), true),
      SetupClickButton(send(BUTTON_HIGHESTSIGNUP), mHighest.mGo.Get(), true),
      SetupClickButton(send(BUTTON_CHAMPIONINFOLASTRANK), Obj(champion, "LastRankBtn"), true),
      SetupClickButton([this](engine::GameObject&) { OnFastMove(); }, fastBtn, true),
  };
}

// The ranking pointer refers to rows owned by the controller's message, so it is dropped here and
// FillRow then ignores late calls.
void MatchRoomWndBase::OnDestroy() {
  mButtons.clear();
  mMatchListItems.clear();
  mRankInfos = nullptr;
}

// Hides the lists until their data arrives, so reopening the window does not flash the former
// content, then puts the panels in drawing order.
void MatchRoomWndBase::OnShow() {
  for (MatchListItem& row : mMatchListItems) Active(row.mGo, false);
  // Before the first list is drawn no row is bound, and the scene's own first row has to be hidden
  // directly.
  if (mMatchListItems.empty()) Active(mFirstRow, false);
  Active(mFastMovePanel, false);
  Active(mScrollPanel, false);
  // Each window depth gets a band of 100 sorting orders. At depth 3 the background animations take
  // 301 and 302, the base panel 310, the ranking 311 and the fast-move button 312, so the button
  // stays above the list.
  const int order = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(order + 10);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->SetSortingOrder(order + 11);
  if (widgets::UIPanel* p = mFastMovePanel.Get()) p->SetSortingOrder(order + 12);
  engine::GameObject* seaweed = Obj(wndNode(), "Background/haicai");
  const std::pair<const char*, int> animations[] = {{"shanhu000002", 2}, {"heisehaicao", 2}, {"shanhu000001", 1}};
  for (const auto& [name, offset] : animations)
    if (auto* p = Comp<widgets::UIPanel>(seaweed, name)) p->SetSortingOrder(order + offset);
}

// Selects by sending the same command as a click, which leaves the controller as the one place
// that changes the selection. An index outside the bound rows is ignored.
void MatchRoomWndBase::SelectRow(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= mMatchListItems.size()) return;
  mNotifyMsg.cmd = BUTTON_SELECT_MATCH;
  mNotifyMsg.arg1 = mMatchListItems[static_cast<std::size_t>(index)].mMatchID;
  SendMessage(&mNotifyMsg);
}

// Rows are added when needed and never removed here; surplus ones are hidden. The message must
// hold at least as many items as its count says.
void MatchRoomWndBase::RefreshMatchList(MatchRoomWndUpdateMsg& msg) {
  engine::GameObject* first = mFirstRow.Get();
  if (!first) return;
  const int count = msg.mMatchListItemsNum;
  // The first row is the scene's own object and the further ones are copies of it, shifted down by
  // the row spacing: index 2 sits two spacings below the first.
  while (static_cast<int>(mMatchListItems.size()) < count) {
    const std::size_t index = mMatchListItems.size();
    engine::GameObject* go = first;
    if (index > 0) {
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      engine::Vector3 p = first->GetLocalPosition();
      p.y -= ROW_SPACING * static_cast<float>(index);
      copy.SetLocalPosition(p);
      copy.SetLocalScale(first->GetLocalScale());
      go = &copy;
    }
    MatchListItem row;
    row.Bind(go);
    // The handler keeps the index and not the row's address or match ID: the vector may move its
    // rows when it grows, and SetData can give the row another match. The ID is read at the time
    // of the click.
    mButtons.push_back(SetupClickButton(
        [this, index](engine::GameObject&) {
          mNotifyMsg.cmd = BUTTON_SELECT_MATCH;
          mNotifyMsg.arg1 = mMatchListItems[index].mMatchID;
          SendMessage(&mNotifyMsg);
        },
        row.mNormal.Get(), true));
    mMatchListItems.push_back(std::move(row));
  }
  // Hidden surplus rows keep their old match IDs, which is why the searches below stop at the
  // count and not at the size of the vector.
  for (std::size_t i = 0; i < mMatchListItems.size(); ++i) {
    if (static_cast<int>(i) < count)
      mMatchListItems[i].SetData(msg.mMatchListItems[i]);
    else
      Active(mMatchListItems[i].mGo, false);
  }
  if (count < 1) return;
  // The kept match, else the first that can be continued, else the first open for sign-up,
  // else the first.
  const int kept = msg.mMatchListSelectedMatchID;
  // The three passes run in order of preference, and each goes on only while nothing is picked. A
  // kept ID of -1 stands for no wish, so the choice falls to the later passes.
  MatchManager& m = MatchManager::Instance();
  int pick = -1;
  for (int i = 0; i < count && pick < 0; ++i)
    if (mMatchListItems[static_cast<std::size_t>(i)].mMatchID == kept) pick = i;
  for (int i = 0; i < count && pick < 0; ++i)
    if (m.IsMatchCanContinue(mMatchListItems[static_cast<std::size_t>(i)].mMatchID)) pick = i;
  for (int i = 0; i < count && pick < 0; ++i)
    if (m.IsMatchCanSign(mMatchListItems[static_cast<std::size_t>(i)].mMatchID, false)) pick = i;
  // Comes last, since the command can make the controller reset and refill the message that this
  // method was given. The count and the kept ID were copied before for use up to here.
  SelectRow(pick < 0 ? 0 : pick);
}

// Redraws the parts whose flags are set. A message of another type is ignored.
void MatchRoomWndBase::OnRefresh() {
  auto* msg = dynamic_cast<MatchRoomWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  if (msg->updateBase) {
    Text(mGoldValue, GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(EItemType::Gold)));
    Text(mTicketValue, GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(EItemType::MatchTicket)));
  }
  if (msg->updateMatchListItems) RefreshMatchList(*msg);
  // Compares by match ID, so a selected match that is not in the list simply leaves all rows in
  // the normal look.
  if (msg->updateMatchListSelected)
    for (MatchListItem& row : mMatchListItems) row.SetSelected(row.mMatchID == msg->mMatchListSelectedMatchID);
  if (msg->updateMatchInfo) RefreshMatchInfo(*msg);
}

namespace {

// Shows the percentage of a button, or hides the mark when there is nothing to add. The old text
// then stays in the hidden label and is written again before the next showing.
void SetAddition(const MatchRoomWndBase::SignButton& b, int addition, bool always = false) {
  const bool on = always || addition >= 1;
  if (on) Text(b.mAdditionLabel, matchtext::Percent(addition));
  Active(b.mAdditionTips, on);
}

// A price needs both a type and an amount of at least 1; anything else counts as free. With
// freeMark the free sign is the opposite of the price, so the two are not shown together.
void SetPrice(MatchRoomWndBase::SignButton& b, int type, std::int64_t num, bool freeMark) {
  const bool price = type >= 1 && num >= 1;
  if (price) b.mTips.Set(type, num);
  Active(b.mTips.mGo, price);
  if (freeMark) Active(b.mFreeTips, !price);
}

}  // namespace

void MatchRoomWndBase::RefreshMatchInfo(const MatchRoomWndUpdateMsg& msg) {
  // 1. The sign-up side.
  if (msg.mMatchInfoCanSignIn) {
    // Exactly one sign-up has its own button look, and the other counts share the first one. Both
    // are set on each refresh because the count can change between two draws.
    SignButton& shown = msg.mMatchInfoSignedCount == 1 ? mSignUp2 : mSignUp;
    SignButton& hidden = msg.mMatchInfoSignedCount == 1 ? mSignUp : mSignUp2;
    Active(shown.mGo, true);
    Active(hidden.mGo, false);
    // The free sign is switched just for the first button; the second one shows a price or
    // nothing.
    SetPrice(shown, msg.mMatchInfoConsumeItemType, msg.mMatchInfoConsumeItemNum, &shown == &mSignUp);
    SetAddition(shown, msg.mMatchInfoCountAddition);
    Active(mContinue.mGo, false);
    // An addition of 0 is how the controller says that no highest sign-up is on offer.
    const bool highest = msg.mHighestSignAddition >= 1;
    Active(mHighest.mGo, highest);
    if (highest) {
      const bool price = msg.mHighestSignConsumeItemType > 0 && msg.mHighestSignConsumeItemNum > 0;
      if (price) mHighest.mTips.Set(msg.mHighestSignConsumeItemType, msg.mHighestSignConsumeItemNum);
      Active(mHighest.mTips.mGo, price);
      SetAddition(mHighest, msg.mHighestSignAddition, true);
    }
  } else {
    // Sign-up is closed while match coins are left, so the player is offered to go on with the
    // running entry instead.
    Active(mContinue.mGo, true);
    SetAddition(mContinue, msg.mMatchInfoCountAddition);
    Active(mSignUp.mGo, false);
    Active(mSignUp2.mGo, false);
    Active(mHighest.mGo, false);
  }
  // 2. and 3. Sign-ups left, days until the match closes.
  Text(mLessSignCount, matchtext::Bold(msg.mMatchInfoLessCount));
  if (msg.mLessDay >= 1) Text(mMatchOverLabel, engine::StringFormat::Format(matchflow::TEXT_CLOSE_DAYS, {msg.mLessDay}));
  Active(mMatchOverTips, msg.mLessDay >= 1);
  // 4. The round.
  mMatchStartTimestamp = msg.mMatchInfoRoundStartTimestamp;
  mMatchEndTimestamp = msg.mMatchInfoRoundEndTimestamp;
  // State 1 lets OnUpdate run the countdown. It restarts here for the new times, also after
  // OnUpdate has stopped it at the end of a round.
  mMatchTimeCountStatu = 1;
  const engine::DateTime start = GLOBAL::ToServerTime(mMatchStartTimestamp);
  const engine::DateTime end = GLOBAL::ToServerTime(mMatchEndTimestamp);
  Text(mTips3Time1, engine::StringFormat::Format("{0:D4}.{1:D2}.{2:D2} {3:D2}:{4:D2}~{5:D2}:{6:D2}",
                                                 {start.Year(), start.Month(), start.Day(), start.Hour(),
                                                  start.Minute(), end.Hour(), end.Minute()}));
  const engine::DateTime deadline =
      GLOBAL::ToServerTime(mMatchEndTimestamp - msg.mMatchInfoRoundSignUpDeadline * 60000);
  Text(mTips3Time2, engine::StringFormat::Format("{0:D2}:{1:D2}", {deadline.Hour(), deadline.Minute()}));
  // 5. The player's place.
  const MatchRoomWndUpdateMsg::RankInfo& me = msg.mMatchInfoMyRankInfo;
  // A rank below 1 means that the player is not among the listed places.
  if (me.Rank < 1) {
    Text(mMyRank, "");
    Active(mMyRankNone, true);
  } else {
    Text(mMyRank, matchtext::Bold(me.Rank));
    Active(mMyRankNone, false);
  }
  // The parts are summed before the division: 150 + 150 gives 3, where dividing them one by one
  // would give 2.
  Text(mMyScore, GLOBAL::NumToShowString(matchtext::Total(me.BaseScore, me.TimesScore, me.VipScore) / 100));
  if (me.RewardItemType >= 1 && me.RewardItemNum >= 1) {
    matchtext::Sprite(mMyRewardIcon, ZR_ItemTypeConfigManager::GetNormalIcon(me.RewardItemType));
    Text(mMyRewardNum, "X" + GLOBAL::NumToShowString(me.RewardItemNum));
    Active(mMyRewardIcon, true);
    Active(mMyRewardNum, true);
    Active(mMyRewardNone, false);
  } else {
    Active(mMyRewardIcon, false);
    Active(mMyRewardNum, false);
    Active(mMyRewardNone, true);
  }
  Text(mMyAdditionScore, GLOBAL::NumToShowString(matchtext::Total(me.TimesScore, me.VipScore) / 100));
  // The VIP mark follows the same rule as in the ranking rows: the first group when the VIP part
  // adds something, the second otherwise.
  ZR_MatchGoldRoomWndRankInfoScrollViewItem::VIPGroup& group = me.VipScore >= 1 ? mMyVIP1 : mMyVIP2;
  Active(mMyVIP1.mGo, me.VipScore >= 1);
  Active(mMyVIP2.mGo, me.VipScore < 1);
  Text(group.mShuZi, matchtext::Percent(me.VipAddition));
  Text(group.mVIPLevel, std::to_string(me.VipLevel));
  // 6. The champion.
  const MatchRoomWndUpdateMsg::RankInfo* first =
      msg.mMatchInfoRankInfosCount >= 1 && !msg.mMatchInfoRankInfos.empty() ? &msg.mMatchInfoRankInfos[0] : nullptr;
  // There is a champion when the first place exists and a player holds it. An empty first place
  // shows the "None" object.
  const bool champion = first && first->UserID != 0xFFFFFFFF;
  if (champion) {
    matchtext::Sprite(mChampionHead, PlayerDataGLOBAL::GetHeadIcon(first->HeadIcon));
    Text(mChampionVIP, "VIP" + std::to_string(first->VipLevel));
    LanguageChooseWndController::SetNickName(first->Name, mChampionName.Get(), false);
  }
  Active(mChampionHead, champion);
  Active(mChampionVIP, champion);
  Active(mChampionName, champion);
  Active(mChampionNone, !champion);
  // Drawn without a champion too, as the reward belongs to the place and not to the player.
  // Without any places it falls back to type 0 and amount 0.
  matchtext::ChampionReward(mChampionRewardBg.Get(), mChampionRewardIcon.Get(), mChampionRewardLabel.Get(),
                            first ? first->RewardItemType : 0, first ? first->RewardItemNum : 0);
  // 7. The ranking list.
  mMyRankNum = std::max(me.Rank, 0);
  mTotalRankNum = msg.mMatchInfoRankInfosCount;
  mFastMove.Set(mMyRankNum);
  // Stops a spring that may still be moving the list, which could otherwise pull it away from the
  // top after the reset. The panel position and the clip offset describe one scroll position and
  // have to go back to zero together.
  if (widgets::UIScrollView* v = mScrollView.Get()) v->DisableSpring();
  if (widgets::UIPanel* p = mScrollPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
  // Set before the resize, because resizing makes the list ask for rows, and FillRow reads both
  // this pointer and the total. It points to the message's own vector, so no rows are copied.
  mRankInfos = &msg.mMatchInfoRankInfos;
  if (widgets::UIRecycleList* w = mWrapper.Get()) w->Resize(mTotalRankNum);
  Active(mFastMovePanel, true);
  Active(mScrollPanel, true);
}

// Checks the total as well as the vector's size: the vector is enlarged but not shrunk to the
// number of places, so it can hold rows of a longer former ranking past the total.
void MatchRoomWndBase::FillRow(engine::GameObject& row, int index) {
  if (!mRankInfos || index < 0 || index >= mTotalRankNum || static_cast<std::size_t>(index) >= mRankInfos->size())
    return;
  const MatchRoomWndUpdateMsg::RankInfo& r = (*mRankInfos)[static_cast<std::size_t>(index)];
  if (auto* item = row.GetComponent<ZR_MatchGoldRoomWndRankInfoScrollViewItem>())
    item->Set(r.Rank, r.UserID, r.Name, r.HeadIcon, r.BaseScore, r.TimesScore, r.VipScore, r.VipLevel, r.VipAddition,
              r.RewardItemType, r.RewardItemNum);
}

// Shows one of the two countdown lines and centres it. The second label goes 5 behind the time:
// with the time at x 10 and 80 wide it lands at 95, and with a width of 45 the line is moved to
// -(95 + 45) / 2 = -70. This is redone per update because the width follows the digits.
void MatchRoomWndBase::ShowCountdown(TimeTips& shown, TimeTips& hidden, std::int64_t ms) {
  Active(shown.mGo, true);
  Active(hidden.mGo, false);
  Text(shown.mTime, Countdown(ms));
  widgets::UILabel* time = shown.mTime.Get();
  widgets::UILabel* label2 = shown.mLabel2.Get();
  if (!time || !label2) return;
  const float label2X = time->GetGameObject().GetLocalPosition().x + static_cast<float>(time->GetWidth()) + 5;
  matchtext::SetX(label2, label2X);
  engine::GameObject* go = shown.mGo.Get();
  engine::Vector3 p = go->GetLocalPosition();
  p.x = -(label2X + static_cast<float>(label2->GetWidth())) / 2;
  go->SetLocalPosition(p);
}

// Runs the countdown: up to the start of the round in the first line, then up to its end in the
// second. At the end it asks the controller for new data.
void MatchRoomWndBase::OnUpdate() {
  if (mMatchTimeCountStatu != 1) return;
  const std::int64_t now = Now();
  if (now >= mMatchEndTimestamp) {
    // Stopped before the command is sent, so the request goes out once and not again on each
    // update while the answer is under way. Without an immediate redraw the code below leaves
    // 00:00:00 standing.
    mMatchTimeCountStatu = 0;
    mNotifyMsg.cmd = BUTTON_TIME_TO_REFRESH_MATCHINFO;
    SendMessage(&mNotifyMsg);
    // The command may have redrawn the round and restarted the countdown.
    if (mMatchTimeCountStatu == 1) return;
  }
  if (now < mMatchStartTimestamp)
    ShowCountdown(mTips1, mTips2, mMatchStartTimestamp - now);
  else
    ShowCountdown(mTips2, mTips1, mMatchEndTimestamp - now);
}

// Scrolls by the current state first and then moves the state on, so the button shows the target
// of the next click. For rank 7 of 20 the middle state scrolls to 6 / 20 = 0.3. The state advances
// even when the list is too short to scroll.
void MatchRoomWndBase::OnFastMove() {
  matchtext::FastMoveScroll(mWrapper.Get(), mFastMove.mStatu, mMyRankNum, mTotalRankNum);
  matchtext::FastMoveAdvance(mFastMove);
}

// --- the controller ---

MatchRoomWndControllerBase::MatchRoomWndControllerBase(const MatchRoomKind& kind, MatchRoomWndBase& window,
                                                       MatchRoomWndUpdateMsg& msg, MatchRoomWndControllerBase* (*alive)())
    : mKind(kind), mWindow(&window), mMsg(msg), mAlive(alive) {
  // Receives both the view's commands and this controller's own update messages, which
  // HandleMessage tells apart by command.
  MessageManager::Instance().RegisterHandler(this, kind.mMsgMajor, 0);
}

// Opens without a wished match; -1 lets the view choose a row by its order of preference.
void MatchRoomWndControllerBase::ShowWnd(GLOBAL::Callback callback) {
  mSelectedMatchID = -1;
  Open(std::move(callback));
}

// Opens on a given match, after closing the two result windows that may lead here. The ID is set
// before Open, which passes it on with the list.
void MatchRoomWndControllerBase::ShowWnd(int matchID, GLOBAL::Callback callback) {
  MatchRoundResultWndController::Instance().HideWnd();
  MatchSessionResultWndController::Instance().HideWnd();
  mSelectedMatchID = matchID;
  Open(std::move(callback));
}

// The window is shown first because RefreshBase does nothing while it is hidden. The two refreshes
// are sent one after the other, as both fill the same message.
void MatchRoomWndControllerBase::Open(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  RefreshBase();
  RefreshMatchList();
  SoundManager::Instance().PlayWndSound_Open2();
}

bool MatchRoomWndControllerBase::IsShow() { return mWindow->isShow(); }

// Redraws gold and tickets alone: the reset comes before the single flag is set.
void MatchRoomWndControllerBase::RefreshBase() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateBase = true;
  MessageManager::Instance().SendMessage(&mMsg);
}

// Closes from outside and drops the callback without calling it, unlike OnClose.
void MatchRoomWndControllerBase::HideWnd() {
  mCallback = nullptr;
  mWindow->Hide();
}

// Update messages are passed on to the window, which redraws from them; the other commands come
// from the view. BUTTON_TIME_TO_REFRESH_MATCHINFO is sent by the countdown and not by a click.
void MatchRoomWndControllerBase::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case MatchRoomWndBase::BUTTON_CLOSE:
      OnClose();
      break;
    case MatchRoomWndBase::BUTTON_SIGNUP:
      OnSignUp();
      break;
    case MatchRoomWndBase::BUTTON_SELECT_MATCH:
      OnSelectMatch(msg->arg1);
      break;
    case MatchRoomWndBase::BUTTON_GOLDADD:
      ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Gold, nullptr);
      break;
    case MatchRoomWndBase::BUTTON_MATCHTICKETADD:
      MatchTicketGetWndController::Instance().ShowWnd(0, nullptr);
      break;
    case MatchRoomWndBase::BUTTON_TIPS:
      MatchRuleWndController::Instance().ShowWnd(mKind.mMatchType, mSelectedMatchID, nullptr);
      break;
    case MatchRoomWndBase::BUTTON_RECORD:
      MatchRecordWndController::Instance().ShowWnd(mKind.mMatchType);
      break;
    case MatchRoomWndBase::BUTTON_CONTINUE:
      OnContinue();
      break;
    case MatchRoomWndBase::BUTTON_TIME_TO_REFRESH_MATCHINFO:
      GetCurShowMatchRankData();
      break;
    case MatchRoomWndBase::BUTTON_CHAMPIONINFOLASTRANK:
      MatchRankWndController::Instance().ShowWnd(mSelectedMatchID, nullptr);
      break;
    case MatchRoomWndBase::BUTTON_HIGHESTSIGNUP:
      OnHighestSignUp();
      break;
    default:
      break;
  }
}

// Collects the matches of this window's type that may be shown. The item vector in the message is
// reused and grows when needed, so the separate count, and not its size, tells how many items are
// valid.
void MatchRoomWndControllerBase::RefreshMatchList() {
  mMsg.Reset();
  MatchManager& m = MatchManager::Instance();
  int count = 0;
  if (const std::vector<MatchManager::MatchDataPtr>* list = m.GetMatchDataList()) {
    for (const MatchManager::MatchDataPtr& data : *list) {
      if (!data || !data->Config || data->Config->MatchType != mKind.mMatchType) continue;
      const int id = data->Config->MatchID;
      if (!m.IsMatchCanShow(id)) continue;
      if (mMsg.mMatchListItems.size() <= static_cast<std::size_t>(count)) mMsg.mMatchListItems.emplace_back();
      MatchRoomWndUpdateMsg::MatchListItem& item = mMsg.mMatchListItems[static_cast<std::size_t>(count)];
      item.MatchID = id;
      item.MatchName = data->Config->Name;
      item.CanSign = m.IsMatchCanSign(id, false);
      ++count;
    }
  }
  mMsg.mMatchListItemsNum = count;
  mMsg.mMatchListSelectedMatchID = mSelectedMatchID;
  // Cleared once the wish is in the message. The view answers the new list with a selection, and
  // OnSelectMatch ignores the match already selected; without this, choosing the same match again
  // would not load its ranking.
  mSelectedMatchID = -1;
  mMsg.updateMatchListItems = true;
  MessageManager::Instance().SendMessage(&mMsg);
}

// Moves the highlight at once and loads the ranking afterwards, so the row responds without
// waiting for the server. Selecting the current match again does nothing.
void MatchRoomWndControllerBase::OnSelectMatch(int matchID) {
  if (matchID == mSelectedMatchID) return;
  mSelectedMatchID = matchID;
  mMsg.Reset();
  mMsg.updateMatchListSelected = true;
  mMsg.mMatchListSelectedMatchID = matchID;
  MessageManager::Instance().SendMessage(&mMsg);
  GetCurShowMatchRankData();
}

// Loads the ranking of the selected match for its current round. The result ends in
// RefreshMatchInfo, with the reply or with null.
void MatchRoomWndControllerBase::GetCurShowMatchRankData() {
  MatchManager& m = MatchManager::Instance();
  const int matchID = mSelectedMatchID;
  const std::int64_t now = Now();
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  // The order of the two lookups matters: the first one yields the day and round that the second
  // one turns into start and end times.
  if (!m.MatchDayAndRound(matchID, now, day, round) || !m.MatchDayRoundTime(matchID, day, round, start, end)) {
    // At the last millisecond of a match's last round the list still shows it while its
    // round cannot be computed: one rebuild, not one per re-selection.
    if (mRebuildingAfterFailedLookup) return;
    // Set around the rebuild because redrawing the list selects a row, which leads through
    // OnSelectMatch back into this method. The nested call then stops at the check above and does
    // not recurse.
    mRebuildingAfterFailedLookup = true;
    RefreshBase();
    RefreshMatchList();
    mRebuildingAfterFailedLookup = false;
    return;
  }
  // Between rounds there is nothing to ask for, so the window is drawn with its places and rewards
  // but without ranked players.
  if (now < start || now >= end) {
    RefreshMatchInfo(nullptr);
    return;
  }
  matchflow::ShowRequestWaiting();
  // The reply is compared with this login, so data asked for by one session is not drawn in a
  // later one.
  const std::uint64_t login = GameEntry::CurrentLoginGeneration();
  // The callback captures this function and not the controller itself, and asks it for the object
  // when the reply arrives.
  auto alive = mAlive;
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMatchRankInfo(matchID, true, start, round),
      [login, alive, matchID](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(login)) return;
        MatchRoomWndControllerBase* self = alive();
        if (!self) return;
        // Runs before the test below, so a reply that is then dropped still closes the waiting
        // display.
        matchflow::HideWaiting();
        // Dropped while hidden, and when another match was selected meanwhile.
        if (!self->mWindow->isShow() || self->mSelectedMatchID != matchID) return;
        std::optional<WebResponse_GetMatchRankInfoData> data =
            WebReplyRecord::Read<WebResponse_GetMatchRankInfoData>(Params);
        // An unreadable reply becomes null and is drawn like a round without ranking data.
        self->RefreshMatchInfo(data ? &*data : nullptr);
      },
      true);
}

// Builds the match info from the configuration, the player's state and the optional ranking, then
// sends it. It works out the round anew, as time has passed since the request, and returns without
// drawing if the match or its round is not found.
void MatchRoomWndControllerBase::RefreshMatchInfo(const WebResponse_GetMatchRankInfoData* rankData) {
  MatchManager& m = MatchManager::Instance();
  const MatchManager::MatchDataPtr data = m.GetMatchData(mSelectedMatchID);
  if (!data || !data->Config) return;
  const std::int64_t now = Now();
  int day = 0, round = 0;
  std::int64_t start = 0, end = 0;
  if (!m.MatchDayAndRound(mSelectedMatchID, now, day, round) ||
      !m.MatchDayRoundTime(mSelectedMatchID, day, round, start, end))
    return;
  const Match_Config& config = *data->Config;
  const int signedCount = m.MatchSignedCount(mSelectedMatchID);
  // Kept as a signed number so that n - 1 below becomes -1 for a match without tiers; an unsigned
  // size would wrap to a huge value there.
  const int n = static_cast<int>(config.SignConfigs.size());
  const std::vector<Match_Config_RankReward>& rewards = MatchManager::MatchRankRewards(config);
  const int places = MatchManager::MatchRankRows(rewards);
  mMsg.Reset();
  // 1.
  mMsg.mMatchInfoLessCount = SaturatingSub(config.SignLimit, signedCount);
  // The view offers the sign-up when this is true and the continue button otherwise, so a sign-up
  // waits until no match coin is left.
  mMsg.mMatchInfoCanSignIn = m.LessMatchCoin(mSelectedMatchID) < 1;
  mMsg.mMatchInfoSignedCount = signedCount;
  mMsg.mMatchInfoCountAddition = SaturatingAdd(m.SignAddition(data), m.VIPAddition(data));
  // No price for the next sign-up is passed on as type 0 and amount 0, which SetPrice treats as
  // free.
  const std::optional<RewardItemBase> price = MatchManager::SignConsume(config, signedCount);
  mMsg.mMatchInfoConsumeItemType = price ? price->ItemType : 0;
  mMsg.mMatchInfoConsumeItemNum = price ? price->ItemNum : 0;
  mMsg.mMatchInfoRoundStartTimestamp = start;
  mMsg.mMatchInfoRoundEndTimestamp = end;
  mMsg.mMatchInfoRoundSignUpDeadline = config.SignUpDeadline;
  // 2. The highest sign-up, while two or more tiers are left.
  if (signedCount < n - 1) {
    // With three tiers and one sign-up made, 1 < 2 holds and the offer covers the last two. After
    // two sign-ups one tier is left, which the ordinary button already sells.
    const RewardItemBase highest = HighestPrice(config, signedCount);
    // The addition is that of the last tier alone plus the VIP part, whereas the price is the sum
    // of the remaining tiers.
    mMsg.mHighestSignAddition = SaturatingAdd(m.VIPAddition(data), config.SignConfigs.back().Addition);
    mMsg.mHighestSignConsumeItemType = highest.ItemType;
    mMsg.mHighestSignConsumeItemNum = highest.ItemNum;
  } else {
    // Written explicitly, as an addition of 0 is what hides the button.
    mMsg.mHighestSignAddition = 0;
    mMsg.mHighestSignConsumeItemType = 0;
    mMsg.mHighestSignConsumeItemNum = 0;
  }
  // 3. The places with their rewards.
  if (mMsg.mMatchInfoRankInfos.size() < static_cast<std::size_t>(places))
    mMsg.mMatchInfoRankInfos.resize(static_cast<std::size_t>(places));
  // Places without a player show the addition for VIP level 0; ranked records replace it below.
  const int vipAddition0 = MatchManager::VIPAddition(config, 0);
  for (int r = 1; r <= places; ++r) {
    MatchRoomWndUpdateMsg::RankInfo& row = mMsg.mMatchInfoRankInfos[static_cast<std::size_t>(r - 1)];
    // The rows are reused between matches, so the former player has to be cleared before the place
    // and its reward are filled in.
    row.Reset();
    row.Rank = r;
    row.VipAddition = vipAddition0;
    if (std::optional<RewardItemBase> reward = MatchManager::MatchRankReward(rewards, r)) {
      row.RewardItemType = reward->ItemType;
      row.RewardItemNum = reward->ItemNum;
    }
  }
  mMsg.mMatchInfoRankInfosCount = places;
  // 4. The player's own line.
  MatchRoomWndUpdateMsg::RankInfo& me = mMsg.mMatchInfoMyRankInfo;
  me.Reset();
  me.UserID = PlayerDataGLOBAL::UserID();
  if (PlayerDataGLOBAL::mPlayerData) {
    me.HeadIcon = PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iFaceID;
    me.Name = PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName;
  }
  // The end time itself still counts as running here.
  const bool running = start <= now && now <= end;
  if (rankData && running) {
    if (const std::optional<MatchRankInfoBase>& own = rankData->MyRankInfo) {
      me.BaseScore = own->lBaseScore;
      me.TimesScore = own->lTimeScore;
      me.VipScore = own->lVipScore;
      me.VipLevel = own->iVipLevel;
      me.VipAddition = own->iVipPercent;
    }
  } else {
    // Without ranking data, or outside the round, the counts set above are replaced by those of a
    // fresh round: the full limit, sign-up open and none made. The price and the additions stay as
    // worked out before.
    mMsg.mMatchInfoLessCount = config.SignLimit;
    mMsg.mMatchInfoCanSignIn = true;
    mMsg.mMatchInfoSignedCount = 0;
  }
  // 5. The ranked rows and the player's rank.
  int rank = -1;
  if (now >= start && now <= end && rankData && !rankData->Records.empty() && places > 0) {
    const std::uint32_t own = PlayerDataGLOBAL::UserID();
    // Limited by both sides: 100 records for 50 places fill 50 rows, and 10 records leave the last
    // 40 rows empty with their rewards. Record i goes to place i + 1, so the records must come in
    // ranking order.
    const std::size_t count = std::min(rankData->Records.size(), static_cast<std::size_t>(places));
    for (std::size_t i = 0; i < count; ++i) {
      const MatchRankInfoBase& rec = rankData->Records[i];
      MatchRoomWndUpdateMsg::RankInfo& row = mMsg.mMatchInfoRankInfos[i];
      row.UserID = rec.dwUserID;
      row.HeadIcon = rec.iFaceID;
      row.Name = rec.szNickName;
      row.BaseScore = rec.lBaseScore;
      row.TimesScore = rec.lTimeScore;
      row.VipScore = rec.lVipScore;
      row.VipLevel = rec.iVipLevel;
      row.VipAddition = rec.iVipPercent;
      // The first record with the player's ID decides the rank. The line is copied from the
      // finished row and not from the record, because the row already holds the reward of the
      // place.
      if (rec.dwUserID == own && rank < 0) {
        rank = row.Rank;
        me.BaseScore = row.BaseScore;
        me.TimesScore = row.TimesScore;
        me.VipScore = row.VipScore;
        me.VipLevel = row.VipLevel;
        me.VipAddition = row.VipAddition;
        me.RewardItemType = row.RewardItemType;
        me.RewardItemNum = row.RewardItemNum;
      }
    }
  }
  // Stays -1 when the player is not among the listed records, and the view then shows no rank.
  me.Rank = rank;
  // 6. Days until the match closes.
  if (data->CancelTimestamp < 1) {
    // With 30 open days on day 28 the result is 2. A value above the configured limit becomes 0,
    // and the view hides the note for anything below 1.
    int lessDay = config.OpenDays - m.MatchDay(mSelectedMatchID, now);
    if (lessDay > ZR_ConstantConfigManager::Instance().Const()->MatchOverShowDay) lessDay = 0;
    mMsg.mLessDay = lessDay;
  } else {
    // A cancelled match shows one day left, whatever its configured length.
    mMsg.mLessDay = 1;
  }
  mMsg.updateMatchInfo = true;
  MessageManager::Instance().SendMessage(&mMsg);
}

void MatchRoomWndControllerBase::OnSignUp() { SignUp(false, 0); }

void MatchRoomWndControllerBase::OnHighestSignUp() {
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(mSelectedMatchID);
  // A match that cannot be found gives 0 tiers here; SignUp looks the match up again and stops
  // before using that number.
  SignUp(true, data && data->Config ? static_cast<int>(data->Config->SignConfigs.size()) : 0);
}

// Checks the match, the permission and the price, leaves a room if one is connected, then sends
// the request. The checks are made again at this point because the buttons show the state of the
// last draw.
void MatchRoomWndControllerBase::SignUp(bool highest, int tiers) {
  MatchManager& m = MatchManager::Instance();
  const MatchManager::MatchDataPtr data = m.GetMatchData(mSelectedMatchID);
  if (!data || !data->Config) {
    RefreshMatchList();
    return;
  }
  if (!m.IsMatchCanSign(mSelectedMatchID, true)) {
    // Whether a refusal also rebuilds the list depends on the kind of window.
    if (mKind.mRefreshOnRefusal) RefreshMatchList();
    return;
  }
  const int signedCount = m.MatchSignedCount(mSelectedMatchID);
  std::optional<RewardItemBase> price;
  if (highest) {
    // The opposite of the rule by which the offer is shown, signedCount < n - 1. If the offer has
    // lapsed since the last draw, the list is rebuilt and nothing is bought.
    if (signedCount >= tiers - 1) {
      RefreshMatchList();
      return;
    }
    price = HighestPrice(*data->Config, signedCount);
  } else {
    price = MatchManager::SignConsume(*data->Config, signedCount);
  }
  // Tested before the waiting display opens, so a player who cannot pay is not left behind it.
  if (price && matchflow::PriceShort(price->ItemType, price->ItemNum)) return;
  matchflow::ShowRequestWaiting();
  // With a room connection open the room has to be left first. The sign-up is sent from the exit
  // callback after the connection is closed, and the return below keeps it from being sent twice.
  if (RoomSocketManager::Instance().Status() != RoomSocketManager::EStatus::None) {
    RoomPlayPhase::Instance().mExitRoomFlag = true;
    auto alive = mAlive;
    RoomPlayPhase::ExitGround([alive, highest, tiers](const GLOBAL::Params&) {
      RoomSocketManager::Instance().Close();
      if (MatchRoomWndControllerBase* self = alive()) self->SendSignUp(highest, tiers);
    });
    return;
  }
  RoomSocketManager::Instance().Close();
  SendSignUp(highest, tiers);
}

// The number of tiers is not part of the request; it travels in the callback for booking a highest
// sign-up.
void MatchRoomWndControllerBase::SendSignUp(bool highest, int tiers) {
  const std::uint64_t login = GameEntry::CurrentLoginGeneration();
  auto alive = mAlive;
  WebGLOBAL::SendActionInLogined(
      WebRequest_MatchSignIn(mSelectedMatchID, highest),
      [login, alive, highest, tiers](const GLOBAL::Params& Params) {
        if (!GameEntry::IsSessionOf(login)) return;
        if (MatchRoomWndControllerBase* self = alive()) self->OnSignUpCallback(Params, highest, tiers);
      },
      true);
}

// Books the sign-up and takes the player to the match's ground.
void MatchRoomWndControllerBase::OnSignUpCallback(const GLOBAL::Params& Params, bool highest, int tiers) {
  matchflow::HideWaiting();
  // A paid sign-up is booked even when the window was closed meanwhile.
  std::optional<WebResponse_MatchSignInData> reply = WebReplyRecord::Read<WebResponse_MatchSignInData>(Params);
  // The tier number is handed over just for a highest sign-up; an ordinary one passes no value. An
  // unreadable reply or a failed booking rebuilds the list from the current state.
  if (!reply || !matchflow::BookSignUp(*reply, highest ? std::optional<int>(tiers) : std::nullopt)) {
    RefreshMatchList();
    return;
  }
  // Uses the match named in the reply and not the selection, which may have changed while the
  // request was under way.
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(reply->MatchID);
  TaskWndController::Instance().GotoGround(data->Config->GroundID, nullptr);
  MatchManager::Instance().SignUpSuccess2ResultPush(reply->MatchID);
}

// Checks once more that the match can be continued, as the button may be out of date. If it
// cannot, the info is loaded again so that the buttons match the new state.
void MatchRoomWndControllerBase::OnContinue() {
  MatchManager& m = MatchManager::Instance();
  const MatchManager::MatchDataPtr data = m.GetMatchData(mSelectedMatchID);
  if (data && data->Config && m.IsMatchCanContinue(mSelectedMatchID))
    TaskWndController::Instance().GotoGround(data->Config->GroundID, nullptr);
  else
    GetCurShowMatchRankData();
}

// Leaving a room to the lobby comes before the callback, which is then dropped without being
// called. The closing sound plays just when neither applies.
void MatchRoomWndControllerBase::OnClose() {
  if (GroundBaseWndController::Instance().IsShow() || GroundBaseFunctionWndController::Instance().IsShow()) {
    matchflow::LeaveRoomToLobby();
  } else if (mCallback) {
    mCallback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
  mCallback = nullptr;
  mWindow->Hide();
}
