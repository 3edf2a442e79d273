// libFuzzer target: no bytes may crash the decoder, and whatever it accepts must survive a trip through the encoder.
#include <cstdlib>

#include "game/net/wire/codec.h"

namespace {

using namespace qb::MessagePackObjects;

template <class T>
void Try(std::span<const uint8_t> input) {
  Bytes encoded;
  try {
    encoded = qb::wire::Encode(qb::wire::Decode<T>(input));
  } catch (const qb::wire::DecodeError&) {
    return;
  }
  if (qb::wire::Encode(qb::wire::Decode<T>(encoded)) != encoded) std::abort();
}

template <class... Types>
void TryAll(std::span<const uint8_t> input) {
  (Try<Types>(input), ...);
}

}  // namespace

// Between them these have every kind of field.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TryAll<CommonMessageBody, JoinMessageBody, GetOtherMembersMessageBody, SpawnAIMessageBody, JumpSkillMessageBody, int,
         std::string>({data, size});
  return 0;
}
