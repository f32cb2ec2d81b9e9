#pragma once

#include <exception>

#include "framework/core/UserData.h"
#include "host/scene/Component.h"

namespace orvane {

class UIFormGroup;

// The life of a form as the UI module sees it: initialised once, then opened and closed many times. Overrides
// of the hooks call the base first. What a hook throws is logged and does not stop the module.
class UIFormLogic : public Component {
 public:
  // A new one for every opening.
  int SerialId() const { return m_SerialId; }
  const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
  UIFormGroup* Group() const { return m_Group; }
  int DepthInUIGroup() const { return m_DepthInUIGroup; }
  // Opened by the pop-up queue, which it has not yet handed on.
  bool PopStack() const { return m_PopStack; }

  // From OnOpen until OnClose.
  bool Available() const { return m_Available; }
  bool Visible() const { return m_Visible; }
  void SetVisible(bool visible);

 protected:
  virtual void OnInit(const UserData& userData);
  virtual void OnRecycle() {}
  virtual void OnOpen(const UserData& userData);
  virtual void OnClose(bool isShutdown, const UserData& userData, bool isPopStack);
  virtual void OnPause() { SetVisible(false); }
  virtual void OnResume() { SetVisible(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
  virtual void InternalSetVisible(bool visible) { Node().SetActive(visible); }

 private:
  friend class UIComponent;
  friend class UIFormGroup;
  friend class UIManager;

  template <class Hook, class... Args>
  void Call(std::string_view hookName, Hook hook, const Args&... args) {
    try {
      (this->*hook)(args...);
    } catch (const std::exception& error) {
      ReportHookFailure(hookName, error);
    }
  }
  void ReportHookFailure(std::string_view hookName, const std::exception& error) const;
  void SetCovered(bool covered);
  void SetPaused(bool paused);

  int m_SerialId = 0;
  std::string m_UIFormAssetName;
  UIFormGroup* m_Group = nullptr;
  int m_DepthInUIGroup = 0;
  bool m_PauseCoveredUIForm = false;
  bool m_PopStack = false;
  bool m_Covered = false;
  bool m_Paused = false;
  bool m_Available = false;
  bool m_Visible = false;
  Layer m_OriginalLayer;
};

}  // namespace orvane
