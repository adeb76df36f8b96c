// A field to type in. A tap gives it the keyboard; Enter or a press elsewhere takes that away.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls.h"

namespace dunholt {

class Text;

class TextInput : public Control {
 public:
  enum class Accepts { Anything, Integer, Decimal };

  // Shows what was typed. It lies in a parent that clips it, and slides to keep its end in view.
  Ref<Text> label;
  // Optional: shown while the field is empty; and a mark, inside the label, that blinks at the end.
  Ref<SceneObject> placeholder;
  Ref<Widget> caret;
  Accepts accepts = Accepts::Anything;
  // In characters; 0 for no limit.
  int characterLimit = 0;
  bool multiline = false;
  // Raised for every change, by typing or by code.
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  // The field that has the keyboard, if any.
  static Ref<TextInput> Focused();

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  void Focus();
  void Unfocus();

 protected:
  void Shown() override;
  void Hidden() override;
  void PointerClicked(const Pointer& pointer) override;

 private:
  Routine Edit();
  void TakeKeys();
  bool Allows(char32_t character, const std::u32string& before) const;
  void ShowText();
  void Arranged() override;

  std::string text_;
  RoutineHandle editing_;
};

}  // namespace dunholt
