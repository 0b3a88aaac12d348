#include <gtest/gtest.h>
#include "intlist.h"
