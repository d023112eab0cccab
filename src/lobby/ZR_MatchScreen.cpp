/*
 * Reads the shared background scale once, so it must be set before Start.
 */
#include "lobby/ZR_MatchScreen.h"

#include "engine/GameObject.h"
#include "lobby/BackgroundWnd.h"

void ZR_MatchScreen::Start() { GetGameObject().SetLocalScale(BackgroundWnd::mWndScale); }
