/*
 * Lays captions over the picture pages of the game's help and lists three languages. A row belongs
 * to a page by its set and page number together, and a page may own several rows: one on page 4 of
 * howToPlay, ten on page 8. A box reaches half its size to each side of its centre, so {421, 425}
 * with {1184, 120} covers x from -171 to 1013 and y from 365 to 485, inside the page's limits of
 * 1036.5 and 583. The text keys cannot be worked out from the page: page 1 of gacha uses the keys
 * 2_2_0 to 2_2_3.
 */
#include "game/core/data/game_datas.h"

namespace qb::GameDatas {
namespace {

using enum ImageScrollerTextParamater::ImageScrollerType;
using enum ImageScrollerTextParamater::Alignment;

// The colour of the captions on howToPlay pages 0 to 7 and on the gacha, rank and roomMatch pages.
// The code is two hexadecimal digits each for red, green and blue, here 255, 161 and 5. The three
// colours are constexpr, so they are ready before the table copies them into its strings at
// start-up.
constexpr char ORANGE[] = "#FFA105";
// Used by a single row, the large line on page 10 of howToPlay. Its box covers y from -435 to -305
// and the white line's box covers -521.5 to -446.5, so only 11.5 units lie between them before
// they overlap.
constexpr char YELLOW[] = "#FFE90A";
// Used for the small labels on howToPlay pages 8 and 9, and for the second line of howToPlay page
// 10 and of gear page 0. The two label pages have similar layouts but separate rows, so moving a
// label on one leaves the other as it was.
constexpr char WHITE[] = "#FFFFFF";

}  // namespace

// The boxes lie in the spaces that the pages' pictures (2073 x 1166) leave free.
// set, page, centre, size, colour, text, alignment
const Table<ImageScrollerTextParamater> ImageScrollerTextData = {
    {howToPlay, 0, {421, 425}, {1184, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_1_0_0", middleLeft},
    {howToPlay, 0, {-322.8f, -405}, {1150, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_1_0_1", middleLeft},
    {howToPlay, 1, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_1_1_0", middleCenter},
    {howToPlay, 1, {0, -455}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_1_1_1", middleLeft},
    {howToPlay, 2, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_1_2_0", middleCenter},
    {howToPlay, 2, {0, -455}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_1_2_1", middleLeft},
    {howToPlay, 3, {-490, -450}, {860, 200}, ORANGE, "IMAGE_SCROLLER_TEXT_1_3_0", middleCenter},
    {howToPlay, 3, {490, -450}, {860, 200}, ORANGE, "IMAGE_SCROLLER_TEXT_1_3_1", middleCenter},
    {howToPlay, 4, {0, 425}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_1_4_0", middleCenter},
    {howToPlay, 5, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_1_5_0", middleCenter},
    {howToPlay, 5, {0, -455}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_1_5_1", middleCenter},
    {howToPlay, 6, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_1_6_0", middleCenter},
    {howToPlay, 6, {0, -455}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_1_6_1", middleCenter},
    {howToPlay, 7, {0, 425}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_1_7_0", middleCenter},
    {howToPlay, 8, {0, 517}, {592, 104}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_0", middleCenter},
    {howToPlay, 8, {-730, 505}, {396, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_1", middleCenter},
    {howToPlay, 8, {-660, 120}, {376, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_2", middleCenter},
    {howToPlay, 8, {-780, -518.5f}, {422.4f, 78.4f}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_3", middleCenter},
    {howToPlay, 8, {-230, -518}, {476, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_4", middleCenter},
    {howToPlay, 8, {330, -518}, {376, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_5", middleCenter},
    {howToPlay, 8, {780, -518}, {396, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_6", middleCenter},
    {howToPlay, 8, {560, 30}, {316, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_7", middleCenter},
    {howToPlay, 8, {680, 505}, {396, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_8", middleCenter},
    {howToPlay, 8, {0, 300}, {736, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_8_9", middleCenter},
    {howToPlay, 9, {0, 517}, {592, 104}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_0", middleCenter},
    {howToPlay, 9, {-730, 505}, {396, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_1", middleCenter},
    {howToPlay, 9, {-660, 120}, {376, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_2", middleCenter},
    {howToPlay, 9, {-780, -518}, {422, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_3", middleCenter},
    {howToPlay, 9, {0, -518}, {476, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_4", middleCenter},
    {howToPlay, 9, {740, -518}, {396, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_5", middleCenter},
    {howToPlay, 9, {700, 505}, {396, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_6", middleCenter},
    {howToPlay, 9, {590, -40}, {496, 78}, WHITE, "IMAGE_SCROLLER_TEXT_1_9_7", middleCenter},
    {howToPlay, 10, {0, -370}, {2073, 130}, YELLOW, "IMAGE_SCROLLER_TEXT_1_10_0", middleCenter},
    {howToPlay, 10, {0, -484}, {2073, 75}, WHITE, "IMAGE_SCROLLER_TEXT_1_10_1", middleCenter},
    {gacha, 0, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_2_0_0", middleCenter},
    {gacha, 0, {-490, -450}, {880, 210}, ORANGE, "IMAGE_SCROLLER_TEXT_2_0_1", middleCenter},
    {gacha, 0, {490, -450}, {880, 210}, ORANGE, "IMAGE_SCROLLER_TEXT_2_0_2", middleCenter},
    {gacha, 1, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_2_2_0", middleCenter},
    {gacha, 1, {395, 195}, {1080, 250}, ORANGE, "IMAGE_SCROLLER_TEXT_2_2_1", middleLeft},
    {gacha, 1, {-400, -200}, {1060, 250}, ORANGE, "IMAGE_SCROLLER_TEXT_2_2_2", middleCenter},
    {gacha, 1, {156, -487}, {1760, 114}, ORANGE, "IMAGE_SCROLLER_TEXT_2_2_3", middleRight},
    {rank, 0, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_3_0_0", middleCenter},
    {rank, 0, {0, -455}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_3_0_1", middleCenter},
    {rank, 1, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_3_1_0", middleCenter},
    {rank, 1, {-490, -450}, {880, 210}, ORANGE, "IMAGE_SCROLLER_TEXT_3_1_1", middleCenter},
    {rank, 1, {490, -450}, {880, 210}, ORANGE, "IMAGE_SCROLLER_TEXT_3_1_2", middleCenter},
    {roomMatch, 0, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_4_0_0", middleCenter},
    {roomMatch, 0, {0, -455}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_4_0_1", middleCenter},
    {roomMatch, 1, {0, 435}, {2073, 120}, ORANGE, "IMAGE_SCROLLER_TEXT_4_1_0", middleCenter},
    {roomMatch, 1, {0, -455}, {1860, 190}, ORANGE, "IMAGE_SCROLLER_TEXT_4_1_1", middleCenter},
    {gear, 0, {0, 466}, {2073, 138.7f}, ORANGE, "IMAGE_SCROLLER_TEXT_5_0_0", middleCenter},
    {gear, 0, {0, -438}, {2073, 290}, WHITE, "IMAGE_SCROLLER_TEXT_5_0_1", middleCenter},
};

// The entries are the languages themselves, and their order gives each a position: Japanese 0,
// English 1, Korean 2. Add a new language at the end, since inserting one earlier shifts the
// positions of those after it.
const Table<SystemLanguage> LocalizedLangData = {SystemLanguage::Japanese, SystemLanguage::English,
                                                 SystemLanguage::Korean};

}  // namespace qb::GameDatas
