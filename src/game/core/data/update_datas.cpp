/*
 * Lists the released versions, deriving label and page path from the version string, and joins a
 * path to the configured host on request.
 */
#include "game/core/data/update_datas.h"

#include "engine/base/text.h"
#include "game/core/settings.h"

namespace qb::UpdateDatas {
namespace {

UpdateParamater Release(const std::string& version) {
  return {"ver " + version, version, "/view/quellbrook-update" + text::Replace(version, ".", "")};
}

}  // namespace

// A new release goes at the end, where Last() finds it.
const Table<UpdateParamater> UpdateDataList = {
    Release("1.2.3"), Release("1.2.4"), Release("1.2.5"), Release("1.3.0"), Release("1.3.3"),
    Release("1.3.5"), Release("1.3.7"), Release("1.3.9"), Release("1.4.1"), Release("1.4.6"),
    Release("1.4.8"), Release("1.5.0"), Release("1.5.3"), Release("1.5.5"), Release("1.5.7"),
    Release("1.5.9"), Release("1.6.2"), Release("1.7.0"), Release("1.8.0"),
};

// The host is read on each call, not stored with the rows; url already starts with a slash.
std::string AddressOf(const UpdateParamater& note) {
  const std::string& host = Settings::Current().releaseNoteHost;
  return host.empty() ? "" : "https://" + host + note.url;
}

}  // namespace qb::UpdateDatas
