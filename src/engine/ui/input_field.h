#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/input.h"

namespace qb::ui {

// Text that the player edits. A click gives it the focus; Enter, a press elsewhere or hiding takes the focus away.
class InputField : public Widget<InputField, Image> {
 public:
  InputField();

  // `label` shows the text, `hint` stands in while there is none, and `caret` is a child of `label`.
  InputField& Showing(Label& label, Label& hint, Box& caret);
  InputField& Limit(int codePoints);
  InputField& Multiline();  // Wraps, and Enter starts a new line.

  std::string Text() const;
  void SetText(std::string_view value);  // Cut to the limit, and without control characters.
  bool IsFocused() const { return isFocused; }
  void SetFocused(bool value);
  // A field that is not interactable looks dull and cannot be given the focus.
  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool value);

  Event<const std::string&> changed;  // By the player or by code.

 private:
  void OnFrame() override;
  void OnDisable() override { SetFocused(false); }

  void Type(const TypingEvent& event);
  void Edit(Key key);
  void Insert(std::string_view typed);
  void PlaceCaret(const Touch& touch);
  void Show();

  Ref<Label> textLabel;
  Ref<Label> hintLabel;
  Ref<Box> caretBox;
  std::u32string content;
  std::u32string composition;  // What the input method has not handed over yet.
  size_t caretIndex = 0;
  size_t limit = std::u32string::npos;
  bool isMultiline = false;
  bool isFocused = false;
  bool isInteractable = true;
};

}  // namespace qb::ui
