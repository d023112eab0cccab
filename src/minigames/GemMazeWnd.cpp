#include "minigames/GemMazeWnd.h"

#include "windows/EGameMsg.h"

GemMazeWnd::GemMazeWnd() : Window("GemMazeWnd", EWindowId::GemMazeWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::GemMazeWnd);
}
