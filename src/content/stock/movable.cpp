/*
 * Makes an object movable and builds the tutorial's pointer. MakeMovable first settles the root's
 * tag and components, then hangs two hidden things beneath it: a ghost that stands in for the
 * model, and a footprint on the floor under the obstacle. The obstacle is built from the body's
 * size plus the room that the options keep free, and its trigger boxes copy the root's tag, so the
 * tag has to be set before them. AddTutorialArrow shares nothing with this: it pairs a bobbing
 * model with a component that fades it by the camera's angle.
 */
#include "content/stock/movable.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"
#include "engine/motion/tween_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "stock/placement/game_item_display.h"
#include "stock/placement/game_item_status.h"
#include "stock/placement/shelf_movement.h"

namespace dunholt {
namespace {

// The obstacle is this much smaller on each side than the body, so things may stand close.
constexpr float kSlack = 0.015f;
// Lifts the footprint off the floor, as two surfaces at one height would flicker.
constexpr float kAboveFloor = 0.02f;

// A pale field in a bright frame, for the renderer to tint.
MeshPtr FootprintMesh(Vec2 size) {
  // The key rounds to centimetres, so sizes such as 1.001 and 1.004 share one mesh.
  return CachedMesh(fmt::format("footprint {:.2f} {:.2f}", size.x, size.y), [size](MeshBuilder& m) {
    constexpr float kLine = 0.035f;
    m.Tile(kZero, size - 2 * kLine, Unlit(kWhite.WithAlpha(0.45f)));
    // The side lines run the full depth, and the front and back ones are shorter by two line
    // widths, so no corner is covered twice.
    for (const float side : {-0.5f, 0.5f}) {
      m.Tile({side * (size.x - kLine), 0, 0}, {kLine, size.y}, Unlit(kWhite));
      m.Tile({0, 0, side * (size.y - kLine)}, {size.x - 2 * kLine, kLine}, Unlit(kWhite));
    }
  });
}

// The tip is at the origin, so placing the arrow places the point it shows.
void Arrow(MeshBuilder& m) {
  m.Lathe(kZero, {{0, 0}, {0.13f, 0.17f}, {0.055f, 0.17f}}, Unlit(palette::kYellow), 8);
  m.Cylinder({0, 0.17f, 0}, 0.055f, 0.17f, Unlit(palette::kOrange), 8);
}

// Looked down on from close by, a pointer is a shapeless blob between the eye and what it points
// at: steeper than this below the eye it gives way, and is gone at the second.
constexpr float kArrowFadesFrom = 45;
constexpr float kArrowGoneAt = 60;

class ArrowFromAbove final : public Component {
 public:
  explicit ArrowFromAbove(MeshRenderer& arrow) : arrow_(arrow) {}

 private:
  void LateFrame() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !arrow_) return;
    // The angle is taken from the arrow's own object, which stays at the tip, and not from the
    // model that bobs below it.
    const Vec3 sight = Normalized(Object().Position() - camera->Object().Position());
    // Rounding can push the sine just past 1, where asin gives NaN, hence the clamp. An arrow one
    // metre ahead and one metre down is at 45 degrees and still solid; at 52.5 it is half faded.
    const float below = glm::degrees(std::asin(std::clamp(-sight.y, -1.f, 1.f)));
    arrow_->tint.a = 1 - glm::smoothstep(kArrowFadesFrom, kArrowGoneAt, below);
  }

  Ref<MeshRenderer> arrow_;
};

// With a mesh given, the ghost is that mesh alone. Otherwise it copies the model's parts as they
// are now, without shadows, and later changes to the model do not reach it.
SceneObject& AddGhost(SceneObject& root, SceneObject& model, const MeshPtr& mesh) {
  SceneObject& ghost = root.AddChild("Ghost");
  ghost.Off();
  if (mesh) {
    ghost.Add<MeshRenderer>(mesh);
    return ghost;
  }
  for (const Ref<MeshRenderer>& part : model.GetAllInChildren<MeshRenderer>()) {
    if (!part->GetMesh() || part->GetMesh()->IsShadow()) continue;
    SceneObject& copy = AddModel(ghost, "Part", part->GetMesh()).Object();
    copy.SetPosition(part->Object().Position());
    copy.SetRotation(part->Object().Rotation());
    // The copies hang flat under the ghost, whatever their depth in the model. Their scale must
    // therefore hold all the scaling between root and part, but not the root's own, which they
    // inherit.
    copy.SetLocalScale(part->Object().WorldScale() / root.WorldScale());
  }
  return ghost;
}

// Gives the footprint.
SceneObject& AddObstacle(SceneObject& root, const BoxCollider& body,
                         const MovableOptions& options) {
  const Vec3 size = body.Size() + kForward * (options.clearanceFront + options.clearanceBack);
  // Growing the box by both clearances and moving it by half their difference keeps the body
  // covered. With 0.8 in front and 0 behind, it is 0.8 deeper and its centre moves 0.4 forward, so
  // the back stays where it was.
  const Vec3 center =
      body.Center() + kForward * (options.clearanceFront - options.clearanceBack) / 2.f;
  SceneObject& object = root.AddChild("Obstacle");
  object.layer = layers::kZone;
  object.tag = root.tag;
  object.Add<BoxCollider>(size - 2 * kSlack, center).SetTrigger();

  SceneObject& footprint = AddModel(object, "Footprint", FootprintMesh({size.x, size.z}),
                                    center + kUp * (kAboveFloor - size.y / 2))
                               .Object();
  footprint.Off();
  for (const Bounds& free : options.keptFree) {
    const Vec3 part = free.Size();
    object.Add<BoxCollider>(part - 2 * kSlack, free.Center()).SetTrigger();
    const Vec3 onTheFloor{free.Center().x, free.min.y + kAboveFloor, free.Center().z};
    // These tiles are children of the footprint, to be shown and hidden with it, so its position
    // is taken off again.
    AddModel(footprint, "Footprint", FootprintMesh({part.x, part.z}),
             onTheFloor - footprint.LocalPosition());
  }
  if (options.ownCheck) return footprint;
  auto& obstacle = object.Add<ObstacleCollision>();
  obstacle.posType = options.posType;
  obstacle.isBox = options.isBox;
  obstacle.isStorage = options.isStorage;
  obstacle.canPlaceArea = options.canPlaceArea;
  obstacle.footprint = footprint;
  return footprint;
}

}  // namespace

ShelfMovement& MakeMovable(SceneObject& root, SceneObject& model, BoxCollider& body,
                           const MovableOptions& options) {
  if (options.blocksOthers) root.tag = tags::kShelf;
  root.GetOrAdd<GameItemStatus>();
  model.GetOrAdd<Outline>();

  auto& movement = root.Add<ShelfMovement>();
  movement.collider = body;
  movement.rb = root.Get<RigidBody>();
  // How far the root's origin lies above the bottom of the body. It is 0 for a body that stands on
  // the origin: a box 2 high has its centre at 1.
  movement.height = body.Size().y / 2 - body.Center().y;

  auto& display = root.Add<GameItemDisplay>();
  display.shelfReal = model;
  display.shelfMirror = AddGhost(root, model, options.ghost);
  // What goes into `obstacle` is the footprint, not the object with the colliders.
  display.shelfMirror->Add<ShelfRenderer>().obstacle = AddObstacle(root, body, options);
  return movement;
}

SceneObject& AddTutorialArrow(SceneObject& parent, Vec3 tip, float scale) {
  SceneObject& arrow = parent.AddChild("TutorialArrow", tip);
  arrow.Off();
  arrow.SetLocalScale(scale);
  MeshRenderer& renderer = AddModel(arrow, "Arrow", CachedMesh(Arrow));
  arrow.Add<ArrowFromAbove>(renderer);
  SceneObject& model = renderer.Object();
  const auto bob = [&model] {
    return tween::MoveLocal(model, kUp * 0.14f, 0.45f)
        .Eased(Ease::InOutSine)
        .Loops(kForever, LoopType::Yoyo);
  };
  // The clip is on the model that it moves, so the reference held by `bob` lasts as long as the
  // clip does.
  model.Add<TweenClip>(bob).playWhenShown = true;
  return arrow;
}

}  // namespace dunholt
