#pragma once
// The date conversion without its memo and without its early refusals: the
// reference the fast paths of TDateHelper::ConvertDate are tested against.
// Same contract and same effect on the confirmed order as ConvertDate.

#include "textvalues/datetime.h"

#include <QString>

namespace textvalues_detail {

bool ConvertDateUncached(const QString& text, TDateTime& date, const QString& DateFormat, int YearToUse);

}  // namespace textvalues_detail
