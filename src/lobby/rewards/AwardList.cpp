/*
 * Rebuilds its children from a template, one for each entry of the reward.
 */
#include "lobby/rewards/AwardList.h"

namespace orvane {

ORVANE_COMPONENT(AwardList);

void AwardList::DeclareFields(Fields& fields) { fields.Required("itemTemplate", itemTemplate); }

void AwardList::Show(const Awards& awards) {
  Node().DestroyChildren();
  // Cleared together with the children, so Items() doesn't hand out destroyed ones. An empty
  // reward therefore leaves an empty list.
  m_Items.clear();
  for (const auto& [type, amount] : awards) {
    m_Items.emplace_back(itemTemplate->Instantiate<AwardItem>(&Node()))->Init(type, amount);
  }
}

}  // namespace orvane
