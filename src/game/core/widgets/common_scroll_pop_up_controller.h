#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"
#include "game/core/data/progress_records.h"
#include "game/core/data/unit_records.h"

namespace qb {

class CommonScrollPopUpController;

// A row of a list: a text, and a number that a click hands back.
class CommonScrollCellController : public Component {
 public:
  void Init(int cellId, const std::string& name, Ref<CommonScrollPopUpController> popUp, Ref<ui::ScrollView> list);
  void Init(int cellId, const std::string& name, std::function<void(int)> onClick);
  void OnClickCell();

  Ref<ui::Label> titleNameText;

 private:
  int id = 0;
  Ref<CommonScrollPopUpController> commonScrollPopUpController;
  Ref<ui::ScrollView> scrollRect;
  std::function<void(int)> act;  // When set, it gets the clicks instead of the pop-up.
};

// A row of the gear list, as the pop-up sees it. The home screen's `GearScrollCellController` is one.
class GearRow : public Component {
 public:
  virtual void Init(const GearParamater& param, bool isEquiped, bool isLock, bool isDoUnLock,
                    CommonScrollPopUpController& commonScrollPopUpController) = 0;
};

// The list pop-up in which the player picks a part of their title, a hunter's gear or a survivor's skin. Its screen
// shows it and then fills it.
class CommonScrollPopUpController : public Component {
 public:
  enum class CommonScrollType { Title, SurvivorSkin, Gear };

  // What the gear and skin lists ask of the home screen's top panel.
  struct TopPanel {
    std::function<bool(int survivorId)> IsHoldSurvivor;
    std::function<void(const SurvivorSkinParamater&)> ChangeSurvivorSkin;
    std::function<void(int gearId)> OpenGearUnlockPopUp;
    std::function<void(int moxtarId)> UpdateFlaverTextPanel;
  };
  // What the title list asks of the rank detail.
  struct RankDetail {
    Action CloseTitlePopup;
  };

  // Slots 0 and 2 list the titles held, slot 1 the joint words.
  void OpenTitle(int slot);
  // With `dontRecreateList` the rows on show are filled again, and the list keeps its place.
  void OpenGear(int moxtarId, int equipGearId, bool dontRecreateList);
  void OpenSurvivorSkin(int survivorId, const std::vector<SurvivorSkinParamater>& survivorSkins);
  void OnClickCell(int id);
  void DestroyContent();
  void CloseTitlePanel();

  // --- Wired by the scene; a pop-up needs only what its kinds of list use.
  Template commonScrollCell;
  Template gearScrollCellPrefab;  // Its root has a `GearRow`.
  Ref<ui::Box> scrollviewContent;
  Ref<ui::ScrollView> scrollRect;
  TopPanel topPanelManager;
  RankDetail rankDetailController;
  Ref<ui::Label> titleName1, titleName2, titleName3;  // The equipped title, in the rank detail.
  Ref<ui::Button> canselButton;                       // The surrounding screen's; hidden while titles are listed.

 private:
  void AddCell(int id, const std::string& name);
  void ListHeldTitles();
  void ListJointWords();
  void ChooseTitle(int id);
  void ChooseGear(int id);
  void ChooseSkin(int id);

  int equipId = 0;
  TitleParamater::TitleType titleType = TitleParamater::TitleType::normal;
  CommonScrollType commonScrollType = CommonScrollType::Title;
  int currentMoxtarId = 0;
  std::vector<Ref<GearRow>> tempGearScrollCell;
};

}  // namespace qb
