// Allowed: the toolbox stands on classlib and Qt.
#include <QImage>

#include "classlib/form.h"
