// The renderer's own list of what is shown. Keeping it costs nothing until a view is drawn.
#pragma once

#include <span>
#include <vector>

#include "engine/render/culling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/scene/world.h"

namespace dunholt {

// The components of one kind that take part, oldest first.
template <class T>
class Roster : public System {
 public:
  static void Join(T& member) { World::Use<Roster>().members_.push_back(member); }
  static void Leave(T& member) { std::erase(World::Use<Roster>().members_, Ref<T>(member)); }
  static const std::vector<Ref<T>>& All() {
    auto& members = World::Use<Roster>().members_;
    std::erase(members, Ref<T>());
    return members;
  }
  static Ref<T> Newest() { return All().empty() ? nullptr : All().back(); }

 private:
  std::vector<Ref<T>> members_;
};

// One mesh to draw. Good until the scene next changes.
struct DrawItem {
  const Mesh* mesh;
  MeshPlacement* placement;
  const Mat4* world;
  Color tint = kWhite;
  Color overlay = kClear;
  bool unlit = false;
  std::span<const Mat4> bones;
  float distance = 0;
  // A figure that fades near the eye: its nearest surface only is seen through.
  bool nearFigure = false;

  Mat4 BoneToWorld(std::size_t bone) const {
    return bone < bones.size() ? *world * bones[bone] : *world;
  }
};

struct DetailLevel {
  // Scales the distance at which far versions take over.
  float reach = 1;
  // Detail gives way, from the back, while a view has more triangles than this.
  int triangleBudget = 100'000;
};

class Stage : public System {
 public:
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Invalidate(const MeshRenderer& renderer);

  // What the view shows, nearest first.
  std::vector<DrawItem> Collect(const View& view, DetailLevel detail);
  // The renderer's full mesh, wherever it is.
  static DrawItem ItemOf(MeshRenderer& renderer);

  void Run(Phase phase) override;

 private:
  struct Entry {
    MeshRenderer* renderer;
    Bounds bounds;
    float radius = 0;
    // The skeleton of the figure that it is, or that holds it; empty for the rest.
    Ref<Animator> figure;
    bool stale = true;

    void Measure();
  };
  struct Candidate {
    const Entry* entry;
    float distance;
    // These two as seen by a standard lens on a standard screen.
    float apparentDistance;
    float pixelRadius;
    // Of a figure near the eye: below 1 it is seen through.
    float fade = 1;

    // Null when it is too small to draw.
    const Mesh* MeshAt(float reach) const;
  };

  std::vector<Candidate> InView(const View& view);
  void FadeFigures(const View& view, std::vector<Candidate>& candidates);
  void DropHidden(const View& view, float reach, std::vector<Candidate>& candidates);
  static float ReachWithinBudget(std::span<const Candidate> candidates, DetailLevel detail);

  std::vector<Entry> entries_;
  OcclusionMap occlusion_;
};

}  // namespace dunholt
