/*
 * Checks the stored form of encrypted records from outside, by decrypting them with the openssl
 * program, and from inside, by breaking them piece by piece. A record is 32 characters of hash, 24
 * of base64 IV and then the base64 ciphertext, with the hash taken over everything after itself.
 * Reading checks the hash before it decodes or decrypts, so each kind of damage ends in its own
 * exception.
 */
#include <fmt/format.h>

#include <cstdio>

#include "game/core/settings.h"
#include "game/profile/crypto.h"
#include "profile_test.h"

namespace qb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using RecordsTest = ProfileTest;

std::string DecryptWithOpenssl(const std::string& record) {
  // Takes the ciphertext from position 56 and the IV from the 24 characters before it. openssl
  // wants key and IV as hex, and -A because the base64 is one long line.
  const std::string command = fmt::format("echo {} | openssl enc -d -aes-256-cbc -a -A -K {:02x} -iv {:02x}",
                                          record.substr(56), fmt::join(ToBytes(Settings::Current().profileKey), ""),
                                          fmt::join(FromBase64(record.substr(32, 24)), ""));
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  // Output beyond 256 bytes would be cut off, so the test texts have to be shorter.
  std::string text(256, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), output.get()));
  return text;
}

TEST_F(RecordsTest, AreReadableByAnIndependentRoute) {
  CryptoPrefs::SetString("name", "モクスタ the 3rd");
  CryptoPrefs::SetString("fifteen", "fifteen letters");
  CryptoPrefs::SetString("empty", "");
  CryptoPrefs::SetInt("int", -42);
  CryptoPrefs::SetFloat("float", 0.35f);
  CryptoPrefs::SetFloat("one", 1);
  CryptoPrefs::SetFloat("tiny", 0.00001f);
  // The lengths follow from AES padding: the name has 20 bytes, padded to 32, which is 44
  // characters of base64, and 56 + 44 = 100. Texts of up to 15 bytes fill one block, 24
  // characters, and give 80.
  const std::tuple<std::string, std::string, size_t> cases[] = {{"name", "モクスタ the 3rd", 100},
                                                                {"fifteen", "fifteen letters", 80},
                                                                {"empty", "", 80},
                                                                {"int", "-42", 80},
                                                                {"float", "0.35", 80},
                                                                {"one", "1", 80},
                                                                {"tiny", "1E-05", 80}};
  for (const auto& [key, text, length] : cases) {
    const std::string record = Prefs().GetString("CRY_" + key);
    EXPECT_EQ(record.size(), length) << key;
    EXPECT_EQ(record.substr(0, 32), Hash128::Compute(record.substr(32)).ToString());
    EXPECT_EQ(DecryptWithOpenssl(record), text);
    EXPECT_EQ(Stored(key), text);
  }
  EXPECT_EQ(CryptoPrefs::GetFloat("tiny", 0), 0.00001f);
}

TEST_F(RecordsTest, FirstReadStoresItsDefaultAndEveryWriteDiffers) {
  EXPECT_EQ(CryptoPrefs::GetInt("key", 5), 5);
  // The first read stored its default 5, so the 6 given here is ignored.
  EXPECT_EQ(CryptoPrefs::GetInt("key", 6), 5);
  const std::string first = Prefs().GetString("CRY_key");
  CryptoPrefs::SetInt("key", 5);
  // Key and value are the same as before, so the difference comes from a new IV for each write.
  EXPECT_NE(Prefs().GetString("CRY_key"), first);
}

TEST_F(RecordsTest, DamageThrowsAndLeavesTheRecord) {
  CryptoPrefs::SetInt("key", 7);
  const std::string record = Prefs().GetString("CRY_key");
  const auto read = [] { CryptoPrefs::GetInt("key", 0); };
  Damage("key");
  EXPECT_THAT(read, ThrowsMessage<HashMismatchError>(HasSubstr("hash mismatch saved:'" + record.substr(0, 32))));
  // Here the content is intact and the hash is wrong, the reverse of the case above.
  Prefs().SetString("CRY_key", std::string(32, '0') + record.substr(32));
  EXPECT_THROW(read(), HashMismatchError);
  Prefs().SetString("CRY_key", "short");
  EXPECT_THROW(read(), std::out_of_range);
  // Writes a matching hash, so the check passes and the steps after it have to cope: an empty
  // payload reads as an empty string but is no number, and exclamation marks are no base64.
  CryptoPrefs::setStringWithHash("CRY_key", "");
  EXPECT_EQ(Stored("key"), "");
  EXPECT_THROW(read(), std::out_of_range);
  CryptoPrefs::setStringWithHash("CRY_key", std::string(48, '!'));
  EXPECT_THROW(read(), std::invalid_argument);

  Prefs().SetString("CRY_key", record);
  // The hash does not depend on the key, so the record passes that check and fails later. This
  // comes last because it changes the key for the reads that follow.
  Crypto::Init(Bytes(32, 1));
  EXPECT_ANY_THROW(read());
  EXPECT_EQ(Prefs().GetString("CRY_key"), record);
}

TEST_F(RecordsTest, WrongSizesNeverShowTheKey) {
  EXPECT_THAT([] { Crypto::SetKey(Bytes(16, 7)); }, ThrowsMessage<std::out_of_range>("invalid size of key 16"));
  // The size in the message counts the 8 characters of the text, not the decoded bytes. The whole
  // message is compared, so it cannot also contain the key. The IV may be quoted, as records carry
  // it openly.
  EXPECT_THAT([] { Crypto::SetB64Key("c2VjcmV0"); }, ThrowsMessage<std::out_of_range>("invalid size of key 8"));
  EXPECT_THAT([] { Crypto::SetB64IV("AAAA"); }, ThrowsMessage<std::out_of_range>("invalid size of iv 4: AAAA"));
}

}  // namespace
}  // namespace qb
