// Routines: work that is spread over frames, written as one function.
//
//   Routine Lamp::Blink(float pause) {
//     while (true) {
//       bulb->SetActive(!bulb->IsActive());
//       co_await Seconds(pause);
//     }
//   }
//   blinking = StartRoutine(Blink(0.5f));
//
// A routine runs to its first wait inside the starting call. It may `co_await` another routine, whose failure becomes
// its own. Take arguments by value and write no capturing coroutine lambdas: both would dangle at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace qb {

struct RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RoutineRun;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  // Harmless when the routine is over. One that is executing, even the caller itself, goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run;
};

// What a routine waits for.
struct Wait {
  enum class Point { Frame, Step };

  Point point = Point::Frame;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float gameSeconds) { return {Wait::Point::Frame, gameSeconds}; }  // and at least one frame
inline Wait NextStep() { return {Wait::Point::Step}; }                                // after that step's contacts

// Tests `condition` at once, then every frame.
template <class Condition>
Routine Until(Condition condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace qb
