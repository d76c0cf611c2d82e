// Text that reaches up into the web layer: the folder check must refuse it.
#pragma once

#include "web/fetch.h"
