#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "host/core/Packed.h"
#include "host/core/TypeName.h"

namespace orvane {

// An object that can be used again after `Clear`.
class IReference : public Packed {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

struct ReferencePoolInfo {
  std::string_view Type;
  int UnusedReferenceCount = 0;
  int UsingReferenceCount = 0;
  int AcquireReferenceCount = 0;
  int ReleaseReferenceCount = 0;
  int AddReferenceCount = 0;
  int RemoveReferenceCount = 0;
};

struct ReturnToReferencePool {
  void operator()(IReference* reference) const;
};

// Sole ownership of a pooled object, which therefore goes back exactly once: when the pointer ends.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToReferencePool>;

// Keeps used objects by type, so that what comes and goes all the time is allocated only once.
class ReferencePool {
 public:
  template <std::derived_from<IReference> T>
  static Pooled<T> Acquire() {
    return Pooled<T>(static_cast<T*>(Acquire(KindOf<T>())));
  }
  static void Release(Pooled<IReference> reference);

  template <std::derived_from<IReference> T>
  static void Add(int count) {
    Add(KindOf<T>(), count);
  }
  template <std::derived_from<IReference> T>
  static void Remove(int count) {
    Remove(KindOf<T>(), count);
  }
  template <std::derived_from<IReference> T>
  static void RemoveAll() {
    Remove(KindOf<T>(), std::numeric_limits<int>::max());
  }

  // The number of types that have a collection.
  static int Count();
  static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
  static void ClearAll();

 private:
  struct Kind {
    std::type_index type;
    std::string_view name;
    IReference* (*create)();
  };

  template <class T>
  static Kind KindOf() {
    return {typeid(T), TypeName<T>(), []() -> IReference* { return new T(); }};
  }

  static IReference* Acquire(const Kind& kind);
  static void Add(const Kind& kind, int count);
  static void Remove(const Kind& kind, int count);
};

}  // namespace orvane
