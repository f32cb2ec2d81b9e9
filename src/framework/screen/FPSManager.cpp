/*
 * Runs two endless routines: one rewrites the frame rate text every tenth of a second, the other
 * switches between quality levels 0 and 1.
 */
#include "framework/screen/FPSManager.h"

#include <fmt/core.h>

#include "host/core/Time.h"
#include "host/engine/Application.h"

namespace orvane {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kPoorFrameRate = 40;

}  // namespace

ORVANE_COMPONENT(FPSManager);

void FPSManager::DeclareFields(Fields& fields) { fields.Required("fpsText", fpsText); }

Routine FPSManager::ShowFrameRate() {
  co_await EndOfFrame();
  QualitySetting();
  Application::SetTargetFrameRate(kTargetFrameRate);
  while (true) {
    co_await Seconds(0.1f);
    fpsText->SetText(fmt::format("{:.0f}   {}", 1 / Time::SmoothDeltaTime(), Application::TargetFrameRate()));
  }
}

Routine FPSManager::QualitySetting() {
  while (true) {
    co_await Seconds(3);
    // Judged by a single frame: one of 0.03 s is about 33 per second and gives 0, one of 0.02 s is
    // 50 and gives 1.
    const int level = 1 / Time::UnscaledDeltaTime() < kPoorFrameRate ? 0 : 1;
    if (level == Application::QualityLevel()) continue;
    co_await Seconds(0.5f);
    Application::SetQualityLevel(level);
  }
}

}  // namespace orvane
