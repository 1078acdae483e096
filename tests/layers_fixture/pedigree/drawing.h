// Against the order: a higher folder and Qt from a program folder; the toolbox is below.
#include <QImage>

#include "app/shared_data.h"
#include "toolbox/drawing.h"
