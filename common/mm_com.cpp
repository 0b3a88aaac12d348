#include "mm_com.h"
#include <windows.h>
#include <mmsystem.h>

void PlaySoundFile(const std::string& fileName) { sndPlaySoundA(fileName.c_str(), SND_ASYNC); }
