#pragma once
// The task window: a day sheet (the day liveness bar and its chests, the week chests, the day
// task list) and a main sheet (four stage tabs, the count-down to the end of the main-task
// days, the red-envelope total, the main task list). It decides nothing about tasks: it lays
// out what its controller delivers and sends it a command for every click.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/TaskWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIProgressBar.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"

class zr_mat;
namespace engine {
class BoxCollider;
}

class TaskWnd : public Window, public ZR_Singleton<TaskWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int DAYTASK_PANEL_ID = 2;
  static constexpr int MAINTASK_PANEL_ID = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int BUTTON_MAINTASK_SHEET = 4;
  static constexpr int BUTTON_MAINTASK_GET = 5;
  static constexpr int BUTTON_MAINTASK_ITEM_GOTO = 6;
  static constexpr int BUTTON_MAINTASK_ITEM_GET = 7;
  static constexpr int BUTTON_MAINTASK_ITEM_ITEM = 8;
  static constexpr int BUTTON_DAYTASK_CHESTITEM = 9;
  static constexpr int BUTTON_DAYTASK_ITEM_GOTO = 10;
  static constexpr int BUTTON_DAYTASK_ITEM_GET = 11;
  static constexpr int BUTTON_START_CLOSE = 12;
  static constexpr int BUTTON_DAYTASK_FASTGET = 13;
  static constexpr int BUTTON_MAINTASK_FASTGET = 14;
  static constexpr float OPEN_SECONDS = 0.3f;
  static constexpr int RULE_TIPS_TYPE = 9;
  static constexpr int CHEST_CAMERA_LAYER = 2;
  static constexpr float DAY_ROW_PITCH = 96;
  static constexpr float MAIN_ROW_PITCH = 108;
  static constexpr float CHEST_SPAN = 706;
  static constexpr float CHEST_LEFT = 181;
  static constexpr int STAGE_TABS = 4;

  class SheetItem {
   public:
    void Set(bool selected);
    void SetRedPoint(bool flag);

    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mRedpoint1;
    engine::Ref<engine::GameObject> mRedpoint2;
  };

  // A day or week chest: its base and its click object on the upper layer.
  class ChestsInfo {
   public:
    void Init(engine::GameObject* base, engine::GameObject* click, bool week);
    void Set(const TaskWndUpdateMsg::DayTaskPanelChestsInfo* info, int depth);

    bool mWeek = false;
    int mChestsID = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mGo2;
    engine::Ref<engine::GameObject> mClose;
    engine::Ref<engine::GameObject> mOpen;
    engine::Ref<engine::GameObject> mCanGetFlag;
    engine::Ref<widgets::UILabel> mLiveNess;
    std::array<engine::Ref<engine::Renderer>, 3> mResetDepth;  // xiaoxing, guanquan, xuanzhuanshexian (2)
  };

  // A list row of either sheet.
  class TasksInfo {
   public:
    void Init(engine::GameObject* go);
    void SetDay(const TaskWndUpdateMsg::DayTaskPanelTasksInfo* info);
    void SetMain(const TaskWndUpdateMsg::MainTaskPanelTasksInfo* info);

    int mID = 0;
    int mItem1ID = 0;
    int mItem2ID = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mGotoBtn;
    engine::Ref<engine::GameObject> mGetBtn;
    engine::Ref<engine::GameObject> mItem1;
    engine::Ref<engine::GameObject> mItem2;
    engine::Ref<engine::GameObject> mFinished;
    engine::Ref<engine::GameObject> mLocked;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UIProgressBar> mBar;
    engine::Ref<widgets::UILabel> mBarLabel;
    engine::Ref<widgets::UILabel> mDesc;
    engine::Ref<widgets::UISprite> mItem1Icon;
    engine::Ref<widgets::UISprite> mItem2Icon;
    engine::Ref<widgets::UILabel> mItem1Num;
    engine::Ref<widgets::UILabel> mItem2Num;
  };

  // The rows of a list: the layout's first row, clones made once and reused.
  class TaskList {
   public:
    void Init(TaskWnd* wnd, engine::GameObject* tasks, float pitch, bool main);
    TasksInfo* Row(int i);
    // The list rules: none hidden; 1 to 3 fixed at the top; 4 or more scrolling, back at
    // the top only with posReset.
    void Place(int rows, bool posReset);
    void Clear();

    TaskWnd* mWnd = nullptr;
    float mPitch = 0;
    bool mMain = false;
    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    std::vector<std::unique_ptr<TasksInfo>> mTasksInfos;

   private:
    void Bind(TasksInfo& row, std::size_t index);
  };

  class DayTaskPanel : public Panel {
   public:
    explicit DayTaskPanel(TaskWnd& wnd) : mWnd(wnd) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    void RefreshBtnOk();

    TaskWnd& mWnd;
    engine::Ref<widgets::UIProgressBar> mDayChestsBar;
    std::array<ChestsInfo, 4> mDayChestsInfos;
    engine::Ref<widgets::UILabel> mCurWeekLiveness;
    std::array<ChestsInfo, 2> mWeekChestsInfos;
    TaskList mList;
    engine::Ref<engine::GameObject> mBtnOk;
    engine::Ref<engine::GameObject> mBtnOkDisable;
    std::array<engine::Ref<widgets::UIPanel>, 3> mResetDepth;  // week UpPanel, day UpPanel, ScrollView
  };

  class MainTaskPanel : public Panel {
   public:
    explicit MainTaskPanel(TaskWnd& wnd) : mWnd(wnd) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;
    // "ရက္ {0} {1:D2}:{2:D2}:{3:D2}": days, hours, minutes, seconds.
    static std::string CountDownText(std::int64_t seconds);

    TaskWnd& mWnd;
    std::array<engine::Ref<engine::GameObject>, STAGE_TABS> mSheetObjs;
    std::array<engine::Ref<engine::GameObject>, STAGE_TABS> mSheetBtns;
    std::array<engine::Ref<engine::Armature>, STAGE_TABS> mSheetCartoons;
    std::array<engine::Ref<zr_mat>, STAGE_TABS> mSheetCartoonMats;
    engine::Color mSheetCartoonMatOpenColor{1, 1, 1, 1};
    engine::Color mSheetCartoonMatCloseColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
    std::array<engine::Ref<engine::BoxCollider>, STAGE_TABS> mSheetBtnsCollider;
    std::array<engine::Ref<engine::GameObject>, 3> mPointObjs;
    std::array<engine::Ref<engine::GameObject>, 3> mPointOpenFlags;
    engine::Ref<widgets::UILabel> mTotalNum;
    engine::Ref<widgets::UILabel> mPriceValue;
    TaskList mList;
    std::array<engine::Ref<widgets::UIPanel>, 3> mResetDepth;  // ScrollView, SheetPanel, SheetSelectPanel
    engine::Ref<engine::GameObject> mSheetSelectedObj;
    engine::Ref<engine::GameObject> mBtnOk;
    engine::Ref<engine::GameObject> mBtnOkDisable;
    std::int64_t mShowCountDownLessSecond = 0;
    engine::Ref<widgets::UILabel> mShowCountDownTime;
    float mShowCountDownLastTickTime = 0;
  };

  TaskWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override;
  void OnRefresh() override;

  // Sends a command when the window is open (or always).
  void Send(int cmd, int arg1 = 0, std::any arg3 = {}, bool always = false);
  void PlayAni(const char* state);
  // A clicked object's world position as a screen position of the layer-2 window camera.
  static engine::Vector3 ScreenPosition(engine::GameObject* go);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = 0;  // 1 opening, 2 open, 4 closing
  float mStatuEndTime = 0;
  std::array<SheetItem, 2> mSheetItems;
  DayTaskPanel mDayTaskPanel{*this};
  MainTaskPanel mMainTaskPanel{*this};
};
