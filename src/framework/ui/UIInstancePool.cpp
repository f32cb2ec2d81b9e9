#include "framework/ui/UIInstancePool.h"

#include "framework/GameEntry.h"
#include "host/core/Time.h"

namespace orvane {

void UIInstancePool::Settings::DeclareFields(Fields& fields) {
  fields.Optional("autoReleaseInterval", autoReleaseInterval);
  fields.Optional("capacity", capacity);
  fields.Optional("expireTime", expireTime);
  fields.Optional("priority", priority);
}

void UIInstancePool::Register(UIFormLogic& form, AssetRef<Template> asset) {
  m_Entries.push_back({.form = &form, .asset = std::move(asset), .priority = m_Settings.priority});
}

UIFormLogic* UIInstancePool::Spawn(std::string_view assetName) {
  for (Entry& entry : m_Entries) {
    if (entry.isInUse || !entry.form || entry.form->UIFormAssetName() != assetName) continue;
    entry.isInUse = true;
    return entry.form;
  }
  return nullptr;
}

void UIInstancePool::Unspawn(const UIFormLogic& form) {
  Entry& entry = EntryOf(form);
  entry.isInUse = false;
  entry.lastUseTime = Time::RealNow();
  if (Count() > m_Settings.capacity) Release(m_Settings.capacity);
}

UIInstancePool::Entry& UIInstancePool::EntryOf(const UIFormLogic& form) {
  const auto found =
      std::ranges::find(m_Entries, form.Id(), [](const Entry& entry) { return entry.form.Id(); });
  if (found == m_Entries.end()) throw GameCoreException("UI form instance is invalid.");
  return *found;
}

void UIInstancePool::Update(float realElapseSeconds) {
  m_AutoReleaseTime += realElapseSeconds;
  if (m_AutoReleaseTime >= m_Settings.autoReleaseInterval) Release(m_Settings.capacity);
}

void UIInstancePool::Release(int capacity) {
  m_AutoReleaseTime = 0;
  std::erase_if(m_Entries, [](const Entry& entry) { return !entry.form; });
  std::ranges::sort(m_Entries, {},
                    [](const Entry& entry) { return std::pair(entry.priority, entry.lastUseTime); });

  // They are destroyed only once the list is in order again, because that runs their hooks.
  std::vector<Entry> released;
  const auto takeOutWhere = [&](auto shouldGo) {
    for (auto entry = m_Entries.begin(); entry != m_Entries.end();) {
      const bool goes = !entry->isInUse && shouldGo(*entry);
      if (goes) released.push_back(std::move(*entry));
      entry = goes ? m_Entries.erase(entry) : entry + 1;
    }
  };
  takeOutWhere(
      [this](const Entry& entry) { return Time::RealNow() - entry.lastUseTime >= m_Settings.expireTime; });
  takeOutWhere([&](const Entry&) { return Count() > capacity; });

  for (Entry& entry : released) {
    if (entry.form) entry.form->Node().Destroy();
    GameEntry::Resource().UnloadAsset(std::move(entry.asset));
  }
}

}  // namespace orvane
