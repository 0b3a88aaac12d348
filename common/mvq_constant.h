// Screen-saver modes and their switches.
#pragma once
#include <cstdint>

enum TSaverMode : uint8_t { smNone, smConfigure, smShow, smPassword, smPreview };

inline constexpr const char* SaverSwitches[5] = {"", "/C", "/S", "/A", "/P"};
