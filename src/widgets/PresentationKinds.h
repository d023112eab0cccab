#pragma once
// Layout-template kinds of the tweeners and of the engine's presentation components
// (animator, armature, audio source, renderer, line renderer, particle system).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "widgets/UITweener.h"

namespace widgets {

// Registers "TweenPosition", "TweenScale", "TweenRotation", "TweenAlpha", "TweenColor",
// "Animator", "Armature", "AudioSource", "Renderer", "LineRenderer" and "ParticleSystem".
void RegisterPresentationKinds();

// Reads the properties that every tweener shares (TweenerPropertyNames) into tweener and
// ignores any other key, so a kind of tweener made elsewhere reads its own on top.
bool ReadTweenerProperties(UITweener& tweener, const nlohmann::json& props, std::string& error);
const std::vector<std::string>& TweenerPropertyNames();

}  // namespace widgets
