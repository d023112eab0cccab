#pragma once
// The rules of one match: a gold panel and a grand-prix panel of three tabs each; the texts
// of the first two tabs are the layout's sentences with the match's figures put in.
//
// Layout "MatchRuleWnd": the root panel; under "AniMove" the panels "GoldRule" and
// "GrandPrixRule", each with the tabs "Type1" to "Type3" (a clickable "Normal" and the
// "Selected" look holding the content), and the close button "CloseBtn". Tab 1's content
// "Type1Info" holds "GuiZe001" to "GuiZe003", tab 2's "Type2Info" "GuiZe001", "GuiZe002" and
// "GuiZe004", each with the label "GuiZeLeiRong01".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebMatchRecords.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class MatchRuleWndUpdateMsg : public Message {
 public:
  MatchRuleWndUpdateMsg();
  bool update = false;
  EMatchType mMatchType = EMatchType::Gold;
  std::int32_t mSignUpDeadline = 0;
  std::int64_t mBulletCoin = 0;
  std::int32_t mSignLimit = 0;
  std::int64_t mInitMatchCoin = 0;
  std::int32_t mFirstAddition = 0;
  std::int32_t mMaxAddition = 0;
  std::int32_t mConsumeItemType = 0;
  std::int64_t mConsumeItemNum = 0;
};

class MatchRuleWnd : public Window, public ZR_Singleton<MatchRuleWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  struct TypeItem {
    engine::GameObject* mGo = nullptr;
    engine::GameObject* mNormal = nullptr;
    engine::GameObject* mSelected = nullptr;
  };
  struct RuleInfo {
    engine::GameObject* mGo = nullptr;
    std::array<TypeItem, 3> mTypeItems;
    // Tab 1's three labels, then tab 2's.
    std::array<widgets::UILabel*, 6> mLabels{};
    void Select(int tab);
  };

  MatchRuleWnd();
  void OnInit() override;
  void OnDestroy() override;
  // Both panels hidden; the root panel in the window's depth order.
  void OnShow() override;
  void Refresh(Message* msg) override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  RuleInfo mGoldRule;
  RuleInfo mGrandPrixRule;
  // The sentences of the gold panel's six labels as the layout gives them, read once.
  std::array<std::string, 6> mFormats;

 private:
  void InitRule(RuleInfo& rule, engine::GameObject* go);
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::vector<std::shared_ptr<ZR_Button>> mTabBtns;
};

class MatchRuleWndController : public ZR_Singleton<MatchRuleWndController>, public IMessageHandler {
 public:
  MatchRuleWndController();

  // Nothing for a match not in the list; otherwise its figures, shown with the caller's type.
  virtual void ShowWnd(EMatchType matchType, int matchID, GLOBAL::Callback callback);
  virtual void HideWnd();
  // The callback with {false}, hidden, "close1".
  void OnClose();
  void HandleMessage(Message* msg) override;

  GLOBAL::Callback mCallback;
  MatchRuleWnd* mWindow = nullptr;
  MatchRuleWndUpdateMsg mMsg;
};
