#pragma once

#include "host/content/Template.h"
#include "lobby/rewards/AwardItem.h"
#include "playerdata/awards/Awards.h"

namespace orvane {

// Shows a reward as one item for each entry. A layout on the same object places them.
class AwardList : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // In place of what it showed before.
  void Show(const Awards& awards);
  const std::vector<Handle<AwardItem>>& Items() const { return m_Items; }

 private:
  AssetRef<Template> itemTemplate;
  std::vector<Handle<AwardItem>> m_Items;
};

}  // namespace orvane
