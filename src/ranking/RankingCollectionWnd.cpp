#include "ranking/RankingCollectionWnd.h"

RankingCollectionWnd::RankingCollectionWnd() : Window(LAYOUT_NAME, EWindowId::RankingCollectionWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::RankingCollectionWnd);
}
