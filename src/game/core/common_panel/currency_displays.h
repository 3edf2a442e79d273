#pragma once

#include <string_view>

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

class ParticleEmitter;

// Shows a balance. A gain appears as "+N" and is counted up from the number on show, with a burst and a sound at each
// step. Hiding the display stops the count where it is.
class CurrencyDisplay : public Component {
 public:
  // Tells the player that they cannot pay.
  void ShowNotEnough() const;

 protected:
  struct Currency {
    Ref<ui::Label> balanceText;
    Ref<ParticleEmitter> burst;
    Ref<ui::Label> gainText;
    int step;  // The most that one step adds.
    float stepSeconds;
    std::string_view notEnoughKey;
  };

  virtual Currency Describe() const = 0;
  virtual int StoredBalance() const = 0;

  void ShowBalance();
  void ShowGain(int amount);

 private:
  void OnDisable() override;
  Routine CountUp(int rest);
};

class CoinManager : public CurrencyDisplay {
 public:
  static constexpr int COIN_PARTICLE_SECTION = 200;
  static constexpr float COIN_PARTICLE_SECTION_SPEED = 0.06f;

  void UpdateCoinText() { ShowBalance(); }
  void PlayGetCoin(int coinValue) { ShowGain(coinValue); }
  void ShowCoinPanel() { GetNode().SetActive(true); }
  void HideCoinPanel() { GetNode().SetActive(false); }

  Ref<ui::Label> coinText;
  Ref<ParticleEmitter> coinGetParticle;
  Ref<ui::Label> getCoinText;

 private:
  Currency Describe() const override;
  int StoredBalance() const override;
};

class StoneManager : public CurrencyDisplay {
 public:
  static constexpr int COIN_PARTICLE_SECTION = 1;
  static constexpr float COIN_PARTICLE_SECTION_SPEED = 0.06f;

  void UpdateStoneText() { ShowBalance(); }
  void PlayGetStone(int coinValue) { ShowGain(coinValue); }
  void ShowStonePanel() { GetNode().SetActive(true); }
  void HideStonePanel() { GetNode().SetActive(false); }

  Ref<ui::Label> stoneText;
  Ref<ParticleEmitter> stoneGetParticle;
  Ref<ui::Label> getStoneText;

 private:
  Currency Describe() const override;
  int StoredBalance() const override;
};

}  // namespace qb
