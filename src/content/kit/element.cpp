/*
 * Describes widget trees as chains of steps and builds them into scene objects. An element points
 * at the last link of its chain, and a modifier makes a new link that points back at the old one,
 * so the element it is called on stays unchanged. AddTo creates a child and BuildOn runs the chain
 * on it, oldest step first. Where two steps set the same value, the later call therefore wins, and
 * a step sees just what earlier steps have made. Steps run at build time, so whatever they hold by
 * reference must still be alive then.
 */
#include "content/kit/element.h"

#include <algorithm>

#include "content/kit/parts.h"
#include "content/kit/theme.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace dunholt::kit {
namespace {

constexpr float kPulseSeconds = 0.55f;
constexpr float kBobSeconds = 0.5f;

// Plays an endless tween while it is shown. Progress runs 0..1, and is back at 0 when it stops.
class Flourish final : public Component {
 public:
  using Pose = std::function<void(SceneObject&, float from, float to)>;

  Flourish(float seconds, LoopType loop, Pose pose)
      : seconds_(seconds), loop_(loop), pose_(std::move(pose)) {}

 private:
  void Shown() override {
    // Easing at both ends suits a movement that swings back. A restarting loop has to run evenly,
    // or a spin would slow down at the seam of each turn.
    playing_ = tween::Value(*this, 0, 1, seconds_, [this](float t) { MoveTo(t); })
                   .Eased(loop_ == LoopType::Yoyo ? Ease::InOutSine : Ease::Linear)
                   .Loops(kForever, loop_)
                   .Unscaled();
  }

  void Hidden() override {
    // Stopped first, so that the tween cannot move the pose again after the return to 0.
    playing_.Kill();
    MoveTo(0);
  }

  // Passes on the old progress and stores the new one. Going from 0.25 to 0.5 calls the pose with
  // (0.25, 0.5). The differences always add up to the current progress, so a pose that moves by
  // differences has undone itself once progress is 0.
  void MoveTo(float progress) { pose_(Object(), std::exchange(progress_, progress), progress); }

  float seconds_;
  LoopType loop_;
  Pose pose_;
  Tween playing_;
  float progress_ = 0;
};

// That of the object, or of a scroll list's content.
LayoutRules& RulesOf(SceneObject& object) {
  const Ref<ScrollView> scroll = object.Get<ScrollView>();
  const Ref<Layout> layout = scroll ? scroll->content->Get<Layout>() : object.Get<Layout>();
  // Fail does not return, so the line below has a layout to work on.
  if (!layout) Fail("{} is no row, column, grid or stack", object.Path());
  return layout->EditRules();
}

ShapeStyle& ShapeOf(SceneObject& object) {
  const Ref<Image> image = object.Get<Image>();
  if (!image) Fail("{} has no shape", object.Path());
  return image->EditStyle();
}

// Reaches the texts that exist when the step runs, switched off ones included. A label that is
// added after Ink in the chain keeps its own colour.
Element::Step EachText(std::function<void(Text&)> change) {
  return [change = std::move(change)](SceneObject& object) {
    for (const Ref<Text>& text : object.GetAllInChildren<Text>(Inactive::Include)) change(*text);
  };
}

}  // namespace

Words Term(std::string term) {
  Words words(std::move(term));
  words.isTerm = true;
  return words;
}

// Copies of an element share the steps that they have in common.
struct Element::Link {
  std::shared_ptr<const Link> previous;
  // Each link carries the name, so that AddTo can read it from the last link without walking the
  // chain.
  std::string name;
  Step step;

  void Run(SceneObject& object) const {
    if (previous) previous->Run(object);
    // A link made by Name has no step, and calling an empty function would throw.
    if (step) step(object);
  }
};

Element::Element() = default;
Element::Element(const char* name, Step build)
    : last_(std::make_shared<Link>(Link{nullptr, name, std::move(build)})) {}
// A copy shares the whole chain, so it costs one shared pointer however many steps there are.
Element::Element(const Element&) = default;
Element& Element::operator=(const Element&) = default;
Element::~Element() = default;

SceneObject& Element::AddTo(SceneObject& parent) const {
  if (!last_) Fail("An empty element cannot be added to {}", parent.Path());
  return parent.BuildChild(last_->name, [this](SceneObject& object) { BuildOn(object); });
}

void Element::BuildOn(SceneObject& object) const {
  // Comes before the first step, and also for an empty element, which AddTo refuses but which is
  // accepted here and adds no steps.
  WidgetOf(object);
  if (last_) last_->Run(object);
}

Element Element::With(Step step) const {
  Element longer;
  // An empty element stays empty whatever is called on it. Callers can thus chain modifiers on an
  // optional part, as Framed does with CloserFor(options).At(...), without asking first.
  if (last_) longer.last_ = std::make_shared<Link>(Link{last_, last_->name, std::move(step)});
  return longer;
}

Element Element::Name(std::string name) const {
  Element named;
  if (last_) named.last_ = std::make_shared<Link>(Link{last_, std::move(name), {}});
  return named;
}

Element Element::Hidden() const {
  return With([](SceneObject& object) { object.Off(); });
}

Element Element::Size(float width, float height) const { return Width(width).Height(height); }

Element Element::Width(float width) const {
  return With([=](SceneObject& object) { WidgetOf(object).SetWidth(width); });
}

Element Element::Height(float height) const {
  return With([=](SceneObject& object) { WidgetOf(object).SetHeight(height); });
}

Element Element::MinSize(float width, float height) const {
  return With([=](SceneObject& object) { SizingOf(object).min = {width, height}; });
}

Element Element::MaxWidth(float width) const {
  return With([=](SceneObject& object) { SizingOf(object).max.x = width; });
}

Element Element::Grow(float share) const {
  return With([=](SceneObject& object) { SizingOf(object).grow = share; });
}

Element Element::FillWidth(bool fill) const {
  return With([=](SceneObject& object) { SizingOf(object).fillWidth = fill; });
}

Element Element::FillHeight(bool fill) const {
  return With([=](SceneObject& object) { SizingOf(object).fillHeight = fill; });
}

Element Element::Padding(float left, float top, float right, float bottom) const {
  return With([=](SceneObject& object) {
    // A recycling list has one padding for each axis, taken from left and top; right and bottom
    // have no effect on it.
    if (const Ref<RecyclingList> list = object.Get<RecyclingList>()) {
      list->paddingX = left;
      list->paddingY = top;
    } else {
      RulesOf(object).padding = {left, top, right, bottom};
    }
  });
}

Element Element::Gap(float gap) const {
  return With([=](SceneObject& object) {
    const Ref<RecyclingList> list = object.Get<RecyclingList>();
    (list ? list->gap : RulesOf(object).gap) = gap;
  });
}

Element Element::Align(Vec2 point) const {
  return With([=](SceneObject& object) {
    const Ref<Text> text = object.Get<Text>();
    (text ? text->EditStyle().align : RulesOf(object).align) = point;
  });
}

Element Element::Add(Element child) const {
  // The child is built when this step runs, so children stand in the order of the Add calls. An
  // empty child adds no step.
  return child ? With([child](SceneObject& object) { child.AddTo(object); }) : *this;
}

Element Element::At(Vec2 point, float x, float y) const {
  return With([=](SceneObject& object) {
    Widget& widget = WidgetOf(object);
    widget.EditSizing().ignoreLayout = true;
    widget.SetAnchor(point);
    // Without a pivot of its own the element uses the anchor point. At(anchor::kTopRight, 14, 14)
    // puts its top right corner 14 units right of and above the parent's. The OwnPivot mark keeps
    // a pivot that was chosen earlier in the chain.
    widget.SetPivot(object.Get<OwnPivot>() ? widget.Pivot() : point);
    widget.SetAnchoredPosition({x, y});
  });
}

Element Element::Pivot(Vec2 point) const {
  return With([=](SceneObject& object) {
    object.GetOrAdd<OwnPivot>();
    WidgetOf(object).SetPivot(point);
  });
}

Element Element::Stretch(float left, float top, float right, float bottom) const {
  return With([=](SceneObject& object) { WidgetOf(object).Stretch({left, top, right, bottom}); });
}

Element Element::Turned(float degrees) const {
  return With([=](SceneObject& object) { object.SetLocalRotation(AngleAxis(degrees, kForward)); });
}

Element Element::Tint(Color color) const {
  return With([=](SceneObject& object) {
    const Ref<Graphic> own = object.Get<Graphic>();
    (own ? own : Pick<Graphic>(object))->SetColor(color);
  });
}

Element Element::Radius(float radius) const {
  return With([=](SceneObject& object) { ShapeOf(object).radius = radius; });
}

Element Element::Border(float width, Color color) const {
  return With([=](SceneObject& object) {
    ShapeOf(object).border = width;
    ShapeOf(object).borderColor = color;
  });
}

Element Element::Shadow(float blur) const {
  return With([=](SceneObject& object) {
    ShapeOf(object).shadow = blur;
    // The shadow falls further the softer it is: a blur of 10 gives an offset of 4 units down.
    ShapeOf(object).shadowOffset = {0, -blur * 0.4f};
  });
}

Element Element::Ground(Color color, float radius) const {
  return With([=](SceneObject& object) {
    if (object.Get<Text>())
      Fail("{} is a text: put it in a Row to give it a ground", object.Path());
    // An image that is already there is kept and recoloured. It must exist before ShapeOf, which
    // fails without one.
    object.GetOrAdd<Image>().SetColor(color);
    ShapeOf(object).radius = radius;
  });
}

Element Element::Ink(Color color) const {
  return With(EachText([=](Text& text) { text.SetColor(color); }));
}

Element Element::FontSize(float size) const {
  return With(EachText([=](Text& text) {
    TextStyle& style = text.EditStyle();
    // Keeps the outline in proportion, so it must read the old size before that is replaced: an
    // outline of 2 at size 20 becomes 3 at size 30.
    style.outline *= size / style.size;
    style.size = size;
  }));
}

Element Element::OneLine() const {
  return With(EachText([](Text& text) { text.EditStyle().wrap = false; }));
}

Element Element::Outlined(Color outline) const {
  return With(EachText([=](Text& text) {
    TextStyle& style = text.EditStyle();
    style.outline = style.size * 0.115f;
    style.outlineColor = style.shadowColor = outline;
    // Only the two standard inks turn white; a text that was given another colour keeps it.
    if (text.GetColor() == theme::kInk || text.GetColor() == theme::kSoftInk) text.SetColor(kWhite);
  }));
}

Element Element::Fading(float alpha) const {
  return With([=](SceneObject& object) { object.GetOrAdd<CanvasGroup>().SetAlpha(alpha); });
}

Element Element::Clipped() const {
  return With([](SceneObject& object) { object.Add<ClipArea>(); });
}

Element Element::BlocksTouches(bool blocks) const {
  return With([=](SceneObject& object) { WidgetOf(object).blocksTouches = blocks; });
}

Element Element::LiesOver() const {
  return With([](SceneObject& object) { WidgetOf(object).liesOver = true; });
}

Element Element::Pulsing(float scale) const {
  return With([=](SceneObject& object) {
    object.Add<Flourish>(kPulseSeconds, LoopType::Yoyo, [=](SceneObject& self, float, float t) {
      // Sets the scale outright, so at rest it is 1. With a scale of 1.08 the middle of the swing
      // is 1.04.
      self.SetLocalScale(Lerp(1.f, scale, t));
    });
  });
}

// By steps, so that it goes along with wherever the layout or the game puts the object.
Element Element::Bobbing(float x, float y) const {
  return With([=](SceneObject& object) {
    object.Add<Flourish>(kBobSeconds, LoopType::Yoyo, [=](SceneObject& self, float from, float to) {
      // With y at 10, progress from 0.25 to 0.5 adds 2.5 units. When it is hidden at 0.5, the step
      // to 0 takes 5 away again.
      self.SetLocalPosition(self.LocalPosition() + Vec3(x, y, 0) * (to - from));
    });
  });
}

Element Element::Spinning(float secondsPerTurn) const {
  return With([=](SceneObject& object) {
    object.Add<Flourish>(secondsPerTurn, LoopType::Restart, [](SceneObject& self, float, float t) {
      // Negative, so it turns clockwise. The jump from 1 to 0 does not show, as both are the same
      // angle.
      self.SetLocalRotation(AngleAxis(-360 * t, kForward));
    });
  });
}

Element Element::Tappable() const {
  return With([](SceneObject& object) { ButtonOf(object); });
}

Element Element::OnClick(std::function<void()> call) const {
  return With([call = std::move(call)](SceneObject& object) {
    ButtonOf(object).onClick.Subscribe(object, call);
  });
}

Element Element::OnClickWhileAlive(const Tracked& owner, std::function<void()> call) const {
  // Holds the owner by reference: it must be alive whenever the element is built, not just when it
  // is described.
  return With([&owner, call = std::move(call)](SceneObject& object) {
    ButtonOf(object).onClick.Subscribe(owner, call);
  });
}

// A row or card that merely holds a bar is not one: only an element's own main parts count.
std::vector<Ref<SceneObject>> Element::PlacesToLook(SceneObject& object, bool forGraphic) {
  std::vector<Ref<SceneObject>> places{object};
  while (forGraphic) {
    const Ref<MainPart> main = places.front()->Get<MainPart>();
    if (!main) break;
    // Puts inner parts in front, so the innermost is searched first and the object itself last. If
    // A has main part B, and B has C, the order is C, B, A. The chain of main parts must not form
    // a ring.
    places.insert(places.begin(), main->part);
  }
  return places;
}

void Element::FailToBind(const SceneObject& object, const std::type_info& type) {
  Fail("{} has no {} to bind", object.Path(), TypeName(type));
}

}  // namespace dunholt::kit
