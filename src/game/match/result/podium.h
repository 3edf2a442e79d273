#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/world/node.h"

namespace qb {

class Camera;
class MeshRenderer;
class TechnicalFinishController;
class UnitCommonController;
class UnitController;

// The set on which the winners are shown. A match may end anywhere, even with a wall before the winner's nose, so the
// set is put up around the winner, and the result camera sees nothing else. It is hidden until then.
class Podium final : public Component {
 public:
  // Puts the pedestal under the unit, and aims and zooms the unit's result camera from where that is.
  void Present(UnitController& star);
  void PresentNewMoxtar(Camera& resultCamera, const TechnicalFinishController& scene);
  // Lets the camera see a unit, which cheers where it stands. Admit the others before presenting the star.
  void Admit(UnitController& unit);

  // Where on the screen the winner stands: layout units from its centre.
  Vec2 screenOffset{0};
  Ref<Node> pedestal;       // its top is at the set's origin
  Ref<MeshRenderer> floor;  // takes the winning side's colour
  Template shadowTemplate;  // for a figure 5 tall

 private:
  struct Theme;

  void OnStart() override;
  void OnLateFrame() override;

  void Show(UnitCommonController& figure, float height);
  void Raise(Camera& resultCamera, const Node& feet, float height, const Theme& theme);
  void AimCamera() const;

  std::vector<Ref<UnitController>> guests;
  Ref<Camera> camera;
  float starHeight = 0;
  float tallest = 0;
  float pictureHeight = 0;  // the world units that the layout's height shows, at the winner
  float seconds = 0;
};

}  // namespace qb
