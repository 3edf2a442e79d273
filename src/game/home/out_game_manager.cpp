/*
 * Keeps notices on a stack and shows them one at a time in the common pop-up. Pushing shows
 * nothing: a caller starts the chain, at once or when the pop-up is free, and each answer then
 * calls StartChainPopUp for the next. With A and B pushed in that order, B is shown first.
 */
#include "game/home/out_game_manager.h"

#include "engine/render/camera.h"
#include "game/home/services.h"

namespace qb {

using namespace home;

void OutGameManager::OnCreate() {
  if (CheckInstance()) Common().outGameCanvasCamera = outGameCanvasCamera;
}

void OutGameManager::OnStart() { World::Current().SetTargetFrameRate(Profile().GetFrameRate()); }

void OutGameManager::PushCainPopUp(std::string popupText) { popUpTextStack.push_back(std::move(popupText)); }

void OutGameManager::StartChainPopUp() {
  if (popUpTextStack.empty()) return;
  const std::string text = std::move(popUpTextStack.back());
  popUpTextStack.pop_back();
  ChainPopUp(text);
}

void OutGameManager::StartChainPopUpWhenFree() {
  if (!popUpTextStack.empty()) StartTask(AwaitFreePopUp());
}

Routine OutGameManager::AwaitFreePopUp() {
  while (Common().commonPopUpPanel->IsActive()) co_await NextFrame();
  // StartChainPopUp tests the stack again, since it may have been emptied during the wait.
  StartChainPopUp();
}

void OutGameManager::ChainPopUp(const std::string& popUpText) {
  // The Ref lets an answer that arrives after the scene has gone pass without effect.
  Common().OpenCommonPopUp(popUpText, [self = Ref(this)](bool) {
    if (self) self->StartChainPopUp();
  });
}

}  // namespace qb
