/*
 * Checks that the pictures named by the game's tables, or numbered in a series, can be loaded and
 * are not blank. The tests build sprite paths and hand them to one shared predicate, which
 * rasterises the picture and measures how much of it is covered. The help pages are also compared
 * with the size and place of their captions.
 */
#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "game/core/data/game_datas.h"
#include "game/core/define.h"
#include "support/world_test.h"

namespace qb {
namespace {

using PicturesTest = WorldTest;

// True when the picture is there and covers a fair share of its frame.
bool Draws(const std::string& path) {
  constexpr int WIDTH = 48;
  const auto sprite = Sprite::Load(path);
  if (!sprite) return false;
  const std::vector<Pixel> pixels = RasteriseSvg(sprite->texture->Svg(), WIDTH).pixels;
  // A pixel of any opacity counts. A square picture gives 48 * 48 = 2304 pixels, and 2304 / 5
  // rounds down to 460, so at least 461 must be covered.
  return std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a > 0; }) > std::ssize(pixels) / 5;
}

TEST_F(PicturesTest, EverySkillAndItemHasItsIcon) {
  const auto expectIcon = [](int id) { EXPECT_PRED1(Draws, fmt::format("Skill/SkillIcons/skill_icon_{}", id)); };
  for (const auto& skill : GameDatas::SkillData) expectIcon(skill.iconId);
  for (const auto& item : GameDatas::ItemDatas) expectIcon(item.iconId);
}

TEST_F(PicturesTest, NumberedSeriesAreComplete) {
  struct Series {
    std::string prefix;
    int first, last;
  };
  for (const auto& [prefix, first, last] : {Series{"Stamps/Stamps/stamp_", 0, 10},
                                            {"RankEmblems/emblem_", 1, 5},
                                            {"Digits/digit_", 0, 9},
                                            {"Gems/gem_", 0, 4},
                                            {"Seals/seal_", 0, 4}}) {
    // Both ends are included: {"Gems/gem_", 0, 4} asks for five pictures.
    for (int i = first; i <= last; ++i) EXPECT_PRED1(Draws, fmt::format("Sprites/{}{}", prefix, i));
  }
}

TEST_F(PicturesTest, EveryHelpCaptionLiesOnAPage) {
  using enum ImageScrollerTextParamater::ImageScrollerType;
  using namespace Define;
  const std::map<ImageScrollerTextParamater::ImageScrollerType, std::pair<std::string, std::string>> sets = {
      {howToPlay, {TUTORIAL_ATLAS_PATH, TUTORIAL_ATLAS_BASE_NAME}},
      {gacha, {GACHA_TUTORIAL_ATLAS_PATH, GACHA_TUTORIAL_ATLAS_BASE_NAME}},
      {rank, {RANK_DESCRIPTION_ATLAS_PATH, RANK_DESCRIPTION_ATLAS_BASE_NAME}},
      {roomMatch, {ROOMMATCH_DESCRIPTION_ATLAS_PATH, ROOMMATCH_DESCRIPTION_ATLAS_BASE_NAME}},
      {gear, {GEAR_TUTORIAL_ATLAS_PATH, GEAR_TUTORIAL_ATLAS_BASE_NAME}},
  };
  for (const auto& caption : GameDatas::ImageScrollerTextData) {
    // A caption type without an entry in the map makes at() throw, which fails the test.
    const auto& [atlas, baseName] = sets.at(caption.type);
    const std::string page = fmt::format("{}/{}{}", atlas, baseName, caption.orderNumber + 1);
    // The page is dereferenced next, so a missing one has to end the test here.
    ASSERT_PRED1(Draws, page);
    // Positions count from the page's centre. On a page 1000 wide, a caption 600 wide at x = -150
    // leaves 200 - 150 = 50; at -250 it leaves -50 and sticks out.
    const Vec2 margin = (Sprite::Load(page)->Size() - caption.rectSize) / 2.0f - glm::abs(caption.position);
    EXPECT_GE(std::min(margin.x, margin.y), 0) << caption.text;
  }
}

}  // namespace
}  // namespace qb
