/*
 * Wires a window with a close button and two entry buttons, and prints entry needs on the two
 * cards. The constructor fixes the message major, OnInit binds each button to Notify with its own
 * command, and Notify sends the one shared message, so decisions are left to whoever handles that
 * major. The card texts are worked out once in OnInit from the constant table, and later changes
 * to the table do not reach them until OnInit runs again.
 */
#include "lobby/rooms/SmallGameRoomWnd.h"

#include <optional>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "engine/StringFormat.h"
#include "widgets/UILabel.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SmallGameRoomWnd);

// --- the layout's names ---
constexpr const char* BACK_BTN = "BackBtn";
constexpr const char* ITEM1 = "Item1";
constexpr const char* ITEM2 = "Item2";
constexpr const char* BUTTON = "Button";
constexpr const char* ENTRY_DESC = "Button/JingBiPaoDengJi";
constexpr const char* COIN_LIMIT_DESC = "CoinLimitDesc";
constexpr const char* CANNON_LEVEL_DESC = "CannonLevelDesc";
constexpr const char* SINGLE_DESC = "SingleDesc";

// A missing parent, child or label is skipped silently, so a layout without one of the texts still
// opens.
void SetText(engine::GameObject* parent, const char* name, const std::string& text) {
  engine::GameObject* go = parent ? parent->Find(name) : nullptr;
  if (widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->SetText(text);
}

// An unknown text id gives an empty string, which blanks the label instead of leaving its layout
// text.
std::string TextWith(int textID, const std::string& value) {
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(textID);
  return pattern ? engine::StringFormat::Format(*pattern, {value}) : std::string();
}

}  // namespace

SmallGameRoomWnd::SmallGameRoomWnd() : Window("SmallGameRoomWnd", EWindowId::SmallGameRoomWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void SmallGameRoomWnd::OnInit() {
  engine::GameObject* back = Child(BACK_BTN);
  // The clickable object is a child with the same name as its holder; the holder itself serves
  // when there is no such child.
  engine::GameObject* backBtn = back ? Child(BACK_BTN, back, false) : nullptr;
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_CLOSE); }, backBtn ? backBtn : back, true);
  engine::GameObject* item1 = Child(ITEM1);
  engine::GameObject* item2 = Child(ITEM2);
  mItemBtns[0] = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_ITEM1); },
                                  item1 ? item1->Find(BUTTON) : nullptr, true);
  mItemBtns[1] = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_ITEM2); },
                                  item2 ? item2->Find(BUTTON) : nullptr, true);
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  FillTexts(item1, c->GemMazeGoldLimit, c->GemMazeCannonLevelLimit);
  FillTexts(item2, c->KingKongGoldLimit, c->KingKongCannonLevelLimit);
}

void SmallGameRoomWnd::OnDestroy() {
  mCloseBtn.reset();
  for (auto& b : mItemBtns) b.reset();
}

void SmallGameRoomWnd::Notify(int cmd) {
  // The same message object is reused for each press, so a receiver that keeps the pointer sees
  // cmd change at the next one.
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

void SmallGameRoomWnd::FillTexts(engine::GameObject* card, std::int64_t G, int L) {
  engine::GameObject* desc = card ? card->Find(ENTRY_DESC) : nullptr;
  // Kept as a lambda so that the bet is looked up only in the branches that print a cannon need.
  const auto bet = [L] { return std::to_string(ZR_CannonLevelConfigManager::Instance().GetCoin(L)); };
  // Two needs use the paired labels, one need uses the single label, and unused labels are
  // emptied. With G = 5000 and L = 1 only SingleDesc is filled, with the gold text; with G = 0 and
  // L = 5 it gets the bet of level 5.
  if (G >= 1 && L >= 2) {
    SetText(desc, COIN_LIMIT_DESC, TextWith(TEXT_GOLD_NUM, GLOBAL::NumToShowString(G)));
    SetText(desc, CANNON_LEVEL_DESC, TextWith(TEXT_CANNON_LEVEL, bet()));
    SetText(desc, SINGLE_DESC, std::string());
    return;
  }
  SetText(desc, COIN_LIMIT_DESC, std::string());
  SetText(desc, CANNON_LEVEL_DESC, std::string());
  if (G >= 1)
    SetText(desc, SINGLE_DESC, TextWith(TEXT_GOLD_NUM, GLOBAL::NumToShowString(G)));
  else if (L > 1)
    SetText(desc, SINGLE_DESC, TextWith(TEXT_CANNON_LEVEL, bet()));
  else
    SetText(desc, SINGLE_DESC, std::string());
}
