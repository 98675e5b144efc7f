#pragma once

#include "rodbox/b.h"
