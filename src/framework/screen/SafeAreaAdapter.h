#pragma once

#include <array>

#include "host/scene/Component.h"

namespace orvane {

// Keeps a full-screen panel within the screen's safe area.
class SafeAreaAdapter : public Component {
 public:
  // The device whose notch the editor shows.
  enum class SimDevice { None, iPhoneX };

  void DeclareFields(Fields& fields) override;

  void Refresh();
  // In screen pixels.
  Rect GetSafeArea() const;
  void ApplySafeArea(const Rect& area);

 private:
  void OnCreate() override;
  void OnFrame() override;

  SimDevice m_Sim = SimDevice::iPhoneX;
  Rect m_LastSafeArea;
};

constexpr auto FieldNames(SafeAreaAdapter::SimDevice) {
  return std::to_array<std::string_view>({"None", "iPhoneX"});
}

}  // namespace orvane
