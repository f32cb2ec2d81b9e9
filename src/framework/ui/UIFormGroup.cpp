#include "framework/ui/UIFormGroup.h"

#include <fmt/core.h>

#include "framework/screen/OrvaneGraphicRaycaster.h"
#include "host/ui/Canvas.h"

namespace orvane {

UIFormGroup::UIFormGroup(std::string name, int depth, SceneObject& instanceRoot) : m_Name(std::move(name)) {
  SceneObject* node = SceneObject::Create(fmt::format("UI Group - {0}", m_Name), &instanceRoot);
  node->SetLayer("UI");
  m_Canvas = node->Add<ScreenCanvas>();
  node->Add<OrvaneGraphicRaycaster>();
  SetDepth(depth);
}

Canvas& UIFormGroup::GetCachedCanvas() const { return *m_Canvas; }

void UIFormGroup::SetDepth(int depth) {
  m_Depth = depth;
  m_Canvas->SetSortingOrder(depth * kDepthFactor);
  Refresh();
}

void UIFormGroup::SetPaused(bool pause) {
  m_Pause = pause;
  Refresh();
}

void UIFormGroup::PutInFront(UIFormLogic& form) {
  std::erase(m_Forms, &form);
  m_Forms.emplace(m_Forms.begin(), &form);
  form.m_Group = this;
}

void UIFormGroup::Remove(UIFormLogic& form) {
  std::erase(m_Forms, &form);
  form.m_Group = nullptr;
  form.SetCovered(true);
  form.SetPaused(true);
}

void UIFormGroup::Refresh() {
  std::erase_if(m_Forms, [](const UIFormLogic* form) { return !form; });
  bool pause = m_Pause;
  bool cover = false;
  int depth = UIFormCount();
  const auto forms = m_Forms;
  for (UIFormLogic* form : forms) {
    form->m_DepthInUIGroup = depth--;
    form->Call("OnDepthChanged", &UIFormLogic::OnDepthChanged, m_Depth, form->m_DepthInUIGroup);
    // A hook that opens or closes a form has already caused a newer refresh.
    if (forms != m_Forms) return;
    if (pause) {
      form->SetCovered(true);
      form->SetPaused(true);
    } else {
      form->SetPaused(false);
      form->SetCovered(std::exchange(cover, true));
      pause = form->m_PauseCoveredUIForm;
    }
    if (forms != m_Forms) return;
  }
}

void UIFormGroup::Update(float elapseSeconds, float realElapseSeconds) {
  m_Updating = m_Forms;
  for (UIFormLogic* form : m_Updating) {
    if (!form || form->m_Group != this) continue;
    if (form->m_Paused) break;
    form->Call("OnUpdate", &UIFormLogic::OnUpdate, elapseSeconds, realElapseSeconds);
  }
}

}  // namespace orvane
