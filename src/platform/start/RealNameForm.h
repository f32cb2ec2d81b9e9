#pragma once

#include "framework/ui/PopUpBase.h"
#include "host/ui/InputField.h"
#include "platform/start/Identity.h"

namespace orvane {

struct HttpRequest;

// Has a verification service confirm that the player is who they say, and of age.
class RealNameForm : public PopUpBase {
 public:
  static void SetOnRealNameSuccessCallback(Callback<> callback);

  void DeclareFields(Fields& fields) override;

  Task<> StartConformFree(Identity person);
  // The signed check on the game's own server.
  Task<> StartConformPay(Identity person);

 private:
  using ReplyHandler = void (RealNameForm::*)(const Identity&, const std::string& body);

  void OnInit(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;

  void OnClickConformBtn();
  Task<> Check(Identity person, HttpRequest request, ReplyHandler onReply);
  void OnFreeReply(const Identity& person, const std::string& body);
  void OnPayReply(const Identity& person, const std::string& body);
  void OnVerified(int age);

  Handle<InputField> nameBar;
  Handle<InputField> numberBar;
  Handle<Button> conformBtn;
};

}  // namespace orvane
