// Against the order: classlib from a program folder; the folders below are allowed.
#include "classlib/form.h"
#include "pedigree/drawing.h"
