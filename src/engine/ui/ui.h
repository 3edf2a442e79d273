// The whole interface toolkit. box.h explains the model; touch.h, how pointers reach a box.
#pragma once

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cell_view.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scroller.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/toggle.h"
