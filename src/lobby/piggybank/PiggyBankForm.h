#pragma once

#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "lobby/widgets/ClosableForm.h"
#include "lobby/widgets/InfoPlate.h"

namespace orvane {

// Offers the piggy bank once it has reached its middle mark. Any user data opens it as the last chance.
class PiggyBankForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;
  void Close() override;

 private:
  enum Look { kLow, kBuyable, kFull };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void ShowBank();
  Routine ShowBubble();
  void GoToGame();
  void Buy();

  Handle<Button> infoBtn;
  Handle<Text> remainTimeText;
  std::vector<Handle<SceneObject>> animObjList;  // By Look.
  Handle<SceneObject> bubbleObj;
  Handle<Text> curCoinText;
  std::vector<Handle<Text>> progressCoinTextList;
  Handle<Image> progressImage;
  Handle<Button> commonBtn;
  Handle<Text> priceText;
  Handle<SceneObject> btnDesPlate;
  Handle<SceneObject> goToImage;
  Handle<SceneObject> lastChanceObj;
  Handle<InfoPlate> infoPlate;
  bool m_IsLast = false;
};

// Asks once more before the last chance goes.
class PiggyBankTipForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClickBuyBtn();

  Handle<Button> buyBtn;
  Handle<Text> coinText;
  Handle<Text> priceText;
};

}  // namespace orvane
