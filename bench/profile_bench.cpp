// The profile has no cache, so every change costs a read, an encrypted write and a save. The aim is under 0.2 ms.

#include <benchmark/benchmark.h>

#include "engine/platform/platform.h"
#include "game/profile/player_data_manager.h"
#include "support/temp_folder.h"

namespace qb {
namespace {

void Measure(benchmark::State& state, void (*operation)(PlayerDataManager&)) {
  const TempFolder folder;
  World world;
  Prefs().Open(folder.path);
  auto& profile = Node::Create("Profile").Add<PlayerDataManager>();
  profile.SetAllSaveData(profile.GetAllSaveData(), true);  // fills the store
  for (auto _ : state) operation(profile);
}

BENCHMARK_CAPTURE(Measure, EncryptedWriteAndSave, [](PlayerDataManager& profile) { profile.IncrementCoin(1); })
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Measure, EncryptedRead, [](PlayerDataManager& profile) {
  profile.GetHoldCoin();
})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qb
