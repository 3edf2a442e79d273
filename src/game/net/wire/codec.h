// The room protocol's MessagePack. It is our own because the protocol fixes the byte forms, and refuses some.
#pragma once

#include <span>
#include <stdexcept>

#include "game/net/wire/records.h"

namespace qb::wire {

using MessagePackObjects::Bytes;

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires(T record) {
  T::Fields(record);
};

// Appends values, each in its smallest form.
class Writer {
 public:
  explicit Writer(Bytes& out) : out(out) {}

  void Write(bool value);
  void Write(int value);
  void Write(float value);
  void Write(const std::string& value);
  void Write(const Bytes& value);
  void Write(Vec3 value);

  template <class T>
  void Write(const std::optional<T>& value) {
    value ? Write(*value) : WriteNil();
  }
  template <class T>
  void Write(const std::vector<T>& values) {
    WriteArrayHeader(values.size());
    for (const T& value : values) Write(value);
  }
  template <Record T>
  void Write(const T& record) {
    const auto writeAll = [this](const auto&... fields) {
      WriteArrayHeader(sizeof...(fields));
      (Write(fields), ...);
    };
    std::apply(writeAll, T::Fields(record));
  }

 private:
  void WriteNil();
  void WriteArrayHeader(size_t count);
  void WriteCode(uint8_t code, uint64_t payload = 0, int payloadBytes = 0);

  Bytes& out;
};

// Takes values off the front of untrusted bytes, and throws DecodeError at the first thing it does not accept.
// A nil text or list reads as an empty one.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> in) : in(in) {}

  void Read(bool& value);
  void Read(int& value);
  void Read(float& value);
  void Read(std::string& value);
  void Read(Bytes& value);
  void Read(Vec3& value);

  template <class T>
  void Read(std::optional<T>& value) {
    if (!TakeNil()) Read(value.emplace());
  }
  template <class T>
  void Read(std::vector<T>& values) {
    if (TakeNil()) return;
    for (size_t left = ReadArrayHeader(); left > 0; --left) Read(values.emplace_back());
  }
  template <Record T>
  void Read(T& record) {
    std::apply([&](auto&... fields) { ReadFields(fields...); }, T::Fields(record));
  }

 private:
  // An older peer sends fewer fields, which keep their defaults; a newer one sends more, which are skipped.
  template <class... Fields>
  void ReadFields(Fields&... fields) {
    size_t left = ReadArrayHeader();
    ((left > 0 ? (--left, Read(fields)) : void()), ...);
    Skip(left);
  }

  bool TakeNil();
  size_t ReadArrayHeader();
  std::optional<int64_t> ReadSmallInteger(uint8_t code);
  void Skip(size_t values);
  std::span<const uint8_t> Take(size_t count);
  uint64_t TakeNumber(int bytes);

  std::span<const uint8_t> in;
};

template <class T>
Bytes Encode(const T& value) {
  Bytes bytes;
  Writer(bytes).Write(value);
  return bytes;
}

template <class T>
T Decode(std::span<const uint8_t> bytes) {
  T value{};
  Reader(bytes).Read(value);
  return value;
}

}  // namespace qb::wire
