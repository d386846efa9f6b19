#pragma once

// Draws one record page into the main window's preview picture: 2 page 2, else page 1.
void ProtokollVorschau(int Seite);
