// A description of a tree of widgets. Elements are values: a modifier gives a changed copy, and
// nothing exists until the element is built.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace dunholt::kit {

// What a label says: a text as it stands, or a term that follows the language.
struct Words {
  Words() = default;
  Words(const char* literal) : text(literal) {}
  Words(std::string literal) : text(std::move(literal)) {}

  std::string text;
  bool isTerm = false;
};

Words Term(std::string term);

class Element {
 public:
  using Step = std::function<void(SceneObject&)>;

  // Stands for nothing, and is left out of whatever it is put in.
  Element();
  Element(const char* name, Step build);
  Element(const Element& other);
  Element& operator=(const Element& other);
  ~Element();

  explicit operator bool() const { return last_ != nullptr; }

  // Builds it as the last child of `parent`.
  SceneObject& AddTo(SceneObject& parent) const;
  // Builds it on an object that keeps its name, such as the root of a template.
  void BuildOn(SceneObject& object) const;

  Element Name(std::string name) const;
  // Built switched off.
  Element Hidden() const;

  // Size. Without these an element is as large as its content, and rows, columns, cards and bars
  // are as wide as the column that they are in.

  Element Size(float width, float height) const;
  Element Size(float side) const { return Size(side, side); }
  Element Width(float width) const;
  Element Height(float height) const;
  Element MinSize(float width, float height) const;
  Element MaxWidth(float width) const;
  // Takes a share of the room that the others in its row or column leave.
  Element Grow(float share = 1) const;
  Element FillWidth(bool fill = true) const;
  Element FillHeight(bool fill = true) const;

  // Inside a row, column, grid, stack, card or scroll list.

  Element Padding(float all) const { return Padding(all, all); }
  Element Padding(float x, float y) const { return Padding(x, y, x, y); }
  Element Padding(float left, float top, float right, float bottom) const;
  Element Gap(float gap) const;
  // Where the children gather, or where a label's text sits: anchor::kLeft and so on.
  Element Align(Vec2 point) const;
  // One more child; with At, something that sticks to a corner, such as a badge.
  Element Add(Element child) const;

  // Placing by hand, outside the parent's flow. y is up.

  // Puts this point of the element on the same point of its parent, moved by x and y.
  Element At(Vec2 point, float x = 0, float y = 0) const;
  Element Pivot(Vec2 point) const;
  // Covers the parent, but for a margin.
  Element Stretch(float margin = 0) const { return Stretch(margin, margin, margin, margin); }
  Element Stretch(float left, float top, float right, float bottom) const;
  // Degrees, anticlockwise.
  Element Turned(float degrees) const;

  // Looks.

  // The colour of the element's own shape, picture or text.
  Element Tint(Color color) const;
  Element Radius(float radius) const;
  Element Border(float width, Color color) const;
  Element Shadow(float blur = 10) const;
  // A rounded ground behind a row, column or stack.
  Element Ground(Color color, float radius = 16) const;
  // These four act on every text inside.
  Element Ink(Color color) const;
  Element FontSize(float size) const;
  // Shrinks instead of wrapping.
  Element OneLine() const;
  // White with a dark outline, for use over the 3D view or a picture.
  Element Outlined(Color outline = Color::Hex(0x33261C)) const;
  // Adds a CanvasGroup.
  Element Fading(float alpha = 1) const;
  Element Clipped() const;
  Element BlocksTouches(bool blocks = true) const;
  // Lies over its neighbours and the world by design, as a badge on an icon or a card beside a
  // close-up: what it covers there need not be read.
  Element LiesOver() const;
  // Endless movements that draw the eye, in real time.
  Element Pulsing(float scale = 1.08f) const;
  Element Bobbing(float x, float y) const;
  Element Spinning(float secondsPerTurn) const;

  // Wiring.

  // Runs on the element's object once everything before it is built.
  Element With(Step step) const;
  // Points the field at the element's object, or at the first component of its type in the element.
  template <class T>
  Element Bind(Ref<T>& field) const {
    return With([&field](SceneObject& object) { field = Pick<T>(object); });
  }
  template <class T>
  Element Bind(std::vector<Ref<T>>& list) const {
    return With([&list](SceneObject& object) { list.push_back(Pick<T>(object)); });
  }
  // These make any element a button.
  Element OnClick(std::function<void()> call) const;
  template <class Owner, class Handler>
  Element OnClick(Owner& owner, Handler handler) const {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return OnClickWhileAlive(owner, [&owner, handler] { (owner.*handler)(); });
    } else {
      return OnClickWhileAlive(owner, std::move(handler));
    }
  }
  // A button that the game's own code subscribes to.
  Element Tappable() const;

 private:
  struct Link;

  template <class T>
  static Ref<T> Pick(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      for (const Ref<SceneObject>& place : PlacesToLook(object, std::is_base_of_v<Graphic, T>)) {
        if (const Ref<T> found = place->GetInChildren<T>(Inactive::Include)) return found;
      }
      FailToBind(object, typeid(T));
    }
  }
  static std::vector<Ref<SceneObject>> PlacesToLook(SceneObject& object, bool forGraphic);
  [[noreturn]] static void FailToBind(const SceneObject& object, const std::type_info& type);
  Element OnClickWhileAlive(const Tracked& owner, std::function<void()> call) const;

  std::shared_ptr<const Link> last_;
};

using Elements = std::vector<Element>;

}  // namespace dunholt::kit
