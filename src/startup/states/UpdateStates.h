#pragma once

#include "startup/DynRes.h"

// The loader's states that fetch the missing files and tidy the cache.
namespace orvane {

class StateCreatePackageDownloader final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override { CreateDownloader(); }

 private:
  Task<> CreateDownloader();
};

class StateDownloadPackageFiles final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override { Download(); }

 private:
  Task<> Download();
};

// No transition leads here.
class StateDownloadPackageOver final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override;
};

class StateClearPackageCache final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override { Clear(); }

 private:
  Task<> Clear();
};

class StateUpdateDone final : public loader::StateBase<DynRes> {
 public:
  void OnEnter() override;
};

}  // namespace orvane
