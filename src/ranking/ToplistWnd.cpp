/*
 * Draws the top list and reports clicks, leaving the choice of data to the controller. OnInit
 * looks up the widgets, OnShow blanks them, and OnRefresh fills them from a ToplistWndUpdateMsg.
 * The rows are copied into the window's own vectors, from which FillRow serves the recycling list
 * by index, with wrapperType naming the vector in use. Clicks travel the other way as mNotifyMsg,
 * one message object reused for them. mStatu holds back the close button and the tabs while an
 * opening or tab change runs, until OnUpdate sets it to ready.
 */
#include "ranking/ToplistWnd.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "ranking/RankingRowParts.h"
#include "ranking/ToplistWndController.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ToplistWnd);

using rankingrows::SetActive;
using rankingrows::SetSprite;
using rankingrows::SetText;

// The Ref overload of SetActive goes through a component's GetGameObject; a ref to a game object
// itself has to be unwrapped for the pointer overload.
void ShowObj(const engine::Ref<engine::GameObject>& go, bool active) { SetActive(go.Get(), active); }

// An id without content gives an empty text.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

engine::GameObject* Under(engine::GameObject* parent, const char* name) {
  return parent ? rankingrows::Find(parent, name) : nullptr;
}
template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  // A missing parent, child or component gives null, so look-ups can be chained without checks in
  // between.
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}

// Both the state's end time and the start of the countdown are kept as floats on this clock.
float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

ToplistWndUpdateMsg::ToplistWndUpdateMsg() {
  // The same id under which the controller registers its handler.
  major = MSG;
  cmd = 0;
}

// --- ZR_ToplistWndScrollViewItemData ---

void ZR_ToplistWndScrollViewItemData::Find() {
  engine::GameObject* go = &GetGameObject();
  // This ref doubles as the "already looked up" mark that Common tests.
  mAddFriendBtn.Reset(Under(go, "AddFriendBtn"));
  mRank.Reset(Under<widgets::UILabel>(go, "Rank"));
  mRankIcon.Reset(Under<widgets::UISprite>(go, "RankIcon"));
  mName.Reset(Under<widgets::UILabel>(go, "Name"));
  mIcon.Reset(Under<widgets::UISprite>(go, "HeadIcon"));
  engine::GameObject* s1 = Under(go, "Sheet1Data");
  mSheet1Data.Reset(s1);
  const char* names[3] = {"Value1", "Value2", "Value3"};
  // Without "Sheet1Data" s1 is null and the three refs simply stay empty.
  for (int i = 0; i < 3; ++i) mSheet1Values[i].Reset(Under<widgets::UILabel>(s1, names[i]));
  engine::GameObject* s2 = Under(go, "Sheet2Data");
  mSheet2Data.Reset(s2);
  mSheet2Value1.Reset(Under<widgets::UILabel>(s2, "Value1"));
  if (engine::GameObject* button = mAddFriendBtn.Get()) {
    // The handler reads mUserID at the time of the click, so it needs no new binding when the list
    // reuses the row for another player.
    widgets::UIEventListener::Get(*button).mOnClick = [this](engine::GameObject&) {
      ToplistWndController::OnItemAddFriend(mUserID);
    };
  }
}

void ZR_ToplistWndScrollViewItemData::Common(std::uint32_t userID, int rank, const std::string& name,
                                             const std::string& icon, bool warhead) {
  // The copy constructor copies nothing, so a cloned row starts with empty refs and finds its own
  // children on the first fill, not those of the template.
  if (!mAddFriendBtn.Get()) Find();
  ToplistWnd::ShowRank(mRank, mRankIcon, rank, ToplistWnd::NOT_RANKED);
  ToplistWnd::ShowName(mName.Get(), name);
  SetSprite(mIcon, icon);
  // A row carries both value blocks; exactly one is switched on, as the same row may serve either
  // tab.
  ShowObj(mSheet1Data, warhead);
  ShowObj(mSheet2Data, !warhead);
  mUserID = userID;
  // The player's own row gets no add-friend button. This is set on each fill because a reused row
  // may have belonged to someone else before.
  ShowObj(mAddFriendBtn, userID != PlayerDataGLOBAL::UserID());
}

void ZR_ToplistWndScrollViewItemData::Set(const ToplistWndUpdateMsg::WarheadInfo& info) {
  // Common has to come first: on a fresh row it is what fills the label refs used below.
  Common(info.UserID, info.Rank, info.Name, info.Icon, true);
  SetText(mSheet1Values[0], info.Value1);
  SetText(mSheet1Values[1], info.Value2);
  SetText(mSheet1Values[2], info.Value3);
}

void ZR_ToplistWndScrollViewItemData::Set(const ToplistWndUpdateMsg::TreasureInfo& info) {
  Common(info.UserID, info.Rank, info.Name, info.Icon, false);
  SetText(mSheet2Value1, info.Value1);
}

// --- parts ---

void ToplistWnd::SheetItem::SetSelected(bool selected) {
  // Only "Normal" is wired to a click in OnInit, so hiding it also makes the selected tab
  // unclickable.
  ShowObj(mSelected, selected);
  ShowObj(mNormal, !selected);
}

// Fills a podium place and undoes in full what SetWait hid.
void ToplistWnd::TopThreeInfo::Set(std::uint32_t userID, const std::string& name, const std::string& icon) {
  mUserID = userID;
  ShowName(mName.Get(), name);
  SetSprite(mIcon, icon);
  ShowObj(mBtn, true);
  SetActive(mName, true);
  SetActive(mIcon, true);
  ShowObj(mWait, false);
}

// Shows the place as vacant. The id goes back to 0 so that no earlier player's id stays behind the
// hidden button.
void ToplistWnd::TopThreeInfo::SetWait() {
  mUserID = 0;
  ShowObj(mBtn, false);
  SetActive(mName, false);
  SetActive(mIcon, false);
  ShowObj(mWait, true);
}

void ToplistWnd::ShowRank(const engine::Ref<widgets::UILabel>& label,
                          const engine::Ref<widgets::UISprite>& icon, int rank,
                          const std::string& notRanked) {
  // Label and icon exclude each other, and each branch sets both because a reused row may come
  // from another branch. Rank 0 or -1 shows notRanked, rank 2 the sprite
  // "toplistwnd_item_top2icon", rank 4 the text "4".
  if (rank < 1) {
    SetText(label, notRanked);
    SetActive(label, true);
    SetActive(icon, false);
  } else if (rank <= 3) {
    SetSprite(icon, engine::StringFormat::Format("toplistwnd_item_top{0}icon", {rank}));
    SetActive(icon, true);
    SetActive(label, false);
  } else {
    SetText(label, std::to_string(rank));
    SetActive(label, true);
    SetActive(icon, false);
  }
}

void ToplistWnd::ShowName(widgets::UILabel* label, const std::string& name) {
  // A player's name: shown as written, its language tag picking the font.
  if (label) LanguageChooseWndController::SetNickName(name, label, false);
}

// --- ToplistWnd ---

ToplistWnd::ToplistWnd() : Window("ToplistWnd", EWindowId::ToplistWnd) {
  SetLayer(WINDOW_LAYER);
  // Set once here; later sends change only cmd and the arguments.
  mNotifyMsg.major = MSG;
}

void ToplistWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mAnimator.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        // A click during the opening or a tab change is dropped, not queued.
        if (mStatu == STATU_READY) Send(BUTTON_CLOSE);
      },
      Under(ani, "CloseBtn"), true));
  const char* sheets[2] = {"Sheet1", "Sheet2"};
  // The ids cross over: tab 0 takes TEXT_SHEET2LABEL and tab 1 takes TEXT_SHEET1LABEL. Tab 0 is
  // the treasure list and tab 1 the warhead list, as in OnClickSheet.
  const int labels[2] = {TEXT_SHEET2LABEL, TEXT_SHEET1LABEL};
  for (int t = 0; t < 2; ++t) {
    SheetItem& sheet = mSheetItems[t];
    engine::GameObject* go = Under(ani, sheets[t]);
    sheet.mGo.Reset(go);
    sheet.mSheetIndex = t;
    sheet.mNormal.Reset(Under(go, "Normal"));
    sheet.mSelected.Reset(Under(go, "Selected"));
    if (auto* l = Under<widgets::UILabel>(sheet.mNormal.Get(), "Label")) l->SetText(Text(labels[t]));
    if (auto* l = Under<widgets::UILabel>(sheet.mSelected.Get(), "Label")) l->SetText(Text(labels[t]));
    // t is captured by value, since the click comes long after the loop has ended.
    mButtons.push_back(
        SetupClickButton([this, t](engine::GameObject&) { OnClickSheet(t); }, sheet.mNormal.Get(), true));
  }
  const char* tops[3] = {"Top1Info", "Top2Info", "Top3Info"};
  for (int k = 0; k < 3; ++k) {
    TopThreeInfo& top = mTopThreeInfos[k];
    engine::GameObject* go = Under(ani, tops[k]);
    top.mGo.Reset(go);
    top.mBtn.Reset(Under(go, "Btn"));
    top.mName.Reset(Under<widgets::UILabel>(go, "Name"));
    top.mIcon.Reset(Under<widgets::UISprite>(go, "HeadIcon"));
    top.mWait.Reset(Under(go, "Wait"));
    mButtons.push_back(SetupClickButton(
        [this, k](engine::GameObject&) {
          // Filled by hand because Send clears arg3. The id must go in as std::uint32_t: the
          // controller reads it with an any_cast to exactly that type and takes 0 for anything
          // else.
          mNotifyMsg.cmd = BUTTON_TOPTHREE;
          mNotifyMsg.arg1 = 0;
          mNotifyMsg.arg3 = mTopThreeInfos[k].mUserID;
          SendMessage(&mNotifyMsg);
        },
        top.mBtn.Get(), true));
  }
  engine::GameObject* my = Under(ani, "MyInfo");
  mMyInfo.mGo.Reset(my);
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { Send(BUTTON_MYEDITOR); }, Under(my, "EditorBtn"), true));
  mMyInfo.mRank.Reset(Under<widgets::UILabel>(my, "Rank"));
  mMyInfo.mRankIcon.Reset(Under<widgets::UISprite>(my, "RankIcon"));
  mMyInfo.mName.Reset(Under<widgets::UILabel>(my, "Name"));
  mMyInfo.mIcon.Reset(Under<widgets::UISprite>(my, "HeadIcon"));
  engine::GameObject* s1 = Under(my, "Sheet1Data");
  mMyInfo.mSheet1Data.Reset(s1);
  const char* values[3] = {"Value1", "Value2", "Value3"};
  for (int i = 0; i < 3; ++i) mMyInfo.mSheet1Values[i].Reset(Under<widgets::UILabel>(s1, values[i]));
  engine::GameObject* s2 = Under(my, "Sheet2Data");
  mMyInfo.mSheet2Data.Reset(s2);
  mMyInfo.mSheet2Value1.Reset(Under<widgets::UILabel>(s2, "Value1"));
  engine::GameObject* huo = Under(ani, "HuoJianYu");
  mDecorations[0].Reset(Under<engine::Armature>(ani, "SeamanFish"));
  mDecorations[1].Reset(Under<engine::Armature>(huo, "StarsStarsAnimation"));
  mDecorations[2].Reset(Under<engine::Armature>(huo, "FlyFishAnimation"));
  mNoData.Reset(Under(ani, "NoData"));
  if (auto* l = Under<widgets::UILabel>(mNoData.Get(), "Label")) l->SetText(Text(TEXT_NODATA));

  mLessRankTime.Reset(Under<widgets::UILabel>(root, "LessRankTime"));
  engine::GameObject* super = Under(root, "SupperScrollView");
  engine::GameObject* scroll = Under(super, "ScrollView");
  mScrollView.Reset(scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr);
  mScrollPanel.Reset(scroll ? scroll->GetComponent<widgets::UIPanel>() : nullptr);
  mWrapper.Reset(Under<widgets::UIRecycleList>(scroll, "Wrapper"));
  engine::GameObject* item = Under(super, "Item");
  mItem.Reset(item);
  // With the component on the template, its clones can carry it too; FillRow adds it to a row that
  // has none.
  if (item && !item->GetComponent<ZR_ToplistWndScrollViewItemData>())
    item->AddComponent<ZR_ToplistWndScrollViewItemData>();
  // The template serves only as a model for rows and is not shown itself.
  if (item) item->SetActive(false);
  if (widgets::UIRecycleList* list = mWrapper.Get(); list && item) {
    // The handler is in place before Init, so rows filled from then on reach FillRow.
    list->mOnFillRow = [this](engine::GameObject& row, int index) { FillRow(row, index); };
    list->mOnClickRow = nullptr;
    list->Init(*item, MAX_ROWS, 0);
  }
  // At 0 OnUpdate leaves the countdown label alone until a refresh brings a time.
  mLessTime = 0;
}

void ToplistWnd::OnDestroy() {
  // The handler captures this window, so it is taken off the list while mWrapper still leads
  // there; after the Reset below the list could no longer be reached.
  if (widgets::UIRecycleList* list = mWrapper.Get()) list->mOnFillRow = nullptr;
  mButtons.clear();
  mSheetItems = {};
  mTopThreeInfos = {};
  mMyInfo = {};
  mLessRankTime.Reset();
  mNoData.Reset();
  mScrollView.Reset();
  mScrollPanel.Reset();
  mWrapper.Reset();
  mItem.Reset();
  mWarheadInfos.clear();
  mTreasureInfos.clear();
  mAnimator.Reset();
  mRootPanel.Reset();
  mDecorations = {};
}

// Puts the window into its empty state: tabs, own line, list and "NoData" stay hidden and the
// podium waits until OnRefresh has data to show.
void ToplistWnd::OnShow() {
  for (SheetItem& sheet : mSheetItems) ShowObj(sheet.mGo, false);
  for (TopThreeInfo& top : mTopThreeInfos) top.SetWait();
  ShowObj(mMyInfo.mGo, false);
  // With 0 FillRow leaves rows untouched, so rows of the last showing are not filled again.
  wrapperType = 0;
  if (widgets::UIRecycleList* list = mWrapper.Get()) list->Resize(0);
  SetListShown(false);
  ShowObj(mNoData, false);
  mStatu = STATU_OPENING;
  mStatuEndTime = Now() + OPENING_SECONDS;
  // Each depth step leaves room for 100 orders. At depth 2 the root gets 200, the list 204 and the
  // decorations 203, 202 and 201.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mRootPanel.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->SetSortingOrder(d + 4);
  for (int i = 0; i < 3; ++i)
    if (engine::Armature* a = mDecorations[i].Get()) a->SetSortingOrder(d + 3 - i);
}

void ToplistWnd::SetListShown(bool shown) {
  if (widgets::UIPanel* p = mScrollPanel.Get()) p->GetGameObject().SetActive(shown);
}

void ToplistWnd::OnRefresh() {
  // Any other kind of message, or none, leaves the window as it is.
  const auto* msg = dynamic_cast<const ToplistWndUpdateMsg*>(refreshMsg());
  if (!msg) return;
  // Pass 0 handles the warhead list and pass 1 the treasure list, each only if its flag is set.
  // Both write to the same widgets, so with both flags set the treasure list would be what
  // remains; the controller sets one at a time.
  for (int pass = 0; pass < 2; ++pass) {
    const bool warhead = pass == 0;
    if (warhead ? !msg->updateWarhead : !msg->updateTreasure) continue;
    for (SheetItem& sheet : mSheetItems) ShowObj(sheet.mGo, true);
    mSheetItems[1].SetSelected(warhead);
    mSheetItems[0].SetSelected(!warhead);
    // The message's vectors never shrink, so mItemNum marks where the valid rows end. After 50
    // rows and then 30, the vector still holds 50 but count is 30. The size guards against a
    // larger mItemNum.
    const int count = warhead ? std::min<int>(msg->mItemNum, static_cast<int>(msg->mWarheadInfos.size()))
                              : std::min<int>(msg->mItemNum, static_cast<int>(msg->mTreasureInfos.size()));
    for (int k = 0; k < 3; ++k) {
      // The podium goes by position in the list, not by the Rank field; places beyond the count
      // wait.
      if (k < count) {
        if (warhead)
          mTopThreeInfos[k].Set(msg->mWarheadInfos[k].UserID, msg->mWarheadInfos[k].Name,
                                msg->mWarheadInfos[k].Icon);
        else
          mTopThreeInfos[k].Set(msg->mTreasureInfos[k].UserID, msg->mTreasureInfos[k].Name,
                                msg->mTreasureInfos[k].Icon);
      } else {
        mTopThreeInfos[k].SetWait();
      }
    }
    // The own line.
    const int myRank = warhead ? msg->mMyWarheadInfo.Rank : msg->mMyTreasureInfo.Rank;
    // Below rank 1 the warhead tab shows a configured text and the treasure tab the constant
    // NOT_RANKED.
    ShowRank(mMyInfo.mRank, mMyInfo.mRankIcon, myRank,
             warhead ? Text(TEXT_NONERANK) : std::string(NOT_RANKED));
    ShowName(mMyInfo.mName.Get(), warhead ? msg->mMyWarheadInfo.Name : msg->mMyTreasureInfo.Name);
    SetSprite(mMyInfo.mIcon, warhead ? msg->mMyWarheadInfo.Icon : msg->mMyTreasureInfo.Icon);
    if (warhead) {
      SetText(mMyInfo.mSheet1Values[0], msg->mMyWarheadInfo.Value1);
      SetText(mMyInfo.mSheet1Values[1], msg->mMyWarheadInfo.Value2);
      SetText(mMyInfo.mSheet1Values[2], msg->mMyWarheadInfo.Value3);
    } else {
      SetText(mMyInfo.mSheet2Value1, msg->mMyTreasureInfo.Value1);
    }
    ShowObj(mMyInfo.mSheet1Data, warhead);
    ShowObj(mMyInfo.mSheet2Data, !warhead);
    ShowObj(mMyInfo.mGo, true);
    if (count < 1) {
      SetListShown(false);
      ShowObj(mNoData, true);
    } else {
      // The spring is stopped before panel and clip offset return to zero together, so the new
      // list starts at its top and not where the last one was scrolled to.
      if (widgets::UIScrollView* view = mScrollView.Get()) view->DisableSpring();
      if (widgets::UIPanel* p = mScrollPanel.Get()) {
        p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
        p->SetClipOffset(engine::Vector2{0, 0});
      }
      // wrapperType and the matching vector are set before Resize, so rows filled from there on
      // already read the new data. The copy is needed because the controller rewrites its message
      // on the next refresh.
      wrapperType = warhead ? 1 : 2;
      if (warhead)
        mWarheadInfos.assign(msg->mWarheadInfos.begin(), msg->mWarheadInfos.begin() + count);
      else
        mTreasureInfos.assign(msg->mTreasureInfos.begin(), msg->mTreasureInfos.begin() + count);
      SetListShown(true);
      ShowObj(mNoData, false);
      // The list was set up for MAX_ROWS, so 130 entries still show 100 rows.
      if (widgets::UIRecycleList* list = mWrapper.Get()) list->Resize(std::min(count, MAX_ROWS));
    }
    // The seconds left and the moment they were true belong together: OnUpdate subtracts the time
    // passed since then.
    mLessTime = msg->mLessRankTime;
    mRecordLessTime = Now();
  }
}

void ToplistWnd::OnUpdate() {
  // Time alone ends both states; the animation is not asked whether it has finished. The scale is
  // then set to 1, whatever value it was left at.
  if ((mStatu == STATU_OPENING || mStatu == STATU_CHANGING) && Now() >= mStatuEndTime) {
    mStatu = STATU_READY;
    if (engine::GameObject* root = wndNode()) root->SetLocalScale(engine::Vector3{1, 1, 1});
  }
  if (mLessTime > 0) {
    // The cast drops fractions, so the label changes on whole seconds. With 754 seconds left at
    // the refresh and 100.8 passed, elapsed is 100 and remaining 654, shown as "00:10:54". The
    // lower limit of 0 holds it at "00:00:00" when time is up.
    const std::int64_t elapsed = static_cast<std::int64_t>(Now() - mRecordLessTime);
    const std::int64_t remaining = std::max<std::int64_t>(0, mLessTime - elapsed);
    SetText(mLessRankTime,
            engine::StringFormat::Format("{0:D2}:{1:D2}:{2:D2}",
                                         {remaining / 3600, (remaining / 60) % 60, remaining % 60}));
  }
}

void ToplistWnd::OnClickSheet(int tab) {
  if (mStatu != STATU_READY) return;
  // The tab marks switch at once, while rows and podium keep the old list until the next refresh.
  mSheetItems[tab].SetSelected(true);
  // With two tabs, 1 - tab is the other one.
  mSheetItems[1 - tab].SetSelected(false);
  mStatu = STATU_CHANGING;
  mStatuEndTime = Now() + CHANGING_SECONDS;
  // The clip names count from 1, so tab 0 plays "Sheet1Change".
  if (engine::Animator* a = mAnimator.Get())
    a->Play(engine::StringFormat::Format("Sheet{0}Change", {tab + 1}), 0, 0);
  // The list type is sent, not the tab index: tab 0 sends 2 (Treasure) and tab 1 sends 1
  // (Warhead).
  Send(BUTTON_SHEET,
       tab == 0 ? static_cast<int>(EToplistType::Treasure) : static_cast<int>(EToplistType::Warhead));
}

void ToplistWnd::FillRow(engine::GameObject& row, int index) {
  ZR_ToplistWndScrollViewItemData* data = row.GetComponent<ZR_ToplistWndScrollViewItemData>();
  if (!data) data = &row.AddComponent<ZR_ToplistWndScrollViewItemData>();
  // 2 stands for the treasure rows and 1 for the warhead rows. An index outside the chosen vector
  // leaves the row as it was.
  if (wrapperType == 2 && index >= 0 && index < static_cast<int>(mTreasureInfos.size()))
    data->Set(mTreasureInfos[index]);
  else if (wrapperType == 1 && index >= 0 && index < static_cast<int>(mWarheadInfos.size()))
    data->Set(mWarheadInfos[index]);
}

void ToplistWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  // The message is shared, so an id left by a click on the podium would otherwise travel on with
  // this command.
  mNotifyMsg.arg3.reset();
  SendMessage(&mNotifyMsg);
}
