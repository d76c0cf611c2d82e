// The web layer over Text.
#pragma once

#include "text/text.h"
