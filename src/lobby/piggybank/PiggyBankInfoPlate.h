#pragma once

#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "lobby/widgets/InfoPlate.h"

namespace orvane {

// One step of the piggy bank's explanation. It is invisible from when it is enabled until it has played.
class PiggyBankGuideItemBase : public Component {
 public:
  virtual Routine Anim() = 0;
};

// A picture and its caption.
class PiggyBankGuideItem : public PiggyBankGuideItemBase {
 public:
  void DeclareFields(Fields& fields) override;
  Routine Anim() override;

 private:
  void OnCreate() override { m_OriNameTextPos = nameText->Node().AnchoredPosition(); }
  void OnEnable() override;

  Handle<Image> iconImage;
  Handle<Text> nameText;
  Vec2 m_OriNameTextPos;
};

// The arrow to the next step.
class PiggyBankArrowAnim : public PiggyBankGuideItemBase {
 public:
  void DeclareFields(Fields& fields) override;
  Routine Anim() override;

 private:
  void OnEnable() override { arrowImage->SetFillAmount(0); }

  Handle<Image> arrowImage;
};

// Explains the piggy bank step by step.
class PiggyBankInfoPlate : public InfoPlate {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  Routine Explain() override;

  std::vector<Handle<PiggyBankGuideItemBase>> guiIteList;
};

}  // namespace orvane
