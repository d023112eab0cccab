#pragma once
// The waiting indicator's controller lives with its window family.

#include "popups/WaitingWnd.h"
