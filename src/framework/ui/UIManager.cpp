/*
 * Takes a UI form from request to reuse. Opening either takes a free instance from the pool within
 * the call or starts a coroutine that loads and instantiates the template, and both paths end in
 * `Open`. Closing takes the form out of its group and queues it, and the recycle pass later hands
 * it back to the pool. The map of pending loads doubles as the cancel switch: a load whose serial
 * id has been erased from it ends without opening anything.
 */
#include "framework/ui/UIManager.h"

#include "framework/GameEntry.h"
#include "host/ui/Canvas.h"

namespace orvane {
namespace {

template <class Matches>
UIFormLogic* FindForm(const std::deque<UIFormGroup>& groups, Matches matches) {
  for (const UIFormGroup& group : groups) {
    for (UIFormLogic* form : group.Forms()) {
      if (form && matches(*form)) return form;
    }
  }
  return nullptr;
}

}  // namespace

bool UIManager::AddUIGroup(std::string name, int depth, SceneObject& instanceRoot) {
  if (name.empty()) throw GameCoreException("UI group name is invalid.");
  if (GetUIGroup(name)) return false;
  // Groups live in a deque because growing it at the end leaves existing elements in place, so a
  // `UIFormGroup*` held across a suspended load stays valid.
  m_UIGroups.emplace_back(std::move(name), depth, instanceRoot);
  return true;
}

UIFormGroup* UIManager::GetUIGroup(std::string_view name) {
  const auto found = std::ranges::find(m_UIGroups, name, &UIFormGroup::Name);
  return found == m_UIGroups.end() ? nullptr : &*found;
}

int UIManager::OpenUIForm(OpenUIFormInfo info, const std::function<void(int)>& onRequested) {
  if (info.assetName.empty()) throw GameCoreException("UI form asset name is invalid.");
  if (info.groupName.empty()) throw GameCoreException("UI group name is invalid.");
  UIFormGroup* group = GetUIGroup(info.groupName);
  if (!group) throw GameCoreException("UI group '{0}' is not exist.", info.groupName);

  const int serialId = ++m_Serial;
  // After shutdown the caller still gets a fresh id, but nothing is loaded or opened and
  // `onRequested` is not called.
  if (m_IsShutdown) return serialId;
  if (onRequested) onRequested(serialId);
  // The pool is asked by asset name alone, so the instance may last have been shown in another
  // group. It has had `OnInit` already, hence the `false`.
  if (UIFormLogic* form = m_InstancePool.Spawn(info.assetName)) {
    Open(*form, serialId, *group, info, false);
  } else {
    LoadAndOpen(serialId, group, std::move(info));
  }
  return serialId;
}

// `info` is taken by value so that it lives in the coroutine's frame while the load is awaited.
Task<> UIManager::LoadAndOpen(int serialId, UIFormGroup* group, OpenUIFormInfo info) {
  m_UIFormsBeingLoaded.emplace(serialId, info.assetName);
  const auto load = GameEntry::Resource().LoadTemplate(info.assetName);
  co_await load.Ended();
  // `CloseUIForm` and `CloseAllLoadingUIForms` only erase the entry; the load itself runs on.
  // Finding no entry here means the form was called off, and the asset goes straight back.
  const bool isStillWanted = m_UIFormsBeingLoaded.erase(serialId) > 0;
  AssetRef<Template> asset = load.Result();
  if (!isStillWanted) co_return GameEntry::Resource().UnloadAsset(std::move(asset));

  SceneObject* instance = asset->Instantiate(&group->GetCachedCanvas().Node());
  auto* form = instance->Get<UIFormLogic>();
  if (!form) {
    instance->Destroy();
    throw GameCoreException("UI form '{0}' can not get UI form logic.", info.assetName);
  }
  // The pool takes over the asset reference together with the instance, so `asset` is empty from
  // here on.
  m_InstancePool.Register(*form, std::move(asset));
  Open(*form, serialId, *group, info, true);
}

void UIManager::Open(UIFormLogic& form, int serialId, UIFormGroup& group, const OpenUIFormInfo& info,
                     bool isNewInstance) {
  // Both paths meet here. A pooled instance still carries the parent, flags and serial id of its
  // last opening, so each is set again before any hook runs.
  form.Node().SetParent(&group.GetCachedCanvas().Node());
  form.Node().SetLocalScale(1);
  form.m_SerialId = serialId;
  form.m_UIFormAssetName = info.assetName;
  form.m_DepthInUIGroup = 0;
  form.m_PauseCoveredUIForm = info.pauseCoveredUIForm;
  form.m_PopStack = info.isPopStack;
  form.m_Covered = form.m_Paused = false;
  // `OnInit` runs once per instance, `OnOpen` at each opening.
  if (isNewInstance) form.Call("OnInit", &UIFormLogic::OnInit, info.userData);
  group.PutInFront(form);
  form.Call("OnOpen", &UIFormLogic::OnOpen, info.userData);
  group.Refresh();
  OpenUIFormSuccess.Emit(OpenUIFormSuccessEventArgs::Create(&form, info.userData));
}

void UIManager::CloseUIForm(int serialId, const UserData& userData) {
  if (m_UIFormsBeingLoaded.erase(serialId) > 0) return;
  UIFormLogic* form = GetUIForm(serialId);
  if (!form) throw GameCoreException("Can not find UI form '{0}'.", serialId);
  // Kept in a local so that the steps after `Remove` do not depend on the form's own group
  // pointer.
  UIFormGroup* group = form->m_Group;
  group->Remove(*form);
  form->Call("OnClose", &UIFormLogic::OnClose, m_IsShutdown, userData, bool{form->m_PopStack});
  group->Refresh();
  CloseUIFormComplete.Emit(
      CloseUIFormCompleteEventArgs::Create(serialId, form->m_UIFormAssetName, group, userData));
  // Only queued, so the instance still counts as in use: reopening the same asset from `OnClose`
  // or from a listener cannot be given this one.
  m_RecycleQueue.emplace_back(form);
}

void UIManager::CloseAllLoadedUIForms(const UserData& userData) {
  // Walks a copy of the list, since each close changes the groups. The test skips a form that has
  // gone or left its group before its turn.
  for (UIFormLogic* form : GetAllLoadedUIForms()) {
    if (form && form->m_Group) CloseUIForm(form->m_SerialId, userData);
  }
}

void UIManager::DestroyAllLoadedUIForms() {
  CloseAllLoadedUIForms();
  // The pool releases only instances that are not in use, so the queue must be emptied first.
  // Pending loads are left alone and still open later.
  RecycleClosedForms();
  m_InstancePool.ReleaseAllUnused();
}

void UIManager::RefocusUIForm(UIFormLogic& form, const UserData& userData) {
  UIFormGroup* group = form.m_Group;
  if (!group) throw GameCoreException("Can not find UI form '{0}'.", form.m_SerialId);
  group->PutInFront(form);
  group->Refresh();
  form.Call("OnRefocus", &UIFormLogic::OnRefocus, userData);
}

UIFormLogic* UIManager::GetUIForm(int serialId) const {
  return FindForm(m_UIGroups, [serialId](const UIFormLogic& form) { return form.SerialId() == serialId; });
}

// Several open forms may share an asset name; the first match wins, searching the groups in the
// order they were added.
UIFormLogic* UIManager::GetUIForm(std::string_view assetName) const {
  return FindForm(m_UIGroups,
                  [assetName](const UIFormLogic& form) { return form.UIFormAssetName() == assetName; });
}

bool UIManager::IsLoadingUIForm(std::string_view assetName) const {
  return std::ranges::any_of(m_UIFormsBeingLoaded,
                             [assetName](const auto& entry) { return entry.second == assetName; });
}

std::vector<Handle<UIFormLogic>> UIManager::GetAllLoadedUIForms() const {
  std::vector<Handle<UIFormLogic>> forms;
  for (const UIFormGroup& group : m_UIGroups)
    forms.insert(forms.end(), group.Forms().begin(), group.Forms().end());
  return forms;
}

std::vector<Handle<UIFormLogic>> UIManager::GetUIForms(std::string_view assetName) const {
  std::vector<Handle<UIFormLogic>> forms = GetAllLoadedUIForms();
  std::erase_if(
      forms, [assetName](const UIFormLogic* form) { return !form || form->UIFormAssetName() != assetName; });
  return forms;
}

std::vector<int> UIManager::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> serialIds;
  serialIds.reserve(m_UIFormsBeingLoaded.size());
  for (const auto& [serialId, assetName] : m_UIFormsBeingLoaded) serialIds.push_back(serialId);
  return serialIds;
}

void UIManager::RecycleClosedForms() {
  // The queue is swapped out first, so a form closed by an `OnRecycle` hook waits for the next
  // pass. `Unspawn` comes last, as the instance may be reused from then on.
  for (UIFormLogic* form : std::exchange(m_RecycleQueue, {})) {
    if (!form) continue;
    form->Call("OnRecycle", &UIFormLogic::OnRecycle);
    m_InstancePool.Unspawn(*form);
  }
}

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
  m_InstancePool.Update(realElapseSeconds);
  RecycleClosedForms();
  // An index rather than an iterator, because a group added during an update would invalidate
  // deque iterators.
  for (size_t i = 0; i < m_UIGroups.size(); ++i) m_UIGroups[i].Update(elapseSeconds, realElapseSeconds);
}

void UIManager::Shutdown() {
  // Set first, so that `OnClose` hooks are told of the shutdown and forms they ask for are not
  // opened.
  m_IsShutdown = true;
  CloseAllLoadedUIForms();
  CloseAllLoadingUIForms();
  m_RecycleQueue.clear();
}

}  // namespace orvane
