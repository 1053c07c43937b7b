#pragma once
// A typed event: handlers are called in subscription order. Subscribing or unsubscribing while
// the event is being raised is safe: a handler added during a raise is first called by the next
// raise, a handler removed during a raise is not called once it has been removed. An event may
// be destroyed before the connections made to it (a ScopedConnection then has nothing to undo),
// so a listener need not know whether the owner of an event outlives it.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Identifies one subscription; 0 is "no subscription".
using ConnectionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  ConnectionId subscribe(Handler handler) {
    auto listener = std::make_unique<Listener>();
    listener->id = ++lastId_;
    listener->handler = std::move(handler);
    listeners_.push_back(std::move(listener));
    return lastId_;
  }

  // Returns whether the subscription existed.
  bool unsubscribe(ConnectionId id) {
    for (auto& l : listeners_) {
      if (l->id == id && l->alive) {
        l->alive = false;
        ++dead_;
        compact();
        return true;
      }
    }
    return false;
  }

  void raise(Args... args) {
    ++raising_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Listeners are heap nodes, so this pointer stays valid while handlers subscribe.
      Listener* l = listeners_[i].get();
      if (l->alive) l->handler(args...);
    }
    --raising_;
    compact();
  }

  // Held weakly by the connections made to this event: expired once the event is gone.
  std::weak_ptr<const bool> liveness() const { return alive_; }

  std::size_t size() const { return listeners_.size() - dead_; }
  bool empty() const { return size() == 0; }
  void clear() {
    for (auto& l : listeners_) {
      if (l->alive) {
        l->alive = false;
        ++dead_;
      }
    }
    compact();
  }

 private:
  struct Listener {
    ConnectionId id = 0;
    bool alive = true;
    Handler handler;
  };

  void compact() {
    if (raising_ > 0 || dead_ == 0) return;
    std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return !l->alive; });
    dead_ = 0;
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  ConnectionId lastId_ = 0;
  std::size_t dead_ = 0;
  int raising_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Unsubscribes itself when it goes out of scope or is reassigned.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  template <class... Args>
  ScopedConnection(Event<Args...>& event, ConnectionId id)
      : disconnect_([&event, alive = event.liveness(), id] {
          if (!alive.expired()) event.unsubscribe(id);
        }) {}
  ScopedConnection(ScopedConnection&& other) noexcept : disconnect_(std::move(other.disconnect_)) {
    other.disconnect_ = nullptr;
  }
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      reset();
      disconnect_ = std::move(other.disconnect_);
      other.disconnect_ = nullptr;
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { reset(); }

  void reset() {
    if (disconnect_) disconnect_();
    disconnect_ = nullptr;
  }
  bool connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// Connects a handler and returns the connection that undoes it.
template <class... Args, class F>
[[nodiscard]] ScopedConnection connect(Event<Args...>& event, F&& handler) {
  return ScopedConnection(event, event.subscribe(std::forward<F>(handler)));
}

}  // namespace platform
