#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string BytesToText(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// From the system's generator: unpredictable, and untouched by the game's seed.
Bytes RandomBytes(size_t count);

// A random identifier of 36 characters: "3f2b8c1e-5d47-4a90-b1c3-0e6f7a2d9b84".
std::string NewGuid();

// The standard alphabet, padded, without line breaks. Decoding accepts nothing else and throws std::invalid_argument.
std::string ToBase64(std::span<const uint8_t> bytes);
Bytes FromBase64(std::string_view text);

inline constexpr size_t AES_KEY_BYTES = 32;
inline constexpr size_t AES_IV_BYTES = 16;

struct CipherError : std::runtime_error {
  using runtime_error::runtime_error;
};

// AES-256 in CBC mode with PKCS#7 padding. A wrong key or damaged data nearly always shows as a CipherError.
Bytes AesEncrypt(std::span<const uint8_t> data, const Bytes& key, const Bytes& iv);
Bytes AesDecrypt(std::span<const uint8_t> data, const Bytes& key, const Bytes& iv);

// A fast, unkeyed hash. It notices damage; it does not stop a forger.
struct Hash128 {
  static Hash128 Compute(std::string_view text);
  // Anything but 32 hexadecimal digits gives the invalid hash.
  static Hash128 Parse(std::string_view text);

  bool IsValid() const { return high != 0 || low != 0; }
  std::string ToString() const;
  bool operator==(const Hash128&) const = default;

  uint64_t high = 0;
  uint64_t low = 0;
};

}  // namespace qb
