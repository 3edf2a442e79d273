/*
 * Builds the pictures of the waiting room and fills one seat's icon from a SeatCard. A seat is
 * drawn in two steps: SetUp stores the ids and writes the texts and badges, then ChangeIcon picks
 * a portrait from those ids and `isMoxtar`. SetUp therefore has to come first, and a later change
 * of the flag shows only once ChangeIcon runs again, as the timeline control makes it do for its
 * seats.
 */
#include "game/panels/waiting/matching_icon_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/resources.h"
#include "game/panels/rank_emblem_controller.h"

namespace qb {
namespace {

// The prefix is part of the lookup key, so its spelling has to match the sprite names in the
// atlas.
std::shared_ptr<Sprite> Portrait(const std::string& name) {
  return Resources::Load<SpriteAtlas>("Sprites/MatchingIcons/MatchingIcons")->GetSprite("matcing_img_" + name);
}

}  // namespace

// Hunter 3 with pattern 0 asks for "moxtar_3", with pattern 2 for "moxtar_3_2".
std::shared_ptr<Sprite> MoxtarPortrait(int moxtarId, int patternId) {
  return Portrait("moxtar_" + std::to_string(moxtarId) + (patternId > 0 ? "_" + std::to_string(patternId) : ""));
}

std::shared_ptr<Sprite> SurvivorPortrait(int survivorId) { return Portrait("human_" + std::to_string(survivorId)); }

void MatchingIconController::SetUp(const SeatCard& card) {
  senderId = card.senderId;
  moxtarId = card.moxtarId;
  survivorId = card.survivorId;
  matchinIconPatternId = card.matchinIconPatternId;
  userNameText->SetText(card.userName);
  guidText->SetText(card.guidShort);
  titleText->SetText(card.titleName);
  // A card with a pass counts as a party member. For a custom match InitializeMachingIcon empties
  // the pass beforehand, so no party icon shows there.
  ChangePartyIcon(!card.roomPass.empty());
  ChangeRoomMasterIcon(card.isRoomMaster);
  rankEmblemController->Init(card.rankId, card.rankSection, card.tensionLevel);
}

void MatchingIconController::ChangeIcon() {
  icon->SetSprite(isMoxtar ? MoxtarPortrait(moxtarId, matchinIconPatternId) : SurvivorPortrait(survivorId));
  survivorMark->SetActive(!isMoxtar);
}

void MatchingIconController::ChangeArrow(bool isMyIcon) { arrow->SetActive(isMyIcon); }
void MatchingIconController::ChangePartyIcon(bool isParty) { partyIcon->SetActive(isParty); }
void MatchingIconController::ChangeRoomMasterIcon(bool isRoomMaster) { roomMasterIcon->SetActive(isRoomMaster); }

void ChangeMatcghingIconControllerOnTimeLine::OnControlStart() {
  for (const Ref<MatchingIconController>& seat : matchingIconControllers) seat->ChangeIcon();
}

}  // namespace qb
