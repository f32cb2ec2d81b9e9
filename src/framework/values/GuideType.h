#pragma once

namespace orvane {

// The prop that an in-battle tutorial teaches.
enum class GuideType { None, Laser, Meteorite, Ice };

}  // namespace orvane
