#pragma once

#include <string>

namespace qb {

// What a publisher supplies with the build. An empty host or page is "unset": requests to it fail, links to it do
// nothing, and the game stays playable against computer players.
struct Settings {
  static Settings& Current();
  // Makes these the current settings and hands the world's platform services theirs. Comes before the first scene.
  static void Apply(Settings settings);

  std::string version = "1.8.0";

  // The room server and its development twin share the port and the socket's path.
  std::string roomHost;
  std::string developmentHost;
  int roomPort = 8080;
  std::string roomSocketPath = "/disque_pellow_clientdevtest";

  // Each of these hosts may carry a port: "example.org:8000".
  std::string apiHost;
  std::string worldTimeHost;
  std::string releaseNoteHost;
  std::string objectStoreHost;

  // Whole addresses.
  std::string storePage;
  std::string socialPage;
  std::string questionPage;
  std::string partnerPage;  // where the partner game of a collaboration is to be had

  std::string adsSdkKey;
  std::string adsUnitId;
  std::string adsInterstitialUnitId;

  // Gives the settings panel its cheats, and the switch to the development server.
  bool hasDeveloperTools = false;

  // The 32 bytes that encrypt the profile. A profile can only be read with the key that wrote it.
  std::string profileKey = "quellbrook-development-key-00001";
};

// Whether a match may be tried. A game without a room server, or with one on this machine, needs no network.
bool IsNetworkReachable();

}  // namespace qb
