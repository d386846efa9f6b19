#pragma once

// Body characteristics entry: empties the bee list's count boxes.
void MerkmaleLoeschen();
