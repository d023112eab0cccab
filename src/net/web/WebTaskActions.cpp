/*
 * Fills the task-sync request, with game id 0 when no PlayerGameID hook is set.
 */
#include "net/web/WebTaskActions.h"

#include "net/web/WebGLOBAL.h"

WebRequest_RoleTaskSync::WebRequest_RoleTaskSync() : WebRequestWithData(EActionID::RoleTask_Sync) {
  const WebGLOBAL::Hooks& hooks = WebGLOBAL::GetHooks();
  Data.iGameID = hooks.PlayerGameID ? hooks.PlayerGameID() : 0;
}
