#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace qb::ui {

// A box that shows a sprite, nine-sliced when the sprite has a border, or a plain colour while it has never had one.
// Unless it is given a size it takes the sprite's.
class Image : public Widget<Image> {
 public:
  // How `SetFillAmount` uncovers the picture.
  enum class Sweep {
    Rightwards,  // A nine-sliced picture shortens instead, and so keeps its round ends.
    Clockwise,   // From the top.
    Anticlockwise,
  };

  Image& KeepAspect();  // As large as fits, centred.
  Image& Tiled();       // Repeats the sprite from the top left.
  Image& Masking();     // Descendants show only where the picture is opaque.
  Image& Swept(Sweep value);
  Image& BorderScale(float value);  // Thinner or thicker nine-slice borders. They also shrink when they must.

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value);  // An empty one leaves the image blank.
  void SetTexture(std::shared_ptr<Texture> texture);
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }

 protected:
  void Paint(Brush& brush) override { PaintSprite(brush, sprite); }
  void PaintSprite(Brush& brush, const std::shared_ptr<Sprite>& picture) const;

 private:
  bool MasksChildren() const override { return isMasking; }

  std::shared_ptr<Sprite> sprite;
  Color color;
  float fillAmount = 1;
  float borderScale = 1;
  Sweep sweep = Sweep::Rightwards;
  bool isPlain = true;
  bool keepsAspect = false;
  bool isTiled = false;
  bool isMasking = false;
};

}  // namespace qb::ui
