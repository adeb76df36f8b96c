// Draws the canvases with GL: one call for the screen, and two at most for all those in the world.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/render/gl.h"
#include "engine/render/painter.h"
#include "engine/ui/atlas.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvases.h"

namespace dunholt {
namespace {

// The locations match the attributes in QuadDrawer::Feed. Colours are multiplied by their alpha
// before they are interpolated, so a gradient into transparency does not drag in the hue of its
// clear end.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 at;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 borderColor;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec4 options;
layout(location = 6) in vec4 clip;
uniform mat4 toClip;
out vec2 vAt;
out vec4 vColor;
out vec4 vClip;
flat out vec4 vBorderColor;
flat out vec4 vShape;
flat out vec4 vOptions;
void main() {
  vAt = at;
  vColor = vec4(color.rgb * color.a, color.a);
  vClip = clip;
  vBorderColor = vec4(borderColor.rgb * borderColor.a, borderColor.a);
  vShape = shape;
  vOptions = options;
  gl_Position = toClip * vec4(position, 1.0);
})";

// The first option picks the kind: 0 a shape, 1 a letter, 2 a picture. A shape's depth is the
// distance inward from its rounded edge, in units; below the border's width the border colour
// shows, and around zero the edge fades over the blur or about a pixel. A letter's depth comes
// from the distance field, where alpha 0.5 is the outline: 0.75 with a spread of 8 lies 4 texels
// inside, and boldness adds to that. Results are premultiplied, and fragments outside the clip
// become fully transparent.
constexpr char kFragmentShader[] = R"(
uniform sampler2D atlas;
uniform vec2 texelSize;
uniform float glyphSpread;
in vec2 vAt;
in vec4 vColor;
in vec4 vClip;
flat in vec4 vBorderColor;
flat in vec4 vShape;
flat in vec4 vOptions;
out vec4 result;
void main() {
  vec2 dx = dFdx(vAt), dy = dFdy(vAt);
  float pixel = max(sqrt(0.5 * (dot(dx, dx) + dot(dy, dy))), 1e-4);
  vec4 color = vColor;
  if (vOptions.x < 0.5) {
    float radius = vAt.y > 0.0 ? vShape.z : vShape.w;
    vec2 q = abs(vAt) - vShape.xy + radius;
    float depth = radius - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
    if (vOptions.y > 0.0) {
      color = mix(vBorderColor, color, clamp((depth - vOptions.y) / pixel + 0.5, 0.0, 1.0));
    }
    color *= smoothstep(-1.0, 1.0, depth / max(vOptions.z, 0.7 * pixel));
  } else {
    vec4 texel = textureLod(atlas, vAt * texelSize, 0.0);
    if (vOptions.x < 1.5) {
      float depth = (texel.a - 0.5) * 2.0 * glyphSpread + vOptions.y;
      // Far letters must fade out before their field ends, or their quads would show.
      float softness = min(pixel, 2.0 * (glyphSpread - vOptions.y));
      texel = vec4(clamp(depth / softness + 0.5, 0.0, 1.0));
    }
    color *= texel;
  }
  vec3 grey = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.86, 0.84, 0.81) + 0.14 * color.a;
  color.rgb = mix(color.rgb, grey, vOptions.w);
  vec2 inside = min(vClip.xy, vClip.zw);
  result = color * step(0.0, min(inside.x, inside.y));
})";

// A canvas that is smaller than this on the screen cannot be read anyway.
constexpr float kSmallestPixels = 3;

// What one or more canvases add up to.
struct Batch {
  std::vector<UiVertex> vertices;
  // First vertex and texture of each quad with its own texture, in ascending order, as
  // QuadDrawer::Draw needs.
  std::vector<std::pair<std::size_t, GLuint>> foreign;

  void Clear() {
    vertices.clear();
    foreign.clear();
  }

  void Append(const UiMesh& mesh) {
    // Must precede the insertion, while the batch's size is still the offset of this mesh: with 40
    // vertices gathered, a quad at 8 moves to 48. The texture is asked for at each gathering, so a
    // kept mesh can show a new one.
    for (const auto& quad : mesh.foreign) {
      foreign.emplace_back(vertices.size() + quad.firstVertex, quad.texture());
    }
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  }

  void Append(const UiMesh& mesh, const Mat4& transform, float alpha = 1) {
    Append(mesh);
    // Touches just the vertices appended now. Their clip distances stay valid, being measured in
    // the mesh's own space. Fading the alpha alone is enough, since the shader multiplies the
    // colours by it.
    for (auto each = vertices.end() - mesh.vertices.size(); each != vertices.end(); ++each) {
      each->position = transform * Vec4(each->position, 1);
      if (alpha < 1) {
        for (auto* color : {&each->color, &each->borderColor}) {
          (*color)[3] = static_cast<std::uint8_t>(std::lround((*color)[3] * alpha));
        }
      }
    }
  }
};

class QuadDrawer {
 public:
  void Draw(const Batch& batch, const Mat4& toClip) {
    atlas_.Bind();
    // Taken after the batch was gathered, so that pictures which the gathering added reach the
    // texture before they are drawn.
    for (const auto& upload : UiAtlas::Get().TakeUploads()) {
      atlas_.Write(upload.x, upload.y, upload.pixels);
    }
    program_.Use();
    program_.Set("toClip", toClip);
    program_.Set("texelSize", 1.f / Vec2(UiAtlas::kWidth, UiAtlas::kHeight));
    program_.Set("glyphSpread", static_cast<float>(UiAtlas::kGlyphSpread));
    Feed(batch.vertices);

    std::size_t from = 0;
    // Splits the batch at the foreign quads to keep the painting order. With one at 8 of 20
    // vertices, the atlas serves 0 to 8, the foreign texture 8 to 12 and the atlas 12 to 20. A
    // texture of 0 leaves its quad out.
    for (const auto& [first, texture] : batch.foreign) {
      DrawQuads(atlas_.Id(), from, first);
      from = first + 4;
      if (texture != 0) DrawQuads(texture, first, from);
    }
    DrawQuads(atlas_.Id(), from, batch.vertices.size());
    glBindVertexArray(0);
  }

 private:
  void Feed(const std::vector<UiVertex>& vertices) {
    constexpr std::size_t kStride = sizeof(UiVertex);
    // Bound first, because the vertex array records the attributes and the index buffer that
    // follow.
    glBindVertexArray(layout_.Id());
    gl::Stream(GL_ARRAY_BUFFER, vertices_, vertices.data(), vertices.size() * kStride);
    gl::Attribute(0, 3, GL_FLOAT, kStride, offsetof(UiVertex, position));
    gl::Attribute(1, 2, GL_FLOAT, kStride, offsetof(UiVertex, at));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(UiVertex, color));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(UiVertex, borderColor));
    gl::Attribute(4, 4, GL_FLOAT, kStride, offsetof(UiVertex, shape));
    gl::Attribute(5, 4, GL_FLOAT, kStride, offsetof(UiVertex, options));
    gl::Attribute(6, 4, GL_FLOAT, kStride, offsetof(UiVertex, clip));
    // Indices depend on the number of quads alone, so they are rebuilt only when outgrown, for
    // twice the vertices at hand.
    if (vertices.size() <= indexedVertices_) return;

    indexedVertices_ = vertices.size() * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < indexedVertices_; first += 4) {
      for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    gl::Stream(GL_ELEMENT_ARRAY_BUFFER, indices_, indices.data(),
               indices.size() * sizeof indices[0]);
  }

  static void DrawQuads(GLuint texture, std::size_t fromVertex, std::size_t toVertex) {
    if (fromVertex == toVertex) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Four vertices have six indices: vertices 8 to 20 are 18 indices from the 12th on.
    gl::DrawElements(fromVertex / 4 * 6, (toVertex - fromVertex) / 4 * 6);
  }

  gl::Program program_{kVertexShader, kFragmentShader};
  gl::Texture atlas_{UiAtlas::kWidth, UiAtlas::kHeight};
  gl::VertexArray layout_;
  gl::Buffer vertices_;
  gl::Buffer indices_;
  std::size_t indexedVertices_ = 0;
};

bool IsInView(const View& view, Vec3 center, float radius) {
  // Sums and differences of the matrix's rows are the planes of the view's four sides, positive
  // inside. They are not normalised, so the radius is scaled by the length of the plane's normal.
  // Near and far are not tested.
  const Mat4 rows = glm::transpose(view.viewProjection);
  for (const Vec4 side :
       {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]}) {
    if (glm::dot(side, Vec4(center, 1)) < -radius * glm::length(Vec3(side))) return false;
  }
  return true;
}

class CanvasPainter final : public System, public Painter {
 public:
  void PaintWorld(const View& view) override {
    const std::vector<WorldSheet> sheets = SheetsInView(view);
    // Sheets behind walls must be hidden first; those on top follow without the depth test, and so
    // cover the others even from farther away.
    for (const bool onTop : {false, true}) {
      if (onTop) glDisable(GL_DEPTH_TEST);
      Draw(view.viewProjection, [&](Batch& batch) {
        for (const WorldSheet& sheet : sheets) {
          if (sheet.canvas->onTop == onTop) {
            batch.Append(sheet.canvas->Triangles(), sheet.toWorld, sheet.alpha);
          }
        }
      });
    }
    glEnable(GL_DEPTH_TEST);
  }

  void PaintScreen(Vec2 pixels) override {
    // Maps pixels from the bottom left to -1 to 1: 960 of 1920 becomes 0.
    const Mat4 toClip(Vec4(2 / pixels.x, 0, 0, 0), Vec4(0, 2 / pixels.y, 0, 0), Vec4(0),
                      Vec4(-1, -1, 0, 1));
    Draw(toClip, [](Batch& batch) {
      for (const auto& canvas : Canvases::Get().OnScreen()) batch.Append(canvas->Triangles());
    });
  }

 private:
  template <class Gather>
  void Draw(const Mat4& toClip, Gather gather) {
    // Painting a sprite can draw a model, with the signs on it, so this must be re-entrant.
    Batch batch = std::move(spare_);
    // If the atlas starts again meanwhile, what was gathered before points at nothing.
    for (int attempt = 0, generation = -1; attempt < 2 && generation != UiAtlas::Get().Generation();
         ++attempt) {
      // Read before gathering, so a restart during it shows as a difference and causes a second
      // try. Two tries are the limit, or content too large for the atlas would loop without end.
      generation = UiAtlas::Get().Generation();
      batch.Clear();
      gather(batch);
    }
    if (!batch.vertices.empty()) {
      if (!drawer_) drawer_.emplace();
      drawer_->Draw(batch, toClip);
    }
    // Hands the memory back for the next call. A nested call finds the spare moved away and
    // gathers into storage of its own.
    spare_ = std::move(batch);
  }

  std::optional<QuadDrawer> drawer_;
  Batch spare_;
};

// A far label shrank until its letters could not be read, and faded out before its first word.
float GrowthToBeRead(const WorldCanvas& canvas, const View& view, float metresPerUnit,
                     float distance) {
  // 0.01 metres per unit at 1000 pixels per metre and 20 metres away is half a pixel. If 1 is
  // asked for on a screen 1440 high, the least is 2, and the label grows fourfold.
  const float pixelsPerUnit = metresPerUnit * view.pixelsPerMetre / std::max(distance, 0.01f);
  const float least = canvas.leastPixelsPerUnit * view.size.y / ScreenCanvas::kReferenceSize.y;
  return pixelsPerUnit > 0 && pixelsPerUnit < least ? least / pixelsPerUnit : 1;
}

// A label over someone close by rose under the top bar. It stays below the band for as long as its
// lower edge, where the person is, is in view, and slides away over the screen's top after it.
Vec3 DropBelowTop(WorldCanvas& canvas, const View& view, const Mat4& toWorld) {
  if (canvas.clearOfTop <= 0) return kZero;
  const UiMesh& mesh = canvas.Triangles();
  const Vec4 top = view.viewProjection * (toWorld * Vec4(0, mesh.top, 0, 1));
  const Vec4 bottom = view.viewProjection * (toWorld * Vec4(0, mesh.bottom, 0, 1));
  // A point level with the eye or behind it has no place on the screen to divide out.
  if (top.w <= 0 || bottom.w <= 0) return kZero;
  // In the view's heights, from -1 at the bottom of the screen to 1 at its top.
  const float band = 2 * canvas.clearOfTop;
  // With a share of 0.1 the band is 0.2 and its edge lies at 0.8, so a top at 0.95 is 0.15 over.
  const float over = top.y / top.w - (1 - band);
  if (over <= 0) return kZero;
  const float slide = band / 8;
  // 1 while the lower edge is well in view, falling to 0 as it reaches the top. With that band the
  // slide is 0.025, so a bottom at 0.99 holds 0.4 of the drop.
  const float held = std::clamp((1 - bottom.y / bottom.w) / slide, 0.f, 1.f);
  // From view heights to pixels, then to metres at the label's depth. It points upwards; the
  // caller subtracts it.
  return view.rotation * kUp * (over * held * view.size.y / 2 * top.w / view.pixelsPerMetre);
}

}  // namespace

// Places a canvas for this view, or returns nothing if it need not be drawn. The cheap tests come
// first, because asking for the triangles may lay out and paint the whole tree.
std::optional<WorldSheet> SheetInView(WorldCanvas& canvas, const View& view) {
  Mat4 toWorld = canvas.Object().WorldMatrix();
  Vec3 center(toWorld[3]);
  Vec3 scale(glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2]));
  const float distance = glm::distance(center, view.eye);
  // A scale of zero would also leave MeshSpace without an inverse.
  if (distance > canvas.drawDistance || scale.x * scale.y * scale.z == 0) return {};
  if (!(view.layers & MaskOf(canvas.Object().layer))) return {};
  // With the figure, by the distance to its upright axis: the tag of someone faded beside the eye
  // stayed, as large as the screen. Larger than the figure so near, it goes sooner.
  const float seen =
      canvas.overFigure && !view.orthographic
          ? view.FigureSeen(glm::length(Vec2(center.x - view.eye.x, center.z - view.eye.z)))
          : 1;
  const float alpha = seen * seen;
  if (alpha <= 0) return {};
  if (canvas.faceCamera) {
    if (!view.orthographic) scale *= GrowthToBeRead(canvas, view, scale.y, distance);
    const Mat4 turn = glm::mat4_cast(view.rotation);
    // Takes the view's axes but keeps the scale and the position, so the sheet turns about its
    // origin.
    for (int axis = 0; axis < 3; ++axis) toWorld[axis] = turn[axis] * scale[axis];
    // Needs the grown and turned matrix, since it projects the label's upper and lower edges with
    // it. The centre is then read again for the tests below.
    if (!view.orthographic) toWorld[3] -= Vec4(DropBelowTop(canvas, view, toWorld), 0);
    center = Vec3(toWorld[3]);
  }
  // An orthographic view looks one way everywhere, while in perspective the direction depends on
  // where the sheet stands.
  const Vec3 sight = view.orthographic ? view.rotation * kForward : center - view.eye;
  if (glm::dot(sight, Vec3(toWorld[2])) <= 0) return {};

  const float radius = canvas.Triangles().radius * std::max(scale.x, scale.y);
  // A radius of 0.05 metres at 600 pixels per metre and 20 metres away covers 1.5 pixels and is
  // dropped.
  const float pixels = radius * view.pixelsPerMetre / (view.orthographic ? 1 : distance);
  if (pixels < kSmallestPixels || !IsInView(view, center, radius)) return {};
  return WorldSheet{&canvas, toWorld, distance, alpha};
}

std::vector<WorldSheet> SheetsInView(const View& view) {
  std::vector<WorldSheet> sheets;
  for (const Ref<WorldCanvas>& canvas : Canvases::Get().InWorld()) {
    if (const auto sheet = SheetInView(*canvas, view)) sheets.push_back(*sheet);
  }
  // Farthest first, so that nearer sheets blend over those behind them.
  std::ranges::stable_sort(sheets, std::greater(), &WorldSheet::distance);
  return sheets;
}

void StartCanvasPainter() {
  CanvasPainter& painter = World::Use<CanvasPainter>();
  // The Ref pairs the object's Painter side with the handle of the system that owns it.
  SetPainter(Ref<Painter>(&painter, painter.GetHandle()));
}

}  // namespace dunholt
