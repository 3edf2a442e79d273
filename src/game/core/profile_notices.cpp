/*
 * Tells the player when the profile could not be read or saved. Watch reports what the store set
 * aside at start-up and subscribes to later failures. Those notices go through Tell, which waits
 * for the common pop-up to be free, while TellOfFailedSave shows its text at once. Both routes
 * share `told`, which spaces out the notices and keeps one failure from being announced twice.
 */
#include "game/core/profile_notices.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/world/world.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"

namespace qb::ProfileNotices {
namespace {

constexpr double SAVE_NOTICE_GAP = 60;  // seconds between two notices of failed saves

struct Told {
  bool ofFailOver = false;
  std::optional<double> ofFailedSave;  // when, by Time::Uncapped
  // Only compared for change: a waiting notice sees from it that another was shown in the
  // meantime.
  int failedSavesShown = 0;
  std::string onShow;  // the text that a notice put in the pop-up
};
Told told;

const char* TextKeyOf(PreferencesError::Cause cause) {
  switch (cause) {
    case PreferencesError::Cause::NoRoom: return "SAVE_FAILED_NO_ROOM";
    case PreferencesError::Cause::ReadOnly: return "SAVE_FAILED_READ_ONLY";
    default: return "SAVE_FAILED";
  }
}

bool IsPopUpFree(const CommonPanelManager& common) { return !common.commonPopUp->IsActive() && !common.IsLoading(); }

bool IsOnShow(const std::string& text) {
  const Ref<CommonPanelManager> common = CommonPanelManager::Instance();
  return common && common->commonPopUp->IsActive() && told.onShow == text;
}

void Show(const std::string& text) {
  CommonPanelManager& common = *CommonPanelManager::Instance();
  told.onShow = text;
  common.OpenCommonPopUp(
      text, [](bool) {}, {}, true);
}

// The language is known once the services have started, so nothing is shown before the next frame.
Routine ShowWhenFree(std::string textKey, std::function<bool()> isStillDue) {
  co_await NextFrame();
  while (!IsPopUpFree(*CommonPanelManager::Instance())) co_await NextFrame();
  // Asked once, after the wait and right before showing, because the check for a failed save also
  // counts the notice as shown.
  if (isStillDue()) Show(Localized(textKey));
}

void Tell(
    std::string textKey, std::function<bool()> isStillDue = [] { return true; }) {
  // Without a panel manager there is nothing to show the notice on, and it is dropped.
  if (const Ref<CommonPanelManager> common = CommonPanelManager::Instance()) {
    common->StartTask(ShowWhenFree(std::move(textKey), std::move(isStillDue)));
  }
}

void OnFailedSave(const PreferencesError& failure) {
  Log::Error("progress could not be saved: {}", failure.what());
  const double now = Time::Uncapped();
  // Every failure is logged, but one within the gap brings no notice and does not move the stored
  // time. After a notice at 100 seconds, a failure at 130 is passed over and one at 160 is told
  // again.
  if (told.ofFailedSave && now - *told.ofFailedSave < SAVE_NOTICE_GAP) return;
  told.ofFailedSave = now;
  // The change that failed may tell of it at once, in place of what it would have shown.
  const int shown = told.failedSavesShown;
  // If the count was 0 here and TellOfFailedSave raises it to 1 during the wait, the numbers
  // differ and this notice is dropped.
  Tell(TextKeyOf(failure.cause), [shown] {
    if (told.failedSavesShown != shown) return false;
    ++told.failedSavesShown;
    return true;
  });
}

void OnFailOver() {
  // Only the first fail-over since Watch is told; exchange sets the flag and returns its earlier
  // value in one step.
  if (std::exchange(told.ofFailOver, true)) return;
  Tell("PROFILE_PART_RESET");
}

}  // namespace

// Both the panel manager and the player data manager must exist by now, since they are used
// without a check.
void Watch() {
  told = {};
  const Preferences& store = Prefs();
  if (const std::filesystem::path& file = store.SetAsideFile(); !file.empty()) {
    Log::Error("The profile could not be read, so a new one was started. The old file is kept as {}", file.string());
    Tell("PROFILE_SET_ASIDE");
  }
  if (const std::filesystem::path& file = store.SetAsideJournal(); !file.empty()) {
    Log::Error("The latest saves could not all be read. They are kept with the file as it was, as {}", file.string());
    Tell("JOURNAL_SET_ASIDE");
  }
  const CommonPanelManager& common = *CommonPanelManager::Instance();
  Prefs().onSaveFailed.Add(common, OnFailedSave);
  PlayerDataManager::Instance()->onFailOver.Add(common, OnFailOver);
}

void TellOfFailedSave(const PreferencesError& failure) {
  const std::string text = Localized(TextKeyOf(failure.cause));
  // Counted even when the same text is already on show, so that a notice still waiting for this
  // failure gives way. The new time also holds back notices from OnFailedSave for the length of
  // the gap.
  ++told.failedSavesShown;
  told.ofFailedSave = Time::Uncapped();
  if (!IsOnShow(text)) Show(text);
}

}  // namespace qb::ProfileNotices
