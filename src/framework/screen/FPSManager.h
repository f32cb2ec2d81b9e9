#pragma once

#include "host/tasks/Task.h"
#include "host/ui/Text.h"

namespace orvane {

// Shows the frame rate, and lowers the render quality while it is poor.
class FPSManager : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStart() override { ShowFrameRate(); }
  Routine ShowFrameRate();
  Routine QualitySetting();

  Handle<Text> fpsText;
};

}  // namespace orvane
