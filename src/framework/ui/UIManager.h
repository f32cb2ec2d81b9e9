#pragma once

#include <deque>
#include <map>

#include "framework/events/GameEventArgs.h"
#include "framework/ui/UIFormGroup.h"
#include "framework/ui/UIInstancePool.h"
#include "host/core/Signal.h"

namespace orvane {

struct OpenUIFormInfo {
  std::string assetName;
  std::string groupName;
  UserData userData;
  bool pauseCoveredUIForm = false;
  bool isPopStack = false;
};

struct OpenUIFormSuccessEventArgs : GameEventArgs<OpenUIFormSuccessEventArgs> {
  Handle<UIFormLogic> UIForm;
  orvane::UserData UserData;
};

struct CloseUIFormCompleteEventArgs : GameEventArgs<CloseUIFormCompleteEventArgs> {
  int SerialId = 0;
  std::string UIFormAssetName;
  const UIFormGroup* UIGroup = nullptr;
  orvane::UserData UserData;
};

// The machinery under `UIComponent`: loads, pools, stacks and ticks forms, by asset name and serial id.
// A form whose template is at hand opens within the call, any other when it has loaded.
class UIManager : public Object {
 public:
  // False when the group exists.
  bool AddUIGroup(std::string name, int depth, SceneObject& instanceRoot);
  // Null when there is none.
  UIFormGroup* GetUIGroup(std::string_view name);
  bool HasUIGroup(std::string_view name) { return GetUIGroup(name); }
  const std::deque<UIFormGroup>& GetAllUIGroups() const { return m_UIGroups; }
  int UIGroupCount() const { return static_cast<int>(m_UIGroups.size()); }

  // Gives the serial id. `onRequested` is told it too, before any hook of the form has run.
  int OpenUIForm(OpenUIFormInfo info, const std::function<void(int)>& onRequested = nullptr);
  // A form that is still loading is called off.
  void CloseUIForm(int serialId, const UserData& userData = {});
  void CloseAllLoadedUIForms(const UserData& userData = {});
  void CloseAllLoadingUIForms() { m_UIFormsBeingLoaded.clear(); }
  void DestroyAllLoadedUIForms();
  void RefocusUIForm(UIFormLogic& form, const UserData& userData = {});

  // Null unless such a form is open.
  UIFormLogic* GetUIForm(int serialId) const;
  UIFormLogic* GetUIForm(std::string_view assetName) const;
  bool HasUIForm(int serialId) const { return GetUIForm(serialId); }
  bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName); }
  bool IsValidUIForm(const UIFormLogic* form) const { return form && HasUIForm(form->SerialId()); }
  bool IsLoadingUIForm(int serialId) const { return m_UIFormsBeingLoaded.contains(serialId); }
  bool IsLoadingUIForm(std::string_view assetName) const;
  // Group by group, the newest of each first.
  std::vector<Handle<UIFormLogic>> GetAllLoadedUIForms() const;
  std::vector<Handle<UIFormLogic>> GetUIForms(std::string_view assetName) const;
  std::vector<int> GetAllLoadingUIFormSerialIds() const;

  UIInstancePool& InstancePool() { return m_InstancePool; }

  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown();

  Signal<const OpenUIFormSuccessEventArgs&> OpenUIFormSuccess;
  Signal<const CloseUIFormCompleteEventArgs&> CloseUIFormComplete;

 private:
  Task<> LoadAndOpen(int serialId, UIFormGroup* group, OpenUIFormInfo info);
  void Open(UIFormLogic& form, int serialId, UIFormGroup& group, const OpenUIFormInfo& info,
            bool isNewInstance);
  void RecycleClosedForms();

  std::deque<UIFormGroup> m_UIGroups;
  std::map<int, std::string> m_UIFormsBeingLoaded;
  std::vector<Handle<UIFormLogic>> m_RecycleQueue;
  UIInstancePool m_InstancePool;
  int m_Serial = 0;
  bool m_IsShutdown = false;
};

}  // namespace orvane
