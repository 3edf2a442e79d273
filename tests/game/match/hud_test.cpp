/*
 * Checks the display of a running match, from clock and cool-downs to map, stamps, name tags and
 * the end screen. A test starts an offline match in a role and phase, calls the HUD manager as
 * play would or taps its widgets, lets game time pass, and reads sprites, colours and visibility
 * back. The manager, the match state and the local player are one shared set, so tests write their
 * fields directly to reach a state quickly. Stamps and the jamming of the map also depend on the
 * phase, so moving the match on is part of several tests.
 */
#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/match/hud/in_game_player_name_controller.h"
#include "game/match/hud/in_game_stamp_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/number_display_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "support/match_fixture.h"

namespace qb {
namespace {

using Role = MatchSetup::Role;
using testing::StartsWith;

// With the computers still, nothing they do can alter the HUD while a test looks at it.
const MatchSetup QUIET_HUNTER{.areComputersStill = true};
const MatchSetup QUIET_SURVIVOR{.role = Role::Survivor, .areComputersStill = true};

InGameUIManager& Hud() { return *InGameUIManager::Instance(); }

// Gives an empty string for an image without a sprite; a widget that is not an image makes the
// cast throw.
std::string SpriteOf(const GameDriver& game, std::string_view path) {
  const std::shared_ptr<Sprite>& sprite = dynamic_cast<ui::Image&>(game.Widget(path)).GetSprite();
  return sprite ? sprite->name : "";
}

// Reads the number as a player sees it: active digits from the first container on, each taken from
// the last letter of its sprite name, so "digit_5" gives 5.
std::string Digits(const NumberDisplayController& display) {
  std::string digits;
  for (const Ref<ui::Image>& image : display.numberImageContainers) {
    if (image->IsActive()) digits += image->GetSprite()->name.back();
  }
  return digits;
}

int StepsUntilUsable(GameDriver& game, const ui::Button& button) {
  int steps = 0;
  // The comma expression adds one step whenever the button is still unusable and then yields
  // false, so that the run goes on. The limit of 30 ends the wait if it never becomes usable.
  game.RunUntil([&] { return button.IsInteractable() || (++steps, false); }, 30);
  return steps;
}

TEST(Hud, EachRoleGetsItsOwnWidgets) {
  for (const Role role : {Role::Hunter, Role::Survivor}) {
    OfflineMatch game({.role = role, .heldItemId = 1, .until = MatchSetup::Phase::Start});
    game.RunSeconds(1);
    const bool isHunter = role == Role::Hunter;
    for (const char* path : {"Attack", "Stamps", "Level"}) EXPECT_EQ(game.IsShown(path), isHunter) << path;
    for (const char* path : {"Minimap", "BananaGauge"}) EXPECT_EQ(game.IsShown(path), !isHunter) << path;
    EXPECT_EQ(Hud().minimapCamera->IsEnabled(), !isHunter);
    EXPECT_FALSE(game.IsShown("WaitingRoom"));
    EXPECT_EQ(SpriteOf(game, "Banner/Number"), "digit_5");

    game.Tap("Item");
    // The tap during the count-down must not use up the item; the same tap after the start does.
    EXPECT_EQ(PlayerDataManager::Instance()->GetHoldItemIds().size(), 1u) << "used during the count-down";
    game.RunUntil([&] { return game.Match().IsStartGameTracker(); });
    game.Tap("Item");
    EXPECT_TRUE(PlayerDataManager::Instance()->GetHoldItemIds().empty());
  }
}

TEST(Hud, TheClockShowsWholeSecondsAndReddensAtEleven) {
  OfflineMatch game(QUIET_SURVIVOR);
  NumberDisplayController& clock = *Hud().numberDisplay;
  // 12 is still white and 11 is the first red value. Values below zero show as 0.
  for (const auto& [seconds, shown, isRed] :
       {std::tuple(150, "150", false), {12, "12", false}, {11, "11", true}, {0, "0", true}, {-3, "0", true}}) {
    Hud().SetGameTimerData(seconds);
    EXPECT_EQ(Digits(clock), shown);
    EXPECT_EQ(clock.numberImageContainers[0]->GetColor() != colors::WHITE, isRed) << seconds;
  }
  // Six digits are more than the display can hold: it falls back to 0 and logs the overflow.
  clock.SetValue(100000);
  EXPECT_EQ(Digits(clock), "0");
  EXPECT_TRUE(game.HasLogged("NumberDisplay DIGIT Over"));
}

TEST(Hud, TheAttackCoolsDownAtItsRate) {
  OfflineMatch game(QUIET_HUNTER);
  // The rate divides the wait: 250 steps at rate 1 become 250 / 2 = 125 at rate 2, with one step
  // of tolerance.
  for (const auto& [rate, steps] : {std::pair(1.f, 250), {2.f, 125}}) {
    Hud().attckCoolTimeDecrementRate = rate;
    Hud().attackButton->clicked();
    Hud().ActiveAttackButton();
    EXPECT_NEAR(StepsUntilUsable(game, *Hud().attackButton), steps, 1);
    EXPECT_EQ(Hud().attackButtonTimer->FillAmount(), 0);
  }
}

TEST(Hud, ASkillThatCoolsDownDuringAStunWaitsForItsEnd) {
  OfflineMatch game(QUIET_HUNTER);
  Hud().OpenSkillButton();
  Hud().isSkillCoolDown = true;
  // Leaves a hundredth of a second to go, so the cool-down surely ends within the half second of
  // stun that follows.
  Hud().skillCoolTimer = 0.01f;
  Hud().InactiveSkillButton(true);
  game.Local().isStun = true;
  game.RunSeconds(0.5f);
  EXPECT_FALSE(Hud().isSkillCoolDown);
  EXPECT_FALSE(Hud().skillButton->IsInteractable());
  EXPECT_TRUE(game.IsShown("Skill/Blocked"));

  // This call frees the button by itself; `isStun` is still set here.
  Hud().ActiveSkillButton();
  EXPECT_TRUE(Hud().skillButton->IsInteractable());
  EXPECT_FALSE(game.IsShown("Skill/Blocked"));
}

TEST(Hud, AFlashOfTheGaugeEndsUnlessItPulses) {
  OfflineMatch game(QUIET_SURVIVOR);
  Hud().BananaIndicatorColorChangeRedOnce();
  EXPECT_EQ(Hud().bananaIndicator->GetColor(), colors::RED);
  game.RunSeconds(0.25f);
  EXPECT_EQ(Hud().bananaIndicator->GetColor(), colors::WHITE);

  game.Local().SetEnabled(false);  // It would call the pulse off.
  Hud().isBuffBananaIndicator = true;
  game.RunSeconds(0.4f);
  // A reset does not stop a running pulse. White would have red and green both at 1, while here
  // red has sunk below 0.6 with green still full.
  Hud().ResetBananaIndicatorColor();
  EXPECT_LT(Hud().bananaIndicator->GetColor().r, 0.6f);
  EXPECT_EQ(Hud().bananaIndicator->GetColor().g, 1);
}

TEST(Hud, BananasLightUpToTheCountAndGoOutAtTheTopLevel) {
  OfflineMatch game(QUIET_HUNTER);
  // Counts the active images named "Eaten", which lie over the banana icons.
  const auto lit = [] {
    return std::ranges::count_if(Hud().bananaIconGroup->GetAllInChildren<ui::Image>(), [](const auto& image) {
      return image->GetNode().Name() == "Eaten" && image->IsActive();
    });
  };
  Hud().SetValueMoxtarBananaCounter(3, false, false);
  EXPECT_EQ(lit(), 3);
  Hud().SetValueMoxtarBananaCounter(5, true, false);
  EXPECT_EQ(lit(), 5);
  // The count is the same 5 as before; the last argument alone puts the lights out.
  Hud().SetValueMoxtarBananaCounter(5, true, true);
  EXPECT_EQ(lit(), 0);
}

TEST(Hud, AFreedTreasureIsTickedOffAndOnlyHuntersGetTheCutIn) {
  for (const MatchSetup& setup : {QUIET_HUNTER, QUIET_SURVIVOR}) {
    OfflineMatch game(setup);
    // Indices without a treasure are ignored and bring no cut-in.
    for (const int unknown : {-1, 5}) Hud().ChangeTreasureIcon(unknown);
    EXPECT_FALSE(game.IsShown("LostTreasure"));
    // The index is used in the widget names as it stands: 2 ticks off Gem2, hides Marker2 and
    // leaves Gem1 alone.
    Hud().ChangeTreasureIcon(2);
    EXPECT_TRUE(game.IsShown("Gem2/Freed"));
    EXPECT_FALSE(game.IsShown("Gem1/Freed"));
    EXPECT_FALSE(game.Widget("Marker2").IsActive());
    EXPECT_EQ(game.IsShown("LostTreasure"), setup.role == Role::Hunter);
    game.RunSeconds(3);
    EXPECT_FALSE(game.IsShown("LostTreasure/Band"));
  }
}

TEST(Hud, TheMapIsJammedOnlyDuringPlayAndSurvivesAQuickReopening) {
  OfflineMatch game({.role = Role::Survivor, .stageId = 3, .areComputersStill = true});
  Hud().StartJammingMap();
  EXPECT_TRUE(game.IsShown("Jamming/Square"));
  EXPECT_FALSE(Hud().minimapCamera->IsEnabled());
  Hud().EndJammingMap();
  EXPECT_TRUE(game.IsShown("Minimap/Units"));

  // Reopens three frames into the closing animation. A full scale one second later shows that the
  // closing did not run on and hide the map again.
  Hud().CloseMinimapWithAnimation();
  game.RunFrames(3);
  Hud().OpenMinimapWithAnimation();
  game.RunSeconds(1);
  EXPECT_TRUE(game.IsShown("Minimap"));
  EXPECT_EQ(game.Widget("Minimap").GetNode().LocalScale().x, 1);

  game.Match().TimeUp();
  // Once time is up a new jamming is ignored.
  Hud().StartJammingMap();
  EXPECT_FALSE(game.IsShown("Jamming"));
}

TEST(Hud, DistancesAreRoundedToEvenAndAFlightIsRecordedInSteps) {
  OfflineMatch game(QUIET_HUNTER);
  // Both show 2m, as a third of the distance rounded to even does: 7.5 / 3 = 2.5 goes down to 2
  // and 4.5 / 3 = 1.5 goes up to 2.
  for (const double distance : {7.5, 4.5}) {
    Hud().ShowDistanceNum(distance);
    EXPECT_EQ(game.TextOf("SensedDistance"), "2m");
  }
  // Below 10 nothing is recorded. From there a call adds 10 however far the flight went: 10 makes
  // 10, and 35 then makes 20, though the label shows the full distance.
  for (const auto& [distance, recorded] : {std::pair(9.9f, 0), {10.f, 10}, {35.f, 20}}) {
    Hud().SetHumanJumpDistanceData(distance);
    EXPECT_EQ(game.Match().humanJumpDistance, recorded);
  }
  EXPECT_EQ(game.TextOf("Flight"), "35.00m");
  // Twenty more calls would add 200 at ten each, but the record stops at 100.
  for (int step = 0; step < 20; ++step) Hud().SetHumanJumpDistanceData(500);
  EXPECT_EQ(game.Match().humanJumpDistance, 100);
}

TEST(Hud, InkFadesAwayHoweverMuchOfItLands) {
  OfflineMatch game(QUIET_SURVIVOR);
  // Six splashes at once leave five effects after 3.5 seconds and none after 7.5.
  for (int splash = 0; splash < 6; ++splash) Hud().CreateBlindUIEffect();
  game.RunSeconds(3.5f);
  EXPECT_EQ(Hud().uiEffectContainer->ChildCount(), 5);
  game.RunSeconds(4);
  EXPECT_EQ(Hud().uiEffectContainer->ChildCount(), 0);
}

TEST(Stamps, APlayerHasOneAtATimeFromTheSetOfThePhase) {
  OfflineMatch game({.areComputersStill = true, .until = MatchSetup::Phase::Start});
  game.RunSeconds(1);
  game.Tap("Stamp1");
  // Ignored because the first stamp is still up, so the count of used stamps stays at 1.
  game.Tap("Stamp2");
  EXPECT_EQ(SpriteOf(game, "MyStamp/Stamp"), "stamp_7");
  EXPECT_EQ(game.Local().useStampCount, 1);

  game.RunUntil([&] { return game.Match().IsStartGameTracker(); });
  // The start of play clears the stamp of the count-down, which frees the player to send another.
  // The buttons now draw from a different set: Stamp1 gave stamp_7 before, and Stamp2 gives
  // stamp_2 now.
  EXPECT_FALSE(game.IsShown("MyStamp/Stamp"));
  game.Tap("Stamp2");
  EXPECT_EQ(SpriteOf(game, "MyStamp/Stamp"), "stamp_2");
  EXPECT_EQ(game.Local().useStampCount, 2);
}

TEST(Stamps, WhereOneShowsDependsOnItsKindAndThePhase) {
  OfflineMatch game(QUIET_HUNTER);
  EnemyCubeController& mate = game.OtherHunter();
  // Whether it shows on the screen, and above its sender.
  const auto send = [&](const std::string& sender, int stampId) {
    // Waits for the previous stamp to go, so that the answer is about the new one.
    game.RunSeconds(3.5f);
    Hud().PopUpStamp(sender, stampId, false);
    const auto popUps = Hud().stampContainer->Children();
    return std::pair(std::ranges::any_of(popUps, &Node::IsActive), mate.IsAliveStamp());
  };
  const std::pair nowhere(false, false), above(false, true), both(true, true);
  EXPECT_EQ(send(mate.senderId, 0), both);
  EXPECT_EQ(send(mate.senderId, 5), above);
  // 6 is refused here but accepted once time is up, when 0 is refused in turn. -1 and 11 lie
  // outside the ids in use during play.
  for (const int refused : {6, -1, 11}) EXPECT_EQ(send(mate.senderId, refused), nowhere) << refused;
  EXPECT_EQ(send("nobody", 0), nowhere);

  game.Match().TimeUp();
  EXPECT_EQ(send(mate.senderId, 0), nowhere);
  EXPECT_EQ(send(mate.senderId, 6), both);
  game.Match().isResult = true;
  // On the result screen the stamp still shows above its sender but no longer on the screen.
  EXPECT_EQ(send(mate.senderId, 6), above);
}

TEST(Stamps, ABubbleGrowsWithDistanceAndPalesWhenInTheWay) {
  OfflineMatch game(QUIET_HUNTER);
  InGameStampController& bubble = *game.OtherHunter().GetNode().GetInChildren<InGameStampController>();
  // At 75 the bubble is twice as high as at 30. At 20 it is no smaller than at 30, so 1.8 is the
  // lower limit there, but it pales to a quarter because it stands close to the camera.
  for (const auto& [distance, height, opacity] :
       {std::tuple(30.f, 1.8f, 1.f), {75.f, 3.6f, 1.f}, {20.f, 1.8f, 0.25f}}) {
    bubble.GetNode().SetPosition(bubble.playerFollowCamera->GetNode().Position() + FORWARD * distance);
    bubble.ActiveStampImage(Define::StampImageType::surprise);
    game.RunSeconds(2);  // a newer stamp outlives the time of the one before
    EXPECT_FLOAT_EQ(bubble.stampBase->GetNode().LocalScale().y, height);
    EXPECT_EQ(bubble.stampSprite->color.a, opacity);
  }
}

TEST(NameTags, ShowDuringTheCountDownAndCutLongNames) {
  OfflineMatch game({.until = MatchSetup::Phase::Start});
  game.RunSeconds(1);
  InGamePlayerNameController& tag = *game.OtherHunter().GetNode().GetInChildren<InGamePlayerNameController>();
  EXPECT_TRUE(tag.GetNode().IsLive());
  // Fifteen characters are cut to twelve. The cut counts characters and not bytes, as each of
  // these takes three bytes in UTF-8.
  tag.ActivePlayerName("あいうえおかきくけこさしすせそ");
  EXPECT_EQ(tag.text->Text(), "あいうえおかきくけこさし");
  // By now the count-down is over, and the tag goes with it.
  game.RunSeconds(7);
  EXPECT_FALSE(tag.GetNode().IsLive());
}

TEST(Hud, TheEndCanBeSharedAndSkipped) {
  // Declared before the game because the clipboard callback holds a reference to it and must not
  // outlive it.
  std::string shared;
  GameDriver::Options options;
  options.device.copyToClipboard = [&shared](const std::string& text) { shared = text; };
  OfflineMatch game(QUIET_SURVIVOR, options);
  game.Match().TimeUp();
  game.WaitFor("InGameCanvas/Share");
  Hud().ActiveHumanJumpShareButtonBlock();
  game.Tap("InGameCanvas/Share");
  // The hunters have not won, so the survivor shares the text of a victory. With `isMoxtarWin` set
  // the same button shares the distance of the flight instead.
  EXPECT_EQ(shared, "勝った！勝った！今夜はごちそうだぁーー！！\n#Quellbrook");

  game.Match().isMoxtarWin = true;
  Hud().SetHumanJumpDistanceData(12.345f);
  game.Tap("InGameCanvas/Share");
  // The float nearest to 12.345 lies slightly above it, so two decimals give 12.35.
  EXPECT_THAT(shared, StartsWith("飛距離：12.35m！！\n"));
  game.Match().isMoxtarWin = false;

  game.Tap("InGameCanvas/Skip");
  game.RunUntil([&] { return game.Match().isResult; });
  EXPECT_FALSE(game.IsShown("InGameCanvas"));
}

TEST(Hud, TheBackKeyAsksItsQuestionInFrontOfPlay) {
  OfflineMatch game(QUIET_HUNTER);
  CommonPanelManager& common = *CommonPanelManager::Instance();
  game.HitKey(Key::Back);
  game.RunSeconds(0.5f);
  // Being shown is not enough: the button must also be reachable, with no widget of the match in
  // front of it.
  EXPECT_TRUE(game.CanReach(*common.commonPopUpSubmitButton));
  game.Tap(*common.commonPopUpCanselButton);
  game.WaitFor("Attack");
}

// Pictures to look at, with as much on the screen at once as play can bring.
TEST(Hud, Pictures) {
  // Two screen shapes and two roles make four matches, with three pictures each: count-down, play
  // and end.
  for (const auto& [shape, size] : {std::pair("wide", Vec2(1600, 720)), {"tablet", Vec2(1024, 768)}}) {
    for (const Role role : {Role::Hunter, Role::Survivor}) {
      OfflineMatch game({.role = role, .heldItemId = 1, .until = MatchSetup::Phase::Start}, {.screenSize = size});
      const std::string name = fmt::format("hud_{}_{}", role == Role::Hunter ? "hunter" : "survivor", shape);
      game.RunSeconds(2);
      game.Screenshot(name + "_count_down");
      // Two seconds were still within the count-down; seven more lead into play, where the attack
      // and the stamps of that phase can be tapped.
      game.RunSeconds(7);
      Hud().SetItemButton2(&GameDatas::ItemDatas[2]);
      Hud().SetValueBuffTimer(0.7f);
      Hud().ChangeTreasureIcon(1);
      if (role == Role::Hunter) {
        game.Tap("Attack");
        game.Tap("Stamp3");
        Hud().PopUpStamp(game.OtherHunter().senderId, 0, false);
        Hud().StartRoutine(Hud().SetIconSkillButtonAsync(GameDatas::SkillData[20].growthType));
        Hud().OpenSkillButton();
        Hud().OpenMinimapWithAnimation();
        Hud().SetValueMoxtarBananaCounter(3, false, false);
        Hud().OpenMoxtarSkillIcon(1);
      }
      game.RunSeconds(0.6f);
      game.Screenshot(name);
      game.Match().TimeUp();
      game.RunSeconds(3);
      game.Screenshot(name + "_end");
    }
  }
}

}  // namespace
}  // namespace qb
