/*
 * Decodes MessagePack values by their first byte. A Read takes that byte, checks that its form
 * suits the wanted type, and lets WidthOf and TakeNumber find how many bytes follow. All bytes
 * leave through Take, which shortens `in` from the front, so reads must come in the order of the
 * wire. A failure throws in the middle of a value, with earlier fields already filled in; Decode
 * then returns nothing.
 */
#include <fmt/core.h>

#include <bit>

#include "game/net/wire/codec.h"
#include "game/net/wire/type_codes.h"

namespace qb::wire {
namespace {

bool IsIn(uint8_t code, int first, int last) { return code >= first && code <= last; }

// The bytes that follow a sized form, given the family's one-byte form.
int WidthOf(uint8_t code, int oneByteForm) { return 1 << (code - oneByteForm); }

// Codes from NIL up to NEGATIVE_FIX_INT index the table by their distance from NIL, so the names
// must stand in code order: 0xCB lies 11 past 0xC0 and gives "float 64". Lower codes are ranges,
// told apart by the first bound they fall under.
const char* FormatName(uint8_t code) {
  constexpr const char* FROM_NIL[] = {
      "nil",       "(never used)", "false",    "true",     "bin 8",    "bin 16",   "bin 32",   "ext 8",
      "ext 16",    "ext 32",       "float 32", "float 64", "uint 8",   "uint 16",  "uint 32",  "uint 64",
      "int 8",     "int 16",       "int 32",   "int 64",   "fixext 1", "fixext 2", "fixext 4", "fixext 8",
      "fixext 16", "str 8",        "str 16",   "str 32",   "array 16", "array 32", "map 16",   "map 32"};
  if (code < FIX_MAP) return "positive fixint";
  if (code < FIX_ARRAY) return "fixmap";
  if (code < FIX_STR) return "fixarray";
  if (code < NIL) return "fixstr";
  return code < NEGATIVE_FIX_INT ? FROM_NIL[code - NIL] : "negative fixint";
}

[[noreturn]] void Refuse(uint8_t code) {
  throw DecodeError(fmt::format("code is invalid. code:{} format:{}", code, FormatName(code)));
}

[[noreturn]] void RanOut() { throw DecodeError("the message ends too early"); }

}  // namespace

void Reader::Read(bool& value) {
  const uint8_t code = Take(1)[0];
  if (code != BOOL_TRUE && code != BOOL_FALSE) throw DecodeError("code is invalid.");
  value = code == BOOL_TRUE;
}

void Reader::Read(int& value) {
  const uint8_t code = Take(1)[0];
  const auto integer = ReadSmallInteger(code);
  // A 32-bit unsigned form can exceed an int, so the upper bound is checked; the lowest 32-bit
  // signed value just fits. The 64-bit forms are refused even when the number is small.
  if (!integer || *integer > INT32_MAX) Refuse(code);
  value = static_cast<int>(*integer);
}

void Reader::Read(float& value) {
  // Whole numbers are accepted for a float, though large ones lose their low digits. FLOAT_64 has
  // no case and ends in Refuse.
  switch (const uint8_t code = Take(1)[0]) {
    case FLOAT_32: value = std::bit_cast<float>(static_cast<uint32_t>(TakeNumber(4))); break;
    case UINT_64: value = static_cast<float>(TakeNumber(8)); break;
    case INT_64: value = static_cast<float>(static_cast<int64_t>(TakeNumber(8))); break;
    default:
      const auto integer = ReadSmallInteger(code);
      if (!integer) Refuse(code);
      value = static_cast<float>(*integer);
  }
}

void Reader::Read(std::string& value) {
  if (TakeNil()) return;
  const uint8_t code = Take(1)[0];
  if (!IsIn(code, FIX_STR, NIL - 1) && !IsIn(code, STR_8, STR_32)) Refuse(code);
  // Below NIL the length sits in the code itself, so 0xA5 takes 5 bytes; 0xD9 has its length in
  // the one byte that follows.
  const auto bytes = Take(code < NIL ? code - FIX_STR : TakeNumber(WidthOf(code, STR_8)));
  value.assign(bytes.begin(), bytes.end());
}

void Reader::Read(Bytes& value) {
  const uint8_t code = Take(1)[0];
  // Nil is refused here. A field that may be nil is an optional, whose Read takes the nil first.
  if (!IsIn(code, BIN_8, BIN_32)) Refuse(code);
  const auto bytes = Take(TakeNumber(WidthOf(code, BIN_8)));
  value.assign(bytes.begin(), bytes.end());
}

void Reader::Read(Vec3& value) {
  if (TakeNil()) throw DecodeError("typecode is null, struct not supported");
  // An array of two leaves z as it was, and elements past the third are skipped.
  ReadFields(value.x, value.y, value.z);
}

bool Reader::TakeNil() {
  // At the end of the input the answer is false, so the error comes from the Take that follows.
  if (in.empty() || in[0] != NIL) return false;
  Take(1);
  return true;
}

size_t Reader::ReadArrayHeader() {
  const uint8_t code = Take(1)[0];
  if (!IsIn(code, FIX_ARRAY, FIX_STR - 1) && !IsIn(code, ARRAY_16, ARRAY_32)) Refuse(code);
  const size_t count = code < FIX_STR ? code - FIX_ARRAY : TakeNumber(WidthOf(code, ARRAY_16 - 1));
  if (count > in.size()) RanOut();  // every element takes at least a byte
  return count;
}

// Any integer form of up to 32 bits; nothing for other codes.
std::optional<int64_t> Reader::ReadSmallInteger(uint8_t code) {
  if (code < FIX_MAP || code >= NEGATIVE_FIX_INT) return static_cast<int8_t>(code);
  if (IsIn(code, UINT_8, UINT_32)) return TakeNumber(WidthOf(code, UINT_8));
  if (!IsIn(code, INT_8, INT_32)) return std::nullopt;
  const int unusedBits = 64 - 8 * WidthOf(code, INT_8);
  // Moves the sign bit up to bit 63 and back, so that the right shift copies it down: an INT_8 of
  // 0xFE is taken as 254, shifted by 56, and ends as -2.
  return static_cast<int64_t>(TakeNumber(WidthOf(code, INT_8)) << unusedBits) >> unusedBits;
}

// Containers only add to the number of values still to pass, so no depth of nesting can use up the stack.
void Reader::Skip(size_t values) {
  // The value at hand is still counted while its elements are added, and the decrement then
  // removes it: for 0x92 0x01 0x02 the count goes 1, 3, 2, 1, 0. Nil, booleans and one-byte
  // integers match no branch, as nothing follows their code.
  for (; values > 0; --values) {
    if (values > in.size()) RanOut();
    const uint8_t code = Take(1)[0];
    // clang-format off
    if      (IsIn(code, FIX_MAP, FIX_ARRAY - 1)) values += size_t{2} * (code - FIX_MAP);
    else if (IsIn(code, MAP_16, MAP_32))         values += 2 * TakeNumber(WidthOf(code, MAP_16 - 1));
    else if (IsIn(code, FIX_ARRAY, FIX_STR - 1)) values += code - FIX_ARRAY;
    else if (IsIn(code, ARRAY_16, ARRAY_32))     values += TakeNumber(WidthOf(code, ARRAY_16 - 1));
    else if (IsIn(code, FIX_STR, NIL - 1))       Take(code - FIX_STR);
    else if (IsIn(code, STR_8, STR_32))          Take(TakeNumber(WidthOf(code, STR_8)));
    else if (IsIn(code, BIN_8, BIN_32))          Take(TakeNumber(WidthOf(code, BIN_8)));
    else if (IsIn(code, EXT_8, EXT_32))          Take(1 + TakeNumber(WidthOf(code, EXT_8)));
    else if (IsIn(code, FIX_EXT_1, FIX_EXT_16))  Take(1 + WidthOf(code, FIX_EXT_1));
    else if (IsIn(code, FLOAT_32, FLOAT_64))     Take(WidthOf(code, FLOAT_32 - 2));
    else if (IsIn(code, UINT_8, UINT_64))        Take(WidthOf(code, UINT_8));
    else if (IsIn(code, INT_8, INT_64))          Take(WidthOf(code, INT_8));
    else if (code == NEVER_USED)                 Refuse(code);
    // clang-format on
  }
}

// The span points into the caller's buffer, so bytes that must last are copied, as the text and
// binary reads do.
std::span<const uint8_t> Reader::Take(size_t count) {
  if (count > in.size()) RanOut();
  const auto taken = in.first(count);
  in = in.subspan(count);
  return taken;
}

uint64_t Reader::TakeNumber(int bytes) {
  uint64_t number = 0;
  // High byte first: 0x01 0x02 gives 1 * 256 + 2 = 258.
  for (const uint8_t byte : Take(bytes)) number = number << 8 | byte;
  return number;
}

}  // namespace qb::wire
