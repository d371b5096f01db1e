#include "edit/SaverNames.h"
