#pragma once

// The first-run dialog, shown modally on a fresh installation.
void StartDialogZeigen();
