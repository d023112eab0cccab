#pragma once
// The task window's update message: the sheet, the sheet red points, and a part for each of
// the two panels (day tasks with the liveness chests, main tasks by stage). Info lists grow on
// demand and are reused; an entry keeps whatever a fill does not set.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/Message.h"

class TaskWndUpdateMsg : public Message {
 public:
  struct DayTaskPanelChestsInfo {
    int ID = 0;
    std::int64_t LiveNess = 0;
    bool GettedFlag = false;
    bool CanGetFlag = false;
  };
  struct DayTaskPanelTasksInfo {
    int mID = 0;
    std::string mIcon;
    std::int64_t mCurBarParma = 0;
    std::int64_t mMaxBarParma = 0;
    std::string mDesc;
    int mItem1ID = 0;
    std::string mItem1Icon;
    std::string mItem1Num;
    int mItem2ID = 0;
    std::string mItem2Icon;
    std::string mItem2Num;
    bool mCanGetFlag = false;
    bool mGettedFlag = false;
  };
  struct MainTaskPanelTasksInfo {
    int mID = 0;
    std::int64_t mCurBarParma = 0;
    std::int64_t mMaxBarParma = 0;
    std::string mDesc;
    int mItem1ID = 0;
    std::string mItem1Icon;
    std::string mItem1Num;
    int mItem2ID = 0;
    std::string mItem2Icon;
    std::string mItem2Num;
    bool mCanGetFlag = false;
    bool mGettedFlag = false;
    bool mLockedFlag = false;
  };

  class DayTaskPanelUpdateMsg : public Message {
   public:
    bool updateDayChests = false;
    int mChestsInfoNum = 0;
    std::int64_t mCurLiveNess = 0;
    std::int64_t mMaxLiveness = 0;
    std::vector<DayTaskPanelChestsInfo> mChestsInfos;  // the day or the week chests
    bool updateWeekChests = false;
    bool updateTasks = false;
    int mTasksInfoNum = 0;
    std::vector<DayTaskPanelTasksInfo> mTasksInfos;
    bool mPosReset = false;
  };

  class MainTaskPanelUpdateMsg : public Message {
   public:
    bool updateBaseInfo = false;
    std::string mTotalNum;
    std::string mPriceValue;
    bool updateSheet = false;
    int mSheet = 0;        // stage sheet shown
    int mOpenedSheed = 0;  // current stage: Stage + 1
    bool updateTasks = false;
    int mTasksInfoNum = 0;
    std::vector<MainTaskPanelTasksInfo> mTasksInfos;
    bool mPosReset = false;
  };

  TaskWndUpdateMsg();

  void Reset() {
    updateSheet = false;
    updateSheetRedPoint = false;
    mDayTaskPanelUpdateMsg.updateDayChests = false;
    mDayTaskPanelUpdateMsg.updateWeekChests = false;
    mDayTaskPanelUpdateMsg.updateTasks = false;
    mDayTaskPanelUpdateMsg.mChestsInfoNum = 0;
    mDayTaskPanelUpdateMsg.mTasksInfoNum = 0;
    mMainTaskPanelUpdateMsg.updateBaseInfo = false;
    mMainTaskPanelUpdateMsg.updateSheet = false;
    mMainTaskPanelUpdateMsg.updateTasks = false;
  }

  bool updateSheet = false;
  int mSheet = 1;
  bool mMainTaskShowFlag = false;
  bool updateSheetRedPoint = false;
  bool mSheet1RedPoint = false;
  bool mSheet2RedPoint = false;
  DayTaskPanelUpdateMsg mDayTaskPanelUpdateMsg;
  MainTaskPanelUpdateMsg mMainTaskPanelUpdateMsg;
};
