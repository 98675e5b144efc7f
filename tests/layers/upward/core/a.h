#pragma once

#include "core/b.h"
#include "sheet/b.h"
