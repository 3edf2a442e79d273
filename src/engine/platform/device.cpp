/*
 * Describes the Linux machine from its environment variables, system calls and the product name
 * that the kernel publishes. Detect reads the model, system, language and data folder once, while
 * the network check is stored as a function and looks anew at each call. The clipboard and browser
 * go through SDL.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace qb {
namespace {

// The first row that begins the locale's name wins.
constexpr std::pair<std::string_view, SystemLanguage> LOCALES[] = {
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

SystemLanguage DetectLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is set decides, even when its locale is not in the table and the
    // answer is Unknown.
    if (const std::string locale = Environment(name); !locale.empty()) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

std::filesystem::path UserDataFolder() {
  const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it falls back to the home
  // folder just as a relative one does.
  return chosen.is_absolute() ? chosen : std::filesystem::path(Environment("HOME")) / ".local/share";
}

std::string ProductName() {
  std::string name;
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::getline(file, name);
  return name;
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // All three flags are masked, but only two may be set: an interface that is up and running
    // still fails if it is loopback.
    if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) return true;
  }
  return false;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  for (const auto& [name, language] : LOCALES) {
    // The name must end there or go on with a separator: "en" and "en_GB" match, "eng" does not.
    // The colon lets a list such as "ja:en" count by its first entry. "zh_TW" has to stand before
    // "zh", which would match it too.
    if (locale.starts_with(name) && locale.substr(name.size()).find_first_not_of("_.@:") != 0) return language;
  }
  return SystemLanguage::Unknown;
}

Device Device::Detect(const std::string& applicationName) {
  utsname system{};
  uname(&system);
  const std::string product = ProductName();
  return {
      .model = product.empty() ? system.machine : product,
      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
      .language = DetectLanguage(),
      .dataFolder = UserDataFolder() / applicationName,
      .hasNetwork = HasNetwork,
      .copyToClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
      .openInBrowser = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
  };
}

}  // namespace qb
