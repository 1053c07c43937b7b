#pragma once
// An event that anyone may connect to and only its owner may raise: raising takes a Key, a type
// whose constructor only the owner's friends can call. Connecting, disconnecting and the safety
// of both during a raise are those of Event.
#include <utility>

#include "platform/Event.h"

namespace platform {

template <class Key, class... Args>
class Signal {
 public:
  using Handler = typename Event<Args...>::Handler;

  ConnectionId subscribe(Handler handler) { return event_.subscribe(std::move(handler)); }
  bool unsubscribe(ConnectionId id) { return event_.unsubscribe(id); }
  std::size_t size() const { return event_.size(); }
  bool empty() const { return event_.empty(); }

  void raise(const Key&, Args... args) { event_.raise(std::forward<Args>(args)...); }

  // For connect() and ScopedConnection, which undo a connection through the event itself.
  Event<Args...>& event() { return event_; }

 private:
  Event<Args...> event_;
};

template <class Key, class... Args, class F>
[[nodiscard]] ScopedConnection connect(Signal<Key, Args...>& signal, F&& handler) {
  return connect(signal.event(), std::forward<F>(handler));
}

}  // namespace platform
