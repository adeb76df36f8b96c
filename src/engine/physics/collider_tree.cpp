/*
 * Keeps a leaf in a Bullet tree for each placed proxy and answers box and segment queries with the
 * proxies whose enlarged leaves are met. The proxy's leaf pointer ties the two together: Place
 * fills it and Remove clears it. Queries rebalance the tree first if it has outgrown its last
 * rebuild.
 */
#include "engine/physics/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/proxies.h"

namespace dunholt {
namespace {

// Leaves are this much larger than their colliders, so most small moves leave the tree alone.
constexpr float kSlack = 0.1f;
constexpr int kBottomUpLeaves = 8;

btDbvtVolume VolumeOf(const Bounds& b) {
  return btDbvtVolume::FromMM({b.min.x, b.min.y, b.min.z}, {b.max.x, b.max.y, b.max.z});
}

struct Collector final : btDbvt::ICollide {
  explicit Collector(std::vector<ColliderProxy*>& list) : found(list) {}

  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    found.push_back(static_cast<ColliderProxy*>(leaf->data));
  }

  std::vector<ColliderProxy*>& found;
};

}  // namespace

ColliderTree::ColliderTree() : tree_(std::make_unique<btDbvt>()) {}
ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(ColliderProxy& proxy) {
  btDbvtVolume volume = VolumeOf(proxy.extent);
  if (proxy.leaf) {
    // Leaves the tree as it is while the old leaf still contains the extent; otherwise the leaf is
    // enlarged by the slack again and reinserted.
    tree_->update(proxy.leaf, volume, kSlack);
  } else {
    volume.Expand({kSlack, kSlack, kSlack});
    proxy.leaf = tree_->insert(volume, &proxy);
  }
}

void ColliderTree::Remove(ColliderProxy& proxy) {
  if (proxy.leaf) tree_->remove(std::exchange(proxy.leaf, nullptr));
  // The mark sinks with the tree, so one that is emptied and refilled gets rebuilt again.
  balancedLeaves_ = std::min(balancedLeaves_, tree_->m_leaves);
}

void ColliderTree::Collect(const Bounds& bounds, std::vector<ColliderProxy*>& found) {
  Balance();
  Collector collector(found);
  tree_->collideTV(tree_->m_root, VolumeOf(bounds), collector);
}

void ColliderTree::Collect(Vec3 from, Vec3 to, std::vector<ColliderProxy*>& found) {
  if (from == to) return;
  Balance();
  Collector collector(found);
  btDbvt::rayTest(tree_->m_root, {from.x, from.y, from.z}, {to.x, to.y, to.z}, collector);
}

// Scenes add their colliders row by row, which grows a lopsided tree.
void ColliderTree::Balance() {
  // After a rebuild at 100 leaves, the next waits for a query that finds at least 201.
  if (tree_->m_leaves <= 2 * balancedLeaves_) return;
  tree_->optimizeTopDown(kBottomUpLeaves);
  balancedLeaves_ = tree_->m_leaves;
}

}  // namespace dunholt
