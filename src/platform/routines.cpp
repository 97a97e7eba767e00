#include "platform/routines.h"

#include <algorithm>
#include <cmath>

namespace routines {

void Wait::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
  auto& p = h.promise();
  p.scheduler->Schedule(h, p.root, seconds);
}

void Poll::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
  auto& p = h.promise();
  p.scheduler->Schedule(h, p.root, seconds, true);
}

Scheduler::~Scheduler() { StopAll(); }

RoutineId Scheduler::Start(Task task, Kind kind) {
  auto handle = task.Release();
  if (!handle) return 0;
  const RoutineId id = next_id_++;
  handle.promise().scheduler = this;
  handle.promise().root = id;
  // Filed before the first run, because Resume ignores ids missing from roots_.
  roots_[id] = Root{handle, kind};
  Resume(Waiting{handle, id});
  return id;
}

int64_t Scheduler::ToMicros(double seconds) { return std::llround(seconds * kMicrosPerSecond); }

void Scheduler::Schedule(std::coroutine_handle<> h, RoutineId root, double seconds, bool poll) {
  const int64_t delay = ToMicros(seconds);
  if (delay <= 0) {
    frame_waits_.push_back(Waiting{h, root});
  } else {
    int64_t at = now_us_ + delay;
    // A poll looks once in a step of the clock: its next look comes after the step.
    if (poll && advancing_to_ && at <= *advancing_to_) at = *advancing_to_ + delay;
    timed_.push_back(Timed{at, next_seq_++, Waiting{h, root}, poll});
    std::push_heap(timed_.begin(), timed_.end(), Later);
  }
}

void Scheduler::Resume(const Waiting& w) {
  auto it = roots_.find(w.root);
  if (it == roots_.end()) return;
  w.handle.resume();
  // The routine may have stopped itself (or everything) while it ran.
  it = roots_.find(w.root);
  // The resumed handle may be a nested task, so the root's own handle decides whether the routine
  // is over.
  if (it != roots_.end() && it->second.handle.done()) {
    auto handle = it->second.handle;
    roots_.erase(it);
    handle.destroy();
  }
}

void Scheduler::DropWaits(RoutineId root) {
  if (std::erase_if(timed_, [root](const Timed& t) { return t.waiting.root == root; }) > 0)
    std::make_heap(timed_.begin(), timed_.end(), Later);
  std::erase_if(frame_waits_, [root](const Waiting& w) { return w.root == root; });
}

void Scheduler::Stop(RoutineId id) {
  auto it = roots_.find(id);
  if (it == roots_.end()) return;
  // Waits go first, as their handles would dangle once the frame is destroyed.
  DropWaits(id);
  auto handle = it->second.handle;
  roots_.erase(it);
  // Destroying the root frame destroys the tasks it awaits, which live in that frame.
  handle.destroy();
}

void Scheduler::StopAll() {
  timed_.clear();
  frame_waits_.clear();
  while (!roots_.empty()) Stop(roots_.begin()->first);
}

void Scheduler::Advance(double dt) {
  const int64_t target = now_us_ + std::max<int64_t>(0, ToMicros(dt));
  // Frame waits taken now resume once, after the timed ones of this step.
  std::vector<Waiting> frame = std::move(frame_waits_);
  frame_waits_.clear();
  // Restored on the way out: an Advance may run inside a routine's step (a nested screen clock
  // never does, but a poll scheduled outside any Advance keeps its plain period).
  const std::optional<int64_t> outer = std::exchange(advancing_to_, target);
  while (!timed_.empty() && timed_.front().at <= target) {
    std::pop_heap(timed_.begin(), timed_.end(), Later);
    const Timed due = timed_.back();
    timed_.pop_back();
    now_us_ = std::max(now_us_, due.at);
    if (!due.poll) ++woken_;
    Resume(due.waiting);
  }
  now_us_ = target;
  woken_ += frame.size();
  for (const Waiting& w : frame) Resume(w);
  advancing_to_ = outer;
}

void Scheduler::LookNow() {
  std::vector<Timed> polls;
  for (const Timed& t : timed_) {
    if (t.poll) polls.push_back(t);
  }
  if (polls.empty()) return;
  std::erase_if(timed_, [](const Timed& t) { return t.poll; });
  std::make_heap(timed_.begin(), timed_.end(), Later);
  std::sort(polls.begin(), polls.end(), [](const Timed& a, const Timed& b) { return Later(b, a); });
  for (const Timed& t : polls) Resume(t.waiting);
}

bool Scheduler::HasFiniteWork() const {
  return std::any_of(roots_.begin(), roots_.end(),
                     [](const auto& r) { return r.second.kind == Kind::kFinite; });
}

double Scheduler::NextWakeTime(bool polls) const {
  if (timed_.empty()) return -1;
  if (polls || !timed_.front().poll)
    return static_cast<double>(timed_.front().at) / kMicrosPerSecond;
  // The heap orders by time only; the few waits of a screen are looked through.
  std::optional<int64_t> next;
  for (const Timed& t : timed_) {
    if (!t.poll && (!next || t.at < *next)) next = t.at;
  }
  return next ? static_cast<double>(*next) / kMicrosPerSecond : -1;
}

}  // namespace routines
