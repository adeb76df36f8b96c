// A small world with a camera at the origin, for tests that look at pictures.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dunholt {

class RenderTest : public testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;
  static constexpr Color kRed{1, 0, 0};
  static constexpr Color kGreen{0, 1, 0};
  static constexpr Color kBlue{0, 0, 1};

  RenderTest() {
    Screen::Resize(kWidth, kHeight);
    camera.background = kBlack;
  }
  ~RenderTest() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  static MeshPtr Cube(Paint paint, Vec3 size = kOne, MeshPtr far = nullptr) {
    MeshBuilder builder;
    builder.Box(kZero, size, paint);
    return builder.Build(std::move(far));
  }

  static bool IsAlike(Color a, Color b, float tolerance = 0.03f) {
    const Color off = a - b;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance;
  }

  MeshRenderer& Put(MeshPtr mesh, Vec3 position) {
    return AddModel(root, "Model", std::move(mesh), position);
  }

  void Wait(float seconds) {
    for (int i = 0; i < RoundToInt(seconds * 60); ++i) world.Step(1 / 60.f);
  }

  static Bitmap Shoot() {
    UseOffscreenContext();
    return Renderer::Screenshot();
  }

  static RenderStats Stats() {
    UseOffscreenContext();
    return Renderer::DrawFrame();
  }

  // The colour that a new picture has where this point of the world is, or some pixels right of it.
  Color ColorAt(Vec3 point, int pixelsRight = 0) {
    const glm::ivec2 pixel = camera.WorldToScreen(point);
    return Shoot().At(pixel.x + pixelsRight, kHeight - 1 - pixel.y);
  }

  World world;
  SceneObject& root = Scenes::Root().AddChild("Test");
  Camera& camera = root.AddChild("Camera").Add<Camera>();
};

}  // namespace dunholt
