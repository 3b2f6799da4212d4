// What every Edit command refreshes once it has changed the design.
#pragma once

// The derived transom data and outline, then the tanks' capacities, in that order.
void refresh_edited_design();
