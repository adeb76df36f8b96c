#include "playtest/reading.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stage.h"
#include "engine/text/localisation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvases.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/layers.h"
#include "framework/popups/popup.h"
#include "player/hud/floating_room.h"
#include "playtest/name_pattern.h"
#include "playtest/sight.h"
#include "playtest/widget_search.h"

namespace dunholt::playtest {
namespace {

// As faint as the inspector lets a widget be and still lists it.
constexpr float kFaintest = 0.05f;
// Fainter than this, what lies over a text still lets it be read.
constexpr float kCoveringAlpha = 0.25f;
// Over a world text, only what hides it whole counts for `see`.
constexpr float kOpaque = 0.9f;
// Smaller letters, on a screen 720 high, nobody has to read.
constexpr float kReadableLetter = 9;
constexpr float kReferenceHeight = 720;
// A notice or card over the view that is this opaque has finished opening, and is read as it is.
constexpr float kOpened = 0.99f;
// How much of a letter must be under something for the text to be covered: its width and height.
constexpr Vec2 kCoveredLetter{0.5f, 0.3f};
// The share of the screen that a dialog's backdrop covers.
constexpr float kFillsScreen = 0.98f;
// Something solid this near a world text is what it is written on.
constexpr float kSurface = 0.1f;
// Where a player who looks round freely reads the world: the middle of the screen. Round it lies
// the HUD, and a look elsewhere brings what it covers into the middle.
constexpr float kWhereOneLooks = 0.5f;
// A view that the game holds, such as the checkout's, is for what lies this near, in metres: the
// counter and those who queue at it. Farther off, as elsewhere, only the middle must be read.
constexpr float kWithinReach = 3;
// From the middle of a text towards its corners, where sight is tried.
constexpr float kCornerShare = 0.3f;
// How far a text's letters may reach past the button or card that it stands on, in letters: a
// little across, where the ink of a letter ends short of its box, and more up and down, where the
// box of a line holds room above and below its letters.
constexpr Vec2 kPastGround{0.1f, 0.3f};
// Which parts of a picture are drawn, on a grid of this many cells a side.
constexpr int kMaskCells = 12;
constexpr int kMaskPixels = 48;
constexpr float kSolidTexel = 0.5f;

enum class Stage { World, Outline, Screen };

Rect ScreenRect() { return {{0, 0}, Screen::Size()}; }

bool HasArea(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0; }

float Area(const Rect& rect) { return HasArea(rect) ? rect.Size().x * rect.Size().y : 0; }

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
         glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

std::string Readable(Text& text) {
  return Ui::AsSeen(text.Style().readTags ? WithoutTags(text.GetText()) : text.GetText());
}

// The cells of a picture in which something is drawn; row 0 at the top. `aspect` is its width
// over its height.
struct Mask {
  std::array<std::array<bool, kMaskCells>, kMaskCells> solid{};
  float aspect = 1;

  // Of a share of the picture, with y upwards: the part of it that holds anything drawn.
  std::optional<Rect> DrawnWithin(const Rect& share) const {
    std::optional<Rect> drawn;
    for (int row = 0; row < kMaskCells; ++row) {
      for (int column = 0; column < kMaskCells; ++column) {
        if (!solid[row][column]) continue;
        const Rect cell{Vec2(column, kMaskCells - 1 - row) / float(kMaskCells),
                        Vec2(column + 1, kMaskCells - row) / float(kMaskCells)};
        const Rect part = Intersection(cell, share);
        if (!HasArea(part)) continue;
        drawn = drawn ? Rect{glm::min(drawn->min, part.min), glm::max(drawn->max, part.max)} : part;
      }
    }
    return drawn;
  }
};

// None while pictures cannot be painted, such as those of models before anything is drawn.
std::shared_ptr<const Mask> PictureMask(const Sprite& sprite) {
  static std::map<std::string, std::shared_ptr<const Mask>> known;
  if (const auto found = known.find(sprite.Path()); found != known.end()) return found->second;
  const Bitmap picture = sprite.Paint(kMaskPixels);
  if (picture.width == 0 || picture.height == 0) return nullptr;
  auto mask = std::make_shared<Mask>();
  mask->aspect = static_cast<float>(picture.width) / picture.height;
  bool any = false;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.Pixel(x, y)[3] < kSolidTexel * 255) continue;
      mask->solid[y * kMaskCells / picture.height][x * kMaskCells / picture.width] = true;
      any = true;
    }
  }
  // A clear picture is one that could not be painted yet.
  if (!any) return nullptr;
  return known[sprite.Path()] = mask;
}

// One thing that is drawn, in the order of drawing.
struct Paint {
  // The widget, or the object whose outline it is. Good while the picture is looked at.
  SceneObject* object = nullptr;
  Rect rect;
  float alpha = 1;
  Stage stage = Stage::Screen;
  // For a world canvas: its place in the list of sheets, and the corners that it is drawn at.
  int sheet = -1;
  bool onTop = false;
  std::array<Vec3, 4> corners{};
  float distance = 0;
  // Where all of it lies, and for a picture, where in that anything is drawn.
  Rect full;
  std::shared_ptr<const Mask> mask;
  // A plain shape, not a picture: the ground of a button or a card.
  bool isGround = false;
  // For a text.
  bool isText = false;
  std::string text;
  float letter = 0;
};

// What a part draws, in its widget's own space.
struct Drawing {
  Rect rect;
  float alpha = 1;
  std::shared_ptr<const Mask> mask;
  bool isGround = false;
};

std::optional<Drawing> Drawn(Widget& widget, WidgetPart& part) {
  if (auto* text = dynamic_cast<Text*>(&part)) {
    if (text->GetText().find_first_not_of(" \n") == std::string::npos) return {};
    return Drawing{text->DrawnRect(), text->Alpha()};
  }
  if (auto* raw = dynamic_cast<RawImage*>(&part)) return Drawing{widget.LocalRect(), raw->Alpha()};
  auto* image = dynamic_cast<Image*>(&part);
  if (!image || image->Fill() <= 0) return {};
  if (!image->IsPicture()) {
    if (image->Style().hollow) return {};
    return Drawing{widget.LocalRect(), image->Alpha(), nullptr, true};
  }
  if (!image->GetSprite()) return {};
  Drawing drawing{widget.LocalRect(), image->Alpha(), PictureMask(image->GetSprite())};
  if (drawing.mask && image->keepAspect) {
    // As the brush fits it: whole, in the middle.
    const Vec2 room = drawing.rect.Size();
    const Vec2 size(drawing.mask->aspect, 1);
    const Vec2 half = size * std::min(room.x / size.x, room.y / size.y) / 2.f;
    drawing.rect = {drawing.rect.Center() - half, drawing.rect.Center() + half};
  }
  return drawing;
}

// The screen as it is drawn: the canvases in the world, the outlines, the screen's canvases.
class Picture {
 public:
  Picture() {
    if (const Ref<Camera> camera = Camera::Main()) {
      view_ = camera->ViewFor(Screen::Size());
      fixedView_ = VirtualCamera::Live() || camera->IsBlending();
      sheets_ = SheetsInView(*view_);
      std::ranges::stable_partition(sheets_, [](const WorldSheet& s) { return !s.canvas->onTop; });
      for (int index = 0; index < static_cast<int>(sheets_.size()); ++index) {
        const WorldSheet& sheet = sheets_[index];
        Widget& top = sheet.canvas->GetWidget();
        top.LayoutNow();
        const Mat4 toMesh = glm::inverse(sheet.canvas->Object().WorldMatrix());
        PaintStyle faded;
        faded.tint.a = sheet.alpha;
        Walk(top, faded, {Stage::World, toMesh, index});
      }
      AddOutlines();
    }
    for (const Ref<ScreenCanvas>& canvas : Canvases::Get().OnScreen()) {
      canvas->GetWidget().LayoutNow();
      Walk(canvas->GetWidget(), {}, {Stage::Screen, Mat4(1), -1});
    }
  }

  const std::vector<Paint>& Paints() const { return paints_; }
  // The first plain shape that the widget draws, if it draws one.
  const Paint* GroundOf(const SceneObject& object) const {
    const auto found = grounds_.find(&object);
    return found == grounds_.end() ? nullptr : &paints_[found->second];
  }
  // Where the drawing of the widget begins; none when it is not drawn.
  std::optional<int> StartOf(const Widget& widget) const {
    const auto found = starts_.find(&widget);
    if (found == starts_.end()) return {};
    return found->second;
  }

  // Behind something solid, from the eye. Only world canvases that are not drawn on top can be.
  bool IsHidden(const Paint& paint) const {
    if (paint.stage != Stage::World || paint.onTop) return false;
    const SceneObject& holder = *sheets_[paint.sheet].canvas->Object().Parent();
    const Vec3 middle = (paint.corners[0] + paint.corners[2]) / 2.f;
    int clear = IsInPlainView(middle, holder) ? 1 : 0;
    for (const Vec3 corner : paint.corners) {
      if (IsInPlainView(Lerp(middle, corner, kCornerShare), holder)) ++clear;
    }
    // Most of it must be in sight.
    return clear < 3;
  }

  // Where a dialog's backdrop or something else hides the whole screen: what comes before it is
  // not to be read.
  int FirstUnhidden() const {
    const float screen = Area(ScreenRect());
    for (int index = static_cast<int>(paints_.size()) - 1; index >= 0; --index) {
      const Paint& paint = paints_[index];
      if (paint.stage != Stage::Screen || paint.isText || paint.alpha < kCoveringAlpha) continue;
      if (Area(paint.rect) >= kFillsScreen * screen) return index + 1;
    }
    return 0;
  }

  std::optional<Vec2> OnScreen(Vec3 point) const {
    if (!view_) return {};
    const Vec3 local = glm::inverse(view_->rotation) * (point - view_->eye);
    if (local.z <= 0) return {};
    const float scale = view_->pixelsPerMetre / (view_->orthographic ? 1 : local.z);
    return view_->size / 2.f + Vec2(local) * scale;
  }

  Vec3 Eye() const { return view_ ? view_->eye : kZero; }

  // Whether a player must read this world text where it is, or can look at it instead.
  bool MustBeReadHere(const Paint& text) const {
    if (text.stage != Stage::World || (fixedView_ && text.distance <= kWithinReach)) return true;
    const Vec2 size = Screen::Size();
    const Rect middle{size * (1 - kWhereOneLooks) / 2.f, size * (1 + kWhereOneLooks) / 2.f};
    return middle.Contains(text.rect.Center());
  }

 private:
  struct Frame {
    Stage stage;
    Mat4 worldToMesh;
    int sheet;
  };

  bool IsInPlainView(Vec3 point, const SceneObject& holder) const {
    const Vec3 eye = view_->eye;
    const float distance = glm::distance(eye, point) - kSurface;
    if (distance <= 0) return true;
    const Ray ray{eye, Normalized(point - eye)};
    const LayerMask others = ~MaskOf(layers::kPlayer);
    for (const RayHit& hit : Physics::RaycastAll(ray, distance, others, Triggers::Ignore)) {
      if (!hit.object->IsUnder(holder)) return false;
    }
    return true;
  }

  void Walk(Widget& widget, const PaintStyle& inherited, const Frame& frame) {
    const Mat4 toMesh = frame.worldToMesh * widget.Object().WorldMatrix();
    const PaintStyle style = inherited.Within(widget, toMesh);
    if (style.tint.a < kFaintest) return;
    starts_[&widget] = static_cast<int>(paints_.size());
    for (const Ref<WidgetPart>& part : widget.Parts()) {
      if (!part || !part->IsEnabled()) continue;
      const std::optional<Drawing> drawn = Drawn(widget, *part);
      if (!drawn || drawn->alpha * style.tint.a < kFaintest) continue;
      Paint paint{.object = &widget.Object()};
      paint.alpha = drawn->alpha * style.tint.a;
      paint.stage = frame.stage;
      const Rect whole = Transformed(drawn->rect, toMesh);
      if (!Place(paint, Intersection(whole, style.clip), frame)) continue;
      // Where all of it would be, without the clip and the screen's edges.
      Paint unclipped = paint;
      Place(unclipped, whole, frame);
      paint.full = Bounding(unclipped.corners, whole, frame);
      paint.mask = drawn->mask;
      paint.isGround = drawn->isGround;
      if (paint.isGround) grounds_.try_emplace(&widget.Object(), static_cast<int>(paints_.size()));
      if (auto* text = dynamic_cast<Text*>(part.Pointer())) {
        paint.isText = true;
        paint.text = Readable(*text);
        const float lines = std::max(drawn->rect.Size().y, 1e-3f);
        paint.letter = text->DrawnFontSize() * paint.full.Size().y / lines;
      }
      paints_.push_back(std::move(paint));
    }
    for (const Ref<Widget>& child : widget.ChildWidgets()) {
      if (child && child->IsSwitchedOn()) Walk(*child, style, frame);
    }
  }

  // Around a rectangle of the mesh on the screen, before it meets the screen's edges.
  Rect Bounding(const std::array<Vec3, 4>& corners, const Rect& mesh, const Frame& frame) const {
    if (frame.stage == Stage::Screen) return mesh;
    Rect rect{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3 corner : corners) {
      const std::optional<Vec2> point = OnScreen(corner);
      if (!point) return {};
      rect = {glm::min(rect.min, *point), glm::max(rect.max, *point)};
    }
    return rect;
  }

  // Sets the rectangle on the screen; false when nothing of it is on the screen.
  bool Place(Paint& paint, const Rect& mesh, const Frame& frame) const {
    if (!HasArea(mesh)) return false;
    if (frame.stage == Stage::Screen) {
      paint.rect = Intersection(mesh, ScreenRect());
      return HasArea(paint.rect);
    }
    const WorldSheet& sheet = sheets_[frame.sheet];
    paint.sheet = frame.sheet;
    paint.onTop = sheet.canvas->onTop;
    paint.distance = sheet.distance;
    const Vec2 corners[] = {mesh.min, {mesh.max.x, mesh.min.y}, mesh.max, {mesh.min.x, mesh.max.y}};
    Rect rect{Vec2(1e9f), Vec2(-1e9f)};
    for (int index = 0; index < 4; ++index) {
      paint.corners[index] = Vec3(sheet.toWorld * Vec4(corners[index], 0, 1));
      const std::optional<Vec2> point = OnScreen(paint.corners[index]);
      if (!point) return false;
      rect = {glm::min(rect.min, *point), glm::max(rect.max, *point)};
    }
    paint.rect = Intersection(rect, ScreenRect());
    return HasArea(paint.rect);
  }

  // An outline that shows through what stands in front of it is drawn over the world's canvases.
  void AddOutlines() {
    for (const Ref<Outline>& outline : Roster<Outline>::All()) {
      if (!outline->IsShown() || !outline->onTop) continue;
      for (const Ref<MeshRenderer>& renderer : outline->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsShown() || !renderer->GetMesh() || renderer->GetMesh()->IsShadow())
          continue;
        if (!outline->coversChildren && &renderer->Object() != &outline->Object()) continue;
        if (!(view_->layers & MaskOf(renderer->Object().layer))) continue;
        const Bounds bounds = renderer->WorldBounds();
        Rect rect{Vec2(1e9f), Vec2(-1e9f)};
        bool inFront = true;
        for (int corner = 0; corner < 8 && inFront; ++corner) {
          const std::optional<Vec2> point = OnScreen(
              glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
          inFront = point.has_value();
          if (point) rect = {glm::min(rect.min, *point), glm::max(rect.max, *point)};
        }
        if (!inFront || !rect.Overlaps(ScreenRect())) continue;
        const float reach = outline->width * view_->size.y / kReferenceHeight;
        const Vec3 nearest = glm::clamp(view_->eye, bounds.min, bounds.max);
        paints_.push_back({.object = &outline->Object(),
                           .rect = Grown(rect, reach),
                           .stage = Stage::Outline,
                           .distance = glm::distance(view_->eye, nearest),
                           .letter = reach});
      }
    }
  }

  std::optional<View> view_;
  bool fixedView_ = false;
  std::vector<WorldSheet> sheets_;
  std::vector<Paint> paints_;
  std::unordered_map<const Widget*, int> starts_;
  std::unordered_map<const SceneObject*, int> grounds_;
};

bool IsLaidOverByDesign(const Paint& over, const Paint& under) {
  for (const SceneObject* object = over.object; object; object = object->Parent().Pointer()) {
    const Ref<Widget> widget = object->Get<Widget>();
    if (!widget || !widget->liesOver) continue;
    if (under.stage == Stage::World && over.stage == Stage::Screen) return true;
    const Ref<SceneObject> parent = object->Parent();
    if (parent && under.object->IsUnder(*parent)) return true;
  }
  return false;
}

// Whether `over`, drawn after `under`, lies over enough of its letters to hide them.
bool Covers(const Picture& picture, const Paint& over, const Paint& under) {
  if (over.alpha < kCoveringAlpha) return false;
  if (over.object->IsUnder(*under.object) || under.object->IsUnder(*over.object)) return false;
  Rect overlap = Intersection(over.rect, under.rect);
  if (HasArea(overlap) && over.mask && HasArea(over.full)) {
    const Vec2 size = over.full.Size();
    const std::optional<Rect> drawn = over.mask->DrawnWithin(
        {(overlap.min - over.full.min) / size, (overlap.max - over.full.min) / size});
    if (!drawn) return false;
    overlap = {over.full.min + drawn->min * size, over.full.min + drawn->max * size};
  }
  if (!HasArea(overlap) || glm::any(glm::lessThan(overlap.Size(), kCoveredLetter * under.letter))) {
    return false;
  }
  if (over.stage == Stage::Outline) {
    // The line runs round the outlined thing: it crosses a text that is in front of it, and is
    // not the text's own thing, only near the edge of what it outlines.
    if (under.stage != Stage::World || over.distance <= under.distance) return false;
    if (under.object->IsUnder(*over.object)) return false;
    const Rect inside = Grown(over.rect, -2 * over.letter);
    if (Encloses(inside, under.rect)) return false;
    return true;
  }
  if (IsLaidOverByDesign(over, under)) return false;
  return !picture.IsHidden(over);
}

SeenText Seen(const Paint& paint) {
  return {paint.object->Get<Widget>(), paint.object->Path(), paint.text, paint.rect, paint.letter,
          paint.stage == Stage::World};
}

float ReadableLetter() { return kReadableLetter * Screen::Size().y / kReferenceHeight; }

// World texts that are drawn, large enough to be read, not behind something solid, and not under
// something opaque. A far label whose letters were a few pixels high was read as well as one
// beside the eye.
std::vector<SeenText> WorldTexts(const Picture& picture) {
  std::vector<SeenText> texts;
  const std::vector<Paint>& paints = picture.Paints();
  for (std::size_t index = 0; index < paints.size(); ++index) {
    const Paint& paint = paints[index];
    if (!paint.isText || paint.stage != Stage::World || picture.IsHidden(paint)) continue;
    if (paint.letter < ReadableLetter()) continue;
    const auto hides = [&](const Paint& over) {
      return over.stage == Stage::Screen && over.alpha >= kOpaque &&
             over.rect.Contains(paint.rect.Center());
    };
    if (std::any_of(paints.begin() + index + 1, paints.end(), hides)) continue;
    texts.push_back(Seen(paint));
  }
  return texts;
}

}  // namespace

std::vector<SeenText> SeenTexts() {
  std::vector<SeenText> texts;
  const Picture picture;
  std::ranges::copy(WorldTexts(picture), std::back_inserter(texts));
  for (const Ui::VisibleWidget& visible : Ui::VisibleWidgets()) {
    if (visible.text.empty()) continue;
    const Ref<Text> text = visible.widget->Get<Text>();
    texts.push_back({visible.widget, visible.path, visible.text, visible.rect,
                     text ? text->DrawnFontSize() : 0, false});
  }
  return texts;
}

std::optional<SeenText> FindSeenText(std::string_view text) {
  for (SeenText& seen : SeenTexts()) {
    if (seen.text.find(text) != std::string::npos) return std::move(seen);
  }
  return std::nullopt;
}

std::string SuggestSeenText(std::string_view text) {
  std::vector<std::string> known;
  for (SeenText& seen : SeenTexts()) known.push_back(std::move(seen.text));
  return NamePattern(text).Suggest(std::move(known));
}

// Of the HUD or what floats over the view, not of a dialog or a page that another dialog stands on.
bool IsOverlayText(const Paint& paint) {
  const Ref<BasePopup> popup = paint.object->GetInParents<BasePopup>();
  return !popup || popup->ignoreMaskClose;
}

// The solid shape of the dialog whose backdrop is drawn just before `from`, whose edge runs through
// a text of the HUD under it: part of its letters lie under the shape and part beside it, and
// nothing of the dialog covers the text whole. A hint over the backdrop is no part of the dialog.
const Paint* CuttingEdge(const Picture& picture, const Paint& under, std::size_t from) {
  const std::vector<Paint>& paints = picture.Paints();
  const SceneObject& backdrop = *paints[from - 1].object;
  const Ref<BasePopup> popup = backdrop.GetInParents<BasePopup>();
  const Ref<SceneObject> dialog = popup ? Ref(popup->Object()) : backdrop.Parent();
  const auto solid = [&](const Paint& over) {
    return over.stage == Stage::Screen && !over.isText && !over.mask && over.alpha >= kOpaque &&
           (!dialog || over.object->IsUnder(*dialog)) && !IsLaidOverByDesign(over, under);
  };
  const Paint* cutting = nullptr;
  for (std::size_t later = from; later < paints.size(); ++later) {
    const Paint& over = paints[later];
    if (!solid(over)) continue;
    if (Encloses(over.rect, under.rect)) return nullptr;
    const Rect overlap = Intersection(over.rect, under.rect);
    if (!cutting && HasArea(overlap) &&
        glm::all(glm::greaterThanEqual(overlap.Size(), kCoveredLetter * under.letter))) {
      cutting = &over;
    }
  }
  return cutting;
}

// The button or card that a text stands on: the nearest shape, from its own widget up, that is
// drawn plainly enough to be seen. None where its ground fills the screen, as a dialog's backdrop
// does; and none where the text hangs from its ground by design, as a caption under its button
// does: it, or what holds it there, is placed by its anchors rather than in the ground's layout,
// and its letters fit the room that it was given.
const Paint* GroundOf(const Picture& picture, const Paint& text) {
  bool hangs = false;
  for (const SceneObject* object = text.object; object; object = object->Parent().Pointer()) {
    const Paint* ground = picture.GroundOf(*object);
    if (ground && ground->alpha >= kCoveringAlpha) {
      if (hangs && !text.object->Get<Text>()->Overflows()) return nullptr;
      return Area(ground->full) < kFillsScreen * Area(ScreenRect()) ? ground : nullptr;
    }
    const Ref<Widget> widget = object->Get<Widget>();
    if (!widget || widget->liesOver) return nullptr;
    hangs |= widget->GetSizing().ignoreLayout;
  }
  return nullptr;
}

// Whether the letters reach past the edge of their ground: partly on it and partly beside it.
bool RunsPast(const Paint& text, const Paint& ground) {
  const Vec2 spill = glm::max(ground.full.min - text.full.min, text.full.max - ground.full.max);
  return glm::any(glm::greaterThan(spill, kPastGround * text.letter));
}

// What lies over the backdrop of a dialog and is no part of it, such as a notice, and cuts
// through a text of the HUD that the backdrop dims: it covers part of its letters and leaves the
// rest to be seen beside it.
const Paint* CuttingNotice(const Picture& picture, const Paint& under, std::size_t from) {
  const std::vector<Paint>& paints = picture.Paints();
  const SceneObject& backdrop = *paints[from - 1].object;
  const Ref<BasePopup> popup = backdrop.GetInParents<BasePopup>();
  const Ref<SceneObject> dialog = popup ? Ref(popup->Object()) : backdrop.Parent();
  for (std::size_t later = from; later < paints.size(); ++later) {
    const Paint& over = paints[later];
    if (over.stage != Stage::Screen || (dialog && over.object->IsUnder(*dialog))) continue;
    if (Covers(picture, over, under) && !Encloses(over.rect, under.rect)) return &over;
  }
  return nullptr;
}

bool IsReadable(const Paint& paint, const SceneObject* root) {
  return paint.isText && paint.letter >= ReadableLetter() && paint.alpha >= kCoveringAlpha &&
         (!root || paint.object->IsUnder(*root));
}

// The room that a text does not fit: its own rectangle, which its lines spill out of even as small
// as they may shrink; or the rectangle of an element that holds it in its layout, out of which its
// lines reach, as out of a column of fixed height that more lines fill than it has room for. Not
// what places it by its anchors, which it may reach past by design, as a badge reaches past the
// corner of an icon; nor a view that clips it, which shows the rest of it when scrolled.
const Widget* RoomItSpills(const Paint& paint) {
  const Ref<Text> text = paint.object->Get<Text>();
  Widget& own = text->GetWidget();
  if (text->Overflows()) return &own;
  const Rect lines = text->DrawnRect();
  const Vec2 reach = kPastGround * text->DrawnFontSize();
  const Widget* inner = &own;
  for (Ref<Widget> holder = own.ParentWidget(); holder; holder = holder->ParentWidget()) {
    if (inner->GetSizing().ignoreLayout || inner->liesOver || !holder->Get<Layout>() ||
        holder->Get<ClipArea>() || holder->Get<ScrollView>()) {
      break;
    }
    const Mat4 toHolder = glm::inverse(holder->Object().WorldMatrix()) * own.Object().WorldMatrix();
    const Rect there = Transformed(lines, toHolder);
    const Vec2 scale = there.Size() / glm::max(lines.Size(), Vec2(1e-3f));
    const Rect room = holder->LocalRect();
    const Vec2 spill = glm::max(room.min - there.min, there.max - room.max);
    if (glm::any(glm::greaterThan(spill, reach * scale))) return holder.Pointer();
    inner = holder.Pointer();
  }
  return nullptr;
}

// The texts that a player must read and that run past their own button or card, or out of the
// room that they were given.
void AddMisfits(const Picture& picture, const SceneObject* root, std::vector<Covering>& found) {
  const std::vector<Paint>& paints = picture.Paints();
  for (std::size_t index = picture.FirstUnhidden(); index < paints.size(); ++index) {
    const Paint& text = paints[index];
    if (!IsReadable(text, root) || !picture.MustBeReadHere(text) || picture.IsHidden(text)) {
      continue;
    }
    if (const Paint* ground = GroundOf(picture, text); ground && RunsPast(text, *ground)) {
      found.push_back({.text = Seen(text), .by = Ref(*ground->object), .runsPast = true});
    } else if (const Widget* room = RoomItSpills(text)) {
      found.push_back({.text = Seen(text), .by = Ref(room->Object()), .outOfRoom = true});
    }
  }
}

// The texts of what floats over the view, notices and cards, that are drawn smaller than a player
// can read once they have opened: a notice scaled down to fit its room could not be read at all.
void AddTooSmall(const Picture& picture, const SceneObject* root, std::vector<Covering>& found) {
  for (const Paint& text : picture.Paints()) {
    if (!text.isText || text.stage != Stage::Screen || text.alpha < kOpened) continue;
    if (text.letter >= ReadableLetter() || (root && !text.object->IsUnder(*root))) continue;
    if (!text.object->GetInParents<Floating>()) continue;
    found.push_back({.text = Seen(text), .by = Ref(*text.object), .tooSmall = true});
  }
}

std::vector<Covering> FindCoverings(const SceneObject* root) {
  const Picture picture;
  const std::vector<Paint>& paints = picture.Paints();
  std::vector<Covering> found;
  const std::size_t unhidden = picture.FirstUnhidden();
  for (std::size_t index = 0; index < unhidden; ++index) {
    const Paint& under = paints[index];
    if (!IsReadable(under, root) || under.stage != Stage::Screen || !IsOverlayText(under)) {
      continue;
    }
    if (const Paint* edge = CuttingEdge(picture, under, unhidden)) {
      found.push_back({Seen(under), Ref<SceneObject>(*edge->object), false, true});
    } else if (const Paint* notice = CuttingNotice(picture, under, unhidden)) {
      found.push_back({Seen(under), Ref<SceneObject>(*notice->object)});
    }
  }
  AddMisfits(picture, root, found);
  AddTooSmall(picture, root, found);
  for (std::size_t index = unhidden; index < paints.size(); ++index) {
    const Paint& under = paints[index];
    if (!IsReadable(under, root) || !picture.MustBeReadHere(under) || picture.IsHidden(under)) {
      continue;
    }
    if (std::ranges::any_of(found, [&](const Covering& known) {
          return (known.runsPast || known.outOfRoom) &&
                 known.text.widget.Pointer() == under.object->Get<Widget>();
        })) {
      continue;
    }
    for (std::size_t later = index + 1; later < paints.size(); ++later) {
      if (!Covers(picture, paints[later], under)) continue;
      const Paint& over = paints[later];
      found.push_back({Seen(under), Ref<SceneObject>(*over.object), over.stage == Stage::Outline});
      break;
    }
  }
  return found;
}

std::vector<Covering> FindMisfitsInEveryLanguage(const SceneObject* root) {
  const std::string shown = Localisation::Language();
  std::vector<Covering> found;
  for (const std::string& language : Localisation::Languages()) {
    Localisation::SetLanguage(language);
    std::vector<Covering> here;
    const Picture picture;
    AddMisfits(picture, root, here);
    AddTooSmall(picture, root, here);
    for (Covering& covering : here) {
      // A text that no language changes is told once, in the first language it fails in.
      const bool told = std::ranges::any_of(found, [&](const Covering& known) {
        return known.text.widget == covering.text.widget && known.text.text == covering.text.text &&
               known.by == covering.by;
      });
      if (told) continue;
      covering.language = language;
      found.push_back(std::move(covering));
    }
  }
  Localisation::SetLanguage(shown);
  return found;
}

std::string Covering::Describe() const {
  const std::string in = language.empty() ? "" : " in " + language;
  if (tooSmall) {
    return fmt::format(
        "\"{}\" ({}) is drawn too small to be read{}: letters of {:.1f} pixels, under {:.1f}",
        text.text, text.path, in, text.letter, ReadableLetter());
  }
  if (outOfRoom) {
    const bool own = by && text.widget && by.Pointer() == &text.widget->Object();
    return fmt::format("\"{}\" ({}) does not fit the room it was given{}: {}", text.text, text.path,
                       in,
                       own  ? "as small as it may shrink, it does not fit its own rectangle"
                       : by ? "it spills out of " + by->Path()
                            : "what held it is gone");
  }
  if (runsPast) {
    return fmt::format("\"{}\" ({}) runs past the edge of its own {}{}", text.text, text.path,
                       by ? by->Path() : "ground, which is gone", in);
  }
  if (byEdge) {
    return fmt::format("\"{}\" ({}) is cut through by the edge of {}", text.text, text.path,
                       by ? by->Path() : "what is gone");
  }
  return fmt::format("\"{}\" ({}) is covered by {}{}", text.text, text.path,
                     byOutline ? "the outline of " : "", by ? by->Path() : "what is gone");
}

bool IsCovered(Widget& widget) {
  const Picture picture;
  const std::optional<int> start = picture.StartOf(widget);
  if (!start) return false;
  Rect seen{};
  for (const Ui::VisibleWidget& visible : Ui::VisibleWidgets()) {
    if (visible.widget.Pointer() == &widget) seen = visible.rect;
  }
  if (!HasArea(seen)) return false;
  const Vec2 middle = seen.Center();
  const std::vector<Paint>& paints = picture.Paints();
  return std::any_of(paints.begin() + *start, paints.end(), [&](const Paint& over) {
    return over.alpha >= kCoveringAlpha && !over.object->IsUnder(widget.Object()) &&
           !widget.Object().IsUnder(*over.object) && over.rect.Contains(middle) &&
           !picture.IsHidden(over);
  });
}

bool IsInSight(SceneObject& object) {
  if (!object.IsActive()) return false;
  const Picture picture;
  const std::vector<Paint>& paints = picture.Paints();
  const auto isUnderOpaque = [&](Vec2 point, std::size_t after) {
    return std::any_of(paints.begin() + after, paints.end(), [&](const Paint& over) {
      return over.stage == Stage::Screen && over.alpha >= kOpaque && over.rect.Contains(point);
    });
  };
  // What the object has on world canvases.
  for (std::size_t index = 0; index < paints.size(); ++index) {
    const Paint& paint = paints[index];
    if (paint.stage != Stage::World || !paint.object->IsUnder(object)) continue;
    if (!picture.IsHidden(paint) && !isUnderOpaque(paint.rect.Center(), index + 1)) return true;
  }
  // And its models.
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  Bounds drawn;
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
    if (renderer->IsShown() && renderer->GetMesh() && !renderer->GetMesh()->IsShadow() &&
        camera->Sees(renderer->WorldBounds())) {
      drawn.Include(renderer->WorldBounds());
    }
  }
  if (drawn.IsEmpty()) return false;
  Vec3 point = drawn.Center();
  if (!BodyOf(object).IsEmpty()) {
    const std::optional<Vec3> visible = VisiblePoint(object, picture.Eye());
    if (!visible) return false;
    point = *visible;
  }
  const std::optional<Vec2> onScreen = picture.OnScreen(point);
  return onScreen && ScreenRect().Contains(*onScreen) && !isUnderOpaque(*onScreen, 0);
}

std::optional<std::string> WhyNotClear(SceneObject& object) {
  if (!IsInSight(object)) return fmt::format("{} is not in sight", object.Path());
  const Bounds body = BodyOf(object);
  if (body.IsEmpty()) return fmt::format("{} has no body", object.Path());
  const Picture picture;
  Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                     corner & 4 ? body.max.z : body.min.z};
    const std::optional<Vec2> onScreen = picture.OnScreen(point);
    if (!onScreen || !ScreenRect().Contains(*onScreen)) {
      return fmt::format("{} is not all in view", object.Path());
    }
    drawn = {glm::min(drawn.min, *onScreen), glm::max(drawn.max, *onScreen)};
  }
  const Vec3 eye = picture.Eye();
  const float nearest = glm::distance(eye, glm::clamp(eye, body.min, body.max));
  for (const Paint& paint : picture.Paints()) {
    if (paint.stage != Stage::World || paint.alpha < kCoveringAlpha) continue;
    if (paint.object->IsUnder(object) || paint.distance >= nearest || picture.IsHidden(paint)) {
      continue;
    }
    if (HasArea(Intersection(paint.rect, drawn))) {
      return fmt::format("{} stands before {}", paint.object->Path(), object.Path());
    }
  }
  return std::nullopt;
}

}  // namespace dunholt::playtest
