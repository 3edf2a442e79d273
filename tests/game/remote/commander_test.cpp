// What the room hears from the client that commands the computer players.
#include "field.h"
#include "support/online_match.h"

namespace qb {
namespace {

// Joins an online match and puts this client in charge of the hunter in seat "12". The commander
// flag is set before the hunter is handed over, and `peer` then collects what the client sends.
class Commander : public testing::Test, public OnlineMatch {
 protected:
  void SetUp() override {
    Play();
    Match().isEnemyAICommander = true;
    hunter = Field::Command(*Match().FindSeat("12")->enemyCubeController);
  }

  Ref<EnemyCubeController> hunter;
};

TEST_F(Commander, ReportsMovesLevelsAndTheLifeOfABuff) {
  game.RunSeconds(2);
  const auto moves = peer.HeardOf("move_ai");
  // The range shows that moves are sent at intervals, not once per frame.
  ASSERT_THAT(moves.size(), testing::AllOf(testing::Ge(3u), testing::Le(20u)));
  EXPECT_EQ(moves.back().body[0], "12");

  Match().countTime = 20;
  hunter->ActiveSecretItemBuff(ItemBuffType::stunMili);
  game.RunSeconds(2);
  // The buff travels as the number of its type, here 29, together with the unit's id, while its
  // end carries just the id.
  EXPECT_EQ(peer.HeardOf("item_buff").at(0).body, Json({"12", 29}));
  EXPECT_EQ(peer.HeardOf("end_item_buff").at(0).body, "12");
  EXPECT_EQ(peer.HeardOf("level_up").back().body[1], 1);
}

TEST_F(Commander, RemovesOnlyTheBananasThatAreEaten) {
  const auto visit = [&](int itemId) {
    Place(hunter->playerData, Match().spawnedItems.at(itemId)->Position());
    game.RunFrames(3);
  };
  visit(0);
  // At level 0 the hunter eats the banana it stands on. At level 3 it leaves the next one alone,
  // so nothing may be sent for it.
  hunter->LevelUpMoxtar(3);
  visit(1);
  EXPECT_FALSE(Match().spawnedItems[0]->IsActive());
  EXPECT_TRUE(Match().spawnedItems[1]->IsActive());
  ASSERT_EQ(peer.HeardOf("remove_item").size(), 1u);
  EXPECT_EQ(peer.HeardOf("remove_item")[0].body, 0);
}

}  // namespace
}  // namespace qb
