#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/core/Packed.h"
#include "host/core/TypeName.h"

namespace orvane {

class TaskState;

// A slot and the generation of its occupant; zero is null.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

// Anything that a Handle can point at and that can own tasks, tweens and listeners: all of these end with it.
// Scene objects and components are Objects, and so is any plain class that has a coroutine member.
class Object : public Packed {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static Object* Find(ObjectId id) {
    return id.index < s_SlotCount && s_Slots[id.index].generation == id.generation ? s_Slots[id.index].object
                                                                                   : nullptr;
  }
  static size_t LiveCount();

  ObjectId Id() const { return m_Id; }
  bool IsAlive() const { return Find(m_Id) != nullptr; }

  // Both may be called from one of the tasks they stop, which then runs on to its next co_await.
  void CancelTasks();
  void StopRoutines();
  virtual bool RunsRoutines() const { return true; }

 protected:
  // Ends the object's life ahead of its memory: handles read null and its tasks are cancelled.
  void Retire();

 private:
  friend class TaskState;

  struct Slot {
    Object* object;
    uint32_t generation;
    uint32_t nextFree;
  };

  // Plain data, so that objects with static storage can outlive everything else.
  static inline Slot* s_Slots = nullptr;
  static inline uint32_t s_SlotCount = 0;

  ObjectId m_Id;
  std::vector<TaskState*> m_Tasks;
};

[[noreturn]] void ThrowNullHandle(std::string_view typeName);

// A reference that may be kept across frames: it reads as null once its object is destroyed.
// It converts to T*, so it tests and compares like a pointer; following a null handle throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_Id(object ? object->Id() : ObjectId{}) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : m_Id(other.Id()) {}

  ObjectId Id() const { return m_Id; }
  T* Get() const { return static_cast<T*>(Object::Find(m_Id)); }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowNullHandle(TypeName<T>());
    return object;
  }

 private:
  ObjectId m_Id;
};

}  // namespace orvane
