#pragma once
// The battle scene "ClassicsRoomBattle": the object "RoomBattle" with the fish, bullet, scene
// effect, scene-UI effect and cannon roots (each with its camera), the warhead panels and the
// floor node the room binds after loading.

namespace RoomBattleScene {
// Registers the scene's builder with the engine.
void Register();
// Builds the scene's objects in the current world.
void Build();
}  // namespace RoomBattleScene
