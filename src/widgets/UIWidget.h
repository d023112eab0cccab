#pragma once
// Base of everything the toolkit draws: a rectangle of width x height placed on its object
// by its pivot, with a depth within its panel, a colour and an alpha.

#include <string>
#include "widgets/IAlphaTarget.h"

#include "engine/Component.h"
#include "engine/Math.h"

namespace widgets {

class UIPanel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class UIWidget : public engine::Cloneable<UIWidget>, public IAlphaTarget, public IColorTarget {
 public:
  int mDepth = 0;
  engine::Color mColor = engine::Color::White();
  int mWidth = 100;
  int mHeight = 100;
  Pivot mPivot = Pivot::Center;
  // Keeps a box collider on the object sized to the widget's rectangle.
  bool mAutoResizeBoxCollider = false;

  int GetDepth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  engine::Color GetColor() const override { return mColor; }
  void SetColor(engine::Color c) override { mColor = c; }
  float GetAlpha() const override { return mColor.a; }
  void SetAlpha(float a) override { mColor.a = engine::Clamp01(a); }
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  virtual void SetWidth(int w);
  virtual void SetHeight(int h);
  void SetDimensions(int w, int h);
  Pivot GetPivot() const { return mPivot; }
  void SetPivot(Pivot p) { mPivot = p; }

  // Alpha of the widget times its panels' alphas.
  float GetFinalAlpha() const;
  UIPanel* GetPanel() const;
  // Panel depth, then widget depth: the order widgets draw in and take touches in.
  int GetPanelDepth() const;
  // The rectangle in the object's local space.
  engine::Vector2 GetLocalMin() const;
  engine::Vector2 GetLocalMax() const;
  engine::Vector3 GetWorldCenter() const;
  // Drawn: enabled, active in the hierarchy and not fully transparent.
  bool IsVisible() const;

  void ResizeCollider();
  void Awake() override;

  // Kind name and the text or sprite name shown by the tree dump.
  virtual std::string GetKindName() const { return "UIWidget"; }
  virtual std::string DescribeContent() const { return {}; }

  static engine::Vector2 PivotOffset(Pivot p);
};

}  // namespace widgets
