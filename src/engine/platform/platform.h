#pragma once

#include <memory>

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/mailbox.h"
#include "engine/platform/object_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services.h"
#include "engine/platform/web_socket.h"
#include "engine/world/world.h"

namespace qb {

// The world's ties to what lies outside the process. A new world has a made-up device and preferences in memory; the
// program puts the real ones in their place, and a test replaces whatever it wants to watch or steer.
//
// Failures that Guard catches are sent on as the analytics event "Exception".
class Platform : public System {
 public:
  static Platform& Get() { return World::Get<Platform>(); }

  Platform();
  ~Platform() override;

  void BeginFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Mailbox mailbox;
  std::string version;  // of the game, for reports
  Device device;
  Preferences preferences;  // flushed on pause and on quit
  std::unique_ptr<HttpTransport> http = HttpTransport::Create();
  std::function<std::unique_ptr<WebSocket>(const std::string& url, WebSocketHandlers)> connectSocket = ConnectWebSocket;
  std::unique_ptr<Ads> ads = std::make_unique<Ads>();
  std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
  std::unique_ptr<ObjectStore> objectStore = std::make_unique<ObjectStore>();
  std::unique_ptr<Storefront> storefront = std::make_unique<Storefront>();

 private:
  void ReportFailure(const std::string& message);

  Event<const std::string&>::Id failureSubscription;
};

inline Preferences& Prefs() { return Platform::Get().preferences; }

}  // namespace qb
