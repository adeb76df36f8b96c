/*
 * Draws frames, single pictures and icons through one Gpu system. The public functions make sure
 * of a GL context, then make a DrawingScope, then let Gpu draw, so that the caller's target comes
 * back afterwards. A frame consists of the shown RenderTextures, the main camera's view and the
 * widgets, in that order. The main view goes into a target that suits the quality level, is
 * antialiased if the level asks for it, gets its outlines and is then stretched to the
 * destination. Icons share the scene pass, but bring their own items and lighting.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <deque>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects_pass.h"
#include "engine/render/outline_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_pass.h"
#include "engine/render/smoothing_pass.h"

namespace dunholt {
namespace {

// Hard draws straight into the picture, Smoothed runs a pass over a plain draft, and Sampled
// resolves a multisampled one.
enum class Edges { Hard, Smoothed, Sampled };

struct QualityLevel {
  // The world is drawn at most this many pixels high, and enlarged. Widgets are always sharp.
  int tallest;
  Edges edges;
  DetailLevel detail;
};

constexpr QualityLevel kLow{540, Edges::Hard, {.reach = 0.75f, .triangleBudget = 40'000}};
constexpr QualityLevel kMedium{900, Edges::Smoothed, {.reach = 1.1f, .triangleBudget = 65'000}};
constexpr QualityLevel kHigh{1440, Edges::Sampled, {.reach = 1.5f, .triangleBudget = 90'000}};
constexpr int kSamples = 4;
constexpr float kIconFieldOfView = 20;
// Behind the widgets of a scene that has no camera.
constexpr Color kNoView = kBlack;

Ref<Painter> painter;
LaunchState<RenderQuality> quality(RenderQuality::High);
LaunchState<RenderStats> lastStats;

const QualityLevel& CurrentLevel() {
  if (*quality <= RenderQuality::Low) return kLow;
  return *quality == RenderQuality::Medium ? kMedium : kHigh;
}

void Clear(const RenderTarget& target, Color color) {
  target.Bind();
  // glClear obeys the depth mask, which DrawFrame turns off for the widgets.
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The view from the pose's side in which the items just fill the picture.
View IconView(std::span<const DrawItem> items, const IconPose& pose) {
  std::vector<Vec3> points;
  Bounds bounds;
  for (const DrawItem& item : items) {
    for (const Mesh::Packed& vertex : item.mesh->Vertices()) {
      bounds.Include(points.emplace_back(item.BoneToWorld(vertex.bone) * Vec4(vertex.position, 1)));
    }
  }
  // Half the diagonal reaches round the model from any side. At a radius of 1 the eye stands 5.76
  // away, where that ball just touches a cone of 20 degrees. The lower limit keeps a single point
  // from giving 0.
  const float radius = std::max(glm::length(bounds.Size()) / 2, 0.001f);
  const float distance = radius / std::sin(glm::radians(kIconFieldOfView / 2));
  const Quat rotation = FromEuler({pose.pitch, pose.yaw, 0});
  View view =
      MakeView({bounds.Center() - rotation * kForward * distance, rotation, kIconFieldOfView},
               Vec2(pose.pixels), distance - 2 * radius, distance + 2 * radius);

  // The ball is a loose fit, so the projected points tell what the model really covers.
  Bounds covered;
  for (const Vec3 point : points) {
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    covered.Include(Vec3(clip) / clip.w);
  }
  // Clip space is 2 wide: a margin of 0.04 leaves 1.84, so a model covering 1.6 is enlarged by
  // 1.15. One factor for both axes keeps its proportions.
  const float zoom =
      2 * (1 - 2 * pose.margin) / std::max({covered.Size().x, covered.Size().y, 0.01f});
  Mat4 fit(1);
  fit[0][0] = fit[1][1] = zoom;
  // This column is multiplied by w, so after the perspective division the shift is a plain move;
  // depth is untouched.
  fit[3] = Vec4(-Vec2(covered.Center()) * zoom, 0, 1);
  view.viewProjection = fit * view.viewProjection;
  return view;
}

// Everything that lives on the GPU. It is made by the first drawing.
class Gpu : public System {
 public:
  void DrawFrame(GLuint destination, glm::ivec2 size) {
    // Discards what icons and photographs have counted since the last frame.
    gl::TakeCounts();
    // These go first, so that this frame's widgets can show this frame's pictures.
    for (const Ref<RenderTexture>& texture : Roster<RenderTexture>::All()) {
      if (const Ref<Camera> camera = texture->Get<Camera>())
        DrawTexture(*camera, texture->Target());
    }

    int meshes = 0;
    if (const Ref<Camera> camera = Camera::Main()) {
      meshes = DrawMainView(*camera, destination, size);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, destination);
      glClearColor(kNoView.r, kNoView.g, kNoView.b, kNoView.a);
      glClear(GL_COLOR_BUFFER_BIT);
    }

    // DrawMainView binds targets of its own, and Painter is promised the state set here.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    if (painter) Guarded([&] { painter->PaintScreen(size); });
    const gl::Counts counts = gl::TakeCounts();
    *lastStats = {counts.drawCalls, counts.triangles, meshes};
  }

  Bitmap Photograph(const Camera& camera, glm::ivec2 size) {
    const RenderTarget target(size, kSamples);
    DrawWorld(camera, camera.ViewFor(size), target, kHigh.detail);
    return Develop(target, size);
  }

  Bitmap DrawIcon(std::span<const DrawItem> items, const IconPose& pose) {
    // Twice the size, for labels and edges finer than the samples alone would give.
    const RenderTarget& target = RenderTarget::Reuse(icon_, glm::ivec2(2 * pose.pixels), kSamples);
    const View view = IconView(items, pose);
    Clear(target, kClear);
    scene_.Draw(store_, items, view, Lighting::ForIcon(view), false);
    return Develop(target, glm::ivec2(pose.pixels));
  }

 private:
  void DrawTexture(const Camera& camera, const RenderTarget& texture) {
    const RenderTarget& target = RenderTarget::Reuse(textureDraft_, texture.Size(), kSamples);
    DrawWorld(camera, camera.ViewFor(target.Size()), target, CurrentLevel().detail);
    target.CopyTo(texture.Id(), texture.Size());
  }

  int DrawMainView(const Camera& camera, GLuint destination, glm::ivec2 size) {
    const QualityLevel& level = CurrentLevel();
    const int height = std::min(size.y, level.tallest);
    // The width follows the height: 1920 by 1080 at Medium is drawn 1600 by 900. ScreenPixels
    // keeps size.y from being 0.
    const glm::ivec2 drawn(std::max(size.x * height / size.y, 1), height);
    const RenderTarget& picture = RenderTarget::Reuse(picture_, drawn);
    const int samples = level.edges == Edges::Sampled ? kSamples : 0;
    const RenderTarget& target =
        level.edges == Edges::Hard ? picture : RenderTarget::Reuse(draft_, drawn, samples);

    const View view = camera.ViewFor(drawn);
    const int meshes = DrawWorld(camera, view, target, level.detail);
    if (level.edges == Edges::Smoothed) smoothing_.Draw(target, picture);
    if (level.edges == Edges::Sampled) target.CopyTo(picture.Id(), drawn);
    // Comes after the antialiasing, as the lines go over the finished picture, but takes the depth
    // from `target`.
    outlines_.Draw(store_, view, target, picture);
    picture.CopyTo(destination, size);
    return meshes;
  }

  int DrawWorld(const Camera& camera, const View& view, const RenderTarget& target,
                DetailLevel detail) {
    const std::vector<DrawItem> items = World::Use<Stage>().Collect(view, detail);
    Clear(target, camera.background.value_or(kBlack));
    const Lighting lighting = Lighting::OfScene(view);
    scene_.Draw(store_, items, view, lighting, !camera.background);
    // Widgets in the world are tested against the depth of the solid scene, so they cannot come
    // before it.
    if (painter) Guarded([&] { painter->PaintWorld(view); });
    scene_.DrawNearFigures(store_, view, lighting);
    // The effects get the depth test whatever the steps before have left.
    glEnable(GL_DEPTH_TEST);
    effects_.Draw(view);
    return static_cast<int>(items.size());
  }

  // Reads an antialiased target at `size`.
  static Bitmap Develop(const RenderTarget& sampled, glm::ivec2 size) {
    // One blit cannot both resolve and scale, so a plain copy of full size stands between. For an
    // icon the second blit then averages 2 by 2 pixels into one.
    const RenderTarget resolved(sampled.Size(), 0);
    sampled.CopyTo(resolved.Id(), resolved.Size());
    if (size == resolved.Size()) return resolved.Read();
    const RenderTarget scaled(size, 0);
    resolved.CopyTo(scaled.Id(), size);
    return scaled.Read();
  }

  MeshStore store_;
  ScenePass scene_;
  EffectsPass effects_;
  OutlinePass outlines_;
  SmoothingPass smoothing_;
  std::optional<RenderTarget> draft_;
  std::optional<RenderTarget> textureDraft_;
  std::optional<RenderTarget> picture_;
  std::optional<RenderTarget> icon_;
};

// Meshes posed for an icon, apart from any scene.
class IconModel {
 public:
  // The items point into two deques, which unlike vectors do not move their elements when they
  // grow at the end.
  void Add(DrawItem item, const Mat4& pose) {
    if (!item.mesh || item.mesh->IsShadow()) return;
    item.world = &poses_.emplace_back(pose);
    item.placement = &placements_.emplace_back();
    items_.push_back(item);
  }

  // `pose` leads from the object's space to the model's. The first object comes with the identity
  // and its own transform is not read; children add theirs: unrotated and unscaled, a child at
  // height 2 puts its own child at height 1 at 3.
  void AddTree(SceneObject& object, const Mat4& pose) {
    for (const auto& component : object.Components()) {
      auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
      if (renderer && renderer->IsEnabled()) Add(Stage::ItemOf(*renderer), pose);
    }
    for (const Ref<SceneObject>& child : object.Children()) {
      if (!child->IsActiveSelf()) continue;
      Mat4 local = glm::mat4_cast(child->LocalRotation());
      // Scaling the columns of the rotation applies the scale first, along the child's own axes.
      for (int axis = 0; axis < 3; ++axis) local[axis] *= child->LocalScale()[axis];
      local[3] = Vec4(child->LocalPosition(), 1);
      AddTree(*child, pose * local);
    }
  }

  Bitmap Draw(const IconPose& pose) const {
    if (items_.empty() || !Renderer::CanDraw()) return Bitmap::Sized(pose.pixels, pose.pixels);
    const DrawingScope scope;
    return World::Use<Gpu>().DrawIcon(items_, pose);
  }

 private:
  std::vector<DrawItem> items_;
  std::deque<Mat4> poses_;
  std::deque<MeshPlacement> placements_;
};

// A screen without area counts as one pixel, since DrawMainView divides by the height.
glm::ivec2 ScreenPixels() { return glm::max(glm::ivec2(Screen::Size()), 1); }

}  // namespace

void SetPainter(Ref<Painter> newPainter) { painter = newPainter; }

void Renderer::SetQuality(RenderQuality level) { *quality = level; }
RenderQuality Renderer::Quality() { return *quality; }
RenderStats Renderer::LastStats() { return *lastStats; }
bool Renderer::CanDraw() { return glGetString(GL_VERSION) != nullptr; }

RenderStats Renderer::DrawFrame() {
  if (!CanDraw()) Fail("There is no GL context to draw with");
  // Made before anything else is bound, since CallersTarget is where the frame goes.
  const DrawingScope scope;
  World::Use<Gpu>().DrawFrame(scope.CallersTarget(), ScreenPixels());
  return *lastStats;
}

Bitmap Renderer::Screenshot() {
  if (!CanDraw()) Fail("There is no GL context to draw with");
  const DrawingScope scope;
  const RenderTarget target(ScreenPixels(), 0);
  World::Use<Gpu>().DrawFrame(target.Id(), target.Size());
  return target.Read();
}

Bitmap Renderer::RenderCamera(const Camera& camera, int width, int height) {
  if (!CanDraw()) return Bitmap::Sized(width, height);
  const DrawingScope scope;
  return World::Use<Gpu>().Photograph(camera, {width, height});
}

Bitmap Renderer::RenderIcon(const MeshPtr& mesh, const IconPose& pose, Color tint) {
  IconModel model;
  // Add skips a null mesh, which leaves the model empty and the icon clear.
  model.Add({.mesh = mesh.get(), .tint = tint}, Mat4(1));
  return model.Draw(pose);
}

Bitmap Renderer::RenderIcon(SceneObject& object, const IconPose& pose) {
  IconModel model;
  model.AddTree(object, Mat4(1));
  return model.Draw(pose);
}

}  // namespace dunholt
