// Ground that leans on the model.
#pragma once
#include <string>
#include "base/disk.h"
#include "model/model.h"
