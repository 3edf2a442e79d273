/*
 * Holds the edited text as code points, with a caret that indexes them and, apart from them, the
 * text still being composed. While the field has the focus, `OnFrame` passes typing events to
 * `Type`, which changes the content through `Insert` or `Edit`, refreshes the labels through
 * `Show` and fires `changed` if the content differs. `Showing` must come before `Multiline`, which
 * styles the labels it sets. `caretIndex` never exceeds the content's length.
 */
#include "engine/ui/input_field.h"

#include "engine/base/text.h"

namespace qb::ui {
namespace {

constexpr char32_t DELETE_CHARACTER = 0x7F;
constexpr float DULL_OPACITY = 0.6f;

}  // namespace

InputField::InputField() { Presses().click.Add(*this, &InputField::PlaceCaret); }

InputField& InputField::Showing(Label& label, Label& hint, Box& caret) {
  textLabel = label;
  hintLabel = hint;
  caretBox = caret.At(Anchor::TopLeft).Pivot(Anchor::Center);
  Show();
  return *this;
}

InputField& InputField::Limit(int codePoints) {
  limit = static_cast<size_t>(codePoints);
  return *this;
}

InputField& InputField::Multiline() {
  isMultiline = true;
  textLabel->Wrapped().Align(Anchor::TopLeft);
  hintLabel->Wrapped().Align(Anchor::TopLeft);
  return *this;
}

std::string InputField::Text() const { return text::Encode(content); }

void InputField::SetText(std::string_view value) {
  const std::u32string before = std::exchange(content, {});
  composition.clear();
  caretIndex = 0;
  Insert(value);
  Show();
  // Compares what was kept, not what was passed in: with a limit of 3, setting "abcd" over "abc"
  // fires nothing.
  if (content != before) changed(Text());
}

void InputField::SetInteractable(bool value) {
  isInteractable = value;
  SetOpacity(value ? 1 : DULL_OPACITY);
  if (!value) SetFocused(false);
}

void InputField::SetFocused(bool value) {
  if (value && !isInteractable) return;
  // Stops repeats, also when a `changed` handler, run by the `Type` below, takes the focus away
  // again.
  if (std::exchange(isFocused, value) == value) return;
  Input::SetTypingArea(isFocused ? std::optional(ScreenRect()) : std::nullopt);
  // What the player sees in the field when leaving it is what the field holds.
  if (!composition.empty()) Type({TypingEvent::Kind::Text, text::Encode(composition)});
  Show();
}

void InputField::OnFrame() {
  if (!isFocused) return;
  for (const TypingEvent& event : Input::TypingEvents()) {
    // Enter or a handler can end the focus midway; the typing events left over are then dropped.
    if (isFocused) Type(event);
  }
  const Rect area = ScreenRect();
  for (const PointerEvent& event : Input::PointerEvents()) {
    if (event.kind == PointerEvent::Kind::Down && !area.Contains(event.position)) SetFocused(false);
  }
  if (isFocused) Input::SetTypingArea(area);
}

void InputField::Type(const TypingEvent& event) {
  const std::u32string before = content;
  if (event.kind == TypingEvent::Kind::Composition) {
    // Shown but not yet part of the content, so `changed` waits for the Text event that replaces
    // it.
    composition = text::Decode(event.text);
  } else if (event.kind == TypingEvent::Kind::Text) {
    composition.clear();
    Insert(event.text);
  } else if (composition.empty()) {  // Otherwise the keys belong to the input method.
    Edit(event.key);
  }
  Show();
  if (content != before) changed(Text());
}

void InputField::Edit(Key key) {
  if (key == Key::Backspace && caretIndex > 0) content.erase(--caretIndex, 1);
  if (key == Key::Delete) content.erase(caretIndex, 1);
  if (key == Key::Left && caretIndex > 0) --caretIndex;
  if (key == Key::Right && caretIndex < content.size()) ++caretIndex;
  if (key == Key::Home) caretIndex = 0;
  if (key == Key::End) caretIndex = content.size();
  if (key == Key::Enter) isMultiline ? Insert("\n") : SetFocused(false);
}

void InputField::Insert(std::string_view typed) {
  for (const char32_t character : text::Decode(typed)) {
    const bool isAllowed = character == U'\n' ? isMultiline : character >= U' ' && character != DELETE_CHARACTER;
    if (isAllowed && content.size() < limit) content.insert(caretIndex++, 1, character);
  }
}

void InputField::PlaceCaret(const Touch& touch) {
  // The label shows the composition too, so its caret places would not match indices into
  // `content`.
  if (!composition.empty()) return;
  caretIndex = content.size();
  if (isFocused && textLabel) {
    const Vec2 corner = PointAt(textLabel->LocalRect(), Fraction(Anchor::TopLeft));
    const Vec2 point = textLabel->ScreenToLocal(touch.position) - corner;
    const std::vector<Vec2>& carets = textLabel->Measure().carets;
    const auto nearest = std::ranges::min_element(carets, {}, [point](Vec2 caret) { return Distance(caret, point); });
    caretIndex = std::min<size_t>(nearest - carets.begin(), content.size());
  }
  SetFocused(true);
  // `SetFocused` returns early if the focus was already here, and the caret would then stay where
  // it was.
  Show();
}

void InputField::Show() {
  if (!textLabel) return;
  textLabel->SetText(text::Encode(std::u32string(content).insert(caretIndex, composition)));
  hintLabel->SetActive(textLabel->Text().empty() && !isFocused);
  caretBox->SetActive(isFocused);
  if (!isFocused) return;
  const std::vector<Vec2>& carets = textLabel->Measure().carets;
  // With "ac", the caret at 1 and "b" being composed, the label reads "abc" and the caret stands
  // at 1 + 1 = 2. There must be at least one caret place, or `size() - 1` wraps round.
  caretBox->SetPosition(carets[std::min(caretIndex + composition.size(), carets.size() - 1)]);
}

}  // namespace qb::ui
