/*
 * Shapes a string into glyphs, fits them into the widget's rectangle and draws them. The result is
 * cached in a Setting: a new string or an edited style drops it, while a new room only wraps the
 * shaped glyphs again. Terms pass through Translate, which hands the finished string to Show just
 * as SetText does. Painting and finding links walk the glyphs by the same path, so a link is hit
 * where its letters are drawn.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/fonts.h"
#include "engine/text/localisation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/brush.h"

namespace dunholt {
namespace {

// In ems.
constexpr float kSpareLeading = 0.25f;
constexpr float kShadowDrop = 0.07f;
constexpr float kStrikeHeight = 0.3f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kRuleThickness = 0.08f;

// `height` is the rule's middle above the baseline, in ems. A strike at size 50 has its middle at
// 15 and covers 13 to 17.
void DrawRule(Brush& brush, Vec2 pen, float width, float height, float size, Color color) {
  const Vec2 min = pen + Vec2(0, height - kRuleThickness / 2) * size;
  brush.DrawBox({.rect = {min, min + Vec2(width, kRuleThickness) * size}, .top = color});
}

}  // namespace

// The text as it was last shaped, and as it was last fitted into a room.
struct Text::Setting {
  ShapedText shaped;
  // No real room is negative, so the first call of Fitted always wraps.
  Vec2 room{-1, -1};
  WrappedText wrapped;
  float fontSize = 0;

  Vec2 Size() const { return wrapped.Size() * fontSize; }

  // The height may exceed the room by a quarter em besides the slack: at size 24, a room 30 high
  // takes text up to 36.5.
  bool Fits() const {
    constexpr float kSlack = 0.5f;
    return !wrapped.splitsWord && Size().x <= room.x + kSlack &&
           Size().y - kSpareLeading * fontSize <= room.y + kSlack;
  }

  // Where a line's first glyph stands.
  Vec2 Pen(const Rect& rect, Vec2 align, std::size_t line) const {
    // align.y is 1 for the top and 0 for the bottom. Text 40 high in a room of 100, aligned at
    // 0.5, starts 30 below the top edge.
    const float top = rect.max.y - (rect.Size().y - Size().y) * (1 - align.y);
    return {rect.min.x + (rect.Size().x - wrapped.lines[line].width * fontSize) * align.x,
            top - (line * kLineHeight + kBaseline) * fontSize};
  }

  template <class Visit>
  void ForEachGlyph(const Rect& rect, Vec2 align, Visit visit) const {
    for (std::size_t line = 0; line < wrapped.lines.size(); ++line) {
      Vec2 pen = Pen(rect, align, line);
      for (const int index : shaped.VisualOrder(wrapped.lines[line])) {
        visit(shaped.Glyphs()[index], pen);
        pen.x += shaped.Glyphs()[index].advance * fontSize;
      }
    }
  }
};

// Defined here, where Setting is complete, because the unique_ptr must be able to delete it.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view text) {
  // Comes before the clearing, since `text` may be a view of term_ itself. With no term, later
  // changes of language leave the text alone.
  Show(text);
  term_.clear();
}

void Text::SetTerm(std::string_view term) {
  fallback_.reset();
  Follow(term);
}

void Text::SetTerm(std::string_view term, std::string_view fallback) {
  fallback_ = fallback;
  Follow(term);
}

void Text::Follow(std::string_view term) {
  term_ = term;
  // Subscribes once per Text, however often the term changes.
  if (!std::exchange(followsLanguage_, true)) {
    Localisation::LanguageChanged().Subscribe(*this, &Text::Translate);
  }
  Translate();
}

void Text::SetParameter(std::string_view name, std::string_view value) {
  // Replaces an earlier value of the same name. Parameters stay when the term changes, and may be
  // set before there is one.
  std::erase_if(parameters_, [name](const auto& each) { return each.first == name; });
  parameters_.emplace_back(name, value);
  Translate();
}

void Text::Translate() {
  if (term_.empty()) return;
  if (fallback_ && !Localisation::Has(term_))
    return Show(Localisation::Fill(*fallback_, parameters_));
  Show(Localisation::Translate(term_, parameters_));
}

void Text::Show(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  setting_.reset();
  Widget& widget = GetWidget();
  // Only a widget that takes its size from the text needs a new layout; otherwise painting again
  // is enough.
  if (widget.GetSizing().fitWidth || widget.GetSizing().fitHeight) {
    widget.InvalidateLayout();
  } else {
    widget.InvalidatePaint();
  }
}

// Call this again for each round of edits. A change through a reference kept past the next
// measurement would not drop the cached setting.
TextStyle& Text::EditStyle() {
  setting_.reset();
  GetWidget().InvalidateLayout();
  return style_;
}

Text::Setting& Text::Shaped() {
  if (!setting_) setting_ = std::make_unique<Setting>(ShapedText(text_, style_.readTags));
  return *setting_;
}

Text::Setting& Text::Fitted(Vec2 room) {
  Setting& setting = Shaped();
  // Stores the new room while comparing the old one, so an unchanged room costs nothing.
  if (std::exchange(setting.room, room) == room) return setting;
  const float smallest = style_.minSize > 0 ? std::min(style_.minSize, style_.size) : style_.size;
  // Tries ever smaller sizes, one unit at a time, and settles for the smallest even if the text
  // still spills. From 24 down to 21.5 it tries 24, 23, 22 and 21.5. Without a minSize there is a
  // single pass. Wrap measures in ems, hence the division by size.
  for (float size = style_.size;; size = std::max(smallest, size - 1)) {
    setting.fontSize = size;
    setting.wrapped = setting.shaped.Wrap(style_.wrap ? room.x / size : kEndlessLine);
    if (size <= smallest || setting.Fits()) return setting;
  }
}

float Text::ContentWidth() {
  // Measured on one line at full size, without touching the room that Fitted remembers.
  return std::ceil(Shaped().shaped.Wrap(kEndlessLine).Size().x * style_.size);
}

float Text::ContentHeight(float width) {
  const float height = Fitted({width, kEndlessLine}).Size().y;
  // An empty text still takes the height of one line at full size.
  return std::ceil(std::max(height, kLineHeight * style_.size));
}

Vec2 Text::DrawnSize() { return Fitted(GetWidget().Size()).Size(); }

float Text::DrawnFontSize() { return Fitted(GetWidget().Size()).fontSize; }

Rect Text::DrawnRect() {
  const Rect rect = GetWidget().LocalRect();
  const Vec2 size = Fitted(rect.Size()).Size();
  const Vec2 corner = rect.min + (rect.Size() - size) * style_.align;
  return {corner, corner + size};
}

bool Text::Overflows() { return !text_.empty() && !Fitted(GetWidget().Size()).Fits(); }

std::string Text::MissingCharacters() { return EncodeUtf8(Shaped().shaped.Missing()); }

std::string Text::LinkAt(Vec2 screenPoint) {
  const Rect rect = GetWidget().LocalRect();
  const Setting& setting = Fitted(rect.Size());
  const Vec2 point(Object().ToLocal({screenPoint, 0}));
  std::string address;
  setting.ForEachGlyph(rect, style_.align, [&](const Glyph& glyph, Vec2 pen) {
    // In ems around the pen, over the full height of the line, so the gaps above and below the
    // letters count too.
    const Rect box{{0, kBaseline - kLineHeight}, {glyph.advance, kBaseline}};
    if (glyph.link >= 0 && box.Contains((point - pen) / setting.fontSize)) {
      address = setting.shaped.Links()[glyph.link];
    }
  });
  return address;
}

Vec2 Text::EndPoint() {
  const Rect rect = GetWidget().LocalRect();
  const Setting& setting = Fitted(rect.Size());
  const std::vector<Glyph>& glyphs = setting.shaped.Glyphs();
  Vec2 end(0, kBaseline - kLineHeight / 2);
  // Adds everything from the start of the last line to the end of the text, so that typed spaces
  // move the end as well. A sum needs no visual order.
  for (int i = setting.wrapped.lines.back().begin; i < std::ssize(glyphs); ++i) {
    end.x += glyphs[i].advance;
  }
  return setting.Pen(rect, style_.align, setting.wrapped.lines.size() - 1) + end * setting.fontSize;
}

void Text::Paint(Brush& brush) {
  if (text_.empty()) return;
  const Rect rect = GetWidget().PlacedRect();
  const Setting& setting = Fitted(rect.Size());
  const float size = setting.fontSize;
  // All the backing goes first, so that none of it covers a neighbouring letter.
  const auto back = [&](Color color, float drop) {
    setting.ForEachGlyph(rect, style_.align, [&](const Glyph& glyph, Vec2 pen) {
      // Emoji get neither shadow nor outline.
      if (glyph.isSpace || Fonts::IsEmojiFont(glyph.font)) return;
      brush.DrawGlyph(glyph, pen - Vec2(0, drop * size), size, color.WithAlpha(color.a * Alpha()),
                      style_.outline);
    });
  };
  if (style_.shadowColor.a > 0) back(style_.shadowColor, kShadowDrop);
  if (style_.outline > 0) back(style_.outlineColor, 0);

  setting.ForEachGlyph(rect, style_.align, [&](const Glyph& glyph, Vec2 pen) {
    const Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * Alpha()) : GetColor();
    if (!glyph.isSpace) brush.DrawGlyph(glyph, pen, size, color, 0);
    // Rules are drawn under and through spaces too, so they run unbroken between words.
    if (glyph.isStruck) DrawRule(brush, pen, glyph.advance, kStrikeHeight, size, color);
    if (glyph.isUnderlined) DrawRule(brush, pen, glyph.advance, kUnderlineHeight, size, color);
  });
}

}  // namespace dunholt
