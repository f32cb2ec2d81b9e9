#pragma once

#include <string>

#include "host/ui/Image.h"

namespace orvane {

// Shows by its icon which kind of pack the shop has on sale.
class PackGiftBtn : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnShow();

 private:
  void OnEnable() override { OnShow(); }

  Handle<Image> iconImage;
  std::string m_Icon;
};

}  // namespace orvane
