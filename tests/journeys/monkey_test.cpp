// Taps, drags, typing and back keys without a plan, across every screen.
#include "engine/ui/input_field.h"
#include "engine/world/screen.h"
#include "errands.h"
#include "game/profile/player_data_manager.h"
#include "mangler.h"
#include "seed.h"
#include "support/match_fixture.h"
#include "support/room_peer.h"

namespace qb {
namespace {

constexpr int GESTURES = 800;
constexpr float LONGEST_PLAY = 9;  // seconds of a match
constexpr int PRIZED_MOXTAR = 7;
const std::string TYPED[] = {"", "Bo", "10001", "100001", "500000", "<b>{0}\"\\", "バナナ🍌", std::string(300, 'W')};

PlayerDataManager& Profile() { return *PlayerDataManager::Instance(); }

// Keeps a reference to the driver, which must outlive it. Its own stream makes the choices, so a
// seed decides the gestures.
class Monkey {
 public:
  Monkey(GameDriver& game, uint64_t seed) : game(game), whim(seed) {}

  void Act() {
    // Of sixteen draws four go to the back key and blind gestures, and the other twelve to a
    // control that can be reached.
    switch (whim.Below(16)) {
      case 0: game.HitKey(Key::Back); break;
      case 1: game.TapAt(Anywhere()); break;
      case 2: Swipe(); break;
      case 3: TapTwoAtOnce(); break;
      default: UseAControl();
    }
    // Two times in three no frame is run here, so the next gesture follows at once.
    game.RunFrames(whim.OnceIn(3) ? whim.Below(30) : 0);
  }

 private:
  Vec2 Anywhere() { return Vec2(whim.Below(1000), whim.Below(1000)) / 1000.0f * Screen::Size(); }

  void Swipe() {
    const Vec2 from = Anywhere();
    game.PressAt(from);
    // Move is given the way from the pressed point, so the swipe ends at a second random place.
    game.Move(Anywhere() - from);
    game.Release();
  }

  // Both fingers come up in the same frame.
  void TapTwoAtOnce() {
    const std::vector<Ref<ui::Box>> controls = ReachableControls();
    if (controls.empty()) return;
    // Both points are settled before a finger goes down, since the first press may change the
    // screen. The two picks can be the same control.
    const Vec2 points[] = {game.Reach(*whim.Pick(controls)), game.Reach(*whim.Pick(controls))};
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
      for (const int finger : {0, 1}) Input::PushPointer({kind, finger, points[finger]});
      game.RunFrames();
    }
  }

  // It is curious: it prefers what it has used least.
  void UseAControl() {
    const std::vector<Ref<ui::Box>> controls = ReachableControls();
    if (controls.empty()) return game.RunSeconds(0.3f);
    // A path not seen before starts at 0, and a control that is built anew under the same path
    // keeps its count.
    const auto uses = [this](const Ref<ui::Box>& control) -> int& { return taps[control->GetNode().Path()]; };
    // Of three random picks the least used wins: with 4, 0 and 2 uses it is the second. Chance
    // stays in play, so much used controls still get their turn.
    const Ref<ui::Box> control = std::min({whim.Pick(controls), whim.Pick(controls), whim.Pick(controls)},
                                          [&](const auto& one, const auto& other) { return uses(one) < uses(other); });
    ++uses(control);
    Log::Info("the monkey taps {}", control->GetNode().Path());
    // Asked before the tap, which may take the control off the screen.
    const bool isField = static_cast<bool>(control->GetNode().Get<ui::InputField>());
    game.Tap(*control);
    if (isField) Input::PushTyping({TypingEvent::Kind::Text, whim.Pick(TYPED)});
  }

  GameDriver& game;
  Mangler whim;
  std::map<std::string, int> taps;  // by path
};

void SkipTheMiddleOfAMatch() {
  const Ref<InGameManager> match = InGameManager::Registered();
  // Jumps to one second before the end: with a gameTime of 140, a count of 9.1 becomes 139. The
  // max keeps a count of 139.5 from being set back.
  if (match && match->countTime > LONGEST_PLAY) match->countTime = std::max(match->countTime, match->gameTime - 1);
}

// Without any server, and with one.
class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverTrapped) {
  RoomPeer peer({.startsWith = 1});
  peer.web.ScriptFailure("getMigrateId");  // Moving to another device is meant to wipe the profile.
  GameDriver::Options options{.seed = JourneySeed(GetParam()), .frameRate = 30};
  // An even parameter plays without the peer, an odd one with it.
  GameDriver game(GetParam() % 2 == 0 ? options : peer.Attach(options));
  Profile().AddAvatarId(PRIZED_MOXTAR);
  Profile().IncrementCoin(500'000);
  Profile().IncrementStone(5'000);
  const std::string playerId = Profile().GetPlayerGuid();
  game.Open("OutGame");

  Monkey monkey(game, JourneySeed(GetParam()));
  for (int gesture = 0; gesture < GESTURES; ++gesture) {
    monkey.Act();
    SkipTheMiddleOfAMatch();
    // A gesture can make the game quit; it is then started again and the monkey carries on with
    // its counts.
    if (!World::Current().IsQuitRequested()) continue;
    game.Restart();
    game.Open("OutGame");
  }
  FindWayHome(game);

  // The checks come after one more restart, so they see the profile that outlives the process of
  // playing.
  game.Restart();
  EXPECT_EQ(Profile().GetPlayerGuid(), playerId);
  EXPECT_TRUE(Contains(Profile().GetHoltAvatarId(), PRIZED_MOXTAR));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(0, 2));

}  // namespace
}  // namespace qb
