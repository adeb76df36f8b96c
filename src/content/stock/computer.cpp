/*
 * Adds the computer's desk to the store at its planned spot, as a movable piece with one collider,
 * and gives ComputerRaycast its arrow and the point of the screen.
 */
#include "content/stock/computer.h"

#include "content/scenes/store_plan.h"
#include "content/stock/movable.h"
#include "content/town/store_props.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "stock/shop/computer_raycast.h"

namespace dunholt {

void AddComputer(SceneObject& store) {
  constexpr Vec3 kSize = kComputerDeskSize;
  SceneObject& root = plan::AddAt(store, "Computer", plan::kComputer);
  root.layer = layers::kTappable;
  // The root is at the desk's foot, so the collider's middle is raised by half the height.
  auto& body = root.Add<BoxCollider>(kSize, kUp * kSize.y / 2.f);
  SceneObject& model = AddModel(root, "Desk", ComputerDeskMesh()).Object();
  AddShadow(model, {kSize.x, kSize.z});
  MakeMovable(root, model, body, {.clearanceFront = 0.4f});

  auto& computer = root.Add<ComputerRaycast>();
  computer.arrowTut = AddTutorialArrow(root, kUp * (kSize.y + 0.1f));
  computer.computerPos = root.AddChild("Screen", kComputerScreen);
}

}  // namespace dunholt
