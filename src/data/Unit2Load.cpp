// The load of a data file and the representative values.
#include "shell/Unit2.h"

void TForm2::Button1Click() {}

void TForm2::Button5Click() { StringGrid3->show(); }
