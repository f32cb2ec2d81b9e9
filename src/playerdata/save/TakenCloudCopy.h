#pragma once

#include <string>

namespace orvane::TakenCloudCopy {

// The stamp of the cloud copy that was taken last, which cannot win again since the cloud never hears of
// later local play; empty when none was. It is kept in a small file of the save folder, committed and checked
// with the save, rather than among the preferences, which a platform may clear.
std::string Stamp();
// Called in the frame that writes the taken copy locally for the first time, so that both land together.
void Remember(const std::string& stamp);

}  // namespace orvane::TakenCloudCopy
