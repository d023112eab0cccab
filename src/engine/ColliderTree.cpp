#include "engine/ColliderTree.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/BoxColliderEnabled.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace engine::detail {

namespace {

constexpr int LEAF_SIZE = 4;  // at most this many boxes a leaf
constexpr int SMALL = 16;     // nodes of at most this many boxes are split at the median
constexpr int BINS = 12;      // the split planes tried on each axis
// What looking at one more node costs, against testing one box, in the split's reckoning.
constexpr float NODE_COST = 1.0f;
// Refitting as things move loosens the tree; past this growth of its boxes' surfaces it is
// built anew.
constexpr float LOOSENED = 1.6f;

float Surface(const float lo[3], const float hi[3]) {
  if (!(lo[0] <= hi[0] && lo[1] <= hi[1] && lo[2] <= hi[2])) return 0;  // empty (all taken out)
  float x = hi[0] - lo[0], y = hi[1] - lo[1], z = hi[2] - lo[2];
  return x * y + y * z + z * x;
}

void Grow(float lo[3], float hi[3], const float blo[3], const float bhi[3]) {
  for (int i = 0; i < 3; ++i) {
    lo[i] = std::min(lo[i], blo[i]);
    hi[i] = std::max(hi[i], bhi[i]);
  }
}

void Empty(float lo[3], float hi[3]) {
  for (int i = 0; i < 3; ++i) {
    lo[i] = INFINITY;
    hi[i] = -INFINITY;
  }
}

// The ray as the box tests take it: the origin and the inverse of the direction, each part
// kept away from zero so that no 0 * inf arises (a ray that parallel to a slab moves less than
// any box is wide along it).
struct SlabRay {
  float o[3], inv[3];
  explicit SlabRay(const Ray& ray) {
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    o[0] = ray.origin.x;
    o[1] = ray.origin.y;
    o[2] = ray.origin.z;
    for (int i = 0; i < 3; ++i) {
      float di = std::fabs(d[i]) < 1e-20f ? (std::signbit(d[i]) ? -1e-20f : 1e-20f) : d[i];
      inv[i] = 1.0f / di;
    }
  }
  // Where the ray enters the box, when it meets it no farther than limit.
  bool Enters(const float lo[3], const float hi[3], float limit, float& entry) const {
    float tmin = 0, tmax = limit;
    for (int i = 0; i < 3; ++i) {
      float t1 = (lo[i] - o[i]) * inv[i], t2 = (hi[i] - o[i]) * inv[i];
      tmin = std::max(tmin, std::min(t1, t2));
      tmax = std::min(tmax, std::max(t1, t2));
    }
    entry = tmin;
    return tmin <= tmax;
  }
};

}  // namespace

bool MayMeet(const Ray& ray, Vector3 c, float r2) {
  Vector3 oc = c - ray.origin;
  float t = Vector3::Dot(oc, ray.direction);
  if (t < 0 && Vector3::Dot(oc, oc) > r2) return false;  // wholly behind the origin
  Vector3 off = oc - ray.direction * t;
  return Vector3::Dot(off, off) <= r2;
}

bool MayMeet(const Ray& ray, const BoxCollider& box) {
  Vector3 c;
  float r2;
  box.GetWorldBounds(c, r2);
  return MayMeet(ray, c, r2);
}

bool IntersectLocal(const Ray& ray, const Matrix4x4& toLocal, const float lo[3], const float hi[3],
                    float& distance) {
  Vector3 o = toLocal.MultiplyPoint(ray.origin);
  Vector3 d = toLocal.MultiplyVector(ray.direction);
  float oo[3] = {o.x, o.y, o.z};
  float dd[3] = {d.x, d.y, d.z};
  // The local parameter runs with the world distance, since the direction is carried over
  // by the same affine map.
  float tmin = 0, tmax = Physics::INFINITE_DISTANCE;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dd[i]) < 1e-12f) {
      if (oo[i] < lo[i] || oo[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - oo[i]) / dd[i];
    float t2 = (hi[i] - oo[i]) / dd[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  distance = tmin;
  return true;
}

CastCounters& RaycastCounters() {
  static CastCounters counters;
  return counters;
}

ColliderTree& RaycastTree() {
  static ColliderTree tree;
  return tree;
}

bool ColliderTree::Measure(const BoxCollider& c, const GameObject& go, Box& box, Shape& shape) {
  int layer = go.GetLayer();
  if (layer < 0 || layer >= 32) return false;
  Vector3 s = go.GetLossyScale();
  // A box squashed to nothing on an axis of its transform cannot be inverted into.
  if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f || std::fabs(s.z) < 1e-9f) return false;
  const Vector3 centre = c.GetCenter(), size = c.GetSize();
  const float half[3] = {std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
  const float mid[3] = {centre.x, centre.y, centre.z};
  for (int i = 0; i < 3; ++i) {
    shape.lo[i] = mid[i] - half[i];
    shape.hi[i] = mid[i] + half[i];
  }
  shape.collider = const_cast<BoxCollider*>(&c);
  // The inverse matrix and the sphere are taken when a cast first tests the box: most boxes
  // that move in a frame are tested by no ray in it.
  shape.ready = false;
  // The world box round the turned and stretched box, widened a little so that the rounding
  // of the exact test in the object's space never falls outside it.
  const Matrix4x4 m = go.GetLocalToWorldMatrix();
  const Vector3 wc = m.MultiplyPoint(centre);
  const float w[3] = {wc.x, wc.y, wc.z};
  for (int r = 0; r < 3; ++r) {
    float e = 0;
    for (int k = 0; k < 3; ++k) e += std::fabs(m.At(r, k)) * half[k];
    float slack = (std::fabs(w[r]) + e) * 1e-5f + 1e-6f;
    box.lo[r] = w[r] - e - slack;
    box.hi[r] = w[r] + e + slack;
  }
  box.layerBit = 1u << layer;
  return true;
}

void ColliderTree::ReadColliders() {
  mReading.clear();
  bool dead = false;
  for (const Ref<BoxCollider>& r : LiveColliders()) {
    BoxCollider* c = r.Get();
    if (!c) {
      dead = true;
      continue;
    }
    const GameObject* go = c->GetGameObjectPtr();
    if (!c->IsEnabled() || !go || !go->GetActiveInHierarchy() || c->IsDestroyPending()) continue;
    mReading.push_back({c, go, 0, 0, 0, -1, 0});
  }
  if (dead) DropDeadColliders();
}

namespace {
bool Finite(const float lo[3], const float hi[3]) {
  return std::isfinite(lo[0]) && std::isfinite(lo[1]) && std::isfinite(lo[2]) && std::isfinite(hi[0]) &&
         std::isfinite(hi[1]) && std::isfinite(hi[2]);
}
void Erase(std::vector<std::int32_t>& list, std::int32_t value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

void ColliderTree::Drop(std::int32_t slot) {
  if (slot < 0) return;
  Box& b = mBoxes[static_cast<std::size_t>(slot)];
  b.layerBit = 0;
  Empty(b.lo, b.hi);
  if (slot < mTreeCount) {
    ++mDropped;
    mRefit = true;
  } else {
    Erase(mExtra, slot);
    Erase(mLoose, slot);
    ++mGarbage;
  }
}

void ColliderTree::Place(Seen& s) {
  const GameObject& go = *s.object;
  s.worldVersion = go.GetWorldVersion();
  s.shapeStamp = s.collider->GetShapeStamp();
  s.layer = go.GetLayer();
  Box box;
  Shape shape;
  if (!Measure(*s.collider, go, box, shape)) {
    Drop(s.slot);
    s.slot = -1;
    return;
  }
  box.ordinal = s.ordinal;
  const bool finite = Finite(box.lo, box.hi);
  if (s.slot >= 0) {
    // Kept in place when the box can stay where it is: in the tree or among the extra boxes
    // while finite, among the loose ones while not.
    const bool loose = std::find(mLoose.begin(), mLoose.end(), s.slot) != mLoose.end();
    if (finite != loose) {
      mBoxes[static_cast<std::size_t>(s.slot)] = box;
      mShapes[static_cast<std::size_t>(s.slot)] = shape;
      if (s.slot < mTreeCount) mRefit = true;
      return;
    }
    Drop(s.slot);
  }
  s.slot = static_cast<std::int32_t>(mBoxes.size());
  mBoxes.push_back(box);
  mShapes.push_back(shape);
  (finite ? mExtra : mLoose).push_back(s.slot);
}

void ColliderTree::Sync() {
  std::uint64_t epoch = ColliderEpoch();
  if (epoch == mEpoch) return;
  ReadColliders();
  mEpoch = ColliderEpoch();  // reading may drop dead handles, which moves nothing a ray sees
  // BoxCollider::Enabled's order changes only by colliders leaving it and new ones coming at
  // its end, so the colliders still there are found in the order they were seen; a collider
  // not found after the last one matched counts as new (a fresh box, a later ordinal).
  mRefit = false;
  std::size_t next = 0, looked = 0;
  const std::size_t patience = 4 * (mSeen.size() + mReading.size()) + 16;
  for (Seen& r : mReading) {
    std::size_t k = next;
    while (k < mSeen.size() && (mSeen[k].collider != r.collider || mSeen[k].object != r.object)) ++k;
    looked += k - next + 1;
    if (looked > patience) {
      // Moved about too much to follow: built anew.
      mSeen.swap(mReading);
      Rebuild();
      return;
    }
    if (k == mSeen.size()) {
      r.ordinal = mNextOrdinal++;
      Place(r);
      continue;
    }
    for (; next < k; ++next) Drop(mSeen[next].slot);
    const Seen& old = mSeen[next++];
    r.worldVersion = old.worldVersion;
    r.shapeStamp = old.shapeStamp;
    r.layer = old.layer;
    r.slot = old.slot;
    r.ordinal = old.ordinal;
    // Refit what changed: its world transform, its box or its layer.
    if (r.object->GetWorldVersion() != r.worldVersion || r.collider->GetShapeStamp() != r.shapeStamp ||
        r.object->GetLayer() != r.layer)
      Place(r);
  }
  for (; next < mSeen.size(); ++next) Drop(mSeen[next].slot);
  mSeen.swap(mReading);
  // Boxes outside the tree are tested by every cast, and dropped ones still take its room:
  // past a few of either, the tree is built anew.
  const auto treeCount = static_cast<std::size_t>(mTreeCount);
  if (mExtra.size() > 4 + treeCount / 64 || static_cast<std::size_t>(mDropped) > 4 + treeCount / 4 ||
      static_cast<std::size_t>(mGarbage) > 16 + treeCount) {
    Rebuild();
    return;
  }
  if (!mRefit) return;
  Refit();
  if (SurfaceSum() > mBuiltSurface * LOOSENED) Rebuild();
}

void ColliderTree::Rebuild() {
  ++RaycastCounters().rebuilds;
  // From mSeen, the colliders as last read, in order.
  mBuildBoxes.clear();
  mBuildShapes.clear();
  std::uint32_t ordinal = 0;
  for (Seen& s : mSeen) {
    s.worldVersion = s.object->GetWorldVersion();
    s.shapeStamp = s.collider->GetShapeStamp();
    s.layer = s.object->GetLayer();
    s.slot = -1;
    s.ordinal = ordinal++;
    Box box;
    Shape shape;
    if (!Measure(*s.collider, *s.object, box, shape)) continue;
    box.ordinal = s.ordinal;
    s.slot = static_cast<std::int32_t>(mBuildBoxes.size());
    mBuildBoxes.push_back(box);
    mBuildShapes.push_back(shape);
  }
  mNextOrdinal = ordinal;
  // Boxes whose bounds are not finite go to the end, outside the tree.
  std::vector<std::int32_t>& order = mOrder;
  order.resize(mBuildBoxes.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  auto finite = [&](std::int32_t i) {
    const Box& b = mBuildBoxes[static_cast<std::size_t>(i)];
    for (int k = 0; k < 3; ++k)
      if (!std::isfinite(b.lo[k]) || !std::isfinite(b.hi[k])) return false;
    return true;
  };
  auto treeEnd = std::stable_partition(order.begin(), order.end(), finite);
  const auto inTree = static_cast<std::int32_t>(treeEnd - order.begin());
  mCentres.resize(mBuildBoxes.size() * 3);
  for (std::size_t i = 0; i < mBuildBoxes.size(); ++i)
    for (int k = 0; k < 3; ++k) mCentres[i * 3 + k] = (mBuildBoxes[i].lo[k] + mBuildBoxes[i].hi[k]) * 0.5f;
  mNodes.clear();
  if (inTree > 0) Build(0, inTree, 0);
  // The boxes in the order the tree left them: each leaf's side by side.
  mBoxes.resize(order.size());
  mShapes.resize(order.size());
  mLoose.clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    mBoxes[i] = mBuildBoxes[static_cast<std::size_t>(order[i])];
    mShapes[i] = mBuildShapes[static_cast<std::size_t>(order[i])];
    if (static_cast<std::int32_t>(i) >= inTree) mLoose.push_back(static_cast<std::int32_t>(i));
  }
  // Where each collider's box went (here a box's ordinal is its collider's place in mSeen).
  for (std::size_t i = 0; i < mBoxes.size(); ++i)
    mSeen[mBoxes[i].ordinal].slot = static_cast<std::int32_t>(i);
  mTreeCount = inTree;
  mExtra.clear();
  mDropped = 0;
  mGarbage = 0;
  mBuiltSurface = SurfaceSum();
  mStackNodes.assign(mNodes.size() + 1, 0);
  mStackEntries.assign(mNodes.size() + 1, 0);
}

// Builds the node over order[begin, end) (indices into mBuildBoxes), partitioning that range.
std::int32_t ColliderTree::Build(std::int32_t begin, std::int32_t end, int depth) {
  const auto index = static_cast<std::int32_t>(mNodes.size());
  mNodes.push_back({});
  Node node{};
  Empty(node.lo, node.hi);
  float clo[3], chi[3];
  Empty(clo, chi);
  std::int32_t* order = mOrder.data();
  const float* centres = mCentres.data();
  for (std::int32_t i = begin; i < end; ++i) {
    const auto at = static_cast<std::size_t>(order[i]);
    const Box& b = mBuildBoxes[at];
    Grow(node.lo, node.hi, b.lo, b.hi);
    node.layers |= b.layerBit;
    for (int k = 0; k < 3; ++k) {
      clo[k] = std::min(clo[k], centres[at * 3 + k]);
      chi[k] = std::max(chi[k], centres[at * 3 + k]);
    }
  }
  const std::int32_t n = end - begin;
  auto leaf = [&] {
    node.next = begin;
    node.count = n;
    mNodes[static_cast<std::size_t>(index)] = node;
    return index;
  };
  if (n <= 1) return leaf();
  int axis = 0;
  for (int k = 1; k < 3; ++k)
    if (chi[k] - clo[k] > chi[axis] - clo[axis]) axis = k;
  const float span = chi[axis] - clo[axis];
  std::int32_t mid = begin;
  if (span > 0 && n <= SMALL) {
    if (n <= LEAF_SIZE) return leaf();
    // A few boxes: halved at the median centre of the longest axis, cheaper than binning and
    // about as good this low in the tree.
    mid = begin + n / 2;
    std::nth_element(order + begin, order + mid, order + end, [&](std::int32_t p, std::int32_t q) {
      return centres[static_cast<std::size_t>(p) * 3 + static_cast<std::size_t>(axis)] <
             centres[static_cast<std::size_t>(q) * 3 + static_cast<std::size_t>(axis)];
    });
  } else if (span > 0 && depth < 48) {
    // Binned surface-area split: the plane that least adds the boxes' areas times their counts.
    struct Bin {
      float lo[3], hi[3];
      int count;
    } bins[BINS];
    for (Bin& b : bins) {
      Empty(b.lo, b.hi);
      b.count = 0;
    }
    const float scale = static_cast<float>(BINS) / span;
    auto binOf = [&](std::int32_t item) {
      int k = static_cast<int>(
          (centres[static_cast<std::size_t>(item) * 3 + static_cast<std::size_t>(axis)] - clo[axis]) * scale);
      return std::clamp(k, 0, BINS - 1);
    };
    for (std::int32_t i = begin; i < end; ++i) {
      const Box& b = mBuildBoxes[static_cast<std::size_t>(order[i])];
      Bin& bin = bins[binOf(order[i])];
      Grow(bin.lo, bin.hi, b.lo, b.hi);
      ++bin.count;
    }
    float rightCost[BINS];
    {
      float lo[3], hi[3];
      Empty(lo, hi);
      int count = 0;
      for (int k = BINS - 1; k > 0; --k) {
        Grow(lo, hi, bins[k].lo, bins[k].hi);
        count += bins[k].count;
        rightCost[k] = count ? Surface(lo, hi) * static_cast<float>(count) : 0;
      }
    }
    float best = INFINITY;
    int bestSplit = -1;
    {
      float lo[3], hi[3];
      Empty(lo, hi);
      int count = 0;
      for (int k = 0; k < BINS - 1; ++k) {
        Grow(lo, hi, bins[k].lo, bins[k].hi);
        count += bins[k].count;
        if (count == 0 || count == n) continue;
        float cost = Surface(lo, hi) * static_cast<float>(count) + rightCost[k + 1];
        if (cost < best) {
          best = cost;
          bestSplit = k;
        }
      }
    }
    // Few boxes stay a leaf unless a split pays for the extra node.
    if (n <= LEAF_SIZE && (bestSplit < 0 || best + Surface(node.lo, node.hi) * NODE_COST >=
                                                Surface(node.lo, node.hi) * static_cast<float>(n)))
      return leaf();
    if (bestSplit >= 0)
      mid = static_cast<std::int32_t>(
          std::partition(order + begin, order + end,
                         [&](std::int32_t item) { return binOf(item) <= bestSplit; }) -
          order);
  } else if (n <= LEAF_SIZE) {
    return leaf();
  }
  if (mid <= begin || mid >= end) {
    // All centres in one place (or a tree grown too deep): halve by count.
    mid = begin + n / 2;
  }
  Build(begin, mid, depth + 1);
  node.next = Build(mid, end, depth + 1);
  node.count = 0;
  mNodes[static_cast<std::size_t>(index)] = node;
  return index;
}

void ColliderTree::Refit() {
  ++RaycastCounters().refits;
  // Children follow their parents, so walking back refits every child before its parent.
  for (std::size_t i = mNodes.size(); i-- > 0;) {
    Node& node = mNodes[i];
    Empty(node.lo, node.hi);
    node.layers = 0;
    if (node.count > 0) {
      for (std::int32_t k = node.next; k < node.next + node.count; ++k) {
        const Box& b = mBoxes[static_cast<std::size_t>(k)];
        Grow(node.lo, node.hi, b.lo, b.hi);
        node.layers |= b.layerBit;
      }
    } else {
      const Node& a = mNodes[i + 1];
      const Node& b = mNodes[static_cast<std::size_t>(node.next)];
      Grow(node.lo, node.hi, a.lo, a.hi);
      Grow(node.lo, node.hi, b.lo, b.hi);
      node.layers = a.layers | b.layers;
    }
  }
}

float ColliderTree::SurfaceSum() const {
  float sum = 0;
  for (const Node& n : mNodes) sum += Surface(n.lo, n.hi);
  return sum;
}

bool ColliderTree::Cast(const Ray& ray, float maxDistance, std::uint32_t layerMask, BoxCollider*& collider,
                        float& distance) {
  Sync();
  CastCounters& counters = RaycastCounters();
  ++counters.casts;
  if (std::isnan(maxDistance)) maxDistance = Physics::INFINITE_DISTANCE;  // as `t > NaN` never is
  const SlabRay slab(ray);
  std::int32_t best = -1;
  float bestT = 0;
  std::uint32_t bestOrdinal = 0;
  // The nearest within reach so far; of two as near, the one first in order.
  auto test = [&](std::int32_t i, bool loose) {
    const Box& b = mBoxes[static_cast<std::size_t>(i)];
    if ((b.layerBit & layerMask) == 0) return;
    float entry;
    if (!loose && !slab.Enters(b.lo, b.hi, best < 0 ? maxDistance : std::min(maxDistance, bestT), entry))
      return;
    ++counters.exactTests;
    Shape& s = mShapes[static_cast<std::size_t>(i)];
    if (!s.ready) {
      // Still the transform and box measured: any change since would have moved the epoch.
      s.toLocal = s.collider->GetGameObject().GetWorldToLocalMatrix();
      s.collider->GetWorldBounds(s.sphereCentre, s.sphereRadius2);
      s.ready = true;
    }
    float t;
    if (!MayMeet(ray, s.sphereCentre, s.sphereRadius2) || !IntersectLocal(ray, s.toLocal, s.lo, s.hi, t) ||
        t > maxDistance)
      return;
    if (best < 0 || t < bestT || (t == bestT && b.ordinal < bestOrdinal)) {
      best = i;
      bestT = t;
      bestOrdinal = b.ordinal;
    }
  };
  for (std::int32_t i : mLoose) test(i, true);
  for (std::int32_t i : mExtra) test(i, false);
  if (!mNodes.empty()) {
    // Nodes to look at, each with where the ray enters it: one entered beyond the best hit
    // found since it was pushed is passed over. (Two arrays rather than one of pairs: a pair
    // written as two parts and read back whole at once stalls the load.)
    std::int32_t* stackNodes = mStackNodes.data();
    float* stackEntries = mStackEntries.data();
    std::int32_t top = 0;
    float entry;
    if ((mNodes[0].layers & layerMask) && slab.Enters(mNodes[0].lo, mNodes[0].hi, maxDistance, entry)) {
      stackNodes[top] = 0;
      stackEntries[top++] = entry;
    }
    auto push = [&](std::int32_t node, float at) {
      stackNodes[top] = node;
      stackEntries[top++] = at;
    };
    while (top > 0) {
      --top;
      const std::int32_t at = stackNodes[top];
      const float limit = best < 0 ? maxDistance : std::min(maxDistance, bestT);
      if (stackEntries[top] > limit) continue;
      const Node& node = mNodes[static_cast<std::size_t>(at)];
      ++counters.nodes;
      if (node.count > 0) {
        // A box met no nearer than the best so far may still be as near and first in order,
        // so the limit is inclusive.
        for (std::int32_t k = node.next; k < node.next + node.count; ++k) test(k, false);
        continue;
      }
      const std::int32_t a = at + 1, b = node.next;
      const Node& na = mNodes[static_cast<std::size_t>(a)];
      const Node& nb = mNodes[static_cast<std::size_t>(b)];
      float ta = 0, tb = 0;
      bool ha = (na.layers & layerMask) && slab.Enters(na.lo, na.hi, limit, ta);
      bool hb = (nb.layers & layerMask) && slab.Enters(nb.lo, nb.hi, limit, tb);
      // The nearer child is looked at first (pushed last).
      if (ha && hb) {
        if (ta <= tb) {
          push(b, tb);
          push(a, ta);
        } else {
          push(a, ta);
          push(b, tb);
        }
      } else if (ha) {
        push(a, ta);
      } else if (hb) {
        push(b, tb);
      }
    }
  }
  if (best < 0) return false;
  collider = mShapes[static_cast<std::size_t>(best)].collider;
  distance = bestT;
  return true;
}

}  // namespace engine::detail
