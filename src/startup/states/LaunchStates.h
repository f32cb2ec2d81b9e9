#pragma once

#include "startup/DynRes.h"

// The loader's last states, which hand over to the framework.
namespace orvane {

// No transition leads here: this build takes no supplementary metadata.
class StateLoadMetaData final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override;
  void OnUpdate() override;

  Task<> AddMetaData(std::string aotDllName);

 private:
  int m_LoadedCount = 0;
};

class StateStartGame final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override { StartGame(); }

 private:
  Task<> StartGame();
};

}  // namespace orvane
