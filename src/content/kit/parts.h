// What the kit's own source files share.
#pragma once

#include "content/kit/element.h"
#include "content/kit/theme.h"

namespace dunholt::kit {

// Marks a widget whose pivot was chosen, so that At leaves it alone.
struct OwnPivot : Component {};

// The child that Bind looks in first for an image or a text: a bar's fill, a portrait's picture.
struct MainPart : Component {
  Ref<SceneObject> part;
};
inline void MarkMain(SceneObject& child) { child.Parent()->GetOrAdd<MainPart>().part = child; }

inline Widget& WidgetOf(SceneObject& object) { return object.GetOrAdd<Widget>(); }
inline Sizing& SizingOf(SceneObject& object) { return WidgetOf(object).EditSizing(); }
// Makes the object a button if it is none yet.
Button& ButtonOf(SceneObject& object);

// A step that gives an object its shape.
Element::Step Shaped(Color color, const ShapeStyle& style);
// As large as its content, which is nothing yet.
Element Blank(const char* name);
Element Lettering(Words words, float size, Color color);
// White, with a soft edge in the shade of the ground that it stands on.
Element OnColor(const Element& element, Color ground);
// The colour that an icon needs to be seen on a pale ground.
Color InkFor(const Art& art);

}  // namespace dunholt::kit
