/*
 * Loads the digit pictures and lays out a row of them as a number display, whose controller
 * receives both the ten sprites and the places to show them in.
 */
#include "scenes/match/number_display.h"

#include "game/match/hud/number_display_controller.h"
#include "scenes/kit/kit.h"

namespace qb {

std::shared_ptr<Sprite> DigitSprite(int digit) { return LoadSprite("Sprites/Digits/digit_" + std::to_string(digit)); }

ui::Stack& NumberDisplay(ui::Box& parent, std::string name, Ref<NumberDisplayController>& display, float height) {
  constexpr float OVERLAP = 0.14f;  // of a digit's width: the pictures have a margin
  // Digit 0 sets the size of all places: the height is as asked, and the width keeps that
  // picture's proportions.
  const Vec2 size = DigitSprite(0)->Size() * (height / DigitSprite(0)->Size().y);
  auto& row = Row(parent, std::move(name)).Gap(-OVERLAP * size.x);
  display = row.Attach<NumberDisplayController>();
  // Stored in order, so that a digit is the index of its own sprite.
  for (int digit = 0; auto& sprite : display->numberImages) sprite = DigitSprite(digit++);
  for (int place = 0; place < NumberDisplayController::MAX_DIGIT; ++place) {
    display->numberImageContainers.emplace_back(Picture(row, "Digit" + std::to_string(place), "").Sized(size).Hidden());
  }
  return row;
}

}  // namespace qb
