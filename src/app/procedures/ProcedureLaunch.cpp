#include "app/procedures/ProcedureLaunch.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"

namespace orvane {

class ProcedureLoad;

namespace {

Task<std::string> LoadTableText(std::string fileName) {
  const AssetRef<TextAsset> file = co_await GameEntry::Resource().LoadAsset<TextAsset>(fileName);
  if (!file) throw GameCoreException("Can not find table file '{0}'.", fileName);
  co_return file->text;
}

}  // namespace

ORVANE_PROCEDURE(ProcedureLaunch);

void ProcedureLaunch::OnEnter() {
  // The base entry already needs the event component.
  GameEntry::InitComponents();
  ProcedureBase::OnEnter();
  Launch();
}

Task<> ProcedureLaunch::Launch() {
  co_await GlobalDataTable::Init(LoadTableText);
  SoundExtension::Init();
  SoundExtension::PlaySound(SoundType::LobbyMusic);
  // A template that lists no further procedure gives the bare framework.
  if (GameEntry::Procedure().HasProcedure<ProcedureLoad>()) ChangeState<ProcedureLoad>();
}

}  // namespace orvane
