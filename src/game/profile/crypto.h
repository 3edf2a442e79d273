#pragma once

#include <optional>

#include "engine/platform/cipher.h"

namespace qb {

// The one AES-256 cipher of the process: a key and the current IV, both random until they are set. Wherever a key or
// an IV may be left out, a fresh random one is drawn; one of the wrong size throws std::out_of_range.
class Crypto {
 public:
  using OptionalBytes = std::optional<Bytes>;
  using OptionalBase64 = std::optional<std::string>;

  static constexpr size_t Key_Length = AES_KEY_BYTES;
  static constexpr size_t IV_Length = AES_IV_BYTES;
  static constexpr size_t B64Key_Length = 44;
  static constexpr size_t B64IV_Length = 24;

  // Both return the key now in use.
  static Bytes Init(const OptionalBytes& key, const OptionalBytes& iv = std::nullopt);
  static std::string Init(const OptionalBase64& key, const OptionalBase64& iv = std::nullopt);

  static Bytes Key();
  static Bytes IV();
  static std::string B64Key() { return ToBase64(Key()); }
  static std::string B64IV() { return ToBase64(IV()); }
  static void SetKey(const OptionalBytes& key);
  static void SetIV(const OptionalBytes& iv);
  static void SetB64Key(const OptionalBase64& key);
  static void SetB64IV(const OptionalBase64& iv);

  // The IV used stays the current one. The text forms carry the ciphertext as Base64.
  static Bytes Encrypt(const Bytes& data, const OptionalBytes& iv = std::nullopt);
  static std::string Encrypt(const std::string& src, const OptionalBase64& iv = std::nullopt);
  // Without an IV these take the current one.
  static Bytes Decrypt(const Bytes& data, const OptionalBytes& iv = std::nullopt);
  static std::string Decrypt(const std::string& src, const OptionalBase64& iv = std::nullopt);
};

}  // namespace qb
