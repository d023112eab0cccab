/*
 * Redraws a bolt each frame while it plays. StartPlay stores the two ends and the stop time;
 * Update then scrolls the texture, rebuilds the shared point list through Collect and copies it to
 * the line renderer. Without a renderer the points are still computed but nothing is drawn.
 */
#include "fx/UVChainLightning.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

void UVChainLightning::StartPlay(engine::Vector3 start, engine::Vector3 end, float showTime) {
  if (start.x == 0) start.x = 0.01f;
  mStartPos = start;
  mEndPos = end;
  _lineRender = GetGameObject().GetComponent<engine::LineRenderer>();
  _linePosList.clear();
  mPlayFlag = true;
  mPlayEndTime = engine::Time::time() + showTime;
  mOffset = {0, 1};
}

float UVChainLightning::Draw() { return mRandom ? mRandom() : engine::Random::Value(); }

void UVChainLightning::CollectLinPos(engine::Vector3 start, engine::Vector3 dest, float displace) {
  Collect(start, dest, displace, 0);
}

// Each leaf adds only its start point, so neighbouring segments don't duplicate their joint and
// Update must append the end itself. With displace 15 and detail 1 the halves go 7.5, 3.75, 1.875,
// 0.9375: four levels, 16 points, 17 with the end. The depth cap limits this to 1024 plus the end.
void UVChainLightning::Collect(engine::Vector3 start, engine::Vector3 dest, float displace, int depth) {
  if (displace < detail || depth >= MAX_DEPTH) {
    _linePosList.push_back(start);
    return;
  }
  engine::Vector3 mid{(start.x + dest.x) / 2, (start.y + dest.y) / 2, (start.z + dest.z) / 2};
  mid.x += (Draw() - 0.5f) * displace;
  mid.y += (Draw() - 0.5f) * displace;
  mid.z += (Draw() - 0.5f) * displace;
  Collect(start, mid, displace / 2, depth + 1);
  Collect(mid, dest, displace / 2, depth + 1);
}

void UVChainLightning::Update() {
  if (!mPlayFlag) return;
  // Expiry only stops the updates; the last line stays set on the renderer.
  if (engine::Time::time() >= mPlayEndTime) {
    mPlayFlag = false;
    return;
  }
  mOffset.x += TextureOffsetSpeed * static_cast<float>(engine::Time::deltaTime());
  // The x offset restarts at 0 once it passes 1 in either direction, so it stays bounded.
  if (mOffset.x > 1 || mOffset.x < -1) mOffset.x = 0;
  if (_lineRender) _lineRender->GetMaterial().mainTextureOffset = mOffset;
  _linePosList.clear();
  CollectLinPos(mStartPos, mEndPos, displacement);
  _linePosList.push_back(mEndPos);
  if (_lineRender) {
    _lineRender->SetPositionCount(_linePosList.size());
    for (std::size_t i = 0; i < _linePosList.size(); ++i) _lineRender->SetPosition(i, _linePosList[i]);
  }
}

void UVChainLightning::RegisterKind() {
  if (widgets::FindComponentKind("UVChainLightning")) return;
  widgets::RegisterComponentKind(
      "UVChainLightning", [](engine::GameObject& node, const nlohmann::json& props, std::string& error) {
        UVChainLightning c;
        widgets::TemplateProps p(node, props, error);
        p.Float("detail", c.detail)
            .Float("displacement", c.displacement)
            .Float("TextureOffsetSpeed", c.TextureOffsetSpeed);
        if (!p.Finish()) return false;
        node.AddComponentCopy(c);
        return true;
      });
}
