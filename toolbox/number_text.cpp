// Numbers to text and back.
#include "toolbox/number_text.h"
