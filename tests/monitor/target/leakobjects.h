// Second unit of the monitor's test program: objects, and blocks asked for through a caller.
#pragma once
#include "object.h"

class TLeakedThing : public TObject {
public:
  int Value = 7;
};

TObject* LeakThing();
void* LeakThroughCaller();
void Overrun(bool throughDelete);
