#include "engine/loop/testing/TestEngine.h"
