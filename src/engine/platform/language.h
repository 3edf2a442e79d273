#pragma once

namespace qb {

// The numbers are kept in profiles and sent to other players.
enum class SystemLanguage {
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

}  // namespace qb
