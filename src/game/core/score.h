#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace qb {

enum class ScoreType { Number, Time };
enum class ScoreOrder { OrderByAscending, OrderByDescending };

// How a board reads, sorts and shows its scores.
struct ScoreTypeSetting {
  ScoreType Type = ScoreType::Number;
  ScoreOrder Order = ScoreOrder::OrderByDescending;
  std::string CustomFormat;  // may be empty; ".2f" for a number, "%M:%S" for a time
};

class IScore {
 public:
  virtual ~IScore() = default;

  virtual std::string TextForDisplay() const = 0;
  virtual std::string TextForSave() const = 0;
  virtual double Value() const = 0;
};

class NumberScore : public IScore {
 public:
  NumberScore(double score, std::string format) : score(score), format(std::move(format)) {}

  std::string TextForDisplay() const override;
  std::string TextForSave() const override;
  double Value() const override { return score; }

 private:
  double score;
  std::string format;
};

class TimeScore : public IScore {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  TimeScore(Ticks score, std::string format) : score(score), format(std::move(format)) {}

  std::string TextForDisplay() const override;  // as the moment that long after the start of year 1
  std::string TextForSave() const override { return std::to_string(score.count()); }
  double Value() const override { return static_cast<double>(score.count()); }

 private:
  Ticks score;
  std::string format;
};

}  // namespace qb
