/*
 * Drives the room pages of the home screen against a scripted web service and checks which kind of
 * match starts, or which notice refuses it. The fixture pairs a peer that answers requests with a
 * driver that taps and types, and its helpers walk to a page, act on it and then wait for a
 * refusal or a match. Replies are scripted before the tap that asks for them. A match ends back on
 * the home screen, so one test can go through several rooms while the ids in the shared panel
 * manager carry over.
 */
#include "home_fixture.h"
#include "support/room_peer.h"

namespace qb {
namespace {

using namespace home;

constexpr char MAINTENANCE[] = "MAINTENANCE_ROOM_MATCH_SERVER_POPUP";

class Rooms : public testing::Test {
 protected:
  Rooms() {
    Profile().AddAvatarId(3);
    Profile().SetFavoriteMoxtar(3);
    Profile().SetEquipSurvivor(1);
    game.Enter();
  }

  void Create(std::string_view kind) {
    // A refused attempt can leave the kind page open, and then the way there from the top panel is
    // skipped.
    if (!game.IsShown("RoomKindPage")) {
      game.Tap("TopPanel/Room");
      game.Tap("RoomPage/Create");
    }
    game.Tap(kind);
  }

  void Join(std::string roomId) {
    game.Tap("TopPanel/Room");
    game.Tap("RoomPage/Join");
    game.Type("TextPage/Field", std::move(roomId));
    game.Tap("TextPage/Submit");
  }

  void ExpectRefusal(const char* key) {
    game.WaitFor("CommonPopUp/Ok");
    EXPECT_EQ(game.Notice(), Localized(key));
    EXPECT_FALSE(Common().IsLoading());
    game.Tap("CommonPopUp/Ok");
  }

  // `kind` is the one flag that must be set, if any. Goes home again afterwards.
  void ExpectMatch(const bool* kind) {
    game.AwaitMatch();
    CommonPanelManager& common = Common();
    // Compares addresses, so a null `kind` matches none of the four and all of them must be false.
    for (const bool* flag :
         {&common.isCreateTeamGame, &common.isJoinTeamGame, &common.isCreateCustomGame, &common.isJoinCustomGame}) {
      EXPECT_EQ(*flag, flag == kind);
    }
    EXPECT_EQ(General().myMoxtarDataId, 3);
    EXPECT_EQ(General().mySurvivorDataId, 1);
    common.LoadOutGameScene();
    game.WaitFor("TopPanel/Room");
  }

  // Must stand before `game`, whose initialiser calls Attach() on it; members are built in this
  // order and destroyed in reverse.
  RoomPeer peer;
  HomeDriver game{peer.Attach()};
};

TEST_F(Rooms, OfflinePlayAsksNobody) {
  game.Tap("TopPanel/Room");
  game.Tap("RoomPage/Offline");
  ExpectMatch(nullptr);
  EXPECT_TRUE(General().isForceOffline);
}

TEST_F(Rooms, CreatingNeedsAnIdOfTheKindsLength) {
  // A team id has five digits, so the six of a custom id are refused just like "false" and an
  // empty reply.
  for (const char* reply : {"false", "123456", ""}) {
    peer.web.Script("getRoomId", reply);
    Create("RoomKindPage/Team");
    ExpectRefusal(MAINTENANCE);
  }
  peer.web.ScriptFailure("getRoomId");
  Create("RoomKindPage/Team");
  ExpectRefusal(MAINTENANCE);

  peer.web.Script("getRoomId", "12345");
  Create("RoomKindPage/Team");
  ExpectMatch(&Common().isCreateTeamGame);
  EXPECT_EQ(Common().teamRoomPass, "12345");

  peer.web.Script("getCustomRoomId", "654321");
  Create("RoomKindPage/Custom");
  ExpectMatch(&Common().isCreateCustomGame);
  EXPECT_EQ(Common().customRoomPass, "654321");
  // Creating the custom room has cleared the "12345" of the team room before it.
  EXPECT_EQ(Common().teamRoomPass, "");
}

TEST_F(Rooms, JoiningTellsTheKindByTheIdsLength) {
  for (const char* typed : {"", "1234", "1234567", "12a45"}) {
    Join(typed);
    ExpectRefusal("INVALID_ROOM_ID_POPUP");
  }
  // The four ids above were turned down before anything was sent.
  EXPECT_TRUE(peer.web.Requests("getRoomHost").empty());

  peer.web.Script("getRoomHost", "rooms.example");
  Join("12345");
  ExpectMatch(&Common().isJoinTeamGame);
  Join("123456");
  ExpectMatch(&Common().isJoinCustomGame);
  EXPECT_EQ(Common().roomHost, "rooms.example");
  EXPECT_EQ(peer.web.Requests("getRoomHost"),
            (std::vector<std::string>{R"({"roomId":"12345"})", R"({"roomId":"123456"})"}));
}

TEST_F(Rooms, ThePreviousRoomIsOfferedUntilItIsNotFound) {
  Common().teamRoomPass = "24680";
  // Accepts the offer of the previous room and expects the host lookup to be refused. Neither
  // "stopped" nor a failed request forgets that room, so the next call is asked again; "false"
  // does forget it.
  const auto remake = [&](const char* refusal) {
    Create("RoomKindPage/Team");
    EXPECT_EQ(game.Notice(), Localized("ROOM_REMAKE_BEFORE_ROOM_ID_POPUP"));
    game.Tap("CommonPopUp/Ok");
    ExpectRefusal(refusal);
  };
  peer.web.Script("getRoomHost", "stopped");
  remake(MAINTENANCE);
  peer.web.ScriptFailure("getRoomHost");
  remake(MAINTENANCE);
  peer.web.Script("getRoomHost", "false");
  remake("NOT_FOUND_ROOM_POPUP");
  EXPECT_EQ(peer.web.Requests("getRoomHost").back(), R"({"roomId":"24680"})");

  Create("RoomKindPage/Team");
  ExpectMatch(&Common().isCreateTeamGame);
  const std::string declined = Common().teamRoomPass;
  // The room just made is now the previous one. Closing the offer with the cross makes a new room
  // under another id.
  Create("RoomKindPage/Team");
  game.Tap("PopUps/Corner/Close");
  ExpectMatch(&Common().isCreateTeamGame);
  EXPECT_NE(Common().teamRoomPass, declined);
}

}  // namespace
}  // namespace qb
