#pragma once

#include "engine/world/component.h"

namespace qb {

// A pair of invisible buttons that bring back the reserve copy: the profile as it was before the last wipe or import.
// It works once for each profile.
class HiddenRestoreController : public Component {
 public:
  static constexpr int TAPS_NEEDED = 10;  // On each of the two.

  void OnClickHiddenSaveDataReviceButton1() { CountTap(debugCounter1); }
  void OnClickHiddenSaveDataReviceButton2() { CountTap(debugCounter2); }
  void ReviveSaveData();

 private:
  void CountTap(int& counter);

  int debugCounter1 = 0;
  int debugCounter2 = 0;
};

}  // namespace qb
