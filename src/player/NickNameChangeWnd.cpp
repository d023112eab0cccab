/*
 * Lets the player change the nickname, free up to a set count and for diamonds after that. The
 * window checks the typed text and passes it to the controller, which sends the web request at
 * once or first opens the confirmation panel. On confirm the panel reuses the window's notify
 * message, which still holds the name from the OK click. A good reply updates the player record,
 * refreshes the main window, answers the caller and closes. Window and panel each keep an mStatu
 * that blocks clicks until the opening time is over.
 */
#include "player/NickNameChangeWnd.h"

#include <string_view>
#include <utility>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/LanguageChooseWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/ZR_Validator.h"
#include "player/ReplyHelpers.h"
#include "widgets/FontMetrics.h"
#include "widgets/UIEventListener.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::NickNameChangeWnd);
constexpr int DIAMOND = 2;

// A missing node is skipped, so a layout without it loses just that click. Assigning mOnClick
// replaces the handler set before.
void OnClick(engine::GameObject* go, std::function<void()> handler) {
  if (!go) return;
  widgets::UIEventListener::Get(*go).mOnClick = [handler = std::move(handler)](engine::GameObject&) {
    handler();
  };
}

void ResetScale(const engine::Ref<engine::GameObject>& go) {
  if (engine::GameObject* g = go.Get()) g->SetLocalScale(engine::Vector3{1, 1, 1});
}

std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// Empty, or nothing but spaces, tabs, line breaks and the no-break and ideographic spaces.
bool IsBlank(std::string_view s) {
  // The text is walked as UTF-8 bytes: the no-break space takes two and the ideographic space
  // three. Near the end substr returns a shorter piece that fails to match, so a cut-off sequence
  // counts as text. A space followed by C2 A0 moves i from 0 to 1 to 3 and is blank; an empty
  // string skips the loop and is blank too.
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      ++i;
    } else if (s.substr(i, 2) == "\xC2\xA0") {
      i += 2;
    } else if (s.substr(i, 3) == "\xE3\x80\x80") {
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

const ZR_ConstantConfig& Const() { return *ZR_ConstantConfigManager::Instance().Const(); }

}  // namespace

// --- NickNameChangeWndUpdateMsg ---

NickNameChangeWndUpdateMsg::NickNameChangeWndUpdateMsg() {
  major = MSG;
  cmd = 0;
}

// --- NickNameChangeWnd ---

NickNameChangeWnd::NickNameChangeWnd()
    : Window("NickNameChangeWnd", EWindowId::NickNameChangeWnd), mSecondSurePanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(SECONDSURE_PANEL_ID, &mSecondSurePanel);
}

void NickNameChangeWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(root);
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* ani = Child("AniObj", nullptr, false);
  mCloseBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child("CloseBtn", ani), true);
  mCancelBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickCloseBtn(); }, Child("CancelBtn", ani), true);
  mOkBtn = SetupClickButton([this](engine::GameObject&) { OnClickOkBtn(); }, Child("OkBtn", ani), true);
  mLessCount.Reset(Control<widgets::UILabel>("LessCount", ani));
  engine::GameObject* input = Child("NickNameInput", ani);
  mNickNameInput.Reset(input ? input->GetComponent<widgets::UIInput>() : nullptr);
  mNickNameInputLabel.Reset(input ? Control<widgets::UILabel>("Label", input) : nullptr);
  mConsume.Reset(Child("Consume", ani));
  mConsumeLabel.Reset(mConsume.Get() ? Control<widgets::UILabel>("Label", mConsume.Get()) : nullptr);
  if (widgets::UILabel* price = mConsumeLabel.Get())
    price->SetText(engine::StringFormat::Format(PRICE_FORMAT, {Const().NickNameChangeConsumeItemNum}));
  engine::GameObject* sure = Child("SecondSurePanel");
  mResetDepth4.Reset(sure ? sure->GetComponent<widgets::UIPanel>() : nullptr);
  mSecondSurePanel.Init(sure);
}

void NickNameChangeWnd::OnDestroy() {
  mSecondSurePanel.Destroy();
  mWndAniCon.Reset();
  mResetDepth1.Reset();
  mResetDepth4.Reset();
  mCloseBtn.reset();
  mOkBtn.reset();
  mCancelBtn.reset();
  mLessCount.Reset();
  mNickNameInput.Reset();
  mNickNameInputLabel.Reset();
  mConsume.Reset();
  mConsumeLabel.Reset();
}

void NickNameChangeWnd::OnShow() {
  // The language is read on each show, so a change made since the last one picks the matching font
  // and hint.
  const bool unicode = GLOBAL::CurLanguage() == 0;
  if (widgets::UILabel* label = mNickNameInputLabel.Get())
    label->SetFont(LanguageChooseWndController::SystemFontName(unicode ? 0 : 1));
  if (widgets::UIInput* input = mNickNameInput.Get()) {
    input->mDefaultText = Text(unicode ? TEXT_HINT_UNICODE : TEXT_HINT_OTHER);
    input->SetValue("");
  }
  mSecondSurePanel.Hide();
  // The confirmation panel draws one order above its window: at depth 3 the two get 300 and 301.
  const int order = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(order);
  if (widgets::UIPanel* p = mResetDepth4.Get()) p->SetSortingOrder(order + 1);
  // mStatu is 1 while opening, 2 when ready for clicks and 3 once closing; a later OnShow starts
  // over at 1.
  mStatu = 1;
  mStatuEndTime = engine::Time::time() + OPEN_SECONDS;
}

void NickNameChangeWnd::OnUpdate() {
  if (mStatu == 1 && engine::Time::time() >= mStatuEndTime) {
    mStatu = 2;
    ResetScale(mWndAniCon);
  }
  mSecondSurePanel.Update();
}

void NickNameChangeWnd::OnRefresh() {
  auto* msg = dynamic_cast<NickNameChangeWndUpdateMsg*>(refreshMsg());
  if (!msg || !msg->updateWnd) return;
  if (widgets::UILabel* label = mLessCount.Get()) label->SetText(std::to_string(msg->mLessCount));
  if (widgets::UIInput* input = mNickNameInput.Get()) input->SetValue(msg->mCurNickName);
  if (engine::GameObject* consume = mConsume.Get()) consume->SetActive(msg->mLessCount < 1);
}

void NickNameChangeWnd::Send(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

void NickNameChangeWnd::OnClickCloseBtn() {
  if (mStatu != 2) return;
  // Moving to 3 before sending makes a second click on close do nothing.
  mStatu = 3;
  Send(BUTTON_STARTCLOSE);
}

void NickNameChangeWnd::OnClickOkBtn() {
  if (mStatu != 2) return;
  widgets::UIInput* input = mNickNameInput.Get();
  const std::string text = input ? input->GetValue() : std::string();
  // Blank text is tested first so that it gets its own tip instead of the one for an invalid name.
  // On either failure mStatu stays 2 and the player can correct the text.
  if (IsBlank(text)) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_EMPTY);
    return;
  }
  if (!ZR_Validator::IsNickName(text)) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_INVALID);
    return;
  }
  // The name stays in arg3 after sending; the confirmation panel relies on it when it sends
  // BUTTON_SECONDSURE_OK through the same message.
  mNotifyMsg.arg3 = text;
  Send(BUTTON_OK);
}

// --- SecondSurePanel ---

void NickNameChangeWnd::SecondSurePanel::OnInit() {
  mWndAniCon.Reset(panelNode());
  OnClick(Child("Mask__"), [this] { OnClickClose(); });
  OnClick(Child("CloseBtn"), [this] { OnClickClose(); });
  OnClick(Child("OKBtn"), [this] { OnClickOK(); });
  mNickName.Reset(Control<widgets::UILabel>("NickName"));
}

void NickNameChangeWnd::SecondSurePanel::OnDestroy() {
  mWndAniCon.Reset();
  mNickName.Reset();
}

void NickNameChangeWnd::SecondSurePanel::Show(const std::string& name) {
  mNickNameStr = name;
  if (widgets::UILabel* label = mNickName.Get()) {
    label->SetFont(LanguageChooseWndController::SystemFontName(GLOBAL::CurLanguage() == 0 ? 0 : 1));
    // The player's own text: shown as typed, never read as markup.
    label->SetText(engine::StringFormat::Format("[b]{0}[/b]", {widgets::FontMetrics::EscapeMarkup(name)}));
  }
  Show();
}

void NickNameChangeWnd::SecondSurePanel::OnShow() {
  mStatu = 1;
  mStatuEndTime = engine::Time::time() + OPEN_SECONDS;
}

void NickNameChangeWnd::SecondSurePanel::OnUpdate() {
  if (mStatu == 1 && engine::Time::time() >= mStatuEndTime) {
    mStatu = 2;
    ResetScale(mWndAniCon);
  }
}

void NickNameChangeWnd::SecondSurePanel::OnClickClose() {
  if (mStatu != 2) return;
  mStatu = 3;
  Hide();
}

void NickNameChangeWnd::SecondSurePanel::OnClickOK() {
  if (mStatu != 2) return;
  // Sent while mStatu is still 2; the panel then hides whatever the controller decided. Without
  // enough diamonds the window stays open beneath it for another try.
  mOwner.Send(BUTTON_SECONDSURE_OK);
  mStatu = 3;
  Hide();
}

// --- NickNameChangeWndController ---

NickNameChangeWndController::NickNameChangeWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &NickNameChangeWnd::Instance();
}

void NickNameChangeWndController::ShowWnd(const std::string& nickName, GLOBAL::Callback callback) {
  HideWnd();
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  // A name may carry a language suffix after '|', as Send writes it: "Ann|0" becomes "Ann".
  // Without '|' find returns npos and substr keeps the whole name.
  mNickName = nickName.substr(0, nickName.find('|'));
  mWindow->Show();
  Refresh();
}

void NickNameChangeWndController::HideWnd() { mWindow->Hide(); }

void NickNameChangeWndController::Refresh() {
  const int changed =
      PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iNickNameChangedCount : 0;
  // Changes beyond the free ones would go negative: with 1 free and 3 made, less is -2 and 0 is
  // shown. Without a player record the count made is taken as 0.
  const int less = Const().NickNameChangeFreeCount - changed;
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.mLessCount = less < 0 ? 0 : less;
  // The input field is filled from this, so it opens empty instead of showing the current name.
  mMsg.mCurNickName.clear();
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void NickNameChangeWndController::HandleMessage(Message* msg) {
  // The pointer form of any_cast gives null when arg3 is empty or of another type, so a name
  // command without a name is dropped.
  const std::string* text = std::any_cast<std::string>(&msg->arg3);
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case NickNameChangeWnd::BUTTON_CLOSE:
      HideWnd();
      break;
    case NickNameChangeWnd::BUTTON_OK:
      if (text) OnOK(*text);
      break;
    case NickNameChangeWnd::BUTTON_STARTCLOSE:
      OnStartClose();
      break;
    case NickNameChangeWnd::BUTTON_SECONDSURE_OK:
      if (text) OnSecondSureOK(*text);
      break;
    default:
      break;
  }
}

void NickNameChangeWndController::OnStartClose() {
  replyhelpers::AnswerClosed(mCallback, GLOBAL::Params{});
  HideWnd();
}

void NickNameChangeWndController::OnOK(const std::string& newNickName) {
  if (newNickName == mNickName) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_SAME_NAME);
    return;
  }
  const int changed =
      PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iNickNameChangedCount : 0;
  // With 1 free change, a count of 0 sends at once and a count of 1 asks for confirmation first.
  // The comparison matches the one in NickNameChangeCallback; the two must stay alike or the
  // charge would not fit what the player was told.
  if (changed >= Const().NickNameChangeFreeCount) {
    mWindow->mSecondSurePanel.Show(newNickName);
    return;
  }
  Send(newNickName);
}

void NickNameChangeWndController::OnSecondSureOK(const std::string& nickName) {
  ConsumeSecondSureCallback(true, GLOBAL::Params{nickName});
}

void NickNameChangeWndController::ConsumeSecondSureCallback(bool OK, const GLOBAL::Params& Params) {
  if (!OK || Params.empty()) return;
  const std::string* name = std::any_cast<std::string>(&Params[0]);
  if (!name) return;
  // Only a check of the local stock: nothing is taken until the reply reports success.
  if (!PlayerDataGLOBAL::CheckEnoughItem(DIAMOND, Const().NickNameChangeConsumeItemNum)) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_NO_DIAMOND);
    return;
  }
  Send(*name);
}

void NickNameChangeWndController::Send(const std::string& nickName) {
  // The waiting window goes up before the request; NickNameChangeCallback takes it down as its
  // first step, so a reply that is then rejected still removes it.
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebRequest_NickNameChange request(
      engine::StringFormat::Format("{0}|{1}", {nickName, GLOBAL::CurLanguage()}));
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(EActionID::ChangeNickname), request, request.Data,
                             [](const GLOBAL::Params& Params) {
                               NickNameChangeWndController::Instance().NickNameChangeCallback(Params);
                             });
}

void NickNameChangeWndController::NickNameChangeCallback(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply || reply->ErrorCode != 0) return;
  std::optional<WebResponse_NickNameChangeData> data = WebParse<WebResponse_NickNameChangeData>(reply->Data);
  PlayerData* record = PlayerDataGLOBAL::mPlayerData.get();
  if (!data || !record) return;
  // The old count decides whether this change was paid, so the diamonds go before the count is
  // overwritten. With 1 free change and a reply that raises the count from 0 to 1, testing
  // afterwards would charge for the free one.
  if (record->mRoleBaseData.iNickNameChangedCount >= Const().NickNameChangeFreeCount)
    PlayerDataGLOBAL::SubItemNum(DIAMOND, Const().NickNameChangeConsumeItemNum);
  record->mRoleBaseData.szNickName = data->NickName;
  record->mRoleBaseData.iNickNameChangedCount = data->NickNameChangedCount;
  // The record comes first, then the main window and the caller, so both run with the new name in
  // place.
  MainWndController::Instance().RefreshBase();
  OnStartClose();
  RoleInfoTipsWndController::Instance().ShowWnd(2, TEXT_CHANGED);
}
