// The chart command and the repainting of the chart area.
#include "shell/Unit2.h"

void TForm2::Button3Click() {}

void TForm2::PaintBox1Paint() {}
