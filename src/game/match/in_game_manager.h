#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/date.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/world/node.h"
#include "game/core/data/kinds.h"
#include "game/core/define.h"
#include "game/core/scene_singleton.h"
#include "game/match/seat.h"

namespace qb {

class Camera;
class GameStageController;
class Joystick2;
class MatchingIconController;
class MatchingInfoPanelManager;
class PlayerFollowCamera;
class RoomSocketController;
class StageSceneManager;
class TechnicalFinishController;
class TrapController;
struct ItemParamater;

namespace MessagePackObjects {
struct PlayerDataSimple;
}

// The computer players proposed for a match's empty seats.
struct NpcLineUp {
  std::vector<int> npcMoxtarIds;
  int npcSurvivorId = 0;
  std::vector<int> npcNameIds;
};

// A copy of a unit, as a skill asks for it.
struct CopyOrder {
  std::string commanderSenderId;  // the unit that makes it
  Vec3 spawnPosition;
  int spawnMoxtarId = 0;
  int spawnSurvivorId = 0;
  bool isMoxtarAI = false;
  int defaultLevel = 0;
};

// Owns the state of one match and moves it through its phases:
//
//   waiting -> matching -> seats ready -> survivor's start -> count-down -> play -> ended -> result
//                                         t = 0               t = 0.5 s     t = 6.7 s
//
// It decides little by itself: the room connection, the units and the in-match screen call it. The survivor is the
// "human" or "escaper" in names here, and a hunter is a "moxtar" or "tracker".
class InGameManager : public SceneSingleton<InGameManager> {
 public:
  // Wired by the scene.
  Ref<RoomSocketController> roomSocketController;
  Ref<PlayerFollowCamera> playerFollowCamera;
  Ref<Camera> outGameCanvasCamera;
  Ref<Joystick2> joystick;
  Ref<MatchingInfoPanelManager> machingInfoPanelManager;
  std::vector<Ref<MatchingIconController>> matchingIcons;
  Ref<Node> itemContainer;
  Ref<Node> spawnObjectContainer;
  Template myUnitTemplate;
  Template unitTemplate;
  Template itemTemplate;
  Template trapControllerTemplate;
  Template bushTemplate;
  Template wallTemplate;

  // ---- The stage (match_phases.cpp)

  // Only the first call for a match counts. `finishLoad` runs on a later frame.
  void LoadGameStage(int newStageId, int newBreakableObjectId, Action finishLoad);
  void OnStageLoadFinish();

  int stageId = 0;
  int breakableObjectId = 0;
  Ref<StageSceneManager> stageSceneManager;  // these two register themselves
  Ref<GameStageController> gameStageController;

  // ---- Phases and the clock (match_phases.cpp)

  // Matching begins. Also enters a provisional loss in the profile, which the result replaces: leaving costs tension.
  void ChangeStartMatchingGameFlag();
  // For a player who leaves the waiting room. Removes this match's provisional loss, if there is one, once.
  void TakeBackProvisionalResult();
  bool IsAllowSaveBattleResultMoxtarLast100() const;
  void InitializeGame();
  void SetUpCustomSetting(bool usableItem, float customGameTime, bool usableTreasure);
  void StartGame();
  void SyncTimer(float time);

  bool IsStartGameEscaper() const;  // the clock runs and the survivor may act
  bool IsStartGameTracker() const;  // the count-down is over and the hunters may act

  Define::MatchingMode matchingMode = Define::MatchingMode::Normal;
  bool isMatchingGame = false;
  bool isMatchingReady = false;  // the roles are dealt, and the seats are being filled
  bool isStartGame = false;      // count-down or play
  bool isEndGame = false;
  bool isResult = false;
  float gameTime = Define::GAME_TIME;  // seconds
  float countTime = 0;                 // seconds played

  int currentHoldItemId = 0;  // the item that the local player brought
  GrowthType currentHoldItemGrowthType = GrowthType::normal;
  const ItemParamater* currentHoldItem2 = nullptr;  // one gained during the match

  // ---- Endings (match_endings.cpp)

  void TimeUp();
  // A hunter caught the survivor. The catch itself is announced through RoomSocketController::EndGame.
  void EndGame(const std::string& _getterSenderId);
  void InactivePlayerUnits();
  void GoResultPanel();
  // Whether the flying survivor has passed the stage's home-run distance; celebrates if so.
  bool CheckHomeRun(Vec3 humanPosition, Node& bodyContainer);

  bool isMoxtarWin = false;
  bool isHumanWin = false;      // the time ran out
  bool isTechnicalWin = false;  // every treasure was freed
  int technicalWinRarity = 0;   // 0 plain, 1 metal, 2 gold, 3 seal
  std::string getterSenderId;
  int humanJumpDistance = 0;
  bool isHomeRun = false;

  // ---- Watchdogs (match_watchdogs.cpp)

  bool CheckDiffLocalTimer();           // false when it ended the match
  bool CheckIsMeasures(int timerData);  // seconds left, as shown
  void ShowTimeOut();
  // Leaves the room and plays on against computer players.
  void ForceChangeOfflineMode();

  bool isMeasures = false;  // the local unit has left the hunters' start zone

  // ---- Seats (match_seats.cpp)

  Seat FindSeat(const std::string& senderId) const;  // empty when there is none
  OrderedMap<std::string, Seat> GetOtherPlayerUnits(const std::string& mySenderId) const;
  int LowestFreeOrder() const;
  void SetUpPlayerMatchingIcon(const std::string& roomPass);
  void SetUpPlayerUnit(int orderId);
  // Seats the members whom the room's roster lists.
  void CreateOtherPlayerUnit(const std::string& senderId,
                             std::span<const MessagePackObjects::PlayerDataSimple> otherPlayerDatas);
  // Seats a member who entered after us.
  void SeatNewcomer(const MessagePackObjects::PlayerDataSimple& member, const std::string& iconRoomPass);
  void RemoveSeat(const std::string& senderId);  // of a player who left the waiting room
  void SetMatchingIconContainer(const std::string& senderId);
  void RemoveMatchingIconContainer(const std::string& senderId);
  void DestroyAllUnits();

  // By sender id, in the order of seating. Units come and go in mid-loop, so walk `playerDatas.Values()`.
  OrderedMap<std::string, Seat> playerDatas;
  Seat myUnit;
  Seat humanUnit;          // the survivor's, once the roles are dealt
  bool isEscaper = false;  // the local player is the survivor
  int maxPlayerCount = Define::MAX_GAME_PLAYER;
  int humanStartPositionId = 0;
  std::vector<std::string> joinOrderSenderIds;
  OrderedMap<std::string, Ref<MatchingIconController>> matchingIconContainer;

  // ---- Computer players (match_npcs.cpp)

  // Deals the survivor's role, fills the empty seats one by one, sets every unit up and has the waiting room reveal
  // the survivor; then runs `act`. Offline the survivor is drawn here, whatever `humanSenderId` says.
  void SetUpNpc(std::string humanSenderId, NpcLineUp lineUp, Action act);
  void PlaceSurvivor(int startPositionId);  // on that spawn point, or the nearest index that there is
  void PlaceSurvivorAtRandom();
  void HandToComputer(const Seat& seat);
  void HandOtherSeatsToComputer();
  void StartComputerSurvivor();  // if there is one, and this client commands it
  void SetUpCommandersNpcInGameTime(bool forceChangeCommander);

  // Random proposals. A draw of a hunter or survivor never gives the last one that qualifies.
  static int GetRandomMoxtarDataId(bool fromGachaOnly);
  static std::vector<int> GetRandomMoxtarDataIds();
  static int GetRandomSurvivorId();
  static NpcLineUp GetRandomLineUp();
  static std::pair<int, int> GetRandomStageData();  // a stage id and a breakable-set id

  bool isEnemyAICommander = false;  // this client runs the computer players

  // ---- Copies (match_copies.cpp)

  // Makes a copy that this client commands, and tells the room. It is the commander's `AICount`th of this batch.
  Ref<EnemyCubeController> SpawnAI(const CopyOrder& order, int spawnAIId, bool isNoneAttackAI, int AICount);
  void SpawnAIRemote(const CopyOrder& order, const std::string& senderId, const std::string& aiUserName);
  void RemoveSpawnedAI(const std::string& senderId);
  std::vector<Seat> OwnCopies() const;  // those made by this client's unit, oldest first

  std::vector<Ref<EnemyCubeController>> spawnedAIs;

  // ---- Items, traps and skill objects (match_objects.cpp)
  // An id is the place in the order of creation, which is the same on every client.

  void RemoveItem(int itemId);
  // Empty for a kind that is no trap; that still takes an id.
  Ref<TrapController> SetTrap(TrapType trapType, Vec3 setPosition, bool isMoxtar);
  // A unit set the trap off; `hitPlayerData` may be empty. Harmless for a trap that is gone.
  void RemoveTrap(int TrapId, const Seat& hitPlayerData, bool isHomingEffect);
  // Removes a trap that nobody set off, even one that cannot hit.
  void DiscardTrap(int TrapId);
  // Online the object appears when the room's message comes back, so that all clients number it alike.
  void SetEffectObject(GrowthType activeSkillType, Vec3 setPosition, Vec3 setAngle);
  void SetEffectObjectRemote(GrowthType activeSkillType, Vec3 setPosition, Vec3 setAngle);

  std::vector<Ref<Node>> spawnedItems;
  std::vector<Ref<TrapController>> traps;

  // ---- Treasures (match_treasures.cpp)

  // By a survivor that this client moves.
  void ReleaseTreasureHuman(int treasureId, bool isDefinitelyGoldenFinish);
  void ReleaseTreasureHumanRemote(int treasureId);
  // Lets the local unit and every other hunter react to a treasure that someone else freed.
  void PlayTreasureReleaseEffects(int treasureId);
  void RemoteTechnicalFinish(int rarity);

  int releaseTreasureCount = 0;
  bool isGetFuinTreasure = false;  // the sealed treasure was freed

  // ---- What computer players and skills ask (match_queries.cpp). Copies count as hunters and survivors.

  Vec3 GetRandomHumanEscapePosition() const;
  Vec3 GetNearTreasurePosition(Vec3 playerPos) const;
  Vec3 GetFarTreasurePosition(Vec3 playerPos) const;
  int GetNearLandMarkId(Vec3 pos) const;
  std::vector<Vec3> GetNearItemPositionsBest3(Vec3 position) const;  // nearest first
  std::vector<Vec3> GetAroundEscapePositions(Vec3 currentPosition, float distance) const;
  // For each position, the sum of its squared distances to the hunters that are not hidden.
  OrderedMap<Vec3, float> AdditionMoxtarDistanceToPositions(std::span<const Vec3> positions) const;
  // Where the hunters within the limit are, nearest first. A limit of 0 is none.
  std::vector<Vec3> GetNearMoxtarPositionRanking(Vec3 currentPosition, float distanceLimit) const;
  Ref<EnemyCubeController> GetNearestSurvivor(Vec3 currentPosition) const;  // never hidden, never the local unit
  bool CheckMoxtarInDistance(Vec3 currentPosition, float checkDistance) const;
  int GetHitRaycastMoxtarCount(Vec3 startPosition) const;  // hunters in plain sight
  // Sends the computer hunters to a colour stamp's landmark, if this client commands them.
  void ChangeTargetPositionAI(int stampId);
  void ChangeSurvivorHideSilhouette(bool isOn);
  void ChangeAllSurvivorHideSilhouette(bool isOn);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  // Where other players' units hang, unseen, until the match starts.
  static inline const Vec3 WAITING_POSITION{0, 20, 0};

  void ClearStageEvents();
  void PlaceUnits();
  static void PlaceUnit(const Seat& seat, const Node& point);
  void OpenMatchScreen();
  Routine CountDown();
  void ReleaseHunters();

  void CountConsecutiveWin();
  void OpenOutcomePanel();
  void HomeRun(Vec3 humanPosition, Node& bodyContainer);
  void ArmSilenceCheck();

  void ShowCard(const SeatCard& card);
  Seat BuildOtherUnit(PlayerData record, Vec3 position);

  std::string DrawOfflineSurvivor(int emptySeats);
  Routine CreateNpc(std::string humanSenderId, int playerCount, NpcLineUp lineUp, Action act);
  void SeatNpc(int number, const std::string& humanSenderId, const NpcLineUp& lineUp);
  void DealRoles(std::string humanSenderId, Action act);

  Ref<EnemyCubeController> SeatCopy(const CopyOrder& order, PlayerData record, int level);

  void SpawnBananas();
  void SpawnItem(ItemType itemType, Vec3 position, Quat rotation);
  void ReactToTrapHit(const TrapController& trap, const Seat& hitPlayerData);
  void PlayTrapEffect(const TrapController& trap, const Seat& followed);
  void RaiseWall(Vec3 position, Quat rotation, bool isCrystal);
  void RaiseDust(Vec3 position);

  void ReleaseTreasure(int treasureId);
  int DrawFinishRarity(bool isDefinitelyGoldenFinish) const;
  void FinishTechnically();
  void ReleaseTreasureHumanRemoteAll();
  void PlayTechnicalWin(int rarity);
  void ShowTechnicalFinish();

  bool isLoadStage = false;
  Action OnStageLoad;
  int homeRunDistance = Define::HOME_RUN_DISTANCE_FOREST;

  bool isSetEmptyBattleResultForTension = false;
  bool isProvisionalResultTakenBack = false;
  std::optional<bool> wasPreviousMatchWon;  // asked before the provisional result hides the answer

  float lastSyncTime = 0;
  DateTime gameStartDateTime;
  std::map<int, Template> trapParticlePool;
  Ref<TechnicalFinishController> technicalFinishController;
};

}  // namespace qb
