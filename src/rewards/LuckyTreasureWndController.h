#pragma once
// The lucky-treasure raffle window's controller. Only what the enter-game sync calls is here
// so far.

#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebJson.h"

class LuckyTreasureWndController : public ZR_Singleton<LuckyTreasureWndController> {
 public:
  // Drops the cached raffle data, fetches it and keeps the reply; {ok}.
  virtual void GetLuckyTreasureData(GLOBAL::Callback callback);

  // Opens the raffle window once its list is loaded.
  virtual void ShowWnd() {}
  // Whether the lobby shows the raffle's button: the cached reply lists a treasure.
  virtual bool IsShowEnterBtn() {
    if (!mLuckyTreasureData || !mLuckyTreasureData->is_object()) return false;
    auto list = mLuckyTreasureData->find("LuckyTreasureDatas");
    return list != mLuckyTreasureData->end() && list->is_array() && !list->empty();
  }

  // The raffle record as the server sent it; read by the raffle window.
  std::optional<WebJson> mLuckyTreasureData;
};
