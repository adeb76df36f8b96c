#include "engine/core/event.h"

#include <algorithm>

namespace dunholt {
namespace detail {
namespace {

bool IsGone(const std::shared_ptr<Listener>& listener) {
  return listener->removed || !listener->owner.IsAlive();
}

}  // namespace

ListenerList::~ListenerList() = default;

bool ListenerList::HasListeners() const {
  return listeners_ && !std::ranges::all_of(*listeners_, IsGone);
}

void ListenerList::Unsubscribe(const Tracked& owner) {
  if (!listeners_) return;
  for (const auto& listener : *listeners_) {
    if (listener->owner == owner.GetHandle()) listener->removed = true;
  }
}

void ListenerList::Clear() { listeners_.reset(); }

void ListenerList::Add(std::shared_ptr<Listener> listener) {
  // Pruning only when the list is full keeps subscribing cheap and the list bounded.
  if (listeners_.use_count() != 1 || listeners_->size() == listeners_->capacity()) {
    MakeWritableAndPrune();
  }
  listeners_->push_back(std::move(listener));
}

ListenerList::Snapshot ListenerList::TakeSnapshot() {
  if (listeners_ && std::ranges::any_of(*listeners_, IsGone)) MakeWritableAndPrune();
  return listeners_;
}

void ListenerList::MakeWritableAndPrune() {
  using List = std::vector<std::shared_ptr<Listener>>;
  // A raise that is under way shares the list and must not see it change.
  if (listeners_.use_count() != 1) {
    listeners_ = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
  }
  std::erase_if(*listeners_, IsGone);
}

}  // namespace detail

void Subscription::Cancel() {
  if (const auto listener = listener_.lock()) listener->removed = true;
  listener_.reset();
}

template class Event<>;
template class Event<bool>;
template class Event<int>;
template class Event<float>;

}  // namespace dunholt
