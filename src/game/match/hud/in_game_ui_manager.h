#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"
#include "game/core/data/kinds.h"
#include "game/core/define_enums.h"
#include "game/core/scene_singleton.h"

namespace qb {

class BananaLevelUpIconController;
class BlindEffectController;
class Camera;
class ClipPlayer;
class CountDownController;
class InGameItemButtonController;
class LostTreasureCutInController;
class MatchingInfoPanelManager;
class MinimapTreasureIconsController;
class NumberDisplayController;
class ParticleEmitter;
class ResultPanelManager;
class RoomSocketController;
class StampButtonController;
class StampIconController;
class TreasureIconController;
class UIObjectMoveController;
struct ItemParamater;
struct Sprite;

// The in-match screen. It decides nothing: the match, the room and the units tell it what to show, and its own work is
// the two cool-downs and the gauge's pulse. It sits on a node that is always active, apart from its canvas.
class InGameUIManager : public SceneSingleton<InGameUIManager> {
 public:
  // ---- Layouts (screen_layouts.cpp)

  void Initialize();  // for a new match
  void SetUpGameModeInGameUICanvasGroup();
  void SetUpResultModeInGameUICanvasGroup();  // leaves only the stamp buttons, over everything else
  void OpenInGameUICanvasGroup();
  void CloseInGameUICanvasGroup();
  // The waiting room and the result, with their camera.
  void OpenInGameSceneOutGameUICanvasGroup();
  void CloseInGameSceneOutGameUICanvasGroup();
  void OpenMatchingPanel();
  void CloseMatchingPanel();
  void OpenResultPanel();
  void OpenMoxtarWinPanel(const std::string& senderId, int jumpDistance, bool isHomeRun);
  void OpenHumanWinPanel(bool isTechnicalWin, int technicalWinRarity);
  void OpenMoxtarUI();
  void CloseMoxtarUI();
  void OpenHumanUI();
  void CloseHumanUI();
  void OpenGameEndUI();
  void OpenTechnicalFinishUI() { OpenGameEndUI(); }
  void CloseGameEndUI();
  void OnClickHumanJumpSkipButton();

  Ref<MatchingInfoPanelManager> matchingInfoPanelManager;
  Ref<ResultPanelManager> resultPanelManager;
  Ref<RoomSocketController> roomSocketController;
  Ref<Node> inGameUICanvasGroup;
  Ref<ui::Canvas> inGameUICanvas;
  Ref<Node> outGameUICanvasGroup;
  Ref<Camera> outGameCamera;
  Ref<Node> actionButton;
  Ref<Node> moxtarLevelUpInfo;
  Ref<Node> leftUpperInfoGroup;
  Ref<Node> MobileSingleStickControl;
  Ref<Node> MoveCameraControllerArea;
  Ref<Node> humanJumpSkipButton;

  // ---- The clock and the banner (screen_layouts.cpp)

  // Seconds left. Each new second also runs the match's watchdogs.
  void SetGameTimerData(int timerData);
  void OpenCountDownText();
  void SetValueCountDownText(int number);
  void CloseCountDownText();
  void PlayStartAnimation();
  void PlayFinishAnimation();
  void PlayHomeRunAnimation();

  Ref<NumberDisplayController> numberDisplay;
  Ref<CountDownController> countDownController;

  // ---- Buttons (screen_buttons.cpp). An overlay marks a button that something has blocked, and stays until the
  // button is made active. A button that is cooling down cannot be made active.

  void ActiveAttackButton();
  void InactiveAttackButton(bool isOnDisableImage);
  void PlayAttackButtonAnimation();  // the pulse that says a survivor is in reach
  void StopAttackButtonAnimation();
  void ActiveSkillButton();  // fires the skill instead, for a unit that uses it by itself
  void InactiveSkillButton(bool isOnDisableImage);
  void OpenSkillButton();
  void CloseSkillButton();
  void SetSkillButtonColor(Color color);
  void ActiveItemButton();
  void InactiveItemButton(bool isOnDisableImage);
  void ActiveItemButton2();
  void InactiveItemButton2(bool isOnDisableImage);
  void SetHoldItem(const ItemParamater* itemParam);     // the item brought from home; null hides its button
  void SetItemButton2(const ItemParamater* itemParam);  // one gained during the match; likewise

  void OnClickAttackButton();
  void OnClickSkillButton();
  void OnClickItemButton();
  void OnClickItemButton2();

  Ref<ui::Button> attackButton;
  Ref<ClipPlayer> attackButtonAnimation;
  Ref<ui::Image> attackButtonTimer;
  Ref<Node> attackButtonDisableImage;
  Ref<ui::Button> skillButton;
  Ref<ui::Image> skillButtonTimer;
  Ref<Node> skillButtonDisableImage;
  Ref<InGameItemButtonController> itemButton;
  Ref<Node> itemButtonDisableImage;
  Ref<InGameItemButtonController> itemButton2;
  Ref<Node> itemButton2DisableImage;

  // A timer runs from 1 to 0. At a rate of 1 that takes the attack 250 physics steps, and the skill 1000.
  float attackCoolTimer = 0;
  float skillCoolTimer = 0;
  bool isAttackCoolDown = false;
  bool isSkillCoolDown = false;
  float attckCoolTimeDecrementRate = 1;
  float skillCoolTimeDecrementRate = 1;       // from the hunter's growth
  float skillCoolTimeDecrementRateSkill = 1;  // from the skill itself

  // ---- Gauges (screen_gauges.cpp). Values run from 0 to 1.

  void SetUpBananaIndicator(float bananaGaugeRate);  // widens the survivor's gauge; once for each match
  void SetValueBananaIndicator(float value);
  void BananaIndicatorColorChangeRedOnce();
  void ResetBananaIndicatorColor();
  void SetUpLevelBananaIcons(int growthBananaCount);  // the bananas to a hunter's next level
  void SetValueMoxtarBananaCounter(int bananaCount, bool isLevelUp, bool isLevelCup);
  void ResetValueMoxtarBananaCounter();
  void SetValueBuffTimer(float timerValue);

  bool isBuffBananaIndicator = false;    // the gauge pulses green
  bool isDebuffBananaIndicator = false;  // or red, which comes first

  Ref<ui::Image> bananaIndicator;
  Ref<ui::Image> bananaIndicatorImage;
  Template bananaLevelIconTemplate;
  Ref<Node> bananaIconGroup;
  Ref<ParticleEmitter> bananaMaxParticles;
  Ref<ui::Image> buffTimer;

  // ---- The minimap and the treasures (screen_minimap.cpp)

  void SetMinimapBGImage(int stageId);
  std::shared_ptr<Sprite> GetMiniMapSprite() const;
  void SetMinimapCamera(Ref<Camera> camera) { minimapCamera = std::move(camera); }
  Vec2 GetMapBasePosition() const;
  void OpenMinimap();
  void CloseMinimap();
  void OpenMinimapWithAnimation();
  void CloseMinimapWithAnimation();
  void StartJammingMap();
  void EndJammingMap();
  void ResetJammingMap();
  void SetupTreasureIcons();
  void ChangeTreasureIcon(int treasureId);  // it was freed

  Ref<Camera> minimapCamera;  // set by the stage; the map shows its target
  Ref<UIObjectMoveController> miniMapBase;
  Ref<ui::Image> miniMap;
  Ref<ui::Image> miniMapBg;
  Ref<Node> glitchImage;
  Ref<Node> glitchMaskSquare;
  std::vector<Ref<TreasureIconController>> treasureIcons;  // by treasure id
  Ref<MinimapTreasureIconsController> minimapTreasureIconsController;
  Ref<LostTreasureCutInController> lostTreasureCutIn;

  // ---- A hunter's skills, and ink (screen_skills.cpp). Levels run from 1 to 3.

  void SetUpMoxtarSkillIcon(GrowthType skill1, GrowthType skill2, GrowthType skill3);  // all still dark
  void ResetMoxtarSkillIcon(int level, GrowthType skill);       // the picture that bursts out at the level-up
  void ResetMoxtarSkillIconImage(int level, GrowthType skill);  // the one that stays
  void OpenMoxtarSkillIcon(int level);
  // The caller starts these two routines. Pictures load at once, so both end inside the starting call.
  Routine SetIconSkillButtonAsync(GrowthType skillId, Action callback = {});
  static Routine LoadSkillIconImaege(int skillId, std::function<void(std::shared_ptr<Sprite>)> callback);
  void ShowDistanceNum(double distance);  // world units, shown in metres
  void HideDistanceNum();
  void CreateBlindUIEffect();
  void RemoveBlindUIEffect();

  std::array<Ref<ui::Image>, 3> moxtarSkillIconImages;
  std::array<Ref<ui::Image>, 3> moxtarSkillIcons;  // each has an echo, its child "Star_01_Start"
  Ref<Node> distanceNumBase;
  Ref<ui::Label> distanceNum;
  Ref<Node> uiEffectContainer;
  Template blindEffectTemplate;

  // ---- Stamps (screen_stamps.cpp). An id is a Define::StampImageType.

  void SetUpStampGroup();
  void ChangeStampGroupType(Define::StampGroupType stampGroupType);
  void OpenStampButtonGroup();
  void CloseStampButtonGroup();
  void OnClickStampButton(int messageId);
  // Does nothing for an unknown stamp or sender, or a stamp that does not suit the phase of the match.
  void PopUpStamp(const std::string& stampSenderId, int stampId, bool isMyStamp);
  bool IsAliveMyStamp() const;  // a player has one stamp showing at a time
  void ClearStampContainers();

  Ref<ui::Box> stampButtonGroup;
  std::vector<Ref<StampButtonController>> stampButtons;
  Ref<Node> myStampContainer;
  Ref<Node> stampContainer;
  Template stampTemplate;

  // ---- The caught survivor's flight, and sharing (screen_share.cpp)

  void OpenHumanJumpUI();
  void CloseHumanJumpUI();
  void SetHumanJumpDistanceData(float distance);  // metres; also keeps the match's record of it, in steps of 10
  void ActiveHumanJumpShareButton();
  void InactiveHumanJumpShareButton();
  void ActiveHumanJumpShareButtonBlock();
  void InactiveHumanJumpShareButtonBlock();
  void SetHumanJumpShareButtonBlockProgress(float percent);
  void OnClickHumanJumpShareButton();

  Ref<Node> humanJumpDistance;
  Ref<ui::Label> humanJumpDistanceText;
  Ref<Node> humanJumpShareButton;
  Ref<ui::Image> humanJumpShareButtonBlock;  // takes no taps

 protected:
  void OnCreate() override;
  void OnStep() override;

 private:
  void ShowPlayWidgets(bool isShown);
  void DisableActions();
  void OpenWinPanel();

  void StepAttackCoolDown();
  void StepSkillCoolDown();
  void StepBananaIndicatorPulse();

  ui::Image& MapFrame() const;  // round, and the parent of all that the map shows
  void ShowMinimapBase(bool isShown);
  void EnableMinimapCamera(bool isEnabled);
  void ShowJamming(bool isJammed);

  bool SuitsPhase(int stampId) const;

  std::string ShareText() const;

  float currentTime = 0;  // since the attack's timer last fell
  float currentTimeSkill = 0;
  float currentTimeBananaIndicatorBuff = 0;  // the pulse's phase
  float bananaIndicatorSignalSpeed = 2;
  std::vector<Ref<BananaLevelUpIconController>> bananaLevelIcons;

  std::vector<Ref<BlindEffectController>> blindEffectList;  // oldest first

  std::map<std::string, Ref<StampIconController>> stampDic;  // by sender id
  Ref<StampIconController> myStamp;
  float stampGroupPositionXTemp = 0;

  int currentMaxDistance = 0;
  std::string lastHumanJumpDistanceStr;
  std::vector<std::string> textList;  // quips for sharing a catch
};

}  // namespace qb
