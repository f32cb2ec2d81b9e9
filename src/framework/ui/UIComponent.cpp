#include "framework/ui/UIComponent.h"

#include "framework/GameEntry.h"
#include "framework/core/GameCoreEntry.h"

namespace orvane {

ORVANE_COMPONENT(UIComponent);

void UIComponent::GroupSetting::DeclareFields(Fields& fields) {
  fields.Required("name", name);
  fields.Required("depth", depth);
}

void UIComponent::DeclareFields(Fields& fields) {
  fields.Required("groups", m_UIGroups);
  fields.Optional("instanceRoot", m_InstanceRoot);
  fields.Optional("instancePool", m_UIManager.InstancePool().GetSettings());
  fields.Optional("enableOpenUIFormSuccessEvent", m_EnableOpenUIFormSuccessEvent);
  fields.Optional("enableCloseUIFormCompleteEvent", m_EnableCloseUIFormCompleteEvent);
}

void UIComponent::OnCreate() {
  GameCoreComponent::OnCreate();
  const auto fire = [](const auto& event) { GameEntry::Event().Fire(event); };
  if (m_EnableOpenUIFormSuccessEvent) m_UIManager.OpenUIFormSuccess.Add(this, fire);
  if (m_EnableCloseUIFormCompleteEvent) m_UIManager.CloseUIFormComplete.Add(this, fire);

  if (!m_InstanceRoot) m_InstanceRoot = SceneObject::Create("UI Form Instances", &Node());
  m_InstanceRoot->SetLayer("UI");
  for (const GroupSetting& group : m_UIGroups) {
    if (!AddUIGroup(group.name, group.depth)) Log::Warning("Add UI group '{0}' failure.", group.name);
  }
}

void UIComponent::OnStart() {
  if (!GameCoreEntry::GetComponent<BaseComponent>()) Log::Fatal("Base component is invalid.");
  if (!GameCoreEntry::GetComponent<EventComponent>()) Log::Fatal("Event component is invalid.");
}

void UIComponent::Shutdown() {
  m_ShowingForms.clear();
  ClearStackWindows();
  m_UIManager.Shutdown();
}

bool UIComponent::AddUIGroup(std::string name, int depth) {
  return m_UIManager.AddUIGroup(std::move(name), depth, *m_InstanceRoot);
}

void UIComponent::OpenUIForm(std::string_view formType, UserData userData, std::string_view uiGroup,
                             bool isPopStack) {
  if (IsFormOpen(formType)) return Log::Warning("panel: {0} is Already opened", formType);
  // Recorded before the form's hooks run, since those may already close it.
  const auto record = [&](int serialId) {
    m_ShowingForms.emplace(formType, serialId);
    if (isPopStack && m_PopStackSerialId == 0) m_PopStackSerialId = serialId;
  };
  m_UIManager.OpenUIForm({.assetName = std::string(formType),
                          .groupName = std::string(uiGroup),
                          .userData = std::move(userData),
                          .isPopStack = isPopStack},
                         record);
}

bool UIComponent::CloseIfShowing(std::string_view formType) {
  const auto showing = m_ShowingForms.find(formType);
  if (showing == m_ShowingForms.end()) return false;
  const int serialId = showing->second;
  m_ShowingForms.erase(showing);
  m_UIManager.CloseUIForm(serialId);
  // A form that was called off while it loaded had no OnClose in which to hand the queue on.
  if (serialId == m_PopStackSerialId) PopStackForm();
  return true;
}

void UIComponent::CloseUIForm(std::string_view formType) {
  if (!CloseIfShowing(formType)) Log::Warning("页面: {0} 没有打开", formType);
}

void UIComponent::CloseUIForm(const UIFormLogic& formLogic) {
  const std::string& formType = formLogic.UIFormAssetName();
  const auto showing = m_ShowingForms.find(formType);
  if (showing == m_ShowingForms.end() || showing->second != formLogic.SerialId()) {
    return Log::Error(fmt::format("CloseUIForm have no {0} for close", formType));
  }
  CloseIfShowing(formType);
}

UIFormLogic* UIComponent::GetUIForm(std::string_view formType) const {
  const auto showing = m_ShowingForms.find(formType);
  if (showing != m_ShowingForms.end()) return m_UIManager.GetUIForm(showing->second);
  Log::Error(fmt::format("页面{0}未加载", formType));
  return nullptr;
}

void UIComponent::CloseAllUIFormsBut(std::string_view formType) {
  const auto showing = m_ShowingForms;
  for (const auto& [type, serialId] : showing) {
    if (type != formType) CloseIfShowing(type);
  }
}

void UIComponent::CloseAllLoadedUIForms(const UserData& userData) {
  // A loading form keeps its record, or it would open and could never be closed.
  std::erase_if(m_ShowingForms,
                [this](const auto& showing) { return !m_UIManager.IsLoadingUIForm(showing.second); });
  m_UIManager.CloseAllLoadedUIForms(userData);
}

void UIComponent::StartPopFirstStackForm() {
  const bool isRunning =
      m_UIManager.HasUIForm(m_PopStackSerialId) || m_UIManager.IsLoadingUIForm(m_PopStackSerialId);
  if (!isRunning) PopStackForm();
}

void UIComponent::PopNextStackWindow(UIFormLogic& form) {
  if (std::exchange(form.m_PopStack, false) && form.SerialId() == m_PopStackSerialId) PopStackForm();
}

void UIComponent::PopStackForm() {
  m_PopStackSerialId = 0;
  if (m_UIFormStack.empty()) return;
  PopUpFormStack entry = std::move(m_UIFormStack.front());
  m_UIFormStack.pop_front();
  OpenUIForm(entry.formType, std::move(entry.userData), entry.uiGroup, true);
}

}  // namespace orvane
