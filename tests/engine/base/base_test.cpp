/*
 * Pins down the edge cases of the small base helpers: rotations, rounding, random ranges, text,
 * dates, JSON, the ordered map and events. Each test calls its helper directly and shares no state
 * with the others.
 */
#include <gmock/gmock.h>

#include "engine/base/date.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace qb {
namespace {

using testing::ElementsAre;

TEST(Maths, AnglesFollowTheWiresConventions) {
  EXPECT_TRUE(Same(Euler(0, 90, 0) * FORWARD, RIGHT));
  EXPECT_TRUE(Same(Euler(90, 0, 0) * FORWARD, -UP));
  // The last case looks straight down, where yaw and roll turn about the same axis. With no roll
  // given, the whole turn must come back as yaw.
  for (const Vec3 angles : {Vec3(0, 0, 0), Vec3(30, 200, 45), Vec3(350, 10, 270), Vec3(90, 120, 0)}) {
    EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f) << angles.y;
  }
  // Straight up and down run along the usual up vector, which then cannot define a sideways axis,
  // yet a valid rotation is still needed.
  for (const Vec3 direction : {Vec3(1, 2, -3), UP, -UP, -FORWARD}) {
    EXPECT_TRUE(Same(LookRotation(direction) * FORWARD, Normalized(direction)));
  }
}

TEST(Maths, RoundsHalvesToEvenAndSurvivesNonsense) {
  // NaN becomes 0, and a value too large for an int is held at its maximum.
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(NAN), RoundToInt(1e30)}),
              ElementsAre(0, 2, 2, 0, INT32_MAX));
  EXPECT_EQ(Normalized(Vec3()), Vec3());
}

TEST(Random, LeavesOutTheUpperBound) {
  RandomStream stream(7);
  std::set<int> seen;
  // The fixed seed makes the draws repeatable, and 200 of them are plenty to meet all three
  // values.
  for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(Text, CountsCodePointsAndParsesWholeTextsOnly) {
  EXPECT_EQ(text::Length("バナナ🍌"), 4);
  // Positions count code points, not bytes, and a 9 that runs past the end takes what is there.
  EXPECT_EQ(text::Cut("バナナ🍌", 2, 9), "ナ🍌");
  EXPECT_EQ(text::ParseInt(" +12 "), 12);
  // The last of these is one more than a 32-bit int can hold.
  for (const char* bad : {"", "1x", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(text::ParseInt(bad)) << bad;
}

TEST(Text, WrapsAtSpacesSlashesAndBetweenKanaAndCutsOnlyWhatCannotBreak) {
  // Widths are in columns. "games/" and "quellbrook:" make 17, one too many for 16, so the line
  // breaks after the slash. In ten columns five kana would fit, but the fifth goes down with the
  // small one that may not start a line.
  const struct {
    const char* text;
    int columns;
    const char* wrapped;
  } cases[] = {
      {"cannot keep the damaged journal", 12, "cannot keep\nthe damaged\njournal"},
      {"of /home/ada/games/quellbrook: full", 16, "of /home/ada/\ngames/\nquellbrook: full"},
      {"保存先のフォルダ", 6, "保存先\nのフォ\nルダ"},  // two columns each
      {"ゲームのフォルダ", 10, "ゲームの\nフォルダ"},   // no line starts with a small kana
      {"エイダのデータ", 10, "エイダの\nデータ"},       // nor with a long vowel
      {"사용자 데이터 보관함", 8, "사용자\n데이터\n보관함"},
      {"abcdefghij", 4, "abcd\nefgh\nij"},
      {"kept\nas  it is", 40, "kept\nas  it is"},
      {"", 10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(text::Wrap(c.text, c.columns), c.wrapped) << c.text;
}

TEST(Dates, ReadEveryFormAsUtc) {
  // An offset is subtracted, so 09:30 at +01:00 is 08:30, and a form without a zone is taken as
  // UTC.
  const DateTime expected = FromCivil({2024, 5, 1, 8, 30, 0});
  for (const char* form :
       {"2024-05-01T09:30:00+01:00", "2024-05-01T09:30:00+01", "2024-05-01T08:30:00.0000000Z", "2024/05/01 08:30:00"}) {
    EXPECT_EQ(ParseDateTime(form), expected) << form;
  }
  for (const char* bad : {"", "soon", "2024-13-01", "2024-05-01 x", "2004-06-12T1~:00:0+:0900"})
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  // A month of 0 rolls back to December of the year before.
  EXPECT_EQ(FromCivil({2024, 0, 1}), ParseDateTime("2023-12-01"));
}

TEST(Json, KeepsOrderForgivesATrailingCommaAndRefusesTheRest) {
  // The comma before the bracket is dropped from the array but must survive inside the string.
  EXPECT_EQ(WriteJson(*ParseJson(R"({"b":[1,2, ],"a":"x\",]"})")), R"({"b":[1,2],"a":"x\",]"})");
  // The 100000 open brackets must be refused without exhausting the stack.
  for (const std::string& bad : {std::string("stopped"), std::string("[,]"), std::string(100000, '[')}) {
    EXPECT_FALSE(ParseJson(bad));
  }
}

TEST(OrderedMap, KeepsInsertionOrderAcrossRemovals) {
  OrderedMap<int, int> map{{3, 0}, {1, 0}, {2, 0}};
  map.Remove(3);
  // Writing to an absent key adds it at the end, even after a removal has shifted the others.
  map[0] = 1;
  EXPECT_THAT(map.Keys(), ElementsAre(1, 2, 0));
}

TEST(Event, ALeaverIsNotCalledAndANewcomerWaits) {
  Event<> event;
  std::string calls;
  // Declared ahead because the first handler captures it by reference, while its value is known
  // only once the second handler is added.
  Event<>::Id second = 0;
  event.Add([&] {
    calls += 'a';
    event.Remove(second);
    event.Add([&] { calls += 'c'; });
  });
  second = event.Add([&] { calls += 'b'; });
  // The first handler removes the second before its turn, and the one it adds waits for the next
  // call, so only "a" is heard.
  event();
  EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace qb
