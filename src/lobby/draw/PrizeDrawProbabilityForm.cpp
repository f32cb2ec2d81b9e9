/*
 * Lists the draw's prizes with their chances, one row for each table entry, built once when the
 * form is created. A chance is the prize's weight over the sum of the table's weights. It matches
 * the draw as long as the ring has one slot for each entry, because the draw sums over its slots.
 */
#include "lobby/draw/PrizeDrawProbabilityForm.h"

#include "config/GlobalDataTable.h"
#include "framework/resource/EnumToResUtil.h"
#include "lobby/widgets/Numbers.h"
#include "lobby/widgets/Pictures.h"

namespace orvane {

ORVANE_COMPONENT(PrizeOddsItem);
ORVANE_COMPONENT(PrizeDrawProbabilityForm);

void PrizeOddsItem::DeclareFields(Fields& fields) {
  fields.Required("iconImage", iconImage);
  fields.Required("nameText", nameText);
  fields.Required("oddsText", oddsText);
}

void PrizeOddsItem::Init(const PrizeDrawData& prize, int totalWeight) {
  ShowPropIcon(iconImage, prize.Type);
  const std::string_view name = EnumToResUtil::GetPropName(prize.Type);
  // Unlimited energy is named with its minutes, other prizes with a multiplier.
  nameText->SetText(prize.Type == PropType::UnLimitEnergy ? fmt::format("{} {}分钟", name, prize.Amount)
                                                          : fmt::format("{} ×{}", name, prize.Amount));
  // A weight of 15 in a total of 400 reads 3.75%.
  oddsText->SetText(fmt::format("{:.2f}%", 100 * ShareOf(prize.Weight, totalWeight)));
}

void PrizeDrawProbabilityForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("rowRoot", rowRoot);
  fields.Required("rowTemplate", rowTemplate);
}

void PrizeDrawProbabilityForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  const std::vector<PrizeDrawData>& prizes = GlobalDataTable::Numbers().LobbyPrizeDrawData;
  int totalWeight = 0;
  // The sum must be complete before the first row is made, hence two passes.
  for (const PrizeDrawData& prize : prizes) totalWeight += prize.Weight;
  for (const PrizeDrawData& prize : prizes)
    rowTemplate->Instantiate<PrizeOddsItem>(rowRoot)->Init(prize, totalWeight);
}

}  // namespace orvane
