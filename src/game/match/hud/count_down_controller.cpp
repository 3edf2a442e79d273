/*
 * Drives the banner by swapping sprites on two images. Numbers use countDownImage, the start and
 * the finish share startImage, and showing either kind hides the other's image. The home run has
 * its own image, which stays until it is closed.
 */
#include "game/match/hud/count_down_controller.h"

#include "engine/anim/clip_player.h"
#include "engine/ui/image.h"

namespace qb {
namespace {

const Vec2 FINISH_SIZE{620, 168};

}  // namespace

void CountDownController::Show(float scale) {
  GetNode().SetLocalScale(scale);
  GetNode().SetActive(true);
}

void CountDownController::ShowWord(std::shared_ptr<Sprite> word, float scale) {
  Show(scale);
  countDownImage->SetActive(false);
  startImage->SetSprite(std::move(word));
  startImage->SetActive(true);
}

void CountDownController::PlayCountDownAnimation(int number) {
  // Number 1 shows sprite 0. With three sprites, 0 and 4 are ignored.
  if (number < 1 || number > std::ssize(countDownSprites)) return;
  startImage->SetActive(false);
  Show(defaultScale);
  countDownImage->SetSprite(countDownSprites[number - 1]);
  countDownImage->SetActive(true);
  countDownAnimation->Restart();
}

void CountDownController::PlayStartAnimation() {
  ShowWord(startSprite, startScale);
  startAnimation->Play();
}

void CountDownController::PlayFinishAnimation() {
  // The start's clip plays on the banner that the finish reuses, so it is stopped before size and
  // opacity are set.
  startAnimation->Stop();
  startImage->SetSize(FINISH_SIZE);
  ShowWord(finishSprite, finishScale);
  startImage->SetAlpha(1);
}

void CountDownController::PlayHomeRunAnimation() {
  startImage->SetActive(false);
  homeRun->SetActive(true);
  homeRunAnimation->Play();
}

void CountDownController::CloseHomeRunImage() { homeRun->SetActive(false); }

}  // namespace qb
