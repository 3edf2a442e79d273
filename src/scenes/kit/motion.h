// Flourishes for `Box::With`. They change only the picture, and cost nothing without a screen.
#pragma once

#include "engine/ui/box.h"

namespace qb {

// Once, each time the box appears. A delay staggers the items of a row.
ui::Flourish PopIn(float delay = 0);
ui::Flourish FadeIn(float seconds = 0.15f);
ui::Flourish SlideIn(Vec2 from, float delay = 0);

// For as long as it shows.
ui::Flourish Pulse(float amount = 0.05f, float period = 1.1f);
ui::Flourish Bob(float height = 10, float period = 1.8f, float delay = 0);
ui::Flourish Spin(float degreesPerSecond);
ui::Flourish Wiggle();  // A shake for attention, every few seconds.
ui::Flourish Blink();

}  // namespace qb
