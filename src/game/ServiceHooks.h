#pragma once
// Joins the layers that meet through hooks and interfaces (docs/architecture.md lists them).
//
// The standing hooks are the calls that went straight up before the layers were split: the
// GLOBAL facade's services, the window and table sounds, the table managers' effects and
// windows, the room socket's client, the hall socket's player data and the package switches.
// They are filled once when the program loads, so every program that links the game, its tests
// included, runs the same joined client; resets do not clear them.
//
// InstallServiceHooks joins the subsystems that meet through the start-up hooks: the HTTP
// sender, the start-up update, the room socket, the player data and the popups. The entry
// object installs them at start-up, so each side stays testable on its own; a hook already
// installed is kept.

void InstallStandingHooks();
void InstallServiceHooks();
