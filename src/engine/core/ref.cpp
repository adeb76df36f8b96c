#include "engine/core/ref.h"

#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace dunholt {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{0};  // slot 0 is the empty handle
  std::vector<std::uint32_t> free;
};

// Made by the first Tracked object, so it outlives even the static ones.
Slots& AllSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    handle_.slot_ = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    Handle::generations_ = slots.generations.data();
  } else {
    handle_.slot_ = slots.free.back();
    slots.free.pop_back();
  }
  handle_.generation_ = slots.generations[handle_.slot_];
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  if (!handle_.IsAlive()) return;
  Slots& slots = AllSlots();
  ++slots.generations[handle_.slot_];
  slots.free.push_back(handle_.slot_);
}

void ThrowEmptyRef(const char* signature) {
  // The compiler's text for Ref<T>::operator-> ends in "T = Name]".
  std::string_view type = signature;
  if (const auto start = type.rfind("T = "); start != type.npos) {
    type = type.substr(start + 4, type.size() - start - 5);
  }
  Fail("Used an empty reference to {}", type);
}

}  // namespace dunholt
