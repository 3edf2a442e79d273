#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"
#include "game/core/define_enums.h"
#include "game/match/seat.h"

namespace qb {

class AudioSource;
class MatchingIconController;
class NumberDisplayController;
class RoomSocketController;
class Timeline;
class UIObjectFader;

// The waiting room, which every match goes through. It enters the kind of room that the home screen chose, shows the
// seats filling, and reveals the survivor. A team or custom room is "closed" while it gathers its own members.
class MatchingInfoPanelManager : public Component {
 public:
  // ---- Entering and leaving (waiting_room_entry.cpp)

  void OnSyncTimer();
  void OpenRoom();    // it gathers no longer
  void RemoveRoom();  // its time ran out
  void OnClickReturnTopButton();
  void OnClickRoomIdShareButton();
  void OnClickBG();  // the next tip

  float countTime = 0;  // seconds since the room opened; the room's syncs overwrite it
  // Seconds that the latest team or custom room waits; 0 before the first. A random match after one keeps its
  // value, and shows no count-down.
  float RoomOpenTime() const { return roomOpenTime; }

  Ref<RoomSocketController> roomSocketController;
  Ref<ui::Label> matchingText;
  Ref<Node> tips;
  Ref<ui::Label> tipsText;
  Ref<UIObjectFader> tipsTextFader;
  Ref<ui::Button> returnButton;
  Ref<Node> roomPassBase;
  Ref<ui::Label> roomPass;
  Ref<AudioSource> audioSource;
  Ref<NumberDisplayController> numberDisplay;

  // ---- The seats (waiting_room_seats.cpp)

  // Fills the first empty icon. `iconIndex` is the number of seats that were shown before.
  void InitializeMachingIcon(int iconIndex, SeatCard card);
  void InactiveMatchingIcon(const std::string& senderId);
  void SelectedRoomMaster(const std::string& roomMasterSenderId);
  // Drops the fist on the icon whose `isMoxtar` is false, then runs `callback`.
  void PlaySelectedHumanAnimation(Action callback);
  void ActiveTargetArrowIcon();
  void MoveLastPlayerIcon();  // the first icon is laid out last from now on

  std::vector<Ref<MatchingIconController>> matchingIcons;
  Ref<Timeline> timelinePlayer;
  Ref<Node> fistContainer;
  Ref<Node> targetArrowIcon;

  // ---- A room master's choices (waiting_room_settings.cpp). The arrows wrap around.

  void OnClickRoomSettingButton();
  void CloseRoomSettingPopUp();
  void OnClickStageSelectButton(bool isRight);
  void OnClickHumanSelectButton(bool isRight);
  void OnClickItemUsableSelectButton(bool isRight);
  void OnClickTimerSelectButton(bool isRight);
  void OnClickTreasureSelectButton(bool isRight);
  void OnClickNPCSelectButton(bool isRight);
  // Opens a team room to anyone, or starts a custom match.
  void OnClickForceStartButton();

  Ref<ui::Button> forceStartButton;
  Ref<ui::Label> forceStartButtonText;
  Ref<Node> roomSettingButton;
  Ref<Node> roomSettingPopUp;
  Ref<ui::Label> stageSelectText;
  Ref<ui::Label> humanSelectText;
  Ref<ui::Label> itemUsableSelectText;
  Ref<ui::Label> gameTimeSelectText;
  Ref<ui::Label> treasureSelectText;
  Ref<ui::Label> NPCSelectText;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct RoomKind;

  static constexpr char RANDOM_SURVIVOR[] = "0";

  static bool IsTeamGame();
  static bool IsCustomGame();

  void Initialize();
  void Connect();
  void EnterChosenRoom();
  void EnterPrivateRoom(const RoomKind& kind);
  void SetMatchingMode(Define::MatchingMode mode);
  void SetRoomInfo(bool isCustomRoom);
  void SetGameTimerData(float timerData);
  void StopGathering();
  void ShowReturnButtonAfter(float seconds);
  void ShowTips();
  void ChangeTips();

  void LabelForceStartButton(bool isFull);
  Vec2 GetHumanPlayerIconPosition() const;
  void OnTimelineStopped(Timeline& director);

  void InitRoomSettingPopUp();
  void ListPlayers();
  void ShowRoomSettings();
  void StartCustomGame();

  Define::MatchingMode matchingMode = Define::MatchingMode::Normal;
  bool isConnect = false;
  bool isMatching = true;  // the dots after "matching" are moving
  bool isCloseRoom = false;
  bool isRoomMaster = false;
  float roomOpenTime = 0;
  float matchingTextUpdateSpan = 0.5f;
  float currentTime = 0;  // since the last dot
  int currentTipsIndex = 0;
  bool isChangingTips = false;
  RoutineHandle showReturnButtonCoroutine;
  Action stoppedTimelineAction;
  std::vector<std::string> shareTextList;

  // The choices, and what is chosen.
  std::map<int, std::string> stageIdDic;  // the last key stands for a random stage
  std::vector<std::string> playerSenderIdList;
  std::vector<int> timerList;  // seconds
  std::map<bool, std::string> usableItemDic;
  std::map<bool, std::string> treasureDic;
  std::map<bool, std::string> NPCDic;
  int roomSettingStageId = 0;
  std::string roomSettingHumanSenderId = RANDOM_SURVIVOR;
  int roomSettingTimer = 0;  // into timerList
  bool roomSettingUsableItem = true;
  bool roomSettingUsableTreasure = true;
  bool roomSettingUseNpc = true;
};

}  // namespace qb
