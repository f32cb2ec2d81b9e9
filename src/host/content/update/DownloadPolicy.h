#pragma once

#include <cstdint>

namespace orvane {

// How an update is fetched at the title: the loader's defaults and the package's own requests share these.
namespace DownloadPolicy {

inline constexpr int kFilesAtOnce = 10;
inline constexpr int kFurtherTries = 3;  // For each file, after its first.
// A reply ends after so long without a byte, or below the floor speed for as long: a trickle would keep the
// game at its title for days.
inline constexpr float kStallSeconds = 15;
inline constexpr std::int64_t kFloorBytesPerSecond = 256;
// The whole wait at the title, after which the game starts as offline.
inline constexpr float kUpdateWaitSeconds = 180;
// For the version file, and for a stall of the manifest.
inline constexpr float kRequestSeconds = 5;
inline constexpr int kManifestTries = 3;

}  // namespace DownloadPolicy
}  // namespace orvane
