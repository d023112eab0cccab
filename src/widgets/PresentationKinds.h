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

class TemplateProps;

// Reads the properties that every tweener shares (TweenerPropertyNames) into tweener. A kind
// of tweener made elsewhere reads its own keys through the same props and then finishes
// them, so one pass checks every key:
//   TemplateProps p(node, props, error);
//   ReadTweenerProperties(t, p).Float("from", t.from).Float("to", t.to);
//   if (!p.Finish()) return false;
TemplateProps& ReadTweenerProperties(UITweener& tweener, TemplateProps& props);
const std::vector<std::string>& TweenerPropertyNames();

}  // namespace widgets
