#include "platform/vb/VbError.h"
