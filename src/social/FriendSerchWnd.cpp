/*
 * Reads a game id from the input, sends it to the controller as a command and draws the answer as
 * a single result row. OnInit looks up the layout's nodes and wires the buttons, OnShow empties
 * the input and hides the row, and OnRefresh fills it from the update message. The user id kept
 * from the last refresh is what the add button sends, so it is zeroed whenever the row is hidden.
 */
#include "social/FriendSerchWnd.h"

#include <optional>
#include <string>

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "popups/SystemTipsWnd.h"
#include "engine/NumberParse.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndRowParts.h"

namespace {

using chatrows::Find;
using chatrows::SetActive;

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetLabel(engine::GameObject* parent, const std::string& name, const std::string& text) {
  if (auto* label = Find<widgets::UILabel>(parent, name)) label->SetText(text);
}

}  // namespace

FriendSerchWndUpdateMsg::FriendSerchWndUpdateMsg() {
  major = static_cast<int>(EGameMsg::FriendSerchWnd);
  cmd = 0;
}

FriendSerchWnd::FriendSerchWnd() : Window(LAYOUT_NAME, EWindowId::FriendSerchWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::FriendSerchWnd);
}

// The type of the id parameter matters: arg3 then holds a std::uint32_t, the exact type the
// controller's HandleMessage casts to. A bare 0 stored directly would be an int and fail that
// cast.
void FriendSerchWnd::Send(int cmd, std::uint32_t id) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg3 = id;
  SendMessage(&mNotifyMsg);
}

void FriendSerchWnd::OnInit() {
  engine::GameObject* root = wndNode();
  engine::GameObject* ani = Find(root, "AniMove");
  auto bind = [this](engine::GameObject* go, std::function<void()> onClick) {
    if (go) SetupClickButton([onClick = std::move(onClick)](engine::GameObject&) { onClick(); }, go, true);
  };
  bind(Find(ani, "CloseBtn"), [this] { Send(BUTTON_CLOSE, 0); });
  engine::GameObject* serch = Find(ani, "SerchBtn");
  bind(serch, [this] { OnClickSerch(); });
  SetLabel(serch, "Label", Text(TEXT_SERCH));
  engine::GameObject* reset = Find(ani, "ResetBtn");
  bind(reset, [this] { Send(BUTTON_RESET, 0); });
  SetLabel(reset, "Label", Text(TEXT_RESET));
  mSerchAccount_Input = Find<widgets::UIInput>(ani, "SerchAccount_Input");
  if (widgets::UIInput* input = mSerchAccount_Input.Get()) input->mDefaultText = Text(TEXT_INPUT);
  mItem = Find(ani, "Item");
  engine::GameObject* item = mItem.Get();
  mItemHeadIcon = Find<widgets::UISprite>(item, "HeadIcon");
  mItemName = Find<widgets::UILabel>(item, "Name");
  mItemAgreeBtn = Find(item, "AgreeBtn");
  mItemAddedFlag = Find(item, "AddedFlag");
  bind(mItemAgreeBtn.Get(), [this] {
    if (mUserID != 0) Send(BUTTON_ADD, mUserID);
  });
  SetLabel(mItemAgreeBtn.Get(), "Label", Text(TEXT_ADD));
  SetLabel(ani, "Title", Text(TEXT_TITLE));
  mResetDepth1 = root ? root->GetComponent<widgets::UIPanel>() : nullptr;
}

void FriendSerchWnd::OnDestroy() { mResetDepth1.Reset(); }

void FriendSerchWnd::OnShow() {
  mUserID = 0;
  if (widgets::UIInput* input = mSerchAccount_Input.Get()) input->SetValue("");
  SetActive(mItem, false);
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(depth() * 100);
}

void FriendSerchWnd::OnClickSerch() {
  widgets::UIInput* input = mSerchAccount_Input.Get();
  const std::string text = input ? input->GetValue() : std::string();
  // Empty text skips the parser and counts as no number, so it gets the same tip as text that
  // ParseUInt turns down.
  const std::optional<std::uint32_t> gameID = text.empty() ? std::nullopt : engine::NumberParse::ParseUInt(text);
  if (!gameID) {
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_INPUT);
    return;
  }
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  if (player && player->mRoleBaseData.iGameID == *gameID) {
    SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, TEXT_SELF);
    return;
  }
  Send(BUTTON_SERCH, *gameID);
}

void FriendSerchWnd::OnRefresh() {
  auto* msg = dynamic_cast<FriendSerchWndUpdateMsg*>(refreshMsg());
  // A refresh while the window is hidden is dropped, so the controller has to call Show before it
  // pushes.
  if (!msg || !msg->updateWnd || !isShow()) return;
  // Both parts are needed for a result: user id 7 with face 0 shows the row, while user id 7 with
  // face -1, or user id 0, hides it.
  if (msg->mUserID != 0 && msg->mFaceID >= 0) {
    mUserID = msg->mUserID;
    chatrows::SetSprite(mItemHeadIcon, PlayerDataGLOBAL::GetHeadIcon(msg->mFaceID));
    LanguageChooseWndController::SetNickName(msg->mNickname, mItemName.Get(), false);
    SetActive(mItemAgreeBtn, !msg->mIsAdded);
    SetActive(mItemAddedFlag, msg->mIsAdded);
    SetActive(mItem, true);
  } else {
    mUserID = 0;
    SetActive(mItem, false);
  }
  // The input is rewritten on each accepted refresh, also when the row is hidden, so the message
  // must carry the searched number or the typed text is lost.
  if (widgets::UIInput* input = mSerchAccount_Input.Get())
    input->SetValue(msg->mGameID == 0 ? std::string() : std::to_string(msg->mGameID));
}
