/*
 * Builds the seats of the waiting room and the scene that picks out the survivor. Two rows with
 * the same layout lie on each other: plates with a question mark, then the hidden player cards,
 * whose controllers the room collects in seat order. BuildSelection adds a target area with the
 * light, the fist and the stars, and a clip that moves parts by name. It runs after the seats are
 * made, because the swap at the blow is given their controllers.
 */
#include "engine/anim/effect.h"
#include "engine/audio/audio_source.h"
#include "game/core/define.h"
#include "game/panels/waiting/matching_icon_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/waiting_room.h"
#include "scenes/panels/rank_emblem.h"

namespace qb {
namespace {

const Vec2 SEAT_SIZE{480, 680};
const Vec2 SEATS_PLACE{0, 14};
constexpr float SEAT_PITCH = 512;
constexpr float SEATS_WIDTH = SEAT_PITCH * Define::MAX_GAME_PLAYER;

// The selection, in seconds. Its sound has the chime at the moment of the blow.
constexpr float ROULETTE_END = 1.6f;
constexpr float BLOW = 2;
constexpr float SELECTION_END = 3.4f;
// With four seats, 13 hops are three rounds and one seat more, so the light would start one seat
// before the survivor's.
constexpr float ROULETTE_HOPS = 13;

ui::Stack& SeatRow(ui::Box& panel, std::string name) {
  // The row ends with its last seat and has no gap after it: four seats would give 2048 - 32 =
  // 2016.
  const float gap = SEAT_PITCH - SEAT_SIZE.x;
  return Row(panel, std::move(name))
      .At(SEATS_PLACE)
      .Sized({SEATS_WIDTH - gap, SEAT_SIZE.y})
      .Gap(gap)
      .Align(Anchor::Left);
}

void EmptySeat(ui::Box& row, int index) {
  auto& seat = Plate(row, "Empty", palette::NIGHT.WithAlpha(0.35f)).Sized(SEAT_SIZE);
  auto& mark = PlainText(seat, "Mark", "?", {220, colors::WHITE.WithAlpha(0.3f)});
  // The index shifts the bobbing, so that the marks do not all move in step.
  mark.With(Bob(18, 1.4f, 0.2f * static_cast<float>(index)));
}

void BuildPortrait(ui::Box& card, MatchingIconController& seat, int index) {
  // The lowest 196 stay free for the texts that SeatIcon adds: from the bottom, the title takes 28
  // to 112 and the name 112 to 188.
  auto& stage = Plate(card, "Stage", palette::CORAL).Fill({18, 18, 18, 196});
  auto& mark = Plate(stage, "Survivor", palette::SKY).Fill().Hidden();
  Sunburst(mark, "Rays", 440, palette::CREAM);
  Badge(mark, "Role", "MATCHING_SURVIVOR", palette::TEAL).At(Anchor::Top, {0, 66}).Scaled(1.4f).With(PopIn());
  seat.survivorMark = mark;
  Disc(stage, "Halo", 380, colors::WHITE.WithAlpha(0.22f));
  seat.icon = Icon(stage, "Portrait", "", 420).With(Bob(7, 1.8f, 0.4f * static_cast<float>(index)));

  RankEmblem(stage, "Emblem", seat.rankEmblemController, 156).At(Anchor::BottomLeft, {-14, -14});
  seat.guidText = Text(stage, "Id", "", styles::CAPTION).FontSize(32).At(Anchor::BottomRight, {-16, 10});
  seat.partyIcon = Icon(stage, "Party", "people", 84).At(Anchor::TopRight, {-10, -10}).Hidden();
  seat.roomMasterIcon = Icon(stage, "Master", "crown", 120).At(Anchor::TopLeft, {-20, 44}).Turned(16).Hidden();
}

MatchingIconController& SeatIcon(ui::Box& row, int index) {
  auto& card = Card(row, "Seat" + std::to_string(index), palette::CREAM).Sized(SEAT_SIZE).Hidden().With(PopIn());
  auto& seat = card.Attach<MatchingIconController>();
  BuildPortrait(card, seat, index);
  seat.userNameText = Text(card, "Name", "", styles::STRONG).Dock(Anchor::Bottom, 76, {28, 112});
  seat.titleText = Text(card, "Title", "", styles::NOTE).Wrapped().Dock(Anchor::Bottom, 84, {28, 28});
  seat.arrow = Icon(card, "Arrow", "arrow_down", 90).At(Anchor::Top, {0, 76}).Hidden().With(Bob());
  return seat;
}

// Puts the light that many seats before the survivor's, where its parent stands.
void HopRoulette(Node& light, float hopsLeft) {
  const float survivorX = light.Parent()->Position().x;
  // Rounding up makes the light jump from seat to seat and reach the survivor's only at zero hops.
  // Repeat wraps it around the row, which needs survivorX measured from the row's middle. With
  // four seats, survivorX at 256 and 2.3 hops left, 256 + 1024 - 1536 = -256 wraps to 1792, so x
  // is 768: three seats back, past the left end.
  const float x = Repeat(survivorX + SEATS_WIDTH / 2 - std::ceil(hopsLeft) * SEAT_PITCH, SEATS_WIDTH) - SEATS_WIDTH / 2;
  // The light is a child of the target, so its place is given relative to that.
  light.SetLocalPosition({x - survivorX, 0, 0});
}

// A light runs over the seats and stops on one. A fist comes down on it, and knocks the survivor out of the hunter.
Clip Selection(Ref<AudioSource> sound, Ref<ParticleEmitter> stars) {
  // The fist starts down at 1.6, lands at 2, rests until 2.2 and is gone at 2.6. The light goes
  // out as it lands.
  const Vec3 above(0, 1300, 0), rest(0);
  return Clip(SELECTION_END)
      .Call(0, [sound] { sound->Play(); })
      .Show("Question", 0)
      .Show("Light", 0, BLOW)
      .Drive("Light", HopRoulette, {{0, ROULETTE_HOPS}, {ROULETTE_END, 0, Ease::Out}})
      .Show("Fist", ROULETTE_END, BLOW + 0.6f)
      .Move("Fist",
            {{ROULETTE_END, above}, {BLOW, rest, Ease::In}, {BLOW + 0.2f, rest}, {BLOW + 0.6f, above, Ease::In}})
      .Move("Seats", {{BLOW, rest}, {BLOW + 0.04f, {0, -40, 0}}, {BLOW + 0.6f, rest, Ease::OutElastic}})
      .Call(BLOW, [stars] { stars->Play(); });
}

void BuildSelection(ui::Box& panel, MatchingInfoPanelManager& room) {
  auto& target = Area(panel, "Target", SEAT_SIZE).At(SEATS_PLACE);
  room.fistContainer = target;
  // Twelve units larger than a seat, so the frame stands out by 6 on each side.
  Highlight(Area(target, "Light", SEAT_SIZE + 12.f).Hidden(), "Frame").BorderScale(1.6f);
  room.targetArrowIcon = Icon(target, "Arrow", "arrow_down", 120).At(Anchor::Top, {0, 100}).Hidden().With(Bob());
  auto& fist = Area(target, "Fist", {0, 0}).At({0, 330}).Hidden();
  Icon(fist, "Picture", "Sprites/Hud/punch", 480).Turned(-120);
  auto& stars = AddEffect(Area(target, "Blow", {0, 0}).At({0, 100}).GetNode(), "Particles/Interface/Reveal");

  auto& swap = panel.Attach<ChangeMatcghingIconControllerOnTimeLine>();
  swap.matchingIconControllers = room.matchingIcons;
  // Control gets BLOW as well, so the swap falls on the moment the fist lands.
  room.timelinePlayer = panel.Attach<Timeline>(Selection(room.audioSource, stars)).Control(swap, BLOW);
}

}  // namespace

void BuildWaitingSeats(ui::Box& panel, MatchingInfoPanelManager& room) {
  auto& places = SeatRow(panel, "Places");
  auto& seats = SeatRow(panel, "Seats");
  for (int index = 0; index < Define::MAX_GAME_PLAYER; ++index) {
    EmptySeat(places, index);
    room.matchingIcons.emplace_back(SeatIcon(seats, index));
  }
  BuildSelection(panel, room);
}

}  // namespace qb
