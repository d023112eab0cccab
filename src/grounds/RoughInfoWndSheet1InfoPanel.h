#pragma once
// The rough info window's jackpot sheet: the live pot, the target and the opening reward, the
// players and keys of the running phase, the history of ended phases and the player's keys of
// the running and the previous phase, with the way to the key merge window.
//
// Layout under the sheet object: "JeckpotInfo" > "JackpotNum", "PotWordTips" > "Label1".."Label3",
// "OpenRewardNum", "CurKeyInfos" > "Label2", "PlayerNum" > "Sprite", "Label3", "KeyNum" > "Sprite",
// "Label4"; "HistoryInfo" > "NoData", "ScrollViewObj" > "ScrollView" > "Grid" > "Item";
// "MyKeyInfo" > "Sheet1" / "Sheet2" > "SheetBtn" > "Normal" / "Selected" > "Phase", "FailedFlag",
// "WinFlag"; "MyKeyInfo" > "NoData", "SupperScrollView" > "ScrollView" > "Wrapper" and the row
// template "SupperScrollView" > "Item" ("Type1" > "KeyNum", "Time", "FailedFlag"; "Type2" >
// "KeyNum", "Time"); "MyKeyInfo" > "MergeBtn" > "Active".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "grounds/RoughInfoWnd.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Panel.h"

// One row of a key list: the plain look (type 1) or the winning look (type 2).
class ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData
    : public engine::Cloneable<ZR_RoughInfoWndSheet1MyKeyInfoScrollViewItemData> {
 public:
  // Fills the row: the number as "{0:D6}", the time as the server's "MM-dd HH:mm"; "FailedFlag"
  // on a plain row exactly when a winning number above 0 is compared with.
  void Show(std::int64_t keyNum, std::int64_t time, bool isWin, std::int64_t rewardNum);
  // The same with the number's text already formed (the pot sheet's shown key number).
  void Show(const std::string& keyText, std::int64_t time, bool isWin, std::int64_t rewardNum);
  void AttackCompoment();
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::GameObject> mType1;
  engine::Ref<widgets::UILabel> mType1KeyNum;
  engine::Ref<widgets::UILabel> mType1Time;
  engine::Ref<engine::GameObject> mType1FailedFlag;
  engine::Ref<engine::GameObject> mType2;
  engine::Ref<widgets::UILabel> mType2KeyNum;
  engine::Ref<widgets::UILabel> mType2Time;

 private:
  bool mBound = false;
};

class RoughInfoWnd::Sheet1InfoPanel : public Panel {
 public:
  static constexpr int PANEL_ID = 2;
  static constexpr int HISTORY_ROW_PITCH = 66;

  struct HistoryInfoItemInfo {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mUpPhase, mUpKeyNum, mUpTime;
    engine::Ref<widgets::UILabel> mDownLabel1, mDownNickName, mDownLabel2, mDownRewardNum, mDownLabel3;
    std::uint32_t mUserID = 0;
    void Init(engine::GameObject* go);
    void Show(std::int64_t phase, std::int64_t rewardKeyNum, std::int64_t rewardTime, const std::string& nickName,
              std::int64_t rewardItemNum, std::uint32_t userID);
    void Hide();
  };

  struct MyKeyInfoSheetItem {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mNormal, mSelected;
    engine::Ref<widgets::UILabel> mNormalPhase, mSelectedPhase;
    engine::Ref<engine::GameObject> mNormalFailedFlag, mNormalWinFlag, mSelectedFailedFlag, mSelectedWinFlag;
    void Init(engine::GameObject* go);
    void Set(bool selected);
    void SetFailedWinFlag(int isWin);
    void SetPhase(std::int64_t phase);
  };

  explicit Sheet1InfoPanel(RoughInfoWnd& wnd) : mWnd(wnd) {}

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;
  void RefreshJackpotLabel();
  void OnClickMergeBtn();
  void OnClickMyKeyInfoSheetBtn(int sheet);
  void OnSupperItemRefresh(engine::GameObject& go, int index);
  void OnSupperItemClick(engine::GameObject& /*go*/, int /*index*/) {}

  engine::Ref<widgets::UILabel> mJackpotNumLabel;
  engine::Ref<widgets::UILabel> mCurKeyInfos_Label2, mCurKeyInfos_Label3, mCurKeyInfos_Label4;
  engine::Ref<widgets::UILabel> mCurKeyInfos_PlayerNum, mCurKeyInfos_KeyNum;
  engine::Ref<widgets::UISprite> mCurKeyInfos_PlayerNumSprite, mCurKeyInfos_KeyNumSprite;
  engine::Ref<engine::GameObject> mMergeBtnActive;
  engine::Ref<engine::GameObject> mHistoryInfoNoData;
  engine::Ref<engine::GameObject> mHistoryScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mHistoryUIScrollView;
  std::vector<HistoryInfoItemInfo> mHistoryInfoItemInfos;
  MyKeyInfoSheetItem mMyKeyInfoSheet1, mMyKeyInfoSheet2;
  engine::Ref<engine::GameObject> mMyKeyInfoNoData;
  engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
  engine::Ref<widgets::UIPanel> wrapperUIPanel;
  int wrapperCount = 0;
  std::int64_t wrapperMyKeyInfosRewardNum = 0;
  const std::vector<MyKeyInfoItemInfo>* wrapperMyKeyInfosItemInfos = nullptr;
  engine::Ref<widgets::UIRecycleList> wrapper;
  engine::Ref<engine::GameObject> mItemTemplate;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;

 private:
  RoughInfoWnd& mWnd;
};
