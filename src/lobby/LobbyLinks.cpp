/*
 * Forwards the lobby's calls to the ranking, exchange and payment classes, adding only the
 * conversion of plain numbers to their enum types.
 */
#include "lobby/LobbyLinks.h"

#include <utility>

#include "ranking/RankingCollectionWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/ExchangeWndController.h"

bool LobbyLinks::RankingCheckRedPoint() { return RankingCollectionWndController::CheckRedPoint(); }

void LobbyLinks::RankingSetRedPointFlag() { RankingCollectionWndController::SetRedPointFlag(); }

void LobbyLinks::RankingShowWnd(int type) {
  // The cast checks nothing, so the caller must pass a number that ERankingCollectionType knows.
  // The same holds for the sheet number in ExchangeShowWnd.
  RankingCollectionWndController::Instance().ShowWnd(static_cast<ERankingCollectionType>(type));
}

void LobbyLinks::RankingRefreshGoldAndDiamond() { RankingCollectionWndController::Instance().RefreshGoldAndDiamond(); }

void LobbyLinks::ExchangeShowWnd(int sheet) {
  ExchangeWndController::Instance().ShowWnd(static_cast<ExchangeWndController::SheetType>(sheet));
}

bool LobbyLinks::ExchangeCheckCostRedPoint() { return ExchangeWndController::CheckCostRedPoint(); }

void LobbyLinks::CheckResidualInfo(GLOBAL::Callback callback) { CashPayDeal::CheckResidualInfo(std::move(callback)); }
