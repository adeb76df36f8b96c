#include <gtest/gtest.h>

#include "content/stock/movable.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dunholt {
namespace {

// Looked down on from close by, a pointer would be a blob between the eye and what it points at.
TEST(TutorialArrowTest, GivesWayOnlyWhenLookedDownOnFromCloseBy) {
  World world;
  SceneObject& eye = Scenes::Root().AddChild("Eye", {0, 1.6f, 0});
  eye.Add<Camera>();
  SceneObject& arrow = AddTutorialArrow(Scenes::Root(), {0, 0.6f, 0});
  arrow.On();
  const MeshRenderer& model = *arrow.GetInChildren<MeshRenderer>();
  struct Case {
    float ahead;  // Of the eye, in metres; the arrow is a metre below it.
    float least, most;
  };
  for (const Case& each : {Case{0.2f, 0, 0}, Case{0.7f, 0.05f, 0.95f}, Case{3, 1, 1}}) {
    SCOPED_TRACE(each.ahead);
    arrow.SetPosition({0, 0.6f, each.ahead});
    world.Step(1 / 60.f);
    EXPECT_GE(model.tint.a, each.least);
    EXPECT_LE(model.tint.a, each.most);
  }
}

}  // namespace
}  // namespace dunholt
