#pragma once

#include <memory>
#include <string_view>

#include "host/core/Object.h"

namespace orvane {

class ProcedureComponent;
struct ChangeProcedureEventArgs;

// A top-level phase of the application. A procedure is registered with ORVANE_PROCEDURE and listed in the
// "GameCore" template; it lives for the run, and its tasks go on after it has been left.
class ProcedureBase : public Object {
 public:
  std::string_view Type() const { return m_Type; }

 protected:
  // Overrides of OnEnter and OnLeave call the base, which listens for `ChangeProcedureEventArgs`.
  virtual void OnInit() {}
  virtual void OnEnter();
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLeave(bool isShutdown);
  virtual void OnDestroy() {}

  // Changes at once. A forward declaration of the procedure is enough.
  template <class TState>
  void ChangeState() {
    ChangeState(TypeName<TState>());
  }
  void ChangeState(std::string_view procedureType);

 private:
  friend class ProcedureComponent;
  friend class ProcedureRegistry;

  void OnChangeProcedure(const ChangeProcedureEventArgs& e);

  std::string_view m_Type;
  ProcedureComponent* m_ProcedureOwner = nullptr;
};

// The procedures that the template can name.
class ProcedureRegistry {
 public:
  template <class T>
  static bool Add() {
    return Add(TypeName<T>(), []() -> std::unique_ptr<ProcedureBase> { return std::make_unique<T>(); });
  }
  // Null for an unknown name.
  static std::unique_ptr<ProcedureBase> Create(std::string_view typeName);

 private:
  static bool Add(std::string_view typeName, std::unique_ptr<ProcedureBase> (*factory)());
};

}  // namespace orvane

// Put once in a procedure's source file.
#define ORVANE_PROCEDURE(Class) \
  [[maybe_unused]] static const bool kIs##Class##Registered = ::orvane::ProcedureRegistry::Add<Class>()
