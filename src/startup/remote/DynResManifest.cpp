#include "startup/remote/DynResManifest.h"

namespace orvane {

void DynResManifest::DeclareFields(Fields& fields) {
  fields.Optional("version", version);
  fields.Optional("resInfos", resInfos);
}

void DynResManifest::InitDict() {
  if (m_ResInfosByName) return;
  m_ResInfosByName.emplace();
  for (const DynResInfo& info : resInfos) {
    DynResInfo& held = m_ResInfosByName->try_emplace(info.name, info).first->second;
    if (held.version < info.version) held = info;
  }
}

const DynResInfo* DynResManifest::GetDynResInfoByName(const std::string& resName) {
  InitDict();
  const auto found = m_ResInfosByName->find(resName);
  return found == m_ResInfosByName->end() ? nullptr : &found->second;
}

void DynResManifest::AddResInfo(DynResInfo resInfo) {
  InitDict();
  if (!m_ResInfosByName->try_emplace(resInfo.name, resInfo).second)
    throw std::invalid_argument("resInfo已存在：" + resInfo.name);
  resInfos.push_back(std::move(resInfo));
}

void DynResManifest::ResetResInfos(std::vector<DynResInfo> newResInfos) {
  resInfos = std::move(newResInfos);
  m_ResInfosByName.reset();
  InitDict();
}

int DynResManifest::GetResInfoTotalVersion() const {
  int64_t total = 0;
  for (const DynResInfo& info : resInfos) total += info.version;
  return static_cast<int>(total);
}

std::vector<std::string> DynResManifest::GetAllResNames() const {
  std::vector<std::string> names;
  names.reserve(resInfos.size());
  for (const DynResInfo& info : resInfos) names.push_back(info.name);
  return names;
}

void DynResConfig::DeclareFields(Fields& fields) {
  fields.Optional("localResFolder", localResFolder);
  fields.Optional("localManifestFileName", localManifestFileName);
  fields.Optional("resVersionSeprator", resVersionSeprator);
  fields.Optional("manifest", manifest);
}

}  // namespace orvane
