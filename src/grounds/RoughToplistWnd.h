/*
 * Declares the rough toplist window, which builds on RankToplistWnd with a single rank panel, and
 * the update message that carries its sheet data.
 */
#pragma once
// The rough toplist window: one rank sheet.

#include "foundation/ZR_Singleton.h"
#include "grounds/RankToplistWnd.h"
#include "grounds/RoughInfoWnd.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class RoughToplistWndUpdateMsg : public Message {
 public:
  RoughToplistWndUpdateMsg() { major = static_cast<int>(EGameMsg::RoughToplistWnd); }
  // The sheet type belongs to the info window's messages, so a change there also changes what this
  // window receives.
  RoughInfoWndUpdateMsg::Sheet3InfoPanelUpdateMsg mSheetInfoPanelUpdateMsg;
};

class RoughToplistWnd : public RankToplistWnd, public ZR_Singleton<RoughToplistWnd> {
 public:
  class TopListInfoPanel : public RankSheetPanel {
   public:
    explicit TopListInfoPanel(RankToplistWnd& owner)
        : RankSheetPanel(Member::RoughToplist, owner, owner.mNotifyMsg) {}
  };

  RoughToplistWnd();
  void OnClickTips() override;
  void OnClickGiftBox() override;

  TopListInfoPanel mTopListInfoPanel;

 protected:
  const GroundRankSheetMsg* SheetOf(const Message* msg) const override;
};
