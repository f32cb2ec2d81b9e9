#pragma once

#include <functional>

#include "framework/GameEntry.h"
#include "framework/ui/UIFormLogic.h"
#include "host/tween/Tween.h"
#include "host/ui/Button.h"

namespace orvane {

// The base of every screen: it fills its group's canvas, sorts itself by depth, gives its buttons their
// click, and zooms `content` in and out. Wire buttons in OnInit, set up in OnOpen and undo that in OnClose.
class GuiForm : public UIFormLogic {
 public:
  static constexpr int kDepthFactor = 100;

  void DeclareFields(Fields& fields) override;

  // Plays the close animation, runs `afterClose` and closes. From the call on the form takes no input, and
  // calling again does nothing. An override tests `IsClosing` before doing anything that must happen once.
  virtual void Close() { Close(nullptr); }
  void Close(std::function<void()> afterClose);
  bool IsClosing() const { return m_IsClosing; }

  int OriginalDepth() const { return m_OriginalDepth; }
  int Depth() const { return m_CachedCanvas->SortingOrder(); }

  // The sound and vibration of a button. OnInit gives them to the buttons that are active at that moment.
  static void PlayClickFeedback();

 protected:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  virtual void OpenAnim();
  virtual Task<> CloseAnim();
  virtual void PlayOpenSound() {}

  // For open and close animations: these end the fade, or the movement, of the animation before.
  CanvasGroup* ContentGroup() const { return content->GetOrAdd<CanvasGroup>(); }
  Tween FadeContent(float alpha, float seconds);
  Tween MoveContent(Tween motion);

  Handle<SceneObject> content;  // Optional: without it there are no animations.
  Task<> m_OpenAnimTask;        // Ends with the opening zoom.

 private:
  Task<> RunClose(std::function<void()> afterClose);
  void SetClosing(bool closing);

  Handle<Canvas> m_CachedCanvas;
  int m_OriginalDepth = 0;
  bool m_IsClosing = false;
  Tween m_Fade;
  Tween m_Motion;
};

}  // namespace orvane
