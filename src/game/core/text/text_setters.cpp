/*
 * Fills in the texts and pictures that depend on the player's language, when a node starts and, if
 * asked, each time it is enabled.
 */
#include "game/core/text/text_setters.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/node.h"
#include "game/core/text/localize.h"

namespace qb {

void DefineTextSetter::SetText() {
  const bool showsJpObject = text && jpOnlyObject && CurrentLanguage() == SystemLanguage::Japanese;
  if (jpOnlyObject) jpOnlyObject->SetActive(showsJpObject);
  // The label is emptied, not hidden, and its key is not looked up.
  if (showsJpObject) return text->SetText("");

  if (!text) text = GetNode().Get<ui::Label>();
  if (!defineTextKey.empty()) text->SetText(Localized(defineTextKey));
}

void DefineTextSetter::OnEnable() {
  if (isReloadOnEnable) SetText();
}

void LocalizeImageSetter::OnStart() {
  // In other languages the image keeps the picture that it already has.
  if (CurrentLanguage() == SystemLanguage::Japanese) targetImage->SetSprite(spriteJp);
}

}  // namespace qb
