#pragma once

// Loads the wing picture (with the file dialog and/or as a new picture of the history).
void BildLaden(bool MitDialog, bool NeuesBild);
