// The clock and the waits of the device layer, on the host's monotonic clock.
#include "devices/graphics_device.h"
#include "platform/host.h"

long long clock_centiseconds() { return host().clock_centiseconds(); }

void wait_centiseconds(long long n) { host().wait_centiseconds(n); }
