#pragma once

#include "playerdata/records/LocalData.h"

namespace orvane {

// Consent to the user agreement and the privacy policy.
class LocalUserPrivacyData : public LocalData<LocalUserPrivacyData> {
 public:
  bool IsAgree() const { return m_IsAgree; }
  void SetIsAgree(bool value) { Store(m_IsAgree, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalUserPrivacyData");
  static void DescribeFields(auto&& field) { field("m_isAgree", &LocalUserPrivacyData::m_IsAgree); }

 private:
  bool m_IsAgree = false;
};

}  // namespace orvane
