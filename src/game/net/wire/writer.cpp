/*
 * Turns values into MessagePack bytes at the end of the caller's vector. Each value starts with
 * WriteCode, which puts down a type byte and its payload; text and binary content follow it. A
 * form of 0, 1 or 2 serves twice: added to the family's first code, and as the power of two that
 * is the payload's width.
 */
#include <bit>

#include "game/net/wire/codec.h"
#include "game/net/wire/type_codes.h"

namespace qb::wire {
namespace {

// 0, 1 or 2: whether the number needs the 8-, 16- or 32-bit form.
int FormFor(uint64_t number) { return (number > 0xFF) + (number > 0xFFFF); }

}  // namespace

void Writer::Write(bool value) { WriteCode(value ? BOOL_TRUE : BOOL_FALSE); }

void Writer::Write(int value) {
  // The low byte of these numbers is its own code, so -1 becomes 0xFF.
  if (value >= -32 && value <= 127) return WriteCode(static_cast<uint8_t>(value));
  const int form = value > 0 ? FormFor(value) : (value < INT8_MIN) + (value < INT16_MIN);
  // 300 needs form 1 and goes out as UINT_16, 0x01 0x2C; -200 goes out as INT_16, 0xFF 0x38.
  WriteCode((value > 0 ? UINT_8 : INT_8) + form, static_cast<uint32_t>(value), 1 << form);
}

void Writer::Write(float value) { WriteCode(FLOAT_32, std::bit_cast<uint32_t>(value), 4); }

void Writer::Write(const std::string& value) {
  const int form = FormFor(value.size());
  value.size() < 32 ? WriteCode(FIX_STR + value.size()) : WriteCode(STR_8 + form, value.size(), 1 << form);
  out.insert(out.end(), value.begin(), value.end());
}

void Writer::Write(const Bytes& value) {
  const int form = FormFor(value.size());
  WriteCode(BIN_8 + form, value.size(), 1 << form);
  out.insert(out.end(), value.begin(), value.end());
}

void Writer::Write(Vec3 value) {
  WriteArrayHeader(3);
  for (const float axis : {value.x, value.y, value.z}) Write(axis);
}

void Writer::WriteNil() { WriteCode(NIL); }

void Writer::WriteArrayHeader(size_t count) {
  if (count < 16) return WriteCode(FIX_ARRAY + count);
  count <= 0xFFFF ? WriteCode(ARRAY_16, count, 2) : WriteCode(ARRAY_32, count, 4);
}

// The payload goes out high byte first, as TakeNumber expects.
void Writer::WriteCode(uint8_t code, uint64_t payload, int payloadBytes) {
  out.push_back(code);
  while (payloadBytes-- > 0) out.push_back(static_cast<uint8_t>(payload >> 8 * payloadBytes));
}

}  // namespace qb::wire
