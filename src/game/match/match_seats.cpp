// The players table, and each seat's icon in the waiting room.
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/title_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_icon_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

using MessagePackObjects::PlayerDataSimple;

constexpr int SHORT_GUID_LENGTH = 8;
// Well above what an honest client sends.
constexpr int LONGEST_NAME = 24;
constexpr int LONGEST_TITLE = 80;

// Another player's text, as one line that cannot cover the screen.
std::string OneLine(std::string_view foreignText, size_t longest) {
  // The text is cut by code points and not by bytes, so a letter of several bytes is never split
  // in half.
  std::u32string codePoints = text::Decode(foreignText);
  // Control characters and the Unicode line breaks go before the cut, so they use up none of the
  // allowed length.
  std::erase_if(codePoints, [](char32_t c) { return c < U' ' || IsAnyOf(c, U'\x85', U'\u2028', U'\u2029'); });
  return text::Encode(codePoints.substr(0, longest));
}

// Some gear gives a hunter another portrait.
int IconPattern(int moxtarId, int gearId) {
  // 0 stands for the usual portrait, so the grade is raised by one to keep grade 0 apart from it:
  // grade 0 gives pattern 1 and grade 2 gives pattern 3. Unknown hunters and gear without this
  // growth also give 0.
  const auto hunter = GeneralDataManager::GetMoxtarDataOnGear(moxtarId, gearId);
  if (!hunter || !hunter->growthType.Contains(GrowthType::changeMatchingIcon)) return 0;
  return static_cast<int>(hunter->growthGrade[0]) + 1;
}

// A title has three slots: 0 and 2 are its words and 1 is the joint between them. Only Japanese
// shows the joint, and an unknown one joins the words with nothing. Other languages put a space
// there.
std::string OwnTitle(PlayerDataManager& profile) {
  const int joint = profile.GetEquipTitle(1);
  std::string link = " ";
  if (profile.GetLanguageSetting() == SystemLanguage::Japanese) {
    link = TitleDatas::TitleJointData.Has(joint) ? LocalizedTitle(TitleDatas::TitleJointData[joint]) : "";
  }
  return profile.GetEquipTitleName(0) + link + profile.GetEquipTitleName(2);
}

std::string ShownName(const std::string& userName) {
  if (PlayerDataManager::Instance()->isNameFilter) return Localized("MOXTAR_NAME");
  std::string shown;
  const auto take = [&shown](const std::string& name) { shown = name; };
  // The same callback is passed for both outcomes, so whichever name the check hands back is the
  // one shown. The result is read as soon as the call returns, so the callback must have run by
  // then. The name is cut before the check, which thus sees the text that would appear.
  GeneralDataManager::Instance()->NGwordCheck(OneLine(userName, LONGEST_NAME), take, take);
  return shown;
}

// The number comes from the network, so it is forced into the range of seats: -1 becomes 0 and one
// too large becomes the last seat. Clamping before the conversion matters, as -1 would turn into a
// huge unsigned value.
uint32_t SeatOrder(int orderId) { return Clamp(orderId, 0, Define::MAX_GAME_PLAYER - 1); }

// Name and title pass through their filters here, so the rest of the match can show them as they
// are. isMoxtar starts true for everyone, as it does in OwnRecord.
PlayerData RecordOf(const PlayerDataSimple& member) {
  const std::string title = GeneralDataManager::Instance()->ExchangeTitleNameFromTitleIds(member.titleName);
  return {.senderId = member.senderId,
          .orderId = SeatOrder(member.orderId),
          .userName = ShownName(member.userName),
          .titleName = OneLine(title, LONGEST_TITLE),
          .moxtarDataId = member.moxtarDataId,
          .fakeMoxtarDataId = member.fakeMoxtarDataId,
          .equipGearSlotId = member.equipGearSlotId,
          .survivorDataId = member.survivorDataId,
          .survivorSkinOrderId = member.survivorSkinOrderId,
          .isMoxtar = true,
          .roomPass = member.roomPass,
          .rankId = member.rank,
          .rankSection = member.rankSection,
          .tensionLevel = member.tensionLevel};
}

// The seat gives the fields that it shares with the card. The portrait, short id and room master's
// mark are added from the message, because the seat does not hold them.
SeatCard CardOf(const Seat& seat, const PlayerDataSimple& member) {
  SeatCard card = seat.Card();
  card.matchinIconPatternId = IconPattern(member.moxtarDataId, member.equipGearSlotId);
  card.guidShort = OneLine(member.guid, SHORT_GUID_LENGTH);
  card.isRoomMaster = member.isRoomMaster;
  return card;
}

// The seat order and tension level are not filled in here. SetUpPlayerUnit sets the first on the
// record, and SetUpPlayerMatchingIcon sets the second on the card.
PlayerData OwnRecord(const std::string& senderId) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  const GeneralDataManager& general = *GeneralDataManager::Instance();
  return {.senderId = senderId,
          .userName = profile.GetUserName(),
          .titleName = OwnTitle(profile),
          .moxtarDataId = general.myMoxtarDataId,
          .fakeMoxtarDataId = general.fakeMoxtarDataId,
          .equipGearSlotId = general.GetEquipGearSlotId(general.myMoxtarDataId),
          .survivorDataId = general.mySurvivorDataId,
          .survivorSkinOrderId = profile.GetSurvivorEquipSkinList()[general.mySurvivorDataId],
          .isMoxtar = true,
          .roomPass = CommonPanelManager::Instance()->teamRoomPass,
          .rankId = profile.GetBattleRank(),
          .rankSection = profile.GetBattleRankSection()};
}

}  // namespace

// An unknown sender gives an empty seat, so callers must test the result before using it.
Seat InGameManager::FindSeat(const std::string& senderId) const {
  const Seat* seat = playerDatas.Find(senderId);
  return seat ? *seat : nullptr;
}

OrderedMap<std::string, Seat> InGameManager::GetOtherPlayerUnits(const std::string& mySenderId) const {
  // This is a copy of the table, so taking the player out leaves the match's own table whole.
  OrderedMap<std::string, Seat> others = playerDatas;
  others.Remove(mySenderId);
  return others;
}

// With orders 0, 1 and 3 taken, the answer is 2. A full table gives 0, so callers should make sure
// that there is room first.
int InGameManager::LowestFreeOrder() const {
  for (uint32_t order = 0; order < Define::MAX_GAME_PLAYER; ++order) {
    if (!FindIf(playerDatas, [order](const auto& entry) { return entry.second->orderId == order; })) return order;
  }
  return 0;
}

void InGameManager::SetUpPlayerMatchingIcon(const std::string& roomPass) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // The seat is temporary and serves only to make the card: the player gets an icon without a unit
  // or an entry in playerDatas.
  SeatCard card = Seat(OwnRecord(roomSocketController->senderId)).Card();
  card.roomPass = roomPass;
  card.tensionLevel = profile.GetTensionLevel();
  card.matchinIconPatternId =
      IconPattern(card.moxtarId, GeneralDataManager::Instance()->GetEquipGearSlotId(card.moxtarId));
  card.guidShort = profile.GetPlayerGuidShort();
  ShowCard(card);
}

// The record is completed before it goes into playerDatas, so nobody who walks the table meets the
// player's seat without a unit or an order.
void InGameManager::SetUpPlayerUnit(int orderId) {
  myUnit = Seat(OwnRecord(roomSocketController->senderId));
  myUnit->orderId = SeatOrder(orderId);
  myUnit->playerUnit = Node::Instantiate(myUnitTemplate, {}, NO_ROTATION);
  myUnit->playerCubeController = myUnit->playerUnit->Get<PlayerCubeController>();
  playerDatas[myUnit->senderId] = myUnit;
  AudioManager::Instance()->SwitchAudioListener(false);
}

void InGameManager::CreateOtherPlayerUnit(const std::string& senderId,
                                          std::span<const PlayerDataSimple> otherPlayerDatas) {
  for (const PlayerDataSimple& member : otherPlayerDatas) {
    // The list from the room can include the player, whose seat SetUpPlayerUnit makes, so that
    // entry is skipped.
    if (member.senderId == senderId) continue;
    PlayerData record = RecordOf(member);
    // A fake id of 0 means that none was chosen, and the real hunter is shown instead.
    if (record.fakeMoxtarDataId == 0) record.fakeMoxtarDataId = record.moxtarDataId;
    const Seat seat = BuildOtherUnit(std::move(record), WAITING_POSITION);
    ShowCard(CardOf(seat, member));
    playerDatas[seat->senderId] = seat;
  }
}

// The icon shows the room pass given here, while the seat's record keeps the pass from the
// member's own data.
void InGameManager::SeatNewcomer(const PlayerDataSimple& member, const std::string& iconRoomPass) {
  const Seat seat = BuildOtherUnit(RecordOf(member), WAITING_POSITION);
  SeatCard card = CardOf(seat, member);
  card.roomPass = iconRoomPass;
  ShowCard(card);
  playerDatas[seat->senderId] = seat;
}

Seat InGameManager::BuildOtherUnit(PlayerData record, Vec3 position) {
  record.playerUnit = Node::Instantiate(unitTemplate, position, NO_ROTATION);
  record.enemyCubeController = record.playerUnit->Get<EnemyCubeController>();
  // The controller gets its sender id before the record is moved into the seat, as the record must
  // not be read after that.
  record.enemyCubeController->senderId = record.senderId;
  return Seat(std::move(record));
}

// The sender must be in the table. The unit is destroyed first, because it is reached through the
// entry that the next line removes. The join order and both icon records follow, or the waiting
// room would keep showing someone who left.
void InGameManager::RemoveSeat(const std::string& senderId) {
  qb::Destroy(playerDatas.At(senderId)->playerUnit);
  playerDatas.Remove(senderId);
  std::erase(joinOrderSenderIds, senderId);
  machingInfoPanelManager->InactiveMatchingIcon(senderId);
  RemoveMatchingIconContainer(senderId);
}

void InGameManager::ShowCard(const SeatCard& card) {
  joinOrderSenderIds.push_back(card.senderId);
  // The number passed is the count before this card is added: 0 for the first and 1 for the
  // second. The icon is looked up only afterwards, when the waiting room has filled it in.
  machingInfoPanelManager->InitializeMachingIcon(matchingIconContainer.Count(), card);
  SetMatchingIconContainer(card.senderId);
}

// The waiting room chooses the slot, and reuses those that leavers freed.
void InGameManager::SetMatchingIconContainer(const std::string& senderId) {
  for (const Ref<MatchingIconController>& icon : matchingIcons) {
    // An icon that is switched off may still carry the id of a player who left, so only active
    // ones can match. If none does, nothing is stored.
    if (icon->GetNode().IsActive() && icon->senderId == senderId) matchingIconContainer[senderId] = icon;
  }
}

void InGameManager::RemoveMatchingIconContainer(const std::string& senderId) { matchingIconContainer.Remove(senderId); }

void InGameManager::DestroyAllUnits() {
  for (const Seat& seat : playerDatas.Values()) {
    // The jump pointer is removed through the unit, so this has to come before the unit's node is
    // destroyed. Seats without a unit skip it.
    if (const auto unit = seat.Unit()) unit->DestroyJumpPointer();
    qb::Destroy(seat->playerUnit);
  }
  playerDatas.Clear();
  spawnedAIs.clear();
  // These two refer to seats that have just left the table, and would otherwise lead to destroyed
  // units.
  myUnit = humanUnit = nullptr;
}

}  // namespace qb
