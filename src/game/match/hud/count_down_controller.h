#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

class ClipPlayer;
struct Sprite;

// The banner in the middle of the in-match screen: the count-down, the start, the finish and a home run.
class CountDownController : public Component {
 public:
  void PlayCountDownAnimation(int number);  // ignores a number that has no picture
  void PlayStartAnimation();
  void PlayFinishAnimation();
  void PlayHomeRunAnimation();
  void CloseHomeRunImage();

  std::vector<std::shared_ptr<Sprite>> countDownSprites;  // from 1 upwards
  std::shared_ptr<Sprite> startSprite;
  std::shared_ptr<Sprite> finishSprite;
  Ref<ui::Image> countDownImage;
  Ref<ClipPlayer> countDownAnimation;
  Ref<ui::Image> startImage;  // also shows the finish
  Ref<ClipPlayer> startAnimation;
  Ref<ui::Image> homeRun;
  Ref<ClipPlayer> homeRunAnimation;
  float defaultScale = 0.8f;
  float startScale = 1;
  float finishScale = 1;

 private:
  void Show(float scale);
  void ShowWord(std::shared_ptr<Sprite> word, float scale);
};

}  // namespace qb
