#include "app/procedures/ProcedureLaunch.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"

namespace orvane {

class ProcedureLoad;

namespace {

// The tables are small, and a frame's wait for each would add a third of a second to the start.
Task<std::string> LoadTableText(std::string fileName) {
  const AssetRef<TextAsset> file = GameEntry::Resource().LoadAssetSync<TextAsset>(fileName);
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
  co_await NextFrame();  // The framework is still being set up.
  co_await GlobalDataTable::Init(LoadTableText);
  SoundExtension::Init();
  SoundExtension::PlaySound(SoundType::LobbyMusic);
  // A template that lists no further procedure gives the bare framework.
  if (GameEntry::Procedure().HasProcedure<ProcedureLoad>()) ChangeState<ProcedureLoad>();
}

}  // namespace orvane
