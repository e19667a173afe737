// Not compiled: an engine file that reaches into the widget model, which the layer
// check must reject.
#include "shell/host_api.h"
#include "widgets/slider.h"
