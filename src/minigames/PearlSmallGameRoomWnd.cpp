/*
 * Binds the chooser's three buttons and writes the limits on its two cards. A click puts its
 * command into the one shared message and sends it under this window's major, so no game is opened
 * from here. The card texts come from the constants table once, in OnInit: TextsFor picks which
 * labels speak and FillTexts writes them.
 */
#include "minigames/PearlSmallGameRoomWnd.h"

#include <optional>

#include "engine/StringFormat.h"
#include "foundation/GLOBAL.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/UILabel.h"
#include "windows/EGameMsg.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlSmallGameRoomWnd);

// --- the layout's names ---
constexpr const char* BACK_BTN = "BackBtn";
constexpr const char* ITEM1 = "Item1";
constexpr const char* ITEM2 = "Item2";
constexpr const char* BUTTON = "Button";
constexpr const char* ENTRY_DESC = "JingBiPaoDengJi";
constexpr const char* COIN_LIMIT_DESC = "CoinLimitDesc";
constexpr const char* CANNON_LEVEL_DESC = "CannonLevelDesc";
constexpr const char* SINGLE_DESC = "SingleDesc";

// A missing parent, child or label is passed over, so a card without its description node costs
// only its texts. An empty text is still written and clears what the layout held.
void SetText(engine::GameObject* parent, const char* name, const std::string& text) {
  engine::GameObject* go = parent ? parent->Find(name) : nullptr;
  if (widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->SetText(text);
}

// A text id without an entry gives an empty string, which leaves the label blank.
std::string TextWith(int textID, const std::string& value) {
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(textID);
  return pattern ? engine::StringFormat::Format(*pattern, {value}) : std::string();
}

}  // namespace

PearlSmallGameRoomWnd::PearlSmallGameRoomWnd() : Window("PearlSmallGameRoomWnd", EWindowId::PearlSmallGameRoomWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void PearlSmallGameRoomWnd::OnInit() {
  engine::GameObject* back = Child(BACK_BTN);
  // The click belongs on the inner node, which has the same name as its parent; the outer one
  // serves when there is no inner one.
  engine::GameObject* backBtn = back ? Child(BACK_BTN, back, false) : nullptr;
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_CLOSE); }, backBtn ? backBtn : back, true);
  engine::GameObject* item1 = Child(ITEM1);
  engine::GameObject* item2 = Child(ITEM2);
  mItemBtns[0] = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_ITEM1); },
                                  item1 ? Child(BUTTON, item1) : nullptr, true);
  mItemBtns[1] = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_ITEM2); },
                                  item2 ? Child(BUTTON, item2) : nullptr, true);
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  FillTexts(item1 ? Child(ENTRY_DESC, item1) : nullptr, c->PearlSmallGamePearlLimit_GemMaze,
            c->PearlSmallGameVIPLimit_GemMaze);
  FillTexts(item2 ? Child(ENTRY_DESC, item2) : nullptr, c->PearlSmallGamePearlLimit_KingKong,
            c->PearlSmallGameVIPLimit_KingKong);
}

void PearlSmallGameRoomWnd::OnDestroy() {
  mCloseBtn.reset();
  for (auto& b : mItemBtns) b.reset();
}

void PearlSmallGameRoomWnd::Notify(int cmd) {
  // The message object is reused for each click, so the command must be set before every send.
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

PearlSmallGameRoomWnd::LimitTexts PearlSmallGameRoomWnd::TextsFor(std::int64_t P, int V) {
  // Lambdas, so that only the texts the chosen case needs are looked up and formatted.
  const auto pearls = [P] { return TextWith(TEXT_PEARL_LIMIT, GLOBAL::NumToShowString(P)); };
  const auto vip = [V] { return TextWith(TEXT_VIP_LIMIT, std::to_string(V)); };
  // P = 5000 and V = 3 put the pearl text in coinLimit and the VIP text in cannonLevel; P = 0 and
  // V = 3 put the VIP text in single; P = 0 and V = 0 leave all three empty.
  if (P >= 1 && V >= 1) return {pearls(), vip(), std::string()};
  if (P >= 1) return {std::string(), std::string(), pearls()};
  if (V >= 1) return {std::string(), std::string(), vip()};
  return {};
}

void PearlSmallGameRoomWnd::FillTexts(engine::GameObject* desc, std::int64_t P, int V) {
  const LimitTexts t = TextsFor(P, V);
  // All three labels are written in every case, so the ones not in use end up empty.
  SetText(desc, COIN_LIMIT_DESC, t.coinLimit);
  SetText(desc, CANNON_LEVEL_DESC, t.cannonLevel);
  SetText(desc, SINGLE_DESC, t.single);
}
