#pragma once

#include "startup/DynRes.h"
#include "startup/remote/ResInfoRecords.h"

// The loader's first states: they open the package and find the version to run.
namespace orvane {

class StateRequestResInfo final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override;

  // Nothing, after a log line, on any failure. The start-up does not need it.
  Task<std::optional<GetResInfoRespData>> GetResInfoRequest(std::string userId);
};

class StateInitPackage final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override;

 private:
  Task<> Init();
  PackageParameters Parameters() const;
};

class StateUpdatePackageVersion final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override { UpdateVersion(); }

 private:
  Task<> UpdateVersion();
  // Empty when it cannot be read.
  Task<std::string> GetLocalPackageVersion();
};

// Every entry is a try, also one after a failed download. When they are used up, the game goes offline.
class StateUpdatePackageManifest final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override { UpdateManifest(); }

 private:
  Task<> UpdateManifest();

  int m_TryCount = 0;
};

}  // namespace orvane
