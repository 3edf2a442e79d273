#pragma once

#include "engine/ui/box.h"

namespace qb::ui {

// A value chosen along the box's width, from 0 to 1 unless it is given another range.
class Slider : public Widget<Slider> {
 public:
  Slider();

  Slider& Range(float low, float high);
  // The slider stretches `fill` and moves `handle` across their parents. The handle's parent is also the stretch along
  // which the pointer is read.
  Slider& Moving(Box& fill, Box& handle);

  float Value() const { return value; }
  void SetValue(float wanted);  // Held to the range, whose ends it reaches exactly.
  float NormalizedValue() const { return InverseLerp(min, max, value); }
  Ref<Box> Handle() const { return handleBox; }

  Event<float> changed;  // By the player or by code.

 private:
  void Follow(const Touch& touch);
  void ShowValue();

  Ref<Box> fillBox;
  Ref<Box> handleBox;
  float min = 0;
  float max = 1;
  float value = 0;
};

}  // namespace qb::ui
