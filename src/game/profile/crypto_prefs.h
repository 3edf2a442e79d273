#pragma once

#include <stdexcept>
#include <string>

namespace qb {

struct HashMismatchError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Values kept in the preference store as sealed, encrypted records. The record of `key` is the text under "CRY_" + key:
//
//   32 hexadecimal digits   the hash of all that follows
//   24 characters           the IV, in Base64
//   the rest                the value's text, encrypted, in Base64
//
// Nothing is cached or saved here. Reading a damaged record throws and leaves it as it is.
class CryptoPrefs {
 public:
  static constexpr const char* addKey = "CRY_";
  static constexpr size_t hashStrLength = 32;

  static bool HasKey(const std::string& key);

  // Reading a key that has no record creates one with the default.
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);

  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);

  // `alsoPlain` deletes the unencrypted value under the bare key as well.
  static void DeleteKey(const std::string& key, bool alsoPlain);

  // Whether any of the store was written under another key than the cipher's: a record with a sound seal that does not
  // decrypt.
  static bool IsOfAnotherKey();

  // The seal alone. These take the whole key, prefix included.
  static std::string getStringWithHash(const std::string& storeKey);
  static void setStringWithHash(const std::string& storeKey, const std::string& payload);
};

}  // namespace qb
