/*
 * Builds the three entry cards once, in OnInit: it binds the buttons, then fills the requirement
 * labels from the table rows. A click opens nothing here; it goes through Notify, which sends a
 * command number for another object to act on. Card texts start from hidden labels and switch on
 * just those with a need to print, one need in the centre label or two in the paired labels.
 * Layout lookups pass null along, so a missing card or label leaves its text out and the rest
 * still fills.
 */
#include "lobby/rooms/BulletFieldRoomWnd.h"

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "widgets/UILabel.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::BulletFieldRoomWnd);

// --- the layout's names ---
constexpr const char* BACK_BTN = "BackBtn";
constexpr const char* ITEM1 = "Item1";
constexpr const char* ITEM2 = "Item2";
constexpr const char* ITEM3 = "Item3";
constexpr const char* BUTTON = "Button";
constexpr const char* MORE_BTN = "Rewards/MoreBtn";
constexpr const char* ENTRY_DESC = "Button/JingBiPaoDengJi";
constexpr const char* COIN_LIMIT_DESC = "CoinLimitDesc";
constexpr const char* CANNON_LEVEL_DESC = "CannonLevelDesc";
constexpr const char* SINGLE_DESC = "SingleDesc";

struct EntryLabels {
  widgets::UILabel* coinLimit = nullptr;
  widgets::UILabel* cannonLevel = nullptr;
  widgets::UILabel* single = nullptr;
};

widgets::UILabel* LabelAt(engine::GameObject* parent, const char* name) {
  engine::GameObject* go = parent ? parent->Find(name) : nullptr;
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

// The card's three labels, all hidden.
EntryLabels HiddenLabels(engine::GameObject* card) {
  // A null card or a missing description node gives three null labels, which ShowText later skips.
  engine::GameObject* desc = card ? card->Find(ENTRY_DESC) : nullptr;
  EntryLabels labels{LabelAt(desc, COIN_LIMIT_DESC), LabelAt(desc, CANNON_LEVEL_DESC),
                     LabelAt(desc, SINGLE_DESC)};
  for (widgets::UILabel* label : {labels.coinLimit, labels.cannonLevel, labels.single})
    if (label) label->GetGameObject().SetActive(false);
  return labels;
}

// The label is switched on even for an empty text, so a missing table text shows as a blank label.
void ShowText(widgets::UILabel* label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  label->GetGameObject().SetActive(true);
}

// A table text with one value; empty when the text is missing.
std::string TextWith(int textID, const std::string& value) {
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(textID);
  return pattern ? engine::StringFormat::Format(*pattern, {value}) : std::string();
}

}  // namespace

// --- BulletFieldRoomWndUpdateMsg ---

BulletFieldRoomWndUpdateMsg::BulletFieldRoomWndUpdateMsg() {
  // Shares its major with the window's own click messages; cmd tells the two apart.
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- BulletFieldRoomWnd ---

BulletFieldRoomWnd::BulletFieldRoomWnd() : Window("BulletFieldRoomWnd", EWindowId::BulletFieldRoomWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void BulletFieldRoomWnd::OnInit() {
  engine::GameObject* back = Child(BACK_BTN);
  // The clickable object is a child with the same name as its parent; the outer one serves when
  // there is no inner one.
  engine::GameObject* backBtn = back ? Child(BACK_BTN, back, false) : nullptr;
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_CLOSE); }, backBtn ? backBtn : back, true);
  engine::GameObject* item1 = Child(ITEM1);
  engine::GameObject* item2 = Child(ITEM2);
  engine::GameObject* item3 = Child(ITEM3);
  const auto button = [this](engine::GameObject* go, int cmd) {
    // cmd is captured by value because the handler runs long after this call has returned.
    return SetupClickButton([this, cmd](engine::GameObject&) { Notify(cmd); }, go, true);
  };
  mButtons[0] = button(item1 ? item1->Find(BUTTON) : nullptr, BUTTON_MAGICGOLDGROUND);
  mButtons[1] = button(item2 ? item2->Find(BUTTON) : nullptr, BUTTON_PEARLGROUND);
  // Slots 0 to 2 hold the entries and 3 and 4 the showcases, so the slot order differs from the
  // command order: slot 2 sends 7, slot 3 sends 5.
  mButtons[2] = button(item3 ? item3->Find(BUTTON) : nullptr, BUTTON_PEARLSMALLGAME);
  mButtons[3] = button(item1 ? item1->Find(MORE_BTN) : nullptr, BUTTON_MAGICGOLDGROUND_MORE);
  mButtons[4] = button(item2 ? item2->Find(MORE_BTN) : nullptr, BUTTON_PEARLGROUND_MORE);
  FillGroundTexts(item1, 11, false);
  FillGroundTexts(item2, 21, true);
  FillSmallGameTexts(item3);
}

void BulletFieldRoomWnd::OnDestroy() {
  mCloseBtn.reset();
  for (auto& b : mButtons) b.reset();
}

void BulletFieldRoomWnd::Notify(int cmd) {
  // One message object is reused for every click: the constructor set its major, and each click
  // overwrites the previous cmd.
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

// Needs are tried in the order cannon level, item, VIP. Only an item need is printed beside a
// cannon level; the VIP text appears when neither of the others is set. With NeedCannonLV 5 and
// 300 of an item, the item fills coinLimit and the bet cannonLevel; with 0 items the bet moves to
// single.
void BulletFieldRoomWnd::FillGroundTexts(engine::GameObject* card, int groundID, bool betWithCommas) {
  const EntryLabels labels = HiddenLabels(card);
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
  // The labels are already hidden here, so an unknown ground leaves the card without requirement
  // text.
  if (!row) return;
  const bool needItem = row->NeedItemType >= 1 && row->NeedItemNum >= 1;
  const std::string items = GLOBAL::NumToShowString(row->NeedItemNum);
  if (row->NeedCannonLV >= 1) {
    // The card prints the coin value looked up for the level, not the level number itself.
    const std::int64_t bet = ZR_CannonLevelConfigManager::Instance().GetCoin(row->NeedCannonLV);
    const std::string betText =
        TextWith(TEXT_CANNON_LEVEL, betWithCommas ? GLOBAL::NumToShowString(bet) : std::to_string(bet));
    if (needItem) {
      ShowText(labels.coinLimit, TextWith(TEXT_ITEM_NUM, items));
      ShowText(labels.cannonLevel, betText);
    } else {
      ShowText(labels.single, betText);
    }
  } else if (row->NeedItemType > 0 && row->NeedItemNum > 0) {
    ShowText(labels.single, TextWith(TEXT_ITEM_NUM, items));
  } else if (row->NeedVIPLV > 0) {
    ShowText(labels.single, TextWith(TEXT_VIP_LEVEL, std::to_string(row->NeedVIPLV)));
  }
}

void BulletFieldRoomWnd::FillSmallGameTexts(engine::GameObject* card) {
  const EntryLabels labels = HiddenLabels(card);
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  const std::string pearls = TextWith(TEXT_PEARL_NUM, GLOBAL::NumToShowString(c->PearlSmallGamePearlLimit));
  const std::string vip = TextWith(TEXT_VIP_LEVEL, std::to_string(c->PearlSmallGameVIPLimit));
  // A limit below 1 means no requirement: pearls 500 with VIP 0 prints the pearl text alone in
  // single, and two zeros leave all three labels hidden.
  const bool pearlLimit = c->PearlSmallGamePearlLimit >= 1, vipLimit = c->PearlSmallGameVIPLimit >= 1;
  if (pearlLimit && vipLimit) {
    ShowText(labels.coinLimit, pearls);
    ShowText(labels.cannonLevel, vip);
  } else if (pearlLimit) {
    ShowText(labels.single, pearls);
  } else if (vipLimit) {
    ShowText(labels.single, vip);
  }
}
