/*
 * Runs a pop-up of clickable faces with six choosers, of which one at most is opened at a time:
 * indexes 0 to 3 hold thrown faces, 4 and 5 chat faces. OnInit binds the items, OnRefresh opens a
 * chooser or restarts its countdown from a message, and OnUpdate drives both the timed closing and
 * the countdowns. The window's mStatu goes from 0 to 1 to 2 and back to 0, while each item keeps a
 * separate mStatu for its own countdown. A click is reported to the controller, which decides
 * whether the face is sent.
 */
#include "roomui/GroundFaceChooseWnd.h"

#include <cmath>

#include "foundation/GameEntry.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundFaceConfig.h"
#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "lobby/BackgroundWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::GroundFaceChooseWnd);

constexpr const char* ZONE = "Zone__";
constexpr const char* BG = "Bg";
constexpr const char* SCROLL_VIEW = "ScrollView";
constexpr const char* GRID = "Grid";
constexpr const char* ITEM = "Item";
constexpr const char* COVER1 = "Cover1";
constexpr const char* COVER2 = "Cover2";
constexpr const char* LABEL1 = "Label1";
constexpr const char* LABEL = "Label";
constexpr const char* ICON = "Icon";

engine::GameObject* Under(engine::GameObject* parent, const char* name) {
  return parent ? Panel::FindChildObj(name, parent, true) : nullptr;
}

template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Server time in milliseconds, or 0 while there is no GameEntry.
std::int64_t ServerNow() {
  GameEntry* main = GameEntry::Instance();
  return main ? main->ServerTimeStamp() : 0;
}

}  // namespace

GroundFaceChooseWndUpdateMsg::GroundFaceChooseWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

std::string GroundFaceChooseWnd::FaceIcon(int faceID, bool festival) {
  // Ids 100 to 103 index the tables from 0, and the two tables are ordered differently: 100 is
  // Type2Icon2 in the plain set but FestivalEmoji_Type2Icon1 in the festival set. Another id goes
  // into the name as it is, so 7 gives type1icon7.
  if (faceID >= 100 && faceID <= 103) {
    static constexpr const char* PLAIN[] = {"Type2Icon2", "Type2Icon3", "Type2Icon4", "Type2Icon1"};
    static constexpr const char* FESTIVAL[] = {"FestivalEmoji_Type2Icon1", "FestivalEmoji_Type2Icon2",
                                               "FestivalEmoji_Type2Icon3", "FestivalEmoji_Type2Icon4"};
    return (festival ? FESTIVAL : PLAIN)[faceID - 100];
  }
  return "type1icon" + std::to_string(faceID);
}

// --- ItemInfo ---

void GroundFaceChooseWnd::ItemInfo::Init(engine::GameObject* go, int faceID, int vipLevelLimit, float coolTime,
                                         bool festival) {
  mGo.Reset(go);
  mID = faceID;
  mVIPLevelLimit = vipLevelLimit;
  mCoolTime = coolTime;
  engine::GameObject* cover1 = Under(go, COVER1);
  engine::GameObject* cover2 = Under(go, COVER2);
  mCover1.Reset(cover1);
  mCover1Label1.Reset(Under<widgets::UILabel>(cover1, LABEL1));
  mCover2.Reset(cover2 ? cover2->GetComponent<widgets::UISprite>() : nullptr);
  mCover2Label.Reset(Under<widgets::UILabel>(cover2, LABEL));
  if (widgets::UILabel* l = mCover1Label1.Get()) l->SetText("VIP" + std::to_string(vipLevelLimit));
  if (auto* icon = Under<widgets::UISprite>(go, ICON)) icon->SetSpriteName(FaceIcon(faceID, festival));
  mStatu = 0;
}

// Starts or restarts the countdown. The lock cover is on below the limit: with a limit of 3, level
// 2 sees it and level 3 does not. The end time must be set before RefreshCover2 reads it, and a
// time already past moves the item straight on to state 2.
void GroundFaceChooseWnd::ItemInfo::Show(int curVIPLevel, std::int64_t endTimestamp) {
  SetActive(mCover1, curVIPLevel < mVIPLevelLimit);
  mStatu = 1;
  mEndTimestamp = endTimestamp;
  RefreshCover2();
}

void GroundFaceChooseWnd::ItemInfo::RefreshCover2() {
  widgets::UISprite* cover = mCover2.Get();
  const std::int64_t now = ServerNow();
  if (now < mEndTimestamp) {
    // The remainder is in seconds: 2500 ms left with a cool time of 5 gives the label 3 and a fill
    // of 0.5. Rounding up keeps the label from reading 0 while the cover is still on.
    const double r = static_cast<double>(mEndTimestamp - now) / 1000.0;
    if (widgets::UILabel* l = mCover2Label.Get())
      l->SetText("[b]" + std::to_string(static_cast<std::int64_t>(std::ceil(r))) + "[/b]");
    if (cover) {
      // With a cool time of zero or less there is no ratio to take, so the cover is drawn full.
      cover->SetFillAmount(mCoolTime > 0 ? static_cast<float>(r / mCoolTime) : 1.0f);
      cover->GetGameObject().SetActive(true);
    }
    return;
  }
  if (cover) cover->GetGameObject().SetActive(false);
  // State 2 stops OnUpdate from refreshing this item until the next Show.
  mStatu = 2;
}

// --- the window ---

GroundFaceChooseWnd::GroundFaceChooseWnd() : Window("GroundFaceChooseWnd", EWindowId::GroundFaceChooseWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void GroundFaceChooseWnd::BindItem(Chooser& chooser, engine::GameObject* go, int faceID, float coolTime,
                                   bool festival) {
  if (!go) return;
  // A face without a table row gets limit 0, so its lock stays off for level 0 and above.
  const ZR_GroundFaceConfig* row = ZR_GroundFaceConfigManager::Instance().GetItem(faceID);
  auto item = std::make_unique<ItemInfo>();
  item->Init(go, faceID, row ? row->VIPLevelLimit : 0, coolTime, festival);
  item->mButton = SetupClickButton([this](engine::GameObject& pressed) { OnItemClick(pressed); }, go, true);
  chooser.mItems.push_back(std::move(item));
}

void GroundFaceChooseWnd::OnInit() {
  if (engine::GameObject* zone = Child(ZONE))
    widgets::UIEventListener::Get(*zone).mOnPress = [this](engine::GameObject&, bool pressed) {
      OnZonePress(pressed);
    };
  const float coolTime = static_cast<float>(ZR_ConstantConfigManager::Instance().Const()->GroundFaceCoolTime);
  const bool festival = BackgroundWnd::IS_SHOW_FESTIVALEFFECT;
  for (int i = 0; i < CHOOSER_COUNT; ++i) {
    Chooser& c = mAniMoves[i];
    // Clearing first keeps a repeated OnInit from adding the items twice.
    c.mItems.clear();
    engine::GameObject* go = Child("AniMove" + std::to_string(i + 1));
    c.mGo.Reset(go);
    c.mAnimator.Reset(go ? go->GetComponent<engine::Animator>() : nullptr);
  }
  // The four thrown-face choosers offer the same faces: Item1 to Item4 take the ids from
  // TYPE2_STARTID upwards.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* bg = Under(mAniMoves[i].mGo.Get(), BG);
    for (int k = 0; k < 4; ++k)
      BindItem(mAniMoves[i], bg ? Child("Item" + std::to_string(k + 1), bg) : nullptr,
               ZR_GroundFaceConfigManager::TYPE2_STARTID + k, coolTime, festival);
  }
  // Counts chat faces with consecutive ids. The first gap ends the count, so rows behind it are
  // not offered, and MAX_CHAT_FACES is the ceiling.
  int count = 0;
  while (count < MAX_CHAT_FACES &&
         ZR_GroundFaceConfigManager::Instance().GetItem(ZR_GroundFaceConfigManager::TYPE1_STARTID + count))
    ++count;
  for (int i = 4; i < CHOOSER_COUNT && count >= 1; ++i) {
    engine::GameObject* grid = Under(Under(Under(mAniMoves[i].mGo.Get(), BG), SCROLL_VIEW), GRID);
    engine::GameObject* first = Under(grid, ITEM);
    if (!first) continue;
    // The layout's single chat item serves face 1 and is the pattern for the copies. Copy k shifts
    // by 94 per step along x, so face 3 (k = 2) sits 188 from the first.
    const engine::Vector3 p = first->GetLocalPosition();
    BindItem(mAniMoves[i], first, 1, coolTime, festival);
    for (int k = 1; k < count; ++k) {
      engine::GameObject& copy = engine::Instantiate(*first, first->GetParent(), false);
      copy.SetLocalScale(first->GetLocalScale());
      copy.SetLocalPosition({p.x + CHAT_FACE_SPACING * static_cast<float>(k), p.y, p.z});
      BindItem(mAniMoves[i], &copy, k + 1, coolTime, festival);
    }
  }
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mResetDepth2.Reset(Under<widgets::UIPanel>(Under(mAniMoves[4].mGo.Get(), BG), SCROLL_VIEW));
  mResetDepth3.Reset(Under<widgets::UIPanel>(Under(mAniMoves[5].mGo.Get(), BG), SCROLL_VIEW));
}

void GroundFaceChooseWnd::OnDestroy() {
  // Assigning an empty chooser destroys its items and with them their hold on the buttons.
  for (Chooser& c : mAniMoves) c = Chooser{};
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
}

void GroundFaceChooseWnd::OnShow() {
  // With the window and its items at 0, OnUpdate starts no closing and refreshes no countdown
  // until OnRefresh opens a chooser.
  mStatu = 0;
  for (Chooser& c : mAniMoves) {
    SetActive(c.mGo, false);
    for (auto& item : c.mItems) item->mStatu = 0;
  }
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 2);
}

void GroundFaceChooseWnd::OnRefresh() {
  const auto* msg = dynamic_cast<const GroundFaceChooseWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  // The cool time is in seconds and the timestamps in milliseconds: a last send at 10000 with a
  // cool time of 5 ends at 15000.
  const std::int64_t end =
      msg->mLastSendTimestamp +
      static_cast<std::int64_t>(ZR_ConstantConfigManager::Instance().Const()->GroundFaceCoolTime) * 1000;
  const int v = PlayerDataGLOBAL::VIPLevel();
  // Turns the seat index of an opening message into a chooser. Indexes 0 and 1 switch to the chat
  // choosers 4 and 5 when mIsMe is set, 2 and 3 ignore the flag, and other values open nothing.
  auto chooserOf = [&](int index) -> int {
    switch (index) {
      case 0: return msg->mIsMe ? 4 : 0;
      case 1: return msg->mIsMe ? 5 : 1;
      case 2: return 2;
      case 3: return 3;
      default: return -1;
    }
  };
  if (msg->update) {
    for (Chooser& c : mAniMoves) SetActive(c.mGo, false);
    const int pick = chooserOf(msg->mPlayerIndex);
    if (pick >= 0) {
      SetActive(mAniMoves[pick].mGo, true);
      for (auto& item : mAniMoves[pick].mItems) item->Show(v, end);
    }
    // The open timer starts even when no chooser matched, so the window still closes itself after
    // OPEN_TIME.
    mStatu = 1;
    mStatuEndTime = engine::Time::time() + OPEN_TIME;
  }
  if (msg->updateSendSuccess) {
    // The send names the chooser itself: 0..3 the thrown faces, 4 and 5 the chat faces.
    const int used = msg->mPlayerIndex;
    if (used >= 0 && used < CHOOSER_COUNT)
      for (auto& item : mAniMoves[used].mItems) item->Show(v, end);
  }
}

// Plays the close animation and gives it CLOSE_TIME, half a second, before OnUpdate reports the
// close. Presses and clicks are ignored meanwhile, because their handlers require state 1.
void GroundFaceChooseWnd::StartClose() {
  mStatu = 2;
  mStatuEndTime = engine::Time::time() + CLOSE_TIME;
  for (Chooser& c : mAniMoves)
    if (engine::Animator* a = c.mAnimator.Get()) a->Play(CLOSE_STATE);
}

void GroundFaceChooseWnd::OnUpdate() {
  const double now = engine::Time::time();
  if (mStatu == 1 && now >= mStatuEndTime) {
    StartClose();
  } else if (mStatu == 2 && now >= mStatuEndTime) {
    // The state returns to 0 before the message goes out, so one closing is reported once. The
    // return skips the countdowns, since the controller answers by hiding the window.
    mStatu = 0;
    mNotifyMsg.cmd = BUTTON_CLOSE;
    SendMessage(&mNotifyMsg);
    return;
  }
  // Countdowns keep running while the chooser is closing, too.
  for (Chooser& c : mAniMoves)
    for (auto& item : c.mItems)
      if (item->mStatu == 1) item->RefreshCover2();
}

void GroundFaceChooseWnd::OnZonePress(bool pressed) {
  if (pressed && mStatu == 1) StartClose();
}

void GroundFaceChooseWnd::OnItemClick(engine::GameObject& go) {
  if (mStatu != 1) return;
  for (int i = 0; i < CHOOSER_COUNT; ++i) {
    for (auto& item : mAniMoves[i].mItems) {
      // The pressed object identifies the item. Its chooser index and face id travel as arg1 and
      // arg2, and the index tells the controller which seat a thrown face is meant for.
      if (item->mGo.Get() != &go) continue;
      mNotifyMsg.cmd = BUTTON_ITEMINFO;
      mNotifyMsg.arg1 = i;
      mNotifyMsg.arg2 = item->mID;
      SendMessage(&mNotifyMsg);
      // Closing starts whatever became of the click, even when the VIP level or the cool-down held
      // the face back.
      StartClose();
      return;
    }
  }
}
