#include "dialogs/DialogArt.h"

// Until the picture library is linked in, no picture is known.
QPixmap ArtImage(int) { return {}; }
QPixmap ArtImage(const QString&) { return {}; }
QIcon ArtAppIcon() { return {}; }
