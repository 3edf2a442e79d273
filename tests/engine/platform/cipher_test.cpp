/*
 * Checks the Base64 conversion in both directions, the fixed text form of the 128-bit hash and the
 * pattern of new GUIDs, with malformed text for both parsers.
 */
#include "engine/platform/cipher.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

TEST(Base64, ReadsWhatItWritesAndNothingElse) {
  const std::pair<std::string, std::string> samples[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe\xfd\xfb", "//79+w=="}};
  for (const auto& [plain, encoded] : samples) {
    EXPECT_EQ(ToBase64(ToBytes(plain)), encoded);
    EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
  }
  // Padding, alphabet and length are strict, and so are unused bits: "Zg==" and "Zh==" would both
  // give the byte "f", but the second has a leftover bit set and is refused.
  for (const char* bad : {"Zg", "Zg=", "Zh==", "Z===", "====", "    ", " Zm9v", "Zm9v\n", "Zg==Zg==", "Zm_v"}) {
    EXPECT_THROW(FromBase64(bad), std::invalid_argument) << bad;
  }
}

// Stored profiles are sealed with it: it must never change.
TEST(Hash128, HasAFixedTextForm) {
  const std::string text = "99aa06d3014798d86001c324468d497f";
  EXPECT_EQ(Hash128::Compute("").ToString(), text);
  EXPECT_EQ(Hash128::Parse(text), Hash128::Compute(""));
  for (const std::string& bad : {text + "0", text.substr(1) + "g", std::string(32, '0')}) {
    EXPECT_FALSE(Hash128::Parse(bad).IsValid()) << bad;
  }
}

TEST(Guid, IsRandomAndWellFormed) {
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace qb
