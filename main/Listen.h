#pragma once

// Edit menu of the wing lists.
void men_Bearbeiten_Click(int Nr);
// Runs when the Edit menu opens: captions and states of its items.
void men_Bearbeiten_Oeffnen();
