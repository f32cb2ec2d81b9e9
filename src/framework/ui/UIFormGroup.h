#pragma once

#include "framework/ui/UIFormLogic.h"

namespace orvane {

class Canvas;

// One layer of forms with a screen canvas of its own. The newest form is in front and covers the others.
class UIFormGroup {
 public:
  static constexpr int kDepthFactor = 1000;

  UIFormGroup(std::string name, int depth, SceneObject& instanceRoot);

  const std::string& Name() const { return m_Name; }
  int Depth() const { return m_Depth; }
  void SetDepth(int depth);
  bool IsPaused() const { return m_Pause; }
  void SetPaused(bool pause);

  // The parent of the group's forms; its rect covers the screen in design pixels.
  Canvas& GetCachedCanvas() const;

  // The newest first.
  const std::vector<Handle<UIFormLogic>>& Forms() const { return m_Forms; }
  int UIFormCount() const { return static_cast<int>(m_Forms.size()); }
  UIFormLogic* CurrentUIForm() const { return m_Forms.empty() ? nullptr : m_Forms.front().Get(); }

 private:
  friend class UIManager;

  void PutInFront(UIFormLogic& form);
  void Remove(UIFormLogic& form);
  void Refresh();
  void Update(float elapseSeconds, float realElapseSeconds);

  std::string m_Name;
  int m_Depth = 0;
  bool m_Pause = false;
  Handle<Canvas> m_Canvas;
  std::vector<Handle<UIFormLogic>> m_Forms;
  std::vector<Handle<UIFormLogic>> m_Updating;  // A copy, since an update may open and close forms.
};

}  // namespace orvane
