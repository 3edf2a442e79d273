#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"
#include "game/core/data/match_records.h"
#include "game/core/define.h"
#include "game/match/result/battle_rank.h"
#include "game/match/seat.h"

namespace qb {

class InGameManager;
class PlayerCubeController;
class Podium;
class RankEmblemController;
class ResultCoinDescriptionController;
class ResultPopUpBonusController;

// What the local player's coins and stones are multiplied by.
struct PartyBonusRate {
  int Coins(int amount) const { return TruncateToInt(coin * static_cast<float>(amount)); }
  int Stones(int amount) const { return TruncateToInt(stone * static_cast<float>(amount)); }
  bool operator==(const PartyBonusRate&) const = default;

  float coin = 1;
  float stone = 1;
};

// A winner's name plate.
struct NameGroup {
  void Show(const PlayerData& winner) const;

  Ref<ui::Box> group;
  Ref<ui::Label> playerName, titleName;
  Ref<RankEmblemController> rankEmblemController;
};

// The screen after a match, where each client settles with its own player and nobody else:
//
//   set-up: pose the winners, store the statistics, coins and stones -> list the bonuses -> coin pop-up -> battle rank
//
// The list and the pop-up only show what is stored already. The battle points wait for the pop-up's answer.
class ResultPanelManager final : public Component {
 public:
  using BonusType = ResultBonusParamter::ResultBonusType;

  // Where the other two hunters stand, from the catcher.
  static constexpr float RESULT_BACK_MOXTAR_POSITION_SIDE = 5;
  static constexpr float RESULT_BACK_MOXTAR_POSITION_BACK = -10;
  static constexpr float RESULT_BACK_MOXTAR_POSITION_HEIGHT = -1.5f;
  static constexpr float RESULT_HUMAN_WIN_NAME_GROUP_POS_X = -135;

  // ---- The two endings (result_endings.cpp). One of these runs, once.

  void InitializeMoxtarWinPanel(const std::string& getterSenderId, int jumpDistance, bool isHomeRun);
  void InitializeHumanWinPanel(bool isTechnicalWin, int technicalWinRarity);

  Ref<Podium> podium;
  Ref<Node> MoxtarWinPanel, HumanWinPanel;
  Ref<Node> winBanner, perfectBanner, loseBanner;  // how it went for the local player
  NameGroup nameGroup1, nameGroup2, nameGroup3;    // the winner; those behind, on the screen's left and right

  Ref<ui::Image> miniMapBg;
  Ref<ui::Image> miniMap;                                            // the units' icons
  Ref<ui::Image> miniMapBase, miniMapMask, replayReplayButtonImage;  // round, so not for a square map

  // ---- Bonuses (result_bonuses.cpp) and their list (result_bonus_list.cpp)

  PartyBonusRate GetPartyBonusRate() const;

  OrderedMap<BonusType, int> resultBonus;  // counts, in the order of the lines
  Ref<Node> resultCoinDescriptionContainer;
  Template resultCoinDescriptionTemplate;
  Ref<ResultPopUpBonusController> resultPopUpBonus;

  // ---- The battle rank (result_rank.cpp)

  Ref<ui::Image> battleRankPointBar;
  Ref<ui::Label> battleRankName, battleRankText, battleRankChangeText;
  Ref<RankEmblemController> myRankEmblemController;

  // ---- Buttons (result_buttons.cpp)

  void OnClickRestartButton();  // another random match, or back into the room
  void OnClickReturnTopButton();
  void OnClickGameReplayButton();

  Ref<Node> RestartButton, ReturnRoomButton, ReturnTopButton;
  Ref<Node> replayButton;

 private:
  // The match as the local player's statistics see it.
  struct Outcome {
    bool isWin = false;
    bool isFinish = false;  // made the catch
    bool isHomeRun = false;
    bool isTechnicalWin = false;
    bool isUseItem = false;
    int treasureGetCount = 0;
  };

  // The sums of the lines shown so far. Each line is truncated by itself, so these may fall short of what was stored.
  struct BonusTally {
    PartyBonusRate rate;
    int coins = 0;
    int stones = 0;
    int battlePoints = 0;
  };

  static constexpr PartyBonusRate AGAINST_TEAM_RATE{Define::TEAM_RESULT_BONUS_HUMAN_COIN_RATE_3,
                                                    Define::TEAM_RESULT_BONUS_HUMAN_STONE_RATE_3};

  void OnEnable() override;

  static InGameManager& Match();
  static PlayerCubeController& MyUnit();
  static int TreasuresLeft();
  static int PartySize();  // the seats on the local player's room pass; 0 without a pass

  void Open(Node& winPanel, Node& banner, const std::string& analyticsEvent);
  void SetMiniMapBg();
  void PoseHunters(const Seat& getter);
  void PoseSurvivor(bool isTechnicalWin);
  void PayOut();

  void SetResultBonus(BonusType type, int count);
  void CheckBonusMoxtarWin(const PlayerCubeController& unit, const std::string& getterSenderId, bool isHomeRun);
  void CheckBonusHumanWin(bool isTechnicalWin, int technicalWinRarity);
  void CheckBonusTechnicalWin(int technicalWinRarity);
  void CheckBonusCommon(const PlayerCubeController& unit, int jumpDistance, bool isHomeRun);
  void AddBonus(PartyBonusRate rate);

  Routine StartResultDescription();
  ResultCoinDescriptionController& ShowLine(int index);
  void OpenCoinPopUp(const BonusTally& tally);
  void Collect(const BonusTally& tally, int factor);

  void SetUpBattleRankBar();
  void ShowRankEmblem(const BattleRank& standing);
  void ShowRankPoints(const BattleRank& standing);
  void UpdateBattleRankPoint(int addPoint);
  Routine StartBattleRankPointUpdate();
  Routine FillBar(BattleRank standing, float from, float to, float step);
  void ShowRankUp();
  void OpenBattleRankPopUp() const;

  // result_statistics.cpp
  static bool IsAllowSaveResultData();
  static void SaveBattleResult(const Outcome& outcome);
  static void SaveStatistics(const Outcome& outcome);
  static void SaveHumanResult(const Outcome& outcome);
  static void SaveMoxtarResult(const Outcome& outcome);

  void ShowEndButtons();
  void Initialize();
  void ReturnToRoom();
  void ReplayFinishCheck(float progress);

  bool wasNearGetter = false;  // the local unit, before the winners were posed
  std::vector<Ref<ResultCoinDescriptionController>> resultCoinDescriptions;
  BattleRank beforeBattleRank, afterBattleRank;
};

}  // namespace qb
