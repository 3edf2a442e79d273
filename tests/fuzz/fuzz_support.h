// What the fuzz targets share: a quiet log, failures that count as findings, and inputs cut into pieces.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/log.h"

namespace qb::fuzz {

// Stops the fuzzer with the input that it holds, which libFuzzer then keeps as the finding.
[[noreturn]] inline void Finding(std::string_view what) {
  std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// The game logs every dropped message; a fuzzer drops millions.
inline void Quiet() {
  Log::Redirect([](Log::Level, std::string_view) {});
}

// Every failure that the game catches is a finding, unless `isExpected` accepts the exception in flight.
class FailureCheck {
 public:
  using Filter = std::function<bool()>;  // called inside the catch block: it may rethrow to look

  explicit FailureCheck(Filter isExpected) : isExpected(std::move(isExpected)) {
    subscription = Failures::OnCaught().Add([this](const std::string& message) {
      if (!this->isExpected()) Finding("a failure escaped: " + message);
    });
  }
  ~FailureCheck() { Failures::OnCaught().Remove(subscription); }
  FailureCheck(const FailureCheck&) = delete;

 private:
  Filter isExpected;
  Event<const std::string&>::Id subscription;
};

// Whether the exception in flight is of type `T`.
template <class T>
bool IsInFlight() {
  try {
    throw;
  } catch (const T&) {
    return true;
  } catch (...) {
    return false;
  }
}

// Cuts an input into pieces, each after a two-byte big-endian length; the last takes whatever is left.
inline std::vector<std::vector<uint8_t>> Pieces(std::span<const uint8_t> input, size_t most) {
  std::vector<std::vector<uint8_t>> pieces;
  while (input.size() >= 2 && pieces.size() < most) {
    const size_t length = std::min<size_t>((input[0] << 8 | input[1]), input.size() - 2);
    pieces.emplace_back(input.begin() + 2, input.begin() + 2 + static_cast<std::ptrdiff_t>(length));
    input = input.subspan(2 + length);
  }
  return pieces;
}

// The opposite of Pieces, for writing seeds.
inline std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& pieces) {
  std::vector<uint8_t> input;
  for (const auto& piece : pieces) {
    input.push_back(static_cast<uint8_t>(piece.size() >> 8));
    input.push_back(static_cast<uint8_t>(piece.size() & 0xFF));
    input.insert(input.end(), piece.begin(), piece.end());
  }
  return input;
}

// Writes seeds into `folder` when the target runs with QUELLBROOK_WRITE_SEEDS=folder, and then ends the program.
void WriteSeedsIfAsked(const std::function<std::vector<std::pair<std::string, std::vector<uint8_t>>>()>& seeds);

}  // namespace qb::fuzz
