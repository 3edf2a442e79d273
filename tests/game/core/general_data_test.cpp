/*
 * Checks the state that outlives scenes: gear unlocking and wearing, names for computer players,
 * and the course of an advertisement. The fixture puts a scripted provider into the platform
 * before the first frame, so the manager subscribes to it, and the tests then raise the provider's
 * events themselves. Panel events and callbacks append to `steps`, which shows their order. The
 * gear tests go through the game's real data table instead of samples, so a new row is checked as
 * soon as it is added.
 */
#include <set>

#include "engine/platform/platform.h"
#include "engine/world/scenes.h"
#include "game/core/audio_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"
#include "support/game_driver.h"
#include "support/log_watch.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::ElementsAre;

// Raises nothing by itself: the test plays the provider.
struct ScriptedAds : Ads {
  bool IsRewardedReady(const std::string&) const override { return isReady; }
  void LoadRewarded(const std::string&) override { ++loads; }
  void ShowRewarded(const std::string&) override {}

  bool isReady = true;
  int loads = 0;
};

class GeneralDataTest : public WorldTest {
 protected:
  GeneralDataTest() {
    // The platform takes ownership, which is why the member is a plain reference and is never
    // deleted here.
    Platform::Get().ads.reset(&ads);
    Node::Create("Audio").Add<AudioManager>();
    data.closeCurrentPanel.Add(Note("close"));
    data.openCurrentPanel.Add(Note("open"));
    RunFrames(2);
  }

  Action Note(const std::string& step) {
    return [this, step] { steps.push_back(step); };
  }

  // Declared first, so it already listens while the managers below are created and started.
  LogWatch log;
  ScriptedAds& ads = *new ScriptedAds;
  PlayerDataManager& profile = Node::Create("Profile").Add<PlayerDataManager>();
  GeneralDataManager& data = Node::Create("Data").Add<GeneralDataManager>();
  std::vector<std::string> steps;
};

TEST_F(GeneralDataTest, OutlivesScenesAndReportsTheOpeningOnce) {
  data.myMoxtarDataId = 7;
  // The scene brings a manager of its own. The first one must survive with its data, and the
  // opening must not be reported a second time.
  Scenes::Register("Home", [](Node& root) { root.AddChild("Copy").Add<GeneralDataManager>(); });
  Scenes::Load("Home");
  RunFrames(3);
  EXPECT_EQ(GeneralDataManager::Instance()->myMoxtarDataId, 7);
  EXPECT_THAT(log.Lines(), testing::Contains("analytics: app_open").Times(1));
}

TEST_F(GeneralDataTest, OrdinaryGearUnlocksInOrderAndExGearAtAnyTime) {
  for (const GearParamater& gear : GameDatas::GearData) {
    GearList& held = data.moxtarGearUnlockDatas[gear.moxtarId] = {};
    EXPECT_EQ(data.IsDoUnlockGear(gear.moxtarId, gear.id), gear.isEx || gear.orderId == 0) << gear.id;
    // Holds just the ordinary gear of lower order: for order 2 that is orders 0 and 1. Ex gear is
    // left out, as ordinary gear must not depend on it.
    held = GameDatas::GearData.Where([&](const GearParamater& other) {
      return other.moxtarId == gear.moxtarId && !other.isEx && other.orderId < gear.orderId && other.id != gear.id;
    });
    EXPECT_TRUE(data.IsDoUnlockGear(gear.moxtarId, gear.id)) << gear.id;
    held.push_back(&gear);
    // Held gear counts as unlocked and can no longer be unlocked. Debug mode below gives the same
    // answer with nothing held.
    EXPECT_TRUE(data.IsUnlockGear(gear.moxtarId, gear.id) && !data.IsDoUnlockGear(gear.moxtarId, gear.id)) << gear.id;
  }
  EXPECT_FALSE(data.IsDoUnlockGear(0, 99'999));

  data.moxtarGearUnlockDatas.Clear();
  profile.SetDebugMode(true);
  const GearParamater& first = GameDatas::GearData[0];
  EXPECT_TRUE(data.IsUnlockGear(first.moxtarId, first.id) && !data.IsDoUnlockGear(first.moxtarId, first.id));
}

TEST_F(GeneralDataTest, WornGearReplacesSkillsInACopy) {
  for (const GearParamater& gear : GameDatas::GearData) {
    data.moxtarGearEquipDatas[gear.moxtarId] = gear.id;
    const MoxtarParamater geared = data.GetMoxtarDataOnGear(gear.moxtarId).value();
    const int lastSlot = gear.targetSkillSlotId.Last();
    // The two lists run in parallel, and the slot number indexes the growth lists. With target
    // slots 1 and 3, growthType[3] takes exchangeSkillType[1]. Checking the last type and the
    // first grade covers both ends.
    EXPECT_EQ(geared.growthType[lastSlot], gear.exchangeSkillType[gear.targetSkillSlotId.Count() - 1]) << gear.id;
    EXPECT_EQ(geared.growthGrade[gear.targetSkillSlotId[0]], gear.exchangeSkillGrade[0]) << gear.id;
    EXPECT_EQ(geared.gearEffectSkillSlots, gear.targetSkillSlotId);
  }
  // The gear is passed explicitly, so what was worn in the loop above plays no part. Zero, a
  // negative id and an unknown id all leave the skills as they are.
  for (const int noGear : {0, -1, 99'999}) {
    EXPECT_EQ(data.GetMoxtarDataOnGear(1, noGear)->growthType, GameDatas::MoxtarDatas[1].growthType);
  }
  EXPECT_FALSE(data.GetMoxtarDataOnGear(-1));
}

TEST_F(GeneralDataTest, DrawsDifferentNamesButNeverTheLast) {
  const auto useSheet = [&](int rows) {
    data.NpcNameMaster = std::make_shared<TextSheet>(TextSheet{.dataArray = std::vector<TextRow>(rows)});
  };
  useSheet(10);
  std::set<int> seen;
  // Each round draws three different rows out of nine. If the draws are even, a given row is
  // missing from all 100 rounds with a chance of (2/3)^100, so the full set can be expected.
  for (int round = 0; round < 100; ++round) {
    const std::vector<int> rows = data.GetRandomAIName();
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), 3u);
    seen.insert(rows.begin(), rows.end());
  }
  EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
  useSheet(2);
  // Two rows leave one that may be drawn, so the result is shorter than three. An empty sheet
  // still gives three zeros.
  EXPECT_THAT(data.GetRandomAIName(), ElementsAre(0));
  useSheet(0);
  EXPECT_THAT(data.GetRandomAIName(), ElementsAre(0, 0, 0));
}

TEST_F(GeneralDataTest, AdvertisementPaysOnlyWithItsRewardAndAlwaysReopensThePanel) {
  // The events raised, then the steps they must cause. The reward event comes before the hiding,
  // yet the payment waits until the panel is open again; a failed display reports before the panel
  // reopens.
  const std::pair<std::vector<Event<>*>, std::vector<std::string>> endings[] = {
      {{&ads.onRewarded, &ads.onHidden}, {"close", "open", "pay"}},
      {{&ads.onHidden}, {"close", "open"}},
      {{&ads.onDisplayFailed}, {"close", "fail", "open"}}};
  data.InitAds();  // must not subscribe again
  for (const auto& [events, expected] : endings) {
    ads.loads = 0;
    data.ShowAds(Note("pay"), Note("fail"));
    for (const Event<>* event : events) (*event)();
    // Empties the list as it compares, so each ending starts afresh.
    EXPECT_EQ(std::exchange(steps, {}), expected);
    // Every ending loads the next advertisement exactly once. A second subscription would make it
    // two.
    EXPECT_EQ(ads.loads, 1);
  }
}

TEST_F(GeneralDataTest, FailedLoadsAreRetriedAtGrowingPauses) {
  // Raises one failure and measures the time until the next load. The limit of 20 seconds ends the
  // wait if no retry comes, and rounding absorbs the length of a frame.
  const auto secondsToRetry = [&] {
    const float start = Time::Now();
    ads.loads = 0;
    ads.onLoadFailed();
    while (ads.loads == 0 && Time::Now() < start + 20) RunFrames();
    return RoundToInt(Time::Now() - start);
  };
  for (const int pause : {2, 4, 8}) EXPECT_EQ(secondsToRetry(), pause);
  // A successful load sets the pause back from its doubled value to 2 seconds.
  ads.onLoaded();
  EXPECT_EQ(secondsToRetry(), 2);
}

TEST(GeneralData, TellsThePlayerWhenNoAdvertisementIsReady) {
  // The provider has to be in place before the managers start, so it is made in `prepare` and not
  // after the game is up.
  GameDriver game({.prepare = [] {
    auto ads = std::make_unique<ScriptedAds>();
    ads->isReady = false;
    Platform::Get().ads = std::move(ads);
  }});
  std::string outcome;
  GeneralDataManager::Instance()->ShowAds([&] { outcome += "paid"; }, [&] { outcome += "failed"; });
  game.RunSeconds(1);
  EXPECT_EQ(outcome, "failed");
  EXPECT_TRUE(game.ShowsText(Localized("GACHA_SPECIAL_FREE_POPUP_TEXT_4")));
}

}  // namespace
}  // namespace qb
