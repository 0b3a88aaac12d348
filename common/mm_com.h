// Sound play.
#pragma once
#include <string>

// Starts playing the wave file and returns at once; a missing file plays the default sound.
void PlaySoundFile(const std::string& fileName);
