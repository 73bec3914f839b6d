#pragma once
// The amount parse without its early answers: the reference the fast paths
// of ParseAmount are tested against. Same contract as ParseAmount.

#include <QString>

namespace textvalues_detail {

bool ParseAmountWithoutShortcuts(const QString& text, double& value, bool strict);

}  // namespace textvalues_detail
