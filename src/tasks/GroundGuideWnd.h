#pragma once
// The in-room overlay of the first-time guides: the first shot, the first finished novice
// task and its reward page, the warhead, the colour grounds' two steps and pre-guides, the
// rough ground's page and pre-guide, the gem-stone and magic-hunt pages and the two emoji-face
// pointers. Each page is a node of the layout shown or hidden as a whole; the guides' keys
// are device preferences per user ("{0}" is the user id).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "tasks/GroundGuideWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIProgressBar.h"
#include "windows/Message.h"
#include "windows/Window.h"

class GroundGuideWnd : public Window, public ZR_Singleton<GroundGuideWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_FIRSTENTERCLASSIC1GROUNDGUIDEFIRE = 2;
  static constexpr int BUTTON_FIRSTNOVICETASKFINISHGUIDEOPEN = 3;
  static constexpr int BUTTON_WARHEADGUIDEFIRE = 4;
  static constexpr double REWARD_PAGE_SECONDS = 20;
  static constexpr double TIMED_PAGE_SECONDS = 20;
  static constexpr std::int64_t COLOR_COST_MAX = 3000;

  static constexpr const char* SAVE_CLASSIC2_GUIDE1_KEY_FORMAT_PRE = "{0}_SAVE_CLASSIC2_GUIDE1_KEY_FORMAT_PRE";
  static constexpr const char* SAVE_CLASSIC2_GUIDE1_KEY_FORMAT = "{0}_SAVE_CLASSIC2_GUIDE1_KEY_FORMAT";
  static constexpr const char* SAVE_CLASSIC2_GUIDE2_KEY_FORMAT = "{0}_SAVE_CLASSIC2_GUIDE2_KEY_FORMAT";
  static constexpr const char* SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT_PRE = "{0}_SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT_PRE";
  static constexpr const char* SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT = "{0}_SAVE_CLASSIC2_A_GUIDE1_KEY_FORMAT";
  static constexpr const char* SAVE_CLASSIC2_A_GUIDE2_KEY_FORMAT = "{0}_SAVE_CLASSIC2_A_GUIDE2_KEY_FORMAT";
  static constexpr const char* SAVE_CLASSIC3_GUIDE1_KEY_FORMAT_PRE = "{0}_SAVE_CLASSIC3_GUIDE1_KEY_FORMAT_PRE";
  static constexpr const char* SAVE_CLASSIC3_GUIDE1_KEY_FORMAT = "{0}_SAVE_CLASSIC3_GUIDE1_KEY_FORMAT";
  static constexpr const char* SAVE_CLASSIC4_GUIDE1_KEY_FORMAT = "{0}_SAVE_CLASSIC4_GUIDE1_KEY_FORMAT";
  static constexpr const char* SAVE_MAGICHUNT_GUIDE1_KEY_FORMAT = "{0}_SAVE_MAGICHUNT_GUIDE1_KEY_FORMAT";
  static constexpr const char* SAVE_GROUND_FACE_GUIDE1_KEY_FORMAT = "{0}_SAVE_GROUND_FACE_GUIDE1_KEY_FORMAT";

  using Ref = engine::Ref<engine::GameObject>;
  using LabelRef = engine::Ref<widgets::UILabel>;

  struct FirstEnterClassic1GroundGuide {
    Ref mGo;
    Ref mFireBtn;
  };
  struct FirstNoviceTaskFinishGuide {
    Ref mGo;
    Ref mOpenBtn;
    engine::Ref<widgets::UIProgressBar> mMyCostBar;
    LabelRef mMyCostValue;
    LabelRef mRewardValue;
    engine::Ref<engine::AudioSource> msound_bg;
  };
  struct FirstNoviceTaskReward {
    Ref mGo;
    Ref mExchangeBtn;
    Ref mContinueBtn;
    int mStatu = 0;
    double mStatuEndTime = 0;
  };
  struct WarheadGuide {
    Ref mGo;
    Ref mFireBtn;
    std::array<LabelRef, 4> mNum;
  };
  struct FirstEnterClassic2GroundGuide {
    bool mColourA = false;
    Ref mGo;
    Ref mWenZi1;
    Ref mWenZi2;
    Ref mType0Obj;
    std::array<LabelRef, 5> mType0ColorNum;
    Ref mType0OpenBtn;
    engine::Ref<widgets::UIProgressBar> mType0Bar;
    LabelRef mType0BarNum;
    Ref mType1Obj;
    std::array<LabelRef, 5> mType1ColorNum;
    Ref mType1OpenBtn;
    int mType = 0;
  };
  struct FirstEnterClassic3GroundGuide {
    bool mShowFlag = false;
    Ref mGo;
    Ref mOpenBtn;
    LabelRef mJackpotNum;
    std::array<LabelRef, 3> mRoughNum;
    LabelRef mRoughKeyNum;
  };
  // The pages ended by a press on their zone or by time.
  struct TimedGuide {
    bool mShowFlag = false;
    double mShowStartTime = 0;
    Ref mGo;
    Ref mZone;
    engine::Ref<engine::AudioSource> msound_bg;
    const char* mKeyFormat = nullptr;
    std::function<void()> mNext;  // the guide that follows (pre-guides only)
  };

  GroundGuideWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // The preference key of a guide for the signed-in user.
  static std::string Key(const char* format);
  static bool KeyDone(const char* format);
  static void SetKeyDone(const char* format);

  // --- what the controller and the rooms call; each acts only while the window shows ---
  void ShowFirstEnterClassic1GroundGuide();
  virtual void ShowWarheadGuide();
  virtual void HideFirstNoviceTaskFinishGuide(bool showFlag);
  virtual bool ShowFirstEnterClassic2GroundGuide();
  virtual bool ShowFirstEnterClassic2GroundGuide_A();
  bool ShowFirstEnterClassic2GroundGuide_Pre();
  bool ShowFirstEnterClassic2GroundGuide_Pre_A();
  bool ShowFirstEnterClassic3GroundGuide_Pre();
  bool ShowFirstEnterClassic3GroundGuide();
  bool ShowFirstEnterClassic4GroundGuide();
  bool ShowFirstEnterMagicHuntGroundGuide();
  bool ShowGroundFaceGuide();
  virtual void FirstEnterClass3GroundGuideRefreshKeyNum(std::int64_t keyNum);

  // A timed page's zone press (also its time-out): hides it, sets its key and chains its
  // next guide; only while the page shows, so the release after the ending press does nothing.
  void OnPressPass(TimedGuide& page);

  // The warhead guide when it is due (not done, classic cannon at the guide's level): the
  // bullet panel closed first. False when not due.
  bool ShowWarheadGuideIfDue();

  Message mNotifyMsg;
  FirstEnterClassic1GroundGuide mFirstEnterClassic1GroundGuide;
  FirstNoviceTaskFinishGuide mFirstNoviceTaskFinishGuide;
  FirstNoviceTaskReward mFirstNoviceTaskReward;
  WarheadGuide mWarheadGuide;
  FirstEnterClassic2GroundGuide mFirstEnterClassic2GroundGuide;
  FirstEnterClassic2GroundGuide mFirstEnterClassic2GroundGuide_A;
  FirstEnterClassic3GroundGuide mFirstEnterClassic3GroundGuide;
  TimedGuide mFirstEnterClassic4GroundGuide;
  TimedGuide mFirstEnterMagicHuntGroundGuide;
  TimedGuide mFirstEnterClassic2GroundGuide_Pre;
  TimedGuide mFirstEnterClassic2GroundGuide_Pre_A;
  TimedGuide mFirstEnterClassic3GroundGuide_Pre;
  Ref mGroundFaceGuide1;
  Ref mGroundFaceGuide2;

 private:
  bool ShowColourGuide(FirstEnterClassic2GroundGuide& page);
  void ShowColourPage(FirstEnterClassic2GroundGuide& page, int type);
  void OnPressColourOpen(FirstEnterClassic2GroundGuide& page);
  bool ShowTimed(TimedGuide& page);
  void ShowFinishGuide(bool finished, std::int64_t cur, std::int64_t max, std::int64_t reward);
  void ShowRewardPage();
  void ShowRoughPage();
  void Send(int cmd);
  // The pages that close by themselves after a while (a fixed list: no allocation per frame).
  std::array<TimedGuide*, 5> TimedPages();
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
  std::vector<Ref> mPressed;  // objects given a press listener, cleared at destroy
};
