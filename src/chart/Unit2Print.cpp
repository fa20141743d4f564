// Printing: the whole main window, or the table beside the last chart.
#include "shell/Unit2.h"

void TForm2::N6Click() {}

void TForm2::N12Click() {}
