#pragma once
// The big-turntable reward panels: one, two or four numbers beside item icons that count up,
// hold and fly into the cannon of the seat that won, drawn in window layer 1 with every newer
// panel above the older ones; the per-fish caches of what the server dropped before the
// catch; and the single cost turntable of window layer 2.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/FlatMap.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "net/cmd/CMD_S_Fire.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class BigTurntableManager : public ManagerBase<BigTurntableManager> {
 public:
  // The shared design of the three reward panels; N is how many numbers a panel carries.
  // Status 0 free, 10 waiting for its delay, 1 counting up, 2 holding, 3 flying to the cannon.
  class TurntablePanel {
   public:
    static constexpr int STATU_FREE = 0;
    static constexpr int STATU_DELAY = 10;
    static constexpr int STATU_COUNT = 1;
    static constexpr int STATU_HOLD = 2;
    static constexpr int STATU_FLY = 3;
    static constexpr double COUNT_SECONDS = 0.5;
    static constexpr double HOLD_SECONDS = 3;
    static constexpr double FLY_SECONDS = 0.3;
    static constexpr float END_SCALE = 0.1f;
    static constexpr int MIN_BG_WIDTH = 370;
    static constexpr const char* FISH_ICON_FOLDER = "OldEffects/BigTurntable/FishIcon/";

    TurntablePanel(int n, const char* templatePath) : mN(n), mTemplatePath(templatePath) {}
    virtual ~TurntablePanel() = default;

    // The per-frame step; the statuses are tested one after the other.
    void Updata();
    // Unloads the fish picture, destroys the object at once and forgets its parts; status and
    // id 0, so the next start makes a new object.
    void Destroy();

    int Numbers() const { return mN; }
    // The number on label i (0-based) now.
    std::int64_t ShownNum(int i) const { return mLastNum[i]; }

    // Arguments of a show, kept while a delayed show waits.
    int mDelayID = 0;
    engine::Vector3 mDelayStartPos{};
    engine::Vector3 mDelayEndPos{};
    float mDelayScale = 1;
    std::array<std::int64_t, 4> mDelayNum{};
    std::array<int, 4> mDelayNumItemType{};

    int mStatu = STATU_FREE;
    double mStatuStartTime = 0;
    double mStatuEndTime = 0;
    int mID = 0;
    std::array<float, 4> mNumMoveA{};
    std::array<std::int64_t, 4> mLastNum{};
    std::array<std::int64_t, 4> mTargetNum{};
    engine::Ref<engine::GameObject> mModel;
    engine::Ref<widgets::UITexture> mIcon;
    std::array<engine::Ref<widgets::UILabel>, 4> mNum;
    std::array<engine::Ref<widgets::UISprite>, 4> mGoldIcon;
    engine::Ref<widgets::UITexture> mNumBg1;
    engine::Ref<widgets::UITexture> mNumBg2;
    engine::Vector3 mStartPos{};
    engine::Vector3 mEndPos{};
    engine::Vector3 mStartScale{1, 1, 1};
    engine::Vector3 mEndScale{END_SCALE, END_SCALE, END_SCALE};
    engine::Ref<widgets::UIPanel> mResetDepth1;
    // mResetDepth2 .. mResetDepth6: "JLXG_bilinbilin", "JLXG_caihongquan", "JLXG_xishexian",
    // "JLXG_xinxin", "JLXG_baoza_xinxin".
    std::array<engine::Ref<engine::Renderer>, 5> mResetDepth;
    // The fish picture's texture, held while it shows.
    std::shared_ptr<engine::Texture> mIconTexture;
    std::string mIconPath;  // the picture's path, written in place at each show

   protected:
    // The show request: false for a first amount of 0 or less; with no delay the panel starts
    // at once with the stacking value count (true), else it waits in status 10 (false).
    bool Request(int ID, int count, engine::Vector3 startPos, engine::Vector3 endPos, float scale,
                 const std::array<std::int64_t, 4>& nums, const std::array<int, 4>& itemTypes, float delaytime);

   private:
    // Starts the panel from the stored arguments with the stacking value count.
    void StartShow(int count);
    bool MakeModel();
    void SetDepth(int count);
    void LayoutNums();
    void SetLabel(int i, std::int64_t num);

    int mN;
    const char* mTemplatePath;
  };

  class BigTurntableEffect : public TurntablePanel {
   public:
    static constexpr const char* TEMPLATE = "OldEffects/BigTurntable/BigTurntable";
    BigTurntableEffect() : TurntablePanel(1, TEMPLATE) {}
    bool Show(int ID, int count, engine::Vector3 startPos, engine::Vector3 endPos, float scale, std::int64_t num,
              float delaytime, int itemType);
  };

  class BigTurntable2RewardEffect : public TurntablePanel {
   public:
    static constexpr const char* TEMPLATE = "OldEffects/BigTurntable/BigTurntable_2Reward";
    BigTurntable2RewardEffect() : TurntablePanel(2, TEMPLATE) {}
    bool Show(int ID, int count, engine::Vector3 startPos, engine::Vector3 endPos, float scale, std::int64_t num,
              std::int64_t num2, int numItemType, int num2ItemType, float delaytime);
  };

  class BigTurntable4RewardEffect : public TurntablePanel {
   public:
    static constexpr const char* TEMPLATE = "OldEffects/BigTurntable/BigTurntable_4Reward";
    BigTurntable4RewardEffect() : TurntablePanel(4, TEMPLATE) {}
    bool Show(int ID, int count, engine::Vector3 startPos, engine::Vector3 endPos, float scale, std::int64_t num,
              std::int64_t num2, std::int64_t num3, std::int64_t num4, int numItemType, int num2ItemType,
              int num3ItemType, int num4ItemType, float delaytime);
  };

  // The phone-credit balance rising from its old to its new value. Status 0 idle, 1 intro,
  // 2 counting, 3 closing.
  class CostTurntableEffect {
   public:
    static constexpr const char* TEMPLATE = "huafei_jiangpan";
    static constexpr const char* SOUND = "ice_dragon_warrior_reward";
    static constexpr double INTRO_SECONDS = 0.8;
    static constexpr double COUNT_SECONDS = 1.5;
    static constexpr double CLOSE_SECONDS = 2;
    static constexpr int DEPTH = 50;

    // Always true; a show while one runs restarts it.
    bool Show(std::int64_t startNum, std::int64_t endNum, engine::Vector3 pos);
    void Updata();

    std::int64_t mStartNum = 0;
    std::int64_t mEndNum = 0;
    int mStatu = 0;
    double mStatuStartTime = 0;
    double mStatuEndTime = 0;
    engine::Ref<engine::GameObject> mModel;
    engine::Ref<engine::Animator> mAniCon;
    engine::Ref<widgets::UILabel> mNum;
    // mResetDepth1 .. mResetDepth4: "zi_baozha_panel_zi", "huafei_baozha_panel",
    // "JLXG_huafei_Panel", "JLXG_huafei_Panel2".
    std::array<engine::Ref<widgets::UIPanel>, 4> mPanels;
    // mResetDepth5 .. mResetDepth12: "posui", "posui (1)", "posui (2)", "xingxing" (explosion),
    // "huafei_jiantou", "huafei_jiantou (2)", "Particle System", "xingxing" (of "huafei_lizi (1)").
    std::array<engine::Ref<engine::Renderer>, 8> mRenderers;

   private:
    bool MakeModel();
    void SetDepth(int d);
  };

  static constexpr int PEARL_ITEM_TYPE = 6;
  static constexpr int GROUND_COLOR_SCORE = 500001;
  static constexpr int GROUND_ROUGH_SCORE = 500003;
  static constexpr int GROUND_ROUGH_LUCKY_SCORE = 500004;
  static constexpr int FIRST_STACK_DEPTH = 100;
  static constexpr float OWN_BIG_START_SCALE = 1;
  static constexpr float START_SCALE = 0.8f;
  static constexpr float START_OFFSET_Y = 25;

  // The three empty pools and the cost turntable; the counter at 0.
  void Initialize() override;
  // Every panel of the one-, two- and four-number pools, then the cost turntable.
  void Update() override;
  // Destroys every panel, empties the pools and the caches, counter 0; the cost turntable stays.
  void Clear() override;

  // ID: a big-turntable row; chair: the seat that won; mychair: the own seat; delaytime: a
  // wait before the panel comes into view (0 or less: at once).
  virtual void Show(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num, int itemType,
                    float delaytime);
  virtual void ShowFor2Reward(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num,
                              std::int64_t num2, int numItemType, int num2ItemType, float delaytime);
  virtual void ShowFor4Reward(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num,
                              std::int64_t num2, std::int64_t num3, std::int64_t num4, int numItemType,
                              int num2ItemType, int num3ItemType, int num4ItemType, float delaytime);

  // Caches the first item of a drop record under its fish; a later record replaces it.
  void S_DropItem(const CMD_S_DropItem& data);
  void AddCacheDropMagicGold(std::uint32_t fishObjID, std::int64_t num);
  void AddCacheDropMagicGoldItemType(std::uint32_t fishObjID, int itemType);
  void AddCacheDropMagicHuntScore(std::uint32_t fishObjID, std::int64_t num);
  void AddCacheDropMagicHuntScoreItemType(std::uint32_t fishObjID, int itemType);
  void AddCacheDropRoughScore(std::uint32_t fishObjID, std::int64_t score, std::int64_t luckyScore);
  // Shows the panel the cached drops of the caught fish call for; false when the catch needs
  // none of them. Every cache is emptied whatever the outcome.
  virtual bool S_Catch(const CMD_S_Catch& data);
  // pos: a world position in window layer 2.
  virtual void ShowCostTurntableEffect(std::int64_t startNum, std::int64_t endNum, engine::Vector3 pos);

  // A room-world position seen by the cannon camera, as a world position of window layer 1
  // (unchanged when either camera is missing).
  static engine::Vector3 CannonToLayer1(engine::Vector3 world);

  std::vector<std::unique_ptr<BigTurntableEffect>> mBigTruntableEffects;
  std::vector<std::unique_ptr<BigTurntable2RewardEffect>> mBigTurntable2RewardEffects;
  std::vector<std::unique_ptr<BigTurntable4RewardEffect>> mBigTurntable4RewardEffects;
  int mCount = 0;
  // The drops of the fish caught next, cleared at every catch: kept in place, so that a
  // drop caches without an allocation.
  engine::FlatMap<std::uint32_t, std::int64_t> mCacheDropMagicGolds;
  engine::FlatMap<std::uint32_t, int> mCacheDropMagicGoldItemTypes;
  engine::FlatMap<std::uint32_t, std::int64_t> mCacheDropMagicHuntScores;
  engine::FlatMap<std::uint32_t, int> mCacheDropMagicHuntScoreItemTypes;
  engine::FlatMap<std::uint32_t, tagItemData> mCacheDropItems;
  engine::FlatMap<std::uint32_t, std::int64_t> mCacheDropRoughScores;
  engine::FlatMap<std::uint32_t, std::int64_t> mCacheDropRoughLuckScores;
  CostTurntableEffect mCostTurntableEffect;

 private:
  // Steps 1 to 3 of the show operations: false when nothing is to be shown.
  bool Points(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num, engine::Vector3& start,
              engine::Vector3& end, float& scale) const;
  void ClearCaches();
};
