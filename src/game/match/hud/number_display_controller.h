#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

struct Sprite;

// A whole number in picture digits: the match's clock, a room's count-down, the section on a rank emblem.
class NumberDisplayController : public Component {
 public:
  static constexpr int MAX_DIGIT = 5;

  // Below 0 shows as 0. A number with too many digits is logged, and the display stays as it was.
  void SetValue(int newValue);
  int GetValue() const { return value; }
  void Init();                 // white, at the usual size
  void SetGameEndCountMode();  // red and larger, until the next Init

  std::array<std::shared_ptr<Sprite>, 10> numberImages;  // by digit
  std::vector<Ref<ui::Image>> numberImageContainers;     // MAX_DIGIT of them, left to right

 private:
  void SetLook(float scale, Color color);

  int value = 0;
  bool isEndCountMode = false;
};

}  // namespace qb
