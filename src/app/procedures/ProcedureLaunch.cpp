#include "app/procedures/ProcedureLaunch.h"

#include <fmt/core.h>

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
  std::string lastTable;
  try {
    // Not a coroutine, so it may keep a reference: it only notes the name.
    co_await GlobalDataTable::Init([&lastTable](std::string fileName) {
      lastTable = fileName;
      return LoadTableText(std::move(fileName));
    });
  } catch (const ContentError&) {
    throw;  // The tables as a whole.
  } catch (const std::exception& error) {
    // The table's own error often says only where in the file it is; the log has that.
    throw ContentError(
        fmt::format("table '{}' cannot be loaded{}{}", lastTable, *error.what() ? ": " : "", error.what()));
  }
  SoundExtension::Init();
  SoundExtension::PlaySound(SoundType::LobbyMusic);
  // A template that lists no further procedure gives the bare framework.
  if (GameEntry::Procedure().HasProcedure<ProcedureLoad>()) ChangeState<ProcedureLoad>();
}

}  // namespace orvane
