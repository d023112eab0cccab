#pragma once
// The slot machine's controller (message major 125): six reels of three rows, thirty pay lines
// read from the left, a wild (10) and a giant wild given by its top-left cell. It opens the
// machine for one bet item (1 gold, 6 pearls), fetches the bet list (action 65), places bets
// (action 66) and books a bet's whole net result, free spins included, as soon as the reply
// arrives. The line evaluation only serves the display; the amounts come from the server.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/KingKongMainWndUpdateMsg.h"
#include "net/web/WebKingKongActions.h"
#include "windows/Message.h"

class Window;

class KingKongMainWndController : public ZR_Singleton<KingKongMainWndController>, public IMessageHandler {
 public:
  static constexpr int ICON_NONE = -1;
  static constexpr int ICON_NUM0 = 0;
  static constexpr int ICON_NUM1 = 1;
  static constexpr int ICON_NUM2 = 2;
  static constexpr int ICON_NUM3 = 3;
  static constexpr int ICON_NUM4 = 4;
  static constexpr int ICON_NUM5 = 5;
  static constexpr int ICON_NUM6 = 6;
  static constexpr int ICON_NUM7 = 7;
  static constexpr int ICON_NUM8 = 8;
  static constexpr int ICON_NUM9 = 9;
  static constexpr int ICON_TINY_KING_KONG = 10;
  static constexpr int ICON_GIANT_KING_KONG = 11;
  static constexpr int PRECISION = 1000;
  static constexpr std::uint8_t AWARD_AREA_WIDTH = 6;
  static constexpr std::uint8_t AWARD_AREA_HEIGHT = 3;
  static constexpr std::uint8_t GIANT_KING_KONG_LENGTH = 3;
  static constexpr int BIG_WIN_MULTIPLE = 8000;
  static constexpr int MEGA_WIN_MULTIPLE = 16000;
  static constexpr int ULTRA_WIN_MULTIPLE = 32000;
  static constexpr int MIN_FREE_COUNT = 3;
  static constexpr int MAX_FREE_COUNT = 10;
  static constexpr int LINE_COUNT = 30;

  using AreaType = std::array<std::array<std::int32_t, 3>, 6>;

  // For line L and reel x, the row of the line on that reel.
  static const std::array<std::array<std::uint16_t, 6>, 30> AWARD_LINE;
  // By run length - 1 and symbol: the line's win in thousandths of the bet.
  static const std::array<std::array<std::int32_t, 11>, 6> AWARD_MULTIPLE;

  // Window commands.
  static constexpr int CMD_CLOSE = 2;
  static constexpr int CMD_BET = 3;

  KingKongMainWndController();

  virtual void ShowWnd(int itemType, GLOBAL::Callback callback);
  // Resumes the room music and hides the window; the close callback stays.
  virtual void HideWnd();
  // The window shows (or opens) and was opened for this bet item.
  virtual bool IsShow(int itemType);
  // Only while the window shows: the head and the balance to the window.
  virtual void UpdateBaseInfo();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnBet(int betIndex, std::int64_t betNum);

  // Sends action 65; the callback gets {bool: a reply was stored}.
  static void GetKingKongData(int itemType, GLOBAL::Callback callback);
  // The run of a line from the left edge: its symbol and its length 1..6.
  static void LineMatch(const AreaType& area, int line, int& icon, int& sam);
  static const std::optional<WebResponse_GetKingKongData>& KingKongData() { return mKingKongData; }
  static const std::vector<std::int64_t>* GetKingKongBetNums();
  static int GetBetIndex(std::int64_t betNum);
  static std::int64_t GetBetNum(int index);
  static std::int32_t GetKingKongMultiple(int count, int iconType);
  // The whole net result of a bet reply, or none when a product leaves 64 bits.
  static std::optional<std::int64_t> NetOfBet(const WebResponse_KingKongBetData& reply);
  // A bet reply the client can play: every cell 0..10, the giant inside the area, the free
  // spins' bet inside the list and the booking inside 64 bits.
  static bool BetReplyValid(const WebResponse_KingKongBetData& reply);

  Window* mWindow = nullptr;
  KingKongMainWndUpdateMsg mMsg;
  GLOBAL::Callback mCallback;
  int mItemType = 1;
  int mBetIndex = 0;
  WebResponse_KingKongBetData mKingKongBetResult;

  static std::optional<WebResponse_GetKingKongData> mKingKongData;
  static GLOBAL::Callback mGetKingKongDataCallback;

 private:
  void Deliver();
  void GetKingKongDataCallback(const GLOBAL::Params& params);
  void BetError();
  void ItemNotEnoughCallback(bool OK, std::shared_ptr<GLOBAL::Params> params);
  void KingKongBetCallback(const GLOBAL::Params& params, int itemType);
};
