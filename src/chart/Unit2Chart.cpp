// The chart command, repainting, chart copies and printing.
#include "shell/Unit2.h"

void TForm2::Button3Click() {}

void TForm2::PaintBox1Paint() {}

void TForm2::N7Click() {}

void TForm2::Button7Click() {}

void TForm2::N6Click() {}

void TForm2::N12Click() {}
