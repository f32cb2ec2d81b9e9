/*
 * Builds the listed procedures from the registry and runs them as a state machine with at most one
 * current. On start each gets its owner and is initialised in list order, and the entrance is
 * entered at the end of that frame. From then on Update drives the current procedure, and
 * ChangeState leaves it before entering the next.
 */
#include "framework/procedures/ProcedureComponent.h"

#include "framework/core/GameCoreException.h"
#include "framework/log/Log.h"
#include "host/content/Fields.h"

namespace orvane {

ORVANE_COMPONENT(ProcedureComponent);

void ProcedureComponent::DeclareFields(Fields& fields) {
  fields.Required("procedures", m_AvailableProcedureTypeNames);
  fields.Required("entrance", m_EntranceProcedureTypeName);
}

ProcedureBase* ProcedureComponent::CurrentProcedure() const {
  if (m_Procedures.empty()) throw GameCoreException("You must initialize procedure first.");
  return m_Current;
}

ProcedureBase* ProcedureComponent::GetProcedure(std::string_view type) const {
  const auto found = std::ranges::find(m_Procedures, type, &ProcedureBase::Type);
  return found == m_Procedures.end() ? nullptr : found->get();
}

void ProcedureComponent::OnStart() {
  if (!CreateProcedures()) {
    m_Procedures.clear();
    // Unhandled, so that the loader says why the game does not start rather than leave its title up.
    throw GameCoreException("The procedures of the template cannot start.");
  }
  for (const auto& procedure : m_Procedures) {
    // Set first, so that OnInit can already reach its owner. A change of state from OnInit still
    // throws, since nothing is current yet.
    procedure->m_ProcedureOwner = this;
    procedure->OnInit();
  }
  StartAtEndOfFrame();
}

bool ProcedureComponent::CreateProcedures() {
  for (const std::string& name : m_AvailableProcedureTypeNames) {
    std::unique_ptr<ProcedureBase> procedure = ProcedureRegistry::Create(name);
    if (!procedure) {
      Log::Error("Can not find procedure type '{0}'.", name);
      return false;
    }
    m_Procedures.push_back(std::move(procedure));
  }
  if (GetProcedure(m_EntranceProcedureTypeName)) return true;
  Log::Error("Entrance procedure is invalid.");
  return false;
}

Routine ProcedureComponent::StartAtEndOfFrame() {
  co_await EndOfFrame();
  Enter(*GetProcedure(m_EntranceProcedureTypeName));
}

void ProcedureComponent::ChangeState(std::string_view type) {
  if (type.empty()) throw GameCoreException("State type is invalid.");
  if (!m_Current) throw GameCoreException("Current state is invalid.");
  ProcedureBase* next = GetProcedure(type);
  // Checked before OnLeave, so an unknown name leaves the current procedure running.
  if (!next)
    throw GameCoreException("FSM '{0}' can not change state to '{1}' which is not exist.", "Procedure", type);
  m_Current->OnLeave(false);
  Enter(*next);
}

void ProcedureComponent::Enter(ProcedureBase& procedure) {
  // Both fields are set before OnEnter because it may change state itself; the nested Enter then
  // has the last word.
  m_CurrentProcedureTime = 0;
  m_Current = &procedure;
  procedure.OnEnter();
}

void ProcedureComponent::Update(float elapseSeconds, float realElapseSeconds) {
  if (!m_Current) return;
  m_CurrentProcedureTime += elapseSeconds;
  m_Current->OnUpdate(elapseSeconds, realElapseSeconds);
}

void ProcedureComponent::Shutdown() {
  // Keeps a start that is still waiting for the end of the frame from entering the entrance after
  // the shutdown.
  StopRoutines();
  if (m_Current) m_Current->OnLeave(true);
  m_Current = nullptr;
  for (const auto& procedure : m_Procedures) {
    procedure->OnDestroy();
    procedure->CancelTasks();
  }
}

}  // namespace orvane
