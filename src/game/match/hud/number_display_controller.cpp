/*
 * Shows a whole number with one sprite per decimal digit and switches between a usual and an
 * end-count look. Init clears the mode flag that SetGameEndCountMode sets; without that, the
 * second look could not be applied again.
 */
#include "game/match/hud/number_display_controller.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/ui/image.h"

namespace qb {
namespace {

constexpr float USUAL_SCALE = 0.9f;
constexpr float END_COUNT_SCALE = 1.1f;
constexpr Color END_COUNT_COLOR{1, 0.3f, 0.3f};

}  // namespace

void NumberDisplayController::SetValue(int newValue) {
  value = newValue;
  const std::string digits = std::to_string(std::max(value, 0));
  if (digits.size() > MAX_DIGIT) {
    Log::Error("NumberDisplay DIGIT Over");
    return;
  }
  // Digits fill from the left: 42 shows sprites 4 and 2 in the first two images and turns the rest
  // off.
  for (size_t place = 0; place < numberImageContainers.size(); ++place) {
    ui::Image& image = *numberImageContainers[place];
    image.SetActive(place < digits.size());
    if (image.IsActive()) image.SetSprite(numberImages[digits[place] - '0']);
  }
}

void NumberDisplayController::Init() {
  isEndCountMode = false;
  SetLook(USUAL_SCALE, colors::WHITE);
}

void NumberDisplayController::SetGameEndCountMode() {
  // Only the first call after Init changes the look, so repeated calls are harmless.
  if (!std::exchange(isEndCountMode, true)) SetLook(END_COUNT_SCALE, END_COUNT_COLOR);
}

void NumberDisplayController::SetLook(float scale, Color color) {
  GetNode().SetLocalScale(scale);
  for (const Ref<ui::Image>& image : numberImageContainers) image->SetColor(color);
}

}  // namespace qb
