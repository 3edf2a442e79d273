/*
 * Shows how far a jump has gone, controls the share button and puts together the message and
 * picture to share. The formatted distance is kept as a string, so the shared text repeats exactly
 * what the screen was last given. The button is not offered once the match is at its result.
 */
#include <fmt/core.h>

#include "engine/base/guard.h"
#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/settings.h"
#include "game/core/text/localize.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"

namespace qb {
namespace {

constexpr int DISTANCE_STEP = 10;
constexpr int MAX_RECORDED_DISTANCE = 100;
constexpr char SCREENSHOT_FILE[] = "ss.png";

}  // namespace

void InGameUIManager::OpenHumanJumpUI() {
  humanJumpDistance->SetActive(true);
  moxtarLevelUpInfo->SetActive(false);  // The survivor would fly behind it.
}

void InGameUIManager::CloseHumanJumpUI() { humanJumpDistance->SetActive(false); }

void InGameUIManager::SetHumanJumpDistanceData(float distance) {
  // Two decimals are kept: 35.678 reads 35.68m.
  lastHumanJumpDistanceStr = fmt::format("{:.2f}m", distance);
  humanJumpDistanceText->SetText(lastHumanJumpDistanceStr);
  const int nextStep = currentMaxDistance + DISTANCE_STEP;
  // Records the distance in steps of 10, one step a call. From 0, a distance of 35 is recorded as
  // 10, 20 and 30 over three calls. At 100 the next step would be 110, so recording stops until
  // Initialize sets the maximum back to 0.
  if (nextStep <= MAX_RECORDED_DISTANCE && distance >= static_cast<float>(nextStep)) {
    InGameManager::Instance()->humanJumpDistance = currentMaxDistance = nextStep;
  }
}

void InGameUIManager::ActiveHumanJumpShareButton() {
  if (!InGameManager::Instance()->isResult) humanJumpShareButton->SetActive(true);
}

void InGameUIManager::InactiveHumanJumpShareButton() { humanJumpShareButton->SetActive(false); }
void InGameUIManager::ActiveHumanJumpShareButtonBlock() { humanJumpShareButtonBlock->SetActive(true); }
void InGameUIManager::InactiveHumanJumpShareButtonBlock() { humanJumpShareButtonBlock->SetActive(false); }

void InGameUIManager::SetHumanJumpShareButtonBlockProgress(float percent) {
  humanJumpShareButtonBlock->SetFillAmount(percent);
}

void InGameUIManager::OnClickHumanJumpShareButton() {
  Guard([this] {
    const std::filesystem::path picture = Platform::Get().device.dataFolder / SCREENSHOT_FILE;
    // The capture and the share below must be given the same path.
    ScreenCapture::Request(picture);
    const std::string message = ShareText();
    Log::Info("{}", message);
    Platform::Get().storefront->Share(message, picture);
  });
}

std::string InGameUIManager::ShareText() const {
  const InGameManager& match = *InGameManager::Instance();
  const std::string tag = Localized("TWITTER_TAG");
  // The flags are tested in this order, and the first one set decides the text. Only this case
  // uses the distance or a random line from textList, which OnCreate fills.
  if (match.isMoxtarWin) {
    const std::string feat = match.isHomeRun ? "ホームラン！！" : "飛距離：" + lastHumanJumpDistanceStr + "！！";
    const std::string& quip = textList.at(Random::Range(0, static_cast<int>(textList.size())));
    return fmt::format("{}\n{}\n{}\n{}", feat, quip, tag, Settings::Current().storePage);
  }
  if (match.isHumanWin) return "勝った！勝った！今夜はごちそうだぁーー！！\n" + tag;
  if (match.isTechnicalWin) return "今ここに新たなモクスタが誕生した...！！\n" + tag;
  return "";
}

}  // namespace qb
