#pragma once

#include <memory>
#include <vector>

#include "host/core/Callback.h"

namespace orvane {

// Listeners called in the order they were added; each ends with its owner.
// A change made during Emit counts from the next Emit.
template <class... Args>
class Signal {
 public:
  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Callback<Args...>(owner, std::move(function)));
  }
  void Add(Callback<Args...> listener) { Edit().push_back(std::move(listener)); }
  void Remove(const Object* owner) {
    std::erase_if(Edit(), [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() { m_Listeners.reset(); }

  void Emit(Args... args) const {
    const auto listeners = m_Listeners;
    if (!listeners) return;
    for (const auto& listener : *listeners) listener(args...);
  }

 private:
  using Listeners = std::vector<Callback<Args...>>;

  Listeners& Edit() {
    m_Listeners = m_Listeners ? std::make_shared<Listeners>(*m_Listeners) : std::make_shared<Listeners>();
    std::erase_if(*m_Listeners, [](const auto& listener) { return !listener; });
    return *m_Listeners;
  }

  std::shared_ptr<Listeners> m_Listeners;
};

}  // namespace orvane
