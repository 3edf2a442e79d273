/*
 * Keeps one AES key and IV for the whole process and encrypts or decrypts with them. The text
 * forms convert Base64 around the byte forms, and every later change of key or IV ends in SetKey
 * or SetIV, which check the size before they replace the old value. Encrypt leaves its IV behind,
 * for the caller to read and store with the ciphertext.
 */
#include "game/profile/crypto.h"

#include <fmt/format.h>

namespace qb {
namespace {

struct Aes {
  Bytes key = RandomBytes(Crypto::Key_Length);
  Bytes iv = RandomBytes(Crypto::IV_Length);
};

Aes& Cipher() {
  static Aes aes;
  return aes;
}

Crypto::OptionalBytes Decode(const Crypto::OptionalBase64& text) {
  return text ? Crypto::OptionalBytes(FromBase64(*text)) : std::nullopt;
}

// The message reaches the log, so it leaves the key itself out.
[[noreturn]] void RejectKey(size_t size) { throw std::out_of_range(fmt::format("invalid size of key {}", size)); }

[[noreturn]] void RejectIV(size_t size, const std::string& text) {
  throw std::out_of_range(fmt::format("invalid size of iv {}: {}", size, text));
}

}  // namespace

Bytes Crypto::Init(const OptionalBytes& key, const OptionalBytes& iv) {
  SetKey(key);
  SetIV(iv);
  return Key();
}

std::string Crypto::Init(const OptionalBase64& key, const OptionalBase64& iv) {
  return ToBase64(Init(Decode(key), Decode(iv)));
}

Bytes Crypto::Key() { return Cipher().key; }

Bytes Crypto::IV() { return Cipher().iv; }

void Crypto::SetKey(const OptionalBytes& key) {
  if (key && key->size() != Key_Length) RejectKey(key->size());
  Cipher().key = key ? *key : RandomBytes(Key_Length);
}

void Crypto::SetIV(const OptionalBytes& iv) {
  if (iv && iv->size() != IV_Length) RejectIV(iv->size(), ToBase64(*iv));
  Cipher().iv = iv ? *iv : RandomBytes(IV_Length);
}

void Crypto::SetB64Key(const OptionalBase64& key) {
  // 32 key bytes make 44 Base64 characters, but with other padding so do 31 or 33, so SetKey
  // checks the decoded size again.
  if (key && key->size() != B64Key_Length) RejectKey(key->size());
  SetKey(Decode(key));
}

void Crypto::SetB64IV(const OptionalBase64& iv) {
  if (iv && iv->size() != B64IV_Length) RejectIV(iv->size(), *iv);
  SetIV(Decode(iv));
}

Bytes Crypto::Encrypt(const Bytes& data, const OptionalBytes& iv) {
  // Without an IV this draws a new one, so equal texts give different ciphertexts.
  SetIV(iv);
  return AesEncrypt(data, Cipher().key, Cipher().iv);
}

std::string Crypto::Encrypt(const std::string& src, const OptionalBase64& iv) {
  return ToBase64(Encrypt(ToBytes(src), Decode(iv)));
}

Bytes Crypto::Decrypt(const Bytes& data, const OptionalBytes& iv) {
  // SetIV would answer a missing IV with a random one, and data encrypted under the current IV
  // would not come back.
  if (iv) SetIV(iv);
  return AesDecrypt(data, Cipher().key, Cipher().iv);
}

std::string Crypto::Decrypt(const std::string& src, const OptionalBase64& iv) {
  return BytesToText(Decrypt(FromBase64(src), Decode(iv)));
}

}  // namespace qb
