// A web API whose every reply is damaged, and profiles that were damaged on their way from another device.
#include "engine/platform/platform.h"
#include "errands.h"
#include "game/core/general_data_manager.h"
#include "game/match/result/score_posts.h"
#include "game/profile/player_data_manager.h"
#include "mangler.h"
#include "seed.h"
#include "support/match_fixture.h"
#include "support/room_peer.h"

namespace qb {
namespace {

using Path = std::vector<std::string_view>;

constexpr int SAVINGS = 4321;
constexpr int PRIZED_MOXTAR = 7;
constexpr int GEAR = 702;  // of that hunter

PlayerDataManager& Profile() { return *PlayerDataManager::Instance(); }

// Each test scripts damaged replies or imports damaged profiles, walks through the screens with
// Follow, and finishes with ExpectNothingLost. The coins and the hunter given here are what must
// survive.
class HostileWeb : public testing::Test {
 protected:
  HostileWeb() {
    BecomeARegular();
    Profile().IncrementCoin(SAVINGS);
    Profile().AddAvatarId(PRIZED_MOXTAR);
  }

  // A damaged reply can name any host, and none but the peer is to be called.
  GameDriver::Options Fenced() {
    // The slash at the end of the url matters: without it, a peer on port 900 would also let port
    // 9001 through.
    const auto fence = [peerUrl = fmt::format("ws://127.0.0.1:{}/", peer.Port())] {
      auto& connect = Platform::Get().connectSocket;
      // The capture copies the function that was there before. Through the reference, the fence
      // would call itself without end.
      connect = [connect, peerUrl](const std::string& url, WebSocketHandlers handlers) {
        // A foreign url is exchanged rather than dropped, so the game's handlers still go into an
        // attempt to connect.
        return connect(url.starts_with(peerUrl) ? url : "ws://" + RefusingHost(), std::move(handlers));
      };
    };
    return peer.Attach({.seed = JourneySeed(), .frameRate = 30, .prepare = fence});
  }

  void Damage(const std::string& page, const std::string& soundReply) {
    // About 23 replies in 100 are sound in every respect: 1/4 times 19/20 for the status times
    // 19/20 for the delivery.
    LoopbackServer::Reply reply{mangler.OnceIn(4) ? soundReply : mangler.Damaged(soundReply)};
    if (mangler.OnceIn(20)) reply.status = 500;
    if (mangler.OnceIn(20)) reply.delivery = LoopbackServer::Reply::Delivery::CutShort;
    Log::Info("{} will say {:.300}", page, WriteJson(reply.body));
    peer.web.Script(page, reply);
  }

  // From the home screen, as far as it goes, and back.
  void Follow(const Path& path, float lingerSeconds = 0) {
    FindWayHome(game);
    for (const std::string_view step : path) {
      // A damaged reply may rightly keep a page from opening, so a missing step ends the walk and
      // is no failure. What counts is that FindWayHome succeeds afterwards.
      if (!game.CanReach(step)) break;
      // The names decide: TextPage/Field gets typed digits, and TextPage/Submit a tap.
      step.ends_with("Field") ? game.Type(step, "12345") : game.Tap(step);
      game.RunSeconds(0.2f);
    }
    game.RunSeconds(lingerSeconds);
    FindWayHome(game);
  }

  // Whatever comes of it, the profile as it was is kept in reserve.
  void Import(const std::string& text) {
    const std::string before = Profile().GetAllSaveData();
    const bool isTaken = Profile().SetAllSaveData(text, /*isReserve=*/true);
    if (isTaken) Log::Info("imported {:.100}", text);
    // A refused text must leave no trace, not even of those of its members that were sound.
    EXPECT_TRUE(isTaken || Profile().GetAllSaveData() == before);
    EXPECT_EQ(Profile().GetString_VelquonData("RESERVE_SAVE_DATA", ""), before);
  }

  void ExpectNothingLost() {
    game.TakeFailures();  // A caught failure is a fair answer to nonsense.
    game.Restart();
    EXPECT_GE(Profile().GetHoldCoin(), SAVINGS);
    EXPECT_TRUE(Contains(Profile().GetHoltAvatarId(), PRIZED_MOXTAR));
  }

  Mangler mangler{JourneySeed()};
  // The order of these members matters: Fenced reads the peer's port and attaches to it, so the
  // peer must be built before the game. It is also destroyed after it.
  RoomPeer peer{{.startsWith = 1}};
  GameDriver game{Fenced()};
};

TEST_F(HostileWeb, DamagedBoardsAndDatesLoseNothing) {
  const std::string id = Profile().GetPlayerGuid();
  const Json board = {{"someone", "20_QZQ_Bo"}, {id, "8_QZQ_Ada"}};
  // One score is a number and the other a string, so both forms occur even in a sound reply.
  const Json finalBoard = {{{"playerId", "someone"}, {"score", 20}, {"playerName", "Bo"}},
                           {{"playerId", id}, {"score", "8"}, {"playerName", "Ada"}}};
  for (int round = 0; round < 25; ++round) {
    // The replies are scripted before the home screen opens, because opening it already sends
    // requests.
    Damage("getTimeNow", "2024-06-12T12:00:00Z");
    Damage("getRankingAll", WriteJson({{"RankingTotalPoint", board}, {"RankingHomeRun", board}}));
    Damage("getRankingTotalAll", WriteJson({{"RankingTotalPoint", board}, {"RankingHomeRun", board}}));
    Damage("getBeforeRankingAll", WriteJson({{"RankingTotalPoint", finalBoard}, {"RankingHomeRun", finalBoard}}));
    Damage("getRankingMinScoreAll", R"({"Season":"20240600","RankingHomeRun":4,"RankingHomeRunTotal":"4"})");
    // Lower than the season 20240600 in the sound reply, and set again in every round, as the
    // round before may have changed it.
    Profile().SetRankingSeason("20240500");
    Profile().SetSendRankingFlag();  // so that the home screen asks for last season's rewards
    game.Open("OutGame");
    game.RunSeconds(0.2f);
    SendScoreRanking(Define::RankingType::HomeRun, 1000);
    Follow({"TopPanel/Records", "Boards/HomeRuns", "Seasons/Previous", "Seasons/AllTime", "Boards/Points"});
  }
  ExpectNothingLost();
}

TEST_F(HostileWeb, DamagedWordOfRoomsTrapsNobody) {
  const Path WAYS_IN[] = {
      {"TopPanel/Room", "RoomPage/Create", "RoomKindPage/Team", "CommonPopUp/Ok"},
      {"TopPanel/Room", "RoomPage/Create", "RoomKindPage/Custom"},
      {"TopPanel/Room", "RoomPage/Join", "TextPage/Field", "TextPage/Submit"},
  };
  game.Open("OutGame");
  for (int round = 0; round < 12; ++round) {
    Damage("index.html", WriteJson({{"AppVersion", Settings().version}, {"RelayLB", true}, {"EndPoint", "127.0.0.1"}}));
    Damage("getRoomId", "12345");
    Damage("getCustomRoomId", "123456");
    Damage("getRoomHost", "127.0.0.1");
    Damage("setRoomHost", "true");
    // The first round surely takes the Play button, and the other eleven draw one of the ways in.
    // The second spent at the end gives late replies time to arrive.
    Follow(round == 0 ? Path{"TopPanel/Play"} : mangler.Pick(WAYS_IN), 1);
  }
  ExpectNothingLost();
}

TEST_F(HostileWeb, ADamagedImportIsRefusedWholeOrCanBePlayed) {
  Profile().SetFavoriteMoxtar(PRIZED_MOXTAR);
  Profile().SetGearUnlock(GEAR);
  Profile().SetEquipGear(PRIZED_MOXTAR, GEAR);
  Profile().AddItemId(3);
  Profile().AddHoldCustomTitle("Peeler");
  Profile().IncrementUseMoxtarCount(PRIZED_MOXTAR);
  Profile().AddBattleResultMoxtarLast100(/*isWin=*/true, /*isFinish=*/true);
  // Taken after the profile was filled, so that the damage below finds many kinds of members to
  // hit.
  const std::string sound = Profile().GetAllSaveData();

  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 20; ++i) Import(mangler.Garbled(sound));
    // Here the text stays valid JSON with a single twisted member, so it gets past the parser to
    // whatever judges the values. The init statement keeps the parsed text alive, since items()
    // only refers to it.
    for (const Json members = ParseJsonOrThrow(sound); const auto& [key, value] : members.items()) {
      if (mangler.OnceIn(2)) Import(WriteJson({{key, mangler.Twisted(value)}}));
    }
    // Makes the game start with whatever damage was accepted.
    game.Restart();
    game.Open("OutGame");
    Follow({"TopPanel/Records", "Menu/Graph", "Graphs/Catches"});
    for (const char* panel : {"TopPanel/Lottery", "TopPanel/Rank", "TopPanel/Settings", "UnitName/Info"})
      Follow({panel});

    // As a player would, who finds the carousel on a hunter that is not theirs.
    BecomeARegular();
    Profile().AddAvatarId(PRIZED_MOXTAR);
    Profile().SetFavoriteMoxtar(PRIZED_MOXTAR);
    game.Open("OutGame");
    Follow({"TopPanel/Play"}, 1);
    // Expected to be 1 in each of the three rounds, so the count has to begin anew every time.
    EXPECT_EQ(GeneralDataManager::Instance()->lunchBattleCount, 1) << "a match was played to its result";
    // Stricter than ExpectNothingLost: an import that was accepted must not cause even a caught
    // failure later on.
    const std::vector<std::string> failures = game.TakeFailures();
    ASSERT_TRUE(failures.empty()) << failures.front();
    // The next round begins from the sound profile again, not from what this one left.
    ASSERT_TRUE(Profile().SetAllSaveData(sound, /*isReserve=*/false));
  }
  ExpectNothingLost();
}

}  // namespace
}  // namespace qb
