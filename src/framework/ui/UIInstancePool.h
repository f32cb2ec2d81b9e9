#pragma once

#include "framework/ui/UIFormLogic.h"
#include "host/content/Template.h"

namespace orvane {

// Keeps closed forms for their next opening, and destroys those that have waited too long or are too many.
class UIInstancePool {
 public:
  struct Settings {
    float autoReleaseInterval = 60;
    int capacity = 16;
    float expireTime = 60;
    int priority = 0;

    void DeclareFields(Fields& fields);
  };

  Settings& GetSettings() { return m_Settings; }
  int Count() const { return static_cast<int>(m_Entries.size()); }

  // A new instance, which is in use.
  void Register(UIFormLogic& form, AssetRef<Template> asset);
  // Null when no instance of that name is free.
  UIFormLogic* Spawn(std::string_view assetName);
  void Unspawn(const UIFormLogic& form);

  void Update(float realElapseSeconds);
  void ReleaseAllUnused() { Release(0); }

 private:
  struct Entry {
    Handle<UIFormLogic> form;
    AssetRef<Template> asset;
    bool isInUse = true;
    int priority = 0;
    double lastUseTime = 0;
  };

  Entry& EntryOf(const UIFormLogic& form);
  void Release(int capacity);

  Settings m_Settings;
  std::vector<Entry> m_Entries;
  float m_AutoReleaseTime = 0;
};

}  // namespace orvane
