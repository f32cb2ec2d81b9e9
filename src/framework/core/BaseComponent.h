#pragma once

#include "framework/core/GameCoreComponent.h"

namespace orvane {

// Applies the run settings, drives the other components each frame and shuts them down at the end.
class BaseComponent : public GameCoreComponent {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLowMemory() override;
  void OnQuit() override;
  void OnDestroy() override;

  bool m_EditorResourceMode = true;
  int m_FrameRate = 30;
  float m_GameSpeed = 1;
  bool m_RunInBackground = true;
  bool m_NeverSleep = true;
};

}  // namespace orvane
