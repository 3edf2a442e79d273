/*
 * Checks the particle effects and the models of pick-ups, traps and skill objects, both by rule
 * and by picture. Two tests work on data: that the paths the game loads are templates, and that
 * effects find their sprites and sounds and outlast the latter. The other two lay things out on a
 * grid built by `Sheet`, save screenshots to look at, and keep the triangle counts within bounds.
 */
#include <fmt/format.h>

#include <filesystem>

#include "engine/anim/effect.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/render/sprite.h"
#include "engine/world/resources.h"
#include "engine/world/screen.h"
#include "game/core/data/game_datas.h"
#include "scenes/unit/effect_templates.h"
#include "support/screenshot.h"

namespace qb {
namespace {

constexpr const char* EFFECT_FOLDERS[] = {"Particles", "Particles/Unit", "Particles/Stage", "Particles/Attached",
                                          "Particles/Interface"};

std::vector<std::string> PathsIn(const std::string& kind, const std::string& folder) {
  std::vector<std::string> paths = Assets::List(kind + "/" + folder, ".json");
  // Puts the folder back in front, which makes each name a path that Resources can load.
  for (std::string& path : paths) path = fmt::format("{}/{}", folder, path);
  return paths;
}

// A lawn seen from above and behind, as in play, with things laid out on it in reading order.
class Effects : public PictureTest {
 protected:
  static constexpr int COLUMNS = 6;
  static constexpr float PITCH = 25;

  Node& Sheet(int cells, float cellSize) {
    // Rounds up: 14 cells take (14 + 5) / 6 = 3 rows.
    const int rows = (cells + COLUMNS - 1) / COLUMNS;
    // 320 pixels for each cell, so 3 rows make a screen of 1920 by 960.
    Screen::SetSize(Vec2(COLUMNS, rows) * 320.0f);
    Node& sheet = Node::Create("Sheet");
    auto& camera = sheet.AddChild("Camera").Add<Camera>();
    camera.backdrop = Camera::Backdrop::Color;
    camera.background = Color::Hex(0x79B85C);
    // Half the height of the view, so the rows fill it exactly. The columns fit as well, because
    // the screen has the shape of the grid.
    camera.orthographicSize = rows * cellSize / 2;
    const Quat view = Euler(PITCH, 0, 0);
    // The cells lie in a plane that is tilted like the camera and 30 units in front of it, so the
    // grid looks square while the things on it are seen from above.
    camera.GetNode().SetPose(view * Vec3(0, 0, -30), view);
    // The grid is centred on the origin. With 3 rows, cell 7 is in column 1 of row 1 and lands at
    // (-1.5, -0.2) cells; the 0.2 leaves more room above the point that things stand on.
    for (int i = 0; i < cells; ++i) {
      // NOLINTNEXTLINE(bugprone-integer-division): the whole row
      const Vec2 place = Vec2(i % COLUMNS - (COLUMNS - 1) / 2.0f, (rows - 1) / 2.0f - i / COLUMNS - 0.2f) * cellSize;
      sheet.AddChild(std::to_string(i)).SetPosition(view * Vec3(place, 0));
    }
    return sheet;
  }

  // `Sheet` names the cells by their index, so this must be below the number of cells it was
  // given.
  static Node& Cell(Node& sheet, int index) { return *sheet.Find(std::to_string(index)); }

  static void AddFacing(Node& cell, const std::string& model) {
    Node& node = cell.AddChild(model);
    node.SetLocalRotation(Euler(0, 160, 0));
    AddModel(node, model);
  }
};

TEST_F(Effects, ThoseThatTheGameLoadsByPathAreTemplates) {
  RegisterEffectTemplates();
  for (const std::string name :
       {"Berserk", "Burning", "CarExplosionFire", "GoldenBananaEffect", "HomeRun", "PassiveEffect_0", "PowerUp",
        "Rerays", "ShieldSoftYellow", "SparkleYellow", "SpawnWallEffect", "StunExplosion", "TreasureReleasePowerDown",
        "TreasureReleasePowerUp"}) {
    EXPECT_TRUE(Resources::LoadTemplate("Particles/" + name)) << name;
  }
  for (const auto& trap : GameDatas::TrapData) {
    const std::string path = fmt::format("Particles/TrapEffect_{}", trap.particleTypeId);
    // A trap whose type id is 0 has no effect, so for it the template must be missing.
    EXPECT_EQ(static_cast<bool>(Resources::LoadTemplate(path)), trap.particleTypeId != 0) << path;
  }
}

TEST_F(Effects, HaveTheirSpritesAndSoundsAndOutlastThoseSounds) {
  for (const char* folder : EFFECT_FOLDERS) {
    for (const std::string& path : PathsIn("effects", folder)) {
      const Effect& effect = *Resources::Load<Effect>(path);
      float seconds = 0;
      for (const auto& style : effect.styles) {
        EXPECT_TRUE(Resources::Load<Sprite>(style->sprite)) << path << " " << style->sprite;
        // How long particles keep being born: without end in a loop, for the duration if there is
        // a rate, and otherwise only at the start.
        const float births = style->loops ? INFINITY : style->rate > 0 ? style->duration : 0;
        // When the last particle can die. A delay of 0.2, births for 1 and a life of up to 0.5
        // make 1.7 s. The slowest style counts, and a loop outlasts every sound.
        seconds = std::max(seconds, style->delay + births + style->life.high);
      }
      // An effect that removes itself takes its sound along. Traps start theirs 0.4 s in.
      for (const Effect::Sound& sound : effect.sounds) {
        const auto clip = Resources::Load<AudioClip>(sound.clip);
        // Ends the test here, because the next line reads the clip.
        ASSERT_TRUE(clip) << path << " " << sound.clip;
        // For a trap, a sound of 2 s needs an effect of only 1.6 s.
        EXPECT_GE(seconds, clip->Length() - (effect.name.starts_with("TrapEffect") ? 0.4f : 0)) << path;
      }
    }
  }
}

TEST_F(Effects, AreDrawnOnContactSheets) {
  for (const std::string folder : EFFECT_FOLDERS) {
    const std::vector<std::string> paths = PathsIn("effects", folder);
    Node& sheet = Sheet(Count(paths), 15);
    for (int i = 0; i < Count(paths); ++i) {
      // The effects in this folder are shown on a hunter, to judge their size and place.
      if (folder == "Particles/Unit") AddFacing(Cell(sheet, i), "Moxtar/moxtar_001");
      ParticleEmitter& effect = AddEffect(Cell(sheet, i), paths[i]);
      if (folder == "Particles/Interface") effect.GetNode().SetLocalScale(0.02f);
      if (IsAnyOf(effect.GetNode().Name(), "HomeRun", "SparkleYellow")) effect.GetNode().SetLocalScale(0.3f);
      effect.Play();
    }
    // The waits add up: the late picture is taken 0.17 + 0.35 = 0.52 s after the start.
    for (const auto& [moment, wait] : {std::pair{"early", 0.17f}, {"late", 0.35f}}) {
      RunSeconds(wait);
      SaveScreenshot(fmt::format("effects_{}_{}", std::filesystem::path(folder).filename().string(), moment));
      // Two triangles make one square particle, so a sheet on which next to nothing is drawn
      // fails.
      EXPECT_GT(ScreenshotStatistics().triangles, 2 * Count(paths)) << folder;
    }
    sheet.Destroy();
    // Runs a frame after the removal, before the next folder's sheet is built.
    RunFrames();
  }
}

TEST_F(Effects, PickUpsTrapsAndSkillObjectsAreDrawnOnAContactSheet) {
  struct Exhibit {
    std::string model;
    std::string material{};
    Color tint{};
  };
  // First come the looks that need a material or a tint, then every model file as it is, so these
  // models appear again in plain form.
  std::vector<Exhibit> exhibits = {{"Items/banana", "Materials/Mat_Gold"}, {"Skills/wall", "Materials/Mat_Crystal"}};
  for (const Color tint : {colors::RED, colors::BLUE, colors::GREEN, colors::YELLOW, colors::MAGENTA}) {
    exhibits.push_back({"Items/treasure", "", tint});
  }
  for (const char* folder : {"Items", "Traps", "Skills"}) {
    for (const std::string& path : PathsIn("models", folder)) exhibits.push_back({path});
  }

  Node& sheet = Sheet(Count(exhibits), 4.5f);
  for (int i = 0; i < Count(exhibits); ++i) {
    const auto& [model, material, tint] = exhibits[i];
    Node& cell = Cell(sheet, i);
    AddFacing(cell, model);
    if (model.starts_with("Skills")) cell.SetLocalScale(0.4f);
    if (!material.empty()) cell.GetInChildren<MeshRenderer>()->SetMaterial(Resources::Load<Material>(material));
    // White stands for no tint. The treasures share one model, so each tinted one needs a material
    // of its own.
    if (tint != colors::WHITE) cell.GetInChildren<MeshRenderer>()->OwnMaterial().color = tint;
    // Dozens of bananas are in view at once.
    const int triangles = Resources::Load<Model>(model)->mesh->TriangleCount();
    EXPECT_LE(triangles, model == "Items/banana" ? 90 : 700) << model;
  }
  SaveScreenshot("pick_ups");
}

}  // namespace
}  // namespace qb
