// libFuzzer target: the replies of the web API, the world-time service and the object store, as the home screen
// reads them. The first byte of an input picks the question; every request then gets the rest of the input as its
// answer. A finding is a crash, a hang or any failure that the game catches.
#include <memory>

#include "engine/base/date.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/platform/object_store.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "engine/world/scenes.h"
#include "frame_seeds.h"
#include "fuzz_support.h"
#include "game/core/date_time_nict.h"
#include "game/core/settings.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/top/top_panel_manager.h"
#include "game/match/result/score_posts.h"
#include "game/net/room_status.h"
#include "game/panels/collabo/collabo_panel_manager.h"
#include "game/panels/records/ranking_board_data.h"
#include "game/panels/settings/config_panel_manager.h"
#include "game/profile/player_data_manager.h"
#include "road_target.h"
#include "support/game_driver.h"

namespace qb {
namespace {

constexpr int INPUTS_PER_GAME = 1000;
constexpr int FRAMES_FOR_ANSWERS = 3;  // a completion comes a frame after its reply

// Answers every request at once with the same text.
class Answering : public HttpTransport {
 public:
  void Start(const HttpRequest&, Completion done) override { done({.succeeded = true, .text = *answer}); }

  std::shared_ptr<std::string> answer = std::make_shared<std::string>();
};

class Home {
 public:
  Home() {
    GameDriver::Options options{.isWatched = false};
    options.settings.apiHost = "api.test";
    options.settings.worldTimeHost = "time.test";
    options.settings.objectStoreHost = "store.test";
    options.prepare = [answer = answer] {
      auto transport = std::make_unique<Answering>();
      transport->answer = answer;
      Platform::Get().http = std::move(transport);
      Platform::Get().objectStore = std::make_unique<ObjectStore>("store.test");
    };
    game = std::make_unique<GameDriver>(std::move(options));
    fuzz::Quiet();
    game->Open("OutGame");
  }

  bool IsWorthGoingOn() const { return inputs < INPUTS_PER_GAME && Scenes::IsOpen("OutGame"); }

  std::shared_ptr<std::string> answer = std::make_shared<std::string>();
  std::unique_ptr<GameDriver> game;
  int inputs = 0;
};

// Left standing at exit: the engine's singletons go first.
Home& ReadyHome() {
  static Home* home = nullptr;
  if (!home || !home->IsWorthGoingOn()) {
    delete home;
    home = new Home;
  }
  return *home;
}

OutGameUIManager& Screens() { return *OutGameUIManager::Instance(); }

// ---- The questions, each as the game asks it

void AskStatus(const std::string& reply) { RoomStatus::Read(reply, Settings::Current().version); }

void AskBoards(const std::string& reply) {
  const auto boards = RankingBoardData::Parse(reply);
  if (!boards) return;
  for (int type = 0; type <= static_cast<int>(Define::RankingType::TotalPoint); ++type) {
    for (const auto season : {RankingSeasonType::currentSeason, RankingSeasonType::beforeSeason})
      boards->Find(static_cast<Define::RankingType>(type), season);
  }
}

// The lowest scores are asked for only while they are unknown.
void AskMinScores(const std::string&) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  for (int type = 0; type <= static_cast<int>(Define::RankingType::TotalPoint); ++type)
    profile.SetMinRankingScore(static_cast<Define::RankingType>(type), 0, 0, profile.GetRankingSeason());
  SendScoreRanking(Define::RankingType::MoxtarFinish, 1'000'000);
}

void AskRoomId(const std::string&) { Screens().topPanel->CreateTeamRoom(/*isCustomGame=*/false); }
void AskCustomRoomId(const std::string&) { Screens().topPanel->CreateTeamRoom(/*isCustomGame=*/true); }

void AskRoomHost(const std::string&) {
  Screens().topPanel->inputName->SetText("12345");
  Screens().topPanel->JoinTeamRoom();
}

void AskTime(const std::string& reply) {
  DateTimeNict::Now(nullptr, [](DateTime) {});
  ParseDateTime(text::Trim(reply));
}

void AskObjectStore(const std::string&) {
  ObjectStore& store = *Platform::Get().objectStore;
  store.Save({.className = "Report", .fields = {}}, [](const std::optional<std::string>&) {});
  store.Find({.className = "Report", .orderBy = "score", .limit = 10},
             [](const std::optional<std::vector<StoredRecord>>& records) {
               if (!records) return;
               for (const StoredRecord& record : *records) {
                 for (const auto& field : record.fields.Keys()) record.Text(field);
               }
             });
}

// Opening the panel asks whether there is a reward; the button then asks for it.
void AskCollaboration(const std::string&) {
  Screens().collaboPanel->Close();
  Screens().collaboPanel->Open();
  static_cast<CollaboPanelManager&>(*Screens().collaboPanel).OnClickReceiveCollaboReward();
}

void AskMigration(const std::string&) { Screens().configPanel->DoMigrate("123456789"); }

using Question = void (*)(const std::string& reply);
const Question QUESTIONS[] = {AskStatus,   AskBoards, AskMinScores,   AskRoomId,        AskCustomRoomId,
                              AskRoomHost, AskTime,   AskObjectStore, AskCollaboration, AskMigration};

}  // namespace

fuzz::Seeds fuzz::RoadSeeds() {
  const std::pair<int, std::string> replies[] = {
      {0, R"({"AppVersion":")" + Settings{}.version + R"(","RelayLB":true,"EndPoint":"rooms.test"})"},
      {1, R"({"MoxtarFinish":[{"name":"A","score":"12","playerId":"1"}],"HomeRun":{"1":"3|B"}})"},
      {2, R"({"MoxtarFinishSeason":"10","MoxtarFinishTotal":"20","HomeRunSeason":"1"})"},
      {3, "12345"},
      {4, "123456"},
      {5, "rooms.test"},
      {6, R"({"datetime":"2024-06-12T12:00:00.123456+01:00"})"},
      {6, "2024-06-12T12:00:00+09:00"},
      {7, R"({"objectId":"abc","records":[{"objectId":"abc","fields":{"score":3,"name":"A"}}]})"},
      {8, "1,2"},
      {8, "true"},
      {9, R"({"CRY_coin":"100"})"},
      {9, "stopped"},
  };
  fuzz::Seeds seeds;
  int count = 0;
  for (const auto& [question, reply] : replies) {
    seeds.emplace_back("reply-" + std::to_string(count++), fuzz::WithRoad(static_cast<uint8_t>(question), reply));
  }
  return seeds;
}

void fuzz::PlayRoad(uint8_t question, std::span<const uint8_t> reply) {
  Home& home = ReadyHome();
  ++home.inputs;
  *home.answer = std::string(reply.begin(), reply.end());
  QUESTIONS[question % std::size(QUESTIONS)](*home.answer);
  home.game->RunFrames(FRAMES_FOR_ANSWERS);
  home.game->TakeFailures();
}

}  // namespace qb
