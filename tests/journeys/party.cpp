/*
 * Drives several game processes in lockstep and checks that they tell the same story. A round
 * gives every player a turn through Order, which waits for the reply, then moves the room's clock
 * and compares the states that came back. The waiting functions are built on rounds, so time
 * passes for the whole party and limits are in game time. Compare measures the others against the
 * first player, who also answers for the match's length and winner.
 */
#include "party.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/base/lists.h"
#include "seed.h"

namespace qb {
namespace {

constexpr int ROUNDS_A_SECOND = 10;
// 60 frames a second over 10 rounds makes 6 frames a turn.
constexpr int FRAMES_A_TURN = 60 / ROUNDS_A_SECOND;
constexpr int LONGEST_DISPUTE = ROUNDS_A_SECOND;
constexpr float PLACE_TOLERANCE = 15;  // A unit that is far from the survivor reports seldom.

constexpr const char* NAMES[] = {"Ada", "Bo", "Cleo", "Dov"};

}  // namespace

Party::Player::Player(Party& party, const Json& description) : party(party) {
  // The first line a client reads describes its player; later lines are orders.
  process.WriteLine(WriteJson(description));
}

Json Party::Player::Order(const Json& order) {
  process.WriteLine(WriteJson(order));
  // A reply is a pair: the answer, then the player's new state. Every order thus refreshes what
  // the state getters return, even a mere question.
  Json reply = ParseJsonOrThrow(process.ReadLine());
  state = std::move(reply[1]);
  return reply[0];
}

void Party::Player::WaitFor(const std::string& path) {
  SCOPED_TRACE(path);
  party.RunUntil([&] { return CanReach(path); }, 30);
}

void Party::Player::Tap(const std::string& path) {
  WaitFor(path);
  Order({"tap", path});
}

void Party::Player::Type(const std::string& path, const std::string& typed) {
  WaitFor(path);
  Order({"type", path, typed});
}

Party::~Party() {
  for (Player& player : players) EXPECT_EQ(player.process.Wait(), 0);
}

Party::Player& Party::Add(Choices choices) {
  // Numbers aren't given out again after a Drop, so seeds stay distinct; the four names limit how
  // many can be added.
  const int number = playersMade++;
  return players.emplace_back(*this, Json{{"port", peer.Port()},
                                          {"seed", JourneySeed(number)},
                                          {"name", At(NAMES, number)},
                                          {"moxtarId", choices.moxtarId},
                                          {"itemId", choices.itemId}});
}

void Party::Drop(Player& player) {
  const std::string senderId = player.SenderId();
  player.process.Wait();
  // Compares addresses, to remove this very player. The caller's reference is dead from here on.
  players.remove_if([&](const Player& each) { return &each == &player; });
  if (!Eventually([&] { return !Contains(peer.Members(), senderId); })) throw std::runtime_error("nobody left");
}

void Party::RunSeconds(float seconds) {
  for (int round = 0; round < RoundToInt(seconds * ROUNDS_A_SECOND); ++round) RunRound();
}

void Party::RunUntil(const std::function<bool()>& condition, float seconds, int line) {
  // The condition is tried before the first round, so one that already holds costs no time. 5
  // seconds allow 50 rounds.
  for (int left = RoundToInt(seconds * ROUNDS_A_SECOND); !condition(); --left) {
    if (left <= 0) throw std::runtime_error(fmt::format("line {}: still waiting after {} s", line, seconds));
    RunRound();
  }
}

void Party::RunUntilAll(bool (Player::*is)() const, float seconds, int line) {
  RunUntil([&] { return std::ranges::all_of(players, is); }, seconds, line);
}

std::string Party::AwaitWinner(float seconds, int line) {
  RunUntilAll(&Player::IsOver, seconds, line);
  // Eleven rounds, one more than a dispute may last: a disagreement about the winner throws before
  // the first player's answer is taken for everybody's.
  for (int round = 0; round <= LONGEST_DISPUTE; ++round) RunRound();
  return players.front().Fact("winner");
}

void Party::SetSecondsLeft(int seconds) {
  // One round short, because KeepTime adds it and then announces the second. With 25 of 140
  // seconds left this gives 1149, which becomes 1150, and second 115 is sent.
  roundsPlayed = (MatchSeconds() - seconds) * ROUNDS_A_SECOND - 1;
  KeepTime();
}

void Party::RunRound() {
  for (Player& player : players) player.Order({player.isResting ? "rest" : "play", FRAMES_A_TURN});
  KeepTime();
  if (mustAgree) Compare();
}

int Party::MatchSeconds() const { return players.front().Fact("rules").back(); }

void Party::KeepTime() {
  if (!players.front().IsPlaying()) {
    // Between matches the count stays at zero, so the next one starts with a full clock.
    roundsPlayed = 0;
  } else if (++roundsPlayed % ROUNDS_A_SECOND == 0) {
    const int second = roundsPlayed / ROUNDS_A_SECOND;
    second < MatchSeconds() ? peer.Say("", "sync_timer", second) : peer.Say("", "time_up");
  }
}

void Party::NoteDifferences(const Player& one, const Player& other, std::map<std::string, std::string>& differences) {
  if (!one.state.contains("facts") || !other.state.contains("facts")) return;
  if (const Json& facts = one.state["facts"], &others = other.state["facts"]; facts != others) {
    // The diff names each difference by its path, such as "/winner", which serves as the dispute's
    // name from round to round.
    for (const Json& change : Json::diff(facts, others)) differences[change["path"]] = WriteJson(change);
  }
  if (!one.IsPlaying()) return;
  for (const auto& [senderId, place] : one.state["places"].items()) {
    const float gap = Distance(place.get<Vec3>(), other.PlaceOf(senderId));
    if (gap > PLACE_TOLERANCE) differences["the place of " + senderId] = fmt::format("{} apart", gap);
  }
}

void Party::Compare() {
  const Player& first = players.front();
  if (!first.state.contains("facts")) return;
  // Keeps the first word: "trap 3" counts as "trap", and a key without a space is kept whole.
  for (const auto& fact : first.state["facts"].items()) compared.insert(fact.key().substr(0, fact.key().find(' ')));

  std::map<std::string, std::string> differences;
  for (auto other = std::next(players.begin()); other != players.end(); ++other) {
    NoteDifferences(first, *other, differences);
  }
  // A dispute that is settled this round is forgotten, so the counts are of rounds in a row; the
  // eleventh throws.
  std::erase_if(disputes, [&](const auto& dispute) { return !differences.contains(dispute.first); });
  for (const auto& [name, detail] : differences) {
    if (++disputes[name] <= LONGEST_DISPUTE) continue;
    throw std::runtime_error(fmt::format("in round {} the players disagree on {}: {}", roundsPlayed, name, detail));
  }
}

}  // namespace qb
