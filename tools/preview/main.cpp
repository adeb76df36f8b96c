// Photographs templates, or views of a scene, onto one contact sheet.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/game_launch.h"
#include "engine/platform/folders.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/png.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "player/day/day_controller.h"

namespace dunholt {
namespace {

// Shows through wherever a picture is transparent.
constexpr Color kPaper = Color::Hex(0xB9C4C9);

struct Request {
  std::string sheet;
  std::vector<std::string> templates;
  IconPose pose{.pixels = 320};
  std::string scene = "Gameplay";
  // x, y, z, yaw, pitch, and optionally the hour.
  std::vector<std::vector<float>> views;
  std::vector<std::string> hidden;
  int width = 960;
};

// Below a hidden object no hook runs, so a template needs none of the game's managers.
std::vector<Bitmap> PhotographTemplates(const Request& request) {
  SceneObject& studio = Scenes::Root().AddChild("Studio");
  studio.Off();
  std::vector<Bitmap> pictures;
  for (const std::string& prefix : request.templates) {
    // A full path gives just that template, even when longer paths begin with it too.
    const auto paths = Templates::Exists(prefix) ? std::vector{prefix} : Templates::Paths(prefix);
    if (paths.empty()) throw std::runtime_error("No template begins with " + prefix);
    for (const std::string& path : paths) {
      pictures.push_back(Renderer::RenderIcon(Templates::Spawn(path, studio), request.pose));
      // Numbered from 1 in the order of the cells on the sheet, left to right and then down.
      fmt::print("{}: {}\n", pictures.size(), path);
    }
  }
  return pictures;
}

std::vector<Bitmap> PhotographScene(const Request& request, GameLaunch& launch) {
  // One second of game time, run before the search below so that objects created during it can be
  // found and hidden.
  for (int frame = 0; frame < 60; ++frame) launch.Step(1 / 60.f);
  for (const std::string& name : request.hidden) {
    const Ref<SceneObject> object = Scenes::Find(name);
    if (!object) throw std::runtime_error("The scene has no object named " + name);
    object->Off();
  }
  Renderer::SetQuality(RenderQuality::High);
  SceneObject& eye = Scenes::Root().AddChild("PreviewCamera");
  // The loop below sets the pose for each view, and the virtual cameras must not replace it.
  eye.Add<Camera>().followsVirtualCameras = false;
  std::vector<Bitmap> pictures;
  for (const std::vector<float>& view : request.views) {
    if (view.size() < 5) throw std::runtime_error("A view is x,y,z,yaw,pitch and perhaps the hour");
    eye.SetPosition({view[0], view[1], view[2]});
    // Pitch goes first here, although a view lists yaw before it.
    eye.SetEuler({view[4], view[3], 0});
    if (const auto day = Scenes::FindFirst<DayController>(); day && view.size() > 5) {
      // Counts minutes from 8 o'clock: hour 14.5 gives 390, and an hour before 8 a negative
      // number. Without a DayController the hour is ignored.
      day->ShowTime((view[5] - 8) * 60);
    }
    // The loop calls no Step between views, so the game does not move on from one picture to the
    // next.
    pictures.push_back(Renderer::Screenshot());
    fmt::print("{}: {} triangles\n", pictures.size(), Renderer::LastStats().triangles);
  }
  return pictures;
}

// The pictures are all one size.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures) {
  // Needs at least one picture, which both callers' sources ensure: they return some or throw.
  const int count = static_cast<int>(pictures.size());
  const int width = pictures.front().width, height = pictures.front().height;
  // Aims at a square sheet: columns * width equals rows * height when columns squared is count *
  // height / width. Six pictures of 960 by 540 give the root of 3.375, rounded up to 2 columns, so
  // 3 rows and 1920 by 1620 pixels. The 1.f keeps the division from dropping the fraction.
  const int columns =
      std::min(count, static_cast<int>(std::ceil(std::sqrt(1.f * count * height / width))));
  // Rounds the rows up: 5 pictures in 3 columns need (5 + 2) / 3 = 2 rows.
  Bitmap sheet = Bitmap::Sized(columns * width, (count + columns - 1) / columns * height);
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      const int index = y / height * columns + x / width;
      // The last row may have cells without a picture.
      const Color ink = index < count ? pictures[index].At(x % width, y % height) : kClear;
      const Color seen = Lerp(kPaper, ink, ink.a) * 255;
      // The alpha is fixed at 255 because the paper has already been blended in.
      std::ranges::copy(std::array{seen.r, seen.g, seen.b, 255.f}, sheet.Pixel(x, y));
    }
  }
  return sheet;
}

void Photograph(const Request& request) {
  const bool ofScene = !request.views.empty();
  // The two sides are equal when templates and views are both given or both missing.
  if (ofScene == !request.templates.empty()) throw std::runtime_error("Give templates or views");
  // Views are 16 to 9, so a width of 960 gives a height of 540.
  Screen::Resize(request.width, request.width * 9 / 16);
  UseOffscreenContext();
  // Declared before `launch` and so destroyed after it: the folder has to last as long as the game
  // that uses it.
  const TemporaryFolder profile;
  GameLaunch launch({.profile = profile.Path(), .scene = ofScene ? request.scene : ""});
  // The sheet is written only once every picture is taken, so a failure on the way writes none.
  WritePng(ContactSheet(ofScene ? PhotographScene(request, launch) : PhotographTemplates(request)),
           request.sheet);
}

}  // namespace
}  // namespace dunholt

int main(int argc, char** argv) {
  dunholt::Request request;
  CLI::App app("Photographs templates, or views of a scene, onto one contact sheet.");
  app.add_option("sheet", request.sheet, "The PNG file to write")->required();
  app.add_option("templates", request.templates, "Template paths, or beginnings of them");
  app.add_option("--yaw", request.pose.yaw, "Of the camera; 180 looks at a template's +z side");
  app.add_option("--pitch", request.pose.pitch, "Of the camera");
  app.add_option("--pixels", request.pose.pixels, "Of each template")->check(CLI::Range(16, 2048));
  app.add_option("--scene", request.scene, "The scene of the views")->capture_default_str();
  // Each --view fills one inner list, whose length is checked only in PhotographScene.
  app.add_option("--view", request.views, "x,y,z,yaw,pitch[,hour]; repeatable")->delimiter(',');
  app.add_option("--hide", request.hidden, "Objects to leave out of the views")->delimiter(',');
  app.add_option("--width", request.width, "Of each view")->check(CLI::Range(64, 4096));
  // Returns from main on a bad option, or after printing the help.
  CLI11_PARSE(app, argc, argv);
  try {
    dunholt::Photograph(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "preview: {}\n", error.what());
    return 1;
  }
}
