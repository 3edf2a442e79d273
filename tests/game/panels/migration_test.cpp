/*
 * Checks that moving a profile between devices never loses it, whichever step fails. Veteran
 * builds a profile worth keeping, stops at the migration pop-up and remembers the whole save data
 * as one string. A test then answers the upload or download through the scripted peer, or by hand
 * through SlowServer, and reads the notice. ExpectWholeAfterRestart closes the failure cases by
 * comparing what was really stored with that string.
 */
#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "game/panels/settings_driver.h"
#include "support/full_disk.h"
#include "support/room_peer.h"

namespace qb {
namespace {

using namespace home;

constexpr char MAINTENANCE[] = "MAINTENANCE_MIGRATE_SERVER_POPUP";
// Marks whose profile is loaded: the hunter is there before a wipe and after an import, and
// missing in between. CheckDuplicateAvatar gives true when it is missing.
constexpr int VETERANS_HUNTER = 7;

// A player with something to lose, at the migration pop-up.
class Veteran : public SettingsDriver {
 public:
  // The snapshot is taken last, so that whatever entering the home screen writes is part of it.
  // The quotes in the title must survive a profile that travels as JSON inside a JSON string.
  explicit Veteran(Options options) : SettingsDriver(std::move(options)) {
    Earn(4321, 87);
    Profile().AddAvatarId(VETERANS_HUNTER);
    Profile().AddHoldCustomTitle("The \"Peeler\"");
    Visit();
    Tap("Pages/Migrate");
    whole = Profile().GetAllSaveData();
  }

  // Restarts first, so that only what reached storage is compared. The season is written back so
  // that a change in it does not count as a loss.
  void ExpectWholeAfterRestart() {
    Restart();
    RunFrames();
    Profile().SetRankingSeason(season);
    EXPECT_EQ(Profile().GetAllSaveData(), whole);
  }

  std::string whole;
  std::string season = Profile().GetRankingSeason();
};

TEST(Migration, MovesAProfileToAnotherDevice) {
  RoomPeer peer;
  // Declared outside the block, since the old device is gone before the fresh one starts and just
  // these two strings pass between them.
  std::string id, profile;
  {
    GameDriver::Options options;
    options.device.copyToClipboard = [&](const std::string& text) { id = text; };
    Veteran old(peer.Attach(options));
    profile = old.whole;
    old.CreateId();
    EXPECT_EQ(ParseJson(peer.web.Requests("getMigrateId").at(0)), Json({{"allGameData", profile}}));
    old.Tap("IdPage/Copy");
    EXPECT_EQ(old.TextOf("IdPage/Id"), id);
    // The wipe leaves a copy of the profile under this key on the old device.
    EXPECT_EQ(Profile().GetString_VelquonData("RESERVE_SAVE_DATA", ""), profile);

    old.Tap("MigratePopUp/Close");
    old.Tap("CommonPopUp/Ok");
    old.AwaitAnswer();
    EXPECT_FALSE(old.IsShown("SettingsPanel"));
    EXPECT_TRUE(Profile().CheckDuplicateAvatar(VETERANS_HUNTER));
  }

  SettingsDriver fresh(peer.Attach());
  fresh.Visit();
  fresh.Tap("Pages/Migrate");
  fresh.EnterId(id);
  EXPECT_EQ(ParseJson(peer.web.Requests("getMigrateData").at(0)), Json({{"migrateId", id}}));
  EXPECT_EQ(fresh.Notice(), Localized("COMPLETE_MIGRATE_POPUP"));
  EXPECT_EQ(Profile().GetAllSaveData(), profile);
  fresh.Tap("PopUps/Close");
  fresh.AwaitAnswer();
  // The coins on the home screen must follow the import without a restart; the restart below then
  // shows that the import was stored.
  EXPECT_EQ(fresh.TextOf("Coins/Amount"), std::to_string(Profile().GetHoldCoin()));
  fresh.Restart();
  EXPECT_FALSE(Profile().CheckDuplicateAvatar(VETERANS_HUNTER));
}

TEST(Migration, AnyReplyButAnIdLeavesTheProfileWhole) {
  const LoopbackServer::Reply replies[] = {
      {"stopped"}, {"false"}, {"12345"}, {"1234567"}, {"abcdef"}, {""}, {.body = "123456", .status = 500}};
  RoomPeer peer;
  Veteran game(peer.Attach());
  for (const LoopbackServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.body);
    peer.web.Script("getMigrateId", reply);
    game.CreateId();
    EXPECT_EQ(game.Notice(), Localized(MAINTENANCE));
    EXPECT_FALSE(game.IsShown("IdPage"));
    // The notice has to go before the next round can tap Create again. One player goes through all
    // the replies, so the single check at the end covers every one of them.
    game.Tap("CommonPopUp/Ok");
  }
  game.ExpectWholeAfterRestart();
}

TEST(Migration, AFailedDownloadOrImportLeavesTheProfileWhole) {
  const struct {
    LoopbackServer::Reply reply;
    const char* notice;
  } cases[] = {{{"stopped"}, MAINTENANCE},
               {{.status = 500}, MAINTENANCE},
               {{"false"}, "FAIL_MIGRATE_POPUP"},
               {{"<html>"}, "FAIL_MIGRATE_POPUP"},
               {{R"({"error":"busy"})"}, "FAIL_MIGRATE_POPUP"},
               {{R"({"AVATAR":"[0]","GachaCounter":"many"})"}, "FAIL_MIGRATE_POPUP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.body);
    RoomPeer peer;
    peer.web.Script("getMigrateData", c.reply);
    Veteran game(peer.Attach());
    game.EnterId("123456");
    game.RunSeconds(1.5f);
    EXPECT_EQ(game.Notice(), Localized(c.notice));
    EXPECT_FALSE(Common().IsLoading());
    game.ExpectWholeAfterRestart();
  }
}

TEST(Migration, AFailedImportKeepsTheReserveCopyOfAWipedProfile) {
  RoomPeer peer;
  peer.web.Script("getMigrateData", "<html>");
  Veteran game(peer.Attach());
  game.CreateId();
  game.Restart();
  game.Visit();
  game.Tap("Pages/Migrate");
  game.EnterId("123456");
  // The profile was wiped before this import, so a reserve copy taken now would overwrite the good
  // one with an empty profile.
  EXPECT_EQ(game.Notice(), Localized("FAIL_MIGRATE_POPUP"));
  game.Restart();
  EXPECT_EQ(Profile().GetString_VelquonData("RESERVE_SAVE_DATA", ""), game.whole);
}

TEST(Migration, OnlySixCharactersStartADownload) {
  RoomPeer peer;
  Veteran game(peer.Attach());
  for (const char* typed : {"12345", "1234567"}) {
    game.Type("MigratePopUp/Input", typed);
    game.Tap("MigratePopUp/Start");
    // No notice means that the question which EnterId confirms was not even asked.
    EXPECT_EQ(game.Notice(), "");
  }
}

// A record that cannot be read is reset, and moves so.
TEST(Migration, ADamagedRecordTravelsAsReset) {
  RoomPeer peer;
  Veteran game(peer.Attach());
  Profile().SetString_VelquonData("GachaCounter", "damaged");
  game.CreateId();
  const Json sent = ParseJson(peer.web.Requests("getMigrateId").at(0)).value();
  // Parsed twice, because the profile is a JSON text within the JSON of the request.
  EXPECT_EQ(ParseJson(sent.at("allGameData").get<std::string>())->at("GachaCounter"), "0");
  EXPECT_TRUE(Profile().CheckDuplicateAvatar(VETERANS_HUNTER));
}

// Answers a request when the test says so.
class SlowServer : public HttpTransport {
 public:
  // Nothing is sent: the request is dropped and its completion kept until the test calls it with a
  // result of its choice.
  void Start(const HttpRequest&, Completion done) override { answer = std::move(done); }

  // Replaces the peer's transport, so it is called once the player is already at the pop-up.
  static SlowServer& Install() {
    Platform::Get().http = std::make_unique<SlowServer>();
    return static_cast<SlowServer&>(*Platform::Get().http);
  }

  Completion answer;
};

TEST(Migration, AFailedWipeIsUndone) {
  RoomPeer peer;
  Veteran game(peer.Attach());
  SlowServer& server = SlowServer::Install();
  game.Tap("MigratePopUp/Create");
  game.Tap("CommonPopUp/Ok");
  // Both records change while the request is under way, and both must be back as they were after
  // the restart.
  Profile().SetString_VelquonData("CHALLENGE", "no list");  // The wipe cannot make its reserve copy.
  Profile().DeleteKey_MoxtarData("AVATAR");                 // As if it had got this far.
  server.answer({true, "123456"});
  game.AwaitAnswer();
  EXPECT_EQ(game.Notice(), Localized("FAIL_FORMAT_GAME_DATA_POPUP"));
  EXPECT_FALSE(game.IsShown("IdPage"));
  game.ExpectWholeAfterRestart();
}

TEST(Migration, AFullDiskCostsNoProfileInEitherDirection) {
  for (const bool isMovingOut : {true, false}) {
    RoomPeer peer;
    Veteran game(peer.Attach());
    SlowServer& server = SlowServer::Install();
    game.Type("MigratePopUp/Input", "123456");
    game.Tap(isMovingOut ? "MigratePopUp/Create" : "MigratePopUp/Start");
    game.Tap("CommonPopUp/Ok");
    {
      // The disk is full just while the answer is handled. The block ends before the restart,
      // which needs working storage.
      const FullDisk fullDisk;
      server.answer({true, isMovingOut ? "123456" : R"({"AVATAR":"[0]"})"});
      game.RunUntil([&] { return !game.Notice().empty(); });
      EXPECT_EQ(game.Notice(), Localized(isMovingOut ? "FAIL_FORMAT_GAME_DATA_POPUP" : "FAIL_MIGRATE_POPUP"));
    }
    game.ExpectWholeAfterRestart();
  }
}

TEST(Migration, TheBackKeyNeverHidesTheId) {
  RoomPeer peer;
  Veteran game(peer.Attach());
  SlowServer& server = SlowServer::Install();
  game.Tap("MigratePopUp/Create");
  game.HitKey(Key::Back);  // The question is cancelled, and the pop-up under it stays.
  EXPECT_EQ(game.Notice(), "");
  game.Tap("MigratePopUp/Create");
  game.Tap("CommonPopUp/Ok");
  // Pressed while the answer is awaited, this must not cancel the wait, or the ID would never be
  // seen.
  game.HitKey(Key::Back);
  server.answer({true, "012345"});
  game.AwaitAnswer();
  EXPECT_TRUE(game.IsShown("IdPage"));

  game.HitKey(Key::Back);
  EXPECT_EQ(game.Notice(), Localized("MIGRATE_ID_SS_REMIND"));
  // The second press closes the reminder but not the page under it. The leading zero of the ID
  // must survive, so it is handled as text and not as a number.
  game.HitKey(Key::Back);
  EXPECT_EQ(game.Notice(), "");
  game.WaitFor("IdPage/Copy");
  EXPECT_EQ(game.TextOf("IdPage/Id"), "012345");
}

}  // namespace
}  // namespace qb
