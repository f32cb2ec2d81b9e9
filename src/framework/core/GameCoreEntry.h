#pragma once

#include <typeinfo>

#include "framework/core/GameCoreComponent.h"

namespace orvane {

// The framework's components, at most one of a class, in descending priority and then in order of creation.
class GameCoreEntry {
 public:
  static void RegisterComponent(GameCoreComponent* component);

  // The component of exactly this class, or null.
  template <class T>
  static T* GetComponent() {
    return static_cast<T*>(GetComponent(typeid(T)));
  }
  static GameCoreComponent* GetComponent(std::string_view typeName);

  static void Update(float elapseSeconds, float realElapseSeconds);
  // Shuts the components down, procedures first and events last, and forgets them.
  static void Shutdown();

 private:
  static GameCoreComponent* GetComponent(const std::type_info& type);
};

}  // namespace orvane
