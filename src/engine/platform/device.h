#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/language.h"

namespace qb {

// The language of a locale name such as "ja_JP.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

// The machine that the game runs on. As constructed it is a made-up one that touches nothing outside the process; a
// test changes whichever member it cares about.
struct Device {
  // The real machine, with the data folder in the user's XDG data folder.
  static Device Detect(const std::string& applicationName);

  std::string model = "Simulated device";
  std::string operatingSystem = "None";
  SystemLanguage language = SystemLanguage::English;
  // Where files that outlive the process go.
  std::filesystem::path dataFolder;

  // Whether a network interface other than loopback is up.
  std::function<bool()> hasNetwork = [] { return true; };
  std::function<void(const std::string& text)> copyToClipboard = [](const std::string&) {};
  std::function<void(const std::string& url)> openInBrowser = [](const std::string&) {};
};

}  // namespace qb
