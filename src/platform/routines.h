// Timed routines: code that runs in steps separated by waits, on a virtual clock.
//
// Provides: `Task`, the return type of a routine (a C++20 coroutine); `co_await Wait(seconds)`;
// `co_await` of another Task (runs it to its end, then resumes); a `Scheduler` that owns the
// routines of one screen, advances a virtual clock and resumes waiting routines in time order
// (ties first-in-first-out), can stop one routine or all of them, and tells whether anything other
// than the endless routines (music, zoom, advert check) is still waiting.
// Leaves out: threads and the wall clock. The window app advances the clock by frame time; the
// driver and the tests advance it explicitly.
//
// g++ 12: keep each `co_await` in a statement of its own, pass coroutine arguments by value and
// never use capturing lambdas as coroutines.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace routines {

class Scheduler;
using RoutineId = uint64_t;

class Task {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    RoutineId root = 0;
    std::coroutine_handle<> continuation;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  // Awaiting a task runs it within the awaiting routine and resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    auto& p = handle_.promise();
    p.scheduler = awaiting.promise().scheduler;
    p.root = awaiting.promise().root;
    p.continuation = awaiting;
    return handle_;
  }
  void await_resume() const noexcept {}

  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Suspends the routine for `seconds` of virtual time. A wait of zero or less resumes at the next
// `Advance`, never within the one that is running (a routine looping on Wait(0) runs once a frame).
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Suspends a routine that only watches (the map's and the bar's polls) for `seconds` of virtual
// time, but never twice in one `Advance`: looking again at what has not changed shows nothing new,
// so a long step of the clock (the window idle, the driver's `advance`, a settle) costs one look,
// not one per period. Nothing may wait on a poll for its own sake: the clock's steps are led by
// the other waits (`NextWakeTime(false)`).
struct Poll {
  explicit Poll(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
  void await_resume() const noexcept {}
};

enum class Kind { kFinite, kEndless };

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a routine: it runs at once up to its first wait. Endless routines never finish by
  // design and do not keep `HasFiniteWork` true.
  RoutineId Start(Task task, Kind kind = Kind::kFinite);
  // Stops a routine (and whatever it awaits) where it waits. Unknown or finished ids do nothing.
  void Stop(RoutineId id);
  void StopAll();
  bool IsRunning(RoutineId id) const { return roots_.count(id) != 0; }

  // Moves the clock forward by dt, resuming every wait that falls due, in time order.
  void Advance(double dt);
  double now() const { return static_cast<double>(now_us_) / kMicrosPerSecond; }
  // Whether a routine that is meant to end is still waiting.
  bool HasFiniteWork() const;
  // The time of the next timed wake-up, or a negative value when there is none (frame waits
  // resume at the next Advance whatever its length). Without `polls`, a poll's wake-up is not
  // counted: the steps of a settle or an advance need not stop for them.
  double NextWakeTime(bool polls = true) const;
  bool HasFrameWaits() const { return !frame_waits_.empty(); }
  // Lets every poll look once now, in the order they were due, the clock standing still: a
  // settle ends with it, so that what only mirrors the game shows the state it settled in.
  void LookNow();
  // How many waits other than polls have ended so far: what may have changed the screen for the
  // polls to look at.
  uint64_t woken() const { return woken_; }

 private:
  friend struct Wait;
  friend struct Poll;
  struct Root {
    std::coroutine_handle<Task::promise_type> handle;
    Kind kind;
  };
  struct Waiting {
    std::coroutine_handle<> handle;
    RoutineId root;
  };
  struct Timed {
    int64_t at;    // wake time, microseconds
    uint64_t seq;  // equal times resume first-in-first-out
    Waiting waiting;
    bool poll = false;
  };
  // The heap's order: the earliest (then the first scheduled) on top.
  static bool Later(const Timed& a, const Timed& b) {
    return a.at != b.at ? a.at > b.at : a.seq > b.seq;
  }
  void Schedule(std::coroutine_handle<> h, RoutineId root, double seconds, bool poll = false);
  void Resume(const Waiting& w);
  void DropWaits(RoutineId root);

  // Time is kept in whole microseconds so that waits add up exactly (0.1 + 0.2 is 0.3 here) and
  // routines due at the same moment keep their first-in-first-out order.
  static constexpr int64_t kMicrosPerSecond = 1000000;
  static int64_t ToMicros(double seconds);
  int64_t now_us_ = 0;
  uint64_t woken_ = 0;
  // While `Advance` runs: the time it advances to. A poll scheduled then wakes after it.
  std::optional<int64_t> advancing_to_;
  uint64_t next_seq_ = 0;
  RoutineId next_id_ = 1;
  std::map<RoutineId, Root> roots_;
  // A binary heap by (wake time, sequence) in one vector: every poll of every screen waits here
  // many times a second, and a vector that keeps its room allocates nothing per wait.
  std::vector<Timed> timed_;
  std::vector<Waiting> frame_waits_;
};

}  // namespace routines
