// A text in a widget. It understands <color=#RRGGBB>, <s>, <u> and <link=address>.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace dunholt {

struct TextStyle {
  float size = 24;
  // The text shrinks as far as this to fit its rectangle; 0 never shrinks.
  float minSize = 0;
  Vec2 align = anchor::kCenter;
  bool wrap = true;
  bool readTags = true;
  // For use over the 3D view; at most about a seventh of the size.
  float outline = 0;
  Color outlineColor = kBlack;
  // A copy of the letters just below them; clear for none.
  Color shadowColor = kClear;
};

class Text final : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text_; }
  // Ends following a term.
  void SetText(std::string_view text);
  // Shows the term's translation, now and after every change of language.
  void SetTerm(std::string_view term);
  // The same for a name from a table: where no language has the term, the name as it stands.
  void SetTerm(std::string_view term, std::string_view fallback);
  const std::string& GetTerm() const { return term_; }
  // Fills a parameter of the term's text.
  void SetParameter(std::string_view name, std::string_view value);

  const TextStyle& Style() const { return style_; }
  TextStyle& EditStyle();

  // The room that the text takes in its rectangle, and its size after shrinking.
  Vec2 DrawnSize();
  float DrawnFontSize();
  // Around the lines as they are drawn, in the widget's own space.
  Rect DrawnRect();
  // It spills out of its rectangle, or a word had to be split.
  bool Overflows();
  // The characters that no font has.
  std::string MissingCharacters();
  // The address of the link at a point of the screen; empty when there is none.
  std::string LinkAt(Vec2 screenPoint);
  // Where the next letter would go: the middle of the last line's end, in the widget's space.
  Vec2 EndPoint();

 private:
  struct Setting;

  void Paint(Brush& brush) override;
  bool HasContent() const override { return true; }
  float ContentWidth() override;
  float ContentHeight(float width) override;

  void Show(std::string_view text);
  void Follow(std::string_view term);
  void Translate();
  Setting& Shaped();
  Setting& Fitted(Vec2 room);

  std::string text_;
  std::string term_;
  std::optional<std::string> fallback_;
  std::vector<std::pair<std::string, std::string>> parameters_;
  TextStyle style_;
  std::unique_ptr<Setting> setting_;
  bool followsLanguage_ = false;
};

}  // namespace dunholt
