/*
 * Turns a tween's progress into a number and writes it as text on a label of the same object.
 * OnUpdate interpolates between from and to, SetValue fetches the label on first use, and the
 * virtual getTimeFormat makes the text, which is all that TweenTimeInt changes. RegisterKinds
 * hands the layout loader a reader for each class.
 */
#include "windows/TweenTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "widgets/ComponentKinds.h"
#include "widgets/PresentationKinds.h"
#include "widgets/TemplateProps.h"

TweenTime::TweenTime(const TweenTime& other)
    : engine::Cloneable<TweenTime, widgets::UITweener>(other), from(other.from), to(other.to) {}

void TweenTime::Cache() {
  if (mCached) return;
  // Set even when no label is found, so a label added afterwards is not picked up.
  mCached = true;
  mLable.Reset(GetGameObjectPtr() ? GetGameObject().GetComponent<widgets::UILabel>() : nullptr);
}

void TweenTime::SetValue(float v) {
  Cache();
  if (widgets::UILabel* label = mLable.Get()) label->SetText(getTimeFormat(v));
}

void TweenTime::OnUpdate(float factor, bool) { SetValue(engine::Lerp(from, to, factor)); }

std::string TweenTime::getTimeFormat(float time) const {
  // Phrased as a negation so that NaN ends here too.
  if (!(time > 0)) return "00:00";
  // Whole seconds; beyond what a time span holds the text stays at zero.
  const double whole = std::floor(static_cast<double>(time));
  // The limit lies just below 2^63, past which the conversion to int64 is undefined. A time of
  // 3725.9 gives 3725 seconds, so 1 hour, mm 2 and ss 5.
  const std::int64_t seconds = whole < 9.2e18 ? static_cast<std::int64_t>(whole) : 0;
  const int mm = static_cast<int>(seconds / 60 % 60);
  const int ss = static_cast<int>(seconds % 60);
  const std::int64_t hours = seconds / 3600;
  char text[40];
  // From one hour on the hours lead, so a long count never shows as a short one.
  if (hours > 0)
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(hours), mm, ss);
  else
    std::snprintf(text, sizeof text, "%02d:%02d", mm, ss);
  return text;
}

std::string TweenTimeInt::getTimeFormat(float time) const {
  const double up = std::ceil(static_cast<double>(time));
  if (!std::isfinite(up)) return "0";
  // The largest float has 39 digits, which fit with a sign and the terminator.
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", up == 0 ? 0.0 : up);  // no "-0"
  return text;
}

namespace {

// The tweener properties every tweener shares, and from and to, in one pass.
bool ReadTweenTime(TweenTime& t, engine::GameObject& node, const nlohmann::json& props, std::string& error) {
  widgets::TemplateProps p(node, props, error);
  widgets::ReadTweenerProperties(t, p).Float("from", t.from).Float("to", t.to);
  return p.Finish();
}

template <class T>
widgets::ComponentReader Reader() {
  return [](engine::GameObject& node, const nlohmann::json& props, std::string& error) {
    T t;
    // Reading into a temporary means that a failed read returns before the tweener is added to the
    // node.
    if (!ReadTweenTime(t, node, props, error)) return false;
    node.AddComponentCopy(t);
    return true;
  };
}

}  // namespace

void TweenTime::RegisterKinds() {
  if (!widgets::FindComponentKind("TweenTime"))
    widgets::RegisterComponentKind("TweenTime", Reader<TweenTime>());
  if (!widgets::FindComponentKind("TweenTimeInt"))
    widgets::RegisterComponentKind("TweenTimeInt", Reader<TweenTimeInt>());
}
