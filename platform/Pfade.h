#pragma once
#include <QString>

// Where the program finds and keeps its files on Linux.
namespace Pfade {
// Folder of the executable: shipped read-only files (Backup.ini, help files).
QString programmOrdner();
// $XDG_CONFIG_HOME/Moravo (default ~/.config/Moravo): settings file and registry store. Not created here.
QString einstellungsOrdner();
// Full path of the settings file "Moravo.ini" in the settings folder.
QString einstellungsDatei();
// $XDG_RUNTIME_DIR, else the temporary folder: where the single-instance lock lives.
QString sperrOrdner();
// The user's home folder ($HOME).
QString heimOrdner();
// $HOME/Wabenhof: the default folder of results files (not created here).
QString wabenhofOrdner();

// Tests point the program folder elsewhere; an empty text goes back to the executable's folder.
void setzeProgrammOrdner(const QString& ordner);
}
