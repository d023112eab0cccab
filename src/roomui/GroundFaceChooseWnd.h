#pragma once
// The face chooser next to a seat: the four thrown faces for another seat, the chat faces for
// the own seat, with VIP locks and one shared cool-down.
//
// Layout "GroundFaceChooseWnd": "Zone__" (the touch zone), "AniMove1".."AniMove6" (each with
// an animator that has the state "Close" and a "Bg"); under "Bg" of AniMove1..4 the items
// "Item1".."Item4", under "Bg"/"ScrollView"/"Grid" of AniMove5 and 6 the first chat item
// "Item". Every item holds "Cover1" (with "Label1"), "Cover2" (with "Label") and "Icon".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class GroundFaceChooseWndUpdateMsg : public Message {
 public:
  GroundFaceChooseWndUpdateMsg();
  void Reset() { update = updateSendSuccess = false; }

  bool update = false;
  bool mIsMe = false;
  int mPlayerIndex = 0;
  std::int64_t mLastSendTimestamp = 0;  // server ms
  bool updateSendSuccess = false;
};

class GroundFaceChooseWnd : public Window, public ZR_Singleton<GroundFaceChooseWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ITEMINFO = 3;
  static constexpr int CHOOSER_COUNT = 6;
  static constexpr int MAX_CHAT_FACES = 99;
  static constexpr float CHAT_FACE_SPACING = 94;
  static constexpr float OPEN_TIME = 20;
  static constexpr float CLOSE_TIME = 0.5f;
  static constexpr const char* CLOSE_STATE = "Close";

  // The icon sprite of a face.
  static std::string FaceIcon(int faceID, bool festival);

  class ItemInfo {
   public:
    void Init(engine::GameObject* go, int faceID, int vipLevelLimit, float coolTime, bool festival);
    void Show(int curVIPLevel, std::int64_t endTimestamp);
    void RefreshCover2();

    engine::Ref<engine::GameObject> mGo;
    int mID = 0;
    int mVIPLevelLimit = 0;
    float mCoolTime = 0;
    engine::Ref<engine::GameObject> mCover1;
    engine::Ref<widgets::UILabel> mCover1Label1;
    engine::Ref<widgets::UISprite> mCover2;
    engine::Ref<widgets::UILabel> mCover2Label;
    int mStatu = 0;  // 0 idle, 1 counting down, 2 done
    std::int64_t mEndTimestamp = 0;
    std::shared_ptr<ZR_Button> mButton;
  };

  struct Chooser {
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Animator> mAnimator;
    std::vector<std::unique_ptr<ItemInfo>> mItems;
  };

  GroundFaceChooseWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnZonePress(bool pressed);
  void OnItemClick(engine::GameObject& go);
  void StartClose();

  Message mNotifyMsg;
  std::array<Chooser, CHOOSER_COUNT> mAniMoves;  // mAniMove1 .. mAniMove6
  int mStatu = 0;  // 0 idle, 1 open, 2 closing
  double mStatuEndTime = 0;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3;

 private:
  void BindItem(Chooser& chooser, engine::GameObject* go, int faceID, float coolTime, bool festival);
};
