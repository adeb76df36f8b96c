/*
 * Lets one field at a time take the keyboard, remembered in `focused`. Focus ends the previous
 * field's editing and starts the Edit routine, which blinks the caret and takes keys once a frame.
 * Every change goes through SetText, which applies the limit, updates the label and tells the
 * listeners. Enter, Escape, a press elsewhere or hiding the field leads to Unfocus.
 */
#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"

namespace dunholt {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretRoom = 4;

Ref<TextInput> focused;

}  // namespace

Ref<TextInput> TextInput::Focused() { return focused; }

void TextInput::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Cut before the comparison, so typing beyond the limit changes nothing and raises no event.
  if (characterLimit > 0 && std::ssize(characters) > characterLimit)
    characters.resize(characterLimit);
  const std::string limited = EncodeUtf8(characters);
  if (limited == text_) return;
  text_ = limited;
  ShowText();
  // Passes the local copy, which stays intact if a listener sets the text again.
  onValueChanged.Raise(limited);
}

void TextInput::Focus() {
  if (focused == Ref(*this) || !IsShown()) return;
  if (focused) focused->Unfocus();
  focused = *this;
  Input::SetTyping(true);
  editing_ = StartRoutine(Edit());
}

void TextInput::Unfocus() {
  if (focused != Ref(*this)) return;
  // Cleared before the event is raised, so a listener that calls Unfocus again returns at once,
  // and one may focus another field.
  focused = nullptr;
  Input::SetTyping(false);
  editing_.Stop();
  if (caret) caret->Off();
  onEndEdit.Raise(std::string(text_));
}

void TextInput::Shown() {
  Control::Shown();
  ShowText();
}

void TextInput::Hidden() {
  Control::Hidden();
  Unfocus();
}

void TextInput::PointerClicked(const Pointer&) {
  if (IsInteractable()) Focus();
}

Routine TextInput::Edit() {
  const double start = Time::RealNow();
  while (true) {
    const float blink = Repeat(static_cast<float>(Time::RealNow() - start), kBlinkSeconds);
    if (caret) caret->SetActive(blink < kBlinkSeconds / 2);
    co_await NextFrame();
    // A listener that throws must not leave the field focused but deaf.
    Guarded([this] { TakeKeys(); });
    // TakeKeys or one of its listeners may have ended the editing.
    if (focused != Ref(*this)) co_return;
  }
}

void TextInput::TakeKeys() {
  std::u32string characters = DecodeUtf8(text_);
  if (Input::KeyDown(Key::Backspace) && !characters.empty()) characters.pop_back();
  for (const char32_t character : DecodeUtf8(Input::TypedText())) {
    if (Allows(character, characters)) characters += character;
  }
  if (multiline && Input::KeyDown(Key::Enter)) characters += '\n';
  // Stored before the checks below, so characters typed in the same frame as Enter reach
  // onEndEdit.
  SetText(EncodeUtf8(characters));

  const bool pressedElsewhere =
      Input::PointerDown() && Ui::PressTargetAt(Input::PointerPosition()) != Ref(Object());
  if (pressedElsewhere || Input::KeyDown(Key::Escape) ||
      (!multiline && Input::KeyDown(Key::Enter))) {
    Unfocus();
  }
}

// `before` includes what was typed earlier in the frame. A minus is taken only as the first
// character and a decimal point only once: "-1.5" passes, but "1-2" loses its minus.
bool TextInput::Allows(char32_t character, const std::u32string& before) const {
  if (accepts == Accepts::Anything) return character >= ' ' || (multiline && character == '\n');
  if (character == '.') return accepts == Accepts::Decimal && before.find('.') == before.npos;
  return (character >= '0' && character <= '9') || (character == '-' && before.empty());
}

void TextInput::ShowText() {
  if (label) label->SetText(text_);
  if (placeholder) placeholder->SetActive(text_.empty());
}

void TextInput::Arranged() {
  if (!label) return;
  Widget& line = label->GetWidget();
  const Vec2 spill = line.PlacedRect().Size() - line.ParentWidget()->PlacedRect().Size();
  // A label 130 wide in a parent of 100 moves 34 to the left, which leaves 4 for the caret. A
  // multiline label moves up by its excess height instead.
  line.SetAnchoredPosition(multiline ? Vec2(0, std::max(0.f, spill.y))
                                     : Vec2(-std::max(0.f, spill.x + kCaretRoom), 0));
  if (caret) caret->Object().SetLocalPosition({label->EndPoint(), 0});
}

}  // namespace dunholt
