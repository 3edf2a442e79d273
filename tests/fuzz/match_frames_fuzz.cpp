// libFuzzer target: frames from the room, into a running match. Built twice: into an offline match that this client
// commands, and, with ONLINE_MATCH, into a match through a stand-in room server on loopback.
//
// An input is up to eight frames, each after a two-byte length. They are handed to the dispatch as one batch, then one
// frame of the game runs. A finding is a crash, a hang, any caught failure but an undecodable frame, a clock that a
// frame moves past the match's end, a match that a batch ends without an event that may end it, a survivor's win
// whose last treasure the room's frames freed, or a profile that changes before the result. Where a frame's text is
// "me", the local player's sender id takes its place.
#include <memory>
#include <set>

#include "engine/base/lists.h"
#include "frame_seeds.h"
#include "fuzz_support.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/net/wire/codec.h"
#include "game/profile/player_data_manager.h"
#include "support/match_fixture.h"
#include "support/online_match.h"

namespace qb {
namespace {

using namespace MessagePackObjects;

constexpr size_t MOST_FRAMES = 8;
constexpr int INPUTS_PER_MATCH = 3000;     // then a fresh match, so that traps and copies do not pile up
constexpr float SECONDS_LEFT_TO_END = 15;  // a match this near its end is replaced before its clock ends it
constexpr int SYNC_EVERY = 300;            // inputs, of a frame each: 5 s, which keeps the room-silence check quiet
constexpr char ME[] = "me";
constexpr float MOST_FRAME_SECONDS = 1.0f / 3;

#ifdef ONLINE_MATCH
constexpr bool IS_ONLINE = true;
const std::array<std::string, 3> OTHERS = {"11", "12", "13"};
#else
constexpr bool IS_ONLINE = false;
const std::array<std::string, 3> OTHERS = {"1", "2", "3"};
#endif

// Events whose frame may end a running match: by the room's word, or by a catch or finish that a peer announces. A
// time-out pays nothing, and may come from a clock set back long before, so it is no finding. The offline switch
// ("disconnected") hands the match to this client, but ends it only for what this client saw itself.
const std::set<std::string> ENDING_EVENTS = {"time_up", "end_game", "technical_finish", "sync_timer"};

// ---- The match

class Arena {
 public:
  explicit Arena(bool isSurvivor) {
#ifdef ONLINE_MATCH
    online = std::make_unique<OnlineMatch>(RoomPeer::Options{.startsWith = 0}, GameDriver::Options{.isWatched = false});
    fuzz::Quiet();
    online->Play(isSurvivor ? "" : OTHERS[0]);
#else
    offline = std::make_unique<OfflineMatch>(
        MatchSetup{.role = isSurvivor ? MatchSetup::Role::Survivor : MatchSetup::Role::Hunter},
        GameDriver::Options{.isWatched = false});
    fuzz::Quiet();
#endif
  }

  GameDriver& Game() {
#ifdef ONLINE_MATCH
    return online->game;
#else
    return *offline;
#endif
  }

  bool IsWorthGoingOn() const {
    const InGameManager& match = MatchView::Match();
    return inputs < INPUTS_PER_MATCH && match.IsStartGameEscaper() && !match.isEndGame &&
           match.countTime < match.gameTime - SECONDS_LEFT_TO_END &&
           (!IS_ONLINE || match.roomSocketController->IsOpened());
  }

  // A room keeps the clock in step; without it the room-silence check would take every match offline.
  void KeepInStep() {
    InGameManager& match = MatchView::Match();
    if (!IS_ONLINE || inputs % SYNC_EVERY != 0) return;
    const Bytes body = wire::Encode(TruncateToInt(match.countTime));
    match.roomSocketController->OnBinaryMessage({wire::Encode(CommonMessageBody{"", "sync_timer", body, "room"})});
  }

  // The treasures that dispatched frames freed in this match, and whether the last one went so: then only a
  // "technical_finish" may end it, never this client's own survivor.
  void NoteFreedByRoom(int standingBefore, int standingAfter) {
    freedByRoom += standingBefore - standingAfter;
    if (standingAfter == 0 && standingBefore > 0) isLastFreedByRoom = true;
  }

  int inputs = 0;
  int freedByRoom = 0;
  bool isLastFreedByRoom = false;

 private:
#ifdef ONLINE_MATCH
  std::unique_ptr<OnlineMatch> online;
#else
  std::unique_ptr<OfflineMatch> offline;
#endif
};

// Left standing at exit: the engine's singletons go first.
Arena& ReadyArena() {
  static Arena* arena = nullptr;
  static int matches = 0;
  if (!arena || !arena->IsWorthGoingOn()) {
    delete arena;
    arena = new Arena(++matches % 2 == 0);
  }
  return *arena;
}

// ---- The frames

// Writes `replacement` over every `text` in `bytes`; says whether there was one.
bool Replace(Bytes& bytes, const Bytes& text, const Bytes& replacement) {
  bool isFound = false;
  for (auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end()); at != bytes.end();
       at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end())) {
    const auto offset = at - bytes.begin();
    bytes.erase(at, at + std::ssize(text));
    bytes.insert(bytes.begin() + offset, replacement.begin(), replacement.end());
    isFound = true;
  }
  return isFound;
}

// Writes the local sender id over a text "me" in the envelope and its body. Any other frame goes as it came.
Bytes WithLocalSender(const std::vector<uint8_t>& frame, const std::string& local) {
  const Bytes raw(frame.begin(), frame.end());
  try {
    auto envelope = wire::Decode<CommonMessageBody>(raw);
    bool isChanged = envelope.SenderId == ME;
    if (isChanged) envelope.SenderId = local;
    if (envelope.Paramator && Replace(*envelope.Paramator, wire::Encode(std::string(ME)), wire::Encode(local)))
      isChanged = true;
    return isChanged ? wire::Encode(envelope) : raw;
  } catch (const wire::DecodeError&) {
    return raw;  // the dispatch decodes it again, and drops it
  }
}

std::string EventOf(const Bytes& frame) {
  try {
    return wire::Decode<CommonMessageBody>(frame).Event;
  } catch (const wire::DecodeError&) {
    return "";
  }
}

// ---- What must hold

struct Look {
  bool isRunning;
  float countTime;
  int coins;
  int stones;
  size_t avatars;
  int standing;  // treasures not yet freed
};

Look LookNow() {
  const InGameManager& match = MatchView::Match();
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  return {match.IsStartGameEscaper() && !match.isEndGame,
          match.countTime,
          profile.GetHoldCoin(),
          profile.GetHoldStone(),
          profile.GetHoltAvatarId().size(),
          static_cast<int>(match.gameStageController->GetNonReleaseTreasureIds().size())};
}

// Whether this client moves the unit: its own, or a computer player that it commands.
bool IsMovedHere(const Seat& seat) {
  const InGameManager& match = MatchView::Match();
  return seat && (seat == match.myUnit || (seat->isAI && match.isEnemyAICommander));
}

// An end that this client saw itself: its own hunters' catch, or its own survivor's last treasure.
bool IsEndSeenHere(const Arena& arena) {
  const InGameManager& match = MatchView::Match();
  if (match.isMoxtarWin) return IsMovedHere(match.FindSeat(match.getterSenderId));
  if (match.isTechnicalWin) return !arena.isLastFreedByRoom && IsMovedHere(match.humanUnit);
  return false;
}

void Check(const Arena& arena, const Look& before, const std::vector<std::string>& events, const char* when) {
  const InGameManager& match = MatchView::Match();
  const Look now = LookNow();
  if (now.countTime > std::max(before.countTime, match.gameTime) + MOST_FRAME_SECONDS)
    fuzz::Finding(fmt::format("{}: the clock went to {} s of {}", when, now.countTime, match.gameTime));
  if (before.isRunning && !now.isRunning && match.isEndGame && !IsEndSeenHere(arena) &&
      std::ranges::none_of(events, [](const std::string& event) { return ENDING_EVENTS.contains(event); })) {
    fuzz::Finding(
        fmt::format("{}: the match ended, though no frame may end it (caught {}, timed out {}, freed {}, "
                    "{} of them by the room, at {} s)",
                    when, match.isMoxtarWin, !match.isEndGame, match.isTechnicalWin, arena.freedByRoom, now.countTime));
  }
  if (now.coins != before.coins || now.stones != before.stones || now.avatars != before.avatars)
    fuzz::Finding(fmt::format("{}: the profile was paid during the match", when));
}

}  // namespace
}  // namespace qb

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qb::fuzz::WriteSeedsIfAsked([] { return qb::fuzz::FrameSeeds(qb::OTHERS); });
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Now and then a telling number in a frame's body; otherwise libFuzzer's own mutations.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (seed % 2 == 0) {
    if (const size_t mutated = qb::fuzz::MutateNumberInFrames(data, size, maxSize, seed / 2)) return mutated;
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qb;
  static const auto* failures = new fuzz::FailureCheck([] { return fuzz::IsInFlight<wire::DecodeError>(); });
  (void)failures;
  Arena& arena = ReadyArena();
  ++arena.inputs;
  arena.KeepInStep();

  const std::string local = MatchView::Match().myUnit->senderId;
  std::vector<Bytes> frames;
  std::vector<std::string> events;
  for (const auto& piece : fuzz::Pieces({data, size}, MOST_FRAMES)) {
    frames.push_back(WithLocalSender(piece, local));
    events.push_back(EventOf(frames.back()));
  }

  const Look before = LookNow();
  MatchView::Room().OnBinaryMessage(frames);
  arena.NoteFreedByRoom(before.standing, LookNow().standing);
  Check(arena, before, events, "in the dispatch");
  arena.Game().RunFrames(1);
  Check(arena, before, events, "in the next frame");
  arena.Game().TakeFailures();
  return 0;
}
