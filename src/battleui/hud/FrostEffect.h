#pragma once

#include "host/draw/Particles.h"
#include "host/ui/Canvas.h"

namespace orvane {

// Snow and rime on the screen while the ice prop holds the chains. Like the ice, it outlasts a pause.
class FrostEffect final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Play(float seconds);
  void Stop();

 private:
  void OnDisable() override;
  void OnFrame() override;

  Handle<Particles> snow;
  Handle<CanvasGroup> rime;
  float m_SecondsLeft = 0;
};

}  // namespace orvane
