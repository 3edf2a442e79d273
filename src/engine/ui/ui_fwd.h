// For headers that only hold a `Ref` to a widget.
#pragma once

namespace qb::ui {

class Box;
class Button;
class Canvas;
class Image;
class InputField;
class Label;
class Scroller;
class ScrollView;
class Slider;
class Stack;
class Toggle;
struct Touch;

}  // namespace qb::ui
