// Weak, generation-checked handles: the only way to keep an object or a component across frames.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <source_location>

namespace dunholt {

// Names one Tracked object for as long as it lives, and nothing afterwards.
class Handle {
 public:
  bool IsAlive() const { return slot_ != 0 && generations_[slot_] == generation_; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Tracked;

  static inline std::uint32_t* generations_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Base of everything that a Ref can point at, or that can own a listener, tween or delayed call.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Handle GetHandle() const { return handle_; }

 protected:
  // Empties every Ref to this object ahead of its destructor.
  void Expire();

 private:
  Handle handle_;
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

// Reads as empty once its object is destroyed; using an empty one throws. T may be incomplete
// wherever a Ref is only stored, copied, compared or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : object_(&object), handle_(object.GetHandle()) {}
  Ref(T* object) : object_(object), handle_(object ? object->GetHandle() : Handle()) {}
  // For an interface, or another part of an object, that lives as long as `handle` does.
  Ref(T* object, Handle handle) : object_(object), handle_(handle) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : object_(other.Pointer()), handle_(other.GetHandle()) {}

  explicit operator bool() const { return handle_.IsAlive(); }
  T* operator->() const {
    if (!handle_.IsAlive()) ThrowEmptyRef(std::source_location::current().function_name());
    return object_;
  }
  T& operator*() const { return *operator->(); }

  // Null when empty. Good until the end of the frame.
  T* Pointer() const { return handle_.IsAlive() ? object_ : nullptr; }
  Handle GetHandle() const { return handle_; }

  // The same object as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    U* other = dynamic_cast<U*>(Pointer());
    return other ? Ref<U>(other, handle_) : Ref<U>();
  }

  // All empty Refs are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

 private:
  T* object_ = nullptr;
  Handle handle_;
};

}  // namespace dunholt
