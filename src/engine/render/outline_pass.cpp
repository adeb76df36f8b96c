/*
 * Draws outlines in two steps: the covered renderers are filled into a mask in their outline's
 * colour, then a screen pass paints the pixels near the mask but not under it. Gather sorts the
 * renderers into groups that can share a mask. One mask serves all groups in turn, so each group's
 * edge is drawn before the next group's mask.
 */
#include "engine/render/outline_pass.h"

#include <algorithm>
#include <string>

namespace dunholt {
namespace {

constexpr float kStandardHeight = 720;
constexpr float kThinnestPixels = 1.5f;

// The pose's tint is the outline's colour here, since Gather overwrites it in the draw item.
constexpr const char* kFillVertex = R"(
flat out vec3 vColor;
void main() {
  Pose pose = ReadPose();
  gl_Position = uViewProjection * vec4(pose.world * vec4(aPosition, 1.0), 1.0);
  vColor = pose.tint.rgb;
}
)";

constexpr const char* kFillFragment = R"(
flat in vec3 vColor;
out vec4 fragment;
void main() { fragment = vec4(vColor, 1.0); }
)";

// The angle steps by 22.5 degrees, and every fourth tap goes only half as far out. Two fully
// covered taps give full cover; one gives 0.8. The colour is the mean of the covered taps, already
// multiplied by the cover, and the mask's own pixels stay clear.
constexpr const char* kWidenFragment = R"(
uniform sampler2D uMask;
uniform vec2 uReach;
in vec2 vPoint;
out vec4 fragment;

void main() {
  vec2 at = vPoint * 0.5 + 0.5;
  // Two rings of taps, so that thin parts are not missed.
  vec4 around = vec4(0.0);
  for (int i = 0; i < 16; ++i) {
    float angle = float(i) * 0.3927;
    around += texture(uMask, at + vec2(cos(angle), sin(angle)) * uReach * (i % 4 == 1 ? 0.5 : 1.0));
  }
  float cover = min(around.a * 0.8, 1.0) * (1.0 - texture(uMask, at).a);
  fragment = vec4(around.rgb / max(around.a, 0.001), 1.0) * cover;
}
)";

// The pixels that the bounds may cover.
Rect OnScreen(const Bounds& bounds, const View& view) {
  // Starts inside out, so that the first corner sets both ends.
  Rect rect{view.size, {0, 0}};
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the corner: 5 is the far end in x and z and the near end in y.
    const Vec3 corner = glm::mix(bounds.min, bounds.max, Vec3(i & 1, i >> 1 & 1, i >> 2));
    const Vec4 clip = view.viewProjection * Vec4(corner, 1);
    // A corner level with or behind the eye has no usable projection, so the whole view is taken.
    if (clip.w <= 0) return {{0, 0}, view.size};
    const Vec2 point = glm::clamp((Vec2(clip) / clip.w + 1.f) / 2.f, 0.f, 1.f) * view.size;
    rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
  }
  return rect;
}

std::vector<Ref<MeshRenderer>> Covered(const Outline& outline) {
  std::vector<Ref<MeshRenderer>> renderers = outline.GetAllInChildren<MeshRenderer>();
  std::erase_if(renderers, [&](const Ref<MeshRenderer>& renderer) {
    return !renderer->IsShown() || !renderer->GetMesh() || renderer->GetMesh()->IsShadow() ||
           (!outline.coversChildren && &renderer->Object() != &outline.Object());
  });
  return renderers;
}

}  // namespace

OutlinePass::OutlinePass()
    : fill_(std::string(MeshStore::kShaderInputs) + kFillVertex, kFillFragment),
      widen_(gl::kCoverTargetShader, kWidenFragment) {}

std::vector<OutlinePass::Group> OutlinePass::Gather(const View& view) {
  const Frustum frustum(view.viewProjection);
  std::vector<Group> groups;
  for (const Ref<Outline>& outline : Roster<Outline>::All()) {
    if (!outline->IsShown()) continue;
    for (const Ref<MeshRenderer>& renderer : Covered(*outline)) {
      const Bounds bounds = renderer->WorldBounds();
      if (!frustum.Touches(bounds) || !(view.layers & MaskOf(renderer->Object().layer))) continue;
      // Width sets the reach and onTop the depth test, and both hold for a whole draw. Colours may
      // differ within a group, as each item carries its own.
      auto group = std::ranges::find_if(groups, [&](const Group& g) {
        return g.width == outline->width && g.onTop == outline->onTop;
      });
      if (group == groups.end()) group = groups.insert(group, {outline->width, outline->onTop});
      // Only the item's copy is recoloured; the renderer keeps its tint.
      group->items.emplace_back(Stage::ItemOf(*renderer)).tint = outline->color;
      group->bounds.Include(bounds);
    }
  }
  return groups;
}

void OutlinePass::Draw(MeshStore& store, const View& view, const RenderTarget& scene,
                       const RenderTarget& picture) {
  for (const Group& group : Gather(view)) {
    DrawMask(store, group, view, scene);
    picture.Bind();
    DrawEdge(group, view);
  }
}

void OutlinePass::DrawMask(MeshStore& store, const Group& group, const View& view,
                           const RenderTarget& scene) {
  const RenderTarget& mask = RenderTarget::Reuse(mask_, scene.Size());
  // With the scene's depth in the mask, parts behind other things fail the test and stay out of
  // it. The clear below therefore touches colour only.
  if (!group.onTop) scene.CopyTo(mask.Id(), mask.Size(), GL_DEPTH_BUFFER_BIT);
  mask.Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  for (const DrawItem& item : store.Begin(group.items)) {
    store.Queue(item, MeshStore::Triangles::All);
  }
  store.Send();
  gl::Switch(GL_DEPTH_TEST, !group.onTop);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  fill_.Use();
  fill_.Set("uViewProjection", view.viewProjection);
  store.Draw(fill_, store.Cut());
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_TEST);
}

void OutlinePass::DrawEdge(const Group& group, const View& view) {
  // A width of 4 on a view 1440 high reaches 8 pixels; a width of 1 at 720 is raised to 1.5.
  const float reach = std::max(group.width * view.size.y / kStandardHeight, kThinnestPixels);
  const Rect rect = OnScreen(group.bounds, view);
  const glm::ivec2 corner = rect.min - reach - 1.f;
  // The margin leaves room for the reach and for rounding to whole pixels. A rect from 100 to 200
  // with a reach of 8 is scissored from 91 to 211.
  const glm::ivec2 size = rect.Size() + 2 * reach + 4.f;
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  widen_.Use();
  // Dividing by each side of the view keeps the ring of taps round in pixels.
  widen_.Set("uReach", reach / view.size);
  mask_->Texture().Bind();
  glBindVertexArray(noInputs_.Id());
  gl::DrawArrays(0, 3);
  // Left on, the scissor would also confine the next group's clear of the mask.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace dunholt
