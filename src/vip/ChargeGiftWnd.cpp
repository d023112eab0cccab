/*
 * Shows a gift offer in one of three layouts under the AniMove node and reports its button clicks
 * as messages. OnInit looks up the controls and fills the two layouts whose content is fixed; the
 * third depends on the pack and is refilled on refresh. OnShow hides all three, so a refresh must
 * follow it before a layout appears. Clicks count only in the ready state, which OnUpdate enters
 * once the opening time has run out. Controls that were not found are held as empty references and
 * skipped when used.
 */
#include "vip/ChargeGiftWnd.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/ZR_Button.h"

namespace {

// Both the update message and the click notifications carry this as their major number; cmd tells
// them apart.
constexpr int MSG = static_cast<int>(EGameMsg::ChargeGiftWnd);
constexpr int PRICE_GAP = 20;       // between the two price labels
constexpr int PRICE_BG_EXTRA = 120;  // the background beyond the two labels
constexpr int POINT_GAP = 20;       // the end points beyond the labels' half width

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// An unknown text id gives an empty string.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// A reward item: the type's normal icon and "{name}{count}".
void ShowItem(const ChargeGiftWnd::Item& item, int type, std::int64_t num) {
  if (widgets::UISprite* s = item.mIcon.Get()) s->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(type));
  if (widgets::UILabel* l = item.mTips1.Get())
    l->SetText(engine::StringFormat::Format(
        "{0}{1}", ZR_ItemTypeConfigManager::GetItemName(type, false, false).value_or(std::string()),
        ZR_ItemTypeConfigManager::GetNumString(type, num, false, false)));
}

// A null parent is answered with an empty Item instead of being passed on to Child, because OnInit
// uses a null parent for its top-level AniMove lookup. ShowItem and SetLabel accept such an empty
// Item.
ChargeGiftWnd::Item ItemAt(Panel& panel, engine::GameObject* parent, const std::string& name) {
  ChargeGiftWnd::Item item;
  engine::GameObject* go = parent ? panel.Child(name, parent, false) : nullptr;
  item.mIcon.Reset(go ? panel.Control<widgets::UISprite>("Icon", go) : nullptr);
  item.mTips1.Reset(go ? panel.Control<widgets::UILabel>("Tips1", go) : nullptr);
  return item;
}

void SetLabel(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

std::string AutoFireText(int days) { return engine::StringFormat::Format(Text(ChargeGiftWnd::TEXT_AUTOFIRE_DAYS), days); }

}  // namespace

ChargeGiftWndUpdateMsg::ChargeGiftWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

ChargeGiftWnd::ChargeGiftWnd() : Window("ChargeGiftNewWnd", EWindowId::ChargeGiftWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void ChargeGiftWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniMove", nullptr, false);
  engine::GameObject* type1 = ani ? Child("Type1", ani, false) : nullptr;
  engine::GameObject* type2 = ani ? Child("Type2", ani, false) : nullptr;
  engine::GameObject* type3 = ani ? Child("Type3", ani, false) : nullptr;
  mType1.Reset(type1);
  mType2.Reset(type2);
  mType3.Reset(type3);
  mSoundBg.Reset(type1 ? Control<engine::AudioSource>("sound_bg", type1) : nullptr);
  // These are children of the second layout, named from "Type1" upward; they are not the layouts
  // of the same names directly under AniMove.
  for (int k = 0; k < DECORATIONS; ++k)
    mDecorations[static_cast<std::size_t>(k)].Reset(type2 ? Child("Type" + std::to_string(k + 1), type2, false)
                                                          : nullptr);

  // Emptied first because the lookups below append; a second OnInit would otherwise leave
  // duplicate entries.
  mArmatures.clear();
  auto armature = [&](engine::GameObject* parent, const char* name, int offset) {
    if (engine::Armature* a = parent ? Control<engine::Armature>(name, parent) : nullptr)
      mArmatures.emplace_back(engine::Ref<engine::Armature>(a), offset);
  };
  // The last argument is the drawing offset within this window. OnShow adds it to depth() * 100,
  // so at depth 3 this armature gets sorting order 306 and the one with offset 3 gets 303.
  armature(type2, "Labeldonghua", 6);
  armature(type2, "01TopUpGiftBagWater", 3);
  armature(type2, "02TopUpGiftBagWater", 4);
  armature(type2, "03BubbleAnimation", 5);
  armature(type2, "04BubbleAnimation", 5);
  // The first and third layouts keep their armature one level deeper, in an inner node that is
  // also called "Type2".
  for (engine::GameObject* style : {type1, type3})
    if (engine::GameObject* inner = style ? Child("Type2", style, false) : nullptr)
      armature(inner, "YellowFishAnimation", 1);

  mButtons.clear();
  for (engine::GameObject* style : {type1, type2, type3}) {
    if (!style) continue;
    mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickClose(); },
                                        Child("CloseBtn", style, false), true));
    // The clickable object is an "OKBtn" nested inside an outer "OKBtn", so the lookup takes two
    // steps.
    engine::GameObject* okOuter = Child("OKBtn", style, false);
    mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickOK(); },
                                        okOuter ? Child("OKBtn", okOuter, false) : nullptr, true));
  }

  // The novice-task gift, from the constant table.
  if (type3) {
    // The fourth item sits in the inner node while the other three are direct children of the
    // layout.
    engine::GameObject* inner = Child("Type2", type3, false);
    const Item items[4] = {ItemAt(*this, type3, "Item1"), ItemAt(*this, type3, "Item2"),
                           ItemAt(*this, type3, "Item3"), ItemAt(*this, inner, "Item4")};
    if (const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().GetItem(1)) {
      ShowItem(items[0], c->NoviceTaskGiftReward1ItemType, c->NoviceTaskGiftReward1ItemNum);
      ShowItem(items[1], c->NoviceTaskGiftReward2ItemType, c->NoviceTaskGiftReward2ItemNum);
      ShowItem(items[2], c->NoviceTaskGiftReward3ItemType, c->NoviceTaskGiftReward3ItemNum);
      ShowItem(items[3], c->NoviceTaskGiftReward4ItemType, c->NoviceTaskGiftReward4ItemNum);
    }
  }
  // Pack 1, from its row. Without the row the style stays as the layout has it.
  if (type1) {
    if (const ZR_ChargeGiftConfig* row = ZR_ChargeGiftConfigManager::Instance().GetItem(1)) {
      ShowItem(ItemAt(*this, type1, "Item1"), row->Reward1ItemType, row->Reward1ItemNum);
      ShowItem(ItemAt(*this, type1, "Item2"), row->Reward2ItemType, row->Reward2ItemNum);
      // The third slot shows a number of days instead of a reward, so only its label is written
      // and its icon stays as laid out.
      SetLabel(ItemAt(*this, type1, "Item3").mTips1, AutoFireText(row->AutoFireDay));
    } else {
      engine::LogWarning("ChargeGiftWnd: the charge gift table has no pack 1");
    }
  }
  // Later packs: filled on each refresh.
  engine::GameObject* priceBg = type2 ? Child("PriceBg", type2, false) : nullptr;
  mPriceBg.Reset(priceBg ? priceBg->GetComponent<widgets::UISprite>() : nullptr);
  mPoint1.Reset(priceBg ? Child("Point1", priceBg, false) : nullptr);
  mPoint2.Reset(priceBg ? Child("Point2", priceBg, false) : nullptr);
  mOriginalPrice.Reset(type2 ? Control<widgets::UILabel>("OriginalPrice", type2) : nullptr);
  mNowPrice.Reset(type2 ? Control<widgets::UILabel>("NowPrice", type2) : nullptr);
  engine::GameObject* cork = type2 ? Child("Corkhoop", type2, false) : nullptr;
  mNum.Reset(cork ? Control<widgets::UILabel>("Num", cork) : nullptr);
  for (int k = 0; k < 3; ++k)
    mType2Items[static_cast<std::size_t>(k)] = ItemAt(*this, type2, "Item" + std::to_string(k + 1));
}

void ChargeGiftWnd::OnDestroy() {
  mPanel.Reset();
  mType1.Reset();
  mType2.Reset();
  mType3.Reset();
  mSoundBg.Reset();
  for (auto& d : mDecorations) d.Reset();
  mArmatures.clear();
  mPriceBg.Reset();
  mPoint1.Reset();
  mPoint2.Reset();
  mOriginalPrice.Reset();
  mNowPrice.Reset();
  mNum.Reset();
  for (auto& item : mType2Items) item = Item{};
  // The click handlers capture this window, so the button list is dropped together with the
  // control references.
  mButtons.clear();
}

// Restarts the state cycle for each showing. Volume and sorting orders are read here and not in
// OnInit, so a changed sound setting or window depth takes effect the next time the window is
// shown.
void ChargeGiftWnd::OnShow() {
  if (engine::AudioSource* s = mSoundBg.Get()) s->SetVolume(SoundManager::Instance().SoundVolume());
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mPanel.Get()) p->SetSortingOrder(base);
  for (auto& [armature, offset] : mArmatures)
    if (engine::Armature* a = armature.Get()) a->SetSortingOrder(base + offset);
  SetActive(mType1.Get(), false);
  SetActive(mType2.Get(), false);
  SetActive(mType3.Get(), false);
  mStatu = STATU_OPENING;
  mStatuEndTime = engine::Time::time() + OPENING_SECONDS;
}

// Ends the opening phase once. The state changes before anything else, so later frames return at
// the first test, and the root is put at full scale whatever size it had by then.
void ChargeGiftWnd::OnUpdate() {
  if (mStatu != STATU_OPENING || engine::Time::time() < mStatuEndTime) return;
  mStatu = STATU_READY;
  if (engine::GameObject* root = wndNode()) root->SetLocalScale({1, 1, 1});
}

// Picks the layout from mShowIndex: below 0 the novice-task gift, 0 pack 1, from 1 on a later
// pack. A refresh while the window is hidden, or without updateShowTypes, changes nothing.
void ChargeGiftWnd::OnRefresh() {
  auto* msg = dynamic_cast<ChargeGiftWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateShowTypes) return;
  const int index = msg->mShowIndex;
  SetActive(mType3.Get(), index < 0);
  SetActive(mType1.Get(), index == 0);
  // Filled before it is activated, so the layout does not appear with the previous pack's texts.
  if (index >= 1) FillLaterPack(index);
  SetActive(mType2.Get(), index >= 1);
}

// The index counts from 0 and table rows from 1, so n = 1 reads row 2. Without a row everything
// keeps its earlier content, though OnRefresh still activates the layout.
void ChargeGiftWnd::FillLaterPack(int n) {
  const ZR_ChargeGiftConfig* row = ZR_ChargeGiftConfigManager::Instance().GetItem(n + 1);
  if (!row) return;
  widgets::UILabel* original = mOriginalPrice.Get();
  widgets::UILabel* now = mNowPrice.Get();
  if (original) original->SetText(engine::StringFormat::Format(ORIGINAL_PRICE_TEXT, row->OriginalPrice / 100));
  if (now) now->SetText(engine::StringFormat::Format(NOW_PRICE_TEXT, row->NowPrice / 100));
  if (original && now) {
    // The widths are read after the new texts are set, since the layout below is computed from
    // them.
    const int wO = original->GetWidth();
    const int wN = now->GetWidth();
    // Half the width of both labels plus the gap. With widths 100 and 80 it is 100: the original
    // price goes to x = 0, the current price to 20, the end points to -120 and 120, and the
    // background becomes 300 wide. The pair is centred on 0 if the left label is anchored at its
    // right edge and the right label at its left edge.
    const int half = (wO + wN + PRICE_GAP) / 2;
    engine::Vector3 p = original->GetGameObject().GetLocalPosition();
    p.x = static_cast<float>(wO - half);
    original->GetGameObject().SetLocalPosition(p);
    p.x += PRICE_GAP;
    // Reuses the original price's position, so the current price also takes over its y and z and
    // the two stay on one line.
    now->GetGameObject().SetLocalPosition(p);
    if (widgets::UISprite* bg = mPriceBg.Get()) bg->SetWidth(wO + wN + PRICE_BG_EXTRA);
    if (engine::GameObject* p1 = mPoint1.Get()) {
      engine::Vector3 q = p1->GetLocalPosition();
      q.x = static_cast<float>(-half - POINT_GAP);
      p1->SetLocalPosition(q);
    }
    if (engine::GameObject* p2 = mPoint2.Get()) {
      engine::Vector3 q = p2->GetLocalPosition();
      q.x = static_cast<float>(half + POINT_GAP);
      p2->SetLocalPosition(q);
    }
  }
  // The first reward appears only as a multiplier, for example "X5" for a count of 5. The item
  // slots therefore start at the second reward, and the last slot shows the auto-fire days.
  SetLabel(mNum, engine::StringFormat::Format("[b]X{0}[/b]", row->Reward1ItemNum));
  ShowItem(mType2Items[0], row->Reward2ItemType, row->Reward2ItemNum);
  ShowItem(mType2Items[1], row->Reward3ItemType, row->Reward3ItemNum);
  SetLabel(mType2Items[2].mTips1, AutoFireText(row->AutoFireDay));
  // Pack index 1 lights the first decoration, 2 the second; indexes beyond the last decoration
  // keep the last one lit.
  const int active = std::min(n - 1, DECORATIONS - 1);
  for (int k = 0; k < DECORATIONS; ++k) SetActive(mDecorations[static_cast<std::size_t>(k)].Get(), k == active);
}

// Leaving the ready state before sending makes further clicks on either button do nothing until
// OnShow starts a new cycle.
void ChargeGiftWnd::OnClickClose() {
  if (mStatu != STATU_READY) return;
  mStatu = STATU_CLOSING;
  mNotifyMsg.cmd = BUTTON_STARTCLOSE;
  SendMessage(&mNotifyMsg);
}

// The state stays ready, so each further click sends the message again. The message object is
// shared with OnClickClose, which is why cmd is set before every send.
void ChargeGiftWnd::OnClickOK() {
  if (mStatu != STATU_READY) return;
  mNotifyMsg.cmd = BUTTON_OK;
  SendMessage(&mNotifyMsg);
}
