// Synchronous signals and observable values. Listeners run in subscription order, over a snapshot
// of the list, and never after their owner is destroyed. An exception ends the raise.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace dunholt {

namespace detail {

struct Listener {
  Handle owner;
  bool removed = false;
};

// The part of an event that does not depend on its arguments.
class ListenerList {
 public:
  using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ~ListenerList();

  bool HasListeners() const;
  // Removes every listener of this owner.
  void Unsubscribe(const Tracked& owner);
  void Clear();

 protected:
  void Add(std::shared_ptr<Listener> listener);
  // Null when nobody listens.
  Snapshot TakeSnapshot();

 private:
  void MakeWritableAndPrune();

  std::shared_ptr<std::vector<std::shared_ptr<Listener>>> listeners_;
};

}  // namespace detail

// Ends one subscription early. Dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(const std::shared_ptr<detail::Listener>& listener) : listener_(listener) {}

  void Cancel();

 private:
  std::weak_ptr<detail::Listener> listener_;
};

template <class... Args>
class Event : public detail::ListenerList {
 public:
  // Listens until `owner` is destroyed. The handler is a callable or a member function of the
  // owner, and takes either all of the event's arguments or none.
  template <std::derived_from<Tracked> Owner, class Handler>
  Subscription Subscribe(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Connect(owner, Bind(owner, handler));
    } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
      return Connect(owner, std::move(handler));
    } else {
      return Connect(owner, [handler = std::move(handler)](Args...) mutable { handler(); });
    }
  }

  void Raise(Args... args) {
    const Snapshot snapshot = TakeSnapshot();
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
      if (listener->owner.IsAlive()) static_cast<Entry&>(*listener).handler(args...);
    }
  }

 private:
  struct Entry : detail::Listener {
    std::function<void(Args...)> handler;
  };

  template <class Method, class Class>
  static auto Bind(Tracked& owner, Method Class::*method) {
    return [self = &dynamic_cast<Class&>(owner), method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>) {
        (self->*method)(args...);
      } else {
        (self->*method)();
      }
    };
  }

  Subscription Connect(const Tracked& owner, std::function<void(Args...)> handler) {
    auto entry = std::make_shared<Entry>();
    entry->owner = owner.GetHandle();
    entry->handler = std::move(handler);
    Add(entry);
    return Subscription(entry);
  }
};

// The commonest signatures are compiled once.
extern template class Event<>;
extern template class Event<bool>;
extern template class Event<int>;
extern template class Event<float>;

// A value with an event for its changes.
template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T value) : value_(std::move(value)) {}

  const T& Value() const { return value_; }

  // Stores and raises, changed or not.
  void Set(T value) {
    value_ = std::move(value);
    changed.Raise(value_);
  }
  void SetIfChanged(T value) {
    if (!(value == value_)) Set(std::move(value));
  }

  // Subscribes, and calls the handler at once with the present value.
  template <class Owner, class Handler>
  Subscription Observe(Owner& owner, Handler handler) {
    Subscription subscription = changed.Subscribe(owner, handler);
    Event<T> first;
    first.Subscribe(owner, std::move(handler));
    first.Raise(value_);
    return subscription;
  }

  Event<T> changed;

 private:
  T value_{};
};

}  // namespace dunholt
