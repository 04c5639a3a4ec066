#include "rules/GenerateHelper.h"
