/*
 * Wraps OpenSSL for random bytes, Base64 and AES, and xxHash for a 128-bit hash. Both AES calls
 * run through Transform and differ only in the direction they pass. Input that is turned down
 * throws, except that Hash128::Parse answers with the all-zero hash. The calls share no state
 * here.
 */
#include "engine/platform/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <xxhash.h>

#include <charconv>
#include <memory>

namespace qb {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

Bytes Transform(std::span<const uint8_t> data, const Bytes& key, const Bytes& iv, Direction direction) {
  if (key.size() != AES_KEY_BYTES || iv.size() != AES_IV_BYTES) throw CipherError("wrong size of key or IV");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, 16 from the
  // update and 16 from the final call. Decrypting those gives 16 and then 4.
  Bytes result(data.size() + AES_IV_BYTES);
  int body = 0;
  int tail = 0;
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                      static_cast<int>(direction)) &&
                    EVP_CipherUpdate(context.get(), result.data(), &body, data.data(), static_cast<int>(data.size())) &&
                    EVP_CipherFinal_ex(context.get(), result.data() + body, &tail);
  if (!done) throw CipherError("the cipher rejects the data: it is damaged or was written with another key");
  result.resize(body + tail);
  return result;
}

// The whole text must be digits: from_chars stops at the first other character, so "12g4" reads
// 0x12 but ends early and fails.
bool ParseHex(std::string_view digits, uint64_t& value) {
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  return error == std::errc() && end == digits.end();
}

}  // namespace

Bytes RandomBytes(size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw CipherError("the system gives no random bytes");
  return bytes;
}

std::string NewGuid() {
  Bytes bytes = RandomBytes(16);
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // Each position counts the dashes already put in, so the order must stay ascending.
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

std::string ToBase64(std::span<const uint8_t> bytes) {
  // 4 bytes make 2 groups, thus 8 characters. The library also writes a closing zero, which lands
  // on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  if (text.empty()) return {};
  Bytes bytes((text.size() + 3) / 4 * 3);
  const int size =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
  // The decoder counts padding as zero bytes: "QQ==" gives 3, and taking off 2 for its two signs
  // leaves 1. An error gives -1 and ends in the throw below.
  const int padding = text.ends_with('=') + text.ends_with("==");
  if (size > padding) bytes.resize(size - padding);
  // The library lets blanks and stray padding through; only a text that encodes back to itself is strict Base64.
  if (size <= padding || ToBase64(bytes) != text) throw std::invalid_argument("the text is not Base64");
  return bytes;
}

Bytes AesEncrypt(std::span<const uint8_t> data, const Bytes& key, const Bytes& iv) {
  return Transform(data, key, iv, Direction::Encrypt);
}

Bytes AesDecrypt(std::span<const uint8_t> data, const Bytes& key, const Bytes& iv) {
  return Transform(data, key, iv, Direction::Decrypt);
}

Hash128 Hash128::Compute(std::string_view text) {
  const XXH128_hash_t hash = XXH3_128bits(text.data(), text.size());
  return {hash.high64, hash.low64};
}

Hash128 Hash128::Parse(std::string_view text) {
  Hash128 hash;
  const bool parsed =
      text.size() == 32 && ParseHex(text.substr(0, 16), hash.high) && ParseHex(text.substr(16), hash.low);
  // ParseHex may have filled one half before the other failed, so a fresh hash is returned.
  return parsed ? hash : Hash128();
}

std::string Hash128::ToString() const { return fmt::format("{:016x}{:016x}", high, low); }

}  // namespace qb
