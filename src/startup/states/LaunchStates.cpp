#include "startup/states/LaunchStates.h"

#include <fmt/core.h>

#include "host/content/Template.h"
#include "host/content/update/CodeMetadata.h"

namespace orvane {

void StateLoadMetaData::OnEnter() { ChangeState<StateStartGame>(); }

void StateLoadMetaData::OnUpdate() {
  if (m_LoadedCount != std::ssize(CodeMetadata::AssemblyNames())) return;
  Console::Info("元数据加载完毕");
  ChangeState<StateStartGame>();
}

Task<> StateLoadMetaData::AddMetaData(std::string aotDllName) {
  const AssetRef<TextAsset> assembly = co_await m_Owner->LoadAsset<TextAsset>(aotDllName);
  if (!assembly) co_return;
  const auto result = CodeMetadata::Load(assembly->text, CodeMetadata::Mode::SuperSet);
  Console::Info(fmt::format("LoadMetadataForAOTAssembly:{}. ret:{}", aotDllName, static_cast<int>(result)));
  ++m_LoadedCount;
}

Task<> StateStartGame::StartGame() {
  Console::Info("开始加载游戏框架预制体");
  const AssetRef<Template> gameCore = co_await m_Owner->LoadAsset<Template>("GameCore");
  if (!gameCore) throw ContentError("The framework cannot start without the template 'GameCore'");
  gameCore->Instantiate();
}

}  // namespace orvane
