#pragma once

#include "config/rows/TuningRows.h"
#include "host/content/Template.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// One prize and its chance.
class PrizeOddsItem : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void Init(const PrizeDrawData& prize, int totalWeight);

 private:
  Handle<Image> iconImage;
  Handle<Text> nameText;
  Handle<Text> oddsText;
};

// The draw's odds, worked out from the table that the draw uses.
class PrizeDrawProbabilityForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;

  Handle<SceneObject> rowRoot;
  AssetRef<Template> rowTemplate;
};

}  // namespace orvane
