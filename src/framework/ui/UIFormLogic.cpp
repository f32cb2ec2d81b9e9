#include "framework/ui/UIFormLogic.h"

#include "framework/log/Log.h"
#include "host/core/Console.h"

namespace orvane {

void UIFormLogic::SetVisible(bool visible) {
  if (!m_Available) return Log::Warning("UI form '{0}' is not available.", Node().Name());
  if (std::exchange(m_Visible, visible) != visible) InternalSetVisible(visible);
}

void UIFormLogic::OnInit(const UserData&) { m_OriginalLayer = Node().GetLayer(); }

void UIFormLogic::OnOpen(const UserData&) {
  m_Available = true;
  SetVisible(true);
}

void UIFormLogic::OnClose(bool, const UserData&, bool) {
  Node().SetLayerRecursively(m_OriginalLayer);
  SetVisible(false);
  m_Available = false;
}

void UIFormLogic::SetCovered(bool covered) {
  if (std::exchange(m_Covered, covered) == covered) return;
  covered ? Call("OnCover", &UIFormLogic::OnCover) : Call("OnReveal", &UIFormLogic::OnReveal);
}

void UIFormLogic::SetPaused(bool paused) {
  if (std::exchange(m_Paused, paused) == paused) return;
  paused ? Call("OnPause", &UIFormLogic::OnPause) : Call("OnResume", &UIFormLogic::OnResume);
}

void UIFormLogic::ReportHookFailure(std::string_view hookName, const std::exception& error) const {
  Log::Error("UI form '[{0}]{1}' {2} with exception '{3}'.", m_SerialId, m_UIFormAssetName, hookName,
             error.what());
  // Also counted, so that a scripted run fails on it.
  Console::ReportUnhandled(m_UIFormAssetName, std::current_exception());
}

}  // namespace orvane
