#include "model/rules.h"

#include "base/diag.h"
#include "reader/fields.h"
  #  include "generate/output.h"
#include "near.h"
