#pragma once
// The ray casts' broad phase: a bounding-volume tree over the world boxes of the colliders a
// ray may hit, so that a cast tests only the colliders near its path. It follows the collider
// epoch (BoxColliderEnabled.h): when the epoch moved, the colliders are read again; the boxes
// of those whose transforms, boxes or layers changed are refitted in place, colliders gone are
// taken out, and new ones are tested beside the tree until there are more than a few (or
// refitting has loosened the tree too much); then it is built anew.
//
// A cast answers what the linear pass of Physics::RaycastAll answers first: the nearest hit,
// and of equally near ones the collider first in BoxCollider::Enabled's order.

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class BoxCollider;
class GameObject;
struct Ray;

namespace detail {

// Whether the ray passes near enough to the box to meet it: the test against the sphere round
// the box (BoxCollider::GetWorldBounds) that the linear pass makes before the exact one.
bool MayMeet(const Ray& ray, Vector3 centre, float radiusSquared);
bool MayMeet(const Ray& ray, const BoxCollider& box);

// The exact test of Physics::Intersect on a box already carried into its object's space.
bool IntersectLocal(const Ray& ray, const Matrix4x4& toLocal, const float lo[3], const float hi[3],
                    float& distance);

// What the casts did since the counters were last cleared; tests read them to see that a cast
// looks at the colliders near its ray only, and that moves refit rather than rebuild.
struct CastCounters {
  std::uint64_t casts = 0;
  std::uint64_t nodes = 0;       // tree nodes looked at
  std::uint64_t exactTests = 0;  // colliders given the exact box test
  std::uint64_t rebuilds = 0;
  std::uint64_t refits = 0;
};
CastCounters& RaycastCounters();

class ColliderTree {
 public:
  // The nearest collider the ray meets within maxDistance on a layer of layerMask.
  bool Cast(const Ray& ray, float maxDistance, std::uint32_t layerMask, BoxCollider*& collider,
            float& distance);

 private:
  struct Box {
    float lo[3];
    std::uint32_t layerBit;  // 1 << layer; 0 for a layer no mask can name
    float hi[3];
    std::uint32_t ordinal;  // the collider's place in BoxCollider::Enabled's order (and in mSeen)
  };
  struct Shape {
    BoxCollider* collider;
    Matrix4x4 toLocal;
    float lo[3], hi[3];    // the box in its object's space
    Vector3 sphereCentre;  // the sphere of GetWorldBounds, tested as the linear pass does
    float sphereRadius2;
    bool ready;  // toLocal and the sphere taken since the box was measured
  };
  struct Node {
    float lo[3];
    std::uint32_t layers;  // the union of its boxes' layer bits
    float hi[3];
    std::int32_t next;   // an inner node's second child (its first follows it); a leaf's first box
    std::int32_t count;  // 0 for an inner node
  };
  // What was read of each collider, in BoxCollider::Enabled's order.
  struct Seen {
    BoxCollider* collider;
    const GameObject* object;
    std::uint64_t worldVersion;
    std::uint64_t shapeStamp;
    int layer;
    std::int32_t slot;  // its place among the boxes; -1 when it can never be hit
    std::uint32_t ordinal;
  };

  void Sync();
  void ReadColliders();  // into mReading
  // Takes a box out of what casts test (its slot stays until the next build).
  void Drop(std::int32_t slot);
  // Measures a collider again and puts its box where it belongs: in its slot, or in a new one
  // outside the tree.
  void Place(Seen& s);
  void Rebuild();
  void Refit();
  // The world box of a collider (false when it can never be hit), and what its exact test needs.
  static bool Measure(const BoxCollider& c, const GameObject& go, Box& box, Shape& shape);
  std::int32_t Build(std::int32_t begin, std::int32_t end, int depth);
  float SurfaceSum() const;

  std::uint64_t mEpoch = 0;
  std::vector<Seen> mSeen, mReading;
  std::vector<Box> mBoxes;           // in tree order: each leaf's boxes side by side
  std::vector<Shape> mShapes;        // beside mBoxes
  std::int32_t mTreeCount = 0;       // the boxes [0, mTreeCount) are the tree's
  std::vector<std::int32_t> mExtra;  // finite boxes come since the build: tested every cast
  std::vector<std::int32_t> mLoose;  // boxes whose bounds are not finite: tested every cast
  std::int32_t mDropped = 0;         // the tree's boxes taken out since the build
  std::int32_t mGarbage = 0;         // slots outside the tree no longer used
  std::uint32_t mNextOrdinal = 0;
  bool mRefit = false;
  std::vector<Node> mNodes;
  // Room for the deepest walk of the tree: the nodes pending and where the ray enters each.
  std::vector<std::int32_t> mStackNodes;
  std::vector<float> mStackEntries;
  std::vector<std::int32_t> mOrder;  // the build's order of mBuildBoxes
  std::vector<float> mCentres;       // the centres of mBuildBoxes, three floats each
  std::vector<Box> mBuildBoxes;
  std::vector<Shape> mBuildShapes;
  float mBuiltSurface = 0;
};

ColliderTree& RaycastTree();

}  // namespace detail
}  // namespace engine
