#pragma once
// The colour toplist window (both colour grounds): one rank sheet.

#include "foundation/ZR_Singleton.h"
#include "grounds/RankToplistWnd.h"
#include "grounds/RoughInfoWnd.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class ColorToplistWndUpdateMsg : public Message {
 public:
  ColorToplistWndUpdateMsg() { major = static_cast<int>(EGameMsg::ColorToplistWnd); }
  void Reset() {
    mIsA = false;
    mSheetInfoPanelUpdateMsg.Reset();
  }
  bool mIsA = false;
  RoughInfoWndUpdateMsg::Sheet3InfoPanelUpdateMsg mSheetInfoPanelUpdateMsg;
};

class ColorToplistWnd : public RankToplistWnd, public ZR_Singleton<ColorToplistWnd> {
 public:
  class TopListInfoPanel : public RankSheetPanel {
   public:
    explicit TopListInfoPanel(RankToplistWnd& owner)
        : RankSheetPanel(Member::ColorToplist, owner, owner.mNotifyMsg) {}
  };

  ColorToplistWnd();
  void OnClickTips() override;
  void OnClickGiftBox() override;

  // The ranking on show is the colour A one (set by every accepted record).
  bool mIsA = false;
  TopListInfoPanel mTopListInfoPanel;

 protected:
  const GroundRankSheetMsg* SheetOf(const Message* msg) const override;
  void Accept(const Message* msg) override;
  void ClearOnShow() override { mIsA = false; }
};
