/*
 * Swaps one number inside one frame of a fuzz input for a boundary value, keeping the rest
 * decodable. The input is cut into frames, one frame's envelope is opened, and NumberFinder lists
 * where the numbers in its body lie. One of them is replaced, then envelope and input are built
 * again from the inside out, so that every enclosing length fits the new body. All choices come
 * from the seed, so the same input and seed give the same result.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "frame_seeds.h"
#include "fuzz_support.h"
#include "game/net/wire/codec.h"

namespace qb::fuzz {
namespace {

using namespace MessagePackObjects;

// The edges of what a count, an id or a time may be, and a little beyond.
constexpr int64_t TELLING_INTEGERS[] = {-1,
                                        0,
                                        1,
                                        2,
                                        3,
                                        4,
                                        5,
                                        99,
                                        150,
                                        151,
                                        255,
                                        256,
                                        65'535,
                                        65'536,
                                        std::numeric_limits<int32_t>::max(),
                                        std::numeric_limits<int32_t>::min()};
constexpr float TELLING_FLOATS[] = {
    0, -1, 1e-30f, 1e30f, 99'999, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};

// `at` is the offset of the head byte and `length` counts that byte too: 0xCD with its two value
// bytes has length 3.
struct Number {
  size_t at;
  size_t length;
  bool isFloat;
};

// The numbers in a MessagePack value, found by walking it; strings and binaries are skipped whole.
class NumberFinder {
 public:
  explicit NumberFinder(const Bytes& bytes) : bytes(bytes) {}

  std::vector<Number> All() {
    while (at < bytes.size() && found.size() < 256) Value();
    return found;
  }

 private:
  // Each branch moves `at` forward by at least one byte, which is what ends the loops in All and
  // Items.
  void Value() {
    const uint8_t head = bytes[at];
    if (head <= 0x7F || head >= 0xE0) return Take(1, false);
    if (head == 0xCC || head == 0xD0) return Take(2, false);
    if (head == 0xCD || head == 0xD1) return Take(3, false);
    if (head == 0xCE || head == 0xD2) return Take(5, false);
    if (head == 0xCA) return Take(5, true);
    if ((head & 0xF0) == 0x90) return Items(head & 0x0F, 1);        // a short array
    // A map holds a key and a value per entry, so 0x82 is followed by four values.
    if ((head & 0xF0) == 0x80) return Items(2 * (head & 0x0F), 1);  // a short map
    if (head == 0xDC) return Items(Big(1, 2), 3);
    if ((head & 0xE0) == 0xA0) return Skip(1 + (head & 0x1F));
    // The head, one length byte, then the content: D9 05 skips 2 + 5 = 7 bytes.
    if (head == 0xD9 || head == 0xC4) return Skip(2 + Big(1, 1));
    if (head == 0xDA || head == 0xC5) return Skip(3 + Big(1, 2));
    Skip(1);  // nil, booleans, and what the protocol never sends
  }

  void Take(size_t length, bool isFloat) {
    // A number cut off by the end of the body is not listed, so a listed range can be erased
    // whole.
    if (at + length <= bytes.size()) found.push_back({at, length, isFloat});
    Skip(length);
  }
  void Items(size_t count, size_t headLength) {
    Skip(headLength);
    for (size_t item = 0; item < count && at < bytes.size(); ++item) Value();
  }
  // Reads a big-endian number after the head, as 01 02 gives 258, and stops early at the end of
  // the bytes.
  size_t Big(size_t offset, size_t length) const {
    size_t value = 0;
    for (size_t i = 0; i < length && at + offset + i < bytes.size(); ++i) value = value << 8 | bytes[at + offset + i];
    return value;
  }
  void Skip(size_t length) { at = std::min(at + length, bytes.size()); }

  const Bytes& bytes;
  size_t at = 0;
  std::vector<Number> found;
};

// The kind stays the same, so a float field still gets a float. The new encoding may be longer or
// shorter than the old one.
Bytes TellingNumber(std::minstd_rand& random, bool isFloat) {
  if (isFloat) return wire::Encode(TELLING_FLOATS[random() % std::size(TELLING_FLOATS)]);
  const int64_t value = TELLING_INTEGERS[random() % std::size(TELLING_INTEGERS)];
  return wire::Encode(static_cast<int>(value));
}

}  // namespace

// Writes to `data` only on success; each return of 0 leaves the input whole for the caller to
// mutate otherwise. Frames past the 64th are dropped from the result.
size_t MutateNumberInFrames(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  auto pieces = Pieces({data, size}, 64);
  if (pieces.empty()) return 0;
  auto& piece = pieces[random() % pieces.size()];
  try {
    auto envelope = wire::Decode<CommonMessageBody>(piece);
    if (!envelope.Paramator || envelope.Paramator->empty()) return 0;
    Bytes& body = *envelope.Paramator;
    const std::vector<Number> numbers = NumberFinder(body).All();
    if (numbers.empty()) return 0;
    const Number chosen = numbers[random() % numbers.size()];
    const Bytes number = TellingNumber(random, chosen.isFloat);
    const auto at = body.begin() + static_cast<std::ptrdiff_t>(chosen.at);
    // With 93 05 06 07 and the 05 chosen, putting in CD 01 00 gives 93 CD 01 00 06 07. The erase
    // makes `at` stale, so the insert uses the position that erase returns.
    body.insert(body.erase(at, at + static_cast<std::ptrdiff_t>(chosen.length)), number.begin(), number.end());
    // `piece` refers into `pieces`, so this assignment is what brings the changed frame into the
    // joined input.
    piece = wire::Encode(envelope);
    const std::vector<uint8_t> joined = Joined(pieces);
    if (joined.size() > maxSize) return 0;
    std::memcpy(data, joined.data(), joined.size());
    return joined.size();
  } catch (const wire::DecodeError&) {
  }
  return 0;
}

}  // namespace qb::fuzz
