// Events that are found by their class instead of by a hub's name.
#pragma once

#include <concepts>

#include "engine/core/event.h"
#include "engine/core/launch_state.h"

namespace dunholt {

struct IBaseEvent {};

// Listen to it like to any event: `Listen(Server::Get<OnVideoLoaded>(), ...)`.
template <class... Args>
struct BaseEvent : Event<Args...>, IBaseEvent {
  template <class Owner, class Handler>
  Subscription AddListener(Owner& owner, Handler handler) {
    return this->Subscribe(owner, std::move(handler));
  }
  static void RemoveListener(Subscription& listener) { listener.Cancel(); }
  void Dispatch(Args... args) { this->Raise(args...); }
};

struct OnOpacityMaskChanged : BaseEvent<bool> {};
struct OnVideoLoaded : BaseEvent<bool> {};

class Server {
 public:
  template <std::derived_from<IBaseEvent> T>
  static T& Get() {
    static T event;
    *registered<T> = true;
    return event;
  }

  // Whether the event was ever asked for, whatever its listeners.
  template <std::derived_from<IBaseEvent> T>
  static bool HadListener() {
    return *registered<T>;
  }

 private:
  template <class T>
  static inline LaunchState<bool> registered;
};

}  // namespace dunholt
