#pragma once

#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// Asks for a store rating after a won level.
class CommentForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  Routine HoldBackCloseButton();
  void CommentBtnOnClick();

  Handle<Button> commentBtn;
};

}  // namespace orvane
