#pragma once

#include "framework/core/GameCoreComponent.h"
#include "framework/procedures/ProcedureBase.h"
#include "host/tasks/Task.h"

namespace orvane {

// The procedure machine. It owns one of each listed procedure and enters the entrance at the end of its first
// frame. Anything but a procedure asks for a change by firing `ChangeProcedureEventArgs`.
class ProcedureComponent : public GameCoreComponent {
 public:
  // Null until the entrance has been entered.
  ProcedureBase* CurrentProcedure() const;
  float CurrentProcedureTime() const { return m_CurrentProcedureTime; }

  // A forward declaration of the procedure is enough for these two.
  template <class T>
  bool IsCurrent() const {
    return m_Current && m_Current->Type() == TypeName<T>();
  }
  template <class T>
  bool HasProcedure() const {
    return GetProcedure(TypeName<T>()) != nullptr;
  }
  ProcedureBase* GetProcedure(std::string_view type) const;

  void DeclareFields(Fields& fields) override;
  int Priority() const override { return 1; }
  // The procedure that is left may still use every other service.
  int ShutdownPriority() const override { return -2; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  friend class ProcedureBase;

  void OnStart() override;
  bool CreateProcedures();
  Routine StartAtEndOfFrame();
  void ChangeState(std::string_view type);
  void Enter(ProcedureBase& procedure);

  std::vector<std::string> m_AvailableProcedureTypeNames;
  std::string m_EntranceProcedureTypeName;
  std::vector<std::unique_ptr<ProcedureBase>> m_Procedures;
  ProcedureBase* m_Current = nullptr;
  float m_CurrentProcedureTime = 0;
};

}  // namespace orvane
