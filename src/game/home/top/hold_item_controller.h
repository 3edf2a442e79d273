#pragma once

#include <string>

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

class OutGameUIManager;
class TopPanelManager;

// The icon of an item that the player will take into a match. A tap opens or closes its description.
class HoldItemController : public Component {
 public:
  void SetUp(int itemId);  // Shows the icon.
  void OnClickIcon();
  void CloseFlavorPanel();
  bool IsFlavorPanelOpen() const;

  // --- Wired by the scene.
  Ref<OutGameUIManager> outGameUIManager;
  Ref<TopPanelManager> topPanelManager;
  Ref<ui::Image> itemIcon;
  Ref<Node> itemFlavorTextPanel;
  Ref<ui::Label> itemFlavorText;

 private:
  void OnDisable() override { CloseFlavorPanel(); }

  std::string flavorText;
};

}  // namespace qb
