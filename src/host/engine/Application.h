#pragma once

#include "host/core/Service.h"

namespace orvane {

// How the program was started, and what the game may ask of the main loop.
class Application : public Service<Application> {
 public:
  explicit Application(bool isEditor) : m_IsEditor(isEditor) {}

  // The authoring editor is also the only development build.
  static bool IsEditor() { return Get().m_IsEditor; }
  static bool IsDevelopment() { return IsEditor(); }

  // The main loop ends after this frame.
  static void Quit() { Get().m_IsQuitting = true; }
  static bool IsQuitting() { return Get().m_IsQuitting; }

  static bool HasFocus() { return Get().m_HasFocus; }
  // The window is minimised or hidden: no frame runs and nothing is heard.
  static bool IsSuspended() { return Get().m_IsSuspended; }
  // When off, the game stands still while the window has no focus.
  static bool RunsInBackground() { return Get().m_RunsInBackground; }
  static void SetRunsInBackground(bool runs) { Get().m_RunsInBackground = runs; }
  static bool NeverSleeps() { return Get().m_NeverSleeps; }
  static void SetNeverSleeps(bool never) { Get().m_NeverSleeps = never; }

  // The loop never runs faster than 60 frames a second, because some speeds are per frame.
  static int TargetFrameRate() { return Get().m_TargetFrameRate; }
  static void SetTargetFrameRate(int rate) { Get().m_TargetFrameRate = rate; }
  // 0 is low, which halves the particles; 1 is high.
  static int QualityLevel() { return Get().m_QualityLevel; }
  static void SetQualityLevel(int level) { Get().m_QualityLevel = level; }

 private:
  friend class Engine;

  bool m_IsEditor;
  bool m_IsQuitting = false;
  bool m_HasFocus = true;
  bool m_IsSuspended = false;
  bool m_RunsInBackground = true;
  bool m_NeverSleeps = true;
  int m_TargetFrameRate = 60;
  int m_QualityLevel = 1;
};

}  // namespace orvane
