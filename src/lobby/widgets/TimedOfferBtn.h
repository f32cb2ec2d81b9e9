#pragma once

#include "host/core/DateTime.h"
#include "host/ui/Text.h"

namespace orvane {

// A button of the home page that counts down its offer's window, and hides while the offer is off.
class TimedOfferBtn : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // Shows the button if its offer is on, and hides it otherwise.
  virtual void Show();
  // Shows a hidden button whose offer has come on since; a showing one hides itself when its offer ends.
  void Follow();

 protected:
  virtual bool IsOn() = 0;
  virtual DateTime EndTime() = 0;
  virtual void OnTick() {}
  // The window has closed while the button showed.
  virtual void OnEnded() = 0;

 private:
  Routine CountDown();

  Handle<Text> remainTimeText;
};

}  // namespace orvane
