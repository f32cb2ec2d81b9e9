/*
 * Binds the amount's object and its text, both of them required fields.
 */
#include "lobby/collect/CollectAimIcon.h"

namespace orvane {

ORVANE_COMPONENT(CollectAimIcon);

void CollectAimIcon::DeclareFields(Fields& fields) {
  fields.Required("amountObj", amountObj);
  fields.Required("amountText", amountText);
}

}  // namespace orvane
