// The frequency table: build, cell drawing and copy.
#include "shell/Unit2.h"

void TForm2::Button2Click() {}

void TForm2::StringGrid2DrawCell(platform::QtCanvas &, int, int, const QRect &) {}

void TForm2::N13Click() {}
