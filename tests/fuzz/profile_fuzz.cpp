// libFuzzer target: the profile as the game reads it back. The first byte of an input picks the road:
//   even  records: the rest is pieces, each after a two-byte length, of a row's index and the text that its sealed
//         record holds; the game then reads the whole profile back, and the records go again.
//   odd   an import of the rest, as a moved profile arrives.
// A finding is a crash, a hang, a failure that the game catches, a refused import that changed the profile, or an
// accepted one after which the profile can no longer be exported.
#include <memory>

#include "engine/base/json.h"
#include "frame_seeds.h"
#include "fuzz_support.h"
#include "game/profile/crypto_prefs.h"
#include "game/profile/player_data_manager.h"
#include "game/profile/profile_keys.h"
#include "game/profile/profile_text.h"
#include "road_target.h"
#include "support/game_driver.h"

namespace qb {
namespace {

constexpr size_t MOST_RECORDS = 16;
constexpr char EXPORT_FAILED[] = "false";

PlayerDataManager& Profile() { return *PlayerDataManager::Instance(); }

// Left standing at exit: the engine's singletons go first.
GameDriver& Game() {
  static GameDriver* game = nullptr;
  if (!game) {
    game = new GameDriver(GameDriver::Options{.isWatched = false});
    fuzz::Quiet();
    game->Open("OutGame");
  }
  return *game;
}

// What the screens read besides the export. A record that cannot be read throws, which the game's hooks catch.
void ReadBack() {
  PlayerDataManager& profile = Profile();
  profile.GetAllSaveData();
  const auto read = [](auto getter) {
    try {
      getter();
    } catch (const std::exception&) {
    }
  };
  read([&] { profile.GetHoldCoin(); });
  read([&] { profile.GetHoldStone(); });
  read([&] { profile.GetHoltAvatarId(); });
  read([&] { profile.GetHoldItemIds(); });
  read([&] { profile.GetFuinProgress(); });
  read([&] { profile.GetBattleResultMoxtarAndHumanLast100(); });
  read([&] { profile.GetRankingSeason(); });
}

void TryRecords(std::span<const uint8_t> input) {
  const std::vector<ExportRow> rows = ExportRows(Profile().GetRankingSeason());
  std::vector<std::string> written;
  for (const auto& piece : fuzz::Pieces(input, MOST_RECORDS)) {
    if (piece.empty()) continue;
    const std::string& name = rows.at(piece[0] % rows.size()).Name();
    CryptoPrefs::SetString(name, std::string(piece.begin() + 1, piece.end()));
    written.push_back(name);
  }
  ReadBack();
  for (const std::string& name : written) CryptoPrefs::DeleteKey(name, true);
}

void TryImport(std::span<const uint8_t> input) {
  const std::string before = Profile().GetAllSaveData();
  const bool isImported = Profile().SetAllSaveData(std::string(input.begin(), input.end()), true);
  const std::string after = Profile().GetAllSaveData();
  if (!isImported && after != before) fuzz::Finding("a refused import changed the profile");
  if (isImported && after == EXPORT_FAILED) fuzz::Finding("an accepted import left a profile that cannot be exported");
  if (isImported && !Profile().SetAllSaveData(before, false)) fuzz::Finding("the profile cannot be put back");
}

}  // namespace

fuzz::Seeds fuzz::RoadSeeds() {
  fuzz::Seeds seeds;
  // Each row with a value of its kind, as the game writes it.
  Game();
  const std::vector<ExportRow> rows = ExportRows(Profile().GetRankingSeason());
  const std::optional<Json> exported = ParseJson(Profile().GetAllSaveData());
  for (size_t index = 0; index < rows.size(); ++index) {
    const auto record = fuzz::WithRoad(static_cast<uint8_t>(index), ScalarText(exported->at(rows[index].Name())));
    seeds.emplace_back("record-" + rows[index].Name(), fuzz::WithRoad(0, fuzz::Joined({record})));
  }
  seeds.emplace_back("import-whole", fuzz::WithRoad(1, Profile().GetAllSaveData()));
  seeds.emplace_back("import-nothing", fuzz::WithRoad(1, R"({"elsewhere":"1"})"));
  return seeds;
}

void fuzz::PlayRoad(uint8_t road, std::span<const uint8_t> rest) {
  Game();
  road % 2 == 0 ? TryRecords(rest) : TryImport(rest);
  Game().TakeFailures();
}

}  // namespace qb
