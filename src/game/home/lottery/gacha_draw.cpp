// GachaPanelManager: the pools, the odds and the prize.
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/core/data/game_datas.h"
#include "game/core/define.h"
#include "game/home/lottery/gacha_anime_panel_manager.h"
#include "game/home/lottery/gacha_panel_manager.h"
#include "game/home/services.h"

namespace qb {
namespace {

using namespace home;
using GachaType = GachaPanelManager::GachaType;

// In percent. A grade's threshold takes in the grades above it: with 20, 4 and 1, grade 2 has a chance of 16.
struct Bands {
  // The first roll is held against this rate, so 0 yields no hunter and 100 yields a hunter on
  // every draw.
  int moxtarRate = 0;
  int rareRate = 0, superRareRate = 0, ultraRareRate = 0;
  // This is a share of the draws that missed moxtarRate, not of all draws. With a moxtarRate of 20
  // and 50 here, 40 percent of all draws give a skin and 40 percent an item.
  int humanSkinRate = 0;
  int humanSkinRareRate = 0, humanSkinSuperRareRate = 0, humanSkinUltraRareRate = 0;
};

constexpr Bands NORMAL_BANDS{.moxtarRate = Define::GACHA_MOXTAR_RATE,
                             .rareRate = Define::GACHA_MOXTAR_RARE_RATE,
                             .superRareRate = Define::GACHA_MOXTAR_SUPER_RARE_RATE,
                             .ultraRareRate = Define::GACHA_MOXTAR_ULTRA_RARE_RATE,
                             .humanSkinRate = Define::GACHA_MOXTAR_HUMAN_SKIN_RATE};
// humanSkinRate stays 0 here, so a draw that misses moxtarRate gives an item: a second roll is at
// least 1 and so lies above 0.
constexpr Bands SPECIAL_BANDS{.moxtarRate = Define::GACHA_MOXTAR_RATE_ADS,
                              .rareRate = Define::GACHA_MOXTAR_RARE_RATE_ADS,
                              .superRareRate = Define::GACHA_MOXTAR_SUPER_RARE_RATE_ADS,
                              .ultraRareRate = Define::GACHA_MOXTAR_ULTRA_RARE_RATE_ADS};
// The hunter grades keep their zeros, so a hunter won with these bands would be of grade 1.
constexpr Bands SKIN_BANDS{.moxtarRate = Define::GACHA_MOXTAR_RATE_HUMAN,
                           .humanSkinRate = Define::GACHA_MOXTAR_HUMAN_SKIN_RATE_HUMAN,
                           .humanSkinRareRate = Define::GACHA_HUNAM_SKIN_RARE_RATE_HUMAN,
                           .humanSkinSuperRareRate = Define::GACHA_HUNAM_SKIN_SUPER_RARE_RATE_HUMAN,
                           .humanSkinUltraRareRate = Define::GACHA_HUNAM_SKIN_ULTRA_RARE_RATE_HUMAN};

// The special lottery is kinder to a player who has no hunter of this grade yet.
constexpr int SUPER_RARE = 3;
constexpr int FIRST_SUPER_RARE_RATE = 10;

// Only grade 3 itself counts: a player whose best hunter is of grade 4 still gets the kinder rate.
// Has comes first because a held id may be absent from the data.
bool HoldsSuperRare() {
  return std::ranges::any_of(Profile().GetHoltAvatarId(), [](int id) {
    return GameDatas::MoxtarDatas.Has(id) && GameDatas::MoxtarDatas[id].rarity == SUPER_RARE;
  });
}

// Works on a copy, so the constants keep their values. With thresholds of 20, 4 and 1, raising the
// middle one to 10 lifts grade 3 from 3 to 9 percent and lowers grade 2 from 16 to 10, while
// grades 1 and 4 keep their chances.
Bands BandsOf(GachaType type) {
  if (type != GachaType::ads) return type == GachaType::normal ? NORMAL_BANDS : SKIN_BANDS;
  Bands bands = SPECIAL_BANDS;
  if (!HoldsSuperRare()) bands.superRareRate = FIRST_SUPER_RARE_RATE;
  return bands;
}

// The upper bound is exclusive, as Pick also relies on. The result runs from 1 to 100, so a rate
// of N is met by exactly N of the rolls.
int RollPercent() { return Random::Range(1, 101); }

// The thresholds are nested, so they must be tested from the highest grade down. With 20, 4 and 1,
// a roll of 3 fails the first test and passes the second, which gives grade 3; a roll of 21 passes
// none and gives grade 1.
int Grade(int roll, int rare, int superRare, int ultraRare) {
  return roll <= ultraRare ? 4 : roll <= superRare ? 3 : roll <= rare ? 2 : 1;
}

// Each entry is equally likely. The pool must not be empty, as there would be no index to draw.
int Pick(const IdList& pool) { return At(pool, Random::Range(0, Count(pool))); }

}  // namespace

// The grade must lie between 1 and 4. The temporary array holds pointers to the member lists, so
// the returned reference stays valid once the array is gone.
IdList& GachaPanelManager::MoxtarPool(int grade) {
  return *At(std::array{&moxtarIdList, &rareMoxtarIdList, &superRareMoxtarIdList, &ultraRareMoxtarIdList}, grade - 1);
}

IdList& GachaPanelManager::HumanSkinPool(int grade) {
  return *At(std::array{&humanSkinIdList, &rareHumanSkinIdList, &superRareHumanSkinIdList, &ultraRareHumanSkinIdList},
             grade - 1);
}

// Appends without clearing, so a second call would enter each id twice.
void GachaPanelManager::FillPools() {
  for (const MoxtarParamater& moxtar : GameDatas::MoxtarDatas) {
    // The rarity test has to come before the pool is looked up: a rarity of 0 would ask for index
    // -1.
    if (moxtar.rarity > 0 && !moxtar.isNotGacha) MoxtarPool(moxtar.rarity).push_back(moxtar.id);
  }
  for (const SurvivorSkinParamater& skin : GameDatas::SurvivorSkinDatas) {
    if (!skin.isDefault) HumanSkinPool(skin.rarity).push_back(skin.id);
  }
  for (const ItemParamater& item : GameDatas::ItemDatas) {
    if (item.isGacha) itemIdList.push_back(item.id);
  }
}

// The second roll has two uses: it grades a hunter, or else decides between a skin and an item. A
// skin then needs a third roll for its grade, because the second is already known to be at or
// below humanSkinRate and would favour the high grades.
void GachaPanelManager::Gacha(GachaType gachaType) {
  const Bands bands = BandsOf(gachaType);
  const int first = RollPercent();
  const int second = RollPercent();
  if (first <= bands.moxtarRate) {
    WinMoxtar(Grade(second, bands.rareRate, bands.superRareRate, bands.ultraRareRate));
  } else if (second > bands.humanSkinRate) {
    WinItem();
  } else {
    WinHumanSkin(
        Grade(RollPercent(), bands.humanSkinRareRate, bands.humanSkinSuperRareRate, bands.humanSkinUltraRareRate));
  }
}

void GachaPanelManager::WinMoxtar(int grade) {
  const int id = Pick(MoxtarPool(grade));
  // As used here, true means that the player does not hold the hunter yet. The question must come
  // before AddAvatarId, which would change the answer.
  const bool isNew = Profile().CheckDuplicateAvatar(id);
  if (isNew) Profile().AddAvatarId(id);
  Settle(true, false, !isNew, false, id, GameDatas::MoxtarDatas[id].name, grade);
}

void GachaPanelManager::WinHumanSkin(int grade) {
  const int id = Pick(HumanSkinPool(grade));
  const bool isNew = !Contains(Profile().GetHoldSurvivorSkin(), id);
  if (isNew) Profile().AddHoldSurvivorSkin(id);
  Settle(false, true, !isNew, false, id, GameDatas::SurvivorSkinDatas[id].name, grade);
}

void GachaPanelManager::WinItem() {
  const int id = Pick(itemIdList);
  // A false result is taken to mean that the stock is full, and Settle passes that on so that the
  // player is compensated.
  const bool isStored = Profile().AddItemId(id);
  Settle(false, false, false, !isStored, id, GameDatas::ItemDatas[id].name, 0);
}

void GachaPanelManager::Settle(bool isMoxtar, bool isHumanSkin, bool isDuplication, bool isItemStockFull, int itemId,
                               const std::string& itemName, int rarity) {
  // Compensation is credited now, so that it belongs to the same save as the draw; only the show
  // is put off.
  gachaAnimePanelManager->SettleGachaPrize(isMoxtar, isHumanSkin, isDuplication, isItemStockFull, itemId, rarity);
  // Captures by value, which copies the name as well, since the caller's arguments may be gone
  // when the reveal runs. There is one slot, so a further draw before the reveal would replace it.
  reveal = [=, this] {
    gachaAnimePanelManager->StartGachaAnimation(isMoxtar, isHumanSkin, isDuplication, isItemStockFull, itemId, itemName,
                                                rarity);
  };
}

}  // namespace qb
