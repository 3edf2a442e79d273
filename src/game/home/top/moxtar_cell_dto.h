#pragma once

#include <string>

namespace qb {

// A hunter or a survivor, as the carousel knows it.
struct MoxtarCellDto {
  static constexpr int SECRET_RARITY = 4;

  // Until it is held, a hunter of the secret grade gives nothing away.
  bool IsSecret() const { return rarity == SECRET_RARITY && !isHold; }

  int id = 0;
  std::string avatarName;  // The key of its name.
  std::string avatarId;
  bool isHold = false;
  int rarity = 0;  // 0 for survivors.
  std::string flavorText;
  int level = 0;
  bool isMoxtar = true;
};

}  // namespace qb
