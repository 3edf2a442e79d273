// Real clients against each other, from the home screen through a match and back. The party compares what they see.
#include "game/core/define.h"
#include "party.h"

namespace qb {
namespace {

using Player = Party::Player;

constexpr float PAST_THE_COUNT_DOWN = 7;
constexpr char FIRST_COMPUTER_PLAYER[] = "1";

// Hunters whose first skill lays a trap, builds a wall or makes copies, and items that do the like.
constexpr int STUNNER = 22, SLOWER = 11, BUILDER = 6, COPIER = 5;
constexpr int WALL_ITEM = 3, COPY_ITEM = 4, SLOW_TRAPS_ITEM = 6, WARP_ITEM = 8;

// The kind is the last part of the button's path, such as "Team" or "Custom". The room is ready
// once its id can be shared.
void CreateRoom(Player& master, const std::string& kind) {
  master.Tap("TopPanel/Room");
  master.Tap("RoomPage/Create");
  master.Tap("RoomKindPage/" + kind);
  master.WaitFor("RoomId/Share");
}

// The pass is read from the master's own screen, so the master must still be on the page where
// CreateRoom ends.
void JoinRoom(Player& friendOfMaster, Player& master) {
  friendOfMaster.Tap("TopPanel/Room");
  friendOfMaster.Tap("RoomPage/Join");
  friendOfMaster.Type("TextPage/Field", master.TextOf("RoomId/Pass"));
  friendOfMaster.Tap("TextPage/Submit");
  friendOfMaster.WaitFor("RoomId/Share");
}

// Through the result, and out by that button.
void LeaveResult(Party& party, Player& player, const std::string& button) {
  player.Tap("InGameCanvas/Skip");
  // Which pop-ups come, and when, differs between players. Before each round those within reach
  // are tapped away, until the button is free.
  party.RunUntil([&] {
    for (const char* popUp : {"CommonPopUp/Ok", "CoinPopUp/Collect"}) {
      if (player.CanReach(popUp)) player.Tap(popUp);
    }
    return player.CanReach(button);
  });
  player.Tap(button);
}

void GoHome(Party& party) {
  // Everybody leaves the result before anybody is waited for, so that no player's wait hangs on
  // another who is still there.
  for (Player& player : party.players) LeaveResult(party, player, "ResultPanel/Home");
  for (Player& player : party.players) player.WaitFor("TopPanel/Play");
}

// For that long at most; then the room's clock runs out.
void PlayOut(Party& party, int seconds) {
  const Player& witness = party.players.front();
  // Goes by single seconds to stop soon after the witness sees the end. With one second then left
  // on the clock, two are enough for a winner.
  for (int second = 0; second < seconds && !witness.IsOver(); ++second) party.RunSeconds(1);
  party.SetSecondsLeft(1);
  party.AwaitWinner(2);
}

void AwaitMovement(Party& party, const Player& witness, const std::string& senderId) {
  // A copy of the place at the start; the unit must get more than 5 away from it within 5 seconds.
  const Vec3 place = witness.PlaceOf(senderId);
  party.RunUntil([&] { return Distance(witness.PlaceOf(senderId), place) > 5; }, 5);
}

// Everybody presses Play, one after the other.
void Gather(Party& party) {
  for (Player& player : party.players) {
    player.Tap("TopPanel/Play");
    // The next player presses only when this one has a seat, which fixes the order of entry and
    // with it the roles.
    party.RunUntil([&] { return player.Seats() > 0; });
  }
}

// The first to enter a room becomes its survivor and its commander, unless a test says otherwise.
TEST(Online, FourStrangersPlayARandomMatchToTheCatch) {
  Party party;
  // Everybody rests at first, so that no hunter ends the match before the survivor has got to a
  // treasure.
  for (const int moxtarId : {0, STUNNER, SLOWER, BUILDER}) party.Add({moxtarId, SLOW_TRAPS_ITEM}).isResting = true;
  Player& survivor = party.players.front();
  survivor.isResting = false;
  Gather(party);
  party.RunUntilAll(&Player::IsPlaying);
  party.RunUntil([&] { return party.HasCompared("treasure"); });

  // Now the hunters join in until a trap and an item have been compared. After that the survivor
  // stands still, so the catch comes within the minute.
  for (Player& player : party.players) player.isResting = false;
  party.RunUntil([&] { return party.HasCompared("trap") && party.HasCompared("item"); });
  survivor.isResting = true;
  EXPECT_EQ(party.AwaitWinner(60), "hunters");
  for (const Player& player : party.players) EXPECT_TRUE(player.IsOnline());
  GoHome(party);
}

TEST(Online, FriendsPlayInATeamRoomAndMeetThereAgain) {
  Party party;
  Player &master = party.Add({SLOWER, COPY_ITEM}), &guest = party.Add({COPIER, WARP_ITEM});
  CreateRoom(master, "Team");
  JoinRoom(guest, master);
  master.Tap("Master/Start");
  party.RunUntilAll(&Player::IsPlaying);
  EXPECT_EQ(guest.Seats(), 4) << "with two computer players";
  PlayOut(party, 20);

  // Both go back to the room before the master starts again, so the second match has the same two
  // people in it.
  for (Player& player : party.players) {
    LeaveResult(party, player, "ReturnRoom");
    player.WaitFor("RoomId/Share");
  }
  master.Tap("Master/Start");
  party.RunUntilAll(&Player::IsPlaying);
}

TEST(Online, ACustomRoomPlaysByItsMastersRulesToTheLastTreasure) {
  Party party;
  // The party keeps players in a list, so these references stay good while more are added.
  Player &master = party.Add({}), &first = party.Add({}), &last = party.Add({});
  // Nobody moves by script, so the treasures are taken by the leaps below and no hunter gets in
  // the way.
  for (Player& player : party.players) player.isResting = true;
  CreateRoom(master, "Custom");
  JoinRoom(first, master);
  JoinRoom(last, master);
  master.Tap("Master/Rules");
  for (const char* button : {"Stage/Left", "Survivor/Left", "Time/Left", "Close"}) {
    master.Tap(std::string("RoomRules/") + button);
  }
  master.Tap("Master/Start");
  party.RunUntilAll(&Player::IsPlaying);
  // Asked of a guest, who changed nothing: the master's choices must have travelled. The last
  // number is the length of the match in seconds.
  EXPECT_EQ(last.Fact("rules"), Json({4, 0, 140}));
  party.RunSeconds(PAST_THE_COUNT_DOWN);
  for (int treasureId = 0; treasureId < Define::TREASURE_COUNT; ++treasureId) {
    last.LeapToTreasure(treasureId);
    party.RunSeconds(1);
  }
  EXPECT_EQ(party.AwaitWinner(5), "treasures");
  GoHome(party);
}

TEST(Online, TheMatchGoesOnWhenTheCommanderLeaves) {
  // With startsWith at 0 the test starts the match itself, and can name the survivor.
  Party party({.startsWith = 0});
  Player &commander = party.Add({STUNNER}), &heir = party.Add({SLOWER}), &survivor = party.Add({0, WALL_ITEM});
  Gather(party);
  party.peer.Start({.survivor = survivor.SenderId()});
  party.RunUntilAll(&Player::IsPlaying);
  party.RunSeconds(PAST_THE_COUNT_DOWN);
  ASSERT_TRUE(commander.IsCommander() && !heir.IsCommander());

  // Copied now, because Drop destroys the player and leaves the reference dangling.
  const std::string abandoned = commander.SenderId();
  party.Drop(commander);
  party.RunSeconds(1);
  EXPECT_TRUE(heir.IsCommander() && heir.IsOnline() && survivor.IsOnline());
  // The unit of the player who left and that of a computer player must both keep moving in the
  // survivor's eyes, now under the heir.
  AwaitMovement(party, survivor, abandoned);
  AwaitMovement(party, survivor, FIRST_COMPUTER_PLAYER);
  PlayOut(party, 10);
  GoHome(party);
}

TEST(Online, EachPlaysOnAloneWhenTheServerFallsSilent) {
  Party party({.startsWith = 0});
  Player &survivor = party.Add({}), &hunter = party.Add({});
  Gather(party);
  // The survivor commands, so the hunter's command further down can only have come from the
  // silence.
  party.peer.Start({.commander = survivor.SenderId()});
  party.RunUntilAll(&Player::IsPlaying);
  // Set before the silence, while the players can still hear the clock. Up to 16 seconds to notice
  // and 10 more for the winner cover the 25 left.
  party.SetSecondsLeft(25);
  party.peer.FallSilent();
  // Two games that no longer hear each other drift apart, and the comparison would throw.
  party.mustAgree = false;

  party.RunUntil([&] { return !hunter.IsOnline(); }, 16);
  ASSERT_TRUE(hunter.IsCommander() && hunter.IsPlaying());
  AwaitMovement(party, hunter, survivor.SenderId());
  party.AwaitWinner(10);
  GoHome(party);
}

}  // namespace
}  // namespace qb
