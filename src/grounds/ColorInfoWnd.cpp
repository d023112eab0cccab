/*
 * Shows the colour exchange window, whose two tabs share one set of buttons, sorting orders and an
 * mIsA switch between two exchange tables. OnShow takes the switch from the controller and opens
 * the first tab; later OnRefresh passes update messages down to both panels. The first panel turns
 * its message into five colour counts and one ItemInfo per table row, creating row objects when
 * first needed and reusing them afterwards. Clicks on close, tabs and exchanges travel back
 * through Send as a command with one argument, while the tips and gift box buttons open their
 * windows directly.
 */
#include "grounds/ColorInfoWnd.h"

#include <string>

#include "engine/StringFormat.h"
#include "grounds/ColorInfoWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "tables/ZR_ColorExchangeConfig_A.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "vip/GroundBoxGiftWndController.h"
#include "windows/PanelPath.h"

using panelpath::SetActive;
using panelpath::SetText;
using panelpath::Under;

namespace {

// Passes a null object through as a null component, so lookups can be chained on nodes that a
// layout may lack.
template <class T>
T* CompOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

// Both parts must be at least 1: a type with amount 0, or an amount with type 0, counts as an
// empty column.
bool IsSet(int type, std::int64_t num) { return type >= 1 && num >= 1; }

void SetIcon(engine::GameObject* slot, int itemType) {
  if (auto* icon = CompOf<widgets::UISprite>(Under(slot, "Icon")))
    icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(itemType));
}

// Moves only along x; y and z come from the given position, so slots in a row stay on one line.
void SetX(engine::GameObject* go, float x, const engine::Vector3& like) {
  if (go) go->SetLocalPosition(engine::Vector3{x, like.y, like.z});
}

// The result may be null, and callers have to check it before use.
const std::vector<ZR_ColorExchangeConfig>* Table(bool isA) {
  return isA ? ZR_ColorExchangeConfigManager_A::Instance().GetAllItem()
             : ZR_ColorExchangeConfigManager::Instance().GetAllItem();
}

}  // namespace

// --- an exchange row ---

void ColorInfoWnd::Sheet1InfoPanel::ItemInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mExchangeBtn.Reset(Under(go, "ExchangeBtn"));
  mFastExchangeBtn.Reset(Under(go, "FastExchangeBtn"));
  mExchangeBtnDisable.Reset(Under(go, "ExchangeBtnDisable"));
  mFastExchangeBtnDisable.Reset(Under(go, "FastExchangeBtnDisable"));
  mName.Reset(Under(go, "Name"));
  // The name label is hidden once here, and no later step of the row turns it on again.
  SetActive(mName, false);
  mConsumeObj.Reset(Under(go, "Consume"));
  mConsumeItemObj.Reset(Under(mConsumeObj.Get(), "Item"));
  // The template node is itself slot 0, so a row that needs one icon makes no copy. The reward
  // slots are seeded the same way.
  mConsumeItemObjs = {mConsumeItemObj};
  mRewardObj.Reset(Under(go, "Rewards"));
  mRewardItemObj.Reset(Under(mRewardObj.Get(), "Item"));
  mRewardItemObjs = {mRewardItemObj};
}

// Returns slot k, first copying the template until the list is long enough. With only the template
// present, asking for k = 2 makes two copies; later calls reuse them. New copies go under the
// template's parent with its scale, and the caller places and activates them. A missing template
// gives null, which callers must expect.
engine::GameObject* ColorInfoWnd::Sheet1InfoPanel::ItemInfo::Slot(std::vector<engine::Ref<engine::GameObject>>& slots,
                                                                  const engine::Ref<engine::GameObject>& tpl,
                                                                  std::size_t k) {
  engine::GameObject* t = tpl.Get();
  if (!t) return nullptr;
  while (slots.size() <= k) {
    engine::GameObject& copy = engine::Instantiate(*t, t->GetParent(), false);
    copy.SetLocalScale(t->GetLocalScale());
    slots.emplace_back(&copy);
  }
  return slots[k].Get();
}

void ColorInfoWnd::Sheet1InfoPanel::ItemInfo::ResetConsumeShow(const ZR_ColorExchangeConfig& row) {
  // Slots are kept between refreshes, so one left from a row with more items would stay visible if
  // they were not all hidden first.
  for (auto& slot : mConsumeItemObjs) SetActive(slot, false);
  const std::pair<int, std::int64_t> consumes[5] = {{row.Consume1ItemType, row.Consume1ItemNum},
                                                    {row.Consume2ItemType, row.Consume2ItemNum},
                                                    {row.Consume3ItemType, row.Consume3ItemNum},
                                                    {row.Consume4ItemType, row.Consume4ItemNum},
                                                    {row.Consume5ItemType, row.Consume5ItemNum}};
  // Counts the filled columns up to the first empty one. If columns 1 and 3 are set but 2 is not,
  // n is 1 and only the first icon appears, so the table must fill them without gaps.
  int n = 0;
  while (n < 5 && IsSet(consumes[n].first, consumes[n].second)) ++n;
  if (n == 0 || !mConsumeItemObj.Get()) return;
  // Slot 0 is the template and gets moved below. That does not make the row drift from refresh to
  // refresh, because only y and z of this position are used.
  const engine::Vector3 base = mConsumeItemObj.Get()->GetLocalPosition();
  // The start moves left by one CONSUME_HALF for each item after the first. One item sits at x =
  // 0; three start at -2 * CONSUME_HALF and follow at steps of CONSUME_PITCH. The row stays
  // centred as long as CONSUME_HALF is half of CONSUME_PITCH, so change the two together.
  const float x0 = -CONSUME_HALF * static_cast<float>(n - 1);
  for (int k = 0; k < n; ++k) {
    engine::GameObject* slot = Slot(mConsumeItemObjs, mConsumeItemObj, static_cast<std::size_t>(k));
    SetIcon(slot, consumes[k].first);
    SetX(slot, x0 + CONSUME_PITCH * static_cast<float>(k), base);
    if (slot) slot->SetActive(true);
  }
}

void ColorInfoWnd::Sheet1InfoPanel::ItemInfo::ResetRewardShow(const ZR_ColorExchangeConfig& row) {
  for (auto& slot : mRewardItemObjs) SetActive(slot, false);
  if (!mRewardItemObj.Get()) return;
  const engine::Vector3 base = mRewardItemObj.Get()->GetLocalPosition();
  const bool r1 = IsSet(row.Reward1ItemType, row.Reward1ItemNum);
  const bool r2 = IsSet(row.Reward2ItemType, row.Reward2ItemNum);
  // The score range is offered only above 1000; a maximum of exactly 1000 does not count.
  const bool lucky = row.MaxRewardScore > 1000;
  struct Shown {
    int type;
    std::string text;
    float x;
  };
  std::vector<Shown> slots;
  const Shown reward1{row.Reward1ItemType, std::to_string(row.Reward1ItemNum), 0};
  const Shown reward2{row.Reward2ItemType, std::to_string(row.Reward2ItemNum), 0};
  // Scores are shown in thousands: a minimum of 2000 and a maximum of 5000 read "2k~5k".
  const Shown score{static_cast<int>(EItemType::ColorScore),
                    engine::StringFormat::Format("{0}k~{1}k", {row.MinRewardScore / 1000, row.MaxRewardScore / 1000}), 0};
  // The x positions keep the group centred around 0: three slots at -65, 0 and 65 with the score
  // in the middle, two at -35 and 35, and a single one at 0.
  if (r1 && r2 && lucky)
    slots = {{reward1.type, reward1.text, -65}, {score.type, score.text, 0}, {reward2.type, reward2.text, 65}};
  else if (r1 && lucky)
    slots = {{reward1.type, reward1.text, -35}, {score.type, score.text, 35}};
  else if (r1)
    slots = {{reward1.type, reward1.text, 0}};
  else if (lucky)
    slots = {{score.type, score.text, 0}};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    engine::GameObject* slot = Slot(mRewardItemObjs, mRewardItemObj, k);
    SetIcon(slot, slots[k].type);
    if (auto* label = CompOf<widgets::UILabel>(Under(slot, "ShuZi"))) label->SetText(slots[k].text);
    SetX(slot, slots[k].x, base);
    if (slot) slot->SetActive(true);
  }
}

// Every one of the five costs has to be covered. Each button has an enabled and a disabled node,
// and exactly one of the two is shown. Only the enabled nodes get a click handler in OnRefresh, so
// a row that cannot be paid for sends nothing. The check is made when the panel refreshes, so a
// changed item count shows up with the next refresh message.
void ColorInfoWnd::Sheet1InfoPanel::ItemInfo::RefreshBtnStatu(const ZR_ColorExchangeConfig& row) {
  const bool enough = PlayerDataGLOBAL::IsItemEnough(row.Consume1ItemType, row.Consume1ItemNum) &&
                      PlayerDataGLOBAL::IsItemEnough(row.Consume2ItemType, row.Consume2ItemNum) &&
                      PlayerDataGLOBAL::IsItemEnough(row.Consume3ItemType, row.Consume3ItemNum) &&
                      PlayerDataGLOBAL::IsItemEnough(row.Consume4ItemType, row.Consume4ItemNum) &&
                      PlayerDataGLOBAL::IsItemEnough(row.Consume5ItemType, row.Consume5ItemNum);
  SetActive(mExchangeBtn, enough);
  SetActive(mFastExchangeBtn, enough);
  SetActive(mExchangeBtnDisable, !enough);
  SetActive(mFastExchangeBtnDisable, !enough);
}

// Fills in only the icons and texts. The button state is separate, so the caller also runs
// RefreshBtnStatu.
void ColorInfoWnd::Sheet1InfoPanel::ItemInfo::SetData(const ZR_ColorExchangeConfig& row) {
  ResetConsumeShow(row);
  ResetRewardShow(row);
}

void ColorInfoWnd::Sheet1InfoPanel::ItemInfo::Hide() { SetActive(mGo, false); }

// Lets go of the references without destroying the objects themselves. The item has to be
// initialised again before further use.
void ColorInfoWnd::Sheet1InfoPanel::ItemInfo::Destroy() {
  mGo.Reset();
  mExchangeBtn.Reset();
  mFastExchangeBtn.Reset();
  mExchangeBtnDisable.Reset();
  mFastExchangeBtnDisable.Reset();
  mName.Reset();
  mConsumeObj.Reset();
  mConsumeItemObj.Reset();
  mConsumeItemObjs.clear();
  mRewardObj.Reset();
  mRewardItemObj.Reset();
  mRewardItemObjs.clear();
}

// --- the exchange tab ---

void ColorInfoWnd::Sheet1InfoPanel::OnInit() {
  engine::GameObject* root = panelNode();
  engine::GameObject* own = Under(root, "DangQianYongYou");
  engine::GameObject* colours = Under(own, "MyColorInfp");
  // Nodes are numbered from 1 and the arrays from 0: k = 0 binds "Color1" and k = 4 binds
  // "Color5".
  for (int k = 0; k < 5; ++k) {
    engine::GameObject* c = Under(colours, ("Color" + std::to_string(k + 1)).c_str());
    mColorNums[static_cast<std::size_t>(k)].Reset(CompOf<widgets::UILabel>(Under(c, "ShuZi")));
    mColorIcons[static_cast<std::size_t>(k)].Reset(CompOf<widgets::UISprite>(Under(c, "Icon")));
  }
  engine::GameObject* tips = Under(own, "TipsBtn");
  // Some layouts nest a node of the same name inside; when it exists, the inner one takes the
  // click.
  if (engine::GameObject* inner = Under(tips, "TipsBtn")) tips = inner;
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) {
        // Reads the window's switch at the moment of the click, so the button need not be set up
        // again when the ground changes.
        GroundInfoTipsWndController::Instance().ShowWnd(mOwner.mIsA ? 12 : 1, nullptr);
      },
      tips, true));
  engine::GameObject* scroll = Under(Under(root, "ScrollViewObj"), "ScrollView");
  mScrollViewPanel.Reset(CompOf<widgets::UIPanel>(scroll));
  mUIScrollView.Reset(CompOf<widgets::UIScrollView>(scroll));
  mScrollViewGridObj.Reset(Under(scroll, "Grid"));
  mScrollViewItemObj.Reset(Under(mScrollViewGridObj.Get(), "Item0"));
  // The template stays hidden and serves only as the source for rows. Copies of it therefore begin
  // hidden, and OnRefresh turns them on once they are filled.
  SetActive(mScrollViewItemObj, false);
}

void ColorInfoWnd::Sheet1InfoPanel::OnDestroy() {
  // The click handlers capture this panel and hang on the row buttons, so they are released before
  // the rows.
  mButtons.clear();
  for (auto& item : mScrollItems) item->Destroy();
  mScrollItems.clear();
  mColorNums = {};
  mColorIcons = {};
  mScrollViewGridObj.Reset();
  mScrollViewItemObj.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
}

// Puts the list back to its top. The spring is stopped first, as it could otherwise go on moving
// the list afterwards. The panel position and the clip offset are reset as a pair, because the
// visible area shifts against the rows if only one of them changes.
void ColorInfoWnd::Sheet1InfoPanel::OnShow() {
  if (widgets::UIScrollView* view = mUIScrollView.Get()) view->DisableSpring();
  if (widgets::UIPanel* p = mScrollViewPanel.Get()) {
    p->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
    p->SetClipOffset(engine::Vector2{0, 0});
  }
}

void ColorInfoWnd::Sheet1InfoPanel::OnRefresh() {
  // A null message, one of another type, or one without updateColorsNum leaves the counts and the
  // rows as they were.
  const auto* msg = dynamic_cast<const ColorInfoWndUpdateMsg::Sheet1InfoPanelUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateColorsNum) return;
  mIsA = msg->mIsA;
  const std::int64_t counts[5] = {msg->mColor1Num, msg->mColor2Num, msg->mColor3Num, msg->mColor4Num, msg->mColor5Num};
  // Icons are found by adding k to the first type, which relies on the five colour types having
  // consecutive values in both sets.
  const int first = mIsA ? static_cast<int>(EItemType::Color_A_1) : static_cast<int>(EItemType::Color1);
  for (int k = 0; k < 5; ++k) {
    SetText(mColorNums[static_cast<std::size_t>(k)], std::to_string(counts[k]));
    if (widgets::UISprite* icon = mColorIcons[static_cast<std::size_t>(k)].Get())
      icon->SetSpriteName(ZR_ItemTypeConfigManager::GetNormalIcon(first + k));
  }
  // The two tables may differ in length. After eight rows, a table with six reuses the first six
  // and leaves the last two hidden.
  for (auto& item : mScrollItems) item->Hide();
  const std::vector<ZR_ColorExchangeConfig>* rows = Table(mIsA);
  engine::GameObject* tpl = mScrollViewItemObj.Get();
  if (!rows || !tpl) return;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    // Row objects are created once per index and kept, so the handlers are also attached only
    // once. Doing this on every refresh would send a command several times for one click.
    if (mScrollItems.size() < i + 1) {
      // Uses a row already present in the layout if there is one; table index 0 looks for "Item1",
      // as "Item0" is the template.
      engine::GameObject* go = Under(mScrollViewGridObj.Get(), ("Item" + std::to_string(i + 1)).c_str());
      if (!go) {
        engine::GameObject& copy = engine::Instantiate(*tpl, tpl->GetParent(), false);
        copy.SetName("Item" + std::to_string(i + 1));
        copy.SetLocalScale(tpl->GetLocalScale());
        const engine::Vector3 p = tpl->GetLocalPosition();
        // Rows run downwards from the template's place: index 0 lies on it, and index 2 lies two
        // ROW_PITCH below. A row found in the layout keeps its own position.
        copy.SetLocalPosition(engine::Vector3{p.x, p.y - ROW_PITCH * static_cast<float>(i), p.z});
        go = &copy;
      }
      auto item = std::make_unique<ItemInfo>();
      item->Init(go);
      // One handler serves both buttons of every row; OnClickRow finds out from the clicked object
      // which it was.
      auto click = [this](engine::GameObject& clicked) { OnClickRow(clicked); };
      mButtons.push_back(SetupClickButton(click, item->mExchangeBtn.Get(), true));
      mButtons.push_back(SetupClickButton(click, item->mFastExchangeBtn.Get(), true));
      // Appended in table order, so mScrollItems[i] always shows row i of the current table.
      // OnClickRow depends on this match.
      mScrollItems.push_back(std::move(item));
    }
    ItemInfo& item = *mScrollItems[i];
    item.SetData((*rows)[i]);
    item.RefreshBtnStatu((*rows)[i]);
    SetActive(item.mGo, true);
  }
}

// Finds the row by comparing the clicked object with both buttons of each item, and sends a single
// or a fast exchange accordingly. An object that belongs to no row is ignored. If the table is
// null or shorter than the list, the position counted from 1 stands in for the id.
void ColorInfoWnd::Sheet1InfoPanel::OnClickRow(engine::GameObject& go) {
  const std::vector<ZR_ColorExchangeConfig>* rows = Table(mIsA);
  for (std::size_t i = 0; i < mScrollItems.size(); ++i) {
    const ItemInfo& item = *mScrollItems[i];
    const bool single = item.mExchangeBtn.Get() == &go;
    if (!single && item.mFastExchangeBtn.Get() != &go) continue;
    // The row's own id: on a table whose ids are not 1, 2, 3 … the position would name
    // another row.
    const int id = rows && i < rows->size() ? (*rows)[i].ID : static_cast<int>(i + 1);
    mOwner.Send(single ? BUTTON_SHEET1INFO_EXCHANGE : BUTTON_SHEET1INFO_FASTEXCHANGE, id);
    return;
  }
}

// --- the window ---

ColorInfoWnd::ColorInfoWnd()
    : Window("ColorInfoWnd", EWindowId::ColorInfoWnd), mSheet1InfoPanel(*this), mSheet2InfoPanel(*this) {
  SetLayer(WINDOW_LAYER);
  // Set once for the window's lifetime; Send changes only the command and its argument.
  mNotifyMsg.major = static_cast<int>(EGameMsg::ColorInfoWnd);
  AddPanel(SHEET1INFO_PANEL_ID, &mSheet1InfoPanel);
  AddPanel(SHEET2INFO_PANEL_ID, &mSheet2InfoPanel);
}

// The same message object is reused for every command. A receiver that kept the pointer would find
// the values overwritten by the next click, so it should copy what it needs.
void ColorInfoWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void ColorInfoWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(CompOf<engine::Animator>(root));
  // Nodes are looked up step by step from the root, so renaming or moving a layout node breaks the
  // matching string here.
  engine::GameObject* ani = Under(root, "AniMove", false);
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); }, Under(ani, "CloseBtn"), true));
  mSheet1Item.Bind(Under(Under(ani, "Sheet1"), "Sheet1Btn"), 1);
  mSheet2Item.Bind(Under(Under(ani, "Sheet2"), "Sheet2Btn"), 2);
  // The click sits on the tab's mNormal node, and the sheet number given here is what
  // OnClickMainSheet passes on.
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickMainSheet(1); }, mSheet1Item.mNormal.Get(), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickMainSheet(2); }, mSheet2Item.mNormal.Get(), true));
  engine::GameObject* sheet1 = Under(root, "Sheet1Info", false);
  engine::GameObject* sheet2 = Under(root, "Sheet2Info", false);
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { GroundInfoTipsWndController::Instance().ShowWnd(mIsA ? 13 : 2, nullptr); },
      Under(sheet2, "TipsBtn", false), true));
  mButtons.push_back(SetupClickButton(
      [this](engine::GameObject&) { GroundBoxGiftWndController::Instance().ShowWnd(mIsA ? 5 : 1, nullptr); },
      Under(sheet2, "GiftBoxBtn", false), true));
  engine::GameObject* guide = Under(root, "FirstExchangeGuide", false);
  mFirstExchangeGuide.Reset(guide);
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickGuideExchange(); },
                                      Under(Under(guide, "AniMove"), "ExchangeBtn"), true));
  // The panels get their nodes only now, after the window's own buttons are bound. Their OnInit
  // looks up everything below these two nodes.
  mSheet1InfoPanel.Init(sheet1);
  mSheet2InfoPanel.Init(sheet2);
  // Lists each panel with its offset above the window's base order. The lists lie at 1,
  // FastMovePanel at 3 and the guide at 5 on top; offset 2 is left for the fish, which is an
  // armature and is kept apart. Clearing first avoids double entries when the window is built
  // again.
  mResetDepths.clear();
  mResetDepths.emplace_back(CompOf<widgets::UIPanel>(root), 0);
  mResetDepths.emplace_back(CompOf<widgets::UIPanel>(Under(Under(sheet1, "ScrollViewObj"), "ScrollView")), 1);
  mResetDepths.emplace_back(CompOf<widgets::UIPanel>(Under(Under(sheet2, "SupperScrollView"), "ScrollView")), 1);
  mResetDepths.emplace_back(CompOf<widgets::UIPanel>(Under(Under(sheet2, "ScrollViewObj"), "FastMovePanel")), 3);
  mResetDepths.emplace_back(CompOf<widgets::UIPanel>(guide), 5);
  mResetDepthFish.Reset(CompOf<engine::Armature>(Under(ani, "1PlayingFish")));
}

void ColorInfoWnd::OnDestroy() {
  // The panels drop their own handlers and rows before the window releases the nodes around them.
  mSheet1InfoPanel.Destroy();
  mSheet2InfoPanel.Destroy();
  mButtons.clear();
  mResetDepths.clear();
  mResetDepthFish.Reset();
  mSheet1Item = {};
  mSheet2Item = {};
  mWndAniCon.Reset();
  mFirstExchangeGuide.Reset();
}

// The guide flag is read for the ground being shown, as each ground keeps its own in the
// controller.
void ColorInfoWnd::OnShow() {
  const ColorInfoWndController& ctl = ColorInfoWndController::Instance();
  mIsA = ctl.mIsA;
  SetActive(mFirstExchangeGuide, mIsA ? ctl.mFirstExchangeGuideFlag_A : ctl.mFirstExchangeGuideFlag);
  // Gives each window depth a band of 100 orders. At depth 3 the root gets 300, the lists 301, the
  // fish 302, FastMovePanel 303 and the guide 305. Offsets must stay below 100, or parts of this
  // window would reach into the band of the next depth.
  const int d = depth() * 100;
  for (auto& [panel, offset] : mResetDepths)
    if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(d + offset);
  if (engine::Armature* fish = mResetDepthFish.Get()) fish->SetSortingOrder(d + 2);
  // Opening the window starts on the first tab, whichever one was open when it was last hidden.
  mSheet1Item.Set(true);
  mSheet2Item.Set(false);
  mSheet1InfoPanel.Show();
  mSheet2InfoPanel.Hide();
}

void ColorInfoWnd::OnHide() {
  mSheet1InfoPanel.Hide();
  mSheet2InfoPanel.Hide();
}

void ColorInfoWnd::OnUpdate() {
  mSheet1InfoPanel.Update();
  mSheet2InfoPanel.Update();
}

// A message of another type, or one that arrives while the window is hidden, changes nothing here.
// Both panels receive their part whichever tab is open, so the hidden one is informed as well.
void ColorInfoWnd::OnRefresh() {
  auto* msg = dynamic_cast<ColorInfoWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || msg->updateWnd) return;
  mIsA = msg->mIsA;
  mSheet1InfoPanel.Refresh(&msg->mSheet1InfoPanelUpdateMsg);
  mSheet2InfoPanel.Refresh(&msg->mSheet2InfoPanelUpdateMsg);
}

// Switches the tab marks and the panels, then reports the choice through Send. Any value other
// than 1 opens the second panel, though its tab is marked only for 2.
void ColorInfoWnd::OnClickMainSheet(int sheet) {
  mSheet1Item.Set(sheet == 1);
  mSheet2Item.Set(sheet == 2);
  if (sheet == 1) {
    mSheet1InfoPanel.Show();
    mSheet2InfoPanel.Hide();
  } else {
    mSheet1InfoPanel.Hide();
    mSheet2InfoPanel.Show();
  }
  // Started at layer 0 and time 0, so the change animation plays from its beginning even when the
  // same tab is chosen again.
  if (engine::Animator* a = mWndAniCon.Get()) a->Play(sheet == 1 ? "Sheet1Change" : "Sheet2Change", 0, 0);
  Send(BUTTON_MAIN_SHEET, sheet);
}

// Sends the same command as a click on a row's exchange button, without checking the item counts
// here. With no table, an empty one or a first id of 0, nothing is sent and the guide stays open.
void ColorInfoWnd::OnClickGuideExchange() {
  // The colour ground's first row, on both grounds.
  const std::vector<ZR_ColorExchangeConfig>* rows = ZR_ColorExchangeConfigManager::Instance().GetAllItem();
  if (!rows || rows->empty() || (*rows)[0].ID == 0) return;
  Send(BUTTON_SHEET1INFO_EXCHANGE, (*rows)[0].ID);
  ColorInfoWndController& ctl = ColorInfoWndController::Instance();
  (mIsA ? ctl.mFirstExchangeGuideFlag_A : ctl.mFirstExchangeGuideFlag) = false;
  // The flag cleared above keeps the guide from returning at the next OnShow, and this call hides
  // the one on screen now.
  SetActive(mFirstExchangeGuide, false);
}
