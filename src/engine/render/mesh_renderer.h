// Draws a mesh at its object. All renderers in view share a couple of draw calls, whatever their
// meshes and whether or not they move, so content needs to think only of triangles.
#pragma once

#include <cstdint>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace dunholt {

class Animator;

// Where a copy of a mesh lies in the GPU's store; good while the store's epoch is the same.
struct MeshPlacement {
  std::uint32_t epoch = 0;
  std::uint32_t firstVertex = 0;
  std::uint32_t firstPose = 0;
};

class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, Color tint = kWhite);

  // Multiplies the colour of the mesh's tinted vertices; its alpha fades the whole mesh.
  Color tint;
  // Replaces the mesh's colours, to the degree of its alpha: a hit's flash, a placement's ghost.
  Color overlay = kClear;
  bool unlit = false;
  // Poses the mesh's bones, and only when they are drawn.  Set it with the mesh.
  Ref<Animator> skeleton;
  // Not drawn from further away than this; what covers only a pixel or two never is.
  float drawDistance = 1e9f;
  // Raised at the end of a frame in which the bounds have entered or left the main camera's view,
  // with or without a display. After WatchVisibility only.
  Event<bool> visibilityChanged;

  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh);
  // A see-through likeness in this colour.
  void SetGhost(Color color);
  // With a skeleton, these leave room for its limbs to move.
  Bounds WorldBounds() const;

  void WatchVisibility();
  // Whether it is shown and its bounds are in the main camera's view.
  bool IsVisible() const;

 protected:
  void Shown() override;
  void Hidden() override;
  void Moved() override;

 private:
  friend class Stage;

  MeshPtr mesh_;
  MeshPlacement near_;
  MeshPlacement far_;
  int slot_ = -1;
  bool visibilityWatched_ = false;
  bool wasVisible_ = false;
};

// A new child that draws the mesh.
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh,
                       Vec3 localPosition = kZero, float localYaw = 0);

// A soft contact shadow on the level ground under a footprint (x by z) around the origin. Equal
// sizes share one mesh.
MeshPtr ShadowMesh(Vec2 footprint, float strength = 0.3f);
MeshPtr RoundShadowMesh(float radius, float strength = 0.3f);
// A new child named "Shadow". Shadows are never outlined, tinted or pictured in icons.
MeshRenderer& AddShadow(SceneObject& parent, Vec2 footprint, float strength = 0.3f);
MeshRenderer& AddRoundShadow(SceneObject& parent, float radius, float strength = 0.3f);

// A line around the silhouette of the object's renderers.
class Outline : public Component {
 public:
  Color color{0, 1, 0, 1};
  // In pixels of a screen that is 720 high.
  float width = 4;
  // Whether it shows through what stands in front.
  bool onTop = true;
  bool coversChildren = true;

  void SetHighlighted(bool highlighted);
  bool IsHighlighted() const { return highlighted_; }

 private:
  bool highlighted_ = false;
};

// A ribbon through points that always faces the camera, and is never thinner than a pixel.
class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  bool inWorldSpace = true;
  float width = 0.02f;
  Color color = kWhite;
  // When set, a row of arrowheads this far apart that runs from the first point to the last.
  float arrowSpacing = 0;

 protected:
  void Shown() override;
  void Hidden() override;
};

}  // namespace dunholt
