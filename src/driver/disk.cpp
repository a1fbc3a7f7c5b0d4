/*
 * Sends file access to the Disk installed by use_disk, or to real_disk() when none is.
 */
#include "driver/disk.h"

namespace ruz {

namespace {
Disk* installed = nullptr;
}  // namespace

Disk& disk() { return installed ? *installed : real_disk(); }

Disk* use_disk(Disk* d) {
    Disk* previous = installed;
    installed = d;
    return previous;
}

}  // namespace ruz
