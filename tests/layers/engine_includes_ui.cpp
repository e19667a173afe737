// Not compiled: an engine file that reaches up into the window, which the layer check
// must reject.
#include <string>

#include "morph/channel_set.h"
#include "ui/control_panel.h"
