#pragma once
// The date a run prints, for the reader by geometry: a date run's date, or
// a day written with its ordinal ('12th Feb', '1st March 2022'), read once
// the ordinal's letters are dropped. 0 when the run prints no date. Reads
// the date settings of TDateHelper; main thread only.

#include "textvalues/datetime.h"

class TTextElement;

TDateTime DateOfRun(const TTextElement& run);
