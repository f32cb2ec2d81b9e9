/*
 * Holds the table of procedure factories and the part of a procedure that talks to its machine:
 * between OnEnter and OnLeave, a fired change event ends in the owner's `ChangeState`.
 */
#include "framework/procedures/ProcedureBase.h"

#include <map>

#include "framework/GameEntry.h"
#include "framework/events/GameEvents.h"

namespace orvane {
namespace {

// A function-local static is built on first use, so registrations made while other source files
// initialise their statics find it ready.
auto& Factories() {
  static std::map<std::string_view, std::unique_ptr<ProcedureBase> (*)()> factories;
  return factories;
}

}  // namespace

void ProcedureBase::OnEnter() {
  GameEntry::Event().Subscribe(this, &ProcedureBase::OnChangeProcedure);
  Log::Info("[流程] 进入流程：{0}", m_Type);
}

void ProcedureBase::OnLeave(bool) { GameEntry::Event().Unsubscribe(this, &ProcedureBase::OnChangeProcedure); }

void ProcedureBase::ChangeState(std::string_view procedureType) {
  if (!m_ProcedureOwner) throw GameCoreException("FSM is invalid.");
  m_ProcedureOwner->ChangeState(procedureType);
}

void ProcedureBase::OnChangeProcedure(const ChangeProcedureEventArgs& e) { ChangeState(e.ProcedureType); }

bool ProcedureRegistry::Add(std::string_view typeName, std::unique_ptr<ProcedureBase> (*factory)()) {
  return Factories().emplace(typeName, factory).second;
}

std::unique_ptr<ProcedureBase> ProcedureRegistry::Create(std::string_view typeName) {
  const auto found = Factories().find(typeName);
  if (found == Factories().end()) return nullptr;
  std::unique_ptr<ProcedureBase> procedure = found->second();
  // m_Type is only a view, so it takes the registered key rather than `typeName`, whose string may
  // go first.
  procedure->m_Type = found->first;
  return procedure;
}

}  // namespace orvane
