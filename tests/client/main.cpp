// One player's game, without a screen, for the journeys that need several. It takes orders on standard input and
// answers each on standard output, one JSON text a line; see journeys/party.h for the other end.
#include <iostream>

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/platform/platform.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/unit_controller.h"
#include "support/loopback_server.h"
#include "support/match_fixture.h"
#include "support/scripted_player.h"
#include "turn_socket.h"

namespace qb {
namespace {

// Every request is answered by the next frame.
struct HttpWait : System {
  void BeginFrame() override {
    HttpTransport& http = *Platform::Get().http;
    // The comma polls first and then asks whether the transport is idle. The frame starts only
    // after that, so results don't depend on how fast the answers come.
    Eventually([&http] { return http.Poll(), !http.IsBusy(); });
  }
};

GameDriver::Options OptionsFor(const Json& player) {
  GameDriver::Options options{.seed = player["seed"], .isWatched = false};
  options.settings.roomHost = "127.0.0.1";
  options.settings.roomPort = player["port"];
  // The port must be a JSON number: written as JSON it is bare digits, where a string would bring
  // its quotes along.
  options.settings.apiHost = "127.0.0.1:" + WriteJson(player["port"]);
  options.prepare = [] {
    // The result is dropped: the call is there to bring the system into the world, so that its
    // `BeginFrame` runs.
    World::Get<HttpWait>();
    Platform::Get().connectSocket = [](const std::string& url, WebSocketHandlers handlers) {
      return std::make_unique<TurnSocket>(url, std::move(handlers));
    };
  };
  return options;
}

// Runs after the driver is made and before "OutGame" opens, so that the scene finds a named player
// who has played before and owns the chosen hunter and item.
void MakeProfile(const Json& player) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  profile.AddUserName(player["name"]);
  profile.SetNotFirstPlay(true);
  profile.AddAvatarId(player["moxtarId"]);
  profile.SetFavoriteMoxtar(player["moxtarId"]);
  profile.AddItemId(player["itemId"]);
}

Json Numbers(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// What every client in the room must see alike.
Json Facts(const InGameManager& match) {
  // Each key carries the id of its seat or object, so where two clients differ, the key tells what
  // they differ about.
  Json facts = {{"rules", {match.stageId, match.breakableObjectId, match.gameTime}}};
  for (const Seat& seat : match.playerDatas.Values()) {
    // A copy reports only its side and hunter, and is left before its unit is read.
    if (seat.IsCopy()) {
      facts["copy " + seat->senderId] = {seat->isMoxtar, seat->moxtarDataId};
      continue;
    }
    const UnitController& unit = *seat.Unit();
    facts["seat " + seat->senderId] = {seat->orderId, seat->userName, seat->isMoxtar, seat->moxtarDataId, seat->isAI};
    facts["level " + seat->senderId] = unit.moxtarLevel;
    // Once the match has ended, the buffs no longer have to agree.
    if (match.isEndGame) continue;
    facts["buffs " + seat->senderId] = {unit.isStun, unit.isDown, unit.isHide, unit.isSuperMode,
                                        unit.persistenceBuffTypes};
  }
  for (const Ref<TrapController>& trap : match.traps) {
    // An entry may be empty; it then adds no fact.
    if (!trap) continue;
    facts[fmt::format("trap {}", trap->trapId)] = {trap->trapType, Numbers(trap->GetNode().Position())};
  }
  // An item is known by its index, so the clients must have spawned the items in the same order.
  for (int id = 0; id < Count(match.spawnedItems); ++id) {
    if (!match.spawnedItems[id]->IsActive()) facts[fmt::format("item {}", id)] = "taken";
  }
  for (const Ref<TreasureController>& treasure : match.gameStageController->treasures) {
    if (treasure->isReleased) facts[fmt::format("treasure {}", treasure->treasureId)] = "freed";
  }
  if (match.isEndGame) {
    // The order of the tests matters: the hunters' win is looked at first, then the technical one,
    // and the clock is what remains.
    facts["winner"] = match.isMoxtarWin ? "hunters" : match.isTechnicalWin ? "treasures" : "clock";
    facts["finish"] = {match.getterSenderId, match.technicalWinRarity};
  }
  return facts;
}

// Grows with the match: an empty object while no match is registered, then a summary, and the
// facts and places only from the start of play until the result is shown.
Json State() {
  Json state = Json::object();
  if (!InGameManager::Registered()) return state;
  const InGameManager& match = MatchView::Match();
  state = {{"senderId", MatchView::Room().senderId},  {"isOnline", MatchView::Room().IsOpened()},
           {"seats", match.playerDatas.Count()},      {"isCommander", match.isEnemyAICommander},
           {"isPlaying", match.IsStartGameEscaper()}, {"isOver", match.isEndGame}};
  if (match.isResult || !(match.IsStartGameEscaper() || match.isEndGame)) return state;
  state["facts"] = Facts(match);
  for (const Seat& seat : match.playerDatas.Values()) {
    // Kept outside the facts, since places are not among the things that must be equal on every
    // client.
    if (!seat.IsCopy()) state["places"][seat->senderId] = Numbers(seat.Position());
  }
  return state;
}

void LeapToTreasure(int treasureId) {
  const InGameManager& match = MatchView::Match();
  MatchView::Place(match.myUnit, At(match.gameStageController->treasures, treasureId)->GetNode().Position());
}

// An order is an array of a verb and its arguments. "can reach" and "read" return what they find;
// the other verbs act and answer null, as does a verb that matches nothing.
Json Obey(const Json& order, GameDriver& game, ScriptedPlayer& hands) {
  const std::string verb = order[0];
  if (verb == "can reach") return game.CanReach(order[1].get<std::string>());
  if (verb == "read") return game.TextOf(order[1].get<std::string>());
  if (verb == "tap") game.Tap(order[1].get<std::string>());
  if (verb == "type") game.Type(order[1].get<std::string>(), order[2]);
  if (verb == "leap to treasure") LeapToTreasure(order[1]);
  // The comma keeps both calls under the condition: the fingers are lifted first, and then the
  // frames run.
  if (verb == "rest") hands.LiftFingers(), game.RunFrames(order[1]);
  // Other verbs give a count of 0 and skip the loop. An order of "play" with 30 runs 30 frames,
  // and before each one the player acts, provided that a match is registered.
  for (int frames = verb == "play" ? order[1].get<int>() : 0; frames > 0; --frames) {
    if (InGameManager::Registered()) hands.Act();
    game.RunFrames();
  }
  return nullptr;
}

// At the end of the input the line stays empty. It has to parse to no value, as that is what ends
// the loop in `Play`.
std::optional<Json> NextOrder() {
  std::string line;
  std::getline(std::cin, line);
  return ParseJson(line);
}

void Play() {
  // The first line is no order: it holds the player's seed, port, name, moxtarId and itemId.
  const Json player = NextOrder().value();
  GameDriver game(OptionsFor(player));
  MakeProfile(player);
  game.Open("OutGame");
  ScriptedPlayer hands(player["seed"].get<uint64_t>());
  while (const std::optional<Json> order = NextOrder()) {
    // Takes in what the other clients have done since the last turn, so that the order is carried
    // out on the current state.
    TurnSocket::Exchange();
    const Json answer = Obey(*order, game, hands);
    // Waits until the peer has passed on what this order sent, so that a client whose turn comes
    // next can receive it.
    TurnSocket::Exchange();
    if (const auto failures = game.TakeFailures(); !failures.empty()) throw std::runtime_error(failures.front());
    // The flush matters: the other end waits for this line before it goes on.
    std::cout << WriteJson({answer, State()}) << std::endl;
  }
}

}  // namespace
}  // namespace qb

int main() {
  try {
    qb::Play();
    // True becomes 1, so a failed expectation that threw nothing still makes the process fail.
    return testing::Test::HasFailure();
  } catch (const std::exception& failure) {
    std::cerr << "test_client: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
