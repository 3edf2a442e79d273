// The soak's watch names a unit planted in each way of being stuck, and leaves alone one that stands for a reason.
#include "soak/unit_watch.h"

#include "engine/nav/nav_agent.h"
#include "game/remote/field.h"

namespace qb {
namespace {

using testing::HasSubstr;

constexpr Vec3 FAR_OFF{60, 0, 60};     // out of sight of the survivor at the origin
constexpr int FRAMES_PER_SECOND = 60;  // the driver's

// What the watch says within `seconds`, or nothing.
std::string Watch(Field& field, float seconds, const std::function<void()>& eachFrame = {}) {
  // Each call starts with a new watch and so an empty history: no seconds held or metres walked
  // carry over from an earlier call.
  UnitWatch watch;
  try {
    // 25 s make 1500 frames. `eachFrame` comes between the frame and the check, so the watch sees
    // its changes at once and the game acts on them in the next frame.
    for (float frame = 0; frame < seconds * FRAMES_PER_SECOND; ++frame) {
      field.game.RunFrames();
      if (eachFrame) eachFrame();
      watch.Check();
    }
  } catch (const std::runtime_error& trouble) {
    return trouble.what();
  }
  return "";
}

TEST(UnitWatch, NamesEveryWayOfBeingStuck) {
  // `eachFrame` may be empty, and `named` need only be a part of what the watch says. `role` goes
  // to the `Field`: the case that adds a survivor takes Hunter, the others keep Survivor.
  struct Case {
    const char* plant;
    std::function<void(Field&)> setUp;
    std::function<void(Field&)> eachFrame;
    const char* named;
    float seconds = 25;  // that it is watched
    Field::Role role = Field::Role::Survivor;
  };
  // Counts on the added hunter being the last of the match's players, so a case that uses it adds
  // one unit only.
  const auto hunter = [](Field& field) -> EnemyCubeController& {
    return *field.Match().playerDatas.Values().back()->enemyCubeController;
  };
  const Case cases[] = {
      {"on a path that it cannot walk", [](Field& field) { Field::Command(field.AddHunter(FAR_OFF)); },
       [&](Field& field) { hunter(field).agent->speed = 0.01f; }, "computer hunter \"101\" is stuck at"},
      {"without a path, with nowhere else to go",
       [](Field& field) {
         // The only escape point is where the hunter already stands.
         field.SetEscapePoints({FAR_OFF});
         Field::Command(field.AddHunter(FAR_OFF));
       },
       {},
       "computer hunter \"101\" is stuck at"},
      {"going to and fro between two points",
       [](Field& field) {
         // The points are 2.5 m apart: the hunter does walk, but never leaves the few metres that
         // count as stuck.
         field.SetEscapePoints({FAR_OFF, FAR_OFF + Vec3(2.5f, 0, 0)});
         Field::Command(field.AddHunter(FAR_OFF));
       },
       {},
       "stuck, going back and forth"},
      {"pacing in a small circle",
       [](Field& field) {
         // 8 m is too wide to count as stuck, and four legs make 32 m, over the 30 m that pacing
         // takes, in a circle too small for them.
         field.SetEscapePoints({FAR_OFF, FAR_OFF + Vec3(8, 0, 0)});
         Field::Command(field.AddHunter(FAR_OFF));
       },
       {},
       "computer hunter \"101\" is pacing, "},
      {"turning back often, wider than the small circle",
       [](Field& field) {
         // At speed 12 the hunter can walk 240 m in 20 s, about 17 legs of 14 m, so the number of
         // its turns gives it away and not the size of the circle.
         field.SetEscapePoints({FAR_OFF, FAR_OFF + Vec3(14, 0, 0)});
         Field::Command(field.AddHunter(FAR_OFF));
       },
       [&](Field& field) { hunter(field).agent->speed = 12; }, "m walked in 20 s within 13"},
      {"a careful survivor short of the escape point that it chose",
       [](Field& field) {
         field.SetEscapePoints({FAR_OFF + Vec3(50, 0, 0)});  // beyond the ground's edge
         Field::Command(field.AddSurvivor(FAR_OFF, 1));
       },
       {},
       "computer survivor",
       25,
       Field::Role::Hunter},
      {"stunned with no end, while the buff gauge fills again",
       [](Field& field) { Field::Command(field.AddHunter(FAR_OFF)).isStun = true; },
       [&](Field& field) {
         // A frame lasts about 0.017 s, so this window of 0.02 s catches one or two of them. The
         // gauge fills in the middle of the stun, which must not start the count of held seconds
         // again.
         if (field.Match().countTime > 4 && field.Match().countTime < 4.02f) hunter(field).buffIndicatorValue = 1;
       },
       "frozen by a stun", 12},
      {"following the room nowhere",
       [](Field& field) {
         EnemyCubeController& remote = field.AddHunter(FAR_OFF);
         // With a rate of 0 the unit never nears the place 20 m away that the room gives it. It is
         // not put under `Command`, so it stays a remote one.
         remote.m_LerpRate = 0;
         remote.SetTransformData(FAR_OFF + Vec3(20, 0, 0), {});
       },
       {},
       "remote hunter \"101\" is stuck at"},
      {"beyond the ground",
       [](Field& field) {
         field.Local().GetNode().SetPosition({150, 0, 150});
       },
       {},
       "is without ground"},
  };
  for (const Case& one : cases) {
    Field field(one.role);
    one.setUp(field);
    const auto eachFrame = [&] {
      // Calling an empty `std::function` throws, and several cases leave theirs empty.
      if (one.eachFrame) one.eachFrame(field);
    };
    // When the watch finds nothing, the text is empty and the match fails. The other cases still
    // run, and `plant` tells which one failed.
    EXPECT_THAT(Watch(field, one.seconds, eachFrame), HasSubstr(one.named)) << one.plant;
  }
}

// One trip there and back walks as far as pacing does, and ends as near where it began.
TEST(UnitWatch, LeavesAloneATripThereAndBack) {
  Field field(Field::Role::Survivor);
  // 16 m there and 16 m back make 32 m, more than pacing needs, but with a single turn.
  constexpr Vec3 THERE = FAR_OFF + Vec3(16, 0, 0);
  field.SetEscapePoints({THERE});
  EnemyCubeController& hunter = Field::Command(field.AddHunter(FAR_OFF));
  NavAgent& agent = *hunter.agent;
  bool hasBeenThere = false;
  const auto goBackThenAmble = [&] {
    hasBeenThere = hasBeenThere || Length(Flat(hunter.Position() - THERE)) < 1;
    if (!hasBeenThere) return;
    // The low speed also serves as the memory of having come back: without it, the hunter would be
    // sent home again as soon as it was 1 m away.
    const bool isBack = Length(Flat(hunter.Position() - FAR_OFF)) < 1 || agent.speed < 1;
    if (isBack) agent.speed = 0.5f;
    // Set after every frame, to override where the hunter would go by itself. Ambling at 0.5 it
    // walks 10 m in 20 s, too little for pacing, yet it keeps getting away and so is not stuck.
    agent.SetDestination(isBack ? FAR_OFF + Vec3(0, 0, -40) : FAR_OFF);
  };
  EXPECT_EQ(Watch(field, 40, goBackThenAmble), "");
  // Silence proves nothing unless the way back was walked; the low speed shows that it was.
  EXPECT_LT(agent.speed, 1) << "it did not come back";
}

// A computer survivor that keeps to the escape point that it finds safest stands there for a reason.
TEST(UnitWatch, LeavesAloneAUnitThatStandsForAReason) {
  Field field(Field::Role::Hunter);
  field.SetEscapePoints({FAR_OFF});
  EnemyCubeController& survivor = Field::Command(field.AddSurvivor(FAR_OFF, 1));
  EXPECT_EQ(Watch(field, 20), "");
  // Silence alone could have another cause, so the reason itself is compared too.
  EXPECT_STREQ(UnitWatch::ReasonToStand(survivor.playerData),
               "a careful survivor keeps to the escape point that it finds safest");
}

}  // namespace
}  // namespace qb
