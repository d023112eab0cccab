#pragma once
// The gem maze's controller (message major 115). It opens the game for one bet item (gold 1,
// pearls 6), fetches the player's gem-maze data (action 48), places bets (action 49), books
// the round's money as soon as the reply arrives, and then replays the server's round with
// the round logic one step per "finished" command of the window. The won amount is held back
// from the displayed balance until the window has shown the win: the window always shows the
// player's count of the bet item minus the hold-back.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/GemMazeWndUpdateMsg.h"
#include "minigames/gemmaze/Game.h"
#include "net/web/WebTaskActions.h"
#include "windows/Message.h"

class Window;

class GemMazeWndController : public ZR_Singleton<GemMazeWndController>, public IMessageHandler {
 public:
  using EnGridObject = GemMazeBase::Logic::EnGridObject;
  using LinkNode = GemMazeBase::Logic::Action::LinkNode;
  using RandDropNode = GemMazeBase::Logic::Action::RandDropNode;
  using PressDropNode = GemMazeBase::Logic::Action::PressDropNode;

  // The window's steps of the bomb count (level, board, music) and the longest link priced.
  static constexpr int LEVEL_STEP = 15;
  static constexpr int LEVEL_COUNT_WRAP = 45;
  static constexpr int MAX_PRICED_LINK = 15;

  GemMazeWndController();

  // Opens the game for bet item 1 (gold) or 6 (pearls); each caller applies its own limits.
  virtual void ShowWnd(int itemType);
  // Resumes the room music and hides the window. A round under way stops being shown; its
  // money is already booked.
  virtual void HideWnd();
  // The window shows (or opens) and was opened for this bet item.
  virtual bool IsShow(int itemType);
  // Only while the window shows: the balance (count minus hold-back) to the window.
  virtual void RefreshGoldNum();
  void OnClose();
  void HandleMessage(Message* msg) override;

  // --- the stored data reply ---
  static const std::vector<std::int64_t>* GetGemMazeBetNums();
  static const std::optional<WebResponse_GetGemMazeData>& GemMazeData();
  static std::int64_t GetBetNum(int index);
  static int GetBetIndex(std::int64_t betNum);
  // The multiple per 1000 of the last data reply's configuration for a gem kind and a link
  // length capped at 15; 0 when anything is missing.
  static std::int32_t GetGemMazeMultiple(int count, EnGridObject gemType);
  // Sends action 48; the callback gets {bool: a reply was stored}. A newer request makes the
  // answer of an older one unheard.
  static void GetGemMazeData(GLOBAL::Callback callback, int itemType);
  bool CanChangeBetNum() const { return !mStartFlag && !mAutoStartFlag; }

  // --- what the window reads while it animates ---
  std::vector<RandDropNode>* GetGameRankDropData();
  std::vector<PressDropNode>* GetGamePressDropData();
  // Takes the next link of the link action being shown, scores it and records it when big.
  std::optional<LinkNode> GetGameLinkData();
  std::int64_t GetGameLinkSingleScore(EnGridObject gemType, int gemNum) const;

  // Logic cell (x, y) <-> window (line, row) = (6 - y, x - 1); the bomb count is not used.
  static void GemMazeToolLineAndRow2LocalLineAndRow(int bombCount, int x, int y, int& line, int& row);
  static void LocalLineAndRow2GemMazeToolLineAndRow(int bombCount, int line, int row, int& x, int& y);

  // --- state ---
  Window* mWindow = nullptr;
  GemMazeWndUpdateMsg mMsg;
  int mItemType = 1;
  int mCurBetIndex = 0;
  std::int64_t mCurBetNum = 0;
  bool mStartFlag = false;
  bool mAutoStartFlag = false;
  std::int64_t mRoundScore = 0;
  std::int32_t mRoundCombo = 0;
  std::int64_t mRoundCacheGoldNum = 0;
  bool mRoundBrocastFlag = false;
  std::int32_t mRoundMaxLink = 0;
  std::optional<WebResponse_GemMazeBet> mRoundGemMazeBet;
  std::unique_ptr<GemMazeBase::Logic::Game> mGame;
  std::shared_ptr<GemMazeBase::Logic::Action::AcRandDrop> mGameRandDrop_Action;
  std::shared_ptr<GemMazeBase::Logic::Action::AcPressDrop> mGamePressDrop_Action;
  std::shared_ptr<GemMazeBase::Logic::Action::AcLink> mGameLink_Action;
  bool mRoundLevelPassFlag = false;
  bool mClearGemsInRoundStartFlag = false;
  // The card turn was opened for the running round: its close releases the hold-back.
  bool mRoundTurnCardFlag = false;

  static std::optional<WebResponse_GetGemMazeData> mGemMazeData;
  static GLOBAL::Callback mGetGemMazeDataCallback;

 private:
  void GetGemMazeDataCallback(const GLOBAL::Params& params);
  void GetGemMazeDataErrorTipsCallback(bool OK, std::shared_ptr<GLOBAL::Params> params);
  void RefreshForEnter();
  void Deliver();
  void OnChooseBet(int index);
  void OnStart();
  void ItemNotEnoughForStartCallback(bool OK, std::shared_ptr<GLOBAL::Params> params);
  void WebRequest_GemMazeBetCallback(const GLOBAL::Params& params, std::uint64_t serial, int itemType);
  // Books the bet, the win and the pass reward into the player's items; holdBack keeps the
  // win (and a pass reward of the bet item) off the displayed balance.
  void Book(const WebResponse_GemMazeBet& reply, int itemType, bool holdBack);
  void StartGame();
  void NextStep();
  void GameActionDeal(const std::shared_ptr<GemMazeBase::Logic::Action::ActionBase>& action);
  void GameLinkFinish();
  void GameBlockFinish();
  void AfterWinEffect();
  void OnClearGemsFinish();
  void RoundEnd();
  void GameConclude();
  void OnPassEffectOpenBtn();
  void GemMazeTurnCardCallback(const GLOBAL::Params& params);
  void ErrorRefresh();
  void RoundReset();
  // A round's reply is being replayed.
  bool Replaying() const { return mRoundGemMazeBet.has_value() && mGame != nullptr; }

  // The running round's configuration, read once from its reply.
  std::optional<GemMazeBase::Logic::GameConfig> mRoundGameConfig;
  // Counts the bets sent and the openings: a reply whose count is not the current one is
  // booked but not replayed.
  std::uint64_t mBetSerial = 0;
  static std::uint64_t mDataSerial;
  static std::optional<GemMazeBase::Logic::GameConfig> mDataGameConfig;
};
