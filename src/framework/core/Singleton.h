#pragma once

#include "host/core/PerRun.h"
#include "host/scene/Component.h"

namespace orvane {

// Made on first use and kept for the run.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static PerRun<T> instance;
    return *instance;
  }
};

// A component that makes itself known when it is created; the last one wins.
template <class T>
class MonoSingleton : public Component {
 public:
  // Null before one is created and after it is destroyed.
  static Handle<T> Ins() { return s_Ins; }

 protected:
  void OnCreate() override { s_Ins = static_cast<T*>(this); }

 private:
  static inline Handle<T> s_Ins;
};

}  // namespace orvane
