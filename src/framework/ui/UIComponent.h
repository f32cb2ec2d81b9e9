#pragma once

#include "framework/core/GameCoreComponent.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"

namespace orvane {

// Forms by class, at most one of each at a time, and the queue that shows pop-ups one after another. A form's
// template is named after its class, and a forward declaration is enough for all but `GetUIForm`.
//
//   GameEntry::UI().OpenUIForm<LevelEndForm>(LevelEndFormArgs{.IsPass = true}, UIGroup::Main);
class UIComponent : public GameCoreComponent {
 public:
  template <class T>
  void OpenUIForm(UserData userData = {}, std::string_view uiGroup = UIGroup::Base, bool isPopStack = false) {
    OpenUIForm(TypeName<T>(), std::move(userData), uiGroup, isPopStack);
  }
  // At once, without the form's close animation.
  template <class T>
  void CloseUIForm() {
    CloseUIForm(TypeName<T>());
  }
  // True from the request on, so also while the form loads.
  template <class T>
  bool IsFormOpen() const {
    return IsFormOpen(TypeName<T>());
  }
  // Null while the form loads; null and an error line when it is not showing.
  template <class T>
  T* GetUIForm() const {
    return dynamic_cast<T*>(GetUIForm(TypeName<T>()));
  }
  template <class T>
  void CloseAllUIFormsBut() {
    CloseAllUIFormsBut(TypeName<T>());
  }
  // Forms that are still loading go on to open.
  void CloseAllLoadedUIForms(const UserData& userData = {});
  void CloseUIForm(const UIFormLogic& formLogic);

  void OpenUIForm(std::string_view formType, UserData userData, std::string_view uiGroup,
                  bool isPopStack = false);
  void CloseUIForm(std::string_view formType);
  bool IsFormOpen(std::string_view formType) const { return m_ShowingForms.contains(formType); }
  UIFormLogic* GetUIForm(std::string_view formType) const;

  // The pop-up queue. Pushing shows nothing: `StartPopFirstStackForm` starts a run, in which each form's
  // close opens the next.
  template <class T>
  void PushFormToStack(std::string_view uiGroup, UserData userData = {}) {
    m_UIFormStack.push_back({TypeName<T>(), std::string(uiGroup), std::move(userData)});
  }
  template <class T>
  void PushFormToStackFirst(std::string_view uiGroup, UserData userData = {}) {
    m_UIFormStack.push_front({TypeName<T>(), std::string(uiGroup), std::move(userData)});
  }
  template <class T>
  void PushAndPopStackWindow(std::string_view uiGroup, UserData userData = {}) {
    PushFormToStackFirst<T>(uiGroup, std::move(userData));
    StartPopFirstStackForm();
  }
  void StartPopFirstStackForm();
  void PopNextStackWindow(UIFormLogic& form);
  void ClearStackWindows() { m_UIFormStack.clear(); }

  bool AddUIGroup(std::string name, int depth = 0);
  UIFormGroup* GetUIGroup(std::string_view name) { return m_UIManager.GetUIGroup(name); }
  // Forms by serial id. What is opened or closed there is not recorded here.
  UIManager& Manager() { return m_UIManager; }

  void DeclareFields(Fields& fields) override;
  void Update(float elapseSeconds, float realElapseSeconds) override {
    m_UIManager.Update(elapseSeconds, realElapseSeconds);
  }
  void Shutdown() override;

 private:
  struct GroupSetting {
    std::string name;
    int depth = 0;

    void DeclareFields(Fields& fields);
  };

  struct PopUpFormStack {
    std::string_view formType;
    std::string uiGroup;
    UserData userData;
  };

  void OnCreate() override;
  void OnStart() override;
  bool CloseIfShowing(std::string_view formType);
  void CloseAllUIFormsBut(std::string_view formType);
  void PopStackForm();

  UIManager m_UIManager;
  std::map<std::string, int, std::less<>> m_ShowingForms;  // Serial ids by class.
  std::deque<PopUpFormStack> m_UIFormStack;
  int m_PopStackSerialId = 0;  // The form that the running queue waits for; 0 while it is idle.

  bool m_EnableOpenUIFormSuccessEvent = true;
  bool m_EnableCloseUIFormCompleteEvent = true;
  Handle<SceneObject> m_InstanceRoot;
  std::vector<GroupSetting> m_UIGroups;
};

}  // namespace orvane
