#pragma once
// Names and sizes every part of the program takes for granted.
#include "vorn/build_config.h"

namespace vorn {

inline constexpr const char* APP_NAME = "Vorn Downloader";
// The identity desktops know the program by: its desktop file's name and the taskbar's grouping.
inline constexpr const char* APP_ID = "VornApps.VevaRoziduraro";
// One source for the version: the project version in CMake, also listed by the update check.
inline constexpr const char* APP_VERSION = build::VERSION;
inline constexpr int WIN_W = 720;
inline constexpr int FRAME_W = 400;
inline constexpr int FRAME_H = 225;

} // namespace vorn
