// libFuzzer target: no bytes may crash the decoder, and whatever it accepts as any record or value must survive a
// trip through the encoder.
#include <cstdlib>

#include "frame_seeds.h"
#include "fuzz_support.h"
#include "game/net/wire/codec.h"

namespace {

using namespace qb::MessagePackObjects;

// Encoding what was decoded gives the encoder's own form, so the input itself may spell a value
// differently without being a finding.
template <class T>
void Try(std::span<const uint8_t> input) {
  Bytes encoded;
  try {
    encoded = qb::wire::Encode(qb::wire::Decode<T>(input));
  } catch (const qb::wire::DecodeError&) {
    return;
  }
  // This decode stands outside the try: if the encoder's own output is refused, the exception
  // escapes and stops the fuzzer. Comparing bytes instead of values also lets a NaN pass, which
  // never equals itself.
  if (qb::wire::Encode(qb::wire::Decode<T>(encoded)) != encoded) qb::fuzz::Finding("a record changed on its way back");
}

// Every type is tried on the same whole input, since a refusal by one returns from its own Try
// only.
template <class... Types>
void TryAll(std::span<const uint8_t> input) {
  (Try<Types>(input), ...);
}

// The envelopes of real frames, and their bodies.
qb::fuzz::Seeds Seeds() {
  qb::fuzz::Seeds seeds;
  for (const auto& [name, input] : qb::fuzz::FrameSeeds({"11", "12", "13"})) {
    // Seeds come as length-prefixed batches, while this target reads bare values, so the prefixes
    // are cut off here.
    for (const auto& frame : qb::fuzz::Pieces(input, 8)) {
      const auto envelope = qb::wire::Decode<CommonMessageBody>(frame);
      seeds.emplace_back(name + "-frame", frame);
      // A body is a MessagePack value of its own inside the envelope, and seeds the body types
      // directly.
      if (envelope.Paramator) seeds.emplace_back(name + "-body", *envelope.Paramator);
    }
  }
  return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qb::fuzz::WriteSeedsIfAsked(Seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TryAll<CommonMessageBody, JoinMessageBody, JoinTeamRoomMessageBody, CreateTeamRoomMessageBody, PlayerDataSimple,
         GetOtherMembersMessageBody, StartGameMatchingMessageBody, StartCustomGameMessageBody,
         SyncCustomGameMessageBody, MoveMessageBody, MoveAIMessageBody, MoxtarAttackMessageBody, ItemBuffMessageBody,
         PersistenceBuffMessageBody, ChangeObjectMessageBody, ChangeObjectEnemyMoxtarMessageBody, LevelUpMessageBody,
         SetTrapMessageBody, RemoveTrapMessageBody, SpawnAIMessageBody, SpawnEffectObjectMessageBody,
         JumpSkillMessageBody, GetTreasureMessageBody, EndGameMessageBody, int, float, bool, std::string, qb::Vec3,
         std::vector<int>, std::optional<std::string>>({data, size});
  return 0;
}
