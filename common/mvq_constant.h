// Screen-saver switches and the texts of the screen-saver start.
#pragma once
#include <cstdint>

enum TSaverMode : uint8_t { smNone, smConfigure, smShow, smPassword, smPreview };

inline constexpr const char* SaverSwitches[5] = {"", "/C", "/S", "/A", "/P"};

inline constexpr const char SErrorInStarting[] = "Error in starting: '";
