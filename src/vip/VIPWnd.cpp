#include "vip/VIPWnd.h"

#include "windows/EGameMsg.h"

VIPWnd::VIPWnd() : Window("VIPWnd", EWindowId::VIPWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::VIPWnd);
}
