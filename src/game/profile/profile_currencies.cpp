// PlayerDataManager: coins, stones and plain counters.

#include "game/profile/profile_access.h"

namespace qb {

// Neither end is limited here: a negative amount can take the counter below zero. Counters that
// need a ceiling go through Earn, and those that must not be overdrawn go through Spend.
int PlayerDataManager::Add(const IntKey& key, int amount) { return Store(key, SaturatingSum(Read(key), amount)); }

// The cap applies to the sum, not to the amount: 95 held plus 10 with a cap of 99 stores 99. A
// balance already above the cap is lowered to it, even when the amount is 0.
int PlayerDataManager::Earn(const IntKey& key, int amount, int cap) {
  return Store(key, std::min(SaturatingSum(Read(key), amount), cap));
}

bool PlayerDataManager::Spend(const IntKey& key, int amount) {
  // The amount is widened to 64 bits before it is negated, because negating the smallest int would
  // overflow.
  const int rest = SaturatingSum(Read(key), -int64_t{amount});
  // The whole balance may be spent: 50 less 50 stores 0. 50 less 51 gives -1, so the call answers
  // false and writes nothing.
  if (rest < 0) return false;
  Store(key, rest);
  return true;
}

int PlayerDataManager::GetHoldCoin() { return Read(keys::COIN); }
int PlayerDataManager::IncrementCoin(int incrementNumber) {
  return Earn(keys::COIN, incrementNumber, Define::MAX_COIN_NUM);
}
bool PlayerDataManager::DecrementCoin(int decrementNumber) { return Spend(keys::COIN, decrementNumber); }

int PlayerDataManager::GetHoldStone() { return Read(keys::STONE); }
int PlayerDataManager::IncrementStone(int incrementNumber) {
  return Earn(keys::STONE, incrementNumber, Define::MAX_STONE_NUM);
}
bool PlayerDataManager::DecrementStone(int decrementNumber) { return Spend(keys::STONE, decrementNumber); }

int PlayerDataManager::GetGachaCounter() { return Read(keys::GACHA_COUNTER); }
int PlayerDataManager::DecrementGachaCounter() {
  const int draws = GetGachaCounter();
  // At zero or below, the value is returned without a write, so the counter stays at 0 until
  // InitGachaCounter refills it. A profile that never set it also reads 0.
  return draws <= 0 ? draws : Store(keys::GACHA_COUNTER, draws - 1);
}
void PlayerDataManager::InitGachaCounter() { Store(keys::GACHA_COUNTER, Define::GACHA_COUNTER_MAX); }

int PlayerDataManager::GetFreeSuervivorPassCount() { return Read(keys::FREE_PASSES); }
int PlayerDataManager::IncrementFreeSuervivorPassCount() { return Add(keys::FREE_PASSES, 1); }
int PlayerDataManager::DecrementFreeSuervivorPassCount() { return Add(keys::FREE_PASSES, -1); }

int PlayerDataManager::GetViolationCount() { return Read(keys::VIOLATIONS); }
int PlayerDataManager::IncrementViolationCount(int value) { return Add(keys::VIOLATIONS, value); }
int PlayerDataManager::DecrementViolationCount(int value) {
  const int difference = SaturatingSum(GetViolationCount(), -int64_t{value});
  Write(keys::VIOLATIONS, std::max(difference, 0));
  // The result is not clamped, though the stored count is: 2 less 5 stores 0 and returns -3. Use
  // GetViolationCount for the count itself.
  return difference;
}
void PlayerDataManager::ResetViolationCount() { Store(keys::VIOLATIONS, 0); }

int PlayerDataManager::GetChangeNameCount() { return Read(keys::NAME_CHANGES); }
int PlayerDataManager::IncrementChangeNameCount(int value) { return Add(keys::NAME_CHANGES, value); }
// Reaching the number is enough, since the comparison includes equality.
bool PlayerDataManager::IsChangeNameLimit() { return GetChangeNameCount() >= Define::ADS_NAME_CHANGE_COUNT; }

int PlayerDataManager::GetAdsBattleCount() { return Read(keys::ADS_BATTLES); }
void PlayerDataManager::IncrementAdsBattleCount() { Add(keys::ADS_BATTLES, 1); }
void PlayerDataManager::InitAdsBattleCount() { Store(keys::ADS_BATTLES, 0); }

int PlayerDataManager::GetCompleteAdsBattleCount() { return Read(keys::ADS_BATTLES_COMPLETE); }
void PlayerDataManager::SetCompleteAdsBattleCount(int battleCount) { Store(keys::ADS_BATTLES_COMPLETE, battleCount); }

}  // namespace qb
