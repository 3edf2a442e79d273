/*
 * Seals values into preference records and opens them again. Writing turns a value into text,
 * encrypts it, puts the IV in front and then a hash over both; reading checks the hash before it
 * cuts off the IV and decrypts. Numbers take the same path as text. Encrypting and decrypting here
 * both change the current IV of Crypto.
 */
#include "game/profile/crypto_prefs.h"

#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "game/profile/crypto.h"
#include "game/profile/profile_text.h"

namespace qb {
namespace {

std::string DecryptPayload(const std::string& payload) {
  // The IV fills the first 24 characters; a shorter payload makes substr throw std::out_of_range.
  const std::string cipherText = payload.substr(Crypto::B64IV_Length);
  return Crypto::Decrypt(cipherText, payload.substr(0, Crypto::B64IV_Length));
}

template <class Number>
Number GetNumber(const std::string& key, Number defaultValue) {
  if (CryptoPrefs::HasKey(key)) {
    return FromProfileText<Number>(DecryptPayload(CryptoPrefs::getStringWithHash(CryptoPrefs::addKey + key)));
  }
  CryptoPrefs::SetString(key, ToProfileText(defaultValue));
  return defaultValue;
}

}  // namespace

bool CryptoPrefs::HasKey(const std::string& key) { return Prefs().HasKey(addKey + key); }

std::string CryptoPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  if (!HasKey(key)) {
    SetString(key, defaultValue);
    return defaultValue;
  }
  const std::string payload = getStringWithHash(addKey + key);
  // An empty payload has no IV to cut off, so it reads as empty text instead of throwing.
  return payload.empty() ? "" : DecryptPayload(payload);
}

int CryptoPrefs::GetInt(const std::string& key, int defaultValue) { return GetNumber(key, defaultValue); }

float CryptoPrefs::GetFloat(const std::string& key, float defaultValue) { return GetNumber(key, defaultValue); }

void CryptoPrefs::SetString(const std::string& key, const std::string& value) {
  // Encryption has to finish before B64IV is read. In a single expression the order would be open,
  // and the record could carry the previous IV.
  const std::string cipherText = Crypto::Encrypt(value);  // draws the IV
  setStringWithHash(addKey + key, Crypto::B64IV() + cipherText);
}

void CryptoPrefs::SetInt(const std::string& key, int value) { SetString(key, ToProfileText(value)); }

void CryptoPrefs::SetFloat(const std::string& key, float value) { SetString(key, ToProfileText(value)); }

void CryptoPrefs::DeleteKey(const std::string& key, bool alsoPlain) {
  Prefs().DeleteKey(addKey + key);
  if (alsoPlain) Prefs().DeleteKey(key);
}

// A sealed record that does not decrypt was written under another key: damage would have broken its seal first. Even
// one such record means that another build shared this profile, and its values cannot be told from ours.
bool CryptoPrefs::IsOfAnotherKey() {
  for (const auto& [storeKey, value] : Prefs().All()) {
    if (!storeKey.starts_with(addKey)) continue;
    // Handlers are tried in order, so the one for CipherError must stay ahead of the general one,
    // which also takes HashMismatchError.
    try {
      DecryptPayload(getStringWithHash(storeKey));
    } catch (const CipherError&) {
      return true;
    } catch (const std::exception&) {
      continue;  // A damaged record says nothing about the key.
    }
  }
  return false;
}

std::string CryptoPrefs::getStringWithHash(const std::string& storeKey) {
  const std::string record = Prefs().GetString(storeKey);
  // A record under 32 characters throws std::out_of_range here, before any hash is compared; one
  // of exactly 32 has an empty payload.
  std::string payload = record.substr(hashStrLength);
  const Hash128 saved = Hash128::Parse(record.substr(0, hashStrLength));
  const Hash128 computed = Hash128::Compute(payload);
  if (!saved.IsValid() || saved != computed) {
    throw HashMismatchError(
        fmt::format("hash mismatch saved:'{}', computed:'{}'", saved.ToString(), computed.ToString()));
  }
  return payload;
}

void CryptoPrefs::setStringWithHash(const std::string& storeKey, const std::string& payload) {
  // Reading cuts at fixed places: the payload starts at character 32 and its ciphertext at 32 + 24
  // = 56.
  Prefs().SetString(storeKey, Hash128::Compute(payload).ToString() + payload);
}

}  // namespace qb
