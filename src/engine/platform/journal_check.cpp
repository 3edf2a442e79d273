#include "engine/platform/journal_check.h"

#include <array>
#include <cstdint>

namespace qb {
namespace {

// The journal's layout: a header of 32 bytes, then frames of a 24-byte header and one page each. Every field is a
// big-endian 32-bit number. Each frame's checksum goes on from the one before, the first from the header's.
constexpr size_t HEADER_SIZE = 32;
constexpr size_t FRAME_HEADER_SIZE = 24;
constexpr uint32_t MAGIC = 0x377f0682;  // the low bit chooses big-endian checksums
constexpr uint32_t VERSION = 3007000;

using Sum = std::array<uint32_t, 2>;

uint32_t BigEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

Sum Checksum(Sum sum, std::string_view bytes, bool isBigEndian) {
  for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sum[0] += (isBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + sum[1];
    sum[1] += (isBigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + sum[0];
  }
  return sum;
}

Sum StoredSum(std::string_view bytes, size_t at) { return {BigEndian(bytes, at), BigEndian(bytes, at + 4)}; }

class Journal {
 public:
  explicit Journal(std::string_view bytes) : bytes(bytes) {}

  bool HasOwnHeader() const {
    if (bytes.size() < HEADER_SIZE || (BigEndian(bytes, 0) & ~1u) != MAGIC || BigEndian(bytes, 4) != VERSION) {
      return false;
    }
    const uint32_t size = PageSize();
    const bool isPowerOfTwo = size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
    return isPowerOfTwo && Checksum({}, bytes.substr(0, 24), IsBigEndian()) == StoredSum(bytes, 24);
  }

  size_t FrameCount() const { return (bytes.size() - HEADER_SIZE) / FrameSize(); }

  // Written since the journal last started over, as its salts tell.
  bool IsOfThisRound(size_t frame) const {
    return BigEndian(bytes, At(frame) + 8) == BigEndian(bytes, 16) &&
           BigEndian(bytes, At(frame) + 12) == BigEndian(bytes, 20);
  }
  bool EndsASave(size_t frame) const { return BigEndian(bytes, At(frame) + 4) != 0; }

  // Checked against the sum that the frame before it carries, so that it can be judged alone.
  bool IsSound(size_t frame) const {
    const Sum before = frame == 0 ? StoredSum(bytes, 24) : StoredSum(bytes, At(frame - 1) + 16);
    Sum sum = Checksum(before, bytes.substr(At(frame), 8), IsBigEndian());
    sum = Checksum(sum, bytes.substr(At(frame) + FRAME_HEADER_SIZE, PageSize()), IsBigEndian());
    return BigEndian(bytes, At(frame)) != 0 && sum == StoredSum(bytes, At(frame) + 16);
  }

 private:
  uint32_t PageSize() const { return BigEndian(bytes, 8); }
  bool IsBigEndian() const { return BigEndian(bytes, 0) & 1; }
  size_t FrameSize() const { return FRAME_HEADER_SIZE + PageSize(); }
  size_t At(size_t frame) const { return HEADER_SIZE + frame * FrameSize(); }

  std::string_view bytes;
};

}  // namespace

bool HoldsSavesBeyondRecovery(std::string_view bytes) {
  if (bytes.empty()) return false;
  const Journal journal(bytes);
  if (!journal.HasOwnHeader()) return true;
  // Recovery takes frames as long as each is sound and of this round.
  const size_t count = journal.FrameCount();
  size_t frame = 0;
  while (frame < count && journal.IsOfThisRound(frame) && journal.IsSound(frame)) ++frame;
  // What lies after that was lost, if it ends a save: a sound end, or a damaged last one. A killed process leaves
  // either no end or a short frame, which FrameCount leaves out.
  for (; frame < count; ++frame) {
    if (!journal.IsOfThisRound(frame) || !journal.EndsASave(frame)) continue;
    if (journal.IsSound(frame) || frame + 1 == count) return true;
  }
  return false;
}

}  // namespace qb
