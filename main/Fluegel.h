#pragma once

// Evaluates the measured wing: appends its CIZeile and HIDVZeile to the wing lists.
void FluegelAuswerten();
