/*
 * Lets the player pick a warhead, a count and a receiver, and sends the choice once it is
 * confirmed. An update message fills the window through OnRefresh, and ResetItems redraws it
 * around mSelectedItemType. An arrow click only records a start time and a direction; OnUpdate
 * then slides the strip, changes the selection by one and calls ResetItems again. The sure button
 * checks the count and the receiver before opening the confirmation panel, whose OK button sends
 * the result in the window's shared mNotifyMsg.
 */
#include "social/FriendGiveItemWnd.h"

#include <algorithm>
#include <optional>
#include <string>

#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "popups/SystemTipsWnd.h"
#include "engine/NumberParse.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndRowParts.h"

namespace {

using chatrows::Find;
using chatrows::SetActive;

void Tip(int id) {
  SystemTipsWndController::Instance().ShowCenterWordTips(FriendGiveItemWnd::TIPS_SECONDS, id);
}

// Steps around the ring of four warheads, whose values must be consecutive. In C++ the remainder
// keeps the sign, hence the second "+ 4) % 4": from Warhead1 with step -2 the index is -2, which
// becomes 2 and gives Warhead1 + 2.
int Ring(int type, int step) {
  const int index = (type - static_cast<int>(EItemType::Warhead1) + step) % 4;
  return static_cast<int>(EItemType::Warhead1) + (index + 4) % 4;
}

bool IsWarhead(int type) {
  return type >= static_cast<int>(EItemType::Warhead1) && type <= static_cast<int>(EItemType::Warhead4);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (widgets::UILabel* l = label.Get()) l->SetText(text);
}

// A missing label counts as width 0, so the layout of the confirmation line still works without
// it.
int Width(const engine::Ref<widgets::UILabel>& label) { return label.Get() ? label.Get()->GetWidth() : 0; }

float X(const engine::Ref<widgets::UILabel>& label) {
  return label.Get() ? label.Get()->GetGameObject().GetLocalPosition().x : 0;
}

void SetX(const engine::Ref<widgets::UILabel>& label, float x) {
  if (widgets::UILabel* l = label.Get()) {
    engine::Vector3 p = l->GetGameObject().GetLocalPosition();
    p.x = x;
    l->GetGameObject().SetLocalPosition(p);
  }
}

}  // namespace

FriendGiveItemWndUpdateMsg::FriendGiveItemWndUpdateMsg() {
  major = static_cast<int>(EGameMsg::FriendGiveItemWnd);
  cmd = 0;
}

// --- confirmation ---------------------------------------------------------------------------

void FriendGiveItemWnd::SecondSurePanel::OnInit() {
  engine::GameObject* box = Child("MessageBox");
  mLine1 = Child("Line1", box);
  mLine1_Nickname = Find<widgets::UILabel>(mLine1.Get(), "Line1_Nickname");
  mLine1_Label2 = Find<widgets::UILabel>(mLine1.Get(), "Line1_Label2");
  mLine1_Label3 = Find<widgets::UILabel>(mLine1.Get(), "Line1_Label3");
  if (engine::GameObject* b = Child("BtnOk", box))
    SetupClickButton([this](engine::GameObject&) { OnClickOKBtn(); }, b, true);
  for (const char* name : {"CloseBtn", "Cancel"})
    if (engine::GameObject* b = Child(name, box))
      SetupClickButton([this](engine::GameObject&) { OnClickCancelBtn(); }, b, true);
}

// The values are stored before Panel::Show, because OnShow builds the text from these fields.
void FriendGiveItemWnd::SecondSurePanel::Show(std::uint32_t userID, const std::string& nickName,
                                              EItemType itemType, std::int64_t itemNum,
                                              std::int32_t giveType) {
  mUserID = userID;
  mNickName = nickName;
  mItemType = itemType;
  mItemNum = itemNum;
  mGiveType = giveType;
  Panel::Show();
}

void FriendGiveItemWnd::SecondSurePanel::OnShow() {
  // For give type 1 the receiver is a typed id and no nickname is known, so the id itself is
  // shown.
  if (mGiveType == 1)
    SetText(mLine1_Nickname, engine::StringFormat::Format("{0}", {mUserID}));
  else
    LanguageChooseWndController::SetNickName(mNickName, mLine1_Nickname.Get(), false);
  const std::string name = ZR_ItemTypeConfigManager::GetItemName(static_cast<int>(mItemType), false, false)
                               .value_or(std::string());
  SetText(mLine1_Label3, engine::StringFormat::Format("{0} *{1}", {name, mItemNum}));
  // Places the three labels end to end, treating x as the left edge. The texts must be set first,
  // since the widths depend on them, and Label2 must move before Label3, which starts from its new
  // x. With the nickname at 0 and widths 80 and 60, Label2 goes to 80 and Label3 to 140.
  SetX(mLine1_Label2, X(mLine1_Nickname) + static_cast<float>(Width(mLine1_Nickname)));
  SetX(mLine1_Label3, X(mLine1_Label2) + static_cast<float>(Width(mLine1_Label2)));
  if (engine::GameObject* line = mLine1.Get()) {
    const int sum = Width(mLine1_Nickname) + Width(mLine1_Label2) + Width(mLine1_Label3);
    engine::Vector3 p = line->GetLocalPosition();
    // Shifts the whole line left by half its width plus a fixed part: widths of 80, 60 and 100
    // give (-240 - 194) / 2 = -217.
    p.x = static_cast<float>((-sum - 194) / 2);  // integer division rounds toward zero
    line->SetLocalPosition(p);
  }
}

// Fills the owner's message with the item type, count and receiver id in arg3 to arg5. The values
// are those passed to Show, not the window's current ones.
void FriendGiveItemWnd::SecondSurePanel::OnClickOKBtn() {
  Message& msg = mOwner.mNotifyMsg;
  msg.cmd = BUTTON_SURE;
  msg.arg3 = mItemType;
  msg.arg4 = mItemNum;
  msg.arg5 = mUserID;
  mOwner.SendMessage(&msg);
  Hide();
}

void FriendGiveItemWnd::SecondSurePanel::OnClickCancelBtn() { Hide(); }

// --- the window -----------------------------------------------------------------------------

FriendGiveItemWnd::FriendGiveItemWnd()
    : Window(LAYOUT_NAME, EWindowId::FriendGiveItemWnd), mSecondSurePanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::FriendGiveItemWnd);
  AddPanel(SECONDSURE_PANEL_ID, &mSecondSurePanel);
}

void FriendGiveItemWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Find(root, "AniMove");
  // Objects missing from the layout are skipped. The inner lambda copies onClick, because it runs
  // long after this call has returned.
  auto bind = [this](engine::GameObject* go, void (FriendGiveItemWnd::*onClick)(), bool effect) {
    if (go) SetupClickButton([this, onClick](engine::GameObject&) { (this->*onClick)(); }, go, effect);
  };
  bind(Find(ani, "CloseBtn"), &FriendGiveItemWnd::OnClickCloseBtn, true);
  bind(Find(ani, "FontBtn"), &FriendGiveItemWnd::OnClickFontBtn, true);
  bind(Find(ani, "NextBtn"), &FriendGiveItemWnd::OnClickNextBtn, true);
  bind(Find(ani, "SureBtn"), &FriendGiveItemWnd::OnClickSureBtn, true);
  mSelectedItemName = Find<widgets::UILabel>(ani, "SelectedItemName");
  engine::GameObject* had = Find(ani, "HadNumLabel");
  mSelectedItemIcon = Find<widgets::UISprite>(had, "Icon");
  mSelectedItemHadNum = Find<widgets::UILabel>(had, "Num");
  engine::GameObject* items = Find(ani, "Items");
  mItemAniMove = Find(items, "AniMove");
  for (int k = 0; k < 5; ++k) {
    mItemItems[k] = Find(mItemAniMove.Get(), "Item" + std::to_string(k + 1));
    mItemItemsIcon[k] = Find<widgets::UISprite>(mItemItems[k].Get(), "Icon");
  }
  // The side slots act as arrows: the slot left of the centre does the same as NextBtn, and the
  // one right of it the same as FontBtn.
  bind(mItemItems[1].Get(), &FriendGiveItemWnd::OnClickNextBtn, false);
  bind(mItemItems[3].Get(), &FriendGiveItemWnd::OnClickFontBtn, false);
  engine::GameObject* send = Find(ani, "SendNumLabel");
  mSendNumLabel = Find<widgets::UILabel>(send, "Num");
  bind(Find(send, "SubBtn"), &FriendGiveItemWnd::OnClickSendNumSubBtn, false);
  bind(Find(send, "AddBtn"), &FriendGiveItemWnd::OnClickSendNumAddBtn, false);
  bind(Find(send, "MaxBtn"), &FriendGiveItemWnd::OnClickSendNumMaxBtn, false);
  mSendNicknameLabel = Find(ani, "SendNicknameLabel");
  mReceiveNickName = Find<widgets::UILabel>(mSendNicknameLabel.Get(), "NickName");
  mAccountIDInput = Find<widgets::UIInput>(ani, "AccountID_Input");
  mAccountIDLabel = Find(ani, "AccountIDLabel");
  engine::GameObject* sure = Find(root, "SecondSurePanel");
  if (sure) mSecondSurePanel.Init(sure);
  mResetDepth1 = root ? root->GetComponent<widgets::UIPanel>() : nullptr;
  mResetDepth2 = items ? items->GetComponent<widgets::UIPanel>() : nullptr;
  mResetDepth3 = sure ? sure->GetComponent<widgets::UIPanel>() : nullptr;
}

void FriendGiveItemWnd::OnDestroy() {
  mSecondSurePanel.Destroy();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
}

void FriendGiveItemWnd::OnShow() {
  // Both ways of naming the receiver stay hidden until OnRefresh learns the give type and shows
  // one of them.
  SetActive(mSendNicknameLabel, false);
  SetActive(mAccountIDLabel, false);
  SetActive(mAccountIDInput, false);
  mReceiveNickname.clear();
  mSecondSurePanel.Hide();
  // Puts the strip one step above the window and the confirmation above both: depth 3 gives orders
  // 300, 301 and 302.
  const int base = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(base);
  if (widgets::UIPanel* p = mResetDepth2.Get()) p->SetSortingOrder(base + 1);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(base + 2);
}

void FriendGiveItemWnd::OnRefresh() {
  // The cast gives null for no message or one of another type, and both are ignored, as is a
  // message for a hidden window.
  auto* msg = dynamic_cast<FriendGiveItemWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow()) return;
  if (msg->updateForShow) {
    mGiveType = msg->mGiveType;
    mUserID = msg->mUserID;
    mSelectedItemType = msg->mItemType;
    ResetItems();
    // Type 1 asks for a typed id and starts with an empty input; type 0 shows the nickname from
    // the message. Other values leave the receiver widgets as they are.
    if (mGiveType == 1) {
      if (widgets::UIInput* input = mAccountIDInput.Get()) input->SetValue("");
      SetActive(mAccountIDLabel, true);
      SetActive(mAccountIDInput, true);
      SetActive(mSendNicknameLabel, false);
    } else if (mGiveType == 0) {
      mReceiveNickname = msg->mReceiveNickname;
      LanguageChooseWndController::SetNickName(mReceiveNickname, mReceiveNickName.Get(), false);
      SetActive(mSendNicknameLabel, true);
      SetActive(mAccountIDLabel, false);
      SetActive(mAccountIDInput, false);
    }
  }
  // This also puts the count back to 1 and ends a running slide without changing the selection.
  if (msg->updateWnd) ResetItems();
}

// Asked afresh at each call, so the count checks follow changes made while the window is open.
std::int64_t FriendGiveItemWnd::HadNum() const { return PlayerDataGLOBAL::ItemNum(mSelectedItemType); }

void FriendGiveItemWnd::SetScale(int slot, float scale) {
  if (engine::GameObject* go = mItemItems[slot].Get()) go->SetLocalScale(engine::Vector3{scale, scale, 1});
}

// Brings the strip back to rest around the selected item and reopens the arrows. The order of
// slots is fixed; only their icons change with the selection.
void FriendGiveItemWnd::ResetItems() {
  mItemMoveStatu = MOVE_STILL;
  if (engine::GameObject* strip = mItemAniMove.Get()) strip->SetLocalPosition(engine::Vector3{0, 0, 0});
  const engine::Vector3 centre =
      mItemItems[2].Get() ? mItemItems[2].Get()->GetLocalPosition() : engine::Vector3{0, 0, 0};
  int selected = static_cast<int>(mSelectedItemType);
  // Only the strip uses this fallback. The name, owned count and icon below still come from the
  // real type.
  if (!IsWarhead(selected)) selected = static_cast<int>(EItemType::Warhead4);  // shows as 104's ring
  for (int k = 0; k < 5; ++k) {
    // The slots land at x = -260, -130, 0, 130 and 260, all at the centre slot's height.
    if (engine::GameObject* go = mItemItems[k].Get())
      go->SetLocalPosition(engine::Vector3{SLOT_STEP * static_cast<float>(k - 2), centre.y, centre.z});
    SetScale(k, k == 2 ? 1.4f : 1.0f);
    // With 101 selected the slots show 103, 104, 101, 102, 103. The ring has four members, so both
    // outer slots show the same one, ready to move in from either side.
    chatrows::SetSprite(mItemItemsIcon[k], ZR_ItemTypeConfigManager::GetNormalIcon(Ring(selected, k - 2)));
  }
  const int type = static_cast<int>(mSelectedItemType);
  SetText(mSelectedItemName,
          ZR_ItemTypeConfigManager::GetItemName(type, false, false).value_or(std::string()));
  SetText(mSelectedItemHadNum, engine::StringFormat::Format("{0}", {HadNum()}));
  chatrows::SetSprite(mSelectedItemIcon, ZR_ItemTypeConfigManager::GetNormalIcon(type));
  // The count starts at 1 even when none are owned; OnClickSureBtn refuses that case.
  mSendNum = 1;
  SetText(mSendNumLabel, "1");
  SetActive(mSelectedItemName, true);
}

// Starts a slide to the left, which brings the next higher type to the centre. Clicks during a
// slide are ignored, so each slide moves exactly one slot.
void FriendGiveItemWnd::OnClickFontBtn() {
  if (mItemMoveStatu != MOVE_STILL) return;
  SetActive(mSelectedItemName, false);
  if (engine::GameObject* strip = mItemAniMove.Get()) mItemMoveStartPos = strip->GetLocalPosition();
  mItemMoveStartTime = static_cast<float>(engine::Time::time());
  mItemMoveStatu = MOVE_LEFT;
}

// The mirror case: the strip slides right and the next lower type comes to the centre.
void FriendGiveItemWnd::OnClickNextBtn() {
  if (mItemMoveStatu != MOVE_STILL) return;
  SetActive(mSelectedItemName, false);
  mItemMoveStartTime = static_cast<float>(engine::Time::time());
  mItemMoveStatu = MOVE_RIGHT;
}

void FriendGiveItemWnd::OnUpdate() {
  if (mItemMoveStatu == MOVE_STILL) return;
  const float t = static_cast<float>(engine::Time::time()) - mItemMoveStartTime;
  // The distance comes from the elapsed time, not from a per-frame step, so the speed does not
  // depend on the frame rate. It accelerates and reaches the 130 of one slot after 0.25 seconds:
  // 65 + 65.
  const float d = 260 * t + 1040 * t * t;
  const bool right = mItemMoveStatu == MOVE_RIGHT;
  if (d < SLOT_STEP) {
    if (engine::GameObject* strip = mItemAniMove.Get())
      strip->SetLocalPosition(engine::Vector3{right ? d : -d, 0, 0});
    // k runs from 0 to 0.4, so the centre shrinks from 1.4 to 1 while the incoming slot grows from
    // 1 to 1.4. At 0.125 seconds d is 48.75 and k is 0.15, giving 1.25 and 1.15.
    const float k = d * 0.4f / SLOT_STEP;
    SetScale(2, 1.4f - k);
    SetScale(right ? 1 : 3, 1 + k);
    SetScale(right ? 3 : 1, 1 - k);
    // The outer slot on the incoming side grows from 0.6 to 1 as it takes over the side position.
    SetScale(right ? 0 : 4, 0.6f + k);
    return;
  }
  const int type = static_cast<int>(mSelectedItemType);
  // Wraps at both ends: right from 101 gives 104, left from 104 gives 101. ResetItems then returns
  // the strip to 0 with the icons shifted by one, so the warhead that slid in stays in the centre.
  mSelectedItemType =
      static_cast<EItemType>(right ? (type == 101 ? 104 : type - 1) : (type == 104 ? 101 : type + 1));
  ResetItems();
}

void FriendGiveItemWnd::OnClickSendNumSubBtn() {
  // The count never goes below 1 here; the label is rewritten either way.
  if (mSendNum >= 2) --mSendNum;
  SetText(mSendNumLabel, engine::StringFormat::Format("{0}", {mSendNum}));
}

void FriendGiveItemWnd::OnClickSendNumAddBtn() {
  // Stops at the smaller of the owned number and MAX_SEND: at 5 when 5 are owned, at 99 when 200
  // are.
  if (mSendNum <= MAX_SEND - 1 && mSendNum < HadNum()) ++mSendNum;
  SetText(mSendNumLabel, engine::StringFormat::Format("{0}", {mSendNum}));
}

void FriendGiveItemWnd::OnClickSendNumMaxBtn() {
  const std::int64_t had = HadNum();
  // The minimum is taken in 64 bits before narrowing, so a huge owned number cannot overflow: 250
  // gives 99. With none owned the count stays as it was.
  if (had >= 1) mSendNum = static_cast<std::int32_t>(std::min<std::int64_t>(had, MAX_SEND));
  SetText(mSendNumLabel, engine::StringFormat::Format("{0}", {mSendNum}));
}

void FriendGiveItemWnd::OnClickCloseBtn() {
  // Only cmd is set, so arg3 to arg5 may still hold values from an earlier confirmation and mean
  // nothing for this command.
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void FriendGiveItemWnd::OnClickSureBtn() {
  // During a slide mSelectedItemType is still the old item, so confirming has to wait until the
  // strip rests.
  if (mItemMoveStatu != MOVE_STILL) return;
  // Checked again because the owned number can fall after the count was chosen, and the count can
  // be 1 with none owned.
  if (HadNum() < mSendNum) {
    Tip(TEXT_TOO_FEW);
    return;
  }
  if (mGiveType == 0 && mReceiveNickname.empty()) return;
  if (mGiveType == 1) {
    // Cleared first, so text that fails to parse cannot leave the id of an earlier attempt behind.
    mUserID = 0;
    widgets::UIInput* input = mAccountIDInput.Get();
    const std::string text = input ? input->GetValue() : std::string();
    const std::optional<std::uint32_t> id = engine::NumberParse::ParseUInt(text);
    // Text that is not an unsigned number and the id 0 get the same tip.
    if (!id || *id == 0) {
      Tip(TEXT_BAD_ID);
      return;
    }
    mUserID = *id;
    const auto& player = PlayerDataGLOBAL::mPlayerData;
    // Giving to oneself is refused; the comparison is made only when player data is present.
    if (player && player->mRoleBaseData.iGameID == mUserID) {
      Tip(TEXT_OWN_ID);
      return;
    }
  }
  // Nothing is sent yet: the panel gets its own copy of the values and sends them on OK.
  mSecondSurePanel.Show(mUserID, mReceiveNickname, mSelectedItemType, mSendNum, mGiveType);
}
