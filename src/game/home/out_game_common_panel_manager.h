#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

// A row of the news list: a release note that opens its page.
class UpdateCellController : public Component {
 public:
  void Init(const std::string& noteTitle, std::string address, bool isNew);
  void OnClickCell();

  Ref<ui::Label> title;
  Ref<Node> newMark;

 private:
  std::string url;
};

// The pop-up that lists either the news or the languages, over any panel of the home scene.
class OutGameCommonPanelManager : public Component {
 public:
  void OpenNewsPanel();
  // The action gets the chosen `SystemLanguage`'s number, and closes the pop-up itself.
  void OpenLanguageSettingPanel(std::function<void(int)> onClickCelllAct);
  void CloseCommonPopUpPanel();
  void CleanScrollContents();

  // --- Wired by the scene.
  Ref<Node> outGameCommonPopupPanel;
  Ref<ui::ScrollView> commonScrollPanel;
  Ref<Node> commonScrollContent;
  Ref<ui::Label> titleText;
  Template commonScrollCell;  // Its root has a `CommonScrollCellController`.
  Template updateCellPrefab;  // Its root has an `UpdateCellController`.

 private:
  void OpenEmpty(std::string_view titleKey);
  Node& AddCell(const Template& build);

  std::vector<Ref<Node>> cells;
};

}  // namespace qb
