/*
 * Ends offline matches in known ways and checks what the player meets next: the line-up, the
 * replay, the pay-out, the ways on to another match or back to a room, and the scene of a
 * technical finish. Most tests build an EndingMatch, settle its ending and then show the result,
 * in that order. Pop-ups come before the buttons and are tapped away in turn, first a notice and
 * then the coins. Tests that leave the screen hold a Ref to the old match, which turns false once
 * that match is gone.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/match/replay/replay_entity.h"
#include "game/match/replay/replay_manager.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/unit/view/unit_common_controller.h"
#include "result_fixture.h"
#include "support/damaged_record.h"
#include "support/full_disk.h"
#include "support/room_peer.h"

namespace qb {
namespace {

using testing::ElementsAre;

// A camera picks its units by layer, so a unit can stand in the scene and still be left out of the
// picture. The live checks come first, so that nothing is asked of a camera or body that is gone.
bool IsInPicture(const UnitController& unit, const Camera& camera) {
  const MeshRenderer& body = *unit.characterObjectController->skinnedMeshRenderer;
  return camera.IsLive() && body.IsLive() && camera.Sees(body.GetNode().Layer()) && body.IsVisible();
}

TEST(ResultScreen, TheOtherHuntersStandBehindTheCatcher) {
  EndingMatch game(AS_HUNTER);
  const EnemyCubeController &catcher = game.OtherHunter(0), &mate = game.OtherHunter(1);
  game.CatchBy(catcher);
  game.ShowResult();
  game.RunSeconds(1);

  // Measured in the catcher's own space, so the result does not depend on where the catch was
  // made: each mate stands 10 behind, 5 to one side and 1.5 lower.
  EXPECT_LT(Distance(catcher.GetNode().PointToLocal(game.Local().Position()), Vec3(-5, -1.5f, -10)), 0.01f);
  EXPECT_LT(Distance(catcher.GetNode().PointToLocal(mate.Position()), Vec3(5, -1.5f, -10)), 0.01f);
  EXPECT_EQ(game.TextOf("NameGroup1/Name"), catcher.playerData->userName);
  EXPECT_EQ(game.TextOf("NameGroup2/Name"), mate.playerData->userName);
  EXPECT_EQ(game.TextOf("NameGroup3/Name"), game.Match().myUnit->userName);
  EXPECT_TRUE(IsInPicture(game.Local(), *catcher.resultCamera));
  EXPECT_FALSE(IsInPicture(game.OtherSurvivor(), *catcher.resultCamera));
}

TEST(ResultScreen, ACopyThatMadeTheCatchTakesThePedestal) {
  EndingMatch game(AS_HUNTER);
  const CopyOrder order{game.Local().SenderId(), game.Local().Position(), 5, 0, true};
  // Two copies are made from one order, so the result has to tell the one that made the catch from
  // the one that did not.
  const Ref<EnemyCubeController> idler = game.Match().SpawnAI(order, 0, false, 0);
  const Ref<EnemyCubeController> copy = game.Match().SpawnAI(order, 1, false, 1);
  game.RunSeconds(0.5f);
  game.CatchBy(*copy);
  game.ShowResult();
  game.RunSeconds(1);
  game.Screenshot("result_copy");

  EXPECT_TRUE(IsInPicture(*copy, *copy->resultCamera));
  EXPECT_TRUE(IsInPicture(game.OtherHunter(0), *copy->resultCamera));
  // The copy takes one of the three places, so one of the hunters has none and stays out of the
  // picture.
  EXPECT_FALSE(IsInPicture(game.OtherHunter(1), *copy->resultCamera));
  // The copy without a catch is switched off instead of standing about in the scene.
  EXPECT_FALSE(idler->GetNode().IsActive());
}

TEST(ResultScreen, ACatcherWhoIsGoneLeavesThePedestalToATeamMate) {
  EndingMatch game(AS_HUNTER);
  game.CatchBy(game.OtherHunter());
  // No seat has this id, as when the catcher has left. The victory is still shown, with this
  // player on the pedestal, but nobody is credited with the catch.
  game.Match().getterSenderId = "gone";
  game.ShowResult();

  EXPECT_TRUE(IsInPicture(game.Local(), *game.Local().resultCamera));
  EXPECT_TRUE(game.ShowsText("Moxtar victory"));
  EXPECT_FALSE(game.ShowsText("Made the catch"));
}

TEST(ResultScreen, FitsOtherScreensAndLanguages) {
  // One screen is squarer, at 4:3, and one is longer, at 20:9, so that parts can run out of room
  // in either direction.
  const std::pair<Vec2, SystemLanguage> CASES[] = {{{1024, 768}, SystemLanguage::Japanese},
                                                   {{1600, 720}, SystemLanguage::Korean}};
  for (const auto& [size, language] : CASES) {
    EndingMatch game(AS_HUNTER, {.device = {.language = language}, .screenSize = size}, /*stageId=*/3);
    game.CatchBy(game.Local(), 130, true);
    game.ShowResult();
    game.Tap("CoinPopUp/Collect");
    game.RunSeconds(1);
    game.Screenshot("result_" + std::to_string(static_cast<int>(size.x)));

    const Rect screen{{0, 0}, size};
    for (const char* part : {"ResultPanel/Replay", "ResultPanel/Rank", "Bonuses", "NameGroup3", "Buttons/Restart"}) {
      const Rect rect = game.Widget(part).ScreenRect();
      // The intersection equals the part just when the part lies wholly on the screen; whatever
      // sticks out is cut off and makes the two differ.
      EXPECT_EQ(screen.Intersection(rect), rect) << part;
    }
  }
}

TEST(ResultScreen, TheReplayRetracesTheMatch) {
  EndingMatch game(AS_SURVIVOR);
  const Node& icon = game.Local().minimapIcon->GetNode();
  const Vec3 start = icon.Position();
  game.HitKey(Key::Space);  // does nothing yet
  game.HoldKey(Key::W);
  game.RunSeconds(1);
  game.HoldKey(Key::W, false);
  // With the fixture's 1.5 s and the second of running, this makes 31 s, enough for the replay to
  // show a length of 00:30.
  game.RunSeconds(28.5f);
  const Vec3 end = icon.Position();
  ASSERT_GT(Distance(start, end), 2);
  game.Match().matchingMode = Define::MatchingMode::Custom;  // no pop-up
  game.Match().TimeUp();
  game.Match().GoResultPanel();
  const auto& replay = *Replay::ReplayManager::Instance();
  // The replay moves the match's own icon, so opening the result must already have put it back at
  // its first recorded place.
  EXPECT_LT(Distance(icon.Position(), start), 0.1f);
  EXPECT_EQ(game.TextOf("Controls/Timer"), "00:00 / 00:30");

  // A press lands in the middle of the slider, at 0.5, and holds the replay there until it is let
  // go.
  game.Press("Controls/Slider");
  EXPECT_FALSE(replay.isPlaying);
  EXPECT_NEAR(replay.GetSlideNormalizedValue(), 0.5f, 0.02f);
  game.Release();
  EXPECT_TRUE(replay.isPlaying);

  game.WaitFor("Map/Again");
  EXPECT_LT(Distance(icon.Position(), end), 0.1f);
  EXPECT_TRUE(game.IsShown("Controls/Rewind"));
  // The drag takes the slider back to the start. The replay had run out before it, so letting go
  // does not set it playing as it did above, and the button to watch again goes away.
  game.Drag("Controls/Slider", {-400, 0});
  EXPECT_LT(Distance(icon.Position(), start), 0.1f);
  EXPECT_FALSE(replay.isPlaying || game.IsShown("Map/Again"));

  game.Tap("Controls/Play");
  game.WaitFor("Map/Again");
  game.Tap("Map/Again");
  // Not exactly 0, because the replay is already running again by the time it is read.
  EXPECT_LT(replay.GetSlideNormalizedValue(), 0.1f);
  game.Tap("Controls/Pause");
  EXPECT_FALSE(replay.isPlaying);
}

TEST(ReplayEntity, TakesAPartingSampleOnlyOnceTheRecordingHasStarted) {
  OfflineMatch game({.until = MatchSetup::Phase::Start});
  Node& marker = Node::Create("Marker");
  auto& entity = marker.Add<Replay::ReplayEntity>();
  game.RunFrames(2);
  // Switching a node off is what takes the parting sample. The recording has not started here, so
  // the data must stay empty.
  marker.SetActive(false);
  EXPECT_TRUE(entity.data.position.IsEmpty());

  game.RunUntil([] { return Replay::ReplayManager::Instance()->isRecording; });
  marker.SetActive(true);
  game.RunSeconds(1);
  game.Match().TimeUp();
  Replay::ReplayManager::Instance()->StopRecode();
  game.RunFrames();
  // The marker stood at 0 for the recorded second. It is moved after the recording has stopped, so
  // a 3 in the data can come from the parting sample alone.
  marker.SetPosition({3, 0, 0});
  marker.SetActive(false);
  EXPECT_EQ(entity.data.position.Get(0).x, 0);
  // 100 lies far past the last sample and reads as that one.
  EXPECT_EQ(entity.data.position.Get(100).x, 3);
}

TEST(ResultScreen, PlayAgainStartsANewMatch) {
  EndingMatch game(AS_SURVIVOR);
  const Ref<InGameManager> oldMatch = game.Match();
  game.Match().countTime = 0;
  game.CatchBy(game.OtherHunter());
  game.ShowResult();
  game.Tap("Buttons/Restart");
  // Waits for both halves of the change: the old match destroyed and the new one under way.
  game.RunUntil([&] { return !oldMatch && game.Match().IsStartGameEscaper(); }, 40);
}

// Empty when no pop-up is up, so that a comparison with an expected message fails plainly.
std::string Notice(const GameDriver& game) {
  return game.IsShown("CommonPopUp") ? game.TextOf("CommonPopUp/Message") : "";
}

// One damaged record costs that record alone: the rewards are paid and shown, and the ways on stay open.
TEST(ResultScreen, ADamagedRecordCostsNeitherTheRewardsNorTheWayOn) {
  EndingMatch game(AS_HUNTER);
  // A large balance makes the loss show. After the reset the coins must be under 5000, as the old
  // sum is gone, but over 0, as the reward was still paid.
  Profile().IncrementCoin(5000);
  Profile().IncrementStone(50);
  for (const char* key : {"COIN2", "STONE"}) DamageRecord(key);
  const Ref<InGameManager> oldMatch = game.Match();
  game.CatchBy(game.Local());
  game.ShowResult();
  EXPECT_EQ(Notice(game), Localized("PROFILE_PART_RESET"));
  game.Tap("CommonPopUp/Ok");
  EXPECT_TRUE(game.IsShown("CoinPopUp"));
  EXPECT_GT(Profile().GetHoldCoin(), 0);
  EXPECT_LT(Profile().GetHoldCoin(), 5000);
  game.Tap("CoinPopUp/Collect");
  EXPECT_TRUE(game.IsShown("ResultPanel/Home"));
  game.Tap("Buttons/Restart");
  game.RunUntil([&] { return !oldMatch && game.Match().IsStartGameEscaper(); }, 40);
  EXPECT_TRUE(game.TakeFailures().empty());
}

TEST(ResultScreen, APayOutThatCannotBeSavedIsToldAndLeavesTheWayOn) {
  EndingMatch game(AS_HUNTER);
  const int coins = Profile().GetHoldCoin();
  game.CatchBy(game.Local());
  {
    // The disk is full just while the result opens and pays; there is room again before the
    // checks.
    const FullDisk fullDisk;
    game.ShowResult();
  }
  EXPECT_EQ(Notice(game), Localized("SAVE_FAILED_NO_ROOM"));
  game.Tap("CommonPopUp/Ok");
  // The balance goes back to what it was, so the player is not left with coins that no record
  // holds.
  EXPECT_EQ(Profile().GetHoldCoin(), coins);
  EXPECT_TRUE(game.IsShown("ResultPanel/Home"));
  EXPECT_TRUE(game.IsShown("Buttons/Restart"));
}

TEST(ResultScreen, TheWayBackToARoomDependsOnTheServersReply) {
  // Each reply is paired with a part of the message it must bring. An empty one means that the
  // room was found and the player goes straight there; a server error reads the same as a stop for
  // maintenance.
  const std::pair<LoopbackServer::Reply, std::string> CASES[] = {{{"127.0.0.1"}, ""},
                                                                 {{"false"}, "could not be found"},
                                                                 {{"stopped"}, "maintenance"},
                                                                 {{.status = 500}, "maintenance"}};
  for (const auto& [reply, message] : CASES) {
    SCOPED_TRACE(reply.body);
    RoomPeer peer;
    peer.web.Script("getRoomHost", reply);
    EndingMatch game(AS_HUNTER, peer.Attach());
    const Ref<InGameManager> oldMatch = game.Match();
    game.Match().matchingMode = Define::MatchingMode::Custom;
    CommonPanelManager::Instance()->customRoomPass = "123456";
    game.CatchBy(game.Local());
    game.ShowResult();
    game.Tap("ReturnRoom");
    if (!message.empty()) {
      game.WaitFor("CommonPopUp/Ok");
      EXPECT_TRUE(game.ShowsText(message));
      game.Tap("CommonPopUp/Ok");
    }
    game.RunUntil([&] { return !oldMatch; });
    // The old match is left in each case, but a new one exists just when the room was found.
    EXPECT_EQ(static_cast<bool>(InGameManager::Registered()), message.empty());
    // Exactly one request, carrying the room's pass: a failed reply is not followed by another
    // try.
    EXPECT_THAT(peer.web.Requests("getRoomHost"), ElementsAre(R"({"roomId":"123456"})"));
  }
}

TEST(TechnicalFinish, TheGemsGatherAndTheSurvivorBecomesAMoxtar) {
  for (const auto role : {AS_SURVIVOR, AS_HUNTER}) {
    EndingMatch game(role);
    game.FinishTechnically(TechnicalFinishController::PLAIN);
    const Node& survivor = *game.Match().humanUnit->playerUnit;
    // The scene takes the survivor's body in under its own node, which is how it is found here.
    const auto& scene = *survivor.GetInParents<TechnicalFinishController>();
    // Each look runs on from the one before, so the pictures are taken about 1.1, 2.5, 3.3 and 5.5
    // s into the scene, under a name for each role.
    const auto look = [&](float seconds, const std::string& moment) {
      game.RunSeconds(seconds);
      game.Screenshot((role == AS_HUNTER ? "finish_watched_" : "finish_") + moment);
    };

    look(1.1f, "rise");
    look(1.4f, "rush");
    EXPECT_TRUE(survivor.IsLive());
    // At 2.5 s the survivor hangs more than 5 above the scene with all the gems within 8, and the
    // Moxtar has not yet appeared.
    EXPECT_GT(survivor.Position().y, scene.GetNode().Position().y + 5);
    EXPECT_FALSE(scene.moxtar->IsLive());
    for (int id = 0; id < Define::TREASURE_COUNT; ++id) {
      const Node& gem = game.Match().gameStageController->GetTreasureTransform(id);
      EXPECT_TRUE(gem.IsLive());
      EXPECT_LT(Distance(gem.Position(), survivor.Position()), 8);
    }
    look(0.8f, "birth");
    look(2.2f, "end");
    // By 5.5 s the two have changed places: the survivor's body is off and the Moxtar's is drawn.
    EXPECT_FALSE(survivor.IsLive());
    EXPECT_TRUE(scene.moxtarSkinnedMeshRenderer->IsVisible());
    game.Tap("Skip");
    // Hunter and survivor alike come to the survivor's victory, since a technical finish is a win
    // for that side.
    EXPECT_TRUE(game.IsShown("HumanWinPanel"));
  }
}

}  // namespace
}  // namespace qb
