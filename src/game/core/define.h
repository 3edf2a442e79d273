/*
 * Gathers the fixed numbers, names and colours that tune matches, units, computer players, rewards
 * and advertising. Nearly everything is constexpr, so the values can be used in constant
 * expressions, and a change takes effect once the files that include this header are rebuilt. Many
 * values work in sets: a gauge's decrement with its step span, a trap's interval with its count, a
 * collider's height with its centre. Changing one member of a set shifts the result of the whole,
 * so look at its neighbours first. The character arrays have internal linkage, so compare them by
 * content and not by address.
 */
#pragma once

#include "engine/base/math.h"
#include "game/core/define_enums.h"

// The game's tuning. Durations are in seconds unless the name ends in MILLI_SEC, lengths in world units, angles in
// degrees, colours "#RRGGBB". The addresses that depend on the configured hosts are in endpoints.h.
namespace qb::Define {

// Help pages: the atlas of each set and the prefix of its page sprites. The last atlas holds the event banners.
constexpr char TUTORIAL_ATLAS_PATH[] = "Sprites/Tutorials/Tutorials";
// The trailing underscore is part of the prefix, so whatever names the page is appended directly.
constexpr char TUTORIAL_ATLAS_BASE_NAME[] = "Tutorial_";
constexpr char ROOMMATCH_DESCRIPTION_ATLAS_PATH[] = "Sprites/RoomMatchDescription/RoomMatchDescription";
constexpr char ROOMMATCH_DESCRIPTION_ATLAS_BASE_NAME[] = "RoomMatch_";
constexpr char RANK_DESCRIPTION_ATLAS_PATH[] = "Sprites/RankDescription/RankDescription";
constexpr char RANK_DESCRIPTION_ATLAS_BASE_NAME[] = "RankDescription_";
constexpr char GACHA_TUTORIAL_ATLAS_PATH[] = "Sprites/GachaTutorials/GachaTutorials";
constexpr char GACHA_TUTORIAL_ATLAS_BASE_NAME[] = "GachaTutorial_";
constexpr char GEAR_TUTORIAL_ATLAS_PATH[] = "Sprites/GearTutorials/GearTutorials";
constexpr char GEAR_TUTORIAL_ATLAS_BASE_NAME[] = "GearTutorial_";
constexpr char TOP_EVENT_ATLAS_PATH[] = "Sprites/TopKanban/TopKanban";

// What a new profile starts with, both on a scale of 0 to 1.
constexpr float DEFAULT_VIWE_SCROLL_SENSITIVE = 0.35f;
constexpr float DEFAULT_BGM_VOLUME = 0.5f;

// Position reports: the farther away the other units are, the longer the pause between two.
constexpr float SEND_TRANSFORM_DELAY_BASE = 0.1f;
constexpr float MIN_SEND_TRANSFORM_DISTANCE = 20.0f;
// A pause of 0.1 s allows about ten reports a second, the upper limit of 0.5 s about two. Raising
// the upper limit saves traffic for far units but leaves their shown positions older.
constexpr float MIN_SEND_TRANSFORM_DELAY = 0.1f;
constexpr float MAX_SEND_TRANSFORM_DELAY = 0.5f;

// Leaderboards and the record classes of the object store. A score below its border is not posted.
constexpr char RANKING_NAME_HUMAN_JUMP[] = "RankingDataJump";
constexpr char GAME_REPORT[] = "GameReport";
constexpr int RANKING_LIMIT = 50;
constexpr char RANKING_NAME_MOXTAR_FINISH[] = "RankingMoxtarFinish";
constexpr char RANKING_NAME_HUMAN_PERFECT_WIN[] = "RankingHumanPerfectWin";
constexpr char RANKING_NAME_HOMERUN[] = "RankingHomeRun";
constexpr char RANKING_NAME_TOTAL_POINT[] = "RankingTotalPoint";
// The border itself still counts: 30 finishes are posted, 29 are not. The jump leaderboard has no
// border in this group.
constexpr int RANKING_POST_BORDER_SCORE_MOXTAR_FINISH = 30;
constexpr int RANKING_POST_BORDER_SCORE_HUMAN_PERFECT_WIN = 5;
constexpr int RANKING_POST_BORDER_SCORE_HOMERUN = 5;
constexpr int RANKING_POST_BORDER_SCORE_TOTAL = 100;

// Colours by rarity, by battle rank, of buttons, and by treasure.
constexpr char RAITY_COLOR_0[] = "#1D9300";
constexpr char RAITY_COLOR_1[] = "#006993";
constexpr char RAITY_COLOR_2[] = "#670093";
constexpr char RAITY_COLOR_3[] = "#934000";
constexpr char RAITY_COLOR_4[] = "#CAB78C";
// Battle ranks count from 1, unlike the rarity and treasure colours, which count from 0.
constexpr char RANK_COLOR_1[] = "#A6A6A6";
constexpr char RANK_COLOR_2[] = "#00FF06";
constexpr char RANK_COLOR_3[] = "#00A1FF";
constexpr char RANK_COLOR_4[] = "#BB00C1";
constexpr char RANK_COLOR_5[] = "#FFBA00";
constexpr char PLAY_BUTTON_COLOR_DEFAULT[] = "#FFFFFF";
constexpr char PLAY_BUTTON_COLOR_SET[] = "#19FF00";
constexpr char BUTTON_COLOR_RED[] = "#FF3121";
constexpr char BUTTON_COLOR_ORANGE[] = "#FFA300";
// One colour for each treasure index from 0 to 4, matching TREASURE_COUNT; raising that count
// calls for more colours here and in the effect set.
constexpr char TREASURE_COLOR_0[] = "#FF5959";
constexpr char TREASURE_COLOR_1[] = "#59B2FF";
constexpr char TREASURE_COLOR_2[] = "#59FF59";
constexpr char TREASURE_COLOR_3[] = "#FFCC59";
constexpr char TREASURE_COLOR_4[] = "#FF59CC";
// The effect colours repeat the five treasure colours value for value. They are separate
// constants, so a recoloured treasure keeps its old effect colour unless both are edited.
constexpr char TREASURE_EFFECT_COLOR_0[] = "#FF5959";
constexpr char TREASURE_EFFECT_COLOR_1[] = "#59B2FF";
constexpr char TREASURE_EFFECT_COLOR_2[] = "#59FF59";
constexpr char TREASURE_EFFECT_COLOR_3[] = "#FFCC59";
constexpr char TREASURE_EFFECT_COLOR_4[] = "#FF59CC";

// The match, the room and their time-outs.
constexpr int GAME_START_COUNT_DOWN_SEC = 5;
constexpr int GAME_END_COUNT_DOWN_SEC = 10;
constexpr int MAX_GAME_PLAYER = 4;
constexpr int SECRET_ITEM_COUNT = 3;
constexpr int MAX_HOLD_ITEM_COUNT = 3;
// Two and a half minutes.
constexpr float GAME_TIME = 150.0f;
constexpr float RESULT_TIME = 40.0f;
constexpr float ROOM_OPEN_TIME = 120.0f;
constexpr float CUSTOM_ROOM_OPEN_TIME = 180.0f;
constexpr int TIME_OUT_DIFF_TIME = 5;
constexpr float FORCE_OFFLINE_MODE_TIME_OUT_SECOND = 6.0f;
constexpr float ROOM_MATCH_TIME_OUT_SECOND = 3.0f;
constexpr float GAME_END_DISCONNECT_TIME_SECOND = 10.0f;

// Bananas, the banana gauge (1 is full) and treasures.
constexpr float BANANA_INCREMENT_VALUE = 0.08f;
// On a gauge that is full at 1, and leaving out drain and other factors, steps of 0.3 fill it in
// four and steps of 0.08 in thirteen, since twelve reach just 0.96.
constexpr float TREASURE_INCREMENT_VALUE = 0.3f;
constexpr float OFFENSIVE_SUPERMODE_INCREMENT_VALUE = 0.25f;
constexpr float BANANA_INCREMENT_BONUS_NPC = 0.0f;
constexpr float BANANA_INDICATOR_SPEED_BUFF_VALUE = 1.5f;
constexpr float BANANA_INDICATOR_DECREMENT_SPAN = 0.5f;
constexpr float TREASURE_JUMP_CHECK_SPAN = 0.3f;
// Taken once every BANANA_INDICATOR_DECREMENT_SPAN of 0.5 s, this drains a full gauge in about 333
// steps or 167 s, which is longer than GAME_TIME. Halving the span has the same effect on the
// drain as doubling this value.
constexpr float BANANA_INDICATOR_DECREMENT_VALUE = 0.003f;
constexpr int TREASURE_COUNT = 5;
constexpr int TENSION_LEVEL_MAX = 5;
constexpr int MOXTAR_BANANA_CAGE_DEFAULT = 5;
// Four times the ordinary decrement of 0.003; the LOW variant below is a little under three times.
// At the same step span a full gauge would last about 83 steps here and 125 with LOW.
constexpr float BURN_SKILL_BANANA_INDICATOR_DECREMENT_VALUE = 0.012f;
constexpr float BURN_SKILL_BANANA_INDICATOR_DECREMENT_VALUE_LOW = 0.008f;
constexpr float SURVIVOR_BANANA_POWERUP_SHORT_DISTANCE = 21.0f;
constexpr float BANANA_GAUGE_SPEED_UP_EFFECT_BORDER = 0.6f;
constexpr float BANANA_GAUGE_SPEED_UP_MAX_RATE = 0.15f;
constexpr float BANANA_GAUGE_SPEED_UP_MIN_RATE = 0.19f;
constexpr float BANANA_INDICATOR_INCREMENT_VALUE_BY_SURVIVOR_SKILL = 0.01f;
constexpr float BANANA_INDICATOR_DECREMENT_VALUE_BANANA_SPEED = 0.0053f;
constexpr float BANANA_INDICATOR_INCREMENT_VALUE_GET_BANANA_BANANA_SPEED = 1.3f;
constexpr int BANANA_TRAP_HIT_COUNT_SCALEUP = 7;
constexpr int ITEM_GET_BANANA_COUNT = 4;
// A share of the full gauge in one go, unlike the small per-step decrements above: 0.65 is worth a
// little over eight increments of 0.08.
constexpr float FIRE_TRAP_BANANA_INDICATOR_DECREMENT_VALUE = 0.65f;

// Base speeds in world units a second, and the factors applied to them.
constexpr float MOVE_SPEED_RATE_POWER_UP = 1.3f;
constexpr float MOVE_SPEED_RATE_INVISIBLE = 0.6f;
constexpr float MOVE_SPEED_RATE_INVISIBLE_SLOW = 0.5f;
constexpr float MOVE_SPEED_RATE_CHANGE = 0.85f;
constexpr float MOVE_SPEED_RATE_CHANGE_BANANA = 0.75f;
constexpr float MOVE_SPEED_RATE_CHANGE_SPPED_UP = 1.1f;
constexpr float MOVE_SPEED_RATE_SLOW = 0.45f;
constexpr float MOVE_SPEED_RATE_SWAMP_SLOW_MOXTAR = 0.77f;
constexpr float MOVE_SPEED_RATE_SWAMP_SLOW_HUMAN = 0.77f;
// The suffix runs from 0, which changes nothing, to 4, and each step adds 0.1. On the hunter's
// base of 6.0, step 1 gives 6.6 and step 2 gives 7.2, the first that beats the survivor's base of
// 6.93.
constexpr float MOVE_SPEED_RATE_POWER_UP_0 = 1.0f;
constexpr float MOVE_SPEED_RATE_POWER_UP_1 = 1.1f;
constexpr float MOVE_SPEED_RATE_POWER_UP_2 = 1.2f;
constexpr float MOVE_SPEED_RATE_POWER_UP_3 = 1.3f;
constexpr float MOVE_SPEED_RATE_POWER_UP_4 = 1.4f;
constexpr float MOVE_SPEED_MOXTAR = 6.0f;
// About 15 percent above the hunter's base, so with no factors on either side a survivor pulls
// away by 0.93 units a second. Changing either base moves the point at which the speed factors let
// a hunter catch up.
constexpr float MOVE_SPEED_HUMAN = 6.93f;
constexpr float MAX_DISTANCE_SPEED_DISTANCE = 60.0f;
// Three pairs of speed factors, from LOW to HIGHT. Each pair is centred on 1.1 and a higher one
// spreads wider: 0.65 to 1.55, then 0.55 to 1.65, then 0.25 to 1.95. Move both ends of a pair by
// the same amount to keep that centre.
constexpr float MAX_DISTANCE_SPEED_SPEED_LOW = 1.55f;
constexpr float MIN_DISTANCE_SPEED_SPEED_LOW = 0.65f;
constexpr float MAX_DISTANCE_SPEED_SPEED_MIDDLE = 1.65f;
constexpr float MIN_DISTANCE_SPEED_SPEED_MIDDLE = 0.55f;
constexpr float MAX_DISTANCE_SPEED_SPEED_HIGHT = 1.95f;
constexpr float MIN_DISTANCE_SPEED_SPEED_HIGHT = 0.25f;
constexpr float SURVIVOR_GROWTH_UP_MOVE_SPEED = 1.1f;
constexpr float TREX_SCLAE_UP_MOVE_SPEED_RATE = 1.09f;

// Playback speeds of the sensing and attack-recovery animations.
constexpr float SENS_ANIMATION_SPEED_DEFAULT = 0.5f;
// Twelve times the default: a clip of one second takes two seconds at 0.5 and a sixth of a second
// here.
constexpr float SENS_ANIMATION_SPEED_MAX = 6.0f;
constexpr float ATTACK_STUN_ANIMATION_SPEED_DEFAULT = 1.3f;
constexpr float ATTACK_STUN_ANIMATION_SPEED_MAX = 4.0f;

// How far the camera may pitch, by role.
constexpr float CAMERA_ANGLE_LIMIT_Y_MAX_MOXTAR = 43.0f;
constexpr float CAMERA_ANGLE_LIMIT_Y_MIN_MOXTAR = 0.0f;
constexpr float CAMERA_ANGLE_LIMIT_Y_MAX_HUMAN = 60.0f;
constexpr float CAMERA_ANGLE_LIMIT_Y_MIN_HUMAN = 35.0f;

// Local position of the result camera after the survivor has freed every treasure.
inline const Vec3 TECHNICAL_FINISH_CAMERA_POSITION{0.0f, 12.0f, 13.0f};

// Bodies, colliders and scales.
constexpr float MOXTAR_CHARACTER_COLLIDER_RADIUS = 1.7f;
constexpr float MOXTAR_CHARACTER_COLLIDER_HEIGHT = 5.0f;
// Half the height, so the collider reaches from 0 to 5 and stands on the unit's origin. Change
// height and centre together, or the collider sinks into the ground or floats.
constexpr float MOXTAR_CHARACTER_COLLIDER_CENTER_Y = 2.5f;
constexpr float HUMAN_CHARACTER_COLLIDER_RADIUS = 0.75f;
constexpr float HUMAN_CHARACTER_COLLIDER_HEIGHT = 3.0f;
// With a height of 3.0 the collider spans 0.1 to 3.1, leaving a gap of 0.1 below it.
constexpr float HUMAN_CHARACTER_COLLIDER_CENTER_Y = 1.6f;
constexpr float HUMAN_CHARACTER_COLLIDER_HEIGHT_SCALE_UP = 1.7f;
// With the scale-up height of 1.7 the collider spans 0.27 to 1.97. Height and centre are both
// smaller than the normal ones, so they have to be swapped as a set; the trigger collider below
// uses the same two numbers.
constexpr float HUMAN_CHARACTER_COLLIDER_CENTER_Y_SCALE_UP = 1.12f;
constexpr float HUMAN_CHARACTER_COLLIDER_RADIUS_SCALE_UP = 0.75f;
constexpr float HUMAN_TRIGGER_COLLIDER_CENTER_Y_SCALE_UP = 1.12f;
constexpr float HUMAN_TRIGGER_COLLIDER_HEIGHT_SCALE_UP = 1.7f;
constexpr float CLASH_OBJECT_SCALE_MIN = 0.8f;
constexpr float RESULT_GETTER_STAMP_POSITION_OFFSET_Y = 2.3f;
constexpr float DEFAULT_MOXTAR_UNIT_SCALE = 17.0f;
constexpr int STEP_OFFSET_HUMAN_DEFAULT = 1;
constexpr int STEP_OFFSET_MOXTAR_DEFAULT = 1;
constexpr float STEP_OFFSET_HUMAN_DEFAULT_SCALE_UP = 0.9f;
constexpr float SCALE_DOWN_MIN_MOXTAR = 0.4f;
constexpr float SCALE_UP_MAX_MOXTAR = 1.75f;
// Lower than SCALE_UP_MAX_MOXTAR, so the limit for the collider is reached before the limit of
// 1.75 for the unit.
constexpr float SCALE_UP_MAX_MOXTAR_COLLIDER = 1.2f;
constexpr float SCALE_UP_MAX_HUMAN = 2.5f;
constexpr float GOD_SHIELD_RADIUS = 3.1f;
constexpr float GOD_SHIELD_HEIGHT = 3.1f;
constexpr float GOD_SHIELD_CENTER_Y = 2.3f;
constexpr int GOD_SHIELD_BREAKALBE_OBJ_COUNT = 3;

// Attacks and their reach.
constexpr float MOXTAR_ATTACK_EXPLOSIVE_POWER = 4000.0f;
constexpr float MOXTAR_ATTACK_EXPLOSIVE_POWER_2 = 8000.0f;
constexpr float MOXTAR_ATTACK_EXPLOSIVE_RADIUS = 500.0f;
constexpr float HUMAN_XRAY_DISTANCE = 12.0f;
constexpr int HUMAN_JUMP_STOP_COUNT = 10;
constexpr float PUSH_BREAKABLE_OBJECT_PUSH_POWER = 20.0f;
constexpr int MOXTAR_ATTACK_DISTANCE_DEFAULT = 8;
constexpr int RAG_ATTACK_DISTANCE = 22;
constexpr float TARGET_JUMP_STUN_TIME = 1.0f;
constexpr float SENS_EFFECT_HEIGHT_MINIMUM = 5.8f;
constexpr float PUNCH_ASSIST_DISTANCE = 14.0f;
constexpr float PUNCH_ASSIST_PREDICTION_DISTANCE = 4.0f;
constexpr float WIDE_JUMP_POINTER_SCALE = 1.5f;
constexpr float WIDE_JUMP_POINTER_SCALE_2 = 2.0f;

// Cool-downs. A gauge of 1 falls by its VALUE times the skill's RATE each step, so a higher rate is a shorter wait.
constexpr float SKILL_COOL_TIME_DECREMENT_SPAN = 0.001f;
// At rate 1 a full gauge needs 1000 steps. The span of 0.001 s would make that one second, but it
// is shorter than a frame: a timer that can step just once a frame would need about 17 s at 60
// frames a second.
constexpr float SKILL_COOL_TIME_DECREMENT_VALUE = 0.001f;
constexpr float SKILL_COOL_TIME_RATE_DEFAULT = 1.0f;
constexpr float SKILL_COOL_TIME_RATE_INVISIBLE = 1.0f;
constexpr float SKILL_COOL_TIME_RATE_SPAWN_WALL = 2.8f;
constexpr float SKILL_COOL_TIME_RATE_SPAWN_WALL_SG = 2.5f;
constexpr float SKILL_COOL_TIME_RATE_SPAWN_BUSH = 3.5f;
// The highest rate in this group and so the shortest wait: 0.0048 a step empties the gauge in
// about 208 steps.
constexpr float SKILL_COOL_TIME_RATE_TRAP_SLOW = 4.8f;
constexpr float SKILL_COOL_TIME_RATE_TRAP_STUN = 3.8f;
constexpr float SKILL_COOL_TIME_RATE_TRAP_WALL = 2.3f;
constexpr float SKILL_COOL_TIME_RATE_TRAP_BURN = 4.2f;
constexpr float SKILL_COOL_TIME_RATE_TRAP_BLIND = 4.2f;
constexpr float SKILL_COOL_TIME_RATE_CHANGE_ATTACK = 0.6f;
constexpr float SKILL_COOL_TIME_RATE_CHANGE_OBJECT = 0.7f;
constexpr float SKILL_COOL_TIME_RATE_NEAR_JUMP = 0.35f;
// The lowest rate and so the longest wait, 4000 steps against about 2857 for the narrower jump
// above. The other WIDE variants are likewise slower to recover than their plain forms.
constexpr float SKILL_COOL_TIME_RATE_NEAR_JUMP_WIDE = 0.25f;
constexpr float SKILL_COOL_TIME_RATE_TREASURE_JUMP = 0.9f;
constexpr float SKILL_COOL_TIME_RATE_TREASURE_JUMP_WIDE = 0.8f;
constexpr float SKILL_COOL_TIME_RATE_RANDOM_JUMP = 1.5f;
constexpr float SKILL_COOL_TIME_RATE_SPAWN_AI = 0.5f;
constexpr float SKILL_COOL_TIME_RATE_SPAWN_AI_AND_CHANGE_OBJECT = 0.35f;
constexpr float SKILL_COOL_TIME_RATE_SPAWN_AI_BURNING = 0.4f;
// Setting the point takes about 1429 steps to recover, while SKILL_COOL_TIME_RATE_POINT_JUMP, at
// 3.0, takes about 333.
constexpr float SKILL_COOL_TIME_RATE_POINT_JUMP_SET = 0.7f;
constexpr float SKILL_COOL_TIME_RATE_POINT_JUMP_SET_WIDE = 0.6f;
constexpr float SKILL_COOL_TIME_RATE_POINT_JUMP_SET_BERSERK = 0.5f;
constexpr float SKILL_COOL_TIME_RATE_POINT_JUMP = 3.0f;
constexpr float SKILL_COOL_TIME_RATE_CUNNNING_MAP = 0.8f;
constexpr float SKILL_COOL_TIME_RATE_CUNNNING_MAP_EYE = 0.7f;
constexpr float SKILL_COOL_TIME_RATE_CUNNNING_MAP_ALL = 0.35f;
constexpr float SKILL_COOL_TIME_RATE_BERSERK = 0.7f;
constexpr float SKILL_COOL_TIME_RATE_ALL_MOXTAR_POWER_UP = 0.8f;
constexpr float SKILL_COOL_TIME_RATE_SPAWN_GOLDEN_BANANA = 0.4f;
constexpr float COOL_TIME_DECREMENT_RATE_DEFAULT = 1.0f;
constexpr float ATTACK_COOL_TIME_DECREMENT_SPAN = 0.001f;
// Four times the skill decrement, so at a rate of 1 an attack gauge empties in 250 steps instead
// of 1000.
constexpr float ATTACK_COOL_TIME_DECREMENT_VALUE = 0.004f;

// Buff timers. A buff's gauge starts at 1 and falls by the value of its kind each step: 0.005 lasts 200 steps.
constexpr float BUFF_INDICATOR_DECREMENT_VALUE = 0.002f;
// The four stun lengths run against their numbers, as a larger decrement ends the buff sooner:
// about 200 steps for LONG, 143 for the plain one, 100 for SHORT and 77 for MILI.
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_STUN_LONG = 0.005f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_STUN = 0.007f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_STUN_SHORT = 0.01f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_STUN_MILI = 0.013f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SLOW = 0.005f;
// Half of the plain slow decrement, hence twice as long: 400 steps instead of 200.
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_LONG_SLOW = 0.0025f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SMELL = 0.004f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_DOWN = 0.005f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_DOWN_SHORT = 0.008f;
// Lasts 1000 steps, and the SHORT form below 500. A value of 0 would never end a buff, since the
// gauge would not fall.
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_CHANGE = 0.001f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_CHANGE_SHORT = 0.002f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_CHANGE_MOXTAR = 0.001f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SCALE_UP = 0.003f;
// Three times the decrement of the ordinary scale-up, so the super form is the shorter one: about
// 111 steps against 333.
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SUPER_SCALE_UP = 0.009f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_INVISIBLE = 0.0015f;
// From here the super mode shortens by variant: about 200 steps, then 167, 143 and 118. The
// BERSERK variant further down outlasts them all with 250.
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE = 0.005f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_MIDDLE = 0.006f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_SHORT = 0.007f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_MILI = 0.0085f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_CUNNNING_MAP = 0.004f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_CHANGE_SURVIVOR = 0.002f;
constexpr float HIDE_BUFF_INDICATOR_DECREMENT_VALUE_TRAPPER_EYE = 0.005f;
constexpr float BUFF_INDICATOR_DECREMENT_VALUE_BERSERK_SUPER_MODE = 0.004f;
// A plain time in seconds, not a decrement like its neighbours: raising it makes the blindness
// longer, while raising one of theirs makes a buff shorter.
constexpr float BUFF_TIME_BLIND = 4.0f;
// The step length behind all the decrements above; changing it stretches or shrinks every buff
// that is timed with it.
constexpr float BUFF_INDICATOR_DECREMENT_SPAN = 0.001f;

// Traps, and the trails of traps that items lay.
constexpr int SET_WARP_TRAP_RATE_ON_RANDOM_TRAP = 3;
// Interval and count describe one trail together: four traps 1.3 s apart take 3.9 s from the first
// to the last. The slow trail, with seven at 1.0 s, takes 6 s, and the random and blind ones, with
// six at 1.1 s, take 5.5 s.
constexpr int STUN_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC = 1300;
constexpr int STUN_TRAP_CONTINUOUS_INTERVAL_COUNT = 4;
constexpr int SLOW_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC = 1000;
constexpr int SLOW_TRAP_CONTINUOUS_INTERVAL_COUNT = 7;
constexpr int WALL_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC = 1300;
constexpr int WALL_TRAP_CONTINUOUS_INTERVAL_COUNT = 4;
constexpr int RANDOM_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC = 1100;
constexpr int RANDOM_TRAP_CONTINUOUS_INTERVAL_COUNT = 6;
constexpr int BLIND_TRAP_CONTINUOUS_INTERVAL_MILLI_SEC = 1100;
constexpr int BLIND_TRAP_CONTINUOUS_INTERVAL_COUNT = 6;

// Stamps, summoned copies and the random power-up.
constexpr float STAMP_LIFE_TIME = 3.0f;
constexpr int MAX_SPAWN_AI_COUNT = 2;
constexpr int MAX_SPAWN_AI_COUNT_ALL = 5;
constexpr int RANDOM_POWER_UP_GARBAGE_RATE = 15;

// Camera shakes, by cause.
constexpr float SHAKE_DURATION_ATTACK = 0.15f;
// Each cause has its own duration, magnitude, distance and speed, to be read as a set of four.
constexpr float SHAKE_MAGNITUDE_ATTACK = 0.4f;
constexpr float SHAKE_DISTANCE_ATTACK = 30.0f;
constexpr float SHAKE_SPEED_ATTACK = 45.0f;
constexpr float SHAKE_DURATION_FALLDOWN = 0.3f;
constexpr float SHAKE_MAGNITUDE_FALLDOWN = 0.5f;
constexpr float SHAKE_DISTANCE_FALLDOWN = 30.0f;
constexpr float SHAKE_SPEED_FALLDOWN = 45.0f;
constexpr float SHAKE_DURATION_JUMP = 0.1f;
constexpr float SHAKE_MAGNITUDE_JUMP = 0.1f;
constexpr float SHAKE_DISTANCE_JUMP = 0.0f;
constexpr float SHAKE_SPEED_JUMP = 40.0f;
constexpr float SHAKE_DURATION_EXPROSION = 0.2f;
constexpr float SHAKE_MAGNITUDE_EXPROSION = 0.15f;
constexpr float SHAKE_DISTANCE_EXPROSION = 30.0f;
constexpr float SHAKE_SPEED_EXPROSION = 45.0f;
// The four trap values equal those of the plain explosion above; edit both sets to keep the two
// shakes alike.
constexpr float SHAKE_DURATION_EXPROSION_TRAP = 0.2f;
constexpr float SHAKE_MAGNITUDE_EXPROSION_TRAP = 0.15f;
constexpr float SHAKE_DISTANCE_EXPROSION_TRAP = 30.0f;
constexpr float SHAKE_SPEED_EXPROSION_TRAP = 45.0f;

// Stages and the placing of objects.
constexpr int HOME_RUN_DISTANCE_FOREST = 152;
constexpr int HOME_RUN_DISTANCE_CITY = 152;
constexpr int HOME_RUN_DISTANCE_SWAMP = 122;
constexpr int HOME_RUN_DISTANCE_LABO = 102;
constexpr int HOME_RUN_DISTANCE_RUINS = 152;
constexpr int STAGE_OUT_DISTANCE = 80;
// Since 0 is taken as a real id here, it cannot also stand for "no object".
constexpr int CHANGE_OBJECT_ID_MOXTAR = 0;
constexpr float SPAWN_WALL_SKILL_DISTANCE = 5.0f;
constexpr float SPAWN_OBJECT_RAY_DISTANCE = 20.0f;

// Computer players.
constexpr float TRAKING_MIA_TIME = 6.0f;
// Type B gives up a lost target three times as fast as the ordinary 6 s, but its
// AI_FOUND_DISTANCE_TYPE_B of 105 is nearly twice the ordinary 55.
constexpr float TRAKING_MIA_TIME_TYPE_B = 2.0f;
constexpr float AI_STAMP_COOL_DOWN_TIME_MAX = 10.0f;
constexpr float AI_STAMP_COOL_DOWN_TIME_MIN = 4.0f;
constexpr float AI_SENSING_DISTANCE = 20.0f;
constexpr float AI_FOUND_DISTANCE = 55.0f;
constexpr float AI_FOUND_DISTANCE_TYPE_B = 105.0f;
constexpr float AI_FOUND_DISTANCE_FOR_AI = 45.0f;
constexpr float AI_FOUND_BREAKABLE_OBJECT_DISTANCE = 30.0f;
constexpr float AI_ATTACK_DISTANCE = 13.0f;
constexpr float AI_ATTACK_PREDICTION_DISTANCE = 5.0f;
constexpr float AI_FOUND_ANGLE = 70.0f;
constexpr float AI_MOVE_SPEED_MOXTAR = 6.0f;
// Higher than MOVE_SPEED_HUMAN, 7.7 against 6.93, whereas the hunter's value equals
// MOVE_SPEED_MOXTAR. A change to the players' base speeds does not carry over to these two.
constexpr float AI_MOVE_SPEED_HUMAN = 7.7f;
constexpr float AI_FOUND_DISTANCE_HUMAN = 25.0f;
constexpr float AI_TARGET_CHANGE_DISTANCE = 0.1f;
constexpr float LINE_CAST_HEIGHT = 2.8f;
constexpr float AI_ATTACK_COOL_DOWN_TIME = 3.5f;
constexpr float AI_TRACKING_DISTANCE_TYPE_B = 25.0f;
constexpr float AI_PREDICTION_DISTANCE_TYPE_B = 50.0f;
constexpr float AI_EXEC_CHANGE_OBJECT_DISTANCE = 50.0f;
constexpr float CAN_NOT_SET_DESTINATION_DISTANCE = 6.0f;

// Collision layers.
constexpr int NON_COLLISION_OBJECT_LAYER_ID = 18;
// Layer numbers, not bit masks: a mask for this layer is 1 << 19. Own and enemy units have
// separate layers for each role, so a query for all units has to combine several.
constexpr int ENEMY_MOXTAR_LAYER_ID = 19;
constexpr int ENEMY_HUMAN_LAYER_ID = 26;
constexpr int MY_HUMAN_LAYER_ID = 20;
constexpr int MY_MOXTAR_LAYER_ID = 25;
constexpr int BROKEN_OBJECT_LAYER_ID = 27;
constexpr int MY_UNIT_LAYER_ID = 10;
constexpr int STAGE_FIELD_LAYER_ID = 9;

// Navigation agents, by role.
constexpr int NAVMESH_AGENT_HUMAN = 0;
constexpr int NAVMESH_AGENT_MOXTAR = 1;
// The agent index and the agent type id are different numberings: the survivor has index 0 but
// this id, and the hunter has index 1 but id 0. Passing one where the other is expected selects
// the wrong agent or none.
constexpr int NAVMESH_AGENT_TYPE_ID_HUMAN = -1372625422;
constexpr int NAVMESH_AGENT_TYPE_ID_MOXTAR = 0;

// Prices, limits, battle points, and the weights of the lottery.
constexpr int GACHA_COUNTER_MAX = 5;
// Leaves two level-ups to pay for, to 2 and to 3, which are the ones levelUpPriceCoin and
// levelUpPriceStone hold; a higher maximum needs longer price tables.
constexpr int MOXTAR_LEVEL_MAX = 3;
constexpr int GACHA_PRICE = 1000;
constexpr int SPECIAL_GACHA_PRICE_STONE = 10;
constexpr int HUMAN_SKIN_GACHA_PRICE_STONE = 50;
// Far enough below the limit of a 32-bit int that adding two full balances, 199999998, does not
// overflow. Adding first and capping afterwards therefore works.
constexpr int MAX_COIN_NUM = 99999999;
constexpr int MAX_STONE_NUM = 999999;
constexpr int MAX_BATTLE_POINT = 999999;
constexpr int HUMAN_TECHNICAL_WIN_BATTLE_POINT = 100;
constexpr int HUMAN_WIN_BATTLE_POINT = 60;
// Losses are stored as negative numbers, so they are added to a total, not subtracted.
constexpr int HUMAN_LOSE_BATTLE_POINT = -20;
constexpr int MOXTAR_WIN_BATTLE_POINT = 10;
constexpr int MOXTAR_GET_HUMAN_BATTLE_POINT = 30;
constexpr int MOXTAR_LOSE_BATTLE_POINT = -20;
constexpr int COIN_NUM_HUMAN_JUMP_LIMIT = 100;
constexpr int COIN_NUM_DUPLICATE_MOXTAR_RARITY_1 = 2000;
constexpr int COIN_NUM_DUPLICATE_MOXTAR_RARITY_2 = 10;
constexpr int COIN_NUM_DUPLICATE_MOXTAR_RARITY_3 = 20;
constexpr int COIN_NUM_DUPLICATE_MOXTAR_RARITY_4 = 50;
constexpr int COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_1 = 5;
constexpr int COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_2 = 10;
constexpr int COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_3 = 50;
constexpr int COIN_NUM_DUPLICATE_HUMAN_SKIN_RARITY_4 = 0;
constexpr int COIN_NUM_ITEM_STOCK_FULL = 100;
constexpr int GACHA_MOXTAR_RATE = 11;
constexpr int GACHA_MOXTAR_RARE_RATE = 20;
constexpr int GACHA_MOXTAR_SUPER_RARE_RATE = 3;
// A weight of 0 takes this rarity out of the ordinary draw; the ADS set gives it 1.
constexpr int GACHA_MOXTAR_ULTRA_RARE_RATE = 0;
constexpr int GACHA_MOXTAR_HUMAN_SKIN_RATE = 0;
constexpr int GACHA_MOXTAR_RATE_ADS = 100;
constexpr int GACHA_MOXTAR_RARE_RATE_ADS = 20;
constexpr int GACHA_MOXTAR_SUPER_RARE_RATE_ADS = 4;
constexpr int GACHA_MOXTAR_ULTRA_RARE_RATE_ADS = 1;
constexpr int GACHA_MOXTAR_RATE_HUMAN = 0;
constexpr int GACHA_MOXTAR_HUMAN_SKIN_RATE_HUMAN = 100;
constexpr int GACHA_HUNAM_SKIN_RARE_RATE_HUMAN = 25;
constexpr int GACHA_HUNAM_SKIN_SUPER_RARE_RATE_HUMAN = 4;
constexpr int GACHA_HUNAM_SKIN_ULTRA_RARE_RATE_HUMAN = 0;
constexpr int TECHNICAL_FINISH_GOLD_RATE = 1;
constexpr int TECHNICAL_FINISH_METAL_RATE = 10;

// Bonuses on the result screen. A team rate is named after the size of the team.
constexpr float ASSIST_BONUS_DISTANCE = 6.0f;
constexpr int MAX_STUN_BONUS_COUNT = 6;
constexpr int BONUS_POPUP_BORDER_COIN = 250;
constexpr int BONUS_POPUP_BORDER_STONE = 1;
constexpr float TEAM_RESULT_BONUS_MOXTAR_COIN_RATE_2 = 0.5f;
constexpr float TEAM_RESULT_BONUS_MOXTAR_STONE_RATE_2 = 1.0f;
constexpr float TEAM_RESULT_BONUS_MOXTAR_COIN_RATE_3 = 0.5f;
constexpr float TEAM_RESULT_BONUS_MOXTAR_STONE_RATE_3 = 0.5f;
// A rate of 0 means that a team of four hunters gets no team bonus, in coins or in stones.
constexpr float TEAM_RESULT_BONUS_MOXTAR_COIN_RATE_4 = 0.0f;
constexpr float TEAM_RESULT_BONUS_MOXTAR_STONE_RATE_4 = 0.0f;
constexpr float TEAM_RESULT_BONUS_HUMAN_COIN_RATE_2 = 1.0f;
constexpr float TEAM_RESULT_BONUS_HUMAN_STONE_RATE_2 = 1.0f;
// Survivor rates grow with the team, from 1.0 for two to 1.5 for three, whereas hunter rates never
// rise with size.
constexpr float TEAM_RESULT_BONUS_HUMAN_COIN_RATE_3 = 1.5f;
constexpr float TEAM_RESULT_BONUS_HUMAN_STONE_RATE_3 = 1.5f;

// Points by result.
constexpr int IQ_POINT_MOXTAR_WIN = 1;
constexpr int IQ_POINT_MOXTAR_FINISH = 2;
constexpr int IQ_POINT_SURVIVOR_WIN = 3;
constexpr int IQ_POINT_SURVIVOR_PERFECT_WIN = 6;
// For both roles the loss is the suffix plus 2, made negative: suffix 0 costs 2 points and suffix
// 5 costs 7. A further step would continue with -8.
constexpr int IQ_POINT_MOXTAR_LOSE_0 = -2;
constexpr int IQ_POINT_SURVIVOR_LOSE_0 = -2;
constexpr int IQ_POINT_MOXTAR_LOSE_1 = -3;
constexpr int IQ_POINT_SURVIVOR_LOSE_1 = -3;
constexpr int IQ_POINT_MOXTAR_LOSE_2 = -4;
constexpr int IQ_POINT_SURVIVOR_LOSE_2 = -4;
constexpr int IQ_POINT_MOXTAR_LOSE_3 = -5;
constexpr int IQ_POINT_SURVIVOR_LOSE_3 = -5;
constexpr int IQ_POINT_MOXTAR_LOSE_4 = -6;
constexpr int IQ_POINT_SURVIVOR_LOSE_4 = -6;
constexpr int IQ_POINT_MOXTAR_LOSE_5 = -7;
constexpr int IQ_POINT_SURVIVOR_LOSE_5 = -7;

// The check for players who idle through a match.
constexpr int VIORATION_CHECK_TIME = 25;
constexpr int VIORATION_CHECK_BANANA_COUNT = 1;
constexpr int VIORATION_CHECK_SKILL_COUNT = 2;
constexpr int FORCE_OFFLINE_VIORATION_COUNT = 10;

// Advertising.
constexpr int ADS_BATTLE_COUNT = 2;
constexpr int ADS_BATTLE_COUNT_MAX = 16;
constexpr int ADS_NAME_CHANGE_COUNT = 3;
// Worth ten draws at GACHA_PRICE; the 20 stones below pay for two draws at
// SPECIAL_GACHA_PRICE_STONE. Changing a draw price changes what these rewards are worth.
constexpr int COIN_NUM_ADS_BASE = 10000;
constexpr int STONE_NUM_ADS_BASE = 20;
constexpr int INTERSTAYTIAL_ADS_SHOW_COUNT = 2;
// A compile-time constant, so it cannot be switched while the game runs.
constexpr bool IS_SHOW_INTERSTAYTIAL_ADS = true;

}  // namespace qb::Define
