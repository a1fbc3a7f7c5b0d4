#include "app/run.h"
#include "lsp/server.h"
#include "report/report.h"
