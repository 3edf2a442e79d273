/*
 * Generates the title and joint-word tables by counting up ids, so that a row's position is its id
 * and its key ends in that number.
 */
#include "game/core/data/title_datas.h"

#include <vector>

namespace qb::TitleDatas {
namespace {

constexpr int TITLE_COUNT = 355;
constexpr int JOINT_COUNT = 12;

// These ids keep a row with an empty key; dropping the rows would shift title 335 to position 333.
bool IsUnused(int id) { return id == 333 || id == 334; }

std::vector<TitleParamater> Titles() {
  std::vector<TitleParamater> titles;
  for (int id = 0; id < TITLE_COUNT; ++id) titles.push_back({id, IsUnused(id) ? "" : "TITLE_" + std::to_string(id)});
  return titles;
}

std::vector<std::string> Joints() {
  std::vector<std::string> joints;
  for (int id = 0; id < JOINT_COUNT; ++id) joints.push_back("TITLE_JOINT_" + std::to_string(id));
  return joints;
}

}  // namespace

const Table<TitleParamater> TitleDataList(Titles());
const Table<std::string> TitleJointData(Joints());

}  // namespace qb::TitleDatas
