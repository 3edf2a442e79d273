// A received message, and the checks that its values pass before anything is changed. Peers are not trusted.
#pragma once

#include <stdexcept>
#include <string>

#include "game/core/data/kinds.h"
#include "game/core/define_enums.h"
#include "game/net/wire/codec.h"

namespace qb {

// The message decoded, but makes no sense here. It is logged and dropped.
struct BadMessage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* otherwise) {
  if (!condition) throw BadMessage(otherwise);
}

class RoomMessage {
 public:
  RoomMessage(MessagePackObjects::CommonMessageBody envelope, const std::string& ownSenderId)
      : envelope(std::move(envelope)), isOwn(this->envelope.SenderId == ownSenderId) {}

  const std::string& Event() const { return envelope.Event; }
  const std::string& Sender() const { return envelope.SenderId; }
  bool IsOwn() const { return isOwn; }
  bool HasBody() const { return envelope.Paramator.has_value(); }

  template <class T>
  T Body() const {
    Require(HasBody(), "it has no body");
    auto body = wire::Decode<std::optional<T>>(*envelope.Paramator);
    Require(body.has_value(), "its body is nil");
    return std::move(*body);
  }

 private:
  MessagePackObjects::CommonMessageBody envelope;
  bool isOwn;
};

// Each gives back the value, typed, or throws BadMessage.
namespace checked {

Vec3 Vector(Vec3 value);  // a position or angles that physics can bear
int MoxtarId(int id);
int SurvivorId(int id);
int Level(int level);
GrowthType Growth(int kind);
GrowthGrade Grade(int grade);
ItemBuffType ItemBuff(int kind);
Define::PersistenceBuffType PersistenceBuff(int kind);

}  // namespace checked
}  // namespace qb
