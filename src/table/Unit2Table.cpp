// The frequency table: build, cell drawing and copy.
#include "shell/Unit2.h"
#include "shell/Unit6.h"
#include "table/FormTable.h"
#include "table/core/FrequencyTable.h"

void TForm2::Button2Click() {
    FormTableInputs in(*this, *Form6);
    GridTableOutput out(*StringGrid2);
    table::BuildFrequencyTable(in, out);
}

void TForm2::StringGrid2DrawCell(platform::QtCanvas &, int, int, const QRect &) {}

void TForm2::N13Click() {}
