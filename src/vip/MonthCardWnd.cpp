/*
 * Shows the month card: its six daily rewards, gold totals, price and whether the card is active.
 * The reward and price texts are filled once in OnInit from the config tables, while the remaining
 * days and the active state come with update messages in OnRefresh. mStatu guards the buttons: 1
 * while opening, 2 when ready, 3 once closing has begun. OnShow starts the opening, OnUpdate ends
 * it after OPEN_SECONDS, and taps in any other state than 2 are ignored.
 */
#include "vip/MonthCardWnd.h"

#include <string>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::MonthCardWnd);
// Id of the text used as the format of a slot's count; the shown number is its single argument.
constexpr int STRING_ITEM_NUM = 1611;
constexpr std::int64_t LAKH = 100000;

engine::GameObject* Under(engine::GameObject* parent, const char* name) {
  // A null parent yields null, so nested lookups through a missing node end in an empty reference
  // that the setters skip.
  return parent ? Panel::FindChildObj(name, parent, false) : nullptr;
}

template <class T>
T* Under(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = Under(parent, name);
  return go ? go->GetComponent<T>() : nullptr;
}

void SetText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

MonthCardWndUpdateMsg::MonthCardWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- a reward slot ---

void MonthCardWnd::ItemInfo::Init(engine::GameObject* go) {
  mGO.Reset(go);
  mIcon.Reset(Under<widgets::UISprite>(go, "Icon"));
  mNum.Reset(Under<widgets::UILabel>(go, "Num"));
}

// If the count's format text is missing, the label becomes empty instead of failing. The slot is
// switched on last, after its icon and count are set.
void MonthCardWnd::ItemInfo::Set(int itemType, std::int64_t itemNum) {
  mID = itemType;
  if (widgets::UISprite* s = mIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
  SetText(mNum.Get(),
          engine::StringFormat::Format(
              ZR_StringCfgManager::Instance().GetContent(STRING_ITEM_NUM).value_or(std::string()),
              {GLOBAL::NumToShowString(itemNum)}));
  if (engine::GameObject* g = mGO.Get()) g->SetActive(true);
}

void MonthCardWnd::ItemInfo::Destroy() {
  mGO.Reset();
  mIcon.Reset();
  mNum.Reset();
}

// --- the window ---

std::string MonthCardWnd::LakhText(std::int64_t gold) {
  // Converts gold to lakhs with a fraction, so 250000 becomes 2.5. The division is in float, which
  // holds whole numbers exactly just up to 16777216; larger amounts may be rounded a little.
  return engine::StringFormat::Format("{0}", static_cast<float>(gold) / static_cast<float>(LAKH));
}

MonthCardWnd::MonthCardWnd() : Window("MonthCardWnd", EWindowId::MonthCardWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void MonthCardWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(root ? root->GetComponent<engine::Animator>() : nullptr);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Under(root, "AniObj");
  engine::GameObject* active = Under(ani, "Activated");
  mActivated.Reset(active);
  mLessDay.Reset(Under<widgets::UILabel>(active, "LessDay"));
  mUnActivated.Reset(Under(ani, "UnActivated"));
  SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, Under(ani, "CloseBtn"), true);
  SetupClickButton([this](engine::GameObject&) { OnClickBuy(); }, Under(ani, "BuyBtn"), true);
  engine::GameObject* rewards = Under(ani, "Rewards");
  // Slots are named from "Item0" to "Item5", and slot k shows the table's day reward k + 1.
  for (int k = 0; k < 6; ++k)
    mItemInfos[static_cast<std::size_t>(k)].Init(Under(rewards, ("Item" + std::to_string(k)).c_str()));
  mResetDepth3.Reset(Under<engine::Armature>(Under(ani, "Cartoon"), "0SharkAndLittleFish"));
  mResetDepth4.Reset(Under<engine::Armature>(ani, "jingbidong1"));
  // Must stay last: it writes into the reward slots and the UnActivated node resolved above.
  FillFromConfig(ani);
}

void MonthCardWnd::FillFromConfig(engine::GameObject* ani) {
  const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const();
  // Without the config row the slots and labels stay as the layout has them; the window still
  // opens.
  if (!row) {
    GLOBAL::LogError("ZR_MonthCardConfig Not Found!ID:1");
    return;
  }
  const std::pair<int, std::int64_t> rewards[6] = {
      {row->DayReward1ItemType, row->DayReward1ItemNum}, {row->DayReward2ItemType, row->DayReward2ItemNum},
      {row->DayReward3ItemType, row->DayReward3ItemNum}, {row->DayReward4ItemType, row->DayReward4ItemNum},
      {row->DayReward5ItemType, row->DayReward5ItemNum}, {row->DayReward6ItemType, row->DayReward6ItemNum}};
  std::int64_t dayGold = 0;
  for (int k = 0; k < 6; ++k) {
    const auto& [type, num] = rewards[k];
    mItemInfos[static_cast<std::size_t>(k)].Set(type, num);
    // Sums the gold of one day across the six slots; other item types and amounts of 0 or less add
    // nothing.
    if (type == static_cast<int>(EItemType::Gold) && num > 0) dayGold += num;
  }
  // G is the daily gold over the whole validity, R the amount of rebuy reward 1. With 30 days,
  // 100000 gold a day and R = 500000, G is 3000000: GoldCanGet shows 5, TotalGoldCanGet 35, and
  // the three WayPayTips labels 65, 35 and 30. The cast makes the product 64 bits wide.
  const std::int64_t G = static_cast<std::int64_t>(row->ValidDay) * dayGold;
  const std::int64_t R = row->RebuyReward1ItemNum;
  engine::GameObject* tips = Under(ani, "ExternTips");
  SetText(Under<widgets::UILabel>(Under(tips, "GoldCanGet"), "Label1"), LakhText(R));
  SetText(Under<widgets::UILabel>(Under(tips, "TotalGoldCanGet"), "Label1"), LakhText(R + G));
  engine::GameObject* way = Under(tips, "WayPayTips");
  SetText(Under<widgets::UILabel>(way, "Label1"), LakhText(R + 2 * G));
  SetText(Under<widgets::UILabel>(way, "Label2"), LakhText(R + G));
  SetText(Under<widgets::UILabel>(way, "Label3"), LakhText(G));
  const ZR_PayBaseConfig* pay = ZR_PayBaseConfigManager::Instance().GetItem(row->PayID);
  engine::GameObject* inactive = mUnActivated.Get();
  // A missing pay row shows the price as 0 and does not stop the remaining label.
  SetText(Under<widgets::UILabel>(inactive, "Label1"), GLOBAL::NumToShowString(pay ? pay->Price / 100 : 0));
  SetText(Under<widgets::UILabel>(inactive, "Label3"), engine::StringFormat::Format("{0}", row->ValidDay));
}

void MonthCardWnd::OnDestroy() {
  for (ItemInfo& item : mItemInfos) item.Destroy();
  mWndAniCon.Reset();
  mResetDepth1.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mActivated.Reset();
  mUnActivated.Reset();
  mLessDay.Reset();
}

void MonthCardWnd::OnShow() {
  // Leaves a hundred sorting steps per window depth: at depth 4 the panel gets 400 and the two
  // animations 402 and 403, so they draw above it in a fixed order.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (engine::Armature* a = mResetDepth3.Get()) a->SetSortingOrder(base + 2);
  if (engine::Armature* a = mResetDepth4.Get()) a->SetSortingOrder(base + 3);
  mStatu = 1;
  // The opening is timed by the clock, not by an event from the animation, so OnUpdate has to run
  // for the buttons to become usable.
  mStatuEndTime = Now() + OPEN_SECONDS;
}

void MonthCardWnd::OnUpdate() {
  if (mStatu != 1 || Now() < mStatuEndTime) return;
  // Puts the root at its exact resting place and size when the opening time is over, wherever the
  // animation left it.
  if (engine::GameObject* root = wndNode()) {
    root->SetLocalPosition({0, 0, 0});
    root->SetLocalScale({1, 1, 1});
  }
  mStatu = 2;
}

void MonthCardWnd::OnRefresh() {
  auto* msg = dynamic_cast<MonthCardWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  // The text is written even when the card is inactive; the label sits under the Activated node,
  // which the next lines switch opposite to UnActivated.
  SetText(mLessDay.Get(), msg->mLessDays);
  if (engine::GameObject* g = mActivated.Get()) g->SetActive(msg->mIsActivated);
  if (engine::GameObject* g = mUnActivated.Get()) g->SetActive(!msg->mIsActivated);
}

void MonthCardWnd::OnClickClose() {
  if (mStatu != 2) return;
  // Set before the message goes out, so a second tap on close, or a tap on buy, no longer passes
  // the state check.
  mStatu = 3;
  mNotifyMsg.cmd = BUTTON_START_CLOSE;
  SendMessage(&mNotifyMsg);
}

void MonthCardWnd::OnClickBuy() {
  // Buying leaves the state at 2, so the window stays usable and a further tap sends another
  // message.
  if (mStatu != 2) return;
  mNotifyMsg.cmd = BUTTON_BUY;
  SendMessage(&mNotifyMsg);
}

// Plays the animation without touching mStatu, so the buttons keep responding meanwhile.
void MonthCardWnd::PlayBuyAnimation() {
  if (engine::Animator* a = mWndAniCon.Get()) a->Play(BUY_ANIMATION);
}
