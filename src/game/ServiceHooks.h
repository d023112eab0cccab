#pragma once
// Joins the subsystems that meet through hooks: the HTTP sender, the start-up update, the
// room socket, the player data and the global settings. The entry object installs them at
// start-up, so each side stays testable on its own; a hook already installed is kept.

void InstallServiceHooks();
